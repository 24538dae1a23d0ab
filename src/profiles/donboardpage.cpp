/*
 * Shows a keyboard's on-board layout as clickable keys, with a small card above the key under the
 * mouse. Choosing a model sizes the view and reads that model's layout from the resources; parsing
 * replaces the old key buttons and connects the new ones to the page's slots. The click and hover
 * slots find their key through sender(), so they do nothing when called directly. At most one key
 * is selected and at most one card is open. Theme colours are kept in members, so that buttons
 * made after a theme change get them too.
 */
#include "donboardpage.h"

#include "arrowwidget.h"
#include "ddatamanager.h"
#include "modeltraits.h"
#include "profileslog.h"
#include "softkeyboardbutcustom.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kFnKey = -10;
constexpr int kLogoKey = 765;
constexpr int kEscKey = 41;
constexpr int kEnterKey = 40;
constexpr int kValueWidth = 140;

// A caption as the layout file prints it, without its double quotes: an
// escaped quote before a bar reads as a backslash and a bar.
QString captionOf(const QJsonValue &value)
{
    // A JSON document cannot hold a bare string or number, so the value is printed inside an array
    // and the brackets are cut off. The caption A goes from ["A"] to "A" and then to A; a number 7
    // comes out as 7.
    const QByteArray printed = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    QString text = QString::fromUtf8(printed.mid(1, printed.size() - 2));
    text.remove(QLatin1Char('"'));
    return text;
}

} // namespace

// ---- The hover card -----------------------------------------------------------

onboardKeyboardKeyTool::onboardKeyboardKeyTool(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    const auto makeLabel = [this, layout](const QString &text, int points) {
        auto *label = new QLabel(text, this);
        label->setFixedSize(200, 34);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: rgb(245, 245, 245); font: 75 %1pt;").arg(points));
        layout->addWidget(label, 0, Qt::AlignHCenter);
        return label;
    };
    m_keyName = makeLabel(QString(), 12);
    m_type = makeLabel(tr("Default"), 12);
    m_value = makeLabel(QStringLiteral("ABC666666CFK"), 14);
}

// Has to run before setKeyInfo(), which measures the value in the font this style sheet sets. The
// type label keeps the style it was made with.
void onboardKeyboardKeyTool::setValueStyle(const QString &styleSheet)
{
    m_keyName->setStyleSheet(styleSheet);
    m_value->setStyleSheet(styleSheet);
}

void onboardKeyboardKeyTool::setKeyInfo(const QString &model, int keyDec, const QString &value,
                                        const QString &typeName, const QString &keyName)
{
    m_keyName->setText(keyName);
    m_type->setText(typeName);
    const bool fixed = DOnboardPage::isFixedKey(model, keyDec);
    QString shown = fixed ? tr("Cannot be remapped") : value;
    m_isElided = false;
    // The style sheet's font reaches the label when it is polished, which could otherwise wait
    // until the card is shown; the width below would then be measured in the wrong font.
    m_value->ensurePolished();
    const QFontMetrics metrics(m_value->font());
    // The card's own text fits its 200-pixel label whole; an assignment is
    // cut at 140 pixels.
    if (!fixed && metrics.horizontalAdvance(shown) >= kValueWidth) {
        // The limit itself counts as too wide: a text of 139 pixels stays as it is, one of 140
        // comes through here and is marked as elided.
        shown = metrics.elidedText(shown, Qt::ElideRight, kValueWidth);
        m_isElided = true;
    }
    m_value->setText(shown);
}

QString onboardKeyboardKeyTool::keyNameText() const { return m_keyName->text(); }
QString onboardKeyboardKeyTool::typeText() const { return m_type->text(); }
QString onboardKeyboardKeyTool::valueText() const { return m_value->text(); }

// ---- The view --------------------------------------------------------------------

DOnboardPage::DOnboardPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DOnboardPage"));
    setFocusPolicy(Qt::WheelFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame_bg"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    layout->addWidget(m_frame);
    // Holds only until setDeviceModel() sets the size from the model's traits.
    setFixedSize(700, 210);
    m_keyFont = font();
    const QString family = keyFontFamily();
    if (!family.isEmpty())
        m_keyFont.setFamily(family);
    m_keyFont.setPointSize(12);
    // Needs m_frame, which it styles, so it cannot move above the frame's creation.
    updateTheme();
}

// The bubble is created without the view as its parent, so deleting the view would leave it
// behind.
DOnboardPage::~DOnboardPage()
{
    removeHoverBubble();
}

QString DOnboardPage::keyFontFamily()
{
    // Added to the font database once for the program's life.
    static const QString family = [] {
        // A font that fails to load gives the id -1 and an empty family list. The result is then
        // empty, and the constructor keeps the widget's own family.
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/images/fonts/keyfont.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

QSize DOnboardPage::viewSizeFor(const QString &model)
{
    const ModelViewSize size = modelTraits(model).onboardViewSize;
    return QSize(size.width, size.height);
}

// Says which keys take no assignment: Fn and the logo key on any model, Esc (41) only where the
// model's traits set onboardFn1Key. The left click and the hover card both ask here, so they agree
// on what is locked.
bool DOnboardPage::isFixedKey(const QString &model, int keyDec)
{
    return keyDec == kFnKey || keyDec == kLogoKey || (keyDec == kEscKey && modelTraits(model).onboardFn1Key);
}

void DOnboardPage::setDeviceModel(const QString &model, int keyCount)
{
    Q_UNUSED(keyCount) // the layout file says which keys there are
    m_model = model;
    setFixedSize(viewSizeFor(model));
    loadKeyboardInfo(model);
}

void DOnboardPage::loadKeyboardInfo(const QString &model)
{
    m_languageNum = DDataManager::getInstance()->getLanguageNum(model);
    QFile file(QStringLiteral(":/images/configDir/onboardDeviceConfig/KeyInfo_%1.config").arg(model));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcProfiles) << "------------------------ loadKeyboardInfo => fp == NULL -------------------------"
                              << model;
        return;
    }
    parseKeyboardInfo(file.readAll());
}

void DOnboardPage::parseKeyboardInfo(const QByteArray &json)
{
    m_specialEnterKey = false;
    // Cleared along with the buttons: a later click or clearSelectedKey() would otherwise call
    // into a deleted button.
    m_selectedKey = nullptr;
    qDeleteAll(m_keyButtonList);
    m_keyButtonList.clear();
    m_keyButtonMap.clear();
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    // Anything but a JSON object leaves the view without keys, and the signal that the layout is
    // loaded is not sent.
    if (!doc.isObject())
        return;
    const QJsonObject root = doc.object();
    const QJsonObject keyboard = root.value(QStringLiteral("Keyboard")).toObject();
    if (keyboard.value(QStringLiteral("specialEnterKey")).toInt() == 1) {
        m_specialEnterKey = true;
        m_specialEnterKeyShape = keyboard.value(QStringLiteral("specialEnterKeyShape")).toInt();
    }
    static const char *const fields[] = {"PosX", "PosY", "Width", "Height", "Dec", "Character"};
    // Rows are named EveryKeyInfo_Row01 to EveryKeyInfo_Row06. A row the file lacks reads as an
    // empty array and adds no keys.
    for (int row = 1; row <= 6; ++row) {
        const QJsonArray keys = root.value(QStringLiteral("EveryKeyInfo_Row0%1").arg(row)).toArray();
        for (const QJsonValue &value : keys) {
            const QJsonObject key = value.toObject();
            bool complete = true;
            // An entry that is not an object reads as an empty one, so it fails this check as well
            // and is skipped instead of becoming a key of size zero.
            for (const char *field : fields)
                complete = complete && key.contains(QLatin1String(field));
            if (!complete) {
                qCWarning(lcProfiles) << "on-board layout of" << m_model << "row" << row
                                      << ": a key lacks a field, skipped";
                continue;
            }
            const int dec = key.value(QStringLiteral("Dec")).toInt();
            QString caption = captionOf(key.value(QStringLiteral("Character")));
            // captionOf() strips double quotes, and this key's caption contains one, so it is
            // written out here.
            if (dec == 52)
                caption = QStringLiteral("' \"");
            // Runs after the general case for 52, so that this language's caption replaces it.
            if (m_languageNum == 91) {
                if (dec == 47)
                    caption = QStringLiteral("\u00b4 `");
                else if (dec == 51)
                    caption = QStringLiteral("\u00c7");
                else if (dec == 52)
                    caption = QStringLiteral("~^");
            }
            // The button is a child of the page, not of the frame. Its position therefore counts
            // from the page's corner, and being created later it lies above the frame.
            auto *button = new SoftKeyboardButCustom(1, this);
            if (dec == kEnterKey) {
                button->setSpecialEnterKey(m_specialEnterKey);
                if (m_specialEnterKey)
                    button->setEnterShape(9, 23);
            }
            const int width = key.value(QStringLiteral("Width")).toInt();
            const int height = key.value(QStringLiteral("Height")).toInt();
            button->setFont(m_keyFont);
            button->setKeySize(width, height);
            button->setGeometry(key.value(QStringLiteral("PosX")).toInt(), key.value(QStringLiteral("PosY")).toInt(),
                                width, height);
            button->setKeyInfo(dec, caption);
            // If a layout names a code twice, the map keeps the later button, while the list keeps
            // both; deletion and theming go through the list.
            m_keyButtonMap.insert(dec, button);
            m_keyButtonList.append(button);
            connect(button, &SoftKeyboardButCustom::clicked, this, &DOnboardPage::onKeyButtonClicked);
            connect(button, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked, this,
                    &DOnboardPage::onButtonMouseRightKeyClicked);
            connect(button, &SoftKeyboardButCustom::sigCustomButMouseEnter, this, &DOnboardPage::onCustomButMouseEnter);
            connect(button, &SoftKeyboardButCustom::sigCustomButMouseLeave, this, &DOnboardPage::onCustomButMouseLeave);
            button->show();
        }
    }
    // New buttons get the colours stored by the last updateTheme(), which reached only the buttons
    // of that time.
    for (SoftKeyboardButCustom *button : qAsConst(m_keyButtonList))
        button->updateTheme(m_textColor, m_highlightColor, m_buttonColor);
    emit sigOnboardLayoutUIAlreadyLoad();
}

// Mode 0 makes each key's own caption its assigned caption and keeps type and mode. Mode 1 clears
// the assignment; its type -1 matches no case in typeNameOf(), which then answers "Default". Other
// modes change nothing.
void DOnboardPage::resetKeyButtons(int mode)
{
    for (SoftKeyboardButCustom *button : qAsConst(m_keyButtonList)) {
        if (mode == 0)
            button->setAssignedKey(button->getAssignedType(), button->getAssignedMode(), button->getKeyCharacter());
        else if (mode == 1)
            button->setAssignedKey(-1, -1, QString());
    }
}

void DOnboardPage::clearSelectedKey()
{
    if (m_selectedKey)
        m_selectedKey->setKeyState(0);
    m_selectedKey = nullptr;
}

// An empty key colour in the theme keeps the colour already stored. The font family and the
// frame's two colours are taken as they come.
void DOnboardPage::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    if (!colors.TextCheckedColor.isEmpty())
        m_highlightColor = colors.TextCheckedColor;
    if (!colors.DeviceOnboardButDefaultTextColor.isEmpty())
        m_textColor = colors.DeviceOnboardButDefaultTextColor;
    if (!colors.DeviceOnboardButColor.isEmpty())
        m_buttonColor = colors.DeviceOnboardButColor;
    m_fontFamily = colors.TextFont;
    m_frame->setStyleSheet(QStringLiteral("QFrame#frame_bg { border-radius: 8px; border: 0px solid rgb(%1); "
                                          "background-color: rgb(%2); }")
                               .arg(colors.DeviceBorderColor, colors.DeviceOnboardBgColor));
    for (SoftKeyboardButCustom *button : qAsConst(m_keyButtonList))
        button->updateTheme(m_textColor, m_highlightColor, m_buttonColor);
}

void DOnboardPage::updataAllUI()
{
    // The view's texts are the key captions the device page sets.
}

void DOnboardPage::onKeyButtonClicked()
{
    auto *button = qobject_cast<SoftKeyboardButCustom *>(sender());
    if (!button || isFixedKey(m_model, button->getKeyDec()))
        return;
    // The old key is released only if it is another one. A second click on the selected key leaves
    // it selected and sends the signal again.
    if (m_selectedKey && m_selectedKey != button)
        m_selectedKey->setKeyState(0);
    button->setKeyState(1);
    m_selectedKey = button;
    emit sigKeyboardClicked(button->getKeyDec(), button->getKeyCharacter());
}

// Only Fn is held back here. The logo key and a fixed Esc still report a right click, though a
// left click on them is ignored.
void DOnboardPage::onButtonMouseRightKeyClicked(int keyDec, QString keyCharacter)
{
    if (keyDec != kFnKey)
        emit sigKeyboardMouseRightKeyClicked(keyDec, keyCharacter);
}

QString DOnboardPage::typeNameOf(int operateType) const
{
    switch (operateType) {
    case 19: return tr("Key config");
    case 0: return tr("Remap key");
    case 1: return tr("Macro");
    case 2: return tr("key combination");
    case 3: return tr("Multimedia");
    case 4: return tr("Mouse");
    case 5: return tr("Disable");
    case 6: return tr("Text");
    case 7: return tr("Switch profile");
    case 8: return tr("Launch application");
    case 9: return tr("Shortcuts");
    case 10: return tr("Unknow");
    default: break;
    }
    // Two groups of types share a name each: 20 to 27 and 30 to 34. Numbers between or beyond
    // them, such as 28 or -1, fall through to "Default".
    if (operateType >= 20 && operateType <= 27)
        return tr("KB light");
    if (operateType >= 30 && operateType <= 34)
        return tr("Atmosphere light");
    return tr("Default");
}

void DOnboardPage::onCustomButMouseEnter()
{
    auto *button = qobject_cast<SoftKeyboardButCustom *>(sender());
    if (!button)
        return;
    // One card at a time.
    removeHoverBubble();
    auto *tool = new onboardKeyboardKeyTool;
    QString value = button->getAssignedCaption();
    value.remove(QLatin1Char('"'));
    const QString family = QStringLiteral(" \"%1\";").arg(m_fontFamily);
    const QString plain = QStringLiteral("color: rgb(245, 245, 245); font: 75 12pt") + family;
    const QString highlight = QStringLiteral("color: rgb(%1); font: 75 12pt").arg(m_highlightColor) + family;
    QString style = plain;
    // A key without an assignment shows "Empty" in the highlight colour. A fixed key is
    // highlighted below whatever its value, and setKeyInfo() replaces its text.
    if (value.isEmpty()) {
        value = tr("Empty");
        style = highlight;
    }
    if (isFixedKey(m_model, button->getKeyDec()))
        style = highlight;
    tool->setValueStyle(style);
    tool->setKeyInfo(m_model, button->getKeyDec(), value, typeNameOf(button->getAssignedType()),
                     button->getKeyCharacter());
    tool->setWindowOpacity(1.0);
    m_hoverTool = tool;
    m_hoverBubble = new ArrowWidget(1);
    m_hoverBubble->setWidgetSize(230, 120);
    m_hoverBubble->setArrowPos(108);
    m_hoverBubble->setCenterWidget(tool);
    const QPoint bottomCentre = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
    // Centres the 230 by 120 bubble over the key, its lower edge on the key's top. For a 40 by 40
    // key at (300, 500) the bottom centre is (320, 540); taking off (115, 160) puts the bubble at
    // (205, 380), so it ends at 500.
    m_hoverBubble->move(bottomCentre - QPoint(115, button->height() + 120));
    m_hoverBubble->show();
}

void DOnboardPage::onCustomButMouseLeave()
{
    removeHoverBubble();
}

// Can be called with no bubble open, as the enter slot and the destructor may do. Both pointers
// are cleared together, so neither outlives the bubble it belongs to.
void DOnboardPage::removeHoverBubble()
{
    if (!m_hoverBubble)
        return;
    m_hoverBubble->hide();
    delete m_hoverBubble;
    m_hoverBubble = nullptr;
    m_hoverTool = nullptr;
}
