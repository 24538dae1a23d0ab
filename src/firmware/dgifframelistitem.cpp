/*
 * Shows one pixmap with its name in a cell of fixed size, 147 wide until setWidthRatio() gives it
 * the screen's proportions. The pixmap is also kept in m_image, so frameImage() returns it as it
 * was given, whatever the label's stretching does on screen.
 */
#include "dgifframelistitem.h"

#include "ddatamanager.h"
#include "readablecolor.h"
#include "ui_dgifframelistitem.h"

DGifFrameListItem::DGifFrameListItem(QWidget *parent) : QWidget(parent), ui(new Ui::DGifFrameListItem)
{
    ui->setupUi(this);
    setFixedSize(147, 115);
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    ui->frame_itemBg->setStyleSheet(
        QStringLiteral("QFrame#frame_itemBg{border: none;border: 1px solid rgba(%1, 128);}")
            .arg(colors.TextCheckedColor));
    ui->label_ImageName->setStyleSheet(
        QStringLiteral("QLabel#label_ImageName{color: rgb(%1);font: 75 10pt \"%2\";}")
            .arg(ReadableColor::readableRgb(colors.TextCheckedColor, colors.UpgradeBgColor), colors.TextFont));
}

DGifFrameListItem::~DGifFrameListItem()
{
    delete ui;
}

void DGifFrameListItem::setWidthRatio(float ratio)
{
    // The cast drops the fraction: a ratio of 1.25 gives 112.5 and so a width of 112.
    setFixedSize(static_cast<int>(90.0f * ratio), 115);
}

void DGifFrameListItem::setFrameImage(const QPixmap &image, const QString &name)
{
    m_image = image;
    ui->label_ImageShow->setScaledContents(true);
    ui->label_ImageShow->setPixmap(image);
    ui->label_ImageName->setText(name);
}

QString DGifFrameListItem::frameName() const
{
    return ui->label_ImageName->text();
}
