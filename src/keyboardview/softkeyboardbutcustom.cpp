/*
 * Draws a key's look through style sheets: state, hover and theme changes pick a text part and a
 * face part and pass the joined sheet to applySheet. That method keeps the unfitted sheet in
 * m_sheet, fits the font to the caption and sets the tool tip. Changes of size or text go through
 * fitCaption, which runs the kept sheet through applySheet again, so size and caption may be set
 * in either order. Each style has its own selected flag. setEnterShape reads the key size, so
 * setKeySize comes before it.
 */
#include "softkeyboardbutcustom.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>

namespace {

// arg() fills each %1 with the same text: "255,49,53" gives color:rgb(255,49,53) and a border of
// that colour. The size must stay written as " 7pt " with a space on both sides, because
// applySheet finds it by that text.
const QString kUnderlineTemplate =
    QStringLiteral("color:rgb(%1); font: 75 7pt \"Microsoft YaHei\"; border-bottom: 1px solid rgb(%1); border-radius:3px;");
const QString kFrameTemplate =
    QStringLiteral("color:rgb(%1); font: 75 7pt \"Microsoft YaHei\"; border: 1px solid rgb(%1); border-radius:3px;");
const QString kNormalTemplate =
    QStringLiteral("color:rgb(%1); font: 75 7pt \"Microsoft YaHei\"; border-bottom: 0px solid #7F8386; border-radius:3px;");
const QString kFaceTemplate = QStringLiteral("background-color:rgb(%1);");

} // namespace

SoftKeyboardButCustom::SoftKeyboardButCustom(int style, QWidget *parent)
    : QToolButton(parent)
    , m_style(style)
    , m_underlineSheet(QStringLiteral(
          "color:#FF3135; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 1px solid #FF3135; border-radius:3px;"))
    , m_frameSheet(QStringLiteral(
          "color:#FF3135; font: 75 7pt \"Microsoft YaHei\"; border: 1px solid #FF3135; border-radius:3px;"))
    , m_normalSheet0(QStringLiteral(
          "color:#c3c3c3; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 0px solid #7F8386; border-radius:3px;"))
    , m_normalSheet1(QStringLiteral(
          "color:#f5f5f5; font: 75 7pt \"Microsoft YaHei\"; border-bottom: 0px solid #7F8386; border-radius:3px;"))
    , m_faceSheet0(QStringLiteral("background-color:#4b4b4b;"))
    , m_faceSheet1(QStringLiteral("background-color:#1e1e1e;"))
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The button filters its own events, so eventFilter sees a right press before the button
    // handles it.
    if (m_style == 1)
        installEventFilter(this);
    // This first applySheet fills m_sheet; while that is empty, fitCaption does nothing.
    if (m_style == 0)
        applySheet(m_normalSheet0 + m_faceSheet0);
    else
        applySheet(m_normalSheet1 + m_faceSheet1);
}

void SoftKeyboardButCustom::setKeySize(int width, int height)
{
    m_keyWidth = width;
    m_keyHeight = height;
    setFixedSize(width, height);
    fitCaption();
}

void SoftKeyboardButCustom::setKeyInfo(int keyDec, const QString &caption)
{
    // m_caption keeps the caption as passed even where the key shows another text; getKeyCharacter
    // and the right-click signal report it.
    m_keyDec = keyDec;
    m_caption = caption;
    switch (keyDec) {
    case 145:
        setText(tr("Chinese"));
        break;
    case 144:
        setText(tr("Korean/English"));
        break;
    case 226:
    case 230:
        setText(QStringLiteral("Alt"));
        break;
    case 36:
        // A single & would mark a mnemonic; && shows one.
        setText(QStringLiteral("7&&"));
        break;
    default:
        setText(caption);
        break;
    }
    fitCaption();
}

void SoftKeyboardButCustom::setKeyState(int state)
{
    if (m_style == 0) {
        // Any state but 1 counts as normal.
        m_selected0 = state == 1;
        applySheet((m_selected0 ? m_underlineSheet : m_normalSheet0) + m_faceSheet0);
    } else {
        m_selected1 = state == 1;
        applySheet((m_selected1 ? m_frameSheet : m_normalSheet1) + m_faceSheet1);
    }
}

void SoftKeyboardButCustom::setRestoreOnLeave(bool restore)
{
    m_restoreOnLeave = restore;
}

void SoftKeyboardButCustom::setAssignedKey(int type, int mode, const QString &caption)
{
    m_assignedType = type;
    m_assignedMode = mode;
    m_assignedCaption = caption;
    // Only the shown text changes here; m_keyDec and m_caption still hold what setKeyInfo stored.
    if (caption.isEmpty())
        setText(QString());
    else if (m_style == 0)
        setText(caption);
    else if (m_style == 1)
        setText(caption == QLatin1String("7&") ? QStringLiteral("7&&") : caption);
    fitCaption();
}

void SoftKeyboardButCustom::setSpecialEnterKey(bool special)
{
    m_specialEnter = special;
}

void SoftKeyboardButCustom::setSpecialEnterShape(int shape)
{
    m_specialEnterShape = shape;
}

void SoftKeyboardButCustom::setEnterShape(int notchWidth, int notchHeight)
{
    m_notchWidth = notchWidth;
    m_notchHeight = notchHeight;
    // A key 60 wide with a notch width of 15 leaves 45. The key size is read at this moment only.
    m_restWidth = m_keyWidth - notchWidth;
    m_restHeight = m_keyHeight - notchHeight;
}

void SoftKeyboardButCustom::updateTheme(const QString &textColour, const QString &markColour,
                                        const QString &faceColour)
{
    // After this call both styles share one normal and one face part, in place of the
    // constructor's separate greys.
    m_underlineSheet = kUnderlineTemplate.arg(markColour);
    m_frameSheet = kFrameTemplate.arg(markColour);
    m_normalSheet0 = kNormalTemplate.arg(textColour);
    m_normalSheet1 = m_normalSheet0;
    m_faceSheet0 = kFaceTemplate.arg(faceColour);
    m_faceSheet1 = m_faceSheet0;
    applyCurrentLook();
}

void SoftKeyboardButCustom::applyCurrentLook()
{
    const QString sheet = m_style == 0 ? (m_selected0 ? m_underlineSheet : m_normalSheet0) + m_faceSheet0
                                       : (m_selected1 ? m_frameSheet : m_normalSheet1) + m_faceSheet1;
    applySheet(sheet);
}

// The caption's font size: the sheets' 7 points, or smaller in steps down to
// 5 points where the caption is wider than the key; a caption that does not
// fit even then is shown whole in the tool tip.
int SoftKeyboardButCustom::captionPointSize() const
{
    // Measured as displayed: "7&&" appears as "7&", so the doubled sign must not count twice.
    QString caption = text();
    caption.replace(QLatin1String("&&"), QLatin1String("&"));
    if (caption.isEmpty() || m_keyWidth <= 0)
        return 7;
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setWeight(QFont::Bold);
    // A key 30 wide leaves 26 for the caption. The loop measures at 7 and then 6 points; 5 is
    // returned unmeasured, so applySheet measures once more for the tool tip.
    const int room = m_keyWidth - 2 * CaptionMargin;
    for (int pt = 7; pt > 5; --pt) {
        font.setPointSize(pt);
        if (QFontMetrics(font).horizontalAdvance(caption) <= room)
            return pt;
    }
    return 5;
}

void SoftKeyboardButCustom::applySheet(const QString &sheet)
{
    // Keeps the 7-point form. Once another size is written in, " 7pt " could no longer be found,
    // and a shorter caption could not go back to 7 points.
    m_sheet = sheet;
    const int pt = captionPointSize();
    QString fitted = sheet;
    if (pt != 7)
        fitted.replace(QLatin1String(" 7pt "), QStringLiteral(" %1pt ").arg(pt));
    // Setting a style sheet re-polishes the key: skip it when nothing changed.
    if (fitted != styleSheet())
        setStyleSheet(fitted);
    QString caption = text();
    caption.replace(QLatin1String("&&"), QLatin1String("&"));
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setWeight(QFont::Bold);
    font.setPointSize(pt);
    // Before setKeySize the room is -4, so a caption goes into the tool tip until the key has a
    // size.
    const bool fits = QFontMetrics(font).horizontalAdvance(caption) <= m_keyWidth - 2 * CaptionMargin;
    setToolTip(fits ? QString() : caption);
}

void SoftKeyboardButCustom::fitCaption()
{
    if (!m_sheet.isEmpty())
        applySheet(m_sheet);
}

// The type test must stay ahead of the cast, which is valid only for a mouse event.
bool SoftKeyboardButCustom::eventFilter(QObject *watched, QEvent *event)
{
    // Installed in style 1 only; the press still reaches the button.
    if (watched == this && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
        emit sigButtonMouseRightKeyClicked(m_keyDec, m_caption);
    return QToolButton::eventFilter(watched, event);
}

void SoftKeyboardButCustom::enterEvent(QEvent *event)
{
    // Pointing at a key shows the marked look without touching the selected flags, so in style 1
    // the exit can still tell a selected key from one merely pointed at.
    if (m_style == 0) {
        applySheet(m_underlineSheet + m_faceSheet0);
    } else {
        applySheet(m_frameSheet + m_faceSheet1);
        emit sigCustomButMouseEnter();
    }
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent *event)
{
    // With restoring off, the mark stays after the pointer has gone until another call applies a
    // different sheet. In style 1 a selected key keeps its frame either way.
    if (m_restoreOnLeave) {
        if (m_style == 0)
            applySheet(m_normalSheet0 + m_faceSheet0);
        else if (!m_selected1)
            applySheet(m_normalSheet1 + m_faceSheet1);
    }
    // Sent whatever m_restoreOnLeave holds.
    if (m_style != 0)
        emit sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
}
