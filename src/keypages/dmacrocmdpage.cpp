/*
 * Assigns a macro from the library to a key, with a play mode and a repeat count. Loading a key
 * sets the defaults and refills the list, then shows the stored record if it is of this function,
 * with the list's and the count's signals blocked so that nothing is stored by it. User changes go
 * through the slots into the fields and, on an on-board layer, straight on to the OK slot. That
 * slot checks the choice, sees to the target file's copy of the macro's steps, then stores the
 * key's record.
 */
#include "dmacrocmdpage.h"

#include "ddatamanager.h"
#include "keypagestyle.h"
#include "keypageslog.h"
#include "textnumber.h"
#include "themecolors.h"
#include "ui_dmacrocmdpage.h"
#include "xmlinterface.h"

#include <QColor>
#include <QIntValidator>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kPlayOnce = 1;
constexpr int kPlayCount = 2;
constexpr int kPlayModes = 4;
constexpr int kMaxRepeat = 255;

} // namespace

DMacroCmdPage::DMacroCmdPage(QWidget *parent) : DKeyPage(parent), ui(new Ui::DMacroCmdPage)
{
    dropDefaultColumn();
    ui->setupUi(this);
    // Mode numbers follow this order, starting at 1: button n stands for mode n + 1, so kPlayCount
    // is radioButton_playMany.
    m_modeButtons = {ui->radioButton_playOne, ui->radioButton_playMany, ui->radioButton_playKeyPressRelStop,
                     ui->radioButton_playWhellKeyPress};
    for (int n = 0; n < m_modeButtons.size(); ++n)
        connect(m_modeButtons[n], &QRadioButton::clicked, this, [this, n] { playModeClicked(n + 1); });
    connect(ui->comboBox_Macro, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DMacroCmdPage::macroChosen);
    ui->lineEdit_playMany->setValidator(new QIntValidator(1, kMaxRepeat, ui->lineEdit_playMany));
    setOkCancelFrame(ui->frame);
    showPlayMode(kPlayOnce);
    ui->lineEdit_playMany->setText(QStringLiteral("1"));
    updataAllUI();
    updateTheme();
}

DMacroCmdPage::~DMacroCmdPage()
{
    delete ui;
}

// Clearing the list and adding its first entry change the current row, so callers block the list's
// signals; otherwise macroChosen would take this for a user's choice and store it on an on-board
// layer. Without a store or a library path the list stays empty.
void DMacroCmdPage::refreshMacroList()
{
    ui->comboBox_Macro->clear();
    if (!xmlStore() || !macroXmlPath()[0])
        return;
    QList<IndexNamePair> macros;
    xmlStore()->getMacroList(QString::fromLocal8Bit(macroXmlPath()), macros);
    for (const IndexNamePair &macro : qAsConst(macros)) {
        const QString name = QString::fromUtf8(macro.name);
        ui->comboBox_Macro->addItem(name, QString::fromUtf8(macro.index));
        m_macroNames.insert(textToInt(macro.index), name);
    }
}

void DMacroCmdPage::followMacroLibrary()
{
    const QSignalBlocker blockList(ui->comboBox_Macro);
    const QString shown = ui->comboBox_Macro->currentData().toString();
    refreshMacroList();
    const int row = ui->comboBox_Macro->findData(shown);
    // The entry is found again by macro index, since rows can move when the library changes; a
    // lost entry falls back to the first row, an empty list to -1.
    ui->comboBox_Macro->setCurrentIndex(row >= 0 ? row : (ui->comboBox_Macro->count() > 0 ? 0 : -1));
    // A chosen macro that is gone: OK takes the one the list shows.
    if (m_macroIndex > 0 && ui->comboBox_Macro->findData(QString::number(m_macroIndex)) < 0)
        m_macroIndex = 0;
}

void DMacroCmdPage::showPlayMode(int mode)
{
    // setChecked emits no clicked, so showing a stored mode does not run playModeClicked and save.
    // A mode outside 1 to 4 leaves the checked button as it was.
    if (mode >= 1 && mode <= kPlayModes)
        m_modeButtons[mode - 1]->setChecked(true);
    const bool counted = mode == kPlayCount;
    ui->frame_5->setVisible(counted);
    ui->lineEdit_playMany->setEnabled(counted);
}

void DMacroCmdPage::showDefaults()
{
    const QSignalBlocker blockList(ui->comboBox_Macro);
    const QSignalBlocker blockCount(ui->lineEdit_playMany);
    // 0 means no macro chosen yet: OK then takes the list's current entry.
    m_macroIndex = 0;
    m_repeatCount = 1;
    m_playMode = kPlayOnce;
    showPlayMode(kPlayOnce);
    ui->lineEdit_playMany->setText(QStringLiteral("1"));
    refreshMacroList();
    ui->comboBox_Macro->setCurrentIndex(ui->comboBox_Macro->count() > 0 ? 0 : -1);
}

void DMacroCmdPage::showCustomKeyInfo(const CustomKeyInfo &info)
{
    const QSignalBlocker blockList(ui->comboBox_Macro);
    const QSignalBlocker blockCount(ui->lineEdit_playMany);
    const int mode = textToInt(info.mode);
    showPlayMode(mode);
    if (mode == kPlayCount)
        ui->lineEdit_playMany->setText(QString::fromUtf8(info.repeatNum));
    // The entry of the stored macro, found by its index (names need not be
    // unique); a macro the library no longer has leaves the first entry.
    const QString index = QString::number(textToInt(info.Value));
    const int row = ui->comboBox_Macro->findData(index);
    if (row >= 0)
        ui->comboBox_Macro->setCurrentIndex(row);
    // Set by hand, as the blocked signals do not reach the slots. The index comes from the record
    // even if the list has no such entry.
    m_macroIndex = textToInt(info.Value);
    m_repeatCount = textToInt(info.repeatNum);
    m_playMode = mode;
}

void DMacroCmdPage::playModeClicked(int mode)
{
    m_playMode = mode;
    showPlayMode(mode);
    saveInOnboardMode();
}

void DMacroCmdPage::macroChosen(int row)
{
    if (row < 0)
        return;
    m_macroIndex = ui->comboBox_Macro->itemData(row).toString().toInt();
    qCDebug(lcKeyPages) << "macro page: chose" << ui->comboBox_Macro->itemText(row) << "index" << m_macroIndex;
    saveInOnboardMode();
}

// Runs at each edit: typing 25 on an on-board layer stores a count of 2, then 25.
void DMacroCmdPage::on_lineEdit_playMany_textChanged(const QString &text)
{
    m_repeatCount = text.toInt();
    saveInOnboardMode();
}

void DMacroCmdPage::saveInOnboardMode()
{
    if (isImmediate())
        on_pushButton_OK_clicked();
}

// Gives the target file its own copy of the macro's steps when no key of the configuration is
// bound to it yet; a leftover copy is removed first.
void DMacroCmdPage::copyMacroIfFirstUser(int macroIndex)
{
    xmlInterface *xml = xmlStore();
    const QString path = QString::fromLocal8Bit(targetXmlPath());
    const QByteArray configuration = QByteArray::number(profileIndex());
    const QByteArray index = QByteArray::number(macroIndex);
    // Counted before the key's own item is replaced: a key that plays the
    // macro already keeps the copy as it is.
    if (xml->getMacroBindingCount(path, configuration, index) >= 1)
        return;
    xml->removeBindMacro(path, configuration, index);
    QList<MacroStepInfo> steps;
    xml->getMacroItems(QString::fromLocal8Bit(macroXmlPath()), index, steps);
    xml->addBindMacro(path, configuration, steps, index, QByteArray("Macro") + index);
}

void DMacroCmdPage::on_pushButton_OK_clicked()
{
    int mode = 0;
    for (int n = 0; n < m_modeButtons.size() && !mode; ++n)
        if (m_modeButtons[n]->isChecked())
            mode = n + 1;
    if (!mode)
        return;
    // Without a macro in the library there is nothing to play: a stored
    // assignment would name a macro without steps.
    if (ui->comboBox_Macro->count() == 0) {
        qCWarning(lcKeyPages) << "macro page: the macro library has no macro; nothing stored";
        refuseSave(tr("No macro yet: record one on the Macro page first"));
        return;
    }
    // Must come before copyMacroIfFirstUser, which uses the store unchecked and would write the
    // steps even without a key to bind.
    if (!canStore("macro save"))
        return;
    // No macro chosen yet: the one the list shows.
    if (m_macroIndex <= 0)
        m_macroIndex = ui->comboBox_Macro->currentData().toString().toInt();
    if (m_macroIndex <= 0) {
        qCWarning(lcKeyPages) << "macro page: the chosen macro has no index; nothing stored";
        return;
    }
    m_playMode = mode;
    // Modes other than kPlayCount store 1 whatever the edit holds. With kPlayCount an empty edit
    // reads as 0 and is stored as 1, while 12 stays 12.
    int repeat = 1;
    if (mode == kPlayCount) {
        m_repeatCount = ui->lineEdit_playMany->text().toInt();
        // The edit lets an empty or zero count stand while it is typed; a
        // macro is played at least once.
        repeat = qBound(1, m_repeatCount, kMaxRepeat);
    }
    // The steps go in before the key's record: saveCustomKeyInfo emits its signals as it stores,
    // and a slot reading the file then finds the macro there.
    copyMacroIfFirstUser(m_macroIndex);
    saveCustomKeyInfo(Macro, QByteArray::number(m_macroIndex), QByteArray::number(repeat),
                      QByteArray::number(mode));
}

void DMacroCmdPage::on_pushButton_Cancel_clicked()
{
    clickCancel();
}

void DMacroCmdPage::updataAllUI()
{
    ui->retranslateUi(this);
    setCaptionToolTips(this);
}

void DMacroCmdPage::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    setStyleSheet(keyPageOptionSheet(colors) + keyPageLineEditSheet(colors, colors.MacroLeftBgColor));
    // Alpha 1 of 255 gives #01000000, an all but transparent black; the selector by name keeps it
    // off the widgets inside the frame.
    ui->frame_3->setStyleSheet(QStringLiteral("QFrame#frame_3{background-color: %1;}")
                                   .arg(QColor(0, 0, 0, 1).name(QColor::HexArgb)));
    ui->comboBox_Macro->setStyleSheet(keyPageComboSheet(colors));
    ui->frame->setStyleSheet(keyPageButtonSheet(colors));
}
