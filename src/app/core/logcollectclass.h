#pragma once

#include <QObject>
#include <cstdio>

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

private:
    bool enabled = false;
    FILE *file = nullptr;
};
