#include "dhomedevicelistitem.h"
#include "ui_dhomedevicelistitem.h"

#include "ddatamanager.h"
#include "homelog.h"
#include "keyboardimagepage.h"
#include "modeltraits.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QSet>

namespace {

// The smallest width of a picture that grows with the card.
constexpr int kGrowingPictureMinWidth = 300;

// A card's fonts are the theme's title (type 0) or text (type 1) font at
// 14 points.
QFont cardFont(int type)
{
    QFont font = DDataManager::getInstance()->getFont(type);
    font.setPointSize(14);
    return font;
}

// Cards are rebuilt on every list change and theme change: a missing
// picture is reported once per file.
void reportMissingPicture(const QString &model, const QString &path)
{
    static QSet<QString> reported;
    if (reported.contains(path))
        return;
    reported.insert(path);
    qCWarning(lcHome) << "no device picture for model" << model << "at" << path;
}

} // namespace

DHomeDeviceListItem::DHomeDeviceListItem(QWidget *parent) : QWidget(parent), ui(new Ui::DHomeDeviceListItem)
{
    ui->setupUi(this);
    // Names come from the device and the device list: never markup.
    ui->label_ProductName->setTextFormat(Qt::PlainText);
    ui->label_DeviceName->setTextFormat(Qt::PlainText);
    ui->label_ProductName->clear();
    ui->label_DeviceName->clear();
    // The card's frames draw no panel of their own: the body's sheet gives
    // its background and hover edge.
    for (QFrame *frame : {ui->frame, ui->frame_2, ui->frame_3, ui->frame_DeviceLogo})
        frame->setFrameShape(QFrame::NoFrame);

    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    ui->frame->setStyleSheet(QStringLiteral("QFrame#frame{ background-color: rgb(%1); border-radius: 15px;}"
                                            "QFrame#frame:hover{ border: 1px solid rgb(%2);}")
                                 .arg(theme.HomeDeviceItemBgColor, theme.HomeDeviceItemBorderColor));
    ui->frame_3->setStyleSheet(QStringLiteral("QLabel#label_ProductName{ color: rgb(%1);}"
                                              "QLabel#label_DeviceName{ color: rgb(%2);}")
                                   .arg(theme.HomeDeviceItemProductTextColor, theme.HomeDeviceItemNameTextColor));
}

DHomeDeviceListItem::~DHomeDeviceListItem()
{
    delete ui;
}

QString DHomeDeviceListItem::pictureStyleSheet(const QString &objectName, const QString &path)
{
    if (path.isEmpty())
        return QString();
    // Quoted, so that a program folder with blanks or brackets still works.
    return QStringLiteral("QFrame#%1{border-image: url(\"%2\");}").arg(objectName, path);
}

void DHomeDeviceListItem::setDeviceInfo(int vid, int pid, QString hidPath, QString manufacturer, QString product,
                                        QString hidName, int type)
{
    this->vid = vid;
    this->pid = pid;
    this->hidPath = hidPath;
    this->manufacturer = manufacturer;
    this->product = product;
    this->hidName = hidName;
    this->type = type;

    showPicture();

    ui->label_DeviceName->setFont(cardFont(1));
    DDataManager *data = DDataManager::getInstance();
    const QString productName = data->getProductNameMap().value(hidName);
    if (productName.isEmpty()) {
        ui->label_ProductName->hide();
    } else {
        ui->label_ProductName->setFont(cardFont(0));
        ui->label_ProductName->setText(productName);
        ui->label_ProductName->show();
    }
    const QString likeName = data->getLikeNameMap().value(hidName);
    ui->label_DeviceName->setText(likeName.isEmpty() ? hidName : likeName);
}

void DHomeDeviceListItem::showPicture()
{
    const QString path = keyboardImagePage::picturePath(hidName);
    if (!path.isEmpty() && !QFileInfo(path).isFile()) {
        reportMissingPicture(hidName, path);
        ui->frame_DeviceLogo->setStyleSheet(QString());
    } else {
        ui->frame_DeviceLogo->setStyleSheet(pictureStyleSheet(ui->frame_DeviceLogo->objectName(), path));
    }

    const ModelTraits &traits = modelTraits(hidName);
    const int width = type == 0 ? traits.homePictureWidth : type == 1 ? traits.homeMousePictureWidth : 0;
    if (width > 0) {
        ui->frame_DeviceLogo->setFixedWidth(width);
    } else {
        ui->frame_DeviceLogo->setMinimumWidth(kGrowingPictureMinWidth);
        ui->frame_DeviceLogo->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

void DHomeDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    // Any button opens the device; the press stays with the card.
    event->accept();
    emit sigHomeDeviceListItemMouseClicked(hidPath);
}
