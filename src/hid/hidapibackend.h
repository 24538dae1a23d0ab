#pragma once

#include "hidbackend.h"

#include <QHash>

#include <mutex>

// The real backend: hidapi on hidraw nodes. Path keys follow the Windows
// shape (see hidreportdescriptor.h); a key of one collection hands out only
// the input reports of its own report ids.
//
// Each open key holds a hidapi handle on the node that writes, and a second
// descriptor of the node that reads (hidraw lets a read and a write run at
// once on two threads, and every descriptor gets its own copy of each input
// report). Reading is what hid_read_timeout does on Linux (poll, then read
// one report), with an event descriptor beside it in the poll, so that
// interruptRead can end a wait that hidapi offers no way to end.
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
    void interruptRead(HidHandle *handle) override;
    bool isGone(HidHandle *handle) override;
    int write(HidHandle *handle, const unsigned char *data, size_t length) override;
    QString error(HidHandle *handle) override;
    void close(HidHandle *handle) override;

    // The name of the udev rule that gives the logged-in user access.
    static const char *udevRuleName() { return "70-qarvix-hid.rules"; }

    // One report from fd, waiting at most milliseconds (-1: no limit): the
    // bytes read, 0 when the time ran out or wakeFd became readable (its
    // count is then consumed), -1 when the node is gone or failing (errno
    // set). fd is a hidraw node, or anything that keeps report boundaries.
    static int pollRead(int fd, int wakeFd, unsigned char *data, size_t length,
                        int milliseconds);
    // The node behind fd hung up (its device went); reads nothing.
    static bool isHungUp(int fd);
    // pollRead for one path key: with filtered, reports whose id (byte 0) is
    // not one of reportIds belong to another collection and are passed over.
    static int readOwnReport(int fd, int wakeFd, bool filtered, const QList<int> &reportIds,
                             unsigned char *data, size_t length, int milliseconds);

    // A handle on descriptors already open instead of a node: it reads fd
    // and wakes on wakeFd as a handle of openPath reads its node, handing out
    // every report (no collection filter), and tells gone the same way; it
    // has no hidapi writer, so its writes fail. close() closes both
    // descriptors. Tests stand such a descriptor (a socket pair's end, say)
    // in for a hidraw node.
    static HidHandle *handleOnDescriptors(int fd, int wakeFd);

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
