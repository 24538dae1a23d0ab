// The macro page and the device page on the virtual bus, wired as the main
// window wires them: a macro imported from a file, renamed, bound to a key
// with the macro key page, played in driver mode, cleared, exported and
// imported back; the three exports (profile, on-board configuration, macro)
// into the program's own folder.

#include "cbnotice.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dmacrocmdpage.h"
#include "dmacrolistitem.h"
#include "dmacropage.h"
#include "hidtestsupport.h"
#include "mainhidinterface.h"
#include "keypagetests.h"
#include "macrodevicepages.h"
#include "scratch.h"
#include "virtualinputreports.h"
#include "waiting.h"
#include "xmlinterface.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace hidtest;
using keypagetest::namedChild;
namespace vr = virtualreports;

namespace {

// 0x1D is 29 in decimal. keyStep writes that number into the macro as the text "29", while
// keyReports prints the byte in hex, so the same key is looked for as "1d" in the reports.
// Likewise kUsageX goes in as "27" and comes out as "1b".
constexpr int kUsageZ = 0x1D;
constexpr int kUsageX = 0x1B;

// The delay is fixed at 5 and the type at "key", so two steps differ just in mark, key and
// direction. The press and the release of one key are given the same mark by the callers, "zz" for
// Z and "xx" for X.
MacroStepInfo keyStep(const char *mark, int usage, const char *name, const char *explain)
{
    MacroStepInfo s;
    setFixedText(s.mark, mark);
    setFixedText(s.delay, "5");
    setFixedText(s.type, "key");
    setFixedText(s.keyCode, QByteArray::number(usage).constData());
    setFixedText(s.codeName, name);
    setFixedText(s.operateExplain, explain);
    return s;
}

// The keys of each 0x04 report from position `from` on, as text ("1d 1b").
QStringList keyReports(VirtualHidDevice *kb, int from)
{
    // `from` is the number of reports recorded before the action under test, so the loop sees what
    // came after it. When nothing new has arrived the list is empty, and a caller that takes
    // last() has to make sure first that something came.
    QStringList out;
    const auto records = kb->recordsOf(0x04);
    for (int i = from; i < records.size(); ++i) {
        QStringList keys;
        // The keys are the six bytes from position 8 of the recorded report, and a zero byte is an
        // unused slot. The uchar cast keeps values from 0x80 up from turning negative where char
        // is signed.
        for (char k : records.at(i).report.mid(8, 6))
            if (k)
                keys << QString::number(uchar(k), 16);
        // A report with no key held joins to an empty string and is still added. The list
        // therefore keeps one entry per report, and a final empty entry means that the keys were
        // let go.
        out << keys.join(QLatin1Char(' '));
    }
    return out;
}

// Every file below the application-data folder, each as its path there and
// the checksum of its bytes (a link: where it points), in path order.
QStringList dataFolderFiles()
{
    const QDir root(DDataManager::getInstance()->getAppDataDir());
    QStringList files;
    // QDir::System brings in links whose target does not exist, which QDir::Files alone leaves
    // out. Links to folders are not followed, so the walk stays inside the data folder and cannot
    // run in a circle.
    QDirIterator it(root.path(), QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QString sum = QStringLiteral("unreadable");
        QFile file(path);
        // The link test comes before the open, because opening a link would read its target. A
        // link that was redirected, or replaced by a plain file, thus changes its entry even when
        // the bytes behind it are the same.
        if (it.fileInfo().isSymLink())
            sum = QStringLiteral("-> ") + it.fileInfo().symLinkTarget();
        else if (file.open(QIODevice::ReadOnly))
            sum = QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
        files << root.relativeFilePath(path) + QLatin1Char(' ') + sum;
    }
    // The iterator promises no order. Without the sort, two listings of an unchanged folder could
    // compare as different.
    files.sort();
    return files;
}

} // namespace

// Runs the two pages together and follows a macro from the library file, through the signals
// between the pages, into the profile and out as keyboard reports. The tests share the folders of
// the one DDataManager, and MacroDevicePages empties the user configuration folder when it is
// built, so each test starts by building its own. Next comes a wait until the device has a profile
// path and a running loop, since the key and export steps need both. File and folder dialogs are
// replaced by lambdas with prepared answers.
class TestMacroEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots. The theme loaded here stays for the whole
    // class, as none of the tests below loads another.
    void initTestCase()
    {
        DDataManager::getInstance()->loadThemeColors(0);
        setSupportedList();
    }

    // The macro key page open on a key while macros are added, renamed,
    // removed and imported on the macro page: its list follows the library
    // each time and keeps the macro it shows; OK stores the one shown.
    void macroKeyPageFollowsTheLibrary()
    {
        MacroDevicePages pages(32);
        xmlInterface &store = pages.store;
        DDevicePage &devicePage = pages.devicePage;
        DMacroPage &macroPage = pages.macroPage;
        // The profile path and the device's loop may become ready some time after the pages are
        // built, so they are polled for. The checks at the end read the profile through
        // m_profileXmlPath and would find nothing with an empty path.
        QVERIFY(testsupport::waitUntil([&devicePage] {
            return !devicePage.m_profileXmlPath.isEmpty() && devicePage.m_currentHid
                   && devicePage.m_currentHid->isLoopRunning();
        }));
        // 4 is the usage of the key A, and the profile files the binding under it: the checks at
        // the end ask for key "4". The key is chosen before the macro key page is opened, so that
        // page works on A.
        devicePage.onKeyboardClicked(4, QStringLiteral("A"));
        devicePage.onCurIndexChanged_Key(1);
        DMacroCmdPage *cmdPage = devicePage.m_macroCmdPage;
        auto *combo = namedChild<QComboBox>(*cmdPage, "comboBox_Macro");
        // Reads the combo box anew on each call. The pointer is captured once, so the test also
        // relies on the box itself staying alive while its entries are refreshed.
        auto entries = [combo] {
            QStringList out;
            for (int i = 0; i < combo->count(); ++i)
                out << combo->itemText(i);
            return out;
        };
        QCOMPARE(entries(), QStringList());

        auto *add = namedChild<QPushButton>(macroPage, "pushButton_Add");
        // The new macro is named after its index, "Macro" plus 1 here and plus 2 on the next
        // click. With nothing shown before, the first one added becomes the one shown.
        add->click();
        QCOMPARE(entries(), (QStringList{"Macro1"}));
        QCOMPARE(combo->currentText(), QStringLiteral("Macro1"));
        add->click();
        QCOMPARE(entries(), (QStringList{"Macro1", "Macro2"}));
        // The user picks Macro2; a later change keeps it.
        combo->setCurrentIndex(1);

        // Row 1 is Macro2, whose index is 2. The rename changes its name and keeps that index, so
        // the page has to recognise its choice by something other than the name, which is gone
        // from the library afterwards.
        DMacroListItem *second = macroPage.macroListItems.at(1);
        second->onMacroModifyNanme();
        namedChild<QLineEdit>(*second, "lineEdit_MacroName")->setText(QStringLiteral("Jump"));
        namedChild<QPushButton>(*second, "pushButton_Save")->click();
        QCOMPARE(macroPage.notice->text(), QStringLiteral("Modify macro name successful"));
        QCOMPARE(entries(), (QStringList{"Macro1", "Jump"}));
        QCOMPARE(combo->currentText(), QStringLiteral("Jump"));

        // Deleting Macro1 moves Jump from position 1 to position 0. If the combo box held on to
        // position 1, the import below would put Typing there and the wrong macro would be shown.
        macroPage.macroListItems.first()->onMacroDelete();
        QCOMPARE(macroPage.notice->text(), QStringLiteral("Delete macro successful"));
        QCOMPARE(entries(), (QStringList{"Jump"}));

        testsupport::ScratchDir files(QStringLiteral("macrofollow"));
        const QString source = files.path() + QStringLiteral("/Typing.xml");
        store.createXmlFile(source);
        // The file gives its macro index 1, which is free in the library after the deletion.
        // Typing is still expected behind Jump, which has index 2, so the index in the file is not
        // simply taken over.
        store.addMacro(source, "1", "Typing", {keyStep("zz", kUsageZ, "Z", "down"), keyStep("zz", kUsageZ, "Z", "up")});
        macroPage.setFileChooser(
            [source](QWidget *, const QString &, const QString &, const QString &) { return source; });
        namedChild<QPushButton>(macroPage, "pushButton_Import")->click();
        QCOMPARE(macroPage.notice->text(), QStringLiteral("Import macro successful"));
        QCOMPARE(entries(), (QStringList{"Jump", "Typing"}));
        QCOMPARE(combo->currentText(), QStringLiteral("Jump"));

        // Nothing was stored by the refreshes; OK stores the macro shown.
        CustomKeyInfo info;
        // A marker that a stored binding would replace. Finding "-1" after the read shows that the
        // profile has no entry for key 4 yet, although the list was refreshed four times.
        setFixedText(info.keyCode, "-1");
        const QByteArray profile = devicePage.m_strCurrentProfileIndex.toUtf8();
        store.getCustomKeyInfo(devicePage.m_profileXmlPath, profile, "4", info);
        QCOMPARE(QByteArray(info.keyCode), QByteArray("-1"));
        namedChild<QPushButton>(*cmdPage, "pushButton_OK")->click();
        QCOMPARE(devicePage.m_notice->text(), QStringLiteral("Operate successful"));
        store.getCustomKeyInfo(devicePage.m_profileXmlPath, profile, "4", info);
        QCOMPARE(QByteArray(info.operateType), QByteArray("1"));
        // The binding stores the macro's index, not its position: Jump stands at position 0 but
        // has kept the index 2 it got as Macro2.
        QCOMPARE(QByteArray(info.Value), QByteArray("2"));
    }

    // An export whose target lies in the application-data folder, however
    // it is named or reached, is refused before anything is asked, and every
    // file there stays as it was; a folder elsewhere takes the export.
    void exportsIntoTheProgramsFolder_data()
    {
        QTest::addColumn<QString>("exportOf"); // "profile", "on-board" or "macro"
        QTest::addColumn<QString>("target");   // where the chosen folder or file is
        QTest::addColumn<QString>("name");     // of the profile, configuration or macro
        // Where a program file lies in the folder under a fixed name, the row uses that name, so
        // an export let through would overwrite it: qarvixMacro in the library folder would hit
        // the library itself. The last two rows are the permitted ones and catch a check that
        // refuses too much.
        const struct
        {
            const char *target;
            const char *name;
        } targets[] = {
            {"data folder", "Work"},
            {"device folder", "qarvixProFile"},
            {"device folder", "OnboardDefaultProFile"},
            {"library folder", "qarvixMacro"},
            {"LCD frames folder", "Work"},
            {"LCD download folder", "Work"},
            {"link to the library folder", "qarvixMacro"},
            {"link to the profile file", "Work"},
            {"link to a new file inside", "Work"},
            {"elsewhere", "qarvixMacro"},
            {"beside, named like the data folder", "qarvixMacro"},
        };
        // Crosses the three exports with the eleven targets, which gives 33 rows. A target added
        // above is thereby tried with all three.
        for (const char *exportOf : {"profile", "on-board", "macro"}) {
            for (const auto &t : targets)
                QTest::addRow("%s, %s, %s", exportOf, t.target, t.name) << exportOf << t.target << t.name;
        }
    }
    void exportsIntoTheProgramsFolder()
    {
        QFETCH(QString, exportOf);
        QFETCH(QString, target);
        QFETCH(QString, name);
        MacroDevicePages pages(33);
        DDevicePage &devicePage = pages.devicePage;
        DMacroPage &macroPage = pages.macroPage;
        // The device folder below is cut from the profile path, so the path has to be set before
        // the test goes on.
        QVERIFY(testsupport::waitUntil([&devicePage] {
            return !devicePage.m_profileXmlPath.isEmpty() && devicePage.m_currentHid
                   && devicePage.m_currentHid->isLoopRunning();
        }));
        DDataManager *data = DDataManager::getInstance();
        const QString deviceFolder = QFileInfo(devicePage.m_profileXmlPath).path();
        testsupport::ScratchDir outside(QStringLiteral("outside"));
        // The scratch folder is the default. The targets "elsewhere" and the two links to files
        // keep it, because there the chosen folder itself is harmless and just the file name in it
        // may lead inside.
        QString folder = outside.path();
        if (target == QLatin1String("data folder")) {
            folder = data->getAppDataDir();
        } else if (target == QLatin1String("device folder")) {
            folder = deviceFolder;
        } else if (target == QLatin1String("library folder")) {
            folder = data->getUserConfigDir();
        } else if (target == QLatin1String("LCD frames folder")) {
            folder = data->getUserGifTempDir();
        } else if (target == QLatin1String("LCD download folder")) {
            folder = data->getUserDownloadingTempDir();
        } else if (target == QLatin1String("link to the library folder")) {
            folder = outside.path() + QStringLiteral("/link");
            // The path of the link lies outside the data folder, so comparing path texts would let
            // it pass. It has to be resolved to be recognised.
            QVERIFY(QFile::link(data->getUserConfigDir(), folder));
        } else if (target == QLatin1String("link to the profile file")) {
            QVERIFY(QFile::link(devicePage.m_profileXmlPath, outside.path() + QLatin1Char('/') + name + ".xml"));
        } else if (target == QLatin1String("link to a new file inside")) {
            // New.xml does not exist, so this link points at nothing yet. Writing through it would
            // create the file in the library folder, and the listing taken afterwards would show
            // one more entry.
            QVERIFY(QFile::link(data->getUserConfigDir() + QStringLiteral("/New.xml"),
                                outside.path() + QLatin1Char('/') + name + ".xml"));
        } else if (target == QLatin1String("beside, named like the data folder")) {
            // The path begins with the data folder's whole path, yet it is a sibling: for
            // "/x/data" it is "/x/dataOld". A comparison of beginnings without the separator would
            // refuse it wrongly. It is emptied first, so a file found there later comes from this
            // run.
            folder = data->getAppDataDir() + QStringLiteral("Old");
            QDir(folder).removeRecursively();
            QVERIFY(QDir().mkpath(folder));
        }
        QStringList asked;
        // Answers yes to whatever is asked, so an export that asks first and writes then is not
        // stopped by the test. It shows up both in the list of questions and in the changed files.
        devicePage.setQuestionAsker([&asked](QWidget *, const QString &, const QString &text) {
            asked << text;
            return true;
        });
        devicePage.setFolderChooser([folder](QWidget *, const QString &, const QString &) { return folder; });
        macroPage.setFolderChooser([folder](QWidget *, const QString &, const QString &) { return folder; });

        // Each export with something in the folder already: the device's
        // files, the library with a macro of the name, a configuration of
        // the name, a frame in the LCD folders.
        pages.store.addMacro(pages.library, "1", name, {keyStep("zz", kUsageZ, "Z", "down")});
        // The macro went straight into the file, so the page has to read the library again before
        // it has a row to export.
        macroPage.loadMacroList();
        if (exportOf == QLatin1String("on-board")) {
            // The on-board configuration is renamed through its own edit field first, because the
            // exported file takes its name from it. The check of the name makes sure that the
            // export aims at the intended file.
            devicePage.onCurIndexChangedSelMode(1);
            QVERIFY(devicePage.onboardPage());
            devicePage.onProfileModifyName();
            namedChild<QLineEdit>(devicePage, "lineEdit_OnboardModifyProfileName")->setText(name);
            devicePage.on_pushButton_OnboardSave_clicked();
            QCOMPARE(devicePage.onboardConfigName(), name);
        }
        for (const QString &lcd : {data->getUserGifTempDir(), data->getUserDownloadingTempDir()}) {
            QFile frame(lcd + QStringLiteral("/0.png"));
            QVERIFY(frame.open(QIODevice::WriteOnly));
            QVERIFY(frame.write("frame") == 5);
        }
        // Taken after the preparation, which writes into the same folder itself. From here on the
        // export is the one step that could change a file there.
        const QStringList before = dataFolderFiles();
        // Guards the comparison below: two empty listings would be equal too, so the library must
        // be seen in the first. The blank ends the path, as the checksum follows it.
        QVERIFY(!before.filter(QRegularExpression(QStringLiteral("^UserConfig/qarvixMacro\\.xml "))).isEmpty());

        QString toast;
        if (exportOf == QLatin1String("profile")) {
            devicePage.onExportProfileChildList(devicePage.m_strCurrentProfileIndex, name);
            toast = devicePage.m_notice->text();
        } else if (exportOf == QLatin1String("on-board")) {
            devicePage.onProfileExport();
            toast = devicePage.m_notice->text();
        } else {
            macroPage.macroListItems.first()->onMacroExport();
            toast = macroPage.notice->text();
        }

        // Checked before the targets part, so a permitted export must leave the program's files
        // alone as well.
        QCOMPARE(dataFolderFiles(), before);
        if (target == QLatin1String("elsewhere") || target == QLatin1String("beside, named like the data folder")) {
            QCOMPARE(toast, exportOf == QLatin1String("macro") ? QStringLiteral("Export macro successful")
                                                                : QStringLiteral("Export profile successful"));
            QVERIFY(QFileInfo(folder + QLatin1Char('/') + name + ".xml").isFile());
            return;
        }
        QCOMPARE(toast, exportOf == QLatin1String("macro")
                            ? QStringLiteral("Export macro failed: the program keeps its own files in this folder")
                            : QStringLiteral("Export profile failed"));
        QCOMPARE(asked, QStringList());
        // Nothing written beside the links either; a link to a file stays a link.
        const bool fileLink = target == QLatin1String("link to the profile file")
                              || target == QLatin1String("link to a new file inside");
        // QDir::System is needed to see the link to the missing New.xml. The link to the library
        // folder is a folder and does not count here, so an empty list is right for it.
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files | QDir::System),
                 fileLink ? QStringList{name + ".xml"} : QStringList());
        if (fileLink)
            QVERIFY(QFileInfo(outside.path() + QLatin1Char('/') + name + ".xml").isSymLink());
    }

    void importRenameBindPlayClearExport()
    {
        MacroDevicePages pages(31);
        xmlInterface &store = pages.store;
        const QString &library = pages.library;
        DDevicePage &devicePage = pages.devicePage;
        DMacroPage &macroPage = pages.macroPage;
        VirtualHidDevice *kb = pages.keyboard;
        // The dialogs' answers, used up from the front. Once a list is empty its chooser returns
        // an empty string, which stands for a cancelled dialog.
        QStringList chosenFiles;
        QStringList chosenFolders;
        macroPage.setFileChooser([&chosenFiles](QWidget *, const QString &, const QString &, const QString &) {
            return chosenFiles.isEmpty() ? QString() : chosenFiles.takeFirst();
        });
        macroPage.setFolderChooser([&chosenFolders](QWidget *, const QString &, const QString &) {
            return chosenFolders.isEmpty() ? QString() : chosenFolders.takeFirst();
        });

        QVERIFY(testsupport::waitUntil([&devicePage] {
            return !devicePage.m_profileXmlPath.isEmpty() && devicePage.m_currentHid
                   && devicePage.m_currentHid->isLoopRunning();
        }));

        // A file with Z down, X down, X up, Z up.
        testsupport::ScratchDir files(QStringLiteral("macrofiles"));
        const QString source = files.path() + QStringLiteral("/Typing.xml");
        store.createXmlFile(source);
        // The strokes are nested: X is pressed and released while Z is held. The playback must
        // therefore show both keys together once, and Z alone before and after.
        store.addMacro(source, "1", "Typing",
                       {keyStep("zz", kUsageZ, "Z", "down"), keyStep("xx", kUsageX, "X", "down"),
                        keyStep("xx", kUsageX, "X", "up"), keyStep("zz", kUsageZ, "Z", "up")});
        chosenFiles << source;
        namedChild<QPushButton>(macroPage, "pushButton_Import")->click();
        QCOMPARE(macroPage.notice->text(), QStringLiteral("Import macro successful"));
        QCOMPARE(macroPage.currentMacroName(), QStringLiteral("Typing"));

        // The new name differs from the file's "Typing", so the later steps can tell that the
        // macro key page and the export use the library's current name.
        DMacroListItem *row = macroPage.macroListItems.first();
        row->onMacroModifyNanme();
        namedChild<QLineEdit>(*row, "lineEdit_MacroName")->setText(QStringLiteral("Zed"));
        namedChild<QPushButton>(*row, "pushButton_Save")->click();
        QCOMPARE(macroPage.notice->text(), QStringLiteral("Modify macro name successful"));

        // Bound to A with the macro key page, played once.
        devicePage.onKeyboardClicked(4, QStringLiteral("A"));
        devicePage.onCurIndexChanged_Key(1);
        DMacroCmdPage *cmdPage = devicePage.m_macroCmdPage;
        auto *combo = namedChild<QComboBox>(*cmdPage, "comboBox_Macro");
        QCOMPARE(combo->currentText(), QStringLiteral("Zed"));
        namedChild<QRadioButton>(*cmdPage, "radioButton_playOne")->click();
        namedChild<QPushButton>(*cmdPage, "pushButton_OK")->click();
        QCOMPARE(devicePage.m_notice->text(), QStringLiteral("Operate successful"));

        // The steps in order, Z let go in the end.
        const QStringList played{QStringLiteral("1d"), QStringLiteral("1d 1b"), QStringLiteral("1d")};
        // Counted before the key is injected. Taken later, it could skip the first reports of the
        // playback.
        int from = kb->recordsOf(0x04).size();
        kb->injectInput(vr::keyState(0, {0x04}));
        kb->injectInput(vr::keyState(0, {}));
        auto pressed = [&] {
            QStringList seen = keyReports(kb, from);
            // Removes the reports with no key held, since a null QString equals an empty one. The
            // comparison then depends on the order of the held keys and not on how many empty
            // reports come between.
            seen.removeAll(QString());
            return seen;
        };
        QTRY_COMPARE(pressed(), played);
        // The last report must hold no key, or Z would stay pressed on the computer. Taking last()
        // is fine here because the comparison above has already seen reports arrive.
        QTRY_COMPARE(keyReports(kb, from).last(), QString());

        // Cleared: the key's copy follows and plays nothing.
        namedChild<QPushButton>(macroPage, "pushButton_ClearMacroLst")->click();
        QCOMPARE(macroPage.notice->text(), QStringLiteral("Clear record macro successful"));
        QList<MacroStepInfo> bound;
        // Reads the steps kept in the profile for the binding, not those in the library. The clear
        // reaches them through the signal that MacroDevicePages connects from the macro page to
        // the device page.
        store.getBindMacroItems(devicePage.m_profileXmlPath, devicePage.m_strCurrentProfileIndex.toUtf8(), "1", bound);
        QVERIFY(bound.isEmpty());
        from = kb->recordsOf(0x04).size();
        kb->injectInput(vr::keyState(0, {0x04}));
        kb->injectInput(vr::keyState(0, {}));
        // The key's own release report comes; nothing of the macro.
        QTest::qWait(300);
        for (const QString &keys : keyReports(kb, from))
            QVERIFY2(!keys.contains(QLatin1String("1d")), qPrintable(keys));

        // Exported (an empty macro under its name) and imported back.
        chosenFolders << files.path();
        macroPage.macroListItems.first()->onMacroExport();
        QCOMPARE(macroPage.notice->text(), QStringLiteral("Export macro successful"));
        QVERIFY(QFile::exists(files.path() + QStringLiteral("/Zed.xml")));
        chosenFiles << files.path() + QStringLiteral("/Zed.xml");
        namedChild<QPushButton>(macroPage, "pushButton_Import")->click();
        QCOMPARE(macroPage.notice->text(), QStringLiteral("Import macro successful"));
        QList<IndexNamePair> list;
        store.getMacroList(library, list);
        // The import adds a second macro and does not replace the one of the same name. The first
        // keeps index 1, the copy gets 2, and two macros called Zed stand side by side, so a name
        // does not identify a macro.
        QCOMPARE(list.size(), 2);
        QCOMPARE(QByteArray(list.last().index), QByteArray("2"));
        QCOMPARE(QString::fromUtf8(list.last().name), QStringLiteral("Zed"));
    }
};

// Supplies main() with the application object that widgets need and runs the private slots. The
// moc include has to follow because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestMacroEndToEnd)
#include "tst_macroendtoend.moc"
