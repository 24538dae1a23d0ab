#pragma once

// Inside the device page's own sources only.

#include "ddevicepage.h"

#include <QPointer>
#include <QTimer>

// Marks the span of one device operation (a list change or a device
// switch, with its waits); the outermost one replays what was queued, after
// the work in progress (the answer to a question, say) is done.
class DDevicePage::DeviceOperation
{
public:
    explicit DeviceOperation(DDevicePage *page) : m_page(page)
    {
        if (m_page->m_deviceOperationDepth++ == 0)
            m_page->m_unansweredLinks.clear();
    }
    ~DeviceOperation()
    {
        if (--m_page->m_deviceOperationDepth == 0 && m_page->hasHeldChanges())
            QTimer::singleShot(0, m_page, [page = QPointer<DDevicePage>(m_page)] {
                if (page)
                    page->replayPendingListChanges();
            });
    }

private:
    DDevicePage *m_page;
};

// For its span (a wait for a device's answer, a question, a file dialog)
// device lists and hot-plug changes wait; when it ends and the page holds
// nothing else, the page tells (sigHeldOperationsEnded).
class DDevicePage::DeviceChangesHold
{
public:
    explicit DeviceChangesHold(DDevicePage *page) : m_page(page), m_wasWaiting(page->m_isWaitingForDevice)
    {
        m_page->m_isWaitingForDevice = true;
    }
    ~DeviceChangesHold()
    {
        m_page->m_isWaitingForDevice = m_wasWaiting;
        m_page->heldOperationEnded();
    }

private:
    DDevicePage *m_page;
    bool m_wasWaiting;
};

// While a question or a file dialog of the page is open (an event loop of
// its own): device lists and hot-plug changes wait, so the operation that
// asked goes on with the device it began with; they are replayed once that
// operation is over.
class DDevicePage::HeldDeviceChanges
{
public:
    explicit HeldDeviceChanges(DDevicePage *page) : m_operation(page), m_hold(page) {}

private:
    DeviceOperation m_operation;
    DeviceChangesHold m_hold;
};

// A scratch file, kept for the program's life in memory where the system
// offers it, in which a new profile is built record by record before it is
// saved to its profile file at once (each record saved to the profile file
// itself would rewrite that file whole). Empty when no scratch folder can
// be made.
QString profileScratchFile();

class MainHidInterFace;

// Queues an inquiry without payload (a command byte alone) on a device's
// transport.
void queueDeviceQuery(MainHidInterFace *hid, unsigned char cmd);

// The function ids of every key page: the twelve of both modes, then the
// three on-board-only pages.
inline constexpr int kKeyPageFunctionIds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19, 20, 30};
