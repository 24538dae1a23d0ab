// qarvix_lightpanel_bench: the device page's light area with a virtual
// keyboard.
//
//   qarvix_lightpanel_bench
//       Loads a keyboard, opens the light tab, chooses Static and then
//       measures:
//         - drag to preview: from one step of a colour drag on the light
//           panel until a key of the keyboard picture shows the new colour
//           (the page's preview through the light engine), median and 99th
//           percentile over the steps;
//         - whole-file profile writes per user action: a drag of many steps,
//           its release (one committed change), OK, an effect button, the
//           light switch.
//       When the panel has its colour wheel (a child of class SVColorArea),
//       a step is a mouse move over the wheel with the button held; without
//       it (the least panel) a step is what the wheel announces: the panel's
//       record changed and its sigLightConfigHaveChanged (colour). The output
//       says which one ran.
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

constexpr int kDragSteps = 200;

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
        std::printf("drag: %s\n", wheel ? "mouse moves over the panel's colour wheel"
                                        : "the panel's record and its colour signal (least panel, no wheel)");

        // A key of the picture that lights: A.
        keyboardButCustom *key = view ? view->keyGrid[3][1] : nullptr;
        std::vector<double> latencies;
        if (wheel) {
            const QPoint centre = wheel->rect().center();
            const int radius = std::min(wheel->width(), wheel->height()) / 3;
            QMouseEvent press(QEvent::MouseButtonPress, centre + QPoint(radius, 0), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(wheel, &press);
            for (int i = 0; i < kDragSteps; ++i) {
                const double a = 2 * M_PI * i / kDragSteps;
                const QPoint at = centre + QPoint(int(radius * std::cos(a)), int(radius * std::sin(a)));
                const QColor before = key ? key->getLightColor() : QColor();
                const qint64 t0 = benchstats::nowNs();
                QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(wheel, &move);
                if (spinUntil([&] { return key && key->getLightColor() != before; }, 2000))
                    latencies.push_back((benchstats::nowNs() - t0) / 1e6);
            }
            std::printf("profile file writes in a drag of %d steps: %d whole-file rewrites\n", kDragSteps,
                        writes.take());
            QMouseEvent release(QEvent::MouseButtonRelease, centre + QPoint(radius, 0), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(wheel, &release);
        } else {
            for (int i = 0; i < kDragSteps; ++i) {
                colorInfoData rec = panel->getColorInfoData();
                rec.ledModeR = (i * 37) % 256;
                rec.ledModeG = (i * 91 + 13) % 256;
                rec.ledModeB = 255 - (i * 53) % 256;
                const QColor before = key ? key->getLightColor() : QColor();
                const qint64 t0 = benchstats::nowNs();
                panel->setColorInfoData(rec);
                emit panel->sigLightConfigHaveChanged(0, 0);
                if (spinUntil([&] { return key && key->getLightColor() != before; }, 2000))
                    latencies.push_back((benchstats::nowNs() - t0) / 1e6);
            }
            std::printf("profile file writes in a drag of %d steps: %d whole-file rewrites\n", kDragSteps,
                        writes.take());
        }
        std::printf("drag step to preview frame: median %.2f ms, p99 %.2f ms (%zu of %d steps shown)\n",
                    benchstats::median(latencies), benchstats::percentile(latencies, 0.99), latencies.size(),
                    kDragSteps);
        spinUntil([] { return false; }, 100);
        std::printf("profile file writes at the drag's release: %d whole-file rewrites\n", writes.take());

        panel->saveLightEffect();
        spinUntil([&] { return kb->lightState().keyboardWrites > 0; }, 3000);
        std::printf("profile file writes for OK: %d whole-file rewrites\n", writes.take());

        if (auto *onOff = page.findChild<QPushButton *>(QStringLiteral("pushButton_LightOnOff")))
            onOff->click();
        std::printf("profile file writes for the light switch: %d whole-file rewrites\n", writes.take());
        if (auto *sync = page.findChild<QCheckBox *>(QStringLiteral("checkBox_LightSynchronize")))
            sync->click();
        std::printf("profile file writes for the synchronisation box: %d whole-file rewrites\n", writes.take());
        if (latencies.size() < size_t(kDragSteps) / 2)
            rc = 1;
        page.stopAllDevices();
    }
    HidBackend::install(nullptr);
    return rc;
}
