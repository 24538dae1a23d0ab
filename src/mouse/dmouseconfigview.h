#pragma once

// The DPI stage editor of the tool area. It has no controls yet; the device
// page hosts it, hands it the profile file and index and listens to it.

#include <QString>
#include <QWidget>

class xmlInterface;

class DmouseConfigView : public QWidget
{
    Q_OBJECT
public:
    explicit DmouseConfigView(QWidget *parent = nullptr);

    void setXmlInfo(QString profilePath, xmlInterface *store);
    void setProfileIndex(int profileIndex);
    void updateTheme();
    void updataAllUI();

signals:
    void sigDpiConfigChanged();

private:
    QString m_profilePath;
    xmlInterface *m_store = nullptr;
    int m_profileIndex = 1;
};
