#pragma once

// A session manager of a test's own: the X session protocol (XSMP) through
// libSM's and libICE's manager side, listening on a local socket. A program
// started with SESSION_MANAGER set to address() connects to it as to a
// desktop's session manager. The test asks the client to save (a logout or
// a checkpoint, with or without leave to interact), sees how it answers
// (interaction asked for, the logout cancelled, the save done or not), then
// tells it to die or that the logout was cancelled. It can also go away
// without a word, as a crashed or killed manager does, or report an error
// fatal to the connection. Everything runs on the test's event loop (socket
// notifiers); one client at a time.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#include <sys/socket.h>

#include <X11/ICE/ICElib.h>
#include <X11/ICE/ICEmsg.h>
#include <X11/SM/SMlib.h>

// libSM's major opcode of the session protocol on the manager's side
// (exported by libSM, not declared in its public headers): an error about
// the session protocol goes under it.
extern "C" int _SmsOpcode;

class TestSessionManager : public QObject
{
public:
    ~TestSessionManager() override
    {
        if (m_ice)
            closeClient();
        if (m_listeners)
            IceFreeListenObjs(m_listenerCount, m_listeners);
    }

    // Starts listening; false (with the reason on standard error) when it
    // cannot.
    bool listen()
    {
        // libICE's defaults end the process on a broken connection.
        IceSetIOErrorHandler([](IceConn) {});
        IceSetErrorHandler([](IceConn, Bool, int, unsigned long, int, int, IcePointer) {});
        char error[256] = {};
        if (!SmsInitialize(const_cast<char *>("qarvix-test"), const_cast<char *>("1.0"), &TestSessionManager::newClient,
                           this, &TestSessionManager::allowHost, sizeof error, error)) {
            std::fprintf(stderr, "session manager: %s\n", error);
            return false;
        }
        if (!IceListenForConnections(&m_listenerCount, &m_listeners, sizeof error, error)) {
            std::fprintf(stderr, "session manager: %s\n", error);
            return false;
        }
        QStringList local;
        for (int i = 0; i < m_listenerCount; ++i) {
            IceListenObj listener = m_listeners[i];
            // No authority file: the client's host is let in (this machine).
            IceSetHostBasedAuthProc(listener, &TestSessionManager::allowHost);
            char *id = IceGetListenConnectionString(listener);
            const QString address = QString::fromLatin1(id);
            std::free(id);
            if (!address.startsWith(QLatin1String("local/")) && !address.startsWith(QLatin1String("unix/")))
                continue;
            local.append(address);
            auto *notifier = new QSocketNotifier(IceGetListenConnectionNumber(listener), QSocketNotifier::Read, this);
            connect(notifier, &QSocketNotifier::activated, this, [this, listener] { accept(listener); });
        }
        m_address = local.join(QLatin1Char(','));
        return !m_address.isEmpty();
    }

    // The value of SESSION_MANAGER for the client.
    QString address() const { return m_address; }

    // Whether a client has registered and answered the first save the
    // protocol asks of a new client.
    bool isClientReady() const { return m_sms && m_registered && !m_firstSavePending; }
    bool isClientGone() const { return m_gone; }

    // Asks the client to save its data and state. shutdown: a logout;
    // interactStyle: SmInteractStyleNone, SmInteractStyleErrors or
    // SmInteractStyleAny. Clears what the last save answered.
    void saveYourself(bool shutdown, int interactStyle)
    {
        m_saveDone = false;
        m_saveSucceeded = false;
        m_interactRequests = 0;
        m_interactDone = false;
        m_cancelledShutdown = false;
        SmsSaveYourself(m_sms, SmSaveBoth, shutdown ? True : False, interactStyle, False);
        IceFlush(m_ice);
    }
    bool isSaveDone() const { return m_saveDone; }
    bool saveSucceeded() const { return m_saveSucceeded; }
    // How many times the client asked for leave to interact (each is given
    // at once).
    int interactRequests() const { return m_interactRequests; }
    // Whether the client, done interacting, asked to cancel the logout.
    bool cancelledShutdown() const { return m_cancelledShutdown; }

    // The logout goes on: the client is to end.
    void die()
    {
        SmsDie(m_sms);
        IceFlush(m_ice);
    }
    // The logout was cancelled (by this client or another).
    void shutdownCancelled()
    {
        SmsShutdownCancelled(m_sms);
        IceFlush(m_ice);
    }

    // The manager goes away without a word (it crashed, was killed, or ended
    // before its client): the client's connection is closed, nothing sent.
    void dropClient()
    {
        if (!m_ice)
            return;
        ::shutdown(IceConnectionNumber(m_ice), SHUT_RDWR);
        closeClient();
    }

    // From now on the manager goes away without a word when a client
    // registers, before it answers the registration.
    void dropOnRegistration() { m_dropOnRegistration = true; }

    // Tells the client that its last message was bad, with a severity fatal
    // to the connection: about the connection's own protocol (ICE) or about
    // the session protocol. The connection stays open.
    void reportFatalError(bool sessionProtocol)
    {
        _IceErrorBadMinor(m_ice, sessionProtocol ? _SmsOpcode : 0, 0, IceFatalToConnection);
        IceFlush(m_ice);
    }

private:
    // libICE keeps the name it hands over.
    static Bool allowHost(char *) { return True; }

    void accept(IceListenObj listener)
    {
        IceAcceptStatus status;
        IceConn ice = IceAcceptConnection(listener, &status);
        if (!ice || status != IceAcceptSuccess)
            return;
        if (m_ice) {
            // One client at a time.
            IceSetShutdownNegotiation(ice, False);
            IceCloseConnection(ice);
            return;
        }
        m_ice = ice;
        m_gone = false;
        m_iceNotifier = new QSocketNotifier(IceConnectionNumber(ice), QSocketNotifier::Read, this);
        connect(m_iceNotifier, &QSocketNotifier::activated, this, [this] { process(); });
    }

    void process()
    {
        if (!m_ice)
            return;
        const IceProcessMessagesStatus status = IceProcessMessages(m_ice, nullptr, nullptr);
        if (!m_ice)
            return; // closed by a callback
        if (status == IceProcessMessagesIOError || IceConnectionStatus(m_ice) == IceConnectRejected
            || IceConnectionStatus(m_ice) == IceConnectIOError)
            closeClient();
    }

    void closeClient()
    {
        if (m_sms)
            SmsCleanUp(m_sms);
        m_sms = nullptr;
        if (m_iceNotifier) {
            m_iceNotifier->setEnabled(false);
            m_iceNotifier->deleteLater();
            m_iceNotifier = nullptr;
        }
        if (m_ice) {
            IceSetShutdownNegotiation(m_ice, False);
            IceCloseConnection(m_ice);
        }
        m_ice = nullptr;
        m_registered = false;
        m_gone = true;
    }

    static Status newClient(SmsConn sms, SmPointer self, unsigned long *mask, SmsCallbacks *callbacks, char **)
    {
        auto *manager = static_cast<TestSessionManager *>(self);
        manager->m_sms = sms;
        *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
                | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
                | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
                | SmsGetPropertiesProcMask;
        callbacks->register_client.callback = &TestSessionManager::registerClient;
        callbacks->register_client.manager_data = self;
        callbacks->interact_request.callback = &TestSessionManager::interactRequest;
        callbacks->interact_request.manager_data = self;
        callbacks->interact_done.callback = &TestSessionManager::interactDone;
        callbacks->interact_done.manager_data = self;
        callbacks->save_yourself_request.callback = &TestSessionManager::saveYourselfRequest;
        callbacks->save_yourself_request.manager_data = self;
        callbacks->save_yourself_phase2_request.callback = &TestSessionManager::phase2Request;
        callbacks->save_yourself_phase2_request.manager_data = self;
        callbacks->save_yourself_done.callback = &TestSessionManager::saveYourselfDone;
        callbacks->save_yourself_done.manager_data = self;
        callbacks->close_connection.callback = &TestSessionManager::closeConnection;
        callbacks->close_connection.manager_data = self;
        callbacks->set_properties.callback = &TestSessionManager::setProperties;
        callbacks->set_properties.manager_data = self;
        callbacks->delete_properties.callback = &TestSessionManager::deleteProperties;
        callbacks->delete_properties.manager_data = self;
        callbacks->get_properties.callback = &TestSessionManager::getProperties;
        callbacks->get_properties.manager_data = self;
        return 1;
    }

    static Status registerClient(SmsConn sms, SmPointer self, char *previousId)
    {
        auto *manager = static_cast<TestSessionManager *>(self);
        std::free(previousId);
        if (manager->m_dropOnRegistration) {
            // Once libSM is done with the message; the client waits.
            QMetaObject::invokeMethod(manager, [manager] { manager->dropClient(); }, Qt::QueuedConnection);
            return 1;
        }
        char *id = SmsGenerateClientID(sms);
        SmsRegisterClientReply(sms, id);
        std::free(id);
        manager->m_registered = true;
        // A new client's first save: its state only, nothing asked.
        manager->m_firstSavePending = true;
        SmsSaveYourself(sms, SmSaveLocal, False, SmInteractStyleNone, False);
        return 1;
    }

    static void interactRequest(SmsConn sms, SmPointer self, int)
    {
        ++static_cast<TestSessionManager *>(self)->m_interactRequests;
        SmsInteract(sms);
    }

    static void interactDone(SmsConn, SmPointer self, Bool cancelShutdown)
    {
        auto *manager = static_cast<TestSessionManager *>(self);
        manager->m_interactDone = true;
        manager->m_cancelledShutdown = manager->m_cancelledShutdown || cancelShutdown;
    }

    static void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

    static void phase2Request(SmsConn sms, SmPointer) { SmsSaveYourselfPhase2(sms); }

    static void saveYourselfDone(SmsConn, SmPointer self, Bool success)
    {
        auto *manager = static_cast<TestSessionManager *>(self);
        if (manager->m_firstSavePending) {
            manager->m_firstSavePending = false;
            return;
        }
        manager->m_saveDone = true;
        manager->m_saveSucceeded = success;
    }

    static void closeConnection(SmsConn, SmPointer self, int count, char **reasons)
    {
        SmFreeReasons(count, reasons);
        static_cast<TestSessionManager *>(self)->closeClient();
    }

    static void setProperties(SmsConn, SmPointer, int count, SmProp **properties)
    {
        for (int i = 0; i < count; ++i)
            SmFreeProperty(properties[i]);
        std::free(properties);
    }

    static void deleteProperties(SmsConn, SmPointer, int count, char **names)
    {
        for (int i = 0; i < count; ++i)
            std::free(names[i]);
        std::free(names);
    }

    static void getProperties(SmsConn sms, SmPointer) { SmsReturnProperties(sms, 0, nullptr); }

    int m_listenerCount = 0;
    IceListenObj *m_listeners = nullptr;
    QString m_address;
    IceConn m_ice = nullptr;
    SmsConn m_sms = nullptr;
    QSocketNotifier *m_iceNotifier = nullptr;
    bool m_registered = false;
    bool m_firstSavePending = false;
    bool m_gone = false;
    bool m_dropOnRegistration = false;
    bool m_saveDone = false;
    bool m_saveSucceeded = false;
    int m_interactRequests = 0;
    bool m_interactDone = false;
    bool m_cancelledShutdown = false;
};
