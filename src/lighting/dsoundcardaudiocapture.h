#pragma once

// Capture of what the computer plays: a record stream on the monitor of the
// sound server's default output, handed on packet by packet as 16-bit PCM
// (44100 Hz, 2 channels, signed, little-endian, about 10 ms a packet).
//
// The stream runs on libpulse's threaded main loop, which is the capture
// thread: packets are emitted there, and receivers on other threads get them
// queued. start, stop and isCapturing belong to the caller's thread.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <QDeadlineTimer>

#include <atomic>
#include <memory>

class DSoundCardAudioCapture : public QObject
{
    Q_OBJECT
public:
    DSoundCardAudioCapture();
    ~DSoundCardAudioCapture() override;

    // 0 when capturing started, -1 on any failure (the reason is logged).
    // Releases what an earlier capture left behind first. A server that
    // accepted the connection but did not answer within the answer time is
    // not asked again for the retry pause: starts until then fail at once.
    int start();
    // The answer time, half a second by default.
    void setAnswerTime(int ms) { m_answerTimeMs = ms; }
    // The retry pause after a server that did not answer, 10 s by default.
    void setRetryPause(int ms) { m_retryPauseMs = ms; }
    // Stops capturing and waits for the capture thread; returns 0. Never
    // waits on the sound server.
    int stop();
    // True from a successful start until stop, or until the stream or the
    // connection to the server fails.
    bool isCapturing() const { return m_capturing.load(); }

signals:
    // One captured packet (a copy of its bytes), emitted on the capture
    // thread.
    void sigSendCaptureAudioData(QByteArray data);

private:
    struct Pulse; // the libpulse objects of one capture

    void release();
    // Logs a failure of start: a warning when the reason is new, so a poll
    // that retries every second does not repeat it.
    void logFailure(const QString &reason);

    std::unique_ptr<Pulse> m_pulse;
    std::atomic<bool> m_capturing{false};
    QString m_lastFailure;
    int m_answerTimeMs = 500;
    int m_retryPauseMs = 10000;
    QDeadlineTimer m_retryAfter{0};
};
