#pragma once

#include "hidbackend.h"

#include <QHash>

#include <mutex>

// The real backend: hidapi on hidraw nodes. Path keys follow the Windows
// shape (see hidreportdescriptor.h); a key of one collection hands out only
// the input reports of its own report ids.
//
// Each open key holds two hidapi handles on the node, one that reads and one
// that writes: hidraw lets a read and a write run at once on two threads,
// but hidapi keeps one error text per handle that both calls rewrite.
class HidapiBackend : public HidBackend
{
public:
    HidapiBackend() = default;

    int init() override;
    int exit() override;
    QList<HidDeviceEntry> enumerate(unsigned short vendorId, unsigned short productId) override;
    HidHandle *openPath(const char *path) override;
    int setNonBlocking(HidHandle *handle, int nonblock) override;
    int read(HidHandle *handle, unsigned char *data, size_t length) override;
    int readTimeout(HidHandle *handle, unsigned char *data, size_t length,
                    int milliseconds) override;
    int write(HidHandle *handle, const unsigned char *data, size_t length) override;
    QString error(HidHandle *handle) override;
    void close(HidHandle *handle) override;

    // The name of the udev rule that gives the logged-in user access.
    static const char *udevRuleName() { return "70-qarvix-hid.rules"; }

private:
    struct KeyInfo
    {
        QList<int> inputReportIds;
        bool filtered = false;
    };
    // Which input reports a key hands out; looked up again from the node's
    // descriptor for a key this process has not enumerated.
    KeyInfo keyInfo(const QString &key);

    std::mutex m_lock; // hidapi's global state: init, enumerate, open, close
    std::once_flag m_initOnce;
    int m_initResult = -1;
    QHash<QString, KeyInfo> m_keys;
};
