#pragma once

#include "qtsingleapplication.h"

#include <QPointer>
#include <QString>

class AppServices;
class DLoginWidget;
class DMainWidget;
class QtLinguist;
class QLocalServer;
class QEvent;

// The application object. The first instance installs the translation,
// listens on a per-user local server and opens the main window; a later
// start reaches that server, hands over its last argument (which brings the
// first instance's window to the front) and builds nothing.
class DAppllication : public QtSingleApplication
{
    Q_OBJECT
public:
    // segmentHeld: the shared-memory probe said another instance may run.
    DAppllication(const QString &appId, int &argc, char **argv, bool segmentHeld);

    static DAppllication *instance();

    bool isInitOk() const { return true; }
    bool isAlreadyRunning() const { return m_alreadyRunning; }
    QtLinguist *getLinguist();
    bool setLanguage(int language);

    DMainWidget *mainWidget() const { return m_mainWidget; }
    AppServices *services() const { return m_services; }
    QString serverName() const { return m_serverName; }

    // Stops listening so that a restarted process does not take this one,
    // which is about to end, for a running instance.
    void releaseInstance();

    bool notify(QObject *receiver, QEvent *event) override;

signals:
    void sigGlobalMouseMove(QEvent *e);

public slots:
    void onLoginFinished(bool bok);
    void newLocalConnection();

private:
    void initSettings();
    void initLocalServer(bool segmentHeld);
    bool connectOrListen();
    void startLocalServer();
    void showLoginWidget();
    void reportPreviousCrash();

    DLoginWidget *m_loginWidget = nullptr;
    AppServices *m_services = nullptr;
    DMainWidget *m_mainWidget = nullptr;
    QtLinguist *m_linguist = nullptr;
    bool m_alreadyRunning = false;
    QLocalServer *m_localServer = nullptr;
    QString m_serverName;
    QPointer<QWidget> m_activationWindow;
};
