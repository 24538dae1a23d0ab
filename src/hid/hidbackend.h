#pragma once

// The program reaches HID devices only through this interface. Its calls are
// those of hidapi (init, enumerate, open a path, set non-blocking, read, read
// with a time-out, write, error, close, exit); the real implementation is the
// hidapi one (hidraw), the virtual device of the tests and of the
// qarvix-virtual program is the other.
//
// Threads: every call may come from any thread. One handle may be read on one
// thread while it is written on another; closing a handle must not race with
// a read or write on it (the callers hold their own locks for that).

#include <QList>
#include <QString>

#include <cstddef>

// One enumerated HID interface (what hid_device_info describes).
struct HidDeviceEntry
{
    QString path; // the key that openPath takes
    unsigned short vendorId = 0;
    unsigned short productId = 0;
    QString serialNumber;
    QString manufacturer;
    QString product;
    int interfaceNumber = -1;
    unsigned short usagePage = 0;
    unsigned short usage = 0;
};

// An open interface; each backend has its own.
class HidHandle
{
public:
    virtual ~HidHandle() = default;
};

class HidBackend
{
public:
    virtual ~HidBackend() = default;

    // hid_init: 0 on success. May be called many times.
    virtual int init() = 0;
    // hid_exit: once, when the program ends.
    virtual int exit() = 0;

    // hid_enumerate + hid_free_enumeration; 0 for both ids lists everything.
    virtual QList<HidDeviceEntry> enumerate(unsigned short vendorId, unsigned short productId) = 0;

    // hid_open_path: null on failure; error(nullptr) then tells why.
    virtual HidHandle *openPath(const char *path) = 0;
    virtual int setNonBlocking(HidHandle *handle, int nonblock) = 0;
    // hid_read: bytes read, 0 when nothing is waiting (non-blocking), -1 on error.
    virtual int read(HidHandle *handle, unsigned char *data, size_t length) = 0;
    // hid_read_timeout: as read, waiting at most milliseconds (-1: no limit).
    virtual int readTimeout(HidHandle *handle, unsigned char *data, size_t length,
                            int milliseconds) = 0;
    // Makes a readTimeout in progress on the handle return 0 at once; when
    // none is in progress, the next one does. Lets a reader that blocks for
    // long be stopped before the handle is closed. Any thread. A backend
    // without it leaves the reader to its time-out.
    virtual void interruptRead(HidHandle *handle) { (void)handle; }
    // Whether the device behind the handle went (unplugged, its node hung
    // up): every later call on the handle fails, and a device back under
    // the same path needs a new handle. A call that failed for another
    // reason says nothing of it. Any thread, while the handle is open. A
    // backend that cannot tell says false.
    virtual bool isGone(HidHandle *handle)
    {
        (void)handle;
        return false;
    }
    // hid_write: bytes written or -1.
    virtual int write(HidHandle *handle, const unsigned char *data, size_t length) = 0;
    // hid_error: the last error of the handle, or with null the last failed
    // open or enumeration of the calling thread; empty when none.
    virtual QString error(HidHandle *handle) = 0;
    // hid_close; the handle is gone afterwards.
    virtual void close(HidHandle *handle) = 0;

    // The backend the program uses: the one installed, else the hidapi one.
    static HidBackend *current();
    // Installs a backend before the program's first use of HID; not owned.
    // Null returns to the hidapi backend.
    static void install(HidBackend *backend);
};
