#pragma once

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTranslator>

// Chooses and installs the user-interface translation: one "<Key>.qm" per
// language in the "translation" folder beside the executable.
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
    int defaultLanguage() const { return systemLanguage(); }

    // Loads and installs a language's file; false when the value is unknown
    // or the file cannot be loaded (the texts then show untranslated).
    bool installLanguage(int language);
    // The same, and remembers the language on success.
    bool setLanguage(int language);
    int getLanguage() const { return m_language; }
    // Loads the translation file at path and installs it; the language is
    // not used and the current language stays as it is.
    bool loadTranslationFile(int language, const QString &path);

    QString fileNameOf(int language) const { return m_files.value(language); }

private:
    QTranslator m_translator;
    int m_language = English;
    QMap<int, QString> m_files;
};
