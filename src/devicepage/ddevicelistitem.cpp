#include "ddevicelistitem.h"

#include "ddatamanager.h"
#include "devicepagelog.h"
#include "devicepagestyles.h"
#include "ui_ddevicelistitem.h"

#include <QFontMetrics>
#include <QMouseEvent>

namespace {

// Row labels use the theme's title (type 0) or text (type 1) font at 12 points.
QFont rowFont(int type)
{
    QFont font = DDataManager::getInstance()->getFont(type);
    font.setPointSize(12);
    return font;
}

// Widest display name the row shows whole, in pixels.
constexpr int kDeviceNameWidth = 150;

} // namespace

DDeviceListItem::DDeviceListItem(QWidget *parent)
    : QWidget(parent), ui(new Ui::DDeviceListItem)
{
    ui->setupUi(this);
    // Model names come from devices and the device list: shown as typed.
    ui->label_ProductName->setTextFormat(Qt::PlainText);
    ui->label_DeviceName->setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::ClickFocus);
    // No menu on a right click; the press still chooses the row.
    setContextMenuPolicy(Qt::CustomContextMenu);
    ui->frame->hide();
    setFixedSize(210, 30);
}

DDeviceListItem::~DDeviceListItem()
{
    delete ui;
}

void DDeviceListItem::setDeviceInfo(int vid, int pid, QString hidPath, QString manufacturer,
                                    QString product, QString hidName, int deviceKind,
                                    QString identityText)
{
    this->vid = vid;
    this->pid = pid;
    this->hidPath = hidPath;
    this->manufacturer = manufacturer;
    this->product = product;
    this->hidName = hidName;
    this->deviceKind = deviceKind;
    this->identityText = identityText;

    // Any other kind keeps the form's picture.
    if (deviceKind == 0)
        ui->pushButton_DeviceLogo->setStyleSheet(
            QStringLiteral("QPushButton{border-image:url(:/images/softKeyboardDef.png);}"));
    else if (deviceKind == 1)
        ui->pushButton_DeviceLogo->setStyleSheet(
            QStringLiteral("QPushButton{border-image:url(:/images/MouseDef.png);}"));

    DDataManager *data = DDataManager::getInstance();
    productName = data->getProductNameMap().value(hidName);
    // A model without product name hides the label for good: a later
    // call does not show it again.
    if (productName.isEmpty()) {
        ui->label_ProductName->hide();
    } else {
        ui->label_ProductName->setFont(rowFont(0));
        ui->label_ProductName->setText(productName);
    }

    likeName = data->getLikeNameMap().value(hidName);
    if (likeName.isEmpty())
        likeName = hidName;

    // Elide with the font the label really draws with, so the shown text
    // fits the width it is measured for.
    ui->label_DeviceName->setFont(rowFont(1));
    ui->label_DeviceName->ensurePolished();
    ui->label_DeviceName->setText(elideText(ui->label_DeviceName->font(), likeName, kDeviceNameWidth));

    const QString tip = productName + QLatin1Char(' ') + likeName;
    ui->label_ProductName->setToolTip(tip);
    ui->label_DeviceName->setToolTip(tip);
}

void DDeviceListItem::setSelected(bool selected)
{
    ui->frame->setVisible(selected);
}

void DDeviceListItem::updateTheme()
{
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    // The labels take their colour from frame_Device's sheet. Qt re-polishes
    // a frame's children for a new sheet only once the frame itself is
    // polished, and setDeviceInfo polishes the name label early (to measure
    // it): polish the frame first, or the label keeps the old colour.
    ui->frame_Device->ensurePolished();
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{ background-color: rgb(%1); }")
                                 .arg(theme.DeviceListItemHorizontalBgColor));
    ui->frame_Device->setStyleSheet(
        QStringLiteral("\t\tQFrame#frame_Device:hover{\t\t\tbackground-color: rgb(%1);\t\t}"
                       "\t\tQLabel{\t\t\tcolor: rgb(%2);\t\t}\t")
            .arg(theme.DeviceListItemHoverBgColor)
            .arg(DevicePageStyles::stripTextColor(theme.DeviceListAreaDefaultBgColor)));
    ui->label_ProductName->setFont(rowFont(0));
    ui->label_DeviceName->setFont(rowFont(1));
}

QString DDeviceListItem::elideText(QFont font, QString text, int width)
{
    // The middle goes: names of one family differ at their ends (a keyboard
    // and its receiver), and the whole name is in the tool tip.
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, width);
}

void DDeviceListItem::on_pushButton_DeviceLogo_clicked()
{
    emit sigDeviceItemPressed();
}

bool DDeviceListItem::eventFilter(QObject *watched, QEvent *event)
{
    return QWidget::eventFilter(watched, event);
}

// Any button chooses the row; presses on the labels and frames reach it too.
void DDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    qCDebug(lcDevicePage) << "----------------- *** mousePressEvent *** --------------";
    emit sigDeviceItemPressed();
}

// A double click has already chosen the row with its first press; its
// second press is swallowed here rather than handled as another press.
void DDeviceListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
}

void DDeviceListItem::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
}

// The hover colour comes from frame_Device's style sheet.
void DDeviceListItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void DDeviceListItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}
