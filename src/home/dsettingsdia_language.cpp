// The language and theme rows of the settings dialog.
#include "dsettingsdia.h"

#include "ddatamanager.h"
#include "homelog.h"
#include "ui_dsettingsdia.h"

#include <QDateTime>

namespace settingsdialang {

// The Arabic name: a no-break space, the word, a blank and the Arabic comma.
const char kSdArabicName[] = "\u00a0\u0639\u0631\u0628\u064a \u060c";

// Recognition order of a selected text: the first name it contains wins.
const DSettingsDia::LanguageEntry kSdRecognitionOrder[] = {
    {"English", 3},   {"简体中文", 1},   {"繁體中文", 2}, {"한국어", 5},   {"Русский", 6},
    {"日本語", 4},    {"Español", 8},    {"Português", 9}, {kSdArabicName, 7}, {"Deutsch", 10},
    {"Italiano", 11}, {"Polski", 12},    {"Français", 13}, {"Україна", 14}, {"Čeština", 15},
};

// This is a stored language value, not a combo box position.
constexpr int kSdSimplifiedChinese = 1;

// Theme names by index; only Dark, Light and (with the user's own
// configuration) Other are offered.
const char *const kSdThemeNames[UserSettings::kThemeCount] = {
    QT_TRANSLATE_NOOP("DSettingsDia", "Dark"), QT_TRANSLATE_NOOP("DSettingsDia", "Light"),
    QT_TRANSLATE_NOOP("DSettingsDia", "Blue"), QT_TRANSLATE_NOOP("DSettingsDia", "Pink"),
    QT_TRANSLATE_NOOP("DSettingsDia", "Other")};

} // namespace settingsdialang

using namespace settingsdialang;

const QVector<DSettingsDia::LanguageEntry> &DSettingsDia::languageEntries()
{
    // Position and value differ: English stands at position 1 but has the value 3. A name added
    // here also needs its pair in kSdRecognitionOrder, otherwise selecting it would store 1.
    static const QVector<LanguageEntry> entries = {
        {"简体中文", 1}, {"English", 3},  {"繁體中文", 2},  {"한국어", 5},     {"Русский", 6},
        {"日本語", 4},   {"Español", 8},  {"Português", 9}, {"Deutsch", 10},   {"Italiano", 11},
        {"Polski", 12},  {"Français", 13}, {kSdArabicName, 7}, {"Україна", 14}, {"Čeština", 15},
    };
    return entries;
}

int DSettingsDia::languageValueOf(const QString &text)
{
    for (const LanguageEntry &entry : kSdRecognitionOrder) {
        // The name may stand anywhere in the text, but its case must match. An empty text contains
        // none of the names and ends at the fallback.
        if (text.contains(QString::fromUtf8(entry.utf8Name)))
            return entry.value;
    }
    return kSdSimplifiedChinese;
}

void DSettingsDia::fillLanguages()
{
    // Position 0 remains selected when the stored value matches no entry. A stored 3 matches at i
    // = 1, so English is selected. The list is not cleared first, so a second call would add the
    // names twice.
    int current = 0;
    const int stored = m_settings.languageIndex();
    const QVector<LanguageEntry> &entries = languageEntries();
    for (int i = 0; i < entries.size(); ++i) {
        ui->comboBox_Language->addItem(QString::fromUtf8(entries[i].utf8Name));
        if (entries[i].value == stored)
            current = i;
    }
    ui->comboBox_Language->setCurrentIndex(current);
}

void DSettingsDia::fillThemes()
{
    // Clearing makes the method repeatable after a language change. Callers block the combo box's
    // signals around it, since emptying and refilling would otherwise run the theme handler and
    // store a theme.
    ui->comboBox_Theme->clear();
    ui->comboBox_Theme->addItem(tr(kSdThemeNames[0]));
    ui->comboBox_Theme->addItem(tr(kSdThemeNames[1]));
    if (DDataManager::getInstance()->getMyselfConfig())
        ui->comboBox_Theme->addItem(tr(kSdThemeNames[4]));
    const bool known = m_themeIndex >= 0 && m_themeIndex < UserSettings::kThemeCount;
    // The entry is found by its text because positions are not theme indexes: Other has index 4
    // but stands at position 2. An index that is not offered, such as 2 for Blue, gives -1 and
    // shows Dark, while m_themeIndex keeps its value. An index out of range is replaced by 0
    // before it reaches the array.
    const int pos = ui->comboBox_Theme->findText(tr(kSdThemeNames[known ? m_themeIndex : 0]));
    ui->comboBox_Theme->setCurrentIndex(pos < 0 ? 0 : pos);
}

void DSettingsDia::on_comboBox_Language_currentIndexChanged(QString text)
{
    qCDebug(lcHome) << "----------------------------------------Language:" << text;
    const int language = languageValueOf(text);
    m_settings.setLanguageIndex(language);
    // A failed write is only logged; the language is still switched for the running program.
    if (!m_settings.sync())
        qCWarning(lcHome) << "---------- settings not written:" << m_settings.path();
    // Without a switch, or when it fails, the choice stays stored but the texts on screen are left
    // as they are.
    if (!m_languageSwitch || !m_languageSwitch(language)) {
        qCWarning(lcHome) << "---------- translation not loaded:" << language;
        return;
    }
    // The theme names are translated too, so the box is refilled in the new language, with its
    // signals blocked to keep the theme unchanged. sigUpdataAllUI comes after this dialog has its
    // new texts.
    ui->comboBox_Theme->blockSignals(true);
    ui->retranslateUi(this);
    fillThemes();
    emit sigUpdataAllUI();
    ui->comboBox_Theme->blockSignals(false);
}

void DSettingsDia::on_comboBox_Theme_currentIndexChanged(QString text)
{
    qCDebug(lcHome) << "---------- Theme ----------AAA111:" << QDateTime::currentMSecsSinceEpoch();
    int index = 0;
    for (int i = 0; i < UserSettings::kThemeCount; ++i) {
        // Both sides are in the current language, because fillThemes() refills the box after each
        // successful switch. A text that matches no name leaves index 0, Dark.
        if (text.contains(tr(kSdThemeNames[i]))) {
            index = i;
            break;
        }
    }
    m_settings.setThemeIndex(index);
    if (!m_settings.sync())
        qCWarning(lcHome) << "---------- settings not written:" << m_settings.path();
    m_themeIndex = index;
    // The colours must be loaded before updateTheme(), which reads them from DDataManager, and
    // before the signal, so that receivers find the new theme in place.
    DDataManager::getInstance()->loadThemeColors(index);
    updateTheme();
    qCDebug(lcHome) << "---------- Theme ----------AAA222:" << QDateTime::currentMSecsSinceEpoch();
    emit sigChangAppTheme(index);
}

void DSettingsDia::on_checkBox_UsingBgImage_clicked()
{
    const bool on = ui->checkBox_UsingBgImage->isChecked();
    m_settings.setBgImageIsUsing(on);
    if (!m_settings.sync())
        qCWarning(lcHome) << "---------- settings not written:" << m_settings.path();
    // Unlike the tray choices, this one is not taken back when the write fails. The flag is set
    // before the current theme is loaded again, and the signal carries the unchanged index so that
    // receivers restyle.
    DDataManager::getInstance()->setBgImageIsUsing(on);
    DDataManager::getInstance()->loadThemeColors(m_themeIndex);
    updateTheme();
    emit sigChangAppTheme(m_themeIndex);
}
