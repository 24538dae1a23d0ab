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
class QSize;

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
    // The session's end asks the application to quit (QEvent::Quit): the
    // main window's quit answers it (DMainWidget::QuitCause::SessionEnd),
    // which waits for a write into a device's memory before it ends the
    // program.
    bool event(QEvent *event) override;

    // Hides the start widget and the main window and ends the event loop
    // with code.
    void quitApp(int code);
    // Installs the translation in the file at path in place of the
    // language's own file.
    bool loadTranslationFile(const QString &path);

    // Sets QT_SCALE_FACTOR for a large screen at the standard DPI: the
    // screen's area over the area of 1920 x 1080, cut to one decimal. Only
    // when the logical DPI is at most 96 and the screen at least 1920 x 1080
    // in device pixels; returns whether it set the variable. The first form
    // reads the primary screen.
    static bool setScaleFactor();
    static bool setScaleFactor(const QSize &screenSize, qreal logicalDpi);
    // QT_SCALE_FACTOR as a number when it is set and above 0, else 1.0.
    static double getScaleFactor();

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
