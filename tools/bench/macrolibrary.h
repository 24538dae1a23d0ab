#pragma once

// A large macro library for the benchmarks of the macro page: the steps of
// one macro and the options that size the library.

#include "xmlrecords.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QStringList>

#include <sys/inotify.h>
#include <unistd.h>

namespace benchmacros {

// count steps in pairs of one mark: three key strokes, then a left click.
inline QList<MacroStepInfo> makeSteps(int count)
{
    QList<MacroStepInfo> steps;
    for (int i = 0; i < count; ++i) {
        MacroStepInfo s;
        const QByteArray mark = QByteArray::number(0x1000000000000000LL + i / 2, 16);
        setFixedText(s.mark, mark.constData());
        setFixedText(s.delay, QByteArray::number(10 + i).constData());
        setFixedText(s.type, i % 8 < 6 ? "key" : "mouse");
        setFixedText(s.keyCode, i % 8 < 6 ? QByteArray::number(4 + (i / 2) % 26).constData() : "513");
        setFixedText(s.codeName, i % 8 < 6 ? "A" : "Left Click Down");
        setFixedText(s.operateExplain, i % 2 ? "up" : "down");
        steps << s;
    }
    return steps;
}

// --macros N, --steps N and --runs N of the arguments.
struct LibraryOptions
{
    int macros = 200;
    int stepsPerMacro = 40;
    int runs = 40;

    explicit LibraryOptions(const QStringList &args)
    {
        for (int i = 1; i + 1 < args.size(); i += 2) {
            if (args[i] == QLatin1String("--macros"))
                macros = args[i + 1].toInt();
            else if (args[i] == QLatin1String("--steps"))
                stepsPerMacro = args[i + 1].toInt();
            else if (args[i] == QLatin1String("--runs"))
                runs = args[i + 1].toInt();
        }
    }
};

// Whole-file rewrites of watched files: the renames onto their names that
// the store's atomic saves make, seen with inotify. The close-writes of the
// temporary files come between them, so that inotify does not merge two
// renames onto one name into one event.
class RewriteCounter
{
public:
    RewriteCounter() : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~RewriteCounter()
    {
        if (fd >= 0)
            close(fd);
    }
    RewriteCounter(const RewriteCounter &) = delete;
    RewriteCounter &operator=(const RewriteCounter &) = delete;

    void watch(const QString &file)
    {
        const QFileInfo info(file);
        if (fd >= 0)
            inotify_add_watch(fd, QFile::encodeName(info.path()).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
        counts.insert(QFile::encodeName(info.fileName()), 0);
    }
    // The rewrites of the file since the last take of it.
    int take(const QString &file)
    {
        drain();
        int &count = counts[QFile::encodeName(QFileInfo(file).fileName())];
        const int n = count;
        count = 0;
        return n;
    }

private:
    void drain()
    {
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            for (ssize_t at = 0; at < got;) {
                const auto *e = reinterpret_cast<const inotify_event *>(buffer + at);
                if (e->len && (e->mask & IN_MOVED_TO)) {
                    const QByteArray name(e->name);
                    if (counts.contains(name))
                        ++counts[name];
                }
                at += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
    }

    int fd;
    QHash<QByteArray, int> counts;
};

} // namespace benchmacros
