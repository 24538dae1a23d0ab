#pragma once

// An X server of a test's own: Xvfb on the first free display number from
// 90 up, for tests that need X (input injection, real windows, processes of
// their own). It stops when stopped or destroyed.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class XvfbServer
{
public:
    ~XvfbServer() { stop(); }

    // Starts Xvfb with screen 0 of the given size (e.g. "1024x768x24") and
    // the extra arguments; true once the server accepts clients.
    bool start(const QString &screen, const QStringList &extraArguments = {})
    {
        // A number in use makes Xvfb exit at once.
        for (int n = 90; n < 140; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
                || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                continue;
            m_process.setProgram(QStringLiteral("Xvfb"));
            // -displayfd 1 writes the number once the server accepts clients.
            m_process.setArguments(QStringList{QStringLiteral(":%1").arg(n), QStringLiteral("-nolisten"),
                                               QStringLiteral("tcp"), QStringLiteral("-screen"),
                                               QStringLiteral("0"), screen, QStringLiteral("-displayfd"),
                                               QStringLiteral("1")}
                                   + extraArguments);
            m_process.setProcessChannelMode(QProcess::SeparateChannels);
            m_process.setStandardErrorFile(QProcess::nullDevice());
            m_process.start();
            if (!m_process.waitForStarted(5000))
                return false;
            QByteArray out;
            QElapsedTimer timer;
            timer.start();
            while (!out.contains('\n') && m_process.state() == QProcess::Running && timer.elapsed() < 15000) {
                m_process.waitForReadyRead(200);
                out += m_process.readAllStandardOutput();
            }
            if (out.contains('\n')) {
                m_display = QLatin1Char(':') + QString::fromLatin1(out.trimmed());
                return true;
            }
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        return false;
    }

    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
    }

    // The display name, ":N", once started.
    QString display() const { return m_display; }

    // The environment of a program run on this display with a home of its
    // own under root (its XDG folders there too).
    QProcessEnvironment programEnvironment(const QString &root) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), root);
        env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.remove(QStringLiteral("QT_XCB_GL_INTEGRATION")); // the user's choice, where a test makes one
        // Not the desktop's session manager: a test gives its own.
        env.remove(QStringLiteral("SESSION_MANAGER"));
        return env;
    }

private:
    QProcess m_process;
    QString m_display;
};
