/*
 * Builds the buttons of the soft keyboard from a JSON resource and turns clicks on them into
 * signals. Loading clears the old keys, picks the resource by layout number, creates one button
 * per valid entry and then completes the name map before announcing that it is done. The button
 * lists and maps share the same pointers, so they are filled and cleared together. Theme colours
 * are kept as members, because keys can be created after the theme was last read.
 */
#include "dsoftkeyboardpage.h"
#include "ui_dsoftkeyboardpage.h"

#include "ddatamanager.h"
#include "keyboardviewlog.h"
#include "readablecolor.h"
#include "softkeyboardbutcustom.h"
#include "themecolors.h"

#include <QFile>

#include <cjson/cJSON.h>

#include <memory>

namespace {

constexpr int kUsLayout = 31;
constexpr int kLayout91 = 91;

// Both ends count, so this covers eight codes.
bool isModifier(int keyDec)
{
    return keyDec >= 224 && keyDec <= 231;
}

// Frees the whole parsed tree on every way out of parseKeyboardInfo; the row and key pointers
// taken from it are valid only until then.
struct JsonDeleter
{
    void operator()(cJSON *json) const { cJSON_Delete(json); }
};

// An integer member; false when it is missing or not a number.
bool intMember(const cJSON *object, const char *name, int *value)
{
    // A missing member comes back as null, which cJSON_IsNumber rejects, so one test covers both
    // cases. On false, *value is left untouched.
    const cJSON *item = cJSON_GetObjectItem(object, name);
    if (!cJSON_IsNumber(item))
        return false;
    *value = item->valueint;
    return true;
}

// The caption of a key: its "Character" printed back as JSON text (so a
// backslash is doubled and a double quote gets a backslash), without any
// double quotes. A missing caption is empty.
QString captionOf(const cJSON *key)
{
    const cJSON *character = cJSON_GetObjectItem(key, "Character");
    if (!cJSON_IsString(character))
        return QString();
    char *printed = cJSON_PrintUnformatted(character);
    if (!printed)
        return QString();
    QString caption = QString::fromUtf8(printed);
    // The text was allocated by cJSON, so it has to go back through cJSON's own free function,
    // after QString has made its copy.
    cJSON_free(printed);
    caption.remove(QLatin1Char('"'));
    return caption;
}

} // namespace

DSoftKeyboardPage::DSoftKeyboardPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DSoftKeyboardPage)
{
    ui->setupUi(this);
    setFixedSize(700, 150);
    // Needs setupUi first, since it styles ui->frame_bg.
    updateTheme();
}

DSoftKeyboardPage::~DSoftKeyboardPage()
{
    delete ui;
}

// Hiding takes effect at once, while deleteLater waits for the event loop, so old keys don't show
// among the new ones and a key whose click led to the reload isn't destroyed inside its own
// signal. Every container is emptied here so that none keeps a pointer to a dying key.
void DSoftKeyboardPage::clearKeys()
{
    for (SoftKeyboardButCustom *key : qAsConst(m_allKeys)) {
        key->hide();
        key->deleteLater();
    }
    m_allKeys.clear();
    m_keyNameMap.clear();
    m_keyButtons.clear();
    m_markedKeys.clear();
    m_modifierCount = 0;
}

void DSoftKeyboardPage::loadKeyboardInfo(const QString &model)
{
    clearKeys();

    m_layoutNumber = DDataManager::getInstance()->getLanguageNum(model);
    // Set before parsing, which chooses captions by it. Layout 31 reads
    // softKeyInfoNormalUS.config, while 91 reads softKeyInfoNormal_91.config.
    const QString fileName = m_layoutNumber == kUsLayout
                                 ? QStringLiteral("softKeyInfoNormalUS.config")
                                 : QStringLiteral("softKeyInfoNormal_%1.config").arg(m_layoutNumber);
    QFile file(QStringLiteral(":/images/configDir/") + fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcKeyboardView) << "soft keyboard: no layout file" << file.fileName() << "for layout"
                                << m_layoutNumber << "- no keys";
        // sigSoftKeyboardAlreadyLoad is not sent on this path, nor when the text isn't JSON.
        return;
    }
    const QByteArray text = file.readAll(); // NUL-terminated by QByteArray
    parseKeyboardInfo(text.constData());
}

// Adds to whatever keys exist; loadKeyboardInfo clears them beforehand.
void DSoftKeyboardPage::parseKeyboardInfo(const char *json)
{
    const std::unique_ptr<cJSON, JsonDeleter> root(cJSON_Parse(json));
    if (!root) {
        qCWarning(lcKeyboardView) << "soft keyboard: layout text is not JSON";
        return;
    }

    // Rows are named EveryKeyInfo_Row01 to EveryKeyInfo_Row06. An absent row is skipped and the
    // later ones still load.
    for (int row = 1; row <= 6; ++row) {
        const QByteArray rowName = "EveryKeyInfo_Row0" + QByteArray::number(row);
        const cJSON *keys = cJSON_GetObjectItem(root.get(), rowName.constData());
        if (!cJSON_IsArray(keys))
            continue;
        const cJSON *key = nullptr;
        cJSON_ArrayForEach(key, keys)
        {
            int x = 0, y = 0, width = 0, height = 0, keyDec = 0;
            if (!intMember(key, "PosX", &x) || !intMember(key, "PosY", &y) || !intMember(key, "Width", &width)
                || !intMember(key, "Height", &height) || !intMember(key, "Dec", &keyDec)) {
                qCWarning(lcKeyboardView) << "soft keyboard: key without position, size or code in row" << row;
                // Only this entry is dropped; the rest of the row goes on.
                continue;
            }

            QString caption = captionOf(key);
            // captionOf removes double quotes, so a caption containing one has to be set here.
            if (keyDec == 52)
                caption = QStringLiteral("' \"");
            else if (keyDec == 145)
                caption = QString::fromUtf8("한자");
            else if (keyDec == 144)
                caption = QString::fromUtf8("한영");
            // Runs after the general captions so that it wins: on layout 91, code 52 ends as ~^
            // instead of the quote pair.
            if (m_layoutNumber == kLayout91) {
                if (keyDec == 47)
                    caption = QStringLiteral("´ `");
                else if (keyDec == 51)
                    caption = QStringLiteral("Ç");
                else if (keyDec == 52)
                    caption = QStringLiteral("~^");
            }

            auto *button = new SoftKeyboardButCustom(0, this);
            button->setKeySize(width, height);
            button->setGeometry(x, y, width, height);
            button->setKeyInfo(keyDec, caption);
            // On a hidden page the keys appear with it; showing each one now
            // would lay out and polish it long before anyone sees it.
            if (isVisible())
                button->show();
            m_allKeys.append(button);
            m_keyNameMap.insert(keyDec, caption);
            // When a code repeats, the later key takes its place in both maps, so
            // resetKeyToDefault reaches only that one.
            m_keyButtons.insert(keyDec, button);
            connect(button, &SoftKeyboardButCustom::clicked, this, &DSoftKeyboardPage::onKeyButtonClicked);
        }
    }

    // Names of keys that the soft keyboard has no button for, or names other
    // than the button's caption.
    m_keyNameMap.insert(-10, QStringLiteral("Fn"));
    m_keyNameMap.insert(-20, QStringLiteral("FN1"));
    // Inserted after the loop to replace the caption stored for the same code: a button with code
    // 231 keeps its own caption, but the map says Win/Command.
    m_keyNameMap.insert(231, QStringLiteral("Win/Command"));
    m_keyNameMap.insert(215, QStringLiteral("Calculator"));
    m_keyNameMap.insert(251, QStringLiteral("FN"));
    m_keyNameMap.insert(100, QStringLiteral("\\|"));
    m_keyNameMap.insert(50, m_layoutNumber == kLayout91 ? QStringLiteral("] }") : QStringLiteral("#~"));
    m_keyNameMap.insert(137, QStringLiteral("￥|-"));
    m_keyNameMap.insert(135, QStringLiteral("\\-"));
    m_keyNameMap.insert(139, QStringLiteral("無変換"));
    m_keyNameMap.insert(138, QStringLiteral("変換"));
    m_keyNameMap.insert(136, QStringLiteral("カタカナ/ひらかな"));
    m_keyNameMap.insert(765, QStringLiteral("Logo"));

    // The new buttons take the colours that updateTheme stored earlier.
    for (SoftKeyboardButCustom *key : qAsConst(m_allKeys))
        key->updateTheme(m_keyTextColour, m_markColour, m_keyFaceColour);

    // Sent last, so a receiver that asks for the name map gets the finished one.
    emit sigSoftKeyboardAlreadyLoad();
}

void DSoftKeyboardPage::onKeyButtonClicked()
{
    // All keys share this slot, so the clicked one is found through sender(); a direct call has no
    // sender and does nothing.
    auto *key = qobject_cast<SoftKeyboardButCustom *>(sender());
    if (!key)
        return;

    if (m_operateIndex == 1 && m_keyInputFocus) {
        if (isModifier(key->getKeyDec()))
            ++m_modifierCount;
        // After two modifiers the count is 2; a third raises it to 3, is taken back to 2 and goes
        // unmarked. Other keys can still be marked at that point.
        if (m_modifierCount > 2) {
            --m_modifierCount; // a third modifier stays unmarked
        } else {
            key->setRestoreOnLeave(false);
            key->setKeyState(1);
            m_markedKeys.append(key);
        }
    }
    // Sent whatever the page index or focus, and for the unmarked third modifier too.
    emit sigSoftKeyboardClicked(key->getKeyDec(), key->getKeyCharacter());
}

void DSoftKeyboardPage::resetAllKeys()
{
    // Undoes both settings made when a click marks a key.
    for (SoftKeyboardButCustom *key : qAsConst(m_markedKeys)) {
        key->setRestoreOnLeave(true);
        key->setKeyState(0);
    }
    m_markedKeys.clear();
    m_modifierCount = 0;
}

void DSoftKeyboardPage::resetKeyToDefault(int keyDec)
{
    if (m_operateIndex != 1 || !m_keyInputFocus)
        return;
    // value() gives null for a code without a button.
    SoftKeyboardButCustom *key = m_keyButtons.value(keyDec);
    if (!key || m_markedKeys.contains(key))
        return;
    key->setRestoreOnLeave(true);
    key->setKeyState(0);
}

void DSoftKeyboardPage::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    // The three colours are stored as well as applied, for keys that a later load creates.
    m_markColour = colors.TextCheckedColor;
    m_keyFaceColour = colors.DeviceSoftkeyboardButColor;
    // The theme's caption grey is darkened (or lightened) where it would be
    // faint on the key face, as on the Light theme's white keys.
    const QColor themeText = themeColor(colors.DeviceSoftkeyboardButDefaultTextColor);
    const QColor text = ReadableColor::readableOn(themeText, themeColor(colors.DeviceSoftkeyboardButColor));
    // An adjusted colour is written back as comma-separated decimals, for example 30,30,30; an
    // unchanged one keeps the theme's own string.
    m_keyTextColour = text == themeText ? colors.DeviceSoftkeyboardButDefaultTextColor
                                        : QStringLiteral("%1,%2,%3").arg(text.red()).arg(text.green()).arg(text.blue());

    // The selector names the frame, so widgets inside it don't inherit the border and background.
    ui->frame_bg->setStyleSheet(
        QStringLiteral("\t\tQFrame#frame_bg{\t\tborder-radius: 8px;\t\tborder:0px solid rgb(%1);\t\t"
                       "background-color: rgb(%2);\t\t}\t\t")
            .arg(colors.DeviceBorderColor)
            .arg(colors.DeviceBottomBgColor));

    for (SoftKeyboardButCustom *key : qAsConst(m_allKeys))
        key->updateTheme(m_keyTextColour, m_markColour, m_keyFaceColour);
}
