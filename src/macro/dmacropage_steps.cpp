// The macro page's step editor: selecting a step, inserting key and click
// pairs, modifying, deleting and moving steps; each edit goes to the
// library at once.

#include "dmacropage.h"

#include "cbnotice.h"
#include "dcatchkeyandmouseitem.h"
#include "ui_dmacropage.h"
#include "xmlinterface.h"

namespace {

// The two halves of one mouse button, each with its event code and the text stored as the step's
// code name. onKeyOrMouseEventClick looks for "Left", "Center" or "Right" in that text to check
// the matching radio button, so these words must stay in step with it.
struct ButtonSteps
{
    int down;
    const char *downText;
    int up;
    const char *upText;
};

const ButtonSteps kLeftButton = {513, "Left Click Down", 514, "Left Click Up"};
const ButtonSteps kCenterButton = {519, "Center Click Down", 520, "Center Click Up"};
const ButtonSteps kRightButton = {516, "Right Click Down", 517, "Right Click Up"};

// Packs a row's texts into the fixed fields of a library step. The code name goes as UTF-8 because
// a key label may hold characters that Latin-1 would lose.
MacroStepInfo stepOf(const DCatchKeyAndMouseItem *row)
{
    MacroStepInfo step;
    setFixedText(step.mark, row->getMark().toLatin1().constData());
    setFixedText(step.delay, row->getDelay().toLatin1().constData());
    setFixedText(step.type, row->getType().toLatin1().constData());
    setFixedText(step.keyCode, row->getKeyCode().toLatin1().constData());
    setFixedText(step.codeName, row->getCodeName().toUtf8().constData());
    setFixedText(step.operateExplain, row->getOperateExplain().toLatin1().constData());
    return step;
}

} // namespace

// Builds and connects a row but places it nowhere: insertCatchItem puts it in the layout and the
// list. The scroll area's contents widget is its parent and so owns it.
DCatchKeyAndMouseItem *DMacroPage::newStepRow(const QString &mark, int delay, const QString &type, int keyCode,
                                              const QString &codeName, const QString &operateExplain)
{
    auto *row = new DCatchKeyAndMouseItem(mark, ui->scrollAreaWidgetContents_3);
    row->setEventInfo(delay, type, keyCode, codeName, operateExplain);
    connect(row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick, this, &DMacroPage::onKeyOrMouseEventClick);
    connect(row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent, this, &DMacroPage::onDeleteKeyAndMouseEvent);
    return row;
}

// The position counts in stepListLayout only. The item list is appended to and therefore keeps the
// order of creation, so code that needs the order on screen must ask the layout.
void DMacroPage::insertCatchItem(const QString &mark, int delay, const QString &type, int keyCode,
                                 const QString &codeName, const QString &operateExplain, int position)
{
    DCatchKeyAndMouseItem *row = newStepRow(mark, delay, type, keyCode, codeName, operateExplain);
    stepListLayout->insertWidget(position, row);
    m_CatchKeyAndMouseItemList.append(row);
}

// Finds the other half of a pair: same mark, different operateExplain. For a "down" row this is
// the "up" row; the result is null when the mark has no such row, and callers must allow for that.
DCatchKeyAndMouseItem *DMacroPage::partnerOf(DCatchKeyAndMouseItem *row) const
{
    for (DCatchKeyAndMouseItem *other : m_CatchKeyAndMouseItemList) {
        if (other != row && other->getMark() == row->getMark()
            && other->getOperateExplain() != row->getOperateExplain())
            return other;
    }
    return nullptr;
}

// Counts the rows of the same mark above this one. With the rows A down, B down, A up, the last
// gets 1, as only A down counts. A row outside the layout has index -1, so the loop does not run
// and the result is 0.
int DMacroPage::markOrdinal(DCatchKeyAndMouseItem *row) const
{
    // The library chooses a step by its place among the steps of its mark,
    // which is the rows' order in the list.
    int ordinal = 0;
    const int index = stepListLayout->indexOf(row);
    for (int i = 0; i < index; ++i) {
        auto *other = qobject_cast<DCatchKeyAndMouseItem *>(stepListLayout->itemAt(i)->widget());
        if (other && other->getMark() == row->getMark())
            ++ordinal;
    }
    return ordinal;
}

// The first pass selects the other half and deselects all else, including the clicked row, whose
// operateExplain equals itself. That is why the clicked row is selected only afterwards.
void DMacroPage::showStepHighlight(DCatchKeyAndMouseItem *clicked)
{
    for (DCatchKeyAndMouseItem *row : qAsConst(m_CatchKeyAndMouseItemList)) {
        row->setSelected(row->getMark() == clicked->getMark()
                         && row->getOperateExplain() != clicked->getOperateExplain());
    }
    clicked->setSelected(true);
    for (DCatchKeyAndMouseItem *row : qAsConst(m_CatchKeyAndMouseItemList)) {
        if (row->getMark() == clicked->getMark() && row->getOperateExplain() == clicked->getOperateExplain())
            row->setCurrent(true);
    }
}

// Loads the clicked row into the property panel and makes it the selection that insert, modify and
// move work on. The row comes from sender(), so a direct call that is not made through a row's
// signal does nothing.
void DMacroPage::onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                        QString operateExplain)
{
    Q_UNUSED(keyCode)
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    if (!row)
        return;
    ui->lineEdit_PressKey->clear();
    // Nothing has been captured for this step yet; otherwise a key pressed for an earlier step
    // would be written into this one on Modify.
    pressKeyCaptured = false;
    selectedStepItem = row;
    // 0 is the down half and 1 the up half, the numbering that buttonHalf in the modify slot
    // expects. A text without "down" counts as up.
    selectedHalf = operateExplain.contains(QLatin1String("down")) ? 0 : 1;
    selectedMark = row->getMark();
    selectedStepIndex = stepListLayout->indexOf(row);
    ui->lineEdit_DelayNum->setText(delay);
    if (type == QLatin1String("key")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
        ui->radioButton_KeyboardEvent->setChecked(true);
    } else if (type == QLatin1String("mouse")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
        ui->radioButton_MouseEvent->setChecked(true);
    }
    if (type.contains(QLatin1String("mouse"))) {
        if (codeName.contains(QLatin1String("Left")))
            ui->radioButton_1left->setChecked(true);
        else if (codeName.contains(QLatin1String("Center")))
            ui->radioButton_2center->setChecked(true);
        else if (codeName.contains(QLatin1String("Right")))
            ui->radioButton_3right->setChecked(true);
    } else {
        // The limit must be set before the text, since QLineEdit cuts longer text. A cut name
        // would differ from the row's own, and Modify would take it for a newly entered key. At
        // least 1 is allowed so that an empty name does not lock the field.
        ui->lineEdit_PressKey->setMaxLength(qMax(1, codeName.size()));
        ui->lineEdit_PressKey->setText(codeName);
    }
    stepSelected = true;
    showStepHighlight(row);
}

// Adds a down row and an up row next to the selected step, then saves the whole macro. The checks
// come first, so a refused insert leaves rows and library untouched.
void DMacroPage::on_pushButton_InsertMacro_clicked()
{
    if (!stepSelected || !selectedStepItem) {
        notify(tr("Please select a specific location first"));
        return;
    }
    if (captureKeyName.isEmpty() && ui->radioButton_Key->isChecked()) {
        notify(tr("Please enter a key"));
        return;
    }
    if (shownStepCount() >= DMacroPage::MaxShownSteps) {
        notify(tr("The record of events has reached the limit"));
        return;
    }
    if (!ui->radioButton_Key->isChecked() && !ui->radioButton_Mouse->isChecked())
        return;

    // Both new rows share this mark; it is the tie by which partnerOf, markOrdinal and deletion
    // recognise a pair.
    currentMark = createMark();
    // Before or after the highlighted step, wherever earlier inserts put it.
    const int position =
        stepListLayout->indexOf(selectedStepItem) + (ui->radioButton_InsertAfter->isChecked() ? 1 : 0);
    // With the selected step at 4, "after" puts the pair at 5 and 6, and "before" puts it at 4 and
    // 5. Both delays are 0, so totalTime needs no change.
    if (ui->radioButton_Key->isChecked()) {
        insertCatchItem(currentMark, 0, QStringLiteral("key"), captureKeyDec, captureKeyName, QStringLiteral("down"),
                        position);
        insertCatchItem(currentMark, 0, QStringLiteral("key"), captureKeyDec, captureKeyName, QStringLiteral("up"),
                        position + 1);
    } else {
        const ButtonSteps &button = ui->radioButton_MouseCenter->isChecked() ? kCenterButton
                                    : ui->radioButton_MouseRight->isChecked() ? kRightButton
                                                                               : kLeftButton;
        insertCatchItem(currentMark, 0, QStringLiteral("mouse"), button.down, QString::fromLatin1(button.downText),
                        QStringLiteral("down"), position);
        insertCatchItem(currentMark, 0, QStringLiteral("mouse"), button.up, QString::fromLatin1(button.upText),
                        QStringLiteral("up"), position + 1);
    }
    // Inserting before the selected step pushes it down by two, for example from 4 to 6, so its
    // index is read again.
    selectedStepIndex = stepListLayout->indexOf(selectedStepItem);
    rewriteCurrentMacro();
    notify(tr("Insert successful"));
    notifyMacroChanged();
    // Counts the pair once, not its two rows; deleting a pair takes one off again.
    ++m_recordMacroListDownOperateNum;
}

// Rebuilds the step list from the layout, because the item list does not follow the order on
// screen. Layout items that are not step rows are passed over.
void DMacroPage::rewriteCurrentMacro()
{
    m_macroInfoList.clear();
    for (int i = 0; i < stepListLayout->count(); ++i) {
        if (auto *row = qobject_cast<DCatchKeyAndMouseItem *>(stepListLayout->itemAt(i)->widget()))
            m_macroInfoList.append(stepOf(row));
    }
    // One save: the macro, with all its steps, now stands last in the file.
    if (xmlStore)
        xmlStore->replaceMacro(macroFilePath, macroIndex.toUtf8(), macroIndex.toUtf8(), macroName, m_macroInfoList);
}

// Changes the selected row and its other half together: both get the new type and key or button,
// while the delay applies to the selected row only. Each row is changed in the library and on
// screen.
void DMacroPage::on_pushButton_ModifyMacro_clicked()
{
    if (!stepSelected) {
        notify(tr("Please select a specific location first"));
        return;
    }
    DCatchKeyAndMouseItem *row = selectedStepItem;
    if (!row)
        return;
    const QString pressText = ui->lineEdit_PressKey->text();
    const bool keyEvent = ui->radioButton_KeyboardEvent->isChecked();
    // A mouse event takes its code from the button choice, so only a key event needs text in the
    // field.
    if (pressText.isEmpty() && keyEvent) {
        notify(tr("Please enter a key"));
        return;
    }

    int keyCode = row->getKeyCode().toInt();
    QString codeName = row->getCodeName();
    // The key captured into the field since the step was clicked (a key of
    // the same label but another code counts as new as well).
    if (pressKeyCaptured || pressText != codeName) {
        keyCode = pressKeyDec;
        codeName = pressKeyName;
    }
    const QString type = keyEvent ? QStringLiteral("key") : QStringLiteral("mouse");
    const ButtonSteps &button = ui->radioButton_2center->isChecked() ? kCenterButton
                                : ui->radioButton_3right->isChecked() ? kRightButton
                                                                       : kLeftButton;
    const auto buttonHalf = [&button](int half, int *code, QString *name) {
        *code = half == 0 ? button.down : button.up;
        *name = QString::fromLatin1(half == 0 ? button.downText : button.upText);
    };
    // The key field is blank for a mouse step, so the comparison above may have put key values
    // here. For a mouse event they are replaced by the button's code and text for the selected
    // half.
    if (!keyEvent)
        buttonHalf(selectedHalf, &keyCode, &codeName);

    const QString delayText = ui->lineEdit_DelayNum->text();
    const int delay = delayText.toInt();
    // Swaps the old delay for the new one: a total of 300 with a delay changed from 50 to 80
    // becomes 330. This must run before setEventInfo, while the row still returns its old delay.
    totalTime = totalTime - row->getDelay().toInt() + delay;
    showTotalTime();

    DCatchKeyAndMouseItem *partner = partnerOf(row);
    const QByteArray index = macroIndex.toUtf8();
    const QByteArray mark = row->getMark().toLatin1();
    // Names the step by its mark and its place within the mark, held to 0 or 1 for the two halves
    // of a pair. The mark travels as its own argument, so it is not filled into the step.
    const auto modifyInLibrary = [&](DCatchKeyAndMouseItem *target, const QString &stepDelay, int code,
                                     const QString &name) {
        MacroStepInfo step;
        setFixedText(step.delay, stepDelay.toLatin1().constData());
        setFixedText(step.type, type.toLatin1().constData());
        setFixedText(step.keyCode, QByteArray::number(code).constData());
        setFixedText(step.codeName, name.toUtf8().constData());
        if (xmlStore)
            xmlStore->modifyMacroItem(macroFilePath, index, mark, qMin(markOrdinal(target), 1), step);
    };
    modifyInLibrary(row, delayText, keyCode, codeName);
    row->setEventInfo(delay, type, keyCode, codeName, row->getOperateExplain());
    // An empty delay field is stored empty and reads back as 0.
    row->setDelayTime(delay);

    // Keeps the pair consistent. If a left down step becomes a right click, the row gets 516 and
    // its partner 517; for a key both halves share one code. The partner keeps its own delay.
    if (partner) {
        int partnerCode = keyCode;
        QString partnerName = codeName;
        if (!keyEvent)
            buttonHalf(selectedHalf == 0 ? 1 : 0, &partnerCode, &partnerName);
        modifyInLibrary(partner, partner->getDelay(), partnerCode, partnerName);
        partner->setEventInfo(partner->getDelay().toInt(), type, partnerCode, partnerName,
                              partner->getOperateExplain());
    }
    // The captured key is now stored in the row, so a second Modify with the same text keeps the
    // row's code.
    pressKeyCaptured = false;
    notify(tr("Modify successful"));
    notifyMacroChanged();
}

// Deletes the whole pair, whichever half sent the signal, since a press without its release would
// be left otherwise. The library drops all steps of the mark in one call.
void DMacroPage::onDeleteKeyAndMouseEvent()
{
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(sender());
    if (!row)
        return;
    const QString mark = row->getMark();
    // Every row of the pair goes; the sending row after its signal returns.
    const QList<DCatchKeyAndMouseItem *> rows = m_CatchKeyAndMouseItemList;
    // Walks a copy, because the loop removes entries from the member list.
    for (DCatchKeyAndMouseItem *other : rows) {
        if (other->getMark() != mark)
            continue;
        m_CatchKeyAndMouseItemList.removeAll(other);
        stepListLayout->removeWidget(other);
        totalTime -= other->getDelay().toInt();
        // deleteLater waits for the event loop, so the row is hidden to vanish at once.
        other->hide();
        other->deleteLater();
    }
    if (xmlStore)
        xmlStore->removeMacroItemsByMark(macroFilePath, macroIndex.toUtf8(), mark.toLatin1());
    showTotalTime();
    if (m_CatchKeyAndMouseItemList.isEmpty())
        ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    notifyMacroChanged();
    // The selection is dropped whichever pair was deleted, as it may have named one of these rows.
    // A step must be clicked again before the next insert, modify or move.
    stepSelected = false;
    selectedStepItem = nullptr;
    --m_recordMacroListDownOperateNum;
}

void DMacroPage::on_pushButton_MoveUp_clicked()
{
    moveSelectedStep(-1);
}

void DMacroPage::on_pushButton_MoveDown_clicked()
{
    moveSelectedStep(1);
}

// Moves the selected row one place, up for -1 and down for 1. At either end of the list, or when
// the row is not in the layout, nothing happens and nothing is saved.
void DMacroPage::moveSelectedStep(int offset)
{
    if (!stepSelected || !selectedStepItem) {
        notify(tr("Please select a specific location first"));
        return;
    }
    // The highlighted row, wherever inserts have put it.
    DCatchKeyAndMouseItem *cur = selectedStepItem;
    const int index = stepListLayout->indexOf(cur);
    const int target = index + offset;
    if (index < 0 || target < 0 || target >= shownStepCount())
        return;
    auto *other = qobject_cast<DCatchKeyAndMouseItem *>(stepListLayout->itemAt(target)->widget());
    if (!other)
        return;
    // A half never crosses its own other half.
    if (other->getMark() == cur->getMark() && other->getOperateExplain() != cur->getOperateExplain())
        return;

    // Taken before the layout changes, so it describes the step's place before the move.
    const int ordinal = qMin(markOrdinal(cur), 1);
    // Removal shifts later rows up by one, so inserting at target is right in both directions:
    // moving row 2 down, old row 3 slips to 2 and the moved row lands at 3.
    stepListLayout->removeWidget(cur);
    stepListLayout->insertWidget(target, cur);
    selectedStepIndex = target;
    // The library is told the direction, 1 for up and 0 for down, not the new position.
    if (xmlStore)
        xmlStore->moveMacroItem(macroFilePath, macroIndex.toUtf8(), cur->getMark().toLatin1(), offset < 0 ? 1 : 0,
                                ordinal);
    notifyMacroChanged();
}

void DMacroPage::on_radioButton_Key_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
}

void DMacroPage::on_radioButton_Mouse_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Mouse);
}

// Emptying the field makes Modify ask for a key until one is entered, so the name of the earlier
// event cannot be kept by mistake. Only a user's click gets here: setChecked does not emit
// clicked.
void DMacroPage::on_radioButton_KeyboardEvent_clicked()
{
    ui->lineEdit_PressKey->clear();
    pressKeyCaptured = false;
    ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
}

// Preselects the left button, so that a button is chosen when Modify reads the group.
void DMacroPage::on_radioButton_MouseEvent_clicked()
{
    ui->radioButton_1left->setChecked(true);
    ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
}
