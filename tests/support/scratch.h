#pragma once

// Scratch folders, and the files written there read back. Under CTest every test has its own HOME and XDG folders
// and a root for anything else it writes, QARVIX_TEST_TMP (see
// qarvix_test_environment in cmake/QarvixHelpers.cmake); programs that run
// outside CTest (the fuzzers) fall back to the system's temporary folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// The folder the test's scratch folders go in.
inline QString scratchBase()
{
    QString base = qEnvironmentVariable("QARVIX_TEST_TMP");
    if (base.isEmpty())
        base = QDir::tempPath();
    QDir().mkpath(base);
    return base;
}

// A fresh folder "<name>-XXXXXX" under scratchBase(), removed with the
// object.
class ScratchDir : public QTemporaryDir
{
public:
    explicit ScratchDir(const QString &name = QStringLiteral("scratch"))
        : QTemporaryDir(scratchBase() + QLatin1Char('/') + name + QStringLiteral("-XXXXXX"))
    {
    }
};

// A file's bytes; empty when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace testsupport
