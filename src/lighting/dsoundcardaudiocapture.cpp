#include "dsoundcardaudiocapture.h"

#include "lightlog.h"

#include <pulse/pulseaudio.h>

#include <functional>

namespace {

constexpr uint32_t CaptureRate = 44100;
constexpr uint8_t CaptureChannels = 2;
constexpr pa_usec_t FragmentUsec = 10 * PA_USEC_PER_MSEC;
// One packet: 10 ms of 16-bit stereo frames.
constexpr int PacketBytes = int(CaptureRate / 100) * CaptureChannels * 2;

bool contextFailed(pa_context_state_t state)
{
    return state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
}

bool streamFailed(pa_stream_state_t state)
{
    return state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED;
}

} // namespace

// The libpulse objects of one capture. The main loop's thread runs every
// callback, with the main loop's lock held; start and stop take that lock.
struct DSoundCardAudioCapture::Pulse
{
    DSoundCardAudioCapture *owner = nullptr;
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    pa_time_event *deadline = nullptr;
    bool timedOut = false;
    QString defaultSink;
    QString monitorSource;
    QByteArray pending; // captured bytes short of a whole packet

    // Waits (lock held) until done() holds, the connection fails or the
    // deadline passes; true when done() holds.
    bool waitFor(const std::function<bool()> &done)
    {
        while (!done()) {
            if (timedOut || contextFailed(pa_context_get_state(context)))
                return false;
            pa_threaded_mainloop_wait(loop);
        }
        return true;
    }

    // Waits for an operation to finish; false when it did not.
    bool waitFor(pa_operation *op)
    {
        if (!op)
            return false;
        const bool done = waitFor([op] { return pa_operation_get_state(op) != PA_OPERATION_RUNNING; });
        if (!done)
            pa_operation_cancel(op);
        pa_operation_unref(op);
        return done;
    }

    QString lastError() const
    {
        if (timedOut)
            return QStringLiteral("the sound server does not answer");
        return QString::fromUtf8(pa_strerror(pa_context_errno(context)));
    }

    static void onContextState(pa_context *c, void *userdata)
    {
        auto *self = static_cast<Pulse *>(userdata);
        if (contextFailed(pa_context_get_state(c)))
            self->owner->m_capturing = false;
        pa_threaded_mainloop_signal(self->loop, 0);
    }

    static void onStreamState(pa_stream *s, void *userdata)
    {
        auto *self = static_cast<Pulse *>(userdata);
        if (streamFailed(pa_stream_get_state(s)))
            self->owner->m_capturing = false;
        pa_threaded_mainloop_signal(self->loop, 0);
    }

    static void onDeadline(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *userdata)
    {
        auto *self = static_cast<Pulse *>(userdata);
        self->timedOut = true;
        pa_threaded_mainloop_signal(self->loop, 0);
    }

    static void onServerInfo(pa_context *, const pa_server_info *info, void *userdata)
    {
        auto *self = static_cast<Pulse *>(userdata);
        if (info && info->default_sink_name)
            self->defaultSink = QString::fromUtf8(info->default_sink_name);
        pa_threaded_mainloop_signal(self->loop, 0);
    }

    static void onSinkInfo(pa_context *, const pa_sink_info *info, int eol, void *userdata)
    {
        auto *self = static_cast<Pulse *>(userdata);
        if (eol == 0 && info && info->monitor_source_name)
            self->monitorSource = QString::fromUtf8(info->monitor_source_name);
        pa_threaded_mainloop_signal(self->loop, 0);
    }

    // Gathers what the server has ready and hands it on in packets of
    // 10 ms; the server posts blocks of its own size (a few ms on a null
    // sink), the rest waits for the next call.
    static void onRead(pa_stream *s, size_t, void *userdata)
    {
        auto *self = static_cast<Pulse *>(userdata);
        for (;;) {
            const void *data = nullptr;
            size_t bytes = 0;
            if (pa_stream_peek(s, &data, &bytes) < 0 || bytes == 0)
                break;
            // A hole (data lost in the server) has no bytes to hand on.
            if (data)
                self->pending.append(static_cast<const char *>(data), static_cast<int>(bytes));
            pa_stream_drop(s);
        }
        int at = 0;
        for (; self->pending.size() - at >= PacketBytes; at += PacketBytes)
            emit self->owner->sigSendCaptureAudioData(self->pending.mid(at, PacketBytes));
        self->pending.remove(0, at);
    }
};

DSoundCardAudioCapture::DSoundCardAudioCapture() = default;

DSoundCardAudioCapture::~DSoundCardAudioCapture()
{
    release();
}

int DSoundCardAudioCapture::start()
{
    release();
    // A server that did not answer is not asked again at once: the engine
    // retries every second, and each try would hold its caller for the
    // whole answer time.
    if (!m_retryAfter.hasExpired()) {
        qCDebug(lcLight) << "Audio capture: the sound server did not answer; next try in"
                         << m_retryAfter.remainingTime() << "ms";
        return -1;
    }

    m_pulse = std::make_unique<Pulse>();
    Pulse &p = *m_pulse;
    p.owner = this;
    p.loop = pa_threaded_mainloop_new();
    if (!p.loop) {
        logFailure(QStringLiteral("cannot create the capture loop"));
        release();
        return -1;
    }
    pa_threaded_mainloop_set_name(p.loop, "audio-capture");
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(p.loop);
    p.context = pa_context_new(api, "Qarvix music light");
    if (!p.context) {
        logFailure(QStringLiteral("cannot create a sound server context"));
        release();
        return -1;
    }
    pa_context_set_state_callback(p.context, &Pulse::onContextState, &p);

    // The default server (PULSE_SERVER, the client configuration, the
    // user's runtime folder); none is started when there is none.
    if (pa_context_connect(p.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        logFailure(QStringLiteral("cannot connect to the sound server: %1").arg(p.lastError()));
        release();
        return -1;
    }

    pa_threaded_mainloop_lock(p.loop);
    if (pa_threaded_mainloop_start(p.loop) < 0) {
        pa_threaded_mainloop_unlock(p.loop);
        logFailure(QStringLiteral("cannot start the capture thread"));
        release();
        return -1;
    }
    // A server that works answers in milliseconds; the deadline keeps a hung
    // one from hanging the caller.
    p.deadline = pa_context_rttime_new(p.context, pa_rtclock_now() + pa_usec_t(m_answerTimeMs) * PA_USEC_PER_MSEC,
                                       &Pulse::onDeadline, &p);

    QString failure;
    if (!p.waitFor([&p] { return pa_context_get_state(p.context) == PA_CONTEXT_READY; })) {
        failure = QStringLiteral("cannot connect to the sound server: %1").arg(p.lastError());
    } else if (!p.waitFor(pa_context_get_server_info(p.context, &Pulse::onServerInfo, &p))) {
        failure = QStringLiteral("no answer about the default output: %1").arg(p.lastError());
    } else if (p.defaultSink.isEmpty()) {
        failure = QStringLiteral("the sound server has no default output");
    } else if (!p.waitFor(pa_context_get_sink_info_by_name(p.context, p.defaultSink.toUtf8().constData(),
                                                           &Pulse::onSinkInfo, &p))
               || p.monitorSource.isEmpty()) {
        failure = QStringLiteral("the default output %1 has no monitor").arg(p.defaultSink);
    } else {
        pa_sample_spec spec;
        spec.format = PA_SAMPLE_S16LE;
        spec.rate = CaptureRate;
        spec.channels = CaptureChannels;
        p.stream = pa_stream_new(p.context, "Music light capture", &spec, nullptr);
        if (!p.stream) {
            failure = QStringLiteral("cannot create the record stream: %1").arg(p.lastError());
        } else {
            pa_stream_set_state_callback(p.stream, &Pulse::onStreamState, &p);
            pa_stream_set_read_callback(p.stream, &Pulse::onRead, &p);
            pa_buffer_attr attr;
            attr.maxlength = static_cast<uint32_t>(-1);
            attr.tlength = static_cast<uint32_t>(-1);
            attr.prebuf = static_cast<uint32_t>(-1);
            attr.minreq = static_cast<uint32_t>(-1);
            attr.fragsize = static_cast<uint32_t>(pa_usec_to_bytes(FragmentUsec, &spec));
            const QByteArray source = p.monitorSource.toUtf8();
            if (pa_stream_connect_record(p.stream, source.constData(), &attr, PA_STREAM_ADJUST_LATENCY) < 0
                || !p.waitFor([&p] {
                       const pa_stream_state_t state = pa_stream_get_state(p.stream);
                       return state == PA_STREAM_READY || streamFailed(state);
                   })
                || pa_stream_get_state(p.stream) != PA_STREAM_READY) {
                failure = QStringLiteral("cannot record from %1: %2").arg(p.monitorSource, p.lastError());
            }
        }
    }
    if (p.deadline) {
        api->time_free(p.deadline);
        p.deadline = nullptr;
    }
    if (failure.isEmpty())
        m_capturing = true;
    pa_threaded_mainloop_unlock(p.loop);

    if (!failure.isEmpty()) {
        if (p.timedOut)
            m_retryAfter.setRemainingTime(m_retryPauseMs);
        logFailure(failure);
        release();
        return -1;
    }
    m_lastFailure.clear();
    qCInfo(lcLight) << "Audio capture: recording from" << p.monitorSource;
    return 0;
}

int DSoundCardAudioCapture::stop()
{
    release();
    return 0;
}

void DSoundCardAudioCapture::release()
{
    m_capturing = false;
    if (!m_pulse)
        return;
    Pulse &p = *m_pulse;
    if (p.loop) {
        // Disconnecting only sends; nothing here waits for the server.
        pa_threaded_mainloop_lock(p.loop);
        if (p.stream) {
            pa_stream_set_state_callback(p.stream, nullptr, nullptr);
            pa_stream_set_read_callback(p.stream, nullptr, nullptr);
            pa_stream_disconnect(p.stream);
            pa_stream_unref(p.stream);
            p.stream = nullptr;
        }
        if (p.context) {
            pa_context_set_state_callback(p.context, nullptr, nullptr);
            pa_context_disconnect(p.context);
            pa_context_unref(p.context);
            p.context = nullptr;
        }
        pa_threaded_mainloop_unlock(p.loop);
        // Ends and joins the capture thread.
        pa_threaded_mainloop_stop(p.loop);
        pa_threaded_mainloop_free(p.loop);
        p.loop = nullptr;
    } else if (p.context) {
        pa_context_unref(p.context);
        p.context = nullptr;
    }
    m_pulse.reset();
}

void DSoundCardAudioCapture::logFailure(const QString &reason)
{
    if (reason == m_lastFailure) {
        qCDebug(lcLight).noquote() << "Audio capture not started:" << reason;
        return;
    }
    m_lastFailure = reason;
    qCWarning(lcLight).noquote() << "Audio capture not started:" << reason;
}
