#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

namespace Ui {
class DDeviceListItem;
}

// One row of the device page's device list: a keyboard or mouse picture,
// the model's product name and its display name. The row also carries the
// device's identity (HID path, model and display names, identity text and
// kind) for the page, and reports a press anywhere on it.
class DDeviceListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DDeviceListItem(QWidget *parent = nullptr);
    ~DDeviceListItem() override;

    // Stores the device's record and fills the row from the device list's
    // product and display names of the model. deviceKind: 0 keyboard, 1 mouse.
    void setDeviceInfo(int vid, int pid, QString hidPath, QString manufacturer, QString product,
                       QString hidName, int deviceKind, QString identityText);
    // Shows or hides the selection marker under the row.
    void setSelected(bool selected);
    void updateTheme();

    // The text elided in the middle to width pixels as measured with font;
    // a text that fits stays whole.
    static QString elideText(QFont font, QString text, int width);

    QString getHidPath() const { return hidPath; }
    QString getHidName() const { return hidName; }
    QString getLikeName() const { return likeName; }
    QString getProductName() const { return productName; }
    QString getIdentityText() const { return identityText; }
    int getDeviceType() const { return deviceKind; }

signals:
    void sigDeviceItemPressed();

private slots:
    void on_pushButton_DeviceLogo_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    Ui::DDeviceListItem *ui;
    int vid = 0;
    int pid = 0;
    QString hidPath;
    QString manufacturer;
    QString product;
    QString hidName;
    QString likeName;
    QString productName;
    QString identityText;
    int deviceKind = 0;
};
