#include "lightpreviewwatch.h"

#include "dmouselightpage.h"
#include "keyboardpage.h"
#include "lightdealmain.h"
#include "mouselightdealmain.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>

LightPreviewWatch::LightPreviewWatch(lightDealMain *keyboardEngine, QWidget *keyArea,
                                     mouseLightDealMain *mouseEngine, QWidget *mouseArea, QObject *parent)
    : QObject(parent)
    , m_keyboardEngine(keyboardEngine)
    , m_mouseEngine(mouseEngine)
    , m_keyArea(keyArea)
    , m_mouseArea(mouseArea)
{
    watchTree(keyArea);
    watchTree(mouseArea);
    update();
}

void LightPreviewWatch::watchTree(QObject *object)
{
    if (!object || !object->isWidgetType())
        return;
    // Installing twice keeps one filter. The views' own children (the key
    // and LED buttons) are not watched: the views' events tell enough.
    object->installEventFilter(this);
    if (qobject_cast<keyboardPage *>(object) || qobject_cast<DMouseLightPage *>(object))
        return;
    for (QObject *child : object->children())
        watchTree(child);
}

template<class View>
static bool anyVisible(QWidget *area)
{
    if (!area || !area->isVisible())
        return false;
    for (View *view : area->findChildren<View *>()) {
        if (view->isVisible())
            return true;
    }
    return false;
}

bool LightPreviewWatch::keyboardPreviewShown() const
{
    return anyVisible<keyboardPage>(m_keyArea);
}

bool LightPreviewWatch::mousePreviewShown() const
{
    return anyVisible<DMouseLightPage>(m_mouseArea);
}

bool LightPreviewWatch::eventFilter(QObject *watched, QEvent *event)
{
    // A widget is marked hidden before its hide event and shown before its
    // show event, and its children get theirs in between: the answer taken
    // at each event is right once the last one has come.
    switch (event->type()) {
    case QEvent::ChildAdded:
        watchTree(static_cast<QChildEvent *>(event)->child());
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ChildRemoved:
        update();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void LightPreviewWatch::update()
{
    if (m_keyboardEngine)
        m_keyboardEngine->setPreviewShown(keyboardPreviewShown());
    if (m_mouseEngine)
        m_mouseEngine->setPreviewShown(mousePreviewShown());
}
