/*
 * Ties the desktop key capture to the focus of one key field: gaining the focus starts the hook,
 * losing it or destroying the page stops it. A derived page hands its field over through
 * adoptKeyEdit once its form is set up, and supplies the capture mode. m_hookStarted keeps each
 * stop paired with a successful start.
 */
#include "dkeycapturepage.h"

#include "keypageslog.h"
#include "windowshookinterface.h"

#include <QEvent>
#include <QLineEdit>

DKeyCapturePage::DKeyCapturePage(QWidget *parent) : DKeyPage(parent)
{
    // Only installs and removes the capture; the events go to the receiver
    // of the program (the macro page's hook object), which relays them.
    m_hook = new WindowsHookInterface(this);
}

DKeyCapturePage::~DKeyCapturePage()
{
    // The hook object is a child of this page and is destroyed only after this body has run, so it
    // can still be used here.
    if (m_hookStarted)
        m_hook->stopHook();
}

void DKeyCapturePage::adoptKeyEdit(QLineEdit *edit)
{
    m_keyEdit = edit;
    m_keyEdit->installEventFilter(this);
}

void DKeyCapturePage::setKeyNameMap(QMap<int, QString> keyNameMap)
{
    m_keyNameMap = keyNameMap;
}

void DKeyCapturePage::setHidAndXmlInterface(MainHidInterFace *hid, xmlInterface *xml)
{
    DKeyPage::setHidAndXmlInterface(hid, xml);
    if (m_keyEdit)
        m_keyEdit->setFocus();
}

bool DKeyCapturePage::eventFilter(QObject *watched, QEvent *event)
{
    // Until a field is adopted m_keyEdit is null and matches no watched object.
    if (watched == m_keyEdit) {
        switch (event->type()) {
        case QEvent::FocusIn:
            qCDebug(lcKeyPages).noquote() << QStringLiteral("------------------------------ %1 [FocusIn] --------------------------")
                                                 .arg(QLatin1String(captureName()));
            emit sigChangKeyOrCombinationKeyFocusIn(true);
            // Only a result of 1 counts as started; after any other, neither FocusOut nor the
            // destructor calls stopHook.
            m_hookStarted = m_hook->startHook(captureMode()) == 1;
            break;
        case QEvent::FocusOut:
            qCDebug(lcKeyPages).noquote() << QStringLiteral("------------------------------ %1 [FocusOut] --------------------------")
                                                 .arg(QLatin1String(captureName()));
            emit sigChangKeyOrCombinationKeyFocusIn(false);
            if (m_hookStarted)
                m_hook->stopHook();
            m_hookStarted = false;
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
            // The field shows key names only: a typed character would end
            // up beside the name.
            return true;
        default:
            break;
        }
    }
    return DKeyPage::eventFilter(watched, event);
}
