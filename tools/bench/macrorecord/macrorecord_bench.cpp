// qarvix_macrorecord_bench: recording and step editing on the macro page
// with a large library, the device page of a virtual keyboard listening.
//
//   qarvix_macrorecord_bench [--macros N] [--steps N] [--runs N]
//
// A library of N macros (default 200) of N steps each (default 40), the
// keyboard's profile file binding the edited macro (two steps fewer, so
// that Insert has room) to a key in each of its five profiles. Figures, each as median and 99th percentile:
//  - recording: from a key or button event handed to the capture's
//    procedure to its row shown (painted), for every row up to 40;
//  - Insert, Modify, Move and Delete of a step of a 40-step macro: the wall
//    time of one edit (the page's work and the device page's rewrite of the
//    bound copies), the longest stall of the GUI thread around it, and the
//    whole-file rewrites of the library and of the profile file it makes
//    (renames of the stores' atomic saves, watched with inotify).

#include "../benchstats.h"
#include "../macrolibrary.h"

#include "dcatchkeyandmouseitem.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "dmacropage.h"
#include "hidbackend.h"
#include "hidstructinfo.h"
#include "virtualhidbus.h"
#include "windowshookinterface.h"
#include "winhooktypes.h"
#include "xmlinterface.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>


#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace benchstats;

// The longest gap between the ticks of a 1 ms timer while it runs.
class StallMeter : public QObject
{
public:
    StallMeter() { startTimer(1, Qt::PreciseTimer); }
    void reset()
    {
        last = nowNs();
        longest = 0;
    }
    double longestMs()
    {
        timerEvent(nullptr);
        return double(longest) / 1e6;
    }

protected:
    void timerEvent(QTimerEvent *) override
    {
        const qint64 now = nowNs();
        longest = std::max(longest, now - last);
        last = now;
    }

private:
    qint64 last = nowNs();
    qint64 longest = 0;
};

void print(const char *what, const std::vector<double> &v, const char *unit = "ms")
{
    std::printf("%s: median %.2f %s, p99 %.2f %s (%zu runs)\n", what, median(v), unit, percentile(v, 0.99), unit,
                v.size());
}

double elapsedMs(qint64 since)
{
    return double(nowNs() - since) / 1e6;
}

SupportedHidInfo supportedKeyboard()
{
    SupportedHidInfo s;
    setFixedText(s.hidType, "keyboard");
    setFixedText(s.Vid, "0416");
    setFixedText(s.Pid, "B23C");
    s.type = 0;
    setFixedText(s.nucName, "bench");
    return s;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    QApplication app(argc, argv);
    quietQtMessages();
    const benchmacros::LibraryOptions options(app.arguments());

    WindowsHookInterface::setCaptureSource(WindowsHookInterface::CaptureSource::Injected);
    DDataManager *data = DDataManager::getInstance();
    data->loadThemeColors(0);
    data->setSupportHidList({supportedKeyboard()});
    const QString configDir = data->getUserConfigDir();
    QDir().mkpath(configDir);
    const QString library = configDir + QStringLiteral("/qarvixMacro.xml");
    xmlInterface store;
    store.createXmlFile(library);
    const QList<MacroStepInfo> steps = benchmacros::makeSteps(options.stepsPerMacro);
    // The edited macro has two rows free, so that Insert is not refused.
    const QList<MacroStepInfo> edited = benchmacros::makeSteps(options.stepsPerMacro - 2);
    for (int i = 1; i <= options.macros; ++i)
        store.addMacro(library, QByteArray::number(i), QStringLiteral("Macro %1").arg(i), i == 1 ? edited : steps);

    auto bus = std::make_unique<VirtualHidBus>();
    HidBackend::install(bus.get());
    VirtualDeviceScenario scenario = VirtualDeviceScenario::keyboard(QStringLiteral("BalmunRGB"));
    scenario.serial = QStringLiteral("%1").arg(37, 32, 10, QLatin1Char('0'));
    VirtualHidDevice *kb = bus->addDevice(scenario);
    DDevicePage devicePage;
    devicePage.setMacroStore(library.toLocal8Bit().constData(), &store);
    hidStructInfo info;
    info.vid = kb->scenario().vid;
    info.pid = kb->scenario().pid;
    setFixedText(info.hidPath, kb->vendorPath().toLatin1().constData());
    setFixedText(info.hidName, "BalmunRGB");
    info.type = 0;
    if (!devicePage.updateHidDeviceList({info}))
        devicePage.hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
    // The profile file appears in the device's folder once it is loaded.
    QString profile;
    waitFor([&] {
        QDirIterator it(configDir, {QStringLiteral("qarvixProFile.xml")}, QDir::Files, QDirIterator::Subdirectories);
        if (it.hasNext())
            profile = it.next();
        return !profile.isEmpty();
    }, 20000);
    if (profile.isEmpty()) {
        std::fprintf(stderr, "the virtual keyboard was not loaded\n");
        return 1;
    }
    runEventLoop(300);
    // Macro 1 bound to a key in five profiles.
    for (int p = 2; p <= 5; ++p)
        store.addConfig(profile, QByteArray::number(p), QStringLiteral("P%1").arg(p).toUtf8(), "", "", 0);
    for (int p = 1; p <= 5; ++p) {
        store.addCustomKeyInfo(profile, QByteArray::number(p), "4", "A", "1", "1", "2", "1");
        store.addBindMacro(profile, QByteArray::number(p), edited, "1", "Macro 1");
    }

    DMacroPage page;
    page.setMacroFile(library.toLocal8Bit().constData(), &store);
    QObject::connect(&page, &DMacroPage::sigMacroListHaveChanged, &devicePage,
                     &DDevicePage::sigMacroListHaveChangedSendToDevice);
    page.resize(1200, 791);
    page.show();
    page.updateTheme();
    page.setPageShowing(true);
    QApplication::processEvents();

    // ---- Recording: event to row shown -----------------------------------
    // A fresh empty macro for each run; key strokes and clicks alternate.
    std::vector<double> toRow;
    for (int r = 0; r < std::max(1, options.runs / 8); ++r) {
        store.addMacro(library, "9999", "Recorded");
        page.loadMacroList();
        QApplication::processEvents();
        page.onMacroItemMouseClicked(QStringLiteral("9999"), QStringLiteral("Recorded"));
        page.toggleRecord();
        quint32 t = 1000;
        for (int row = 0; row < 40; row += 2) {
            for (bool press : {true, false}) {
                const qint64 start = nowNs();
                if (row % 4 == 0) {
                    KBDLLHOOKSTRUCT k{0x41, 0x1E, press ? 0u : LLKHF_UP, t, 0};
                    keyboardHookProc(HC_ACTION, press ? WM_KEYDOWN : WM_KEYUP, reinterpret_cast<LPARAM>(&k));
                } else {
                    MSLLHOOKSTRUCT m{{0, 0}, 0, 0, t, 0};
                    mouseHookProc(HC_ACTION, press ? WM_LBUTTONDOWN : WM_LBUTTONUP, reinterpret_cast<LPARAM>(&m));
                }
                page.repaint();
                toRow.push_back(elapsedMs(start));
                t += 50;
            }
        }
        page.toggleRecord();
        store.removeElementByIndex(library, "9999");
        QApplication::processEvents();
    }

    // ---- Editing macro 1 --------------------------------------------------
    page.onMacroItemMouseClicked(QStringLiteral("1"), QStringLiteral("Macro 1"));
    QApplication::processEvents();
    benchmacros::RewriteCounter counter;
    counter.watch(library);
    counter.watch(profile);
    StallMeter stalls;
    const auto rowAt = [&page](int i) {
        auto *layout = page.findChild<QWidget *>(QStringLiteral("scrollAreaWidgetContents_3"))->layout();
        return qobject_cast<DCatchKeyAndMouseItem *>(layout->itemAt(i)->widget());
    };
    const auto button = [&page](const char *name) { return page.findChild<QPushButton *>(QLatin1String(name)); };
    // A key captured for Insert and Modify.
    KBDLLHOOKSTRUCT b{0x42, 0x30, 0, 1, 0};
    keyboardHookProc(HC_ACTION, WM_KEYDOWN, reinterpret_cast<LPARAM>(&b));
    b.flags = LLKHF_UP;
    keyboardHookProc(HC_ACTION, WM_KEYUP, reinterpret_cast<LPARAM>(&b));

    struct Edit
    {
        const char *name;
        std::vector<double> wall, stall;
        std::vector<int> libraryWrites, profileWrites;
    };
    Edit edits[4] = {{"Insert", {}, {}, {}, {}}, {"Modify", {}, {}, {}, {}}, {"Move", {}, {}, {}, {}},
                     {"Delete", {}, {}, {}, {}}};
    const auto measure = [&](Edit &edit, const std::function<void()> &action) {
        counter.take(library);
        counter.take(profile);
        stalls.reset();
        const qint64 start = nowNs();
        action();
        page.repaint();
        edit.wall.push_back(elapsedMs(start));
        QApplication::processEvents();
        edit.stall.push_back(stalls.longestMs());
        edit.libraryWrites.push_back(counter.take(library));
        edit.profileWrites.push_back(counter.take(profile));
    };
    page.findChild<QRadioButton *>(QStringLiteral("radioButton_InsertAfter"))->click();
    for (int r = 0; r < options.runs; ++r) {
        QTest::mousePress(rowAt(10), Qt::LeftButton);
        measure(edits[0], [&] { button("pushButton_InsertMacro")->click(); }); // 42 rows
        QTest::mousePress(rowAt(12), Qt::LeftButton);
        page.findChild<QLineEdit *>(QStringLiteral("lineEdit_DelayNum"))->setText(QString::number(r));
        measure(edits[1], [&] { button("pushButton_ModifyMacro")->click(); });
        QTest::mousePress(rowAt(20), Qt::LeftButton);
        measure(edits[2], [&] { button(r % 2 ? "pushButton_MoveDown" : "pushButton_MoveUp")->click(); });
        DCatchKeyAndMouseItem *inserted = rowAt(11);
        measure(edits[3], [&] { emit inserted->sigDeleteKeyAndMouseEvent(); }); // back to 40
        QApplication::processEvents();
    }

    std::printf("library of %d macros of %d steps (%lld KiB), profile file of 5 profiles binding macro 1 (%lld KiB)\n",
                options.macros, options.stepsPerMacro, QFileInfo(library).size() / 1024, QFileInfo(profile).size() / 1024);
    print("recording: event to its row shown (rows 1 to 40)", toRow);
    for (Edit &e : edits) {
        std::printf("%s of a step of a %d-step macro:\n", e.name, options.stepsPerMacro - 2);
        print("  wall time (page, library, bound copies)", e.wall);
        print("  longest GUI stall", e.stall);
        std::printf("  whole-file rewrites: library median %.0f (max %.0f), profile median %.0f (max %.0f)\n",
                    median(e.libraryWrites), percentile(e.libraryWrites, 1.0), median(e.profileWrites),
                    percentile(e.profileWrites, 1.0));
    }
    HidBackend::install(nullptr);
    return 0;
}
