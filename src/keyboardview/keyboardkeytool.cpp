/*
 * Fills a small card of three stacked labels with a key's caption, the kind of its assignment and
 * a few words on the assigned value. The host first hands over the profile file, its store and the
 * key names, and may restyle the labels. Each showKeyInfo call then reads the key's record from
 * the store, turns its number codes into texts and elides the last line to a fixed pixel width.
 * Context and style therefore have to be set before showKeyInfo, because texts already shown are
 * not worked out again when they change.
 */
#include "keyboardkeytool.h"

#include "keyboardviewlog.h"
#include "keycombinationtext.h"
#include "modeltraits.h"
#include "textnumber.h"
#include "xmlinterface.h"
#include "oneline.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

#include <cstring>

namespace {

// Width the detail line is elided to, in pixels of the detail label's font.
constexpr int kDetailWidth = 140;

// The label sheet before the host gives its own; the family is Microsoft
// YaHei under its Chinese name.
const QString kTitleSheet = QStringLiteral("color: rgb(245, 245, 245); font: 75 14pt \"微软雅黑\";");
const QString kTypeSheet = QStringLiteral("color: rgb(245, 245, 245); font: 75 12pt \"微软雅黑\";");

// The label becomes a child of the card, which deletes it. The fixed 200 by 34 pixels keep the
// card's size the same whatever the texts.
QLabel *makeLabel(QWidget *parent, const QString &text, const QString &sheet)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // captions, profile names and paths are user texts
    label->setFixedSize(200, 34);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setText(text);
    label->setStyleSheet(sheet);
    return label;
}

// Copies a path into a fixed buffer; a path that does not fit is refused
// (left empty), because a cut path names another file.
void copyPath(char (&buffer)[256], const char *path, const char *what)
{
    // The buffer is emptied before any test, so that a null or refused path does not leave an
    // earlier profile's path behind.
    buffer[0] = '\0';
    if (!path)
        return;
    const size_t length = strlen(path);
    // The closing zero needs a byte too: 255 bytes still fit, 256 are refused.
    if (length >= sizeof buffer) {
        qCWarning(lcKeyboardView) << "hover card:" << what << "path too long, ignored:" << length << "bytes";
        return;
    }
    memcpy(buffer, path, length + 1);
}

} // namespace

keyboardKeyTool::keyboardKeyTool(QWidget *parent)
    : QWidget(parent)
{
    m_titleLabel = makeLabel(this, QString(), kTitleSheet);
    m_typeLabel = makeLabel(this, tr("Default"), kTypeSheet);
    m_detailLabel = makeLabel(this, QStringLiteral("ABC666666CFK"), kTitleSheet);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_titleLabel, 0);
    layout->addWidget(m_typeLabel, 0);
    layout->addWidget(m_detailLabel, 0);
    layout->setContentsMargins(0, 0, 0, 12);
}

// Both paths are copied, so the caller's buffers may go away afterwards. The store is kept as a
// bare pointer and used by later showKeyInfo calls, so it must outlive them; with a null store a
// key shows its default texts.
void keyboardKeyTool::setProfileContext(const char *profilePath, const char *secondPath, xmlInterface *store,
                                        int profileIndex, QMap<int, QString> keyNames)
{
    copyPath(m_profilePath, profilePath, "profile");
    copyPath(m_secondPath, secondPath, "second");
    m_store = store;
    m_profileIndex = profileIndex;
    m_keyNames = std::move(keyNames);
}

// The type label keeps its own sheet. A detail line already elided is not measured again for the
// new font.
void keyboardKeyTool::setLabelStyleSheet(const QString &styleSheet)
{
    m_titleLabel->setStyleSheet(styleSheet);
    m_detailLabel->setStyleSheet(styleSheet);
}

void keyboardKeyTool::showKeyInfo(const QString &hidName, int keyCode, const QString &caption)
{
    m_titleLabel->setText(caption);

    // The record is a member and still holds the previous key's values. Each text field is set to
    // "-1" first, a number no case below handles, so a field the store leaves alone cannot show
    // another key's assignment.
    for (char *field : {m_keyInfo.keyCode, m_keyInfo.keyChar, m_keyInfo.operateType, m_keyInfo.repeatNum,
                        m_keyInfo.mode, m_keyInfo.Value})
        strcpy(field, "-1");
    // The path's bytes are decoded in the system's local encoding, while the record's Value is
    // decoded as UTF-8 below. The profile index is passed as decimal digits, index 1 as "1".
    const QString profilePath = QString::fromLocal8Bit(m_profilePath);
    const QByteArray profileKey = QByteArray::number(m_profileIndex);
    if (m_store)
        m_store->getCustomKeyInfo(profilePath, profileKey, QByteArray::number(keyCode), m_keyInfo);

    // The kind picks the case below. Value is kept in two readings: as a number for the fixed
    // lists, as text for combinations, typed text and programs.
    const int kind = textToInt(m_keyInfo.operateType);
    const int value = textToInt(m_keyInfo.Value);
    const QString valueText = QString::fromUtf8(m_keyInfo.Value);
    const QString unknown = QStringLiteral("Unknown");

    // These two stand for a kind that has no case below.
    QString type = tr("Default");
    QString detail = caption;
    switch (kind) {
    case 0:
        type = tr("Remap key");
        // A code without a name gives an empty line, since QMap::value returns an empty string for
        // a missing entry.
        detail = m_keyNames.value(value);
        break;
    case 1:
        type = tr("Macro");
        // For a macro the detail tells how it is played, from the record's mode and not from its
        // Value.
        switch (textToInt(m_keyInfo.mode)) {
        case 1: detail = tr("Play once"); break;
        case 2: detail = tr("Play multiple times"); break;
        case 3: detail = tr("Continous playback on/off"); break;
        case 4: detail = tr("Play while assigned key is pressed"); break;
        default: detail = unknown; break;
        }
        break;
    case 2:
        type = tr("key combination");
        detail = keyCombinationText(valueText, m_keyNames);
        break;
    case 3:
        type = tr("Multimedia");
        // The case numbers are what the profile stores, so renumbering them would change the texts
        // of existing profiles. The list has no 7, which falls to "Unknown".
        switch (value) {
        case 0: detail = tr("Volume Up"); break;
        case 1: detail = tr("Volume Down"); break;
        case 2: detail = tr("Mute"); break;
        case 3: detail = tr("Play/Pause"); break;
        case 4: detail = tr("Next track"); break;
        case 5: detail = tr("Prev track"); break;
        case 6: detail = tr("Stop"); break;
        case 8: detail = tr("Player"); break;
        case 9: detail = tr("Calculator"); break;
        case 10: detail = tr("Computer"); break;
        case 11: detail = tr("Browser"); break;
        case 12: detail = tr("Email"); break;
        case 13: detail = tr("Screen brightness+"); break;
        case 14: detail = tr("Screen brightness-"); break;
        case 15: detail = tr("Search"); break;
        default: detail = unknown; break;
        }
        break;
    case 4:
        type = tr("Mouse");
        switch (value) {
        case 0: detail = tr("Mouse Left"); break;
        case 1: detail = tr("Mouse Center"); break;
        case 2: detail = tr("Mouse Right"); break;
        case 3: detail = tr("Wheel Up"); break;
        case 4: detail = tr("Wheel Down"); break;
        case 5: detail = tr("Mouse left side key-Go"); break;
        case 6: detail = tr("Mouse left side key-Back"); break;
        default: detail = unknown; break;
        }
        break;
    case 5:
        type = tr("Disable");
        detail = tr("Disable");
        break;
    case 6:
        type = tr("Text");
        detail = valueText;
        break;
    case 7: {
        type = tr("Switch profile");
        // A Value that names no profile leaves the name empty: "Profile:" alone.
        // An empty Value names none (it would match any empty attribute).
        ProfileInfo profile;
        if (m_store && m_keyInfo.Value[0] != '\0')
            m_store->getConfigInfo(profilePath, m_keyInfo.Value, profile);
        detail = tr("Profile:") + oneLine(QString::fromUtf8(profile.name));
        break;
    }
    case 8:
        type = tr("Launch application");
        detail = valueText;
        break;
    case 9:
        type = tr("Shortcuts");
        switch (value) {
        case 0: detail = tr("Close window"); break;
        // Value 1 gives a blank detail line, unlike an unlisted value, which gives "Unknown".
        case 1: detail = QString(); break;
        case 2: detail = tr("Show desktop"); break;
        case 3: detail = tr("Open my computer"); break;
        case 4: detail = tr("Lock computer"); break;
        case 5: detail = tr("Copy"); break;
        case 6: detail = tr("Cut"); break;
        case 7: detail = tr("Stick"); break;
        case 8: detail = tr("Find"); break;
        case 9: detail = tr("New"); break;
        case 10: detail = tr("Print"); break;
        case 11: detail = tr("Save"); break;
        default: detail = unknown; break;
        }
        break;
    case 10:
        type = tr("Unknow");
        // No detail is set here, so the line repeats the key's caption.
        break;
    case 11:
        type = tr("Rotate");
        switch (value) {
        case 1: detail = tr("Voice"); break;
        case 2: detail = tr("Brightness"); break;
        default: detail = unknown; break;
        }
        break;
    default:
        break;
    }

    // Set before the test for fixed keys, which replaces the detail alone: such a key still shows
    // the kind found in its record.
    m_typeLabel->setText(type);

    // Fn, the logo key and Esc of one model keep their function.
    if (keyCode == -10 || keyCode == 765 || (keyCode == 41 && modelTraits(hidName).fixedEscapeKey))
        detail = tr("Cannot be remapped");

    // The detail label's font comes from its style sheet, applied on polish.
    m_detailLabel->ensurePolished();
    // A text wider than 140 pixels in this font is cut and ends in an ellipsis; a shorter one
    // stays whole.
    const QFontMetrics metrics(m_detailLabel->font());
    m_detailLabel->setText(metrics.elidedText(detail, Qt::ElideRight, kDetailWidth));
}
