#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DHomeDeviceListItem;
}

// One device card of the home page: the model's picture, its product name
// and its display name. Pressing the card with any button sends its device
// path out.
class DHomeDeviceListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DHomeDeviceListItem(QWidget *parent = nullptr);
    ~DHomeDeviceListItem() override;

    // Fills the card. The picture is "Keyboard_<model>.png" beside the
    // program (none when the file is missing); its width comes from the
    // model's traits and the device kind (0 keyboard, 1 mouse). The names
    // are shown as plain text: the model name comes from the device.
    void setDeviceInfo(int vid, int pid, QString hidPath, QString manufacturer, QString product, QString hidName,
                       int type);

    QString getHidPath() const { return hidPath; }
    QString getHidName() const { return hidName; }
    int getType() const { return type; }

    // The style sheet that shows a picture file stretched over the frame of
    // that object name; empty for an empty path.
    static QString pictureStyleSheet(const QString &objectName, const QString &path);

signals:
    void sigHomeDeviceListItemMouseClicked(QString hidPath);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showPicture();

    Ui::DHomeDeviceListItem *ui;
    int vid = 0;
    int pid = 0;
    QString hidPath;
    QString manufacturer;
    QString product;
    QString hidName;
    int type = -1;
};
