#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// One keyboard or mouse event, already in the codes of the hook interface.
struct CapturedInput
{
    bool isKey = false;
    // keys
    quint32 vk = 0;
    quint32 scan = 0;
    quint32 flags = 0;
    // mouse
    quint32 message = 0;
    quint32 mouseData = 0;
    qint32 x = 0;
    qint32 y = 0;

    quint32 time = 0;
};

// Observes every key and pointer event of the X display named by DISPLAY
// through the RECORD extension, on two X connections and a thread of its
// own. Nothing is grabbed: the events reach their windows as usual. Each
// event is translated and handed to the sink on the capture thread.
class XRecordCapture
{
public:
    using Sink = std::function<void(const CapturedInput &)>;

    enum Error {
        NoError = 0,
        NoDisplay = 1,        // the display cannot be opened
        NoRecordExtension = 2,
        RecordFailed = 3,     // the record context cannot be set up or started
    };

    explicit XRecordCapture(Sink sink);
    ~XRecordCapture();

    XRecordCapture(const XRecordCapture &) = delete;
    XRecordCapture &operator=(const XRecordCapture &) = delete;

    // Connects and enables recording; returns once the server records, so
    // every event after the return is seen. On failure returns false with
    // the error and a readable reason; the thread has then ended.
    bool start(Error *error, QString *reason);

    // Disables recording, ends the thread and closes the connections.
    // Events still in flight may reach the sink before it returns.
    void stop();

    // Called from the record callback (capture thread).
    void intercept(void *data);

private:
    enum class StartState { Pending, Running, Failed };

    void run();
    void reportStart(StartState state, Error error = NoError, const QString &reason = QString());
    void handleEvent(const unsigned char *data, int length);

    Sink m_sink;
    std::thread m_thread;
    int m_wakePipe[2] = {-1, -1};
    std::atomic<bool> m_stopRequested{false};

    std::mutex m_startMutex;
    std::condition_variable m_startCond;
    StartState m_startState = StartState::Pending;
    Error m_error = NoError;
    QString m_reason;

    // Capture thread only.
    bool m_dataStarted = false;
    bool m_dataEnded = false;
    unsigned m_numLockMask = 0;
    unsigned m_altMask = 0;
};
