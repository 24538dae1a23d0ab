#include "qtlinguist.h"

#include "corelog.h"
#include "ddatamanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QMetaEnum>

QtLinguist::QtLinguist()
{
    const QMetaEnum e = QMetaEnum::fromType<Language>();
    for (int i = 0; i < e.keyCount(); ++i)
        m_files.insert(e.value(i), QStringLiteral("%1.qm").arg(QLatin1String(e.key(i))));
    qCDebug(lcCore) << "--------------------language mapCount:" << m_files.size();
    m_language = systemLanguage();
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

bool QtLinguist::installLanguage(int language)
{
    const auto it = m_files.constFind(language);
    if (it == m_files.constEnd())
        return false;
    const QString path = DDataManager::getInstance()->getAppDirPath() + QStringLiteral("/translation/") + *it;
    if (!m_translator.load(path))
        return false;
    QCoreApplication::installTranslator(&m_translator);
    return true;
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
