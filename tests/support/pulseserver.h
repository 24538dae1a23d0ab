#pragma once

// A sound server of the test's own: pulseaudio without any configuration,
// with one null sink (the default output) and a native-protocol socket in a
// scratch folder, plus a tone player (pacat) feeding that sink. Works as a
// normal user and as root (pulseaudio only warns there).
//
// Clients reach it with PULSE_SERVER=server(); libpulse reads the variable
// on every new connection.

#include "scratch.h"
#include "waiting.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QtEndian>

#include <cmath>
#include <memory>

#include <signal.h>

namespace testsupport {

class PulseServer
{
public:
    static QString sinkName() { return QStringLiteral("qarvix_test_sink"); }

    PulseServer()
    {
        // A Unix socket path has at most 107 bytes: the build folder may be
        // deep, the system's temporary folder is not.
        m_dir = std::make_unique<ScratchDir>(QStringLiteral("pulse"));
        if (m_dir->path().size() > 80)
            m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/qarvix-pulse-XXXXXX"));
    }
    ~PulseServer() { kill(); }

    QString socketPath() const { return m_dir->path() + QStringLiteral("/native"); }
    QString server() const { return QStringLiteral("unix:") + socketPath(); }
    // A server string where nobody listens.
    QString absentServer() const { return QStringLiteral("unix:") + m_dir->path() + QStringLiteral("/absent"); }
    qint64 pid() const { return m_process.processId(); }
    QString log() const { return QString::fromLocal8Bit(m_log); }

    // Starts the server and waits until it answers a client; false when it
    // did not come up (see log()).
    bool start()
    {
        QFile::remove(socketPath());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir->path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir->path());
        env.remove(QStringLiteral("PULSE_SERVER"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&m_process, &QProcess::readyRead, [this] { m_log += m_process.readAll(); });
        m_process.start(QStringLiteral("pulseaudio"),
                        {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("--disallow-exit"), QStringLiteral("-n"),
                         QStringLiteral("--use-pid-file=no"), QStringLiteral("--realtime=no"),
                         QStringLiteral("--high-priority=no"), QStringLiteral("--disable-shm=yes"),
                         QStringLiteral("--log-target=stderr"),
                         QStringLiteral("--load=module-null-sink sink_name=") + sinkName(),
                         QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=")
                             + socketPath()});
        if (!m_process.waitForStarted(kLongWaitMs)) {
            m_log += "pulseaudio could not be started (" + m_process.errorString().toLocal8Bit()
                     + "): install the packages of scripts/install-deps.sh\n";
            return false;
        }
        // The socket file comes with the server's bind, before it listens: a
        // client may still be refused then, on a loaded machine for long.
        return waitUntil([this] {
            return m_process.state() == QProcess::NotRunning
                   || (QFileInfo::exists(socketPath()) && pactl({QStringLiteral("info")}, Quiet));
        }, kLongWaitMs) && m_process.state() == QProcess::Running;
    }

    // Ends the server at once, as a crash would, and the player with it.
    void kill()
    {
        stopTone();
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    // Freezes or thaws the server: it keeps its connections but answers
    // nothing.
    void freeze(bool on) { ::kill(static_cast<pid_t>(pid()), on ? SIGSTOP : SIGCONT); }

    // Runs pactl against the server; true when it succeeded.
    enum Output { Shown, Quiet };
    bool pactl(const QStringList &args, Output output = Shown) const
    {
        QProcess p;
        p.setProcessChannelMode(output == Quiet ? QProcess::SeparateChannels : QProcess::ForwardedChannels);
        if (output == Quiet) {
            p.setStandardOutputFile(QProcess::nullDevice());
            p.setStandardErrorFile(QProcess::nullDevice());
        }
        p.start(QStringLiteral("pactl"), QStringList{QStringLiteral("--server=") + server()} + args);
        return p.waitForFinished(kLongWaitMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // Plays a steady tone into the sink, 44100 Hz stereo s16le, with its own
    // frequency on each channel, for a minute or until stopTone(). The
    // player reads the tone from a file, so it never waits on this
    // process's event loop and the tone has no gaps.
    bool playTone(double leftHz, double rightHz, double amplitude = 0.5)
    {
        stopTone();
        constexpr int Seconds = 60;
        QByteArray tone(Seconds * 44100 * 4, Qt::Uninitialized);
        auto *out = reinterpret_cast<uchar *>(tone.data());
        for (int i = 0; i < Seconds * 44100; ++i) {
            const double t = double(i) / 44100.0;
            qToLittleEndian<qint16>(qint16(std::lround(32767 * amplitude * std::sin(2 * M_PI * leftHz * t))),
                                    out + 4 * i);
            qToLittleEndian<qint16>(qint16(std::lround(32767 * amplitude * std::sin(2 * M_PI * rightHz * t))),
                                    out + 4 * i + 2);
        }
        const QString file = m_dir->path() + QStringLiteral("/tone.raw");
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(tone) != tone.size())
            return false;
        f.close();

        m_player = std::make_unique<QProcess>();
        m_player->setProcessChannelMode(QProcess::ForwardedChannels);
        m_player->start(QStringLiteral("pacat"),
                        {QStringLiteral("--playback"), QStringLiteral("--server=") + server(),
                         QStringLiteral("--device=") + sinkName(), QStringLiteral("--raw"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                         QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=200"), file});
        return m_player->waitForStarted(kLongWaitMs);
    }

    void stopTone()
    {
        if (!m_player)
            return;
        if (m_player->state() != QProcess::NotRunning) {
            m_player->kill();
            m_player->waitForFinished(10000);
        }
        m_player.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QProcess m_process;
    QByteArray m_log;
    std::unique_ptr<QProcess> m_player;
};

} // namespace testsupport
