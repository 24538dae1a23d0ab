/*
 * Paints a mouse picture with its caption buttons and connectors, and turns key assignments into
 * caption texts. Everything hangs on one button number, 0 to 7, which selects the caption widget,
 * the button-group id, the key code and the layout entry. A layout text is parsed into entries,
 * and these drive both the placing of the captions and the painting; until a parse has succeeded,
 * neither happens. Callers address a button by key code, while a click reports its button number.
 * Key names, store and profile path have to be set before an assignment that needs them is
 * described.
 */
#include "dmousepage.h"
#include "ui_dmousepage.h"

#include "ddatamanager.h"
#include "keycombinationtext.h"
#include "mouselog.h"
#include "textnumber.h"
#include "themecolors.h"
#include "xmlinterface.h"
#include "oneline.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>

#include <cstring>

namespace {

// Button numbers run from 0 to 7 and index m_buttons, defaultCaptions() and buttonKeyCodes()
// alike, so a change here needs both lists changed in the same order.
constexpr int kButtonCount = 8;
// Captions are elided to this width, whatever the caption buttons' width.
constexpr int kCaptionElideWidth = 110;
// The picture's place: 100 x 180 centred in the page.
constexpr int kPictureWidth = 100;
constexpr int kPictureHeight = 180;
// The glow in paintEvent is centred at half of this, written there as 2, so the two numbers have
// to change together.
constexpr int kDotSize = 4;
constexpr int kGlowRadius = 6;

// Without a border of its own a caption would get the platform's button
// frame under its transparent background.
const char kPageSheet[] =
    "QPushButton{color: rgb(%1); font: 75 10pt \"%4\"; background: transparent; border: none;}"
    "QPushButton:hover{border-radius: 4px; border: 1px solid rgb(%2); background: rgb(%3);}"
    "QPushButton:pressed{color: rgb(%2);}"
    "QPushButton::unchecked{color: rgb(%1);}"
    "QPushButton:checked{color: rgb(%2);}"
    // The buttons not offered look like the left button, which is not
    // offered either.
    "QPushButton:disabled{color: rgb(%5); border: none; background: transparent;}";
// The selector matches the object name set in the constructor; under another name the left caption
// would lose these rules.
const char kLeftButtonSheet[] =
    "QPushButton#Pushbutton_leftMouse{color: rgb(%1); font: 75 10pt \"%2\"; background: transparent;}";
const char kFrameSheet[] = "QFrame#frame_MouseBg{border: 0px solid rgb(%1);}";

// A caption as a button shows it: "&" is no shortcut mark.
QString buttonText(QString text)
{
    // The parameter is a copy, so the caller's text stays as it was. "A&B" becomes "A&&B", which
    // the button displays as "A&B".
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The top-left corners of an entry's two dots, by Index 1 to 7: the first
// at the mouse, the second at the caption.
QPoint firstDot(const MouseKeyLayoutInfo &e)
{
    // Index 0 does not get here, as paintEvent draws the left button itself. With PosX01 = 50 and
    // PosY01 = 40, Index 1 gives (49, 39) and Index 3 gives (50, 36).
    switch (e.Index) {
    case 1: return {e.PosX01 - 1, e.PosY01 - 1};
    case 2: return {e.PosX01, e.PosY01 - 3};
    case 3: return {e.PosX01, e.PosY01 - 4};
    case 4: return {e.PosX01 - 5, e.PosY01 - 1};
    case 5: return {e.PosX01 - 1, e.PosY01 - 2};
    default: return {e.PosX01, e.PosY01};
    }
}

QPoint secondDot(const MouseKeyLayoutInfo &e)
{
    // Captions 0 to 3 lie left of their connector's end and the others right of it, the same split
    // as in placeButtons. An end at (120, 30) gives the dot corner (117, 28) on the left side and
    // (121, 28) on the right.
    return e.Index <= 3 ? QPoint(e.PosX03 - 3, e.PosY03 - 2) : QPoint(e.PosX03 + 1, e.PosY03 - 2);
}

// Leaves its pen set on the painter, so the dots drawn after it are outlined in the connector's
// colour. Point 2 is the bend that both segments share.
void drawConnector(QPainter &painter, const MouseKeyLayoutInfo &e, const QColor &line)
{
    painter.setPen(QPen(line, 1, Qt::SolidLine));
    painter.drawLine(e.PosX01, e.PosY01, e.PosX02, e.PosY02);
    painter.drawLine(e.PosX02, e.PosY02, e.PosX03, e.PosY03);
}

} // namespace

DMousePage::DMousePage(QString model, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMousePage)
    , m_model(std::move(model))
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(700, 210);
    m_picturePath = mouselayout::picturePath(m_model);

    const QStringList captions = defaultCaptions();
    // The left button keeps its function: shown, never clicked.
    auto *left = new QPushButton(captions.at(0), this);
    left->setObjectName(QStringLiteral("Pushbutton_leftMouse"));
    left->setEnabled(false);
    left->setStyleSheet(QStringLiteral("QPushButton#Pushbutton_leftMouse{color: rgb(105, 105, 105); "
                                       "font: 75 10pt \"Microsoft YaHei\"; background: transparent;}"));
    m_buttons.append(left);
    // updateTheme styles m_buttons.at(0), so it can run only once the left button is in the list.
    // The captions created below are children of the page and take its sheet.
    updateTheme();
    for (int i = 1; i < kButtonCount; ++i) {
        // The captions are not in the layout: the page places them itself.
        auto *button = new QPushButton(captions.at(i), this);
        button->setCheckable(true);
        // Stays hidden until parseMouseInfo finds a layout entry with this number.
        button->hide();
        // The right-hand side buttons are not offered.
        if (i >= 6)
            button->setEnabled(false);
        m_buttons.append(button);
    }
    QFont pageFont = QApplication::font();
    pageFont.setPointSize(10);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    for (int i = 0; i < kButtonCount; ++i) {
        m_buttons.at(i)->setFont(pageFont);
        // The id is the button number, which idClicked hands to onCurMouseIndexChanged.
        m_group->addButton(m_buttons.at(i), i);
    }
    // idClicked follows clicks and not setChecked(), so the setChecked() call inside the slot does
    // not trigger it again.
    connect(m_group, &QButtonGroup::idClicked, this, &DMousePage::onCurMouseIndexChanged);
    for (int i = 1; i < kButtonCount; ++i)
        m_buttons.at(i)->setToolTip(plainToolTip(captions.at(i)));
}

DMousePage::~DMousePage()
{
    delete ui;
}

// A failure is only logged and leaves m_picture null: paintEvent then draws the connectors without
// a picture, and the next parseMouseInfo tries to load it again.
void DMousePage::loadPicture()
{
    m_picture = QImage();
    if (m_picturePath.isEmpty()) {
        qCWarning(lcMouse) << "mouse page: no picture name for the model" << m_model;
        return;
    }
    if (!m_picture.load(m_picturePath))
        qCWarning(lcMouse) << "mouse page: no picture for the model" << m_model << "at" << m_picturePath;
}

QList<int> DMousePage::buttonKeyCodes()
{
    // The position in the list is the button number: key code 32 is button 1 and key code 4 is
    // button 5. The codes all differ, so a search finds at most one button.
    return {1, 32, 16, 8, 2, 4, 6, 7};
}

QStringList DMousePage::defaultCaptions() const
{
    // tr() runs at each call, so after a language change this returns the new captions, while the
    // buttons keep their old texts until one is set again.
    return {tr("Left Click"), tr("Dpi Loop"),     tr("Forward_L"), tr("Backward_L"),
            tr("Right Click"), tr("Center Click"), tr("Forward_R"), tr("Backward_R")};
}

void DMousePage::setKeyNameMap(QMap<int, QString> keyNames)
{
    m_keyNames = std::move(keyNames);
}

void DMousePage::setXmlInterface(xmlInterface *store)
{
    // The page does not delete the store, which therefore has to outlive its use here. With a null
    // pointer assignmentText skips the macro and profile lookups.
    m_store = store;
}

void DMousePage::setXmlPath(QString path)
{
    m_profilePath = std::move(path);
}

void DMousePage::loadMouseInfo(QString model)
{
    m_model = std::move(model);
    m_picturePath = mouselayout::picturePath(m_model);
    // parseMouseInfo loads a picture only when m_picture is null, so dropping the old one is what
    // brings in the new model's picture.
    m_picture = QImage();
    const QByteArray text = mouselayout::readText(m_model);
    if (text.isEmpty()) {
        qCWarning(lcMouse) << "mouse page: no layout for the model" << m_model << "- page not loaded";
        m_loaded = false;
        m_entries.clear();
        m_entryByIndex.clear();
        update();
        return;
    }
    parseMouseInfo(text);
}

void DMousePage::parseMouseInfo(const QByteArray &text)
{
    // Cleared before parsing, so a text that fails leaves no entries of the former layout behind.
    // The selection is kept: paintEvent compares it by Index, so the same button is highlighted in
    // the new layout.
    m_loaded = false;
    m_entries.clear();
    m_entryByIndex.clear();
    const MouseLayoutFile layout = mouselayout::parse(text);
    if (!layout.valid) {
        qCWarning(lcMouse) << "mouse page: the layout of" << m_model << "is no JSON object - page not loaded";
        update();
        return;
    }
    m_captionWidth = layout.mouse.showInfoTextWidth;
    m_captionHeight = layout.mouse.showInfoTextHeight;
    m_supportEnableXY = layout.mouse.supportEnableXY;
    for (const MouseKeyLayoutInfo &entry : layout.keys) {
        m_entries.append(entry);
        // When two entries share an Index, m_entries keeps both and the map only the later one.
        // paintEvent goes through the map, so both are drawn with the later one's coordinates.
        m_entryByIndex.insert(entry.Index, entry);
        // An Index outside 0 to 7 has no caption, and at() would be out of range.
        if (entry.Index >= 0 && entry.Index < kButtonCount)
            m_buttons.at(entry.Index)->show();
    }
    if (m_picture.isNull())
        loadPicture();
    // placeButtons returns at once while this is false, so it has to be set first. The signal
    // comes last, when the captions are in place.
    m_loaded = true;
    placeButtons();
    update();
    emit sigMouseInfoAlreadyLoad();
}

void DMousePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

void DMousePage::placeButtons()
{
    if (!m_loaded)
        return;
    const int w = m_captionWidth;
    const int h = m_captionHeight;
    for (const MouseKeyLayoutInfo &entry : qAsConst(m_entries)) {
        if (entry.Index < 0 || entry.Index >= kButtonCount)
            continue;
        // Left-hand captions end just before the connector's end, right-hand ones start just after
        // it. With a caption of 110 x 20 and an end at (120, 30), the left case gives x = 120 -
        // 110 - 4 = 6 and the right case x = 126; y is 20 in both, which centres the caption on
        // the connector.
        const int x = entry.Index <= 3 ? entry.PosX03 - w - 4 : entry.PosX03 + 6;
        m_buttons.at(entry.Index)->setGeometry(x, entry.PosY03 - h / 2, w, h);
    }
}

void DMousePage::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_loaded)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline falls outside the page.
    painter.setPen(m_backgroundColor);
    painter.setBrush(m_backgroundColor);
    painter.drawRect(-3, -3, 706, 216);

    const QRect contents = contentsRect();
    if (!m_picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture is scaled to this rectangle whatever its own proportions. On contents of 700
        // x 210 the corner is (350 - 50, 105 - 90) = (300, 15).
        painter.drawImage(QRect(contents.width() / 2 - kPictureWidth / 2, contents.height() / 2 - kPictureHeight / 2,
                                kPictureWidth, kPictureHeight),
                          m_picture);
    }

    for (const MouseKeyLayoutInfo &listed : qAsConst(m_entries)) {
        const MouseKeyLayoutInfo e = m_entryByIndex.value(listed.Index);
        // The left button has colours of its own and is not drawn as selected: its caption is
        // disabled, so no click can select it.
        if (e.Index == 0) {
            drawConnector(painter, e, m_leftLineColor);
            painter.setBrush(m_leftDotColor);
            painter.drawEllipse(QRect(QPoint(e.PosX01, e.PosY01 - 1), QSize(kDotSize, kDotSize)));
            painter.drawEllipse(QRect(secondDot(e), QSize(kDotSize, kDotSize)));
            continue;
        }
        // m_selectedEntry has no meaning before the first click on a caption with an entry, hence
        // the test of m_selected.
        const bool selected = m_selected && e.Index == m_selectedEntry.Index;
        const QColor line = selected ? m_selectionColor : m_lineColor;
        const QColor dot = selected ? m_selectionColor : m_dotColor;
        drawConnector(painter, e, line);
        // An entry without a caption button still gets its connector, but no dots.
        if (e.Index < 0 || e.Index >= kButtonCount)
            continue;
        const QPoint first = firstDot(e);
        painter.setBrush(dot);
        painter.drawEllipse(QRect(first, QSize(kDotSize, kDotSize)));
        painter.drawEllipse(QRect(secondDot(e), QSize(kDotSize, kDotSize)));
        if (selected) {
            // Half the dot size moves from the dot's corner to its middle: a dot at (49, 39) glows
            // around (51, 41) and fades out 6 pixels away. The glow needs no outline, so the pen
            // is switched off; drawConnector sets a new one for the next entry.
            const QPointF centre = first + QPointF(2, 2);
            QRadialGradient glow(centre, kGlowRadius, centre);
            glow.setColorAt(0, dot);
            glow.setColorAt(1, Qt::transparent);
            painter.setPen(Qt::NoPen);
            painter.setBrush(glow);
            painter.drawEllipse(centre, kGlowRadius, kGlowRadius);
        }
    }
}

void DMousePage::setDefaultButtonTexts()
{
    const QStringList captions = defaultCaptions();
    for (int i = 0; i < kButtonCount; ++i) {
        m_buttons.at(i)->setText(captions.at(i));
        if (i > 0)
            m_buttons.at(i)->setToolTip(plainToolTip(captions.at(i)));
    }
}

// operateType decides how Value is read: as a number for kinds 0, 3, 4 and 9, as a key combination
// for 2, as a key for a lookup in the store for 1 and 7, and as plain text for 6 and 8. Kind 5
// ignores it. The result is the full text; eliding and the doubling of "&" are left to
// setMouseKeyInfo, which also needs the full text for the tool tip.
QString DMousePage::assignmentText(const CustomKeyInfo &info) const
{
    const int value = textToInt(info.Value);
    const QString valueText = QString::fromUtf8(info.Value);
    const QString unknown = tr("Unknow");
    switch (textToInt(info.operateType)) {
    case 0:
        return m_keyNames.value(value, unknown);
    case 1: {
        MacroIndexName macro;
        if (m_store) {
            const QString library = DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/qarvixMacro.xml");
            m_store->getMacroInfo(library, info.Value, macro);
        }
        QString playMode;
        switch (textToInt(info.mode)) {
        case 1: playMode = tr("Play once"); break;
        case 2: playMode = tr("Play multiple times"); break;
        case 3: playMode = tr("Continous playback on/off"); break;
        case 4: playMode = tr("Play while assigned key is pressed"); break;
        default: break;
        }
        // A macro named Burst with mode 1 reads "Burst:Play once". A mode outside 1 to 4 leaves
        // nothing after the colon.
        return QString::fromUtf8(macro.name) + QLatin1Char(':') + playMode;
    }
    case 2:
        return keyCombinationText(valueText, m_keyNames);
    case 3:
        switch (value) {
        case 0: return tr("Volume Up");
        case 1: return tr("Volume Down");
        case 2: return tr("Mute");
        case 3: return tr("Play/Pause");
        case 4: return tr("Next track");
        case 5: return tr("Prev track");
        case 6: return tr("Stop");
        case 8: return tr("Player");
        case 9: return tr("Calculator");
        case 10: return tr("Computer");
        case 11: return tr("Browser");
        case 12: return tr("Email");
        default: return unknown;
        }
    case 4:
        switch (value) {
        case 0: return tr("Mouse Left");
        case 1: return tr("Mouse Center");
        case 2: return tr("Mouse Right");
        case 3: return tr("Scroll Up");
        case 4: return tr("Scroll Down");
        case 5: return tr("Forward");
        case 6: return tr("Backward");
        case 7: return tr("Sniper Key");
        default: return unknown;
        }
    case 5:
        return tr("Disable");
    case 6:
        return valueText;
    case 7: {
        // An empty Value names no profile (it would match any empty attribute).
        ProfileInfo profile;
        if (m_store && info.Value[0] != '\0')
            m_store->getConfigInfo(m_profilePath, info.Value, profile);
        return oneLine(QString::fromUtf8(profile.name));
    }
    case 8:
        // Keeps what follows the last slash: "/opt/tools/run.sh" becomes "run.sh". Without a slash
        // lastIndexOf returns -1, so mid(0) keeps the whole text.
        return valueText.mid(valueText.lastIndexOf(QLatin1Char('/')) + 1);
    case 9:
        switch (value) {
        case 0: return tr("Close window");
        case 1: return QString();
        case 2: return tr("Show desktop");
        case 3: return tr("Open my computer");
        case 4: return tr("Lock computer");
        case 5: return tr("Copy");
        case 6: return tr("Cut");
        case 7: return tr("Stick");
        case 8: return tr("Find");
        case 9: return tr("New");
        case 10: return tr("Print");
        case 11: return tr("Save");
        default: return unknown;
        }
    default:
        return unknown;
    }
}

void DMousePage::setMouseKeyInfo(int keyCode, CustomKeyInfo info)
{
    m_keyInfo = info;
    const QString text = assignmentText(info);
    const QList<int> codes = buttonKeyCodes();
    for (int i = 0; i < kButtonCount; ++i) {
        if (codes.at(i) != keyCode)
            continue;
        QPushButton *button = m_buttons.at(i);
        // Elided in the font the caption is drawn in (its style sheet's).
        button->ensurePolished();
        // Elide first, double the "&" afterwards: the other way round the doubled marks would
        // count towards the width, and the cut could split a pair.
        button->setText(buttonText(DDataManager::elideText(button->font(), text, kCaptionElideWidth)));
        if (i > 0)
            button->setToolTip(plainToolTip(text));
    }
}

void DMousePage::setButtonText(int keyCode, QString text)
{
    const int i = buttonKeyCodes().indexOf(keyCode);
    if (i < 0)
        return;
    m_buttons.at(i)->setText(buttonText(text));
}

int DMousePage::setButtonDefaultText(int keyCode)
{
    const int i = buttonKeyCodes().indexOf(keyCode);
    if (i < 0)
        return -1;
    const QString caption = defaultCaptions().at(i);
    m_buttons.at(i)->setText(caption);
    if (i > 0)
        m_buttons.at(i)->setToolTip(plainToolTip(caption));
    return i;
}

int DMousePage::getSupportEnableXY() const
{
    return m_supportEnableXY;
}

void DMousePage::updateTheme()
{
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    // The arguments fill %1 to %5 in this order. Colours are pasted inside rgb(), so the theme has
    // to hold them as comma-separated numbers such as "105, 105, 105".
    setStyleSheet(QString::fromLatin1(kPageSheet)
                      .arg(theme.TextDefaultColor)
                      .arg(theme.TextCheckedColor)
                      .arg(theme.DeviceControlHoverColor)
                      .arg(theme.TextFont)
                      .arg(theme.DeviceMouseLeftKeyTextColor));
    // Replaces the sheet given in the constructor. A widget's own sheet takes precedence over its
    // parent's, so the left caption keeps its separate colour.
    m_buttons.at(0)->setStyleSheet(
        QString::fromLatin1(kLeftButtonSheet).arg(theme.DeviceMouseLeftKeyTextColor).arg(theme.TextFont));
    ui->frame_MouseBg->setStyleSheet(QString::fromLatin1(kFrameSheet).arg(theme.DeviceMouseBgColor));
    // The theme's colours carry no alpha: the fill is then transparent.
    m_backgroundColor = themeColor(theme.DeviceMouseBgColor, 0, true);
    m_lineColor = themeColor(theme.DeviceMouseDrawLineColor);
    m_dotColor = themeColor(theme.DeviceMouseDrawEllipseColor);
    m_leftLineColor = themeColor(theme.DeviceMouseDrawLineLeftKeyColor);
    m_leftDotColor = themeColor(theme.DeviceMouseDrawEllipseLeftKeyColor);
    m_selectionColor = themeColor(theme.TextCheckedColor);
    // The colours above are used only in paintEvent and show up with the next repaint.
    update();
}

void DMousePage::onCurMouseIndexChanged(int selIndex)
{
    // Button 0 is not checkable and is left out. The group is exclusive, so checking one caption
    // unchecks the one before.
    if (selIndex >= 1 && selIndex < kButtonCount)
        m_buttons.at(selIndex)->setChecked(true);
    // Sent before the selection is stored, so directly connected receivers run while the old
    // highlight still holds. A button without a layout entry is reported too, but the highlight
    // then stays where it was.
    emit sigMouseButtonClicked(selIndex);
    if (m_entryByIndex.contains(selIndex)) {
        m_selectedEntry = m_entryByIndex.value(selIndex);
        m_selected = true;
        update();
    }
}
