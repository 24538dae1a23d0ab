// qarvix_settings_bench: what the settings dialog costs the GUI thread.
//
//   qarvix_settings_bench [--runs N]
//
// 1. The settings button of the main window (one virtual keyboard) until the
//    dialog has painted: creating the dialog, its form, the About page and
//    the restyle, the overlay, and the first paint. N runs (default 100).
// 2. A language switch in the dialog until the dialog, the main window, the
//    device page, the macro page and the home page are retranslated (the
//    translations of the build's translation folder, German and English
//    in turn). N runs.
// Median and 99th percentile in ms. Run it with its own XDG_DATA_HOME and
// QT_QPA_PLATFORM=offscreen (the tools/bench/run script does).

#include "../benchstats.h"

#include "ddatamanager.h"
#include "ddevicepage.h"
#include "devicenotifier.h"
#include "dmainwidget.h"
#include "dsettingsdia.h"
#include "hidbackend.h"
#include "mainhidinterface.h"
#include "qtlinguist.h"
#include "virtualdevicenotifier.h"
#include "virtualhidbus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>

#include <cstdio>
#include <cstring>
#include <vector>

using namespace benchstats;

namespace {

// Notes the first paint of a settings dialog after it was armed.
class PaintWatch : public QObject
{
public:
    qint64 paintedNs = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !paintedNs && qobject_cast<DSettingsDia *>(watched))
            paintedNs = nowNs();
        return false;
    }
};

QAbstractButton *settingsButton(DMainWidget &w)
{
    return w.findChild<QAbstractButton *>(QStringLiteral("pushButton_Setting"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quietQtMessages();
    int runs = 100;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    }

    VirtualHidBus bus;
    HidBackend::install(&bus);
    bus.addDevice(VirtualDeviceScenario::keyboard(QStringLiteral("BalmunRGB")));
    DeviceNotifier::installFactory([&bus](QObject *parent) { return new VirtualDeviceNotifier(&bus, parent); });
    DMainWidget w;
    DeviceNotifier::installFactory({});
    QtLinguist linguist;
    w.setLanguageSwitch([&linguist](int language) {
        return linguist.loadTranslationFile(language, DDataManager::getInstance()->getAppDirPath()
                                                          + QStringLiteral("/translation/") + linguist.fileNameOf(language));
    });
    w.resize(1300, 760);
    w.show();
    waitFor([&] { return !w.scanner()->isScanning() && w.devicePage()->getDeviceLinkMap().size() == 1; }, 10000);
    runEventLoop(300);

    // 1. Settings click until painted.
    PaintWatch watch;
    app.installEventFilter(&watch);
    std::vector<double> openMs;
    for (int i = 0; i < runs; ++i) {
        watch.paintedNs = 0;
        qint64 t0 = 0;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!watch.paintedNs)
                return;
            poll.stop();
            openMs.push_back(double(watch.paintedNs - t0) / 1e6);
            if (auto *d = w.findChild<DSettingsDia *>())
                d->reject();
        });
        poll.start();
        t0 = nowNs();
        settingsButton(w)->click();
        runEventLoop(0);
    }
    app.removeEventFilter(&watch);

    // 2. Language switches inside one open dialog.
    std::vector<double> switchMs;
    bool allSwitched = true;
    QTimer::singleShot(50, [&] {
        auto *d = w.findChild<DSettingsDia *>();
        auto *combo = d->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
        int signals_ = 0;
        QObject::connect(d, &DSettingsDia::sigUpdataAllUI, [&signals_] { ++signals_; });
        for (int i = 0; i < runs; ++i) {
            const int before = signals_;
            const qint64 t0 = nowNs();
            combo->setCurrentIndex(i % 2 ? 1 : 8); // English, Deutsch
            switchMs.push_back(double(nowNs() - t0) / 1e6);
            allSwitched = allSwitched && signals_ == before + 1;
        }
        d->reject();
    });
    settingsButton(w)->click();

    std::printf("settings click until painted  median_ms=%.3f p99_ms=%.3f runs=%zu\n", median(openMs),
                percentile(openMs, 0.99), openMs.size());
    std::printf("language switch, all pages    median_ms=%.3f p99_ms=%.3f runs=%zu switched=%s\n", median(switchMs),
                percentile(switchMs, 0.99), switchMs.size(), allSwitched ? "yes" : "NO");
    w.devicePage()->stopAllDevices();
    HidBackend::install(nullptr);
    return 0;
}
