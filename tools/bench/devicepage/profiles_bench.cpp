// qarvix_profiles_bench: the software-profile panel of the device page with a
// virtual keyboard and a profile file of ten used profiles (profilefilegen.h).
//
// Measures, each with its median and 99th percentile:
//   - a switch by a click on a row: the page's slot, and until the keyboard
//     received the light reports the switch queues (0x07 and 0x08);
//   - Add (a new profile with its default records) and, each time, the
//     delete that makes room for the next;
//   - Reset of the current profile (the question answered Yes);
// with the whole-file writes of the profile file per step (inotify on its
// folder: the store saves a whole file by renaming a finished temporary file
// over it) and the longest GUI-thread stall (the longest gap between the
// ticks of a 1 ms timer). Goal: no stall over 100 ms.
//
// Run it with its own XDG_DATA_HOME and QT_QPA_PLATFORM=offscreen (the
// tools/bench/run script does).

#include "../benchkeyboard.h"
#include "../benchdevices.h"
#include "../benchstats.h"
#include "../profilefilegen.h"
#include "profilefilewrites.h"

#include "ddatamanager.h"
#include "ddevicepage.h"
#include "hidbackend.h"
#include "hidstructinfo.h"
#include "mainhidinterface.h"
#include "pathsafetext.h"
#include "profilelistitem.h"
#include "virtualhidbus.h"
#include "xmlinterface.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kRounds = 40;
const char kProfileFileName[] = "qarvixProFile.xml";

// The longest gap between the ticks of a 1 ms timer on the GUI thread.
class StallProbe : public QObject
{
public:
    StallProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_last = benchstats::nowNs();
        m_timer.start(1);
    }
    void tick()
    {
        const qint64 now = benchstats::nowNs();
        m_max = std::max(m_max, double(now - m_last) / 1e6);
        m_last = now;
    }
    double takeMax()
    {
        tick();
        const double max = m_max;
        m_max = 0;
        return max;
    }

private:
    QTimer m_timer;
    qint64 m_last = 0;
    double m_max = 0;
};

int takeProfileWrites(int fd)
{
    return benchprofile::takeProfileWrites(fd, kProfileFileName);
}

void print(const char *what, const std::vector<double> &ms, const std::vector<int> &writes)
{
    std::printf("%s: median %.1f ms, p99 %.1f ms (%zu); whole-file writes median %.0f, max %.0f\n", what,
                benchstats::median(ms), benchstats::percentile(ms, 0.99), ms.size(), benchstats::median(writes),
                benchstats::percentile(writes, 1.0));
}

} // namespace

int main(int argc, char *argv[])
{
    benchstats::quietQtMessages();
    QApplication app(argc, argv);
    VirtualHidBus bus;
    HidBackend::install(&bus);
    DDataManager::getInstance()->loadThemeColors(0);
    const QString model = QStringLiteral("BalmunRGB");
    const VirtualDeviceScenario s = benchkeyboard::scenario(model);
    const QString serial = s.serial;

    // The device's file: ten used profiles, written before the device comes.
    const QString folder = benchdevices::profileFolder(model, serial);
    const QString profilePath = folder + QLatin1Char('/') + QLatin1String(kProfileFileName);
    if (!benchprofile::writeProfileFile(profilePath, 10)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(profilePath));
        return 3;
    }

    xmlInterface store;
    DDevicePage page;
    VirtualHidDevice *kb = benchkeyboard::load(page, store, bus, s);
    if (!kb) {
        std::fprintf(stderr, "the keyboard was not loaded\n");
        return 3;
    }

    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CLOSE_WRITE) < 0) {
        std::fprintf(stderr, "inotify is not available\n");
        return 3;
    }
    StallProbe probe;
    // The panel, as a click on the profile name opens it.
    QLabel *label = page.findChild<QLabel *>(QStringLiteral("label_currentProfileName"));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    benchstats::runEventLoop(100);
    takeProfileWrites(watch);
    probe.takeMax();

    // ---- Row switches ------------------------------------------------------
    std::vector<double> slotMs, reportsMs;
    std::vector<int> switchWrites;
    bool ok = true;
    for (int i = 0; i < kRounds; ++i) {
        const QList<profileListItem *> rows = page.findChildren<profileListItem *>();
        profileListItem *target = nullptr;
        for (profileListItem *row : rows)
            if (!row->isSelected() && !target && row->isVisible() && row->profileIndex().toInt() == (i % 9) + 1)
                target = row;
        if (!target)
            target = rows.value(i % rows.size());
        const int light = kb->countOf(0x07), side = kb->countOf(0x08);
        const qint64 t0 = benchstats::nowNs();
        QMouseEvent rowPress(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &rowPress);
        const qint64 t1 = benchstats::nowNs();
        ok = benchstats::waitFor([&] { return kb->countOf(0x07) > light && kb->countOf(0x08) > side; }, 2000) && ok;
        const qint64 t2 = benchstats::nowNs();
        slotMs.push_back(double(t1 - t0) / 1e6);
        reportsMs.push_back(double(t2 - t0) / 1e6);
        benchstats::runEventLoop(20);
        switchWrites.push_back(takeProfileWrites(watch));
    }
    const double switchStall = probe.takeMax();

    // ---- Add (and the delete that makes room) ------------------------------
    std::vector<double> addMs, deleteMs;
    std::vector<int> addWrites, deleteWrites;
    for (int i = 0; i < kRounds; ++i) {
        // Room for one: the highest profile goes (it is never the current one).
        QList<IndexNamePair> list;
        store.getConfigList(profilePath, list);
        const QString last = QString::fromUtf8(list.last().index);
        profileListItem *lastRow = nullptr;
        for (profileListItem *row : page.findChildren<profileListItem *>())
            if (row->profileIndex() == last && row->isVisible())
                lastRow = row;
        qint64 t0 = benchstats::nowNs();
        if (lastRow && !lastRow->isSelected())
            emit lastRow->sigDeleteProfile(last, lastRow->profileName());
        deleteMs.push_back(double(benchstats::nowNs() - t0) / 1e6);
        benchstats::runEventLoop(10);
        deleteWrites.push_back(takeProfileWrites(watch));

        t0 = benchstats::nowNs();
        QMetaObject::invokeMethod(&page, "on_pushButton_Add_clicked");
        addMs.push_back(double(benchstats::nowNs() - t0) / 1e6);
        benchstats::runEventLoop(10);
        addWrites.push_back(takeProfileWrites(watch));
    }
    const double addStall = probe.takeMax();

    // ---- Reset of the current profile ----------------------------------------
    std::vector<double> resetMs;
    std::vector<int> resetWrites;
    for (int i = 0; i < kRounds; ++i) {
        const qint64 t0 = benchstats::nowNs();
        QMetaObject::invokeMethod(&page, "onResetoreCurrentProfile");
        resetMs.push_back(double(benchstats::nowNs() - t0) / 1e6);
        benchstats::runEventLoop(10);
        resetWrites.push_back(takeProfileWrites(watch));
    }
    const double resetStall = probe.takeMax();
    close(watch);
    page.stopLightSync();
    page.stopAllDevices();
    if (!ok) {
        std::fprintf(stderr, "a row switch did not reach the keyboard\n");
        return 3;
    }

    print("profile row switch, the page's slot (10 profiles)", slotMs, switchWrites);
    std::printf("profile row switch until the keyboard received 0x07 and 0x08: median %.1f ms, p99 %.1f ms\n",
                benchstats::median(reportsMs), benchstats::percentile(reportsMs, 0.99));
    print("add profile", addMs, addWrites);
    print("delete profile", deleteMs, deleteWrites);
    print("reset profile", resetMs, resetWrites);
    const double worst = std::max({switchStall, addStall, resetStall});
    std::printf("longest GUI stall: switches %.1f ms, add and delete %.1f ms, reset %.1f ms; goal no stall over "
                "100 ms: %s\n",
                switchStall, addStall, resetStall, worst <= 100 ? "met" : "NOT met");
    return 0;
}
