#pragma once

// The mouse light-zone page: the LED buttons of the Around strip in LED
// order, which the device page hands to the mouse light engine.

#include <QList>
#include <QString>
#include <QWidget>

class mouseLightButtonCustom;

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
    // The page's background from the current theme.
    void updateTheme();

signals:
    void sigScrollLinkStatus(int linked);
    void sigLogoLinkStatus(int linked);
    void sigSelectMouseLightType(int zone);

private:
    QString m_model;
    QList<mouseLightButtonCustom *> m_buttons;
};
