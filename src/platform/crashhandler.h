#pragma once

#include <QString>

// Fatal-signal handler (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) that writes
// a text report (signal, time, backtrace) to "<dumpDir>/yyyy_MM_dd_hh_mm_ss.dmp"
// and then lets the signal take its default action. The handler runs on an
// alternate stack and uses only async-signal-safe calls; everything it needs
// is prepared here, outside the signal.
namespace CrashHandler {

void install(const QString &dumpDir);

// Changes the folder the next report goes to. Nothing is created here: the
// handler creates the folder (and its missing parents) when it writes.
void setDumpDir(const QString &dumpDir);

// The handler leaves the report's path in "<dumpDir>/lastCrash.txt" because
// no message can be shown from inside a signal. This returns that path (and
// removes the note) so the next start can tell the user; empty when the
// previous run did not crash.
QString takePendingReport(const QString &dumpDir);

} // namespace CrashHandler
