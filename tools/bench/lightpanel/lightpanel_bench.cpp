// qarvix_lightpanel_bench: the device page's light area with a virtual
// keyboard.
//
//   qarvix_lightpanel_bench
//       Loads a keyboard, opens the light tab, chooses Static and then
//       measures:
//         - drag to preview: drags over the panel's colour wheel (mouse
//           events on its SVColorArea child: a press on the value ring,
//           moves with the button held, a release); from the release, the
//           step that commits the drag, until a key of the keyboard picture
//           shows the new colour (the page's preview through the light
//           engine), median and 99th percentile over the drags;
//         - whole-file profile writes per user action: a pick on the hue
//           disc, the moves of the drags (none expected), their releases
//           (one each), OK, an effect button, the light switch.
//
// Run it with its own XDG_DATA_HOME and QT_QPA_PLATFORM=offscreen (the
// tools/bench/run script does).
//
// Profile writes are counted with inotify on the device's profile folder:
// the store saves a whole file by renaming a finished temporary file over it
// (IN_MOVED_TO); a direct write shows as IN_CLOSE_WRITE.

#include "../benchstats.h"

#include "colorwheeltool.h"
#include "custombutton.h"
#include "ddatamanager.h"
#include "ddevicepage.h"
#include "hidbackend.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "mainhidinterface.h"
#include "virtualhidbus.h"
#include "xmlinterface.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kDrags = 100;
constexpr int kMovesPerDrag = 8;

SupportedHidInfo supportedKeyboard()
{
    SupportedHidInfo s;
    qstrncpy(s.hidType, "keyboard", sizeof s.hidType);
    qstrncpy(s.Vid, "0416", sizeof s.Vid);
    qstrncpy(s.Pid, "B23C", sizeof s.Pid);
    s.type = 0;
    qstrncpy(s.nucName, "bench", sizeof s.nucName);
    return s;
}

// Runs the event loop until done() or timeoutMs; false on time-out.
bool spinUntil(const std::function<bool()> &done, int timeoutMs = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

QString profileFile()
{
    QDirIterator it(DDataManager::getInstance()->getUserConfigDir(), {QStringLiteral("qarvixProFile.xml")},
                    QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

// Counts whole-file saves in one folder.
class WriteCounter
{
public:
    explicit WriteCounter(const QString &folder)
    {
        m_fd = inotify_init1(IN_NONBLOCK);
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~WriteCounter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    // The saves since the last call.
    int take()
    {
        QCoreApplication::processEvents();
        int n = 0;
        alignas(inotify_event) char buf[4096];
        for (;;) {
            const ssize_t len = read(m_fd, buf, sizeof buf);
            if (len <= 0)
                break;
            for (ssize_t i = 0; i < len;) {
                auto *e = reinterpret_cast<inotify_event *>(buf + i);
                const QString name = QString::fromLocal8Bit(e->len ? e->name : "");
                if (name == QLatin1String("qarvixProFile.xml"))
                    ++n;
                i += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
        return n;
    }

private:
    int m_fd = -1;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VirtualHidBus bus;
    HidBackend::install(&bus);
    DDataManager::getInstance()->loadThemeColors(0);
    DDataManager::getInstance()->setSupportHidList({supportedKeyboard()});
    DDataManager::getInstance()->setKeyNumMap({{QStringLiteral("BalmunRGB"), 87}});
    QDir(DDataManager::getInstance()->getUserConfigDir()).removeRecursively();
    QDir().mkpath(DDataManager::getInstance()->getUserConfigDir());

    xmlInterface store;
    const QString macroPath = DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/qarvixMacro.xml");
    store.createXmlFile(macroPath);
    int rc = 0;
    {
        DDevicePage page;
        page.setMacroStore(macroPath.toUtf8().constData(), &store);
        page.resize(1400, 900);
        page.show();
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
        s.serial = QStringLiteral("%1").arg(7, 32, 10, QLatin1Char('0'));
        s.effects = {0, 1, 2, 3, 10};
        VirtualHidDevice *kb = bus.addDevice(s);
        hidStructInfo info;
        info.vid = s.vid;
        info.pid = s.pid;
        qstrncpy(info.hidPath, kb->vendorPath().toLatin1().constData(), sizeof info.hidPath);
        qstrncpy(info.hidName, "BalmunRGB", sizeof info.hidName);
        info.type = 0;
        if (!page.updateHidDeviceList({info}))
            page.hidDeviceConnectChanged(true, QStringLiteral("hidPath"));
        if (!spinUntil([&] {
                return page.getCurrentHidInterface() && page.getCurrentHidInterface()->isLoopRunning()
                       && !profileFile().isEmpty();
            })) {
            std::fprintf(stderr, "the keyboard was not loaded\n");
            return 1;
        }
        const QString path = profileFile();
        WriteCounter writes(QFileInfo(path).absolutePath());
        auto *panel = page.findChild<ColorWheelTool *>();
        auto *view = page.findChild<keyboardPage *>();
        page.onCurIndexChangedMainPage(1);
        spinUntil([] { return false; }, 200);
        std::printf("profile file writes for opening the light tab: %d whole-file rewrites\n", writes.take());
        if (auto *staticButton = page.findChild<CustomButton *>(QStringLiteral("toolButton_Static")))
            staticButton->click();
        spinUntil([] { return false; }, 200);
        std::printf("profile file writes for an effect button: %d whole-file rewrites\n", writes.take());

        QWidget *wheel = nullptr;
        for (QWidget *w : panel->findChildren<QWidget *>())
            if (QByteArray(w->metaObject()->className()) == "SVColorArea")
                wheel = w;
        if (!wheel) {
            std::fprintf(stderr, "the panel has no colour wheel\n");
            return 1;
        }

        // A key of the picture that lights: A.
        keyboardButCustom *key = view ? view->keyGrid[3][1] : nullptr;
        auto send = [wheel](QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent e(type, at, button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(wheel, &e);
        };
        // The point of the value ring (radius 70 round the wheel's centre)
        // at a knob position of 0 to 100; the position grows from straight
        // below through the left.
        auto ringPoint = [](double position) {
            const double a = (position * 3.6 - 180.0) * M_PI / 180.0;
            return QPoint(80 + int(std::lround(70 * std::sin(a))), 80 + int(std::lround(70 * std::cos(a))));
        };

        // A saturated colour picked in the hue disc: press and release.
        send(QEvent::MouseButtonPress, QPoint(125, 80), Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, QPoint(125, 80), Qt::LeftButton, Qt::NoButton);
        spinUntil([] { return false; }, 100);
        std::printf("profile file writes for a pick on the hue disc: %d whole-file rewrites\n", writes.take());

        // Drags on the value ring: press, kMovesPerDrag moves with the
        // button held, release. The panel holds its update back while the
        // button is down, so the release is the step that reaches the
        // preview; the moves must reach neither the preview nor the file.
        std::vector<double> latencies;
        int movePreviews = 0;
        int moveWrites = 0;
        int releaseWrites = 0;
        for (int d = 0; d < kDrags; ++d) {
            const double from = 10 + (d * 7) % 50;
            const double to = from + 20 + (d % 3) * 5;
            send(QEvent::MouseButtonPress, ringPoint(from), Qt::LeftButton, Qt::LeftButton);
            const QColor atPress = key ? key->getLightColor() : QColor();
            for (int m = 1; m <= kMovesPerDrag; ++m)
                send(QEvent::MouseMove, ringPoint(from + (to - from) * m / kMovesPerDrag), Qt::NoButton,
                     Qt::LeftButton);
            QCoreApplication::processEvents();
            if (key && key->getLightColor() != atPress)
                ++movePreviews;
            moveWrites += writes.take();
            const QColor before = key ? key->getLightColor() : QColor();
            const qint64 t0 = benchstats::nowNs();
            send(QEvent::MouseButtonRelease, ringPoint(to), Qt::LeftButton, Qt::NoButton);
            if (spinUntil([&] { return key && key->getLightColor() != before; }, 2000))
                latencies.push_back((benchstats::nowNs() - t0) / 1e6);
            releaseWrites += writes.take();
        }
        std::printf("drags on the value ring: %d, each of %d moves with the button held\n", kDrags, kMovesPerDrag);
        std::printf("previews during the moves: %d\n", movePreviews);
        std::printf("profile file writes during the moves: %d whole-file rewrites in %d moves\n", moveWrites,
                    kDrags * kMovesPerDrag);
        std::printf("profile file writes at the releases: %d whole-file rewrites for %d drags\n", releaseWrites,
                    kDrags);
        std::printf("drag release to preview frame: median %.2f ms, p99 %.2f ms (%zu of %d drags shown)\n",
                    benchstats::median(latencies), benchstats::percentile(latencies, 0.99), latencies.size(),
                    kDrags);

        panel->saveLightEffect();
        spinUntil([&] { return kb->lightState().keyboardWrites > 0; }, 3000);
        std::printf("profile file writes for OK: %d whole-file rewrites\n", writes.take());

        if (auto *onOff = page.findChild<QPushButton *>(QStringLiteral("pushButton_LightOnOff")))
            onOff->click();
        std::printf("profile file writes for the light switch: %d whole-file rewrites\n", writes.take());
        if (auto *sync = page.findChild<QCheckBox *>(QStringLiteral("checkBox_LightSynchronize")))
            sync->click();
        std::printf("profile file writes for the synchronisation box: %d whole-file rewrites\n", writes.take());
        if (latencies.size() < size_t(kDrags) / 2)
            rc = 1;
        page.stopAllDevices();
    }
    HidBackend::install(nullptr);
    return rc;
}
