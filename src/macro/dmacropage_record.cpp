// The macro page as the user's recorder: Record and Stop, the recorded steps
// with their delays, and the key captured into the two key fields.

#include "dmacropage.h"

#include "cbnotice.h"
#include "dcatchkeyandmouseitem.h"
#include "ddatamanager.h"
#include "ui_dmacropage.h"
#include "windowshookinterface.h"
#include "xmlinterface.h"

#include <QEvent>
#include <QScrollBar>
#include <QUuid>

namespace {

// Compared with m_recordMacroListDownOperateNum, which selectMacro starts from the down steps the
// macro already has, so presses recorded earlier use up part of this limit.
constexpr int kMaxKeyPresses = 20;
// Upper bound of a step's delay in milliseconds, applied to the measured time and again to
// whatever delay the radio buttons select.
constexpr int kMaxDelay = 65535;

// One recordable mouse message with its step text. The table keeps the release message of a button
// exactly one above its press message, and mouseRelease relies on that to find the press.
struct ButtonMessage
{
    int message;
    const char *text;
    bool press;
};

// The buttons a macro records; every other mouse message (movement, wheel,
// side buttons) is not a step.
const ButtonMessage kButtonMessages[] = {
    {513, "Left Click Down", true},    {514, "Left Click Up", false},  {516, "Right Click Down", true},
    {517, "Right Click Up", false},    {519, "Center Click Down", true}, {520, "Center Click Up", false},
};

} // namespace

QString DMacroPage::createMark()
{
    // The Id128 form is 32 hexadecimal digits without braces or dashes, so the first 16 are all
    // usable. A press and its release share one mark, which is how the two halves are paired.
    return QUuid::createUuid().toString(QUuid::Id128).left(16).toLower();
}

int DMacroPage::shownStepCount() const
{
    // The layout's last item is the spacer, so it is not counted, and new rows go in at count() -
    // 1 to stay above it.
    return stepListLayout ? stepListLayout->count() - 1 : 0;
}

void DMacroPage::toggleRecord()
{
    if (!recording) {
        if (!currentMacroItem)
            return;
        // Tried before any state changes: when the capture can't start, the page stays exactly as
        // it was.
        if (!hookInterface->startHook(1)) {
            notify(tr("Recording is not available: the desktop's keys and clicks cannot be captured"));
            return;
        }
        // This list collects the new steps alone. The rows already shown stay, and
        // saveRecordedSteps hands the new steps to addMacroItems under the current macro's index.
        m_macroInfoList.clear();
        pressedKeyMarks.clear();
        pressedButtonMarks.clear();
        ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
        // Set before the panels are disabled below: a key field that loses its focus through that
        // finds recording true in eventFilter and leaves the hook running.
        recording = true;
        applyRecordLook();
        notify(tr("Start record macro"));
        m_dwStart = 0;
        // Makes the first recorded event take delay 0 instead of the time since some earlier
        // recording.
        hasPreviousEvent = false;
        stepDelay = 0;
        showTotalTime();
        ui->frame_6->setEnabled(false);
        ui->frame_5->setEnabled(false);
        ui->frame_Center->setEnabled(false);
        return;
    }

    hookInterface->stopHook();
    recording = false;
    applyRecordLook();
    notify(tr("Stop record macro"));
    // The steps must be in the library before notifyMacroChanged, since a receiver of that signal
    // may read them there.
    saveRecordedSteps();
    m_macroInfoList.clear();
    ui->frame_5->setEnabled(true);
    ui->frame_6->setEnabled(true);
    ui->frame_Center->setEnabled(true);
    notifyMacroChanged();
}

// Derives the whole look from the recording flag, so it has to be called after the flag changes.
// The colours are fetched anew on each call.
void DMacroPage::applyRecordLook()
{
    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    const QString caption = recording ? c.TextCheckedColor : c.TextDefaultColor;
    ui->label->setFont(recordCaptionFont);
    ui->label->setStyleSheet(QStringLiteral("QLabel#label{color: rgb(%1);}").arg(caption));
    ui->frame_Record->setStyleSheet(
        QStringLiteral("QFrame#frame_Record{ border-radius: 8px; border: 2px solid rgb(%1);}"
                       "QFrame#frame_Record:hover{ border: 2px solid rgb(%2);}")
            .arg(recording ? c.TextCheckedColor : c.MacroBorderColor, c.TextCheckedColor));
    ui->frame_RecordIco->setStyleSheet(
        QStringLiteral("QFrame#frame_RecordIco{border-image: url(%1);}")
            .arg(recording ? QStringLiteral(":/images/macro/recordSel.png") : QStringLiteral(":/images/macro/recordDef.png")));
    ui->label->setText(recording ? tr("Stop") : tr("Record"));
}

void DMacroPage::saveRecordedSteps()
{
    // A press whose release was not recorded (a key held over Stop, the
    // Stop click itself) would leave the key down when the macro plays.
    QStringList openMarks = pressedKeyMarks.values();
    openMarks += pressedButtonMarks.values();
    pressedKeyMarks.clear();
    pressedButtonMarks.clear();
    // Runs from the end because removeAt shifts the later entries down; going forwards would skip
    // the step after a removed one.
    for (int i = m_macroInfoList.size() - 1; i >= 0; --i) {
        if (openMarks.contains(QString::fromLatin1(m_macroInfoList.at(i).mark)))
            m_macroInfoList.removeAt(i);
    }
    if (xmlStore && !m_macroInfoList.isEmpty())
        xmlStore->addMacroItems(macroFilePath, m_macroInfoList, macroIndex.toUtf8());
    // Rebuilt from the library: rows, total and the count of presses.
    selectMacro(nullptr, macroIndex, macroName);
}

void DMacroPage::handleShownKey(int code, int flag, quint32 time)
{
    const bool press = flag == 1;
    // Releases pass this check, because a press that is already recorded still needs its second
    // half.
    if (m_recordMacroListDownOperateNum >= kMaxKeyPresses && press) {
        notify(tr("The record of events has reached the limit"));
        return;
    }
    const QString name = keyNameMap.value(code);
    const int dec = keyDecMap.value(code, -1);

    if (recording) {
        if (press) {
            // A held key repeats its press event; while its mark is in the map the repeats are
            // dropped. Keys missing from the table all have the code -1 and so share one entry.
            if (pressedKeyMarks.contains(dec) || !roomForPress())
                return;
            ++m_recordMacroListDownOperateNum;
            keyBoardPress(name, dec, time);
        } else {
            // keyBoardRelease takes the key from these two members and the mark from currentMark,
            // so all three are set before the call.
            lastKeyDec = dec;
            lastKeyName = name;
            // A release whose press was not recorded (held over Record,
            // refused at the limit) is not a step either.
            if (pressedKeyMarks.contains(dec)) {
                // Taking the mark out of the map also lets the same key be recorded again at its
                // next press.
                currentMark = pressedKeyMarks.take(dec);
                keyBoardRelease(time);
            }
        }
        return;
    }

    QLineEdit *field = ui->lineEdit_EnterKey->hasFocus() ? ui->lineEdit_EnterKey : ui->lineEdit_PressKey;
    if (field == ui->lineEdit_PressKey) {
        pressKeyName = name;
        pressKeyDec = dec;
        pressKeyCaptured = true;
    } else {
        captureKeyName = name;
        captureKeyDec = dec;
    }
    // The length limit is set first, as setText cuts the text to the limit in force. An unknown
    // key has an empty name, hence the minimum of 1.
    field->setMaxLength(qMax(1, name.size()));
    field->setText(name);
}

// With 38 rows shown a press is accepted, as 38 + 2 is 40; with 39 it is refused and the user is
// told.
bool DMacroPage::roomForPress()
{
    // Two rows: the press and, later, its release.
    if (shownStepCount() + 2 > DMacroPage::MaxShownSteps) {
        notify(tr("The record of events has reached the limit"));
        return false;
    }
    return true;
}

void DMacroPage::onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam)
{
    Q_UNUSED(nCode)
    if (ignoreMouseHook || !recording || !pageShowing)
        return;
    // The structure is valid during this call only, so the time stamp is copied out at once.
    const auto *data = reinterpret_cast<const MSLLHOOKSTRUCT *>(lParam);
    const quint32 time = data ? data->time : 0;
    for (const ButtonMessage &button : kButtonMessages) {
        if (static_cast<WPARAM>(button.message) != wParam)
            continue;
        const QString text = QString::fromLatin1(button.text);
        if (button.press) {
            // A second press message of a button still held is dropped; it would overwrite the
            // mark its release needs.
            if (pressedButtonMarks.contains(button.message) || !roomForPress())
                return;
            mousePress(text, button.message, time);
        } else {
            mouseRelease(text, button.message, time);
        }
        return;
    }
}

// The unsigned subtraction gives the true gap even when the stamp restarts from zero: from
// 4294967290 to 10 is 16 ms. Each call also makes its event the reference for the next one.
int DMacroPage::takeStepDelay(quint32 time)
{
    // Differences of 32-bit millisecond stamps: right across the wrap.
    const quint32 delta = hasPreviousEvent ? time - m_dwStart : 0;
    m_dwStart = time;
    hasPreviousEvent = true;
    return static_cast<int>(qMin<quint32>(delta, kMaxDelay));
}

void DMacroPage::keyBoardPress(const QString &name, int dec, quint32 time)
{
    currentMark = createMark();
    stepDelay = takeStepDelay(time);
    lastKeyDec = dec;
    lastKeyName = name;
    // Remembers the press until its release; an entry still here at Stop makes saveRecordedSteps
    // drop the step.
    pressedKeyMarks.insert(dec, currentMark);
    addCatchItem(currentMark, stepDelay, QStringLiteral("key"), dec, name, QStringLiteral("down"));
}

void DMacroPage::keyBoardRelease(quint32 time)
{
    stepDelay = takeStepDelay(time);
    addCatchItem(currentMark, stepDelay, QStringLiteral("key"), lastKeyDec, lastKeyName, QStringLiteral("up"));
}

void DMacroPage::mousePress(const QString &text, int message, quint32 time)
{
    currentMark = createMark();
    stepDelay = takeStepDelay(time);
    pressedButtonMarks.insert(message, currentMark);
    addCatchItem(currentMark, stepDelay, QStringLiteral("mouse"), message, text, QStringLiteral("down"));
}

void DMacroPage::mouseRelease(const QString &text, int message, quint32 time)
{
    // The release belongs to the press of its own button; one whose press
    // was not recorded (the Record click) is no step.
    const QString mark = pressedButtonMarks.take(message - 1);
    // For message 514 the lookup is under 513. A missing entry yields an empty mark, and returning
    // before takeStepDelay keeps the ignored release from shifting the next step's delay.
    if (mark.isEmpty())
        return;
    currentMark = mark;
    stepDelay = takeStepDelay(time);
    addCatchItem(currentMark, stepDelay, QStringLiteral("mouse"), message, text, QStringLiteral("up"));
}

void DMacroPage::addCatchItem(const QString &mark, int delay, const QString &type, int keyCode,
                              const QString &codeName, const QString &operateExplain)
{
    if (shownStepCount() >= DMacroPage::MaxShownSteps) {
        notify(tr("The record of events has reached the limit"));
        return;
    }
    // The radio buttons override the measured delay: none gives 0, the default takes the number
    // typed, where text that is no number counts as 0.
    if (ui->radioButton_NoDelay->isChecked())
        delay = 0;
    else if (ui->radioButton_DefaultDelay->isChecked())
        delay = ui->lineEdit_DefaultDelayNum->text().toInt();
    // Limits a typed value too: 70000 becomes 65535.
    delay = qBound(0, delay, kMaxDelay);

    // The record holds fixed-size text fields. The key name is stored as UTF-8 because selectMacro
    // reads it back that way; the mark, type and operation are read as Latin-1.
    MacroStepInfo step;
    setFixedText(step.mark, mark.toLatin1().constData());
    setFixedText(step.delay, QByteArray::number(delay).constData());
    setFixedText(step.type, type.toLatin1().constData());
    setFixedText(step.keyCode, QByteArray::number(keyCode).constData());
    setFixedText(step.codeName, codeName.toUtf8().constData());
    setFixedText(step.operateExplain, operateExplain.toLatin1().constData());
    m_macroInfoList.append(step);

    totalTime += delay;
    showTotalTime();

    DCatchKeyAndMouseItem *row = newStepRow(mark, delay, type, keyCode, codeName, operateExplain);
    stepListLayout->insertWidget(stepListLayout->count() - 1, row);
    m_CatchKeyAndMouseItemList.append(row);
    // Scrolls towards the newest row. The scroll bar limits the value to its range, so a negative
    // result for a short list leaves it at the top.
    ui->scrollArea_3->verticalScrollBar()->setValue(60 * m_CatchKeyAndMouseItemList.size()
                                                    - ui->frame_11->height() - 58);
}

bool DMacroPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frame_Record) {
        switch (event->type()) {
        case QEvent::Enter:
            // The click that starts or stops recording happens with the pointer over this frame,
            // so onMouseRecviveStream drops mouse events until the pointer leaves.
            ignoreMouseHook = true;
            break;
        case QEvent::Leave:
            ignoreMouseHook = false;
            break;
        case QEvent::MouseButtonRelease:
            toggleRecord();
            break;
        default:
            break;
        }
    } else if (watched == ui->lineEdit_EnterKey || watched == ui->lineEdit_PressKey) {
        // While recording runs the capture belongs to the recording: the
        // fields' focus changes (the panels being disabled) leave it alone.
        if (event->type() == QEvent::FocusIn && !recording) {
            ignoreMouseHook = true;
            // The capture runs while a key field has the focus; the keys then reach the field
            // through handleShownKey.
            hookInterface->startHook(1);
        } else if (event->type() == QEvent::FocusOut && !recording) {
            hookInterface->stopHook();
        }
    }
    // The event is passed on, so the watched widgets still handle it themselves.
    return QWidget::eventFilter(watched, event);
}
