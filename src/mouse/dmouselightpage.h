#pragma once

// The mouse light-zone page: the LED buttons of the Around strip in LED
// order, which the device page hands to the mouse light engine.

#include <QList>
#include <QString>
#include <QWidget>

class mouseLightButtonCustom;
class xmlInterface;

class DMouseLightPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMouseLightPage(const QString &model, QWidget *parent = nullptr);

    // Builds the page's LED buttons for the model: 18 LEDs, all present,
    // until the models' mouse layout files are read.
    void loadMouseInfo(const QString &model);
    // The LED buttons in LED order.
    QList<mouseLightButtonCustom *> getLightButtons() const { return m_buttons; }
    // The profile whose zone links the page shows.
    void setXmlInfo(const QString &profilePath, xmlInterface *store);
    void setProfileIndex(int profileIndex) { m_profileIndex = profileIndex; }
    // Reads whether the scroll and logo zones follow the Around zone.
    void loadLinkStatus();
    bool isScrollLinked() const { return m_scrollLinked; }
    bool isLogoLinked() const { return m_logoLinked; }
    // 1 disables the zone selector (the light is switched off).
    void setLightTypeSelectDisabled(int disabled) { m_zoneSelectDisabled = disabled == 1; }
    bool isLightTypeSelectDisabled() const { return m_zoneSelectDisabled; }
    // The page's background from the current theme.
    void updateTheme();
    void updataAllUI();

signals:
    void sigScrollLinkStatus(int linked);
    void sigLogoLinkStatus(int linked);
    void sigSelectMouseLightType(int zone);

private:
    QString m_model;
    QString m_profilePath;
    xmlInterface *m_store = nullptr;
    int m_profileIndex = 1;
    bool m_scrollLinked = false;
    bool m_logoLinked = false;
    bool m_zoneSelectDisabled = false;
    QList<mouseLightButtonCustom *> m_buttons;
};
