#pragma once

// A device page on a virtual bus for the device-page tests: the macro store
// in the test's own folder, and the folder and file choosers and the Yes/No
// question answered by the test (the questions asked are kept).

#include "ddatamanager.h"
#include "ddevicepage.h"
#include "hidtestsupport.h"
#include "xmlinterface.h"

#include <QDir>
#include <QString>
#include <QStringList>

struct DevicePageRig
{
    hidtest::BusScope scope;
    xmlInterface store;
    DDevicePage page;
    QString folder;
    QString file;
    bool answer = true;
    QStringList asked;

    DevicePageRig()
    {
        const QString macroPath = DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/qarvixMacro.xml");
        store.createXmlFile(macroPath);
        page.setMacroStore(macroPath.toUtf8().constData(), &store);
        page.setFolderChooser([this](QWidget *, const QString &, const QString &) { return folder; });
        page.setFileChooser([this](QWidget *, const QString &, const QString &, const QString &) { return file; });
        page.setQuestionAsker([this](QWidget *, const QString &, const QString &text) {
            asked << text;
            return answer;
        });
    }
    VirtualHidBus &bus() { return *scope.bus; }

    // Empties the user configuration folder (profile files of earlier tests).
    static bool freshUserConfigDir()
    {
        const QString dir = DDataManager::getInstance()->getUserConfigDir();
        QDir(dir).removeRecursively();
        return QDir().mkpath(dir);
    }
};
