/*
 * Reduces a preference list of settings programs to those installed and starts the first that will
 * run. setCommands() does the lookup once and keeps the result; isAvailable() and launch() work
 * from that list, so a program installed later counts only after setCommands() is called again.
 */
#include "desktopsettingslauncher.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcSettingsLauncher, "qarvix.widgets")

DesktopSettingsLauncher::DesktopSettingsLauncher(const QString &what, QObject *parent)
    : QObject(parent)
    , m_what(what)
{
}

void DesktopSettingsLauncher::setCommands(const QList<QStringList> &commands)
{
    m_commands.clear();
    QStringList names;
    // Each command is copied because its first element is rewritten below. Names are collected
    // before the lookup, so the log line can list the programs that were not found.
    for (QStringList command : commands) {
        if (command.isEmpty())
            continue;
        names.append(command.first());
        const QString program = QStandardPaths::findExecutable(command.first());
        if (program.isEmpty())
            continue;
        // The path found replaces the name, so launch() starts that file without searching again.
        command.first() = program;
        m_commands.append(command);
    }
    if (m_commands.isEmpty())
        qCInfo(lcSettingsLauncher).noquote() << QStringLiteral("no desktop %1 settings installed (looked for %2)")
                                                    .arg(m_what, names.join(QStringLiteral(", ")));
}

bool DesktopSettingsLauncher::launch()
{
    for (const QStringList &command : qAsConst(m_commands)) {
        // True means only that the process began, not that it went on to show its page. A failure
        // moves on to the next command.
        const bool started = m_starter ? m_starter(command.first(), command.mid(1))
                                       : QProcess::startDetached(command.first(), command.mid(1));
        if (started) {
            qCDebug(lcSettingsLauncher) << m_what << "settings started:" << command;
            return true;
        }
        qCWarning(lcSettingsLauncher) << m_what << "settings:" << command.first() << "did not start";
    }
    qCWarning(lcSettingsLauncher).noquote() << QStringLiteral("none of the %1 settings programs started").arg(m_what);
    return false;
}

QList<QStringList> DesktopSettingsLauncher::keyboardCommands()
{
    // Order decides: with both gnome-control-center and xfce4-keyboard-settings installed,
    // gnome-control-center is tried first. Entries with a single element are started without
    // arguments.
    return {
        {QStringLiteral("gnome-control-center"), QStringLiteral("keyboard")},
        {QStringLiteral("systemsettings"), QStringLiteral("kcm_keyboard")},
        {QStringLiteral("systemsettings5"), QStringLiteral("kcm_keyboard")},
        {QStringLiteral("cinnamon-settings"), QStringLiteral("keyboard")},
        {QStringLiteral("xfce4-keyboard-settings")},
        {QStringLiteral("mate-keyboard-properties")},
        {QStringLiteral("lxqt-config-input")},
    };
}

QList<QStringList> DesktopSettingsLauncher::mouseCommands()
{
    return {
        {QStringLiteral("gnome-control-center"), QStringLiteral("mouse")},
        {QStringLiteral("systemsettings"), QStringLiteral("kcm_mouse")},
        {QStringLiteral("systemsettings5"), QStringLiteral("kcm_mouse")},
        {QStringLiteral("cinnamon-settings"), QStringLiteral("mouse")},
        {QStringLiteral("xfce4-mouse-settings")},
        {QStringLiteral("mate-mouse-properties")},
        {QStringLiteral("lxqt-config-input")},
    };
}
