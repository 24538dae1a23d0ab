#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

// Base of the application object: it carries the application id and the
// window that a second start of the program should bring to the front.
// Detecting another instance and handing over its argument is done by the
// application object itself (shared memory and a local server).
class QtSingleApplication : public QApplication
{
    Q_OBJECT
public:
    QtSingleApplication(const QString &appId, int &argc, char **argv);

    QString id() const { return m_appId; }

    void setActivationWindow(QWidget *aw, bool activateOnMessage = true);
    QWidget *activationWindow() const { return m_activationWindow; }
    bool activatesOnMessage() const { return m_activateOnMessage; }

public slots:
    // Shows, restores and raises the activation window.
    void activateWindow();

private:
    QString m_appId;
    QPointer<QWidget> m_activationWindow;
    bool m_activateOnMessage = false;
};
