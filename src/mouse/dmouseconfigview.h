#pragma once

// The DPI stage editor of the tool area. Of its controls it has only the
// "Enable X/Y" choice yet, hidden until the mouse's layout file offers
// separate X and Y values; the device page hosts it, hands it the profile
// file and index and listens to it.

#include <QString>
#include <QWidget>

class xmlInterface;

namespace Ui {
class DmouseConfigView;
}

class DmouseConfigView : public QWidget
{
    Q_OBJECT
public:
    explicit DmouseConfigView(QWidget *parent = nullptr);
    ~DmouseConfigView() override;

    void setXmlInfo(QString profilePath, xmlInterface *store);
    void setProfileIndex(int profileIndex);
    // Shows (true) or hides the separate-X/Y choice.
    void setSupportEnableXY(bool supported);
    void updateTheme();
    void updataAllUI();

signals:
    void sigDpiConfigChanged();

private:
    Ui::DmouseConfigView *ui = nullptr;
    QString m_profilePath;
    xmlInterface *m_store = nullptr;
    int m_profileIndex = 1;
};
