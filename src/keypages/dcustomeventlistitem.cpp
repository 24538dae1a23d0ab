/*
 * Shows one key's caption and a readable text for its assignment, and reports the key when the row
 * is pressed. setCustomKeyInfo stores the record first, then picks a describer by operateType and
 * fits both texts to fixed widths. The describers read the stored members, so they depend on that
 * call, and the profile text also needs setProfileName to have run before it.
 */
#include "dcustomeventlistitem.h"
#include "ui_dcustomeventlistitem.h"

#include "assignmenttexts.h"
#include "ddatamanager.h"
#include "keycombinationtext.h"
#include "textnumber.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QTextDocument>

namespace {

// Pixel limits for the two labels. The comparison is strict: a caption 53 pixels wide is kept as
// it is, one of 54 goes to the elider.
constexpr int kKeyCaptionWidth = 54;
constexpr int kAssignmentTextWidth = 130;

// The fallback of the describers: shown as it stands, not translated.
QString unknownListText()
{
    return QStringLiteral("Unknown");
}

} // namespace

DCustomEventListItem::DCustomEventListItem(QWidget *parent)
    : QWidget(parent), ui(new Ui::DCustomEventListItem)
{
    ui->setupUi(this);
    // Captions and assignment texts are stored texts, never markup.
    ui->label_Key->setTextFormat(Qt::PlainText);
    ui->label_CustomEvent->setTextFormat(Qt::PlainText);
    // The style sheets carry the font that the texts are measured with, so they are applied before
    // any text arrives.
    updateTheme();
}

DCustomEventListItem::~DCustomEventListItem()
{
    delete ui;
}

void DCustomEventListItem::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    // %1 colour, %2 font family
    static const QString label = QStringLiteral("QLabel { color: rgb(%1); font: 75 10pt \"%2\"; }");
    ui->frame_Left->setStyleSheet(
        QStringLiteral("QFrame#frame_Left { border: 1px solid rgb(%1); }").arg(colors.TextCheckedColor));
    // The two-argument arg() fills both places in one pass, so a percent sign in the first value
    // cannot be taken for the second place marker.
    ui->label_Key->setStyleSheet(label.arg(colors.TextCheckedColor, colors.TextFont));
    ui->label_CustomEvent->setStyleSheet(label.arg(colors.TextDefaultColor, colors.TextFont));
    // %1 border, %2 border under the pointer
    ui->frame_Right->setStyleSheet(
        QStringLiteral("QFrame#frame_Right { border: 1px solid rgb(%1); border-left: none; }"
                       "QFrame#frame_Right:hover { border: 1px solid rgb(%2); border-left: none; }")
            .arg(colors.TextDefaultColor, colors.TextCheckedColor));
}

void DCustomEventListItem::setProfileName(QString profileName)
{
    m_profileName = profileName;
}

void DCustomEventListItem::setCustomKeyInfo(CustomKeyInfo info, QMap<int, QString> keyNameMap)
{
    m_keyDec = textToInt(info.keyCode);
    m_keyCharacter = QString::fromUtf8(info.keyChar);
    // The describers take no arguments and read these two members, so both must be set before
    // describeAssignment runs below.
    m_customKeyInfo = info;
    m_keyNameMap = keyNameMap;

    showElided(ui->label_Key, m_keyCharacter, kKeyCaptionWidth);
    showElided(ui->label_CustomEvent, describeAssignment(), kAssignmentTextWidth);
}

void DCustomEventListItem::showElided(QLabel *label, const QString &text, int width)
{
    // elideToWidth only ever raises this flag. Without the reset, a shortened caption would also
    // give a short assignment text a tooltip.
    m_isElided = false;
    // The label's font comes from its style sheet.
    label->ensurePolished();
    label->setText(elideToWidth(label->font(), text, width));
    // A tooltip that holds markup is shown as rich text: the stored text is
    // escaped so that it shows as it stands.
    label->setToolTip(m_isElided ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : QString());
}

QString DCustomEventListItem::elideToWidth(QFont font, QString text, int width)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) < width)
        return text;
    m_isElided = true;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

void DCustomEventListItem::mousePressEvent(QMouseEvent *event)
{
    // An accepted press stops here and is not passed on to the parent widget.
    event->accept();
    // A row that has not been given a record reports -1 and an empty caption.
    emit sigCustomEventItemMouseClicked(m_keyDec, m_keyCharacter);
}

QString DCustomEventListItem::describeAssignment() const
{
    // Type 10 has no case and gets the default text, as does any other number outside the list.
    switch (textToInt(m_customKeyInfo.operateType)) {
    case 0:
        return describeRemap();
    case 1:
        return describeMacro();
    case 2:
        return describeCombination();
    case 3:
        return describeMultimedia();
    case 4:
        return describeMouse();
    case 5:
        return describeDisable();
    case 6:
        return describeText();
    case 7:
        return describeProfile();
    case 8:
        return describeApp();
    case 9:
        return describeShortcut();
    case 11:
        return describeRotate();
    default:
        return tr("Unknow");
    }
}

QString DCustomEventListItem::describeRemap() const
{
    // Value is the code of the key sent instead. A code that the map lacks gives an empty text,
    // not the "Unknown" fallback.
    return m_keyNameMap.value(textToInt(m_customKeyInfo.Value));
}

QString DCustomEventListItem::describeMacro() const
{
    // The row names the play mode, not the macro itself.
    return tr("Macro:")
        + macroPlayModeText(AssignmentTextFamily::List, textToInt(m_customKeyInfo.mode))
              .value_or(unknownListText());
}

QString DCustomEventListItem::describeCombination() const
{
    // The combination page stores Value as modifier bits, a comma and the key code: L_CTRL (bit 0)
    // and L_ALT (bit 2) with key 4 become "5,4". The name map supplies the name of the key part.
    return keyCombinationText(QString::fromUtf8(m_customKeyInfo.Value), m_keyNameMap);
}

QString DCustomEventListItem::describeMultimedia() const
{
    return multimediaText(AssignmentTextFamily::List, textToInt(m_customKeyInfo.Value))
        .value_or(unknownListText());
}

QString DCustomEventListItem::describeMouse() const
{
    return mouseFunctionText(AssignmentTextFamily::List, textToInt(m_customKeyInfo.Value))
        .value_or(unknownListText());
}

QString DCustomEventListItem::describeDisable() const
{
    return tr("Disable");
}

QString DCustomEventListItem::describeText() const
{
    return QString::fromUtf8(m_customKeyInfo.Value);
}

QString DCustomEventListItem::describeProfile() const
{
    // The record's Value holds only an index, so the name must have been looked up by the caller;
    // here it is taken as given.
    return tr("Profile:") + m_profileName;
}

QString DCustomEventListItem::describeApp() const
{
    return QString::fromUtf8(m_customKeyInfo.Value);
}

QString DCustomEventListItem::describeShortcut() const
{
    return shortcutText(textToInt(m_customKeyInfo.Value)).value_or(unknownListText());
}

QString DCustomEventListItem::describeRotate() const
{
    switch (textToInt(m_customKeyInfo.Value)) {
    case 1:
        return tr("Voice");
    case 2:
        return tr("Brightness");
    default:
        return unknownListText();
    }
}
