#pragma once

// The fuzz targets. Each takes one input and returns 0; a fault shows as a
// sanitizer report or a crash. They are built twice: as libFuzzer programs
// (fuzzmain.cpp, clang with -DQARVIX_FUZZ=ON) and into the regular test
// tst_fuzzreplay, which runs every seed and every saved reproducer through
// them in every build.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

using Target = int (*)(const uint8_t *data, size_t size);

// XML store readers (fuzz_store.cpp): the input is the whole file.
int profileFile(const uint8_t *data, size_t size);
int macroLibrary(const uint8_t *data, size_t size);
int deviceLists(const uint8_t *data, size_t size);
int customLightDefaults(const uint8_t *data, size_t size);

// INI readers of the data manager (fuzz_ini.cpp): the input is the file.
int themeIni(const uint8_t *data, size_t size);
int userIni(const uint8_t *data, size_t size);

// The scanner's information query (fuzz_hidinfo.cpp): the input is the
// device's answers, 64 bytes each.
int hidInfo(const uint8_t *data, size_t size);

// Input-report dispatchers of an open keyboard and mouse (fuzz_dispatch.cpp):
// the input is a sequence of 64-byte reports.
int keyboardReports(const uint8_t *data, size_t size);
int mouseReports(const uint8_t *data, size_t size);

// The key-layout file reader (fuzz_keylayout.cpp): the input is the file.
int keyLayout(const uint8_t *data, size_t size);

// A private, per-process scratch folder; the application-data folder is
// pointed into it, X11 is switched off (key functions never reach the
// desktop) and a QCoreApplication exists afterwards.
QString scratchDir();

} // namespace fuzz
