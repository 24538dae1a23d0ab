#pragma once

// Marks, for its whole length, a write into a device whose waits for the
// device's answers run the event loop on the GUI thread (processEventsUntil,
// eventwait.h): the on-board download, a mouse button's key data, the sleep
// times, the LCD window's transfers. A window or question opened meanwhile
// with an event loop of its own (exec(), a file dialog) would run that loop
// inside the write's wait, and the write would stop there until the user
// closed it. So every place that opens such a window asks isActive() first
// and, while a write runs, refuses instead (DialogHost::refuseWhileWriting).
// GUI thread only; scopes nest.
class DeviceWriteScope
{
public:
    DeviceWriteScope();
    ~DeviceWriteScope();
    DeviceWriteScope(const DeviceWriteScope &) = delete;
    DeviceWriteScope &operator=(const DeviceWriteScope &) = delete;

    // Whether such a write runs now.
    static bool isActive();
};
