#pragma once

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTranslator>

// Chooses and installs the user-interface translation: one "<Key>.qm" per
// language in the "translation" folder beside the executable, and with it
// Qt's own translation of that language (the texts of Qt's dialogs and
// standard buttons) from Qt's translations folder.
class QtLinguist : public QObject
{
    Q_OBJECT
public:
    enum Language {
        Zh_SM = 1,
        Zh_TR,
        English,
        Japanese,
        Korean,
        Russian,
        Arabic,
        Spanish,
        Portugal,
        German,
        Italian,
        Polish,
        French,
        Ukrainian,
        Czech
    };
    Q_ENUM(Language)

    QtLinguist();

    // The language of the system locale (English when unsupported).
    static int systemLanguage();
    static int languageForLocale(const QLocale &locale);
    // The locale whose Qt translation goes with a language.
    static QLocale localeOf(int language);
    int defaultLanguage() const { return systemLanguage(); }

    // Loads and installs a language's file and Qt's translation of the
    // language; false when the value is unknown or the file cannot be loaded
    // (the texts, Qt's too, then show untranslated). Qt's texts stay English
    // for a language Qt has no translation of.
    bool installLanguage(int language);
    // The same, and remembers the language on success.
    bool setLanguage(int language);
    int getLanguage() const { return m_language; }
    // Loads the translation file at path and installs it; the language is
    // not used and the current language stays as it is.
    bool loadTranslationFile(int language, const QString &path);

    QString fileNameOf(int language) const { return m_files.value(language); }

private:
    void installQtTranslation(int language);
    void keepLeftToRight();

    QTranslator m_translator;
    QTranslator m_qtTranslator;
    int m_language = English;
    QMap<int, QString> m_files;
};
