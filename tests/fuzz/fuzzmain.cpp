// The libFuzzer entry of one target; QARVIX_FUZZ_TARGET names its function.

#include "fuzztargets.h"

#include <QFileInfo>
#include <QtGlobal>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The code under test logs freely; at thousands of inputs a second the
    // output would cost more than the parsing.
    if (qEnvironmentVariableIsEmpty("QARVIX_FUZZ_VERBOSE"))
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // The store syncs every file it saves; in memory that costs nothing.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("QARVIX_TEST_TMP", "/dev/shm");
    fuzz::scratchDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzz::QARVIX_FUZZ_TARGET(data, size);
}
