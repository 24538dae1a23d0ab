/*
 * Writes a text report when a fatal signal arrives and passes its path on to a later start.
 * install() stores the folder and clock offset and registers the handler, which works from those
 * stored values and stack buffers, without Qt. The handler writes the report first and then a note
 * naming it; takePendingReport() reads and deletes that note in a later run, so it must be given
 * the same folder.
 */
#include "crashhandler.h"

#include "platformlog.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr size_t kPathMax = 4096;
char g_dumpDir[kPathMax];
// The handler adds this to time() because localtime_r() is not async-signal-safe.
long g_gmtOffset = 0; // seconds east of UTC, taken when the folder is set
const int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Small async-signal-safe text builder on a caller's buffer.
struct Buf
{
    char *p;
    size_t cap;
    size_t len = 0;
    // Text that does not fit is cut. One byte is kept back for the terminator, which len does not
    // count, so cap must be at least 1.
    void put(const char *s)
    {
        while (*s && len + 1 < cap)
            p[len++] = *s++;
        p[len] = 0;
    }
    // Digits are produced lowest first and then reversed. The width counts digits without the
    // sign: num(7, 2) gives "07" and num(-5, 2) gives "-05".
    void num(long v, int width = 0)
    {
        char tmp[24];
        int n = 0;
        bool neg = v < 0;
        // Negating as unsigned avoids the overflow that the smallest long would cause.
        unsigned long u = neg ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
        do {
            tmp[n++] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u && n < 20);
        while (n < width && n < 20)
            tmp[n++] = '0';
        if (neg)
            put("-");
        char out[24];
        for (int i = 0; i < n; ++i)
            out[i] = tmp[n - 1 - i];
        out[n] = 0;
        put(out);
    }
};

// Civil date from days since 1970-01-01 (proleptic Gregorian).
void civilFromDays(long z, long &y, int &m, int &d)
{
    // Shifts day 0 to 1 March of year 0, so that a leap day falls at the end of a counted year.
    // For z = 0 this gives 719468, era 4, yoe 369, doy 306 and mp 10, which is day 1 of month 1.
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = yoe + era * 400;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the counted year that began the March before: in the example
    // 1969 becomes 1970.
    if (m <= 2)
        ++y;
}

// Creates every missing folder of path (like mkdir -p), with mkdir only.
void makeFolders(const char *path)
{
    char part[kPathMax];
    size_t i = 0;
    for (; path[i] && i + 1 < sizeof part; ++i) {
        // For "/a/b" this makes "/a" here and "/a/b" after the loop; the test on i skips the root.
        // Results are ignored because a folder that exists also reports an error, and a real
        // failure shows when the report cannot be opened.
        if (path[i] == '/' && i > 0) {
            part[i] = 0;
            mkdir(part, 0700);
        }
        part[i] = path[i];
    }
    part[i] = 0;
    mkdir(part, 0700);
}

void writeAll(int fd, const char *s, size_t n)
{
    // write() may take only part of the data, so the rest is offered again until it is done or a
    // call fails.
    while (n > 0) {
        const ssize_t w = write(fd, s, n);
        if (w <= 0)
            return;
        s += w;
        n -= static_cast<size_t>(w);
    }
}

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

void onFatalSignal(int sig, siginfo_t *info, void *)
{
    const long t = static_cast<long>(time(nullptr)) + g_gmtOffset;
    long days = t / 86400;
    long secs = t % 86400;
    // Division rounds towards zero, so a time before 1970 borrows a day: -3600 becomes day -1 with
    // 82800 seconds, 23:00.
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    long year;
    int month, day;
    civilFromDays(days, year, month, day);
    const long hh = secs / 3600, mm = (secs / 60) % 60, ss = secs % 60;

    if (!g_dumpDir[0]) {
        signal(sig, SIG_DFL);
        raise(sig);
        return;
    }
    // The extra 64 bytes hold the slash and the 23 characters of the file name even after the
    // longest folder.
    char path[kPathMax + 64];
    Buf pb{path, sizeof path};
    makeFolders(g_dumpDir);
    pb.put(g_dumpDir);
    pb.put("/");
    pb.num(year, 4); pb.put("_"); pb.num(month, 2); pb.put("_"); pb.num(day, 2); pb.put("_");
    pb.num(hh, 2); pb.put("_"); pb.num(mm, 2); pb.put("_"); pb.num(ss, 2); pb.put(".dmp");

    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        char head[512];
        Buf hb{head, sizeof head};
        hb.put("Crash report\nsignal: "); hb.num(sig); hb.put(" ("); hb.put(signalName(sig)); hb.put(")\n");
        hb.put("code: "); hb.num(info ? info->si_code : 0); hb.put("\n");
        hb.put("time: ");
        hb.num(year, 4); hb.put("-"); hb.num(month, 2); hb.put("-"); hb.num(day, 2); hb.put(" ");
        hb.num(hh, 2); hb.put(":"); hb.num(mm, 2); hb.put(":"); hb.num(ss, 2); hb.put("\n");
        hb.put("pid: "); hb.num(static_cast<long>(getpid())); hb.put("\nbacktrace:\n");
        writeAll(fd, head, hb.len);
        void *frames[64];
        const int n = backtrace(frames, 64);
        // Writes straight to the descriptor; backtrace_symbols() would call malloc(), whose state
        // may be broken in a crash.
        backtrace_symbols_fd(frames, n, fd);
        close(fd);

        char note[kPathMax + 32];
        Buf nb{note, sizeof note};
        nb.put(g_dumpDir);
        nb.put("/lastCrash.txt");
        // Reached only once the report file could be opened, so the note does not name a file that
        // was never created. A later crash in the same folder replaces it.
        const int nfd = open(note, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (nfd >= 0) {
            writeAll(nfd, path, pb.len);
            close(nfd);
        }
    }

    // Default action: the process ends with the original signal.
    signal(sig, SIG_DFL);
    // The signal is blocked while its handler runs, so this one stays pending and ends the process
    // when the handler returns.
    raise(sig);
}

} // namespace

namespace CrashHandler {

void setDumpDir(const QString &dumpDir)
{
    // A folder too long for the buffer is refused rather than cut: a cut
    // path would put the report somewhere else. Without a folder the
    // handler writes nothing and only lets the signal end the process.
    const QByteArray dir = QFile::encodeName(dumpDir);
    // At most 4095 bytes are accepted, which leaves the last one for the terminator.
    const size_t n = static_cast<size_t>(dir.size()) < kPathMax ? static_cast<size_t>(dir.size()) : 0;
    if (n == 0 && !dir.isEmpty())
        qCWarning(lcPlatform, "crash reports are off: the folder path is too long");
    g_dumpDir[0] = 0;
    memcpy(g_dumpDir, dir.constData(), n);
    g_dumpDir[n] = 0;

    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    g_gmtOffset = local.tm_gmtoff;
}

void install(const QString &dumpDir)
{
    setDumpDir(dumpDir);

    // backtrace() loads its unwinder on first use; do that here, not in the signal.
    void *warm[1];
    backtrace(warm, 1);

    // Static because it must outlive this call. After a stack overflow the normal stack has no
    // room left to run a handler on.
    static char altStack[64 * 1024];
    stack_t ss{};
    ss.ss_sp = altStack;
    ss.ss_size = sizeof altStack;
    sigaltstack(&ss, nullptr);

    struct sigaction sa{};
    sa.sa_sigaction = onFatalSignal;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    for (int sig : kSignals)
        sigaction(sig, &sa, nullptr);
}

QString takePendingReport(const QString &dumpDir)
{
    QFile note(dumpDir + QStringLiteral("/lastCrash.txt"));
    if (!note.open(QIODevice::ReadOnly))
        return QString();
    const QString path = QFile::decodeName(note.readAll()).trimmed();
    note.close();
    // Removed once read, so that one crash is reported only once.
    note.remove();
    return path;
}

} // namespace CrashHandler
