#pragma once

// Opens one of the desktop's own settings programs (keyboard, mouse) for a
// page's button. The page gives a list of command lines in order of
// preference; only those whose program is installed are kept. A launch
// starts the first one that starts, detached (no shell, no wait). With none
// installed the page hides its button.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class DesktopSettingsLauncher : public QObject
{
    Q_OBJECT
public:
    // Starts program with its arguments detached; true when it started.
    using Starter = std::function<bool(const QString &program, const QStringList &arguments)>;

    // what names the settings in log lines ("keyboard", "mouse").
    explicit DesktopSettingsLauncher(const QString &what, QObject *parent = nullptr);

    // Keeps the commands whose program is found on the PATH (or is an
    // executable path), in the given order; logs when none is.
    void setCommands(const QList<QStringList> &commands);
    QList<QStringList> commands() const { return m_commands; }
    bool isAvailable() const { return !m_commands.isEmpty(); }
    // Null: QProcess::startDetached.
    void setStarter(Starter starter) { m_starter = std::move(starter); }
    // Starts the kept commands in order until one starts; false when none
    // did (logged).
    bool launch();

    static QList<QStringList> keyboardCommands();
    static QList<QStringList> mouseCommands();

private:
    QString m_what;
    QList<QStringList> m_commands;
    Starter m_starter;
};
