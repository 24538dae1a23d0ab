#pragma once

#include "hidstructinfo.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class ArrowWidget;
class DefaultSettings;
class DHomeDeviceListWidget;
class QPushButton;

namespace Ui {
class DHomePage;
}

// The page behind the Home button: the connected devices as cards, or the
// tip "Device not connected" when there is none; beside them a column of
// link buttons and below them a company link, both shown only when the
// default settings ask for them.
class DHomePage : public QWidget
{
    Q_OBJECT
public:
    // Reads the shipped default settings.
    explicit DHomePage(QWidget *parent = nullptr);
    // Reads the links from the given default settings.
    DHomePage(const DefaultSettings &defaults, QWidget *parent);
    ~DHomePage() override;

    // Shows the list without storing it; receivers named "Dongle" do not count.
    void updateDeviceList(QList<hidStructInfo> list);
    // Language refresh.
    void updataAllUI();
    // Restyles the page and rebuilds the cards of the stored list in the
    // new theme.
    void updateTheme();

    bool isShowingTip() const;
    DHomeDeviceListWidget *deviceListWidget() const { return m_deviceListWidget; }
    // The newest QR bubble; null before the first QR button click.
    ArrowWidget *qrBubble() const;

signals:
    void sigHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList);
    // The HID path of the device card the user pressed.
    void sigHomePage(QString hidPath);

public slots:
    void onHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList);

private slots:
    void on_pushButton_Qarvix_clicked();
    void on_pushButton_JD_clicked();
    void on_pushButton_TaoBao_clicked();
    void on_pushButton_WeChatPublic_clicked();
    void on_pushButton_WeiBo_clicked();
    // A click on a company link opens the stored address, whatever the
    // link's target says.
    void onLickActivited(QString str);
    void onLickActivited_EN(QString str);

protected:
    // Moves over the page are the page's own: they never reach the main
    // window's move and resize handling.
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // Entries that are devices: all but receivers without their keyboard.
    static int deviceCount(const QList<hidStructInfo> &list);
    void showQrBubble(QPushButton *button, const QString &picture);
    void updateCompanyLinkTexts();
    static void openAddress(const QString &address);

    Ui::DHomePage *ui;
    QList<hidStructInfo> m_hidStructInfoList;
    DHomeDeviceListWidget *m_deviceListWidget = nullptr;
    QPointer<ArrowWidget> m_qrBubble;
    QString m_webUrl;
    QString m_jdUrl;
    QString m_taoBaoUrl;
    QString m_companyUrl;
    QString m_companyUrlEn;
};
