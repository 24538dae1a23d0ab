#pragma once

// Finding and marking the panel buttons of the device page's tables.

#include "custombutton.h"
#include "devicepagetables.h"

#include <QString>
#include <QWidget>

// The panel button of a table that carries id, if any.
inline CustomButton *panelButton(const QWidget *page, const QVector<DevicePageTables::PanelButton> &table, int id)
{
    for (const DevicePageTables::PanelButton &entry : table) {
        if (entry.id == id)
            return page->findChild<CustomButton *>(QString::fromLatin1(entry.objectName));
    }
    return nullptr;
}

inline void markSelected(CustomButton *button)
{
    if (button)
        button->setSelected(true);
}
