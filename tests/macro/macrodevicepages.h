#pragma once

// The macro page and the device page on one macro library, wired as the
// main window wires them, with a keyboard of the virtual bus loaded.

#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dmacropage.h"
#include "hidtestsupport.h"
#include "mainhidinterface.h"
#include "waiting.h"
#include "xmlinterface.h"

#include <QDir>

struct MacroDevicePages
{
    hidtest::BusScope scope;
    xmlInterface store;
    QString library;
    DDevicePage devicePage;
    DMacroPage macroPage;
    VirtualHidDevice *keyboard = nullptr;

    // An empty user configuration folder and library.
    static QString freshLibrary()
    {
        const QString configDir = DDataManager::getInstance()->getUserConfigDir();
        QDir(configDir).removeRecursively();
        QDir().mkpath(configDir);
        return configDir + QStringLiteral("/qarvixMacro.xml");
    }

    // A keyboard serial below 0: no device is loaded.
    explicit MacroDevicePages(int keyboardSerial) : library(freshLibrary())
    {
        store.createXmlFile(library);
        devicePage.setMacroStore(library.toLocal8Bit().constData(), &store);
        macroPage.setMacroFile(library.toLocal8Bit().constData(), &store);
        QObject::connect(&macroPage, &DMacroPage::sigMacroListHaveChanged, &devicePage,
                         &DDevicePage::sigMacroListHaveChangedSendToDevice);
        QObject::connect(&macroPage, &DMacroPage::sigMacroLibraryChanged, &devicePage,
                         &DDevicePage::onMacroLibraryChanged);
        if (keyboardSerial < 0)
            return;
        keyboard = scope.bus->addDevice(hidtest::keyboardWithSerial(QStringLiteral("BalmunRGB"), keyboardSerial));
        if (!devicePage.updateHidDeviceList({hidtest::recordOf(keyboard, "BalmunRGB", 0)}))
            devicePage.hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
    }

};
