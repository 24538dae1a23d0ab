/*
 * Appends time-stamped lines to a log file named after the day open() ran. write() does nothing
 * until open() has succeeded with logging enabled.
 */
#include "logcollectclass.h"

#include <cstring>
#include <ctime>

LogCollectClass::LogCollectClass(QObject *parent) : QObject(parent) {}

int LogCollectClass::open(const char *folder, bool enable)
{
    if (!enable) {
        enabled = false;
        return 0;
    }
    const time_t now = time(nullptr);
    struct tm t;
    localtime_r(&now, &t);

    char path[kMaxPath + 1];
    const int n = snprintf(path, sizeof path, "%s/%d-%d-%d_Log.txt", folder ? folder : "",
                           t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    // snprintf returns the full length even when it cuts, so n above 127 reveals a cut path.
    // Append mode keeps the lines of earlier runs that day.
    FILE *f = (n > 0 && n <= kMaxPath) ? fopen(path, "ab+") : nullptr;
    if (!f) {
        printf("The file can not be opened.\n");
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
    const time_t now = time(nullptr);
    struct tm t;
    localtime_r(&now, &t);

    char line[kMaxLine + 1];
    int n = snprintf(line, sizeof line, "%d-%d-%d %02d:%02d:%02d__%s", t.tm_year + 1900,
                     t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, text ? text : "");
    if (n < 0)
        return;
    // Keep room for the line feed: a cut line still ends the line.
    if (n > kMaxLine - 1)
        n = kMaxLine - 1;
    // A 600-byte line is clamped to n = 510: the line feed lands at index 510 and the terminator
    // at 511, the buffer's last byte.
    line[n++] = '\n';
    line[n] = 0;
    fputs(line, file);
    // A line a crash would lose is worth more than the flush.
    fflush(file);
}
