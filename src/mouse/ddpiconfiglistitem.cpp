/*
 * Shows one DPI setting as a list row and keeps its values in m_info. setDpiConfigInfo fills the
 * row, the value and colour setters change m_info and the display together, and the signals report
 * user actions to the owner. The row does not select itself: a press only emits its index, and the
 * owner answers through setSelected. Likewise setHasSet marks the row in use.
 */
#include "ddpiconfiglistitem.h"

#include "ddatamanager.h"
#include "themecolors.h"
#include "ui_ddpiconfiglistitem.h"

namespace {

const char kDpiRowIndicators[] =
    "QCheckBox::indicator { width: 12px; height: 11px; }"
    "QCheckBox::indicator:unchecked { image: url(:/images/publicIco/checkBoxDef.png); }"
    "QCheckBox::indicator:checked { image: url(:/images/publicIco/checkBoxSel.png); }"
    "QRadioButton::indicator { width: 12px; height: 11px; }"
    "QRadioButton::indicator:unchecked { image: url(:/images/publicIco/radioDef.png); }"
    "QRadioButton::indicator:checked { image: url(:/images/publicIco/radioSel.png); }";

} // namespace

DDpiConfigListItem::DDpiConfigListItem(int index, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DDpiConfigListItem)
    , m_index(index)
{
    ui->setupUi(this);
    ui->frame_3->hide();
    ui->checkBox_Select->setEnabled(true);
    ui->radioButton_hasSet->setEnabled(false);
    // Child buttons take their own presses, so the row would miss them; the filter reports those
    // as clicks on the row too.
    ui->checkBox_Select->installEventFilter(this);
    ui->radioButton_hasSet->installEventFilter(this);
    // Index 6 shows the sniper page in place of the check box and radio button page.
    ui->stackedWidget_2->setCurrentWidget(index == 6 ? ui->page_Sniper : ui->page_Select);
    ui->page_Select->setStyleSheet(QString::fromLatin1(kDpiRowIndicators));

    const ThemeColors c = DDataManager::getInstance()->getThemeColors();
    // Nearly transparent: the list's background shows through.
    m_idleBg = QStringLiteral("transparent");
    m_hoverBg = c.DeviceMouseDpiConfigItemHoverColor;
    m_selectedBg = c.DeviceMouseDpiConfigItemSelectedColor;
    m_textColor = c.TextDefaultColor;
    m_checkedTextColor = c.TextCheckedColor;
    m_font = c.TextFont;
    if (index == 6)
        ui->label_Sniper->setStyleSheet(QStringLiteral("color: rgb(%1); font-family: \"%2\"; font-weight: bold;"
                                                       " font-size: 8pt;")
                                            .arg(m_checkedTextColor, m_font));
    const QString labelStyle =
        QStringLiteral("color: rgb(%1); font-family: \"%2\"; font-weight: bold; font-size: 8pt;").arg(m_textColor, m_font);
    for (QLabel *label : {ui->label, ui->label_X, ui->label_3, ui->label_Y, ui->label_8, ui->label_XandY})
        label->setStyleSheet(labelStyle);
    // Uses the background and hover colours, so it must come after they are set.
    setSelected(false);
}

DDpiConfigListItem::~DDpiConfigListItem()
{
    delete ui;
}

// Loads a complete setting without emitting a change, as setChecked does not trigger the clicked
// slots.
void DDpiConfigListItem::setDpiConfigInfo(int selectStatus, int index, int isXY, int dpiX, int dpiY, int dpiColorR,
                                          int dpiColorG, int dpiColorB, int currentIndex)
{
    m_info = DpiConfigInfo{selectStatus, index, isXY, dpiX, dpiY, dpiColorR, dpiColorG, dpiColorB};
    setConfigType(isXY);
    ui->label_XandY->setText(QString::number(dpiX));
    ui->label_X->setText(QString::number(dpiX));
    ui->label_Y->setText(QString::number(dpiY));
    ui->checkBox_Select->setChecked(selectStatus != 0);
    ui->radioButton_hasSet->setEnabled(selectStatus == 1);
    ui->radioButton_hasSet->setChecked(false);
    // The row in use hides its check box, so the user cannot deselect it.
    if (index == currentIndex) {
        ui->checkBox_Select->hide();
        ui->radioButton_hasSet->setChecked(true);
    }
    // Only the shown colour is clamped: a red of 300 is drawn as 255, while m_info keeps 300.
    m_color = QColor(qBound(0, dpiColorR, 255), qBound(0, dpiColorG, 255), qBound(0, dpiColorB, 255));
    styleSwatch();
}

void DDpiConfigListItem::styleSwatch()
{
    ui->frame_DpiColor->setStyleSheet(
        QStringLiteral("#frame_DpiColor { background-color: rgb(%1, %2, %3); border-radius: 3px; }")
            .arg(m_color.red())
            .arg(m_color.green())
            .arg(m_color.blue()));
}

// Only the unselected style has a hover rule, so a selected row keeps its colour under the
// pointer. The idle background is a colour keyword and goes in without the rgb() that the theme's
// colour texts need.
void DDpiConfigListItem::setSelected(bool selected)
{
    m_selected = selected;
    if (selected)
        ui->frame_DpiMain->setStyleSheet(
            QStringLiteral("#frame_DpiMain { background-color: rgb(%1); border-radius: 5px; }").arg(m_selectedBg));
    else
        ui->frame_DpiMain->setStyleSheet(QStringLiteral("#frame_DpiMain { background-color: %1; border-radius: 5px; }"
                                                        "#frame_DpiMain:hover { background-color: rgb(%2); }")
                                             .arg(m_idleBg, m_hoverBg));
}

void DDpiConfigListItem::setHasSet(bool on)
{
    ui->radioButton_hasSet->setChecked(on);
    ui->checkBox_Select->setVisible(!on);
}

// A value of 1 shows the page with separate X and Y values; any other value shows the page with
// one joint value.
void DDpiConfigListItem::setConfigType(int isXY)
{
    m_configType = isXY;
    m_info.isXY = isXY;
    ui->stackedWidget->setCurrentWidget(isXY == 1 ? ui->page_ConfigType2 : ui->page_ConfigType1);
}

// Serves the joint display: while isXY is 0, Y follows X, so 800 sets both. Otherwise Y keeps its
// value.
void DDpiConfigListItem::setValueX(int dpi)
{
    m_info.dpiX = dpi;
    if (m_info.isXY == 0)
        m_info.dpiY = dpi;
    ui->label_XandY->setText(QString::number(dpi));
}

// Sets X for the separate display and leaves Y alone in either mode.
void DDpiConfigListItem::setValueXOnly(int dpi)
{
    m_info.dpiX = dpi;
    ui->label_X->setText(QString::number(dpi));
}

void DDpiConfigListItem::setValueY(int dpi)
{
    m_info.dpiY = dpi;
    ui->label_Y->setText(QString::number(dpi));
}

void DDpiConfigListItem::setDpiColor(const QColor &color)
{
    m_info.dpiColorR = color.red();
    m_info.dpiColorG = color.green();
    m_info.dpiColorB = color.blue();
    m_color = QColor(color.red(), color.green(), color.blue());
    styleSwatch();
    // While m_isColorAreaPressed is set, the colour is stored and drawn but no change is reported.
    if (!m_isColorAreaPressed)
        emit sigDpiConfigHaveChanged();
}

void DDpiConfigListItem::on_checkBox_Select_clicked()
{
    if (ui->checkBox_Select->isChecked()) {
        m_info.selectStatus = 1;
        ui->radioButton_hasSet->setEnabled(true);
    } else {
        // A deselected setting cannot be the one in use, so its radio button is cleared and
        // disabled as well.
        m_info.selectStatus = 0;
        ui->radioButton_hasSet->setEnabled(false);
        ui->radioButton_hasSet->setChecked(false);
    }
    emit sigDpiConfigHaveChanged();
}

void DDpiConfigListItem::on_radioButton_hasSet_clicked()
{
    // Only asks for the setting to be applied; the receiver of the signal does the work.
    emit sigDpiConfigSetToMouse();
}

void DDpiConfigListItem::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    emit sigDpiConfigItemMouseClicked(m_index);
}

bool DDpiConfigListItem::eventFilter(QObject *watched, QEvent *event)
{
    // A disabled button does not take the press: it reaches the row itself.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QWidget *>(watched)->isEnabled())
        emit sigDpiConfigItemMouseClicked(m_index);
    return QWidget::eventFilter(watched, event);
}

// A double click selects nothing more than the press before it did.
void DDpiConfigListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base class would call mousePressEvent here and so report the row a second time.
    Q_UNUSED(event)
}
