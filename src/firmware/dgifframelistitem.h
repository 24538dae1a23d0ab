#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace Ui {
class DGifFrameListItem;
}

// One thumbnail of the LCD window's frame strip: a cropped GIF frame, shown
// stretched, with its name under it. It only displays.
class DGifFrameListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DGifFrameListItem(QWidget *parent = nullptr);
    ~DGifFrameListItem() override;

    // ratio = screen width / screen height: the item becomes (90 x ratio) x 115.
    void setWidthRatio(float ratio);
    void setFrameImage(const QPixmap &image, const QString &name);

    QPixmap frameImage() const { return m_image; }
    QString frameName() const;

private:
    Ui::DGifFrameListItem *ui;
    QPixmap m_image;
};
