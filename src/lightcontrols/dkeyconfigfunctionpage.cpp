/*
 * Lets the user pick a keyboard function for a key and stores it as operateType 19 with the
 * function in mode. Clicks on the options, on Bluetooth and its patterns and on the pressing-time
 * button record the choice in m_function, m_subType and m_pattern, and on_pushButton_OK_clicked
 * turns these three into the stored Value. In immediate mode saveInImmediateMode takes that same
 * path straight after a choice. Some options depend on the device's model, so
 * setHidAndXmlInterface has to run again when the device changes.
 */
#include "dkeyconfigfunctionpage.h"

#include "ddatamanager.h"
#include "keypagestyle.h"
#include "mainhidinterface.h"
#include "modeltraits.h"
#include "themecolors.h"
#include "ui_dkeyconfigfunctionpage.h"

#include <QButtonGroup>
#include <QIntValidator>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kKeyboardFunction = 19;
// Function whose option is the number typed into the pressing-time field.
constexpr int kPressingTimeFunction = 3;
// Function whose Value has two numbers, the connection and a pattern.
constexpr int kConnectionFunction = 11;
constexpr int kBluetooth = 0;

} // namespace

DKeyConfigFunctionPage::DKeyConfigFunctionPage(QWidget *parent)
    : DOnboardKeyPage(parent), ui(new Ui::DKeyConfigFunctionPage)
{
    dropDefaultColumn();
    ui->setupUi(this);
    ui->lineEdit_PressingTimeNum->setValidator(new QIntValidator(0, 65535, ui->lineEdit_PressingTimeNum));
    for (QWidget *hidden : {ui->frame_2, ui->frame_3, ui->frame_4, ui->frame_5, ui->frame_6})
        hidden->hide();

    // (function, option) of each option; the connection's pattern is added
    // when it is stored.
    setOptions({
        {ui->radioButton_LockKeyboard, kKeyboardFunction, 0, 0},
        {ui->radioButton_SwitchLoopKey, kKeyboardFunction, 1, 0},
        {ui->radioButton_SixKey, kKeyboardFunction, 1, 1},
        {ui->radioButton_FullKey, kKeyboardFunction, 1, 2},
        {ui->radioButton_SwitchLoopWin, kKeyboardFunction, 2, 0},
        {ui->radioButton_LockWin, kKeyboardFunction, 2, 1},
        {ui->radioButton_UnlockWin, kKeyboardFunction, 2, 2},
        {ui->radioButton_MacroKeyEnable, kKeyboardFunction, 7, 0},
        {ui->radioButton_DefaultLayer, kKeyboardFunction, 8, 0},
        {ui->radioButton_FNLayer, kKeyboardFunction, 8, 1},
        {ui->radioButton_FN1Layer, kKeyboardFunction, 8, 2},
        {ui->radioButton_Windows, kKeyboardFunction, 9, 0},
        {ui->radioButton_MacOS, kKeyboardFunction, 9, 1},
        {ui->radioButton_IOS, kKeyboardFunction, 9, 2},
        {ui->radioButton_Android, kKeyboardFunction, 9, 3},
        {ui->radioButton_PowerQuery, kKeyboardFunction, 10, 0},
        {ui->radioButton_USB, kKeyboardFunction, kConnectionFunction, 2},
        {ui->radioButton_24G, kKeyboardFunction, kConnectionFunction, 1},
        {ui->radioButton_LockF1toF12, kKeyboardFunction, 12, 0},
        {ui->radioButton_Lcd_OpenOrClose, kKeyboardFunction, 13, 0},
        {ui->radioButton_Lcd_HomeOrView, kKeyboardFunction, 13, 1},
        {ui->radioButton_LogoAllLight, kKeyboardFunction, 14, 2},
        {ui->radioButton_KeyboardShutdown, kKeyboardFunction, 15, 0},
        {ui->radioButton_PowerSaving, kKeyboardFunction, 16, 0},
    });
    const QList<QRadioButton *> patterns = {ui->radioButton_Pattern1, ui->radioButton_Pattern2,
                                            ui->radioButton_Pattern3};
    // n is both the button's place in the list and the pattern number stored, 0 to 2.
    for (int n = 0; n < patterns.size(); ++n)
        connect(patterns[n], &QRadioButton::clicked, this, [this, n] { patternClicked(n); });

    // One choice among the options of the visible groups, whatever frame
    // holds them.
    m_group = new QButtonGroup(this);
    // Radio buttons exclude each other by themselves just within one parent widget, hence the
    // group. Bluetooth belongs here although it is not in the option table, as it has its own
    // click handler; the pattern buttons stay out, or choosing one would uncheck Bluetooth.
    const QList<QRadioButton *> grouped = {
        ui->radioButton_LockKeyboard,   ui->radioButton_SwitchLoopWin,   ui->radioButton_LockWin,
        ui->radioButton_UnlockWin,      ui->radioButton_DefaultLayer,    ui->radioButton_FNLayer,
        ui->radioButton_FN1Layer,       ui->radioButton_PowerQuery,      ui->radioButton_USB,
        ui->radioButton_24G,            ui->radioButton_Bluetooth,       ui->radioButton_LockF1toF12,
        ui->radioButton_Lcd_OpenOrClose, ui->radioButton_Lcd_HomeOrView, ui->radioButton_LogoAllLight,
        ui->radioButton_KeyboardShutdown, ui->radioButton_PowerSaving};
    for (int id = 0; id < grouped.size(); ++id)
        m_group->addButton(grouped[id], id);

    setOkCancelFrame(ui->frame);
    // Without a device no model's options are shown.
    setHidAndXmlInterface(nullptr, nullptr);
    setDefaultSelection();
    updataAllUI();
    updateTheme();
}

DKeyConfigFunctionPage::~DKeyConfigFunctionPage()
{
    delete ui;
}

void DKeyConfigFunctionPage::setHidAndXmlInterface(MainHidInterFace *hid, xmlInterface *xml)
{
    DOnboardKeyPage::setHidAndXmlInterface(hid, xml);
    const QString name = hid ? hid->getHidName() : QString();
    const bool known = !name.isEmpty();
    // Without a name the traits are still looked up, but known keeps the three frames hidden
    // whatever they say.
    const ModelTraits &traits = modelTraits(name);
    ui->frame_7->setVisible(known && traits.lcdScreenTab);
    ui->frame_8->setVisible(known && traits.logoLightFunction);
    ui->frame_9->setVisible(known && traits.shutdownFunction);
}

// Changes what the form shows and leaves m_function, m_subType and m_pattern alone.
void DKeyConfigFunctionPage::setDefaultSelection()
{
    ui->radioButton_LockKeyboard->setChecked(true);
    ui->radioButton_Bluetooth->setChecked(false);
    ui->frame_Bluetooth->hide();
    ui->lineEdit_PressingTimeNum->clear();
}

void DKeyConfigFunctionPage::setOnboardMode(bool hideConnectionOptions)
{
    ui->radioButton_USB->setVisible(!hideConnectionOptions);
    ui->radioButton_24G->setVisible(!hideConnectionOptions);
}

void DKeyConfigFunctionPage::optionClicked(int row)
{
    // On this page a row's mode is the function and its value the option: a click on USB gives 11
    // and 2.
    m_function = m_options[row].mode;
    m_subType = m_options[row].value;
    // Keeps a pattern picked earlier for Bluetooth out of the Value of USB or 2.4G.
    if (m_function == kConnectionFunction)
        m_pattern = 0;
    saveInImmediateMode();
}

void DKeyConfigFunctionPage::on_radioButton_Bluetooth_clicked()
{
    // Bluetooth waits for its pattern.
    m_function = kConnectionFunction;
    m_subType = kBluetooth;
    m_pattern = 0;
    ui->frame_Bluetooth->show();
    // setChecked emits no clicked, so nothing is stored yet; a click on the button already checked
    // does emit it, which is how pattern 0 gets stored in immediate mode.
    ui->radioButton_Pattern1->setChecked(true);
    // Brought into view once the contents have grown by the patterns.
    QMetaObject::invokeMethod(
        this, [this] { ui->scrollArea->ensureWidgetVisible(ui->frame_Bluetooth, 0, 0); }, Qt::QueuedConnection);
}

void DKeyConfigFunctionPage::patternClicked(int pattern)
{
    m_pattern = pattern;
    saveInImmediateMode();
}

void DKeyConfigFunctionPage::on_pushButton_PressingTimeSave_clicked()
{
    m_function = kPressingTimeFunction;
    // An empty field converts to 0; a typed 500 is stored as mode 3 with Value 500.
    m_subType = ui->lineEdit_PressingTimeNum->text().toInt();
    saveInImmediateMode();
}

void DKeyConfigFunctionPage::saveInImmediateMode()
{
    if (isImmediate())
        on_pushButton_OK_clicked();
}

void DKeyConfigFunctionPage::on_pushButton_OK_clicked()
{
    // Both are -1 until the first choice, and until then OK stores nothing.
    if (m_function < 0 || m_subType < 0)
        return;
    // The patterns go away once another option has replaced Bluetooth.
    if (!ui->radioButton_Bluetooth->isChecked())
        ui->frame_Bluetooth->hide();
    QByteArray value = QByteArray::number(m_subType);
    // The connection adds its pattern: USB becomes "2,0" and Bluetooth with the third pattern
    // "0,2".
    if (m_function == kConnectionFunction)
        value += ',' + QByteArray::number(qMax(m_pattern, 0));
    saveCustomKeyInfo(kKeyboardFunction, value, "1", QByteArray::number(m_function));
}

void DKeyConfigFunctionPage::on_pushButton_Cancel_clicked()
{
    clickCancel();
}

void DKeyConfigFunctionPage::setLogoCaption()
{
    //: "Logo" names the light on the device's logo.
    ui->radioButton_LogoAllLight->setText(tr("Logo Overall light"));
}

void DKeyConfigFunctionPage::updataAllUI()
{
    ui->retranslateUi(this);
    // Has to follow retranslateUi, which puts the form's own caption back.
    setLogoCaption();
    setCaptionToolTips(this);
}

void DKeyConfigFunctionPage::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    styleScrolledOptionPage(this, ui->widget_4, ui->scrollArea, ui->scrollAreaWidgetContents, ui->frame, colors);
    // A widget's own style sheet wins over those of its ancestors, so these two keep their look
    // inside the styled page.
    ui->lineEdit_PressingTimeNum->setStyleSheet(keyPageLineEditSheet(colors, colors.DeviceRightBgColor));
    ui->pushButton_PressingTimeSave->setStyleSheet(keyPageButtonSheet(colors));
    // The constructor ends with updateTheme, so these two options are hidden from the start.
    ui->radioButton_IOS->hide();
    ui->radioButton_Android->hide();
    setLogoCaption();
}
