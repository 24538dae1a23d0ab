#pragma once

#include <QObject>
#include <cstddef>
#include <cstdio>
#include <ctime>

// The daily log: "<folder>/<year>-<month>-<day>_Log.txt", one line per entry
// ("2024-1-5 09:05:03__text"). Opened once; the name keeps the start day.
class LogCollectClass : public QObject
{
    Q_OBJECT
public:
    explicit LogCollectClass(QObject *parent = nullptr);

    // Opens today's file in the folder (8-bit path) when enable is true.
    // Returns 0, or 201 when the file cannot be opened (logging stays off).
    // A folder path that would make the file path longer than 127 bytes is
    // refused the same way: a cut path would write some other file.
    int open(const char *folder, bool enable);

    // Appends one line and flushes it; lines longer than 511 bytes are cut.
    void write(const char *text);

    bool isEnabled() const { return enabled; }

    static constexpr int kMaxPath = 127;
    static constexpr int kMaxLine = 511;

    // The file path for the local date t into out (size bytes). Returns the
    // path's length, or -1 when it does not fit in kMaxPath bytes or in out
    // (out then holds an empty text).
    static int formatPath(char *out, size_t size, const char *folder, const struct tm &t);
    // One line for the local time t into out (size bytes): the prefix, the
    // text and a line feed, cut to at most kMaxLine bytes (and to out) so
    // that even a cut line ends in its line feed. Returns its length.
    static int formatLine(char *out, size_t size, const struct tm &t, const char *text);

private:
    bool enabled = false;
    FILE *file = nullptr;
};
