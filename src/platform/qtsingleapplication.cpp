/*
 * Holds the application id and the window to bring forward on request.
 */
#include "qtsingleapplication.h"

#include <QWidget>

QtSingleApplication::QtSingleApplication(const QString &appId, int &argc, char **argv)
    : QApplication(argc, argv), m_appId(appId)
{
}

void QtSingleApplication::setActivationWindow(QWidget *aw, bool activateOnMessage)
{
    m_activationWindow = aw;
    m_activateOnMessage = activateOnMessage;
}

void QtSingleApplication::activateWindow()
{
    // The guarded pointer turns null when the window is destroyed, so a late request does nothing.
    QWidget *w = m_activationWindow;
    if (!w)
        return;
    // Clears only the minimized flag, so a maximized window comes back maximized.
    w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    w->show();
    w->raise();
    w->activateWindow();
}
