// qarvix_idle_bench: what the whole program costs while the user does
// nothing, run through the program's own start-up (qarvixMain) on virtual
// devices.
//
//   qarvix_idle_bench [--runs N] [--seconds S] [--cases NAME,NAME...]
//       Runs every case (or the ones named) N times (default 5), each in a
//       process of its own
//       with a private home, the cases of one round side by side; reads the
//       process's CPU time (utime + stime of /proc/<pid>/stat) over S
//       seconds (default 30) once the case has settled, and prints the
//       median and the largest share of one core per case, one a line.
//   qarvix_idle_bench --case NAME
//       One program in the state NAME; prints "ready" once it is there and
//       runs until it is killed. The cases:
//         none     no device, home page
//         home     a keyboard and a mouse, home page
//         tray     a keyboard and a mouse, window hidden (to the tray)
//         device   a keyboard and a mouse, the keyboard's device page with
//                  its animated effect previewed
//         sync     as device, with software light (synchronisation) on
//         upgrade  a keyboard and a mouse whose firmware images are newer:
//                  the first start's upgrade window open, untouched
//
// The program carries the made-up firmware images (as qarvix-virtual does);
// every case but upgrade starts as a second run of this version, so that
// nothing offers an upgrade.
//
// Run it with QT_QPA_PLATFORM=offscreen (the tools/bench/run script does).

#include "../benchstats.h"

#include "ddevicelistitem.h"
#include "ddevicepage.h"
#include "devicenotifier.h"
#include "dmainwidget.h"
#include "dupdatefirmwaredia.h"
#include "hidbackend.h"
#include "lightdealmain.h"
#include "qarvixmain.h"
#include "usersettings.h"
#include "virtualdevicenotifier.h"
#include "virtualhidbus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Case
{
    const char *name;
    const char *label;
    int devices;
};

const Case kCases[] = {
    {"none", "at rest, home page, no device", 0},
    {"home", "at rest, home page, keyboard and mouse", 2},
    {"tray", "at rest, hidden to the tray, keyboard and mouse", 2},
    {"device", "device page of the keyboard, animated preview, keyboard and mouse", 2},
    {"sync", "device page of the keyboard, software light (synchronisation) on, keyboard and mouse", 2},
    {"upgrade", "at rest, firmware upgrade window open (first start), keyboard and mouse", 2},
};

DMainWidget *mainWidget()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *m = qobject_cast<DMainWidget *>(w))
            return m;
    }
    return nullptr;
}

// Puts the program into the case's state, lets it settle and says so.
void enterCase(const QString &name)
{
    DMainWidget *main = mainWidget();
    if (!main) {
        std::fprintf(stderr, "no main window\n");
        QCoreApplication::exit(3);
        return;
    }
    if (name == QLatin1String("tray")) {
        main->hide();
    } else if (name == QLatin1String("device") || name == QLatin1String("sync")) {
        DDevicePage *page = main->devicePage();
        // The keyboard's row, as a click on the home page's keyboard does.
        QString path;
        for (DDeviceListItem *row : page->findChildren<DDeviceListItem *>()) {
            if (row->getDeviceType() == 0)
                path = row->getHidPath();
        }
        page->onHomePageDeviceItemClicked(path);
        main->onHomePageDeviceItemClick(path);
        // The light tab previews the keyboard's effect on its keys.
        if (auto *lightTab = page->findChild<QAbstractButton *>(QStringLiteral("pushButton_Led")))
            lightTab->click();
        if (name == QLatin1String("sync")) {
            auto *box = page->findChild<QAbstractButton *>(QStringLiteral("checkBox_LightSynchronize"));
            if (!box) {
                std::fprintf(stderr, "no synchronisation switch\n");
                QCoreApplication::exit(3);
                return;
            }
            box->click();
        }
    }
    QTimer::singleShot(3000, qApp, [main, name] {
        // The case must be what it says: an animated preview on the device
        // page, frames streamed with synchronisation.
        auto *engine = main->devicePage()->findChild<lightDealMain *>();
        const bool preview = engine && engine->isUiTickerRunning()
                             && engine->isKeyTickerRunning();
        const bool stream = engine && engine->isHidSendTickerRunning();
        const bool wanted = name == QLatin1String("device") || name == QLatin1String("sync");
        if (wanted && (!preview || (name == QLatin1String("sync")) != stream)) {
            std::fprintf(stderr, "case %s: the keyboard's effect is %spreviewed and %sstreamed\n",
                         qPrintable(name), preview ? "" : "not ", stream ? "" : "not ");
            QCoreApplication::exit(3);
            return;
        }
        // Only the upgrade case has the upgrade window, and it is shown.
        const bool upgrade = name == QLatin1String("upgrade");
        DUpdateFirmwareDia *window = main->upgradeWindow();
        if (upgrade != (window && window->isVisible())) {
            std::fprintf(stderr, "case %s: the upgrade window is %sopen\n", qPrintable(name), window ? "" : "not ");
            QCoreApplication::exit(3);
            return;
        }
        std::printf("ready\n");
        std::fflush(stdout);
    });
}

int runCase(int argc, char *argv[], const QString &name, int devices)
{
    auto *bus = new VirtualHidBus; // used by transport threads to the end
    if (devices > 0) {
        VirtualDeviceScenario keyboard = VirtualDeviceScenario::keyboard();
        keyboard.serial = QStringLiteral("%1").arg(1, 32, 10, QLatin1Char('0'));
        bus->addDevice(keyboard);
        VirtualDeviceScenario mouse = VirtualDeviceScenario::mouse();
        mouse.serial = QStringLiteral("%1").arg(2, 32, 10, QLatin1Char('0'));
        bus->addDevice(mouse);
    }
    // A run after the first of this version offers no upgrade; the
    // upgrade case is a first start, which offers it.
    if (name != QLatin1String("upgrade")) {
        const QString appData = qEnvironmentVariable("XDG_DATA_HOME") + QLatin1Char('/')
                                + QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
        UserSettings(appData + QStringLiteral("/UserConfig/QarvixConfig.ini"))
            .setVersionInfo(DefaultSettings().appVersion());
    }
    HidBackend::install(bus);
    DeviceNotifier::installFactory([bus](QObject *parent) { return new VirtualDeviceNotifier(bus, parent); });
    QarvixMainOptions options;
    options.registerAutoStart = false;
    const int code = qarvixMain(argc, argv, [name] {
        // The main window shows after the first scan; the case starts once
        // the device page has had time to open the devices (and, in a first
        // start, the upgrade window 3.3 s after the device list).
        QTimer::singleShot(name == QLatin1String("upgrade") ? 5000 : 2000, qApp, [name] { enterCase(name); });
    }, options);
    std::fflush(stdout);
    std::_Exit(code);
}

// utime + stime of a process, in seconds.
double processCpu(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = f.readAll();
    // The fields after the command name (which may hold spaces) in brackets.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    // utime and stime are fields 14 and 15 of the line, 12 and 13 here.
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

int runAll(const char *self, int runs, int seconds, const QStringList &only)
{
    std::vector<Case> cases;
    for (const Case &c : kCases) {
        if (only.isEmpty() || only.contains(QLatin1String(c.name)))
            cases.push_back(c);
    }
    const int caseCount = int(cases.size());
    std::vector<std::vector<double>> shares(caseCount);
    for (int round = 0; round < runs; ++round) {
        std::vector<std::unique_ptr<QTemporaryDir>> homes;
        std::vector<std::unique_ptr<QProcess>> procs;
        for (int c = 0; c < caseCount; ++c) {
            homes.push_back(std::make_unique<QTemporaryDir>());
            const QString home = homes.back()->path();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
            env.insert(QStringLiteral("HOME"), home);
            if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
                env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            auto proc = std::make_unique<QProcess>();
            proc->setProcessEnvironment(env);
            proc->setProcessChannelMode(QProcess::SeparateChannels);
            if (qEnvironmentVariableIsEmpty("QARVIX_IDLE_STDERR"))
                proc->setStandardErrorFile(QProcess::nullDevice());
            else
                proc->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            proc->start(QString::fromLocal8Bit(self),
                        {QStringLiteral("--case"), QString::fromLatin1(cases[c].name)});
            procs.push_back(std::move(proc));
        }
        // Each case's window opens once its program is ready.
        std::vector<double> cpu0(caseCount, -1), cpu1(caseCount, -1);
        std::vector<qint64> t0(caseCount, 0), t1(caseCount, 0);
        for (int c = 0; c < caseCount; ++c) {
            QProcess &p = *procs[c];
            bool ready = false;
            while (!ready && p.waitForReadyRead(60000)) {
                while (p.canReadLine())
                    ready = ready || p.readLine().startsWith("ready");
            }
            if (!ready) {
                std::fprintf(stderr, "case %s did not get ready\n", cases[c].name);
                return 1;
            }
            cpu0[c] = processCpu(p.processId());
            t0[c] = benchstats::nowNs();
        }
        QThread::sleep(unsigned(seconds));
        for (int c = 0; c < caseCount; ++c) {
            // The windows began a little apart: each ends S seconds after its start.
            const qint64 end = t0[c] + qint64(seconds) * 1000000000LL;
            while (benchstats::nowNs() < end)
                QThread::msleep(10);
            cpu1[c] = processCpu(procs[c]->processId());
            t1[c] = benchstats::nowNs();
            if (cpu0[c] < 0 || cpu1[c] < 0) {
                std::fprintf(stderr, "case %s ended early\n", cases[c].name);
                return 1;
            }
            shares[c].push_back((cpu1[c] - cpu0[c]) / (double(t1[c] - t0[c]) / 1e9) * 100);
        }
        for (auto &p : procs) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    for (int c = 0; c < caseCount; ++c) {
        std::printf("idle CPU, whole program, %s: median %.2f %% of one core, p99 %.2f %% (%d runs of %d s)\n",
                    cases[c].label, benchstats::median(shares[c]), benchstats::percentile(shares[c], 0.99),
                    int(shares[c].size()), seconds);
    }
    if (caseCount != int(sizeof kCases / sizeof kCases[0]))
        return 0;
    const double floor = benchstats::median(shares[0]);
    std::printf("idle CPU above the no-device floor, per device: home page %.3f %%, hidden %.3f %% "
                "(goal at most 0.1 %%); device page with preview %.2f %% (goal at most 3 %%)\n",
                (benchstats::median(shares[1]) - floor) / 2, (benchstats::median(shares[2]) - floor) / 2,
                benchstats::median(shares[3]));
    // The same program and devices on the home page, without the window.
    std::printf("idle CPU of the open upgrade window, above the home page: median %.2f %% of one core "
                "(goal at most 0.5 %%)\n",
                benchstats::median(shares[5]) - benchstats::median(shares[1]));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 5;
    int seconds = 30;
    QString caseName;
    QStringList only;
    std::vector<char *> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc)
            seconds = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--cases") && i + 1 < argc)
            only = QString::fromLatin1(argv[++i]).split(QLatin1Char(','));
        else if (!std::strcmp(argv[i], "--case") && i + 1 < argc)
            caseName = QString::fromLatin1(argv[++i]);
        else
            rest.push_back(argv[i]);
    }
    if (caseName.isEmpty())
        return runAll(argv[0], runs, seconds, only);
    for (const Case &c : kCases) {
        if (caseName == QLatin1String(c.name)) {
            int restArgc = int(rest.size());
            rest.push_back(nullptr);
            return runCase(restArgc, rest.data(), caseName, c.devices);
        }
    }
    std::fprintf(stderr, "unknown case %s\n", qPrintable(caseName));
    return 2;
}
