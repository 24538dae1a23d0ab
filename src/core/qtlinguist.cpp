#include "qtlinguist.h"

#include "corelog.h"
#include "ddatamanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMetaEnum>

QtLinguist::QtLinguist()
{
    const QMetaEnum e = QMetaEnum::fromType<Language>();
    for (int i = 0; i < e.keyCount(); ++i)
        m_files.insert(e.value(i), QStringLiteral("%1.qm").arg(QLatin1String(e.key(i))));
    qCDebug(lcCore) << "--------------------language mapCount:" << m_files.size();
    m_language = systemLanguage();
    keepLeftToRight();
}

void QtLinguist::keepLeftToRight()
{
    // Qt takes the layout direction from the installed translations again at
    // each language change: at once when a translator is installed or removed,
    // and later, from a posted event, when an installed one is loaded anew.
    // Qt's Arabic translation asks for right to left, but the pages are laid
    // out for left to right only: Arabic texts read right to left inside their
    // widgets, and the window is not mirrored. So whatever Qt sets is set
    // back at once.
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    connect(app, &QGuiApplication::layoutDirectionChanged, this, [](Qt::LayoutDirection direction) {
        if (direction != Qt::LeftToRight)
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    });
}

int QtLinguist::systemLanguage()
{
    return languageForLocale(QLocale::system());
}

int QtLinguist::languageForLocale(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Arabic: return Arabic;
    case QLocale::Chinese: return locale.country() == QLocale::China ? Zh_SM : Zh_TR;
    case QLocale::Czech: return Czech;
    case QLocale::English: return English;
    case QLocale::French: return French;
    case QLocale::German: return German;
    case QLocale::Italian: return Italian;
    case QLocale::Japanese: return Japanese;
    case QLocale::Korean: return Korean;
    case QLocale::Polish: return Polish;
    case QLocale::Portuguese: return Portugal;
    case QLocale::Russian: return Russian;
    case QLocale::Spanish: return Spanish;
    case QLocale::Ukrainian: return Ukrainian;
    default: return English;
    }
}

QLocale QtLinguist::localeOf(int language)
{
    switch (language) {
    case Zh_SM: return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    case Zh_TR: return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
    case Japanese: return QLocale(QLocale::Japanese, QLocale::Japan);
    case Korean: return QLocale(QLocale::Korean, QLocale::SouthKorea);
    case Russian: return QLocale(QLocale::Russian, QLocale::Russia);
    case Arabic: return QLocale(QLocale::Arabic, QLocale::SaudiArabia);
    case Spanish: return QLocale(QLocale::Spanish, QLocale::Spain);
    case Portugal: return QLocale(QLocale::Portuguese, QLocale::Portugal);
    case German: return QLocale(QLocale::German, QLocale::Germany);
    case Italian: return QLocale(QLocale::Italian, QLocale::Italy);
    case Polish: return QLocale(QLocale::Polish, QLocale::Poland);
    case French: return QLocale(QLocale::French, QLocale::France);
    case Ukrainian: return QLocale(QLocale::Ukrainian, QLocale::Ukraine);
    case Czech: return QLocale(QLocale::Czech, QLocale::CzechRepublic);
    default: return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

bool QtLinguist::installLanguage(int language)
{
    const auto it = m_files.constFind(language);
    if (it == m_files.constEnd())
        return false;
    const QString path = DDataManager::getInstance()->getAppDirPath() + QStringLiteral("/translation/") + *it;
    const bool loaded = m_translator.load(path);
    installQtTranslation(loaded ? language : int(English));
    if (!loaded)
        return false;
    // Installed last, so searched first.
    QCoreApplication::installTranslator(&m_translator);
    return true;
}

void QtLinguist::installQtTranslation(int language)
{
    QCoreApplication::removeTranslator(&m_qtTranslator);
    // "qt_<locale>" gathers the translations of every Qt module.
    if (m_qtTranslator.load(localeOf(language), QStringLiteral("qt"), QStringLiteral("_"),
                            QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTranslator);
}

bool QtLinguist::setLanguage(int language)
{
    if (!installLanguage(language))
        return false;
    m_language = language;
    return true;
}

bool QtLinguist::loadTranslationFile(int language, const QString &path)
{
    Q_UNUSED(language)
    if (!m_translator.load(path))
        return false;
    QCoreApplication::installTranslator(&m_translator);
    return true;
}
