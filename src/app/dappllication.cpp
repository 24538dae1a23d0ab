#include "dappllication.h"

#include "applog.h"
#include "appservices.h"
#include "crashhandler.h"
#include "ddatamanager.h"
#include "dloginwidget.h"
#include "dmainwidget.h"
#include "instancescope.h"
#include "qtlinguist.h"
#include "usersettings.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <QTimer>

namespace {
const int kConnectTimeoutMs = 500;
const int kWriteTimeoutMs = 30000;
const int kReadTimeoutMs = 1000;
// While the segment is held but no server answers, the holder may still be
// starting up: try a few times before starting on our own.
const int kConnectTries = 3;
const int kRetryPauseMs = 200;
} // namespace

DAppllication::DAppllication(const QString &appId, int &argc, char **argv, bool segmentHeld)
    : QtSingleApplication(appId, argc, argv)
{
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    CrashHandler::setDumpDir(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/dump"));

    // A second start that reaches the running instance only hands over its
    // argument: no translation, no windows, no devices.
    initLocalServer(segmentHeld);
    if (m_alreadyRunning)
        return;
    initSettings();
    showLoginWidget();
}

DAppllication *DAppllication::instance()
{
    return qobject_cast<DAppllication *>(QCoreApplication::instance());
}

QtLinguist *DAppllication::getLinguist()
{
    if (!m_linguist)
        m_linguist = new QtLinguist();
    return m_linguist;
}

bool DAppllication::setLanguage(int language)
{
    return getLinguist()->installLanguage(language);
}

void DAppllication::initSettings()
{
    setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setApplicationVersion(QStringLiteral("1.0.0.0"));
    // The program ends only through its own quit paths, never because a
    // dialog closed while the main window is hidden in the tray.
    setQuitOnLastWindowClosed(false);
    // Left on, Qt closes every window at the session's save: the main
    // window would hide into the tray (or quit), the tray's icon would go,
    // and the refused close would cancel every logout. The main window
    // answers the save itself (DMainWidget::saveSession).
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    setFallbackSessionManagementEnabled(false);
    QT_WARNING_POP

    int language = getLinguist()->defaultLanguage();
    const QString configDir = QStringLiteral("%1/UserConfig")
                                  .arg(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    UserSettings settings(configDir + QStringLiteral("/QarvixConfig.ini"));
    if (QDir(configDir).exists()) {
        const int stored = settings.languageIndex();
        if (stored != -1)
            language = stored;
    }
    getLinguist()->installLanguage(language);
    settings.setLanguageIndex(language);
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

void DAppllication::initLocalServer(bool segmentHeld)
{
    m_alreadyRunning = false;
    m_localServer = nullptr;
    m_activationWindow = nullptr;
    m_serverName = InstanceScope::localServerName(InstanceScope::executableFileName());
    qCDebug(lcApp) << "--------------- local server:" << m_serverName;

    const int tries = segmentHeld ? kConnectTries : 1;
    for (int i = 0; i < tries; ++i) {
        if (i > 0)
            QThread::msleep(kRetryPauseMs);
        if (connectOrListen())
            return;
    }
    startLocalServer();
}

bool DAppllication::connectOrListen()
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName, QIODevice::ReadWrite);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;

    m_alreadyRunning = true;
    const QStringList args = QCoreApplication::arguments();
    QTextStream stream(&socket);
    stream << (args.size() >= 2 ? args.last() : QString());
    stream.flush();
    socket.waitForBytesWritten(kWriteTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

void DAppllication::startLocalServer()
{
    m_localServer = new QLocalServer(this);
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_localServer, &QLocalServer::newConnection, this, &DAppllication::newLocalConnection);
    if (m_localServer->listen(m_serverName))
        return;
    if (m_localServer->serverError() == QAbstractSocket::AddressInUseError) {
        // A socket file left by an instance that ended without cleaning up.
        QLocalServer::removeServer(m_serverName);
        m_localServer->listen(m_serverName);
    }
}

void DAppllication::releaseInstance()
{
    if (m_localServer)
        m_localServer->close();
}

void DAppllication::newLocalConnection()
{
    QLocalSocket *socket = m_localServer ? m_localServer->nextPendingConnection() : nullptr;
    if (!socket)
        return;
    // The handed-over text has no effect; read it without blocking the GUI
    // thread and drop the connection when the peer is done or after 1 s.
    connect(socket, &QLocalSocket::readyRead, socket, [socket] { socket->readAll(); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kReadTimeoutMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });

    if (QWidget *w = m_activationWindow) {
        w->raise();
        w->activateWindow();
        w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        w->show();
    }
}

void DAppllication::showLoginWidget()
{
    m_loginWidget = new DLoginWidget();
    setActivationWindow(m_loginWidget, true);
    connect(m_loginWidget, &DLoginWidget::sigLoginFinished, this, &DAppllication::onLoginFinished);
    m_loginWidget->on_pushButton_Login_clicked();
}

void DAppllication::onLoginFinished(bool bok)
{
    if (!bok)
        return;
    m_loginWidget->fadeOut();

    // The services are built once, before the window that uses them, and
    // live as long as the process, as the window does.
    m_services = new AppServices();
    m_mainWidget = new DMainWidget(*m_services);
    // The tray's Quit came while the window was being built: nothing shows,
    // and the program ends as soon as its event loop runs.
    if (m_mainWidget->isQuitting()) {
        QTimer::singleShot(0, this, [] { QCoreApplication::exit(0); });
        return;
    }
    m_mainWidget->activateWindow();
    m_mainWidget->setFocus();
    m_mainWidget->show();
    m_activationWindow = m_mainWidget;
    setActivationWindow(m_mainWidget, true);

    const bool autoStart = m_services->settings().autoStart();
    const QString commandLine = QCoreApplication::arguments().join(QLatin1Char(' '));
    // An autostarted instance waits in the tray, if the session shows one.
    if (autoStart && commandLine.contains(QStringLiteral("AutoUp"), Qt::CaseSensitive)
        && m_mainWidget->canHideToTray())
        m_mainWidget->hide();

    reportPreviousCrash();
}

void DAppllication::reportPreviousCrash()
{
    const QString dumpDir =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/dump");
    const QString report = CrashHandler::takePendingReport(dumpDir);
    if (report.isEmpty())
        return;
    auto *box = new QMessageBox(QMessageBox::Critical, QObject::tr("Exe Crash"),
                                QStringLiteral("<FONT size=3><div><b>%1</b></div><div>%2</div>")
                                    .arg(QObject::tr("I'm very sorroy for this crash !"),
                                         QObject::tr("A crash report was written to %1").arg(report.toHtmlEscaped())),
                                QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

bool DAppllication::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && m_mainWidget) {
        const auto *me = static_cast<QMouseEvent *>(event);
        m_mainWidget->updateResizeRegion(me->globalX(), me->globalY());
    }
    return QApplication::notify(receiver, event);
}

bool DAppllication::event(QEvent *event)
{
    // The session's end (the session manager's Die) asks the application
    // to quit. Left to Qt, that closes every window and ends the event
    // loop: a window the main window hides into the tray would let it end
    // in the middle of a write into a device. It goes to the main window's
    // quit instead, as the session's end, which is not refused: it ends the
    // loop at once, or, while a device's memory is written, says why and
    // ends the program by itself when the write is over (an upgrade's
    // hand-over ends within its time limits). A session manager lost
    // without a Die reaches the same quit from SessionConnection, not
    // through here.
    if (event->type() == QEvent::Quit && m_mainWidget && !m_mainWidget->isQuitting()) {
        m_mainWidget->requestQuit(DMainWidget::QuitCause::SessionEnd);
        event->accept();
        return true;
    }
    return QtSingleApplication::event(event);
}

void DAppllication::quitApp(int code)
{
    if (m_loginWidget)
        m_loginWidget->hide();
    if (m_mainWidget)
        m_mainWidget->hide();
    QCoreApplication::exit(code);
}

bool DAppllication::loadTranslationFile(const QString &path)
{
    QtLinguist *linguist = getLinguist();
    return linguist->loadTranslationFile(linguist->getLanguage(), path);
}

bool DAppllication::setScaleFactor()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    // In device pixels and device DPI, whatever scaling Qt applies already.
    const qreal ratio = screen->devicePixelRatio();
    return setScaleFactor(screen->size() * ratio, screen->logicalDotsPerInchY() * ratio);
}

bool DAppllication::setScaleFactor(const QSize &screenSize, qreal logicalDpi)
{
    const QSize fullHd(1920, 1080);
    if (logicalDpi > 96 || screenSize.width() < fullHd.width() || screenSize.height() < fullHd.height())
        return false;
    // Whole tenths, cut rather than rounded.
    const qint64 tenths = qint64(screenSize.width()) * screenSize.height() * 10 / (qint64(fullHd.width()) * fullHd.height());
    qputenv("QT_SCALE_FACTOR", QByteArray::number(tenths / 10.0, 'f', 1));
    return true;
}

double DAppllication::getScaleFactor()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && qIsFinite(factor) && factor > 0 ? factor : 1.0;
}
