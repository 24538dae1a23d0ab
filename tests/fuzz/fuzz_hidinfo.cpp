// The device scanner's information query fed arbitrary answers: the input is
// what the device sends back, 64 bytes per report (the last one padded with
// zeros). The information text, the build date, the model name, the device
// information record and the version map are all parsed from it.

#include "fuzztargets.h"

#include "ddatamanager.h"
#include "hidbackend.h"
#include "hidreport.h"
#include "mainhidinterface.h"
#include "xmlrecords.h"

#include <QByteArray>

#include <cstring>

namespace {

const char kPath[] = "\\\\?\\hid#vid_0416&pid_b23c&mi_02#7&1a2b0100&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}";

// Answers every read with the next report of the input; an exhausted input
// reads as an error, so the scanner never waits.
class ScriptedBackend : public HidBackend
{
public:
    struct Handle : HidHandle
    {
    };

    QByteArray answers;
    int next = 0;

    int init() override { return 0; }
    int exit() override { return 0; }
    QList<HidDeviceEntry> enumerate(unsigned short, unsigned short) override
    {
        HidDeviceEntry e;
        e.path = QString::fromLatin1(kPath);
        e.vendorId = 0x0416;
        e.productId = 0xB23C;
        e.interfaceNumber = 2;
        return {e};
    }
    HidHandle *openPath(const char *) override { return new Handle; }
    int setNonBlocking(HidHandle *, int) override { return 0; }
    int read(HidHandle *h, unsigned char *data, size_t length) override
    {
        return readTimeout(h, data, length, 0);
    }
    int readTimeout(HidHandle *, unsigned char *data, size_t length, int) override
    {
        if (next >= answers.size())
            return -1;
        const int n = int(qMin<size_t>(length, size_t(HidReport::Size)));
        memset(data, 0, length);
        memcpy(data, answers.constData() + next, size_t(qMin(n, int(answers.size()) - next)));
        next += HidReport::Size;
        return n;
    }
    int write(HidHandle *, const unsigned char *, size_t length) override { return int(length); }
    QString error(HidHandle *) override { return QString(); }
    void close(HidHandle *h) override { delete h; }
};

} // namespace

namespace fuzz {

int hidInfo(const uint8_t *data, size_t size)
{
    scratchDir();
    static ScriptedBackend *backend = [] {
        auto *b = new ScriptedBackend;
        HidBackend::install(b);
        SupportedHidInfo s;
        setFixedText(s.Vid, "0416");
        setFixedText(s.Pid, "B23C");
        DDataManager::getInstance()->setSupportHidList({s});
        return b;
    }();
    const QByteArray answers(reinterpret_cast<const char *>(data), int(size));

    MainHidInterFace scanner(0, QStringLiteral("mainThread"));
    backend->answers = answers;
    backend->next = 0;
    const QString name = scanner.getHidDeviceInfo(QString::fromLatin1(kPath));

    // The whole scan with the name accepted, so the identity and the lists
    // are built from the same answers.
    backend->next = 0;
    scanner.setHidNameList({name});
    scanner.getHidList(MainHidInterFace::ScanFull);
    scanner.getHidStructInfoList();
    scanner.getDeviceInfoList();
    scanner.getDeviceInfoMap();
    return 0;
}

} // namespace fuzz
