#pragma once

// Inside the device page's own sources only.

#include "ddevicepage.h"

#include <QPointer>
#include <QTimer>

// Marks the span of one device operation (a list change or a device
// switch, with its waits); the outermost one replays what was queued.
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
        if (--m_page->m_deviceOperationDepth == 0 && !m_page->m_pendingListChanges.isEmpty())
            QTimer::singleShot(0, m_page, [page = QPointer<DDevicePage>(m_page)] {
                if (page)
                    page->replayPendingListChanges();
            });
    }

private:
    DDevicePage *m_page;
};
