/*
 * Builds dated log paths and time-stamped lines in caller-supplied buffers and appends the lines
 * to one file. open() sets the file and the flag that write() checks, so write() does nothing
 * until an open() with enable set has succeeded.
 */
#include "logcollectclass.h"

#include "corelog.h"

#include <cstring>

namespace {

struct tm localNow()
{
    const time_t now = time(nullptr);
    struct tm t;
    localtime_r(&now, &t);
    return t;
}

} // namespace

LogCollectClass::LogCollectClass(QObject *parent) : QObject(parent) {}

int LogCollectClass::formatPath(char *out, size_t size, const char *folder, const struct tm &t)
{
    if (!out || size == 0)
        return -1;
    const int n = snprintf(out, size, "%s/%d-%d-%d_Log.txt", folder ? folder : "", t.tm_year + 1900,
                           t.tm_mon + 1, t.tm_mday);
    // snprintf returns the length the whole path needs, so n >= size means it was cut.
    if (n < 0 || n > kMaxPath || static_cast<size_t>(n) >= size) {
        out[0] = 0;
        return -1;
    }
    return n;
}

int LogCollectClass::formatLine(char *out, size_t size, const struct tm &t, const char *text)
{
    if (!out || size < 2) {
        if (out && size)
            out[0] = 0;
        return 0;
    }
    // Room for the text and the line feed, within both limits.
    const size_t limit = size - 1 < static_cast<size_t>(kMaxLine) ? size - 1 : static_cast<size_t>(kMaxLine);
    // One byte stays free for the line feed: with size 512, limit is 511, the text takes at most
    // 510 bytes, the line feed lands at index 510 and the final zero at 511.
    int n = snprintf(out, limit, "%d-%d-%d %02d:%02d:%02d__%s", t.tm_year + 1900, t.tm_mon + 1,
                     t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, text ? text : "");
    if (n < 0)
        n = 0;
    // n may be the uncut length, which would put the line feed past the buffer.
    if (static_cast<size_t>(n) > limit - 1)
        n = static_cast<int>(limit - 1);
    out[n++] = '\n';
    out[n] = 0;
    return n;
}

int LogCollectClass::open(const char *folder, bool enable)
{
    if (!enable) {
        enabled = false;
        return 0;
    }
    char path[kMaxPath + 1];
    const bool named = formatPath(path, sizeof path, folder, localNow()) > 0;
    // Append mode continues a file already begun that day.
    FILE *f = named ? fopen(path, "ab+") : nullptr;
    if (!f) {
        qCWarning(lcCore, "The file can not be opened: %s", named ? path : (folder ? folder : ""));
        return 201;
    }
    file = f;
    enabled = true;
    return 0;
}

void LogCollectClass::write(const char *text)
{
    if (!enabled || !file)
        return;
    char line[kMaxLine + 1];
    const int n = formatLine(line, sizeof line, localNow(), text);
    fwrite(line, 1, static_cast<size_t>(n), file);
    // A line a crash would lose is worth more than the flush.
    fflush(file);
}
