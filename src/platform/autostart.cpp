/*
 * Switches the start with the session on and off by writing or removing one desktop entry. The
 * file itself is the only state: isEnabled() reads it anew at each call. The Exec value gets two
 * layers in a fixed order, argument quoting first and string escaping second, because a reader of
 * the entry undoes them in reverse.
 */
#include "autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace {

// Characters that oblige an Exec argument to be quoted.
const QString kReservedChars = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");

QString quoteArgument(const QString &argument)
{
    // An empty argument would vanish from the command line without quotes.
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument) {
        if (kReservedChars.contains(c)) {
            needsQuotes = true;
            break;
        }
    }
    QString out;
    if (needsQuotes) {
        out += QLatin1Char('"');
        // Inside double quotes these four characters keep a special meaning, so each gets a
        // backslash; the other reserved ones are covered by the quotes alone.
        for (const QChar c : argument) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
                || c == QLatin1Char('\\'))
                out += QLatin1Char('\\');
            out += c;
        }
        out += QLatin1Char('"');
    } else {
        out = argument;
    }
    // A literal percent sign is never a field code.
    out.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return out;
}

// The escapes of a key-file value of type string, applied after the quoting.
QString escapeValue(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c; break;
        }
    }
    // Readers strip blanks after the equals sign, so a leading space survives only as an escape.
    if (out.startsWith(QLatin1Char(' ')))
        out.replace(0, 1, QStringLiteral("\\s"));
    return out;
}

} // namespace

QString AutoStart::entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart/") + QCoreApplication::applicationName()
           + QStringLiteral(".desktop");
}

QString AutoStart::execLine(const QString &program)
{
    // The option stays outside the quotes to remain an argument of its own. For the program
    // /opt/my app/x$ the quoting gives "/opt/my app/x\$", and the escaping then doubles the
    // backslash: "/opt/my app/x\\$" --AutoUp.
    return escapeValue(quoteArgument(program) + QStringLiteral(" --AutoUp"));
}

bool AutoStart::isEnabled()
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;

    // A hidden entry counts as removed.
    QTextStream in(&file);
    in.setCodec("UTF-8");
    bool inMainGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        // Keys of other groups say nothing about the entry as a whole.
        if (!inMainGroup)
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        // A position above 0 rules out lines without an equals sign (-1) and lines with an empty
        // key (0). A commented "#Hidden=true" does not match either, since its key includes the
        // hash.
        if (eq > 0 && line.left(eq).trimmed() == QLatin1String("Hidden")
            && line.mid(eq + 1).trimmed() == QLatin1String("true"))
            return false;
    }
    return true;
}

bool AutoStart::setEnabled(bool on)
{
    const QString path = entryPath();
    // A file that is already absent counts as success.
    if (!on)
        return !QFileInfo::exists(path) || QFile::remove(path);

    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;

    // The text goes to a temporary file that replaces the entry only in commit(), so a failed
    // write leaves the former entry whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Version=1.0\n"
        << "Name=" << escapeValue(QCoreApplication::applicationName()) << '\n'
        << "Exec=" << execLine(QCoreApplication::applicationFilePath()) << '\n'
        << "Terminal=false\n";
    // The stream has its own buffer; without the flush, commit() could finish the file before the
    // last text reached it.
    out.flush();
    return file.commit();
}
