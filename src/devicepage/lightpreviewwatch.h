#pragma once

// Tells the light engines whether their frames are on screen: the keyboard
// engine's while a keyboard view of the key area is visible, the mouse
// engine's while a mouse light page of the mouse light area is visible. The
// engines pause their tickers while their frames are neither shown nor
// streamed to a device.
//
// The areas are the device page's fixed frames; the views inside them come
// and go with the devices. Show, hide and child events of the areas, of the
// widgets between them and the views, and of the views are watched.

#include <QObject>
#include <QPointer>

class QWidget;
class lightDealMain;
class mouseLightDealMain;

class LightPreviewWatch : public QObject
{
    Q_OBJECT
public:
    LightPreviewWatch(lightDealMain *keyboardEngine, QWidget *keyArea, mouseLightDealMain *mouseEngine,
                      QWidget *mouseArea, QObject *parent);

    // Whether each engine's preview is on screen now.
    bool keyboardPreviewShown() const;
    bool mousePreviewShown() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchTree(QObject *object);
    void update();

    lightDealMain *m_keyboardEngine;
    mouseLightDealMain *m_mouseEngine;
    QPointer<QWidget> m_keyArea;
    QPointer<QWidget> m_mouseArea;
};
