// The real program with a driver that, once the main window is up, applies
// one theme, shows each page and the settings dialog in turn and saves a
// picture of the screen for each, then quits. On request, in the Black and
// the Light theme, it also pictures the keyboard view of each built-in
// keyboard model over its keyboard picture: with a single selection, with a
// drag rectangle in progress and with a key's hover card open.
//   QARVIX_SHOT_DIR        folder for the pictures (created when missing)
//   QARVIX_SHOT_THEME      theme index 0..4
//   QARVIX_SHOT_KEYBOARDS  1: also the keyboard views
//   QARVIX_SHOT_HOME       1: the home page as virtual devices come: its tip,
//                          then one, two and three device cards, and the three
//                          cards again after a switch to the next theme
//   QARVIX_SHOT_VIRTUAL    1: a virtual keyboard and a virtual mouse are
//                          plugged in, and only the device page is pictured:
//                          the device opened first, the keyboard, its light
//                          tab, and its status frame while charging, full and
//                          low on battery (the frame shown as a wireless
//                          keyboard's layout shows it)
//   QARVIX_SHOT_FIRMWAREINFO 1: a virtual keyboard, mouse and receiver are
//                          plugged in, and only the firmware information
//                          dialog is pictured, opened over the settings
//                          dialog with its device map (view firmware-info)
//   QARVIX_SHOT_LCD        1: a virtual LCD keyboard is plugged in, and only
//                          its LCD window is pictured: at 160 x 96 (view
//                          lcd-160x96), with a picture in the editor
//                          (lcd-picture) and after the keyboard reported a
//                          128 x 128 screen (lcd-128x128)
//   QARVIX_SHOT_UPGRADE    1: a virtual keyboard and mouse that the firmware
//                          check finds upgradeable; the upgrade window with
//                          its two rows, the keyboard's upgrade complete,
//                          and the mouse's under way and then failed (its
//                          bootloader stops answering at chunk 600) (views
//                          upgrade-rows, upgrade-complete, upgrade-running,
//                          upgrade-failed)
//   QARVIX_SHOT_TOUR       1: a virtual keyboard with side lights, a mouse, an
//                          LCD keyboard and a receiver are plugged in, and
//                          every page and window is pictured once, reached
//                          as a user reaches it (views tour-*): the home
//                          page; the keyboard's keys tab, each key function
//                          of a selected key, the tabs under the keyboard;
//                          the light tab, an effect with its colour wheel,
//                          the custom lights, the side light, and the
//                          question whether to save the light edited (asked
//                          as the effect's edit is left; answered Discard
//                          wherever it comes, view light-save-question);
//                          the profile panel and a profile's menu; the
//                          on-board editor with a key's pages, its layers,
//                          menus and explanation; the mouse's keys, a
//                          button's page, light, DPI and performance; the
//                          macro page with a recorded and an inserted step;
//                          the settings dialog, the firmware information
//                          dialog, the LCD window and the firmware upgrade
//                          window
// Pictures: <index>-<theme>-<view>.png, view home, device, macro, settings,
// settings-languages (the language list dropped down), settings-about,
// keyboard-<model>-selected, keyboard-<model>-drag, keyboard-<model>-hover;
// with virtual devices device-virtual, device-virtual-keyboard,
// device-virtual-light, device-virtual-charging, device-virtual-full,
// device-virtual-low; with the home run home-tip, home-1, home-2, home-3 and
// home-3-retheme (named after the first theme).
#include "arrowwidget.h"
#include "dappllication.h"
#include "cutcaptions.h"
#include "ddevicepage.h"
#include "ddatamanager.h"
#include "dhomedevicelistitem.h"
#include "dhomepage.h"
#include "dmainwidget.h"
#include "devicenotifier.h"
#include "dfirwareinfoshow.h"
#include "dlcdscreenabout.h"
#include "dcatchkeyandmouseitem.h"
#include "dmacropage.h"
#include "dmousepage.h"
#include "donboardpage.h"
#include "hidreport.h"
#include "dsettingsdia.h"
#include "dtipinfodia.h"
#include "dupdatefirmwaredia.h"
#include "updatefirmwareinfoitem.h"
#include "dragshowarea.h"
#include "hidbackend.h"
#include "mainhidinterface.h"
#include "keyboardbutcustom.h"
#include "keyboardimagepage.h"
#include "keyboardpage.h"
#include "profilelistitem.h"
#include "qarvixmain.h"
#include "sidelightbuttoncustom.h"
#include "softkeyboardbutcustom.h"
#include "winhooktypes.h"
#include "widgetimageoperate.h"
#include "virtualdevicenotifier.h"
#include "virtualhidbus.h"
#include "xmlinterface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <memory>

#include <cstdio>

namespace {

QString g_dir;
// Put before each view's name (the tour's pictures start with "tour-").
QString g_viewPrefix;
int g_theme = 0;
int g_status = 0;

void savePixmap(const QPixmap &shot, const QString &view);
QString shotName(const QString &view);

// The bubbles (menus, explanations) shown over or beside the window.
QList<QWidget *> shownBubbles()
{
    QList<QWidget *> shown;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<ArrowWidget *>(top) && top->isVisible())
            shown.append(top);
    return shown;
}

// Beside the picture, the captions of the shown windows that do not fit.
void saveCutCaptions(const QString &view)
{
    QStringList cut;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            cut += cutCaptions(top);
    QFile file(shotName(view).replace(QStringLiteral(".png"), QStringLiteral(".cut.txt")));
    if (cut.isEmpty()) {
        file.remove();
        return;
    }
    if (file.open(QIODevice::WriteOnly | QIODevice::Text))
        file.write(cut.join(QLatin1Char('\n')).toUtf8() + '\n');
}

void save(DMainWidget *w, const QString &view)
{
    QCoreApplication::processEvents();
    saveCutCaptions(view);
    QPixmap shot;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && screen) {
        // The whole screen, so that dialogs over the window are in it too,
        // with the bubbles that reach out of the window.
        QRect area = w->frameGeometry();
        for (QWidget *bubble : shownBubbles())
            area = area.united(bubble->frameGeometry());
        area = area.intersected(screen->geometry());
        shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    } else {
        shot = w->grab();
    }
    savePixmap(shot, view);
}

QString shotName(const QString &view)
{
    return QStringLiteral("%1/%2-%3-%4.png")
        .arg(g_dir)
        .arg(g_theme)
        .arg(DMainWidget::themeName(g_theme).isEmpty() ? QStringLiteral("none") : DMainWidget::themeName(g_theme))
        .arg(g_viewPrefix + view);
}

void savePixmap(const QPixmap &shot, const QString &view)
{
    const QString name = shotName(view);
    if (!shot.save(name)) {
        std::fprintf(stderr, "cannot save %s\n", qPrintable(name));
        g_status = 1;
    } else {
        std::printf("%s\n", qPrintable(name));
    }
}

// Lets the window system show and paint what changed.
void settle(int ms = 250)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The screen's pixels of an area (on the X server, so that bubbles over the
// view are in it), else the widget's own picture.
QPixmap grabArea(QWidget *widget, const QRect &area)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && screen)
        return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    return widget->grab();
}

QColor themeRgb(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() < 3)
        return QColor(35, 35, 35);
    return QColor(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt());
}

// The keyboard picture with the keyboard view over it, as the device page
// stacks them, on the device area's background.
struct KeyboardStage
{
    std::unique_ptr<QWidget> window;
    keyboardPage *view = nullptr;
};

KeyboardStage makeKeyboardStage(const QString &model, const QString &profilePath, xmlInterface *store)
{
    DDataManager *data = DDataManager::getInstance();
    const HidListItem item = data->getHidListMap().value(model);
    const int width = (item.SizeWidth > 0 ? item.SizeWidth : 674) + 20;
    const int height = (item.SizeHeight > 0 ? item.SizeHeight : 250) + 20;

    KeyboardStage stage;
    stage.window.reset(new QWidget(nullptr, Qt::FramelessWindowHint));
    QPalette palette = stage.window->palette();
    palette.setColor(QPalette::Window, themeRgb(data->getThemeColors().DeviceCenterBgColor));
    stage.window->setPalette(palette);
    stage.window->setAutoFillBackground(true);
    stage.window->setFixedSize(width + 40, height + 40);

    auto *container = new QWidget(stage.window.get());
    container->setFixedSize(width, height);
    container->move(20, 20);
    auto *picture = new keyboardImagePage(container);
    stage.view = new keyboardPage(container);
    auto *stack = new QStackedLayout;
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(picture);
    stack->addWidget(stage.view);
    stack->setCurrentWidget(stage.view);
    container->setLayout(stack);
    stage.view->raise();

    const int keyCount = data->getKeyNumMap().value(model);
    picture->setDeviceModel(model, keyCount);
    stage.view->setDeviceModel(model, keyCount);
    stage.view->setProfileContext(QFile::encodeName(profilePath).constData(), "", store);
    stage.view->setCurrentProfileIndex(1);
    stage.view->setKeyCaptionMap({{5, QStringLiteral("B")}, {44, QStringLiteral("Space")}});

    // Low enough on the screen for the hover bubble above the keys.
    stage.window->move(40, 240);
    stage.window->show();
    settle();
    return stage;
}

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// A left click at pos in widget.
void clickAt(QWidget *widget, const QPoint &pos)
{
    sendMouse(widget, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

void keyboardShots(const QString &model, const QString &profilePath, xmlInterface *store)
{
    const QString prefix = QStringLiteral("keyboard-") + model + QLatin1Char('-');
    {
        KeyboardStage stage = makeKeyboardStage(model, profilePath, store);
        if (keyboardButCustom *key = stage.view->getKeyButtonMap().value(7)) // D
            clickAt(key, QPoint(2, 2));
        settle();
        savePixmap(grabArea(stage.window.get(), stage.window->frameGeometry()), prefix + QStringLiteral("selected"));
    }
    {
        KeyboardStage stage = makeKeyboardStage(model, profilePath, store);
        // The light tab: side lights shown, lit as the light engine would.
        stage.view->setMultiSelectMode(true);
        stage.view->setCustomLightEditMode(true);
        stage.view->setSideLightVisible(true);
        for (sideLightButtonCustom *segment : stage.view->getSideLightButtons())
            segment->setColor(QColor(0, 160, 255));
        if (auto *area = stage.view->findChild<dragShowArea *>()) {
            sendMouse(area, QEvent::MouseButtonPress, QPoint(90, 40), Qt::LeftButton, Qt::LeftButton);
            sendMouse(area, QEvent::MouseMove, QPoint(200, 120), Qt::NoButton, Qt::LeftButton);
            sendMouse(area, QEvent::MouseMove, QPoint(330, 150), Qt::NoButton, Qt::LeftButton);
        }
        settle();
        savePixmap(grabArea(stage.window.get(), stage.window->frameGeometry()), prefix + QStringLiteral("drag"));
    }
    {
        KeyboardStage stage = makeKeyboardStage(model, profilePath, store);
        keyboardButCustom *key = stage.view->getKeyButtonMap().value(4); // A, remapped to B
        if (key) {
            QEnterEvent enter(QPointF(2, 2), QPointF(key->mapTo(stage.view, QPoint(2, 2))),
                              QPointF(key->mapToGlobal(QPoint(2, 2))));
            QCoreApplication::sendEvent(key, &enter);
        }
        settle(400);
        QRect area = stage.window->frameGeometry();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *bubble = qobject_cast<ArrowWidget *>(w); bubble && bubble->isVisible())
                area = area.united(bubble->frameGeometry());
        savePixmap(grabArea(stage.window.get(), area), prefix + QStringLiteral("hover"));
        if (key) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(key, &leave);
        }
    }
}

// The keyboard views of the built-in keyboard models, with a profile in
// which A is remapped to B.
void allKeyboardShots()
{
    QTemporaryDir dir;
    const QString profilePath = dir.path() + QStringLiteral("/qarvixProFile.xml");
    xmlInterface store;
    store.createXmlFile(profilePath);
    store.addConfig(profilePath, "1", "Profile 1", "", "", 0);
    store.addCustomKeyInfo(profilePath, "1", "4", "A", "0", "1", "1", "5");
    for (const QString &model : {QStringLiteral("BalmunRGB"), QStringLiteral("BormetRGB")})
        keyboardShots(model, profilePath, &store);
}

// Clicks the button of that object name under root, as a user would.
void clickNav(QWidget *root, const char *name)
{
    if (auto *b = root->findChild<QAbstractButton *>(QLatin1String(name)))
        b->click();
    else
        std::fprintf(stderr, "no button %s\n", name);
}

VirtualHidBus *g_bus = nullptr;

// The home page's cards on show.
int shownCards(DMainWidget *w)
{
    int shown = 0;
    for (DHomeDeviceListItem *card : w->homePage()->findChildren<DHomeDeviceListItem *>())
        shown += card->isVisibleTo(w) ? 1 : 0;
    return shown;
}

void homeShots(DMainWidget *w)
{
    settle(500);
    save(w, QStringLiteral("home-tip"));
    const QList<VirtualHidDevice *> devices = g_bus->devices();
    for (int i = 0; i < devices.size(); ++i) {
        g_bus->plug(devices[i]);
        QElapsedTimer waited;
        waited.start();
        while (shownCards(w) != i + 1 && waited.elapsed() < 8000)
            settle(100);
        if (shownCards(w) != i + 1) {
            std::fprintf(stderr, "home page: %d cards shown, %d expected\n", shownCards(w), i + 1);
            g_status = 1;
        }
        settle(300);
        save(w, QStringLiteral("home-%1").arg(i + 1));
    }
    // A theme switch while the cards show rebuilds them in the new colours.
    const int next = (g_theme + 1) % 5;
    DDataManager::getInstance()->loadThemeColors(next);
    w->onChangAppTheme(next);
    settle(300);
    save(w, QStringLiteral("home-3-retheme"));
}

// Runs the event loop until done() or the time-out.
bool settleUntil(const std::function<bool()> &done, int timeoutMs)
{
    for (int waited = 0; !done() && waited < timeoutMs; waited += 50)
        settle(50);
    return done();
}

// On a first start the firmware check offers its upgrade window a few
// seconds after the devices came (the virtual devices are upgradeable):
// waits for it and closes it, so that it covers none of the pages.
void closeFirstUpgradeOffer(DMainWidget *w)
{
    if (settleUntil([w] { return w->upgradeWindow() != nullptr; }, 6000))
        w->upgradeWindow()->reject();
    settle(300);
}

// Opens a device's page the way its home card does.
DDevicePage *openDevice(DMainWidget *w, VirtualHidDevice *device)
{
    clickNav(w, "pushButton_Device");
    auto *page = w->findChild<DDevicePage *>();
    if (!page || !device) {
        g_status = 1;
        return nullptr;
    }
    page->onHomePageDeviceItemClicked(device->vendorPath());
    settle(1200);
    return page;
}

void virtualDeviceShots(DMainWidget *w)
{
    clickNav(w, "pushButton_Device");
    settle(500);
    save(w, QStringLiteral("device-virtual"));
    DDevicePage *page = w->findChild<DDevicePage *>();
    VirtualHidDevice *keyboard = g_bus->devices().value(0);
    if (!page || !keyboard)
        return;
    page->onHomePageDeviceItemClicked(keyboard->vendorPath());
    settle(500);
    save(w, QStringLiteral("device-virtual-keyboard"));
    clickNav(w, "pushButton_Led");
    settle(600);
    save(w, QStringLiteral("device-virtual-light"));
    clickNav(w, "pushButton_Custom");
    settle(300);

    if (QWidget *frame = page->findChild<QWidget *>(QStringLiteral("frame_StatusShow")))
        frame->show();
    const struct
    {
        int connection, charging, level;
        const char *view;
    } states[] = {{1, 1, 60, "device-virtual-charging"}, {1, 2, 100, "device-virtual-full"},
                  {0, 0, 20, "device-virtual-low"}};
    for (const auto &state : states) {
        keyboard->setStatus(state.connection, state.charging, state.level);
        keyboard->sendStatus();
        settle(1200);
        save(w, QString::fromLatin1(state.view));
    }
}

// The open mouse's DPI tab and performance page.
void mouseTabShots(DMainWidget *w)
{
    clickNav(w, "pushButton_MouseDpiConfig");
    settle(400);
    save(w, QStringLiteral("device-virtual-mouse-dpi"));
    clickNav(w, "pushButton_MousePerformance");
    settle(400);
    save(w, QStringLiteral("device-virtual-mouse-performance"));
}

void virtualMouseShots(DMainWidget *w)
{
    if (openDevice(w, g_bus->devices().value(1)))
        mouseTabShots(w);
}

// The firmware information dialog over the settings dialog, with the
// device map the settings dialog was given: both run modally, so each is
// pictured and closed from inside the loop of the one above it.
void firmwareInfoShot(DMainWidget *w)
{
    QTimer::singleShot(400, w, [w] {
        auto *settings = w->findChild<DSettingsDia *>();
        if (!settings) {
            g_status = 1;
            return;
        }
        auto *info = new DFirwareInfoShow(settings);
        info->setFirmwareInfo(settings->hidDeviceMap());
        QTimer::singleShot(400, info, [w, info, settings] {
            save(w, QStringLiteral("firmware-info"));
            info->close();
            if (auto *close = settings->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close")))
                close->click();
        });
        info->exec();
        delete info;
    });
    clickNav(w, "pushButton_Setting");
}

// The LCD window runs modally: each picture is taken from inside its loop,
// then it is closed through its own close button. Only the first picture
// unless all.
void lcdWindowShots(DMainWidget *w, VirtualHidDevice *keyboard, bool all = true)
{
    DDevicePage *page = openDevice(w, keyboard);
    if (!page)
        return;
    QTimer::singleShot(900, w, [w, page, keyboard, all] {
        auto *lcd = w->findChild<DLcdScreenAbout *>();
        if (!lcd) {
            std::fprintf(stderr, "no LCD window\n");
            g_status = 1;
            return;
        }
        save(w, QStringLiteral("lcd-160x96"));
        if (!all) {
            if (auto *close = lcd->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close")))
                close->click();
            return;
        }
        const QString picture = QDir::temp().filePath(QStringLiteral("qarvix-shot-lcd.png"));
        QImage image(QStringLiteral(":/images/LcdDefaultImage.png"));
        image.mirrored(true, false).scaled(900, 600).save(picture);
        lcd->imageEditor()->openPicture(picture);
        settle(300);
        save(w, QStringLiteral("lcd-picture"));
        VirtualDeviceScenario s = keyboard->scenario();
        s.lcdConfig.width = 128;
        s.lcdConfig.height = 128;
        keyboard->setScenario(s);
        page->inquireLcdConfig();
        settle(500);
        save(w, QStringLiteral("lcd-128x128"));
        // A GIF with its frame strip, then its download in progress (the
        // keyboard answers each frame's header late) and its end.
        s.lcdConfig.width = 160;
        s.lcdConfig.height = 96;
        keyboard->setScenario(s);
        page->inquireLcdConfig();
        settle(300);
        const QString gif = QDir::temp().filePath(QStringLiteral("qarvix-shot-lcd.gif"));
        QFile::remove(gif);
        QFile::copy(QStringLiteral(":/images/Loading.gif"), gif);
        lcd->setFileChooser([gif](QWidget *, const QString &, const QString &, const QString &) { return gif; });
        if (auto *open = lcd->findChild<QAbstractButton *>(QStringLiteral("pushButton_OpenGif")))
            open->click();
        settleUntil([lcd] { return lcd->gifFrameCount() > 0; }, 10000);
        settle(300);
        save(w, QStringLiteral("lcd-gif"));
        keyboard->setAnswerDelay(HidReport::CmdLcdImage, 400);
        QTimer::singleShot(1500, w, [w] { save(w, QStringLiteral("lcd-gif-downloading")); });
        if (auto *download = lcd->findChild<QAbstractButton *>(QStringLiteral("pushButton_DownloadImage")))
            download->click();
        keyboard->setAnswerDelay(HidReport::CmdLcdImage, 0);
        settle(200);
        save(w, QStringLiteral("lcd-gif-downloaded"));
        if (auto *close = lcd->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close")))
            close->click();
    });
    clickNav(w, "pushButton_PerformanceChang");
}

// The upgrade window from the settings dialog's check, over the window.
// Opens it once the scanner knows the devices and pictures its rows; null
// when no device is upgradeable.
DUpdateFirmwareDia *upgradeWindowShot(DMainWidget *w, int devices)
{
    settleUntil([w, devices] { return w->scanner()->getDeviceInfoList().size() == devices; }, 10000);
    settle(1500);
    if (!w->collectUpgradeableDevices(1) || !w->upgradeWindow()) {
        std::fprintf(stderr, "no upgrade window\n");
        g_status = 1;
        return nullptr;
    }
    settle(600);
    save(w, QStringLiteral("upgrade-rows"));
    return w->upgradeWindow();
}

void upgradeShots(DMainWidget *w)
{
    DUpdateFirmwareDia *dia = upgradeWindowShot(w, 2);
    if (!dia)
        return;
    auto rowOf = [dia](const char *model) -> UpdateFirmwareInfoItem * {
        for (UpdateFirmwareInfoItem *row : dia->rows())
            if (row->getHidName() == QLatin1String(model))
                return row;
        return nullptr;
    };
    auto text = [](UpdateFirmwareInfoItem *row) {
        return row->findChild<QLabel *>(QStringLiteral("label_ProgressNum"))->text();
    };
    UpdateFirmwareInfoItem *keyboard = rowOf("BalmunRGB");
    UpdateFirmwareInfoItem *mouse = rowOf("MalvenRGB");
    if (!keyboard || !mouse) {
        g_status = 1;
        return;
    }
    keyboard->findChild<QAbstractButton *>(QStringLiteral("pushButton_Update"))->click();
    if (!settleUntil([&] { return dia->isClosable(); }, 20000))
        g_status = 1;
    settle(300);
    save(w, QStringLiteral("upgrade-complete"));
    settle(2500); // the toast fades
    bool failed = false;
    QObject::connect(dia, &DUpdateFirmwareDia::sigUpgradeFirmwareFailed, [&failed] { failed = true; });
    mouse->findChild<QAbstractButton *>(QStringLiteral("pushButton_Update"))->click();
    settleUntil([&] { return text(mouse) != QLatin1String("0%"); }, 10000);
    settle(500);
    save(w, QStringLiteral("upgrade-running"));
    if (!settleUntil([&] { return failed; }, 40000))
        g_status = 1;
    settle(300);
    save(w, QStringLiteral("upgrade-failed"));
    dia->reject();
}

// The settings dialog runs modally: picture it from inside its loop,
// then close it through its own close button.
void settingsShots(DMainWidget *w)
{
    QTimer::singleShot(400, w, [w] {
        save(w, QStringLiteral("settings"));
        auto *dlg = w->findChild<DSettingsDia *>();
        if (!dlg)
            return;
        if (auto *languages = dlg->findChild<QComboBox *>(QStringLiteral("comboBox_Language"))) {
            languages->showPopup();
            settle();
            save(w, QStringLiteral("settings-languages"));
            languages->hidePopup();
            settle();
        }
        if (auto *about = dlg->findChild<QAbstractButton *>(QStringLiteral("pushButton_About"))) {
            about->click();
            settle();
            save(w, QStringLiteral("settings-about"));
        }
        if (auto *close = dlg->findChild<QAbstractButton *>(QStringLiteral("pushButton_Close")))
            close->click();
    });
    clickNav(w, "pushButton_Setting");
}

// ---- The save-light question -------------------------------------------

// Before another zone, tab or device takes the light panel, and before the
// window's navigation leaves the device page, the device page asks whether
// to save an edited light effect: modally, so the click that leaves the edit
// returns only once the question is answered. This answers it from inside
// the question's own loop, wherever it comes: the first one met is pictured
// (view light-save-question); each is answered Discard, which shows the
// stored effect again, so that the pages after it look as they do when
// nothing was edited.
class SaveLightQuestionAnswerer : public QObject
{
public:
    explicit SaveLightQuestionAnswerer(DMainWidget *w)
        : QObject(w)
        , m_window(w)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *question = qobject_cast<DTipInfoDia *>(watched)) {
                // Answered once the question's own loop runs.
                QTimer::singleShot(0, this, [this, guard = QPointer<DTipInfoDia>(question)] { answer(guard); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Pictured once painted; gone meanwhile (answered otherwise): nothing.
    void answer(const QPointer<DTipInfoDia> &question)
    {
        settle(300);
        if (!question || !question->isVisible())
            return;
        if (!m_pictured) {
            save(m_window, QStringLiteral("light-save-question"));
            m_pictured = true;
        }
        if (auto *discard = question->findChild<QAbstractButton *>(QStringLiteral("pushButton_Discard"))) {
            discard->click();
        } else {
            std::fprintf(stderr, "no Discard button on the save-light question\n");
            g_status = 1;
            question->reject();
        }
    }

    DMainWidget *m_window;
    bool m_pictured = false;
};

// ---- The tour: every page once, as a user reaches it ----------------------

// The bubbles (menus, explanations) the device page leaves open.
void hideBubbles()
{
    for (QWidget *bubble : shownBubbles())
        bubble->hide();
    settle(100);
}


// A click on the key on the device page's keyboard picture.
void clickKey(DDevicePage *page, int keyDec)
{
    for (keyboardPage *view : page->findChildren<keyboardPage *>()) {
        if (!view->isVisible())
            continue;
        if (keyboardButCustom *key = view->getKeyButtonMap().value(keyDec)) {
            clickAt(key, QPoint(2, 2));
            settle(200);
            return;
        }
    }
    std::fprintf(stderr, "no key %d on the keyboard view\n", keyDec);
}

// A click on the key on the on-board layer's key view.
void clickOnboardKey(DDevicePage *page, int keyDec)
{
    if (auto *view = page->findChild<DOnboardPage *>()) {
        for (SoftKeyboardButCustom *key : view->findChildren<SoftKeyboardButCustom *>()) {
            if (key->getKeyDec() == keyDec) {
                key->click();
                settle(200);
                return;
            }
        }
    }
    std::fprintf(stderr, "no on-board key %d\n", keyDec);
}

// A button to click and the view it shows, pictured after ms.
struct ShotStep
{
    const char *button;
    const char *view;
    int ms = 300;
};

// Clicks each button under root in turn and pictures what it shows.
void shootSteps(DMainWidget *w, QWidget *root, std::initializer_list<ShotStep> steps)
{
    for (const ShotStep &step : steps) {
        clickNav(root, step.button);
        settle(step.ms);
        save(w, QString::fromLatin1(step.view));
    }
}

void keyboardTour(DMainWidget *w, DDevicePage *page)
{
    clickNav(page, "pushButton_Custom");
    settle(300);
    save(w, QStringLiteral("keys"));
    clickKey(page, 4); // A
    save(w, QStringLiteral("keys-selected"));
    // Each key function of the selected key, then the tabs under the keyboard.
    shootSteps(w, page, {{"toolButton_Default", "keys-default"},
                         {"toolButton_Macro", "keys-macro"},
                         {"toolButton_RemapKey", "keys-remap"},
                         {"toolButton_Mouse", "keys-mouse"},
                         {"toolButton_Text", "keys-text"},
                         {"toolButton_Disable", "keys-disable"},
                         {"toolButton_Multimedia", "keys-multimedia"},
                         {"toolButton_CombinationKey", "keys-combination"},
                         {"toolButton_Shortcuts", "keys-shortcuts"},
                         {"toolButton_SwitchProfile", "keys-switch-profile"},
                         {"toolButton_OpenApp", "keys-launch-application"},
                         {"pushButton_Performance", "keys-performance"},
                         {"pushButton_SoftKeyboard", "keys-soft-keyboard"},
                         {"pushButton_CustomList", "keys-custom-list"}});

    // The light tab: the effect list, an effect's colour wheel, the custom
    // light list and the side light.
    shootSteps(w, page, {{"pushButton_Led", "light", 600},
                         {"toolButton_Wave", "light-wave", 400},
                         {"toolButton_CustomLed", "light-custom", 400},
                         {"pushButton_SideLed", "light-side", 400}});
    clickNav(page, "pushButton_Custom");
    settle(300);

    // The profile panel: the list with the rename and link-to-program
    // fields, then its menu.
    if (auto *name = page->findChild<QLabel *>(QStringLiteral("label_currentProfileName"))) {
        clickAt(name, name->rect().center());
        settle(400);
        save(w, QStringLiteral("profiles"));
        // The menu of the profile's row (export, delete, rename).
        if (auto *row = page->findChild<profileListItem *>())
            shootSteps(w, row, {{"pushButton_ProfileOperate", "profiles-menu", 400}});
        hideBubbles();
        clickNav(page, "pushButton_CloseProfile");
        settle(300);
    }

    // The on-board editor: its layers, a key's pages there, the layer and
    // profile menus and the explanation.
    shootSteps(w, page, {{"pushButton_OnboardMode", "onboard", 1200}});
    clickOnboardKey(page, 4);
    save(w, QStringLiteral("onboard-key-selected"));
    shootSteps(w, page, {{"toolButton_KeyConfigFunction", "onboard-key-config"},
                         {"toolButton_KBLightAbout", "onboard-keyboard-light"},
                         {"toolButton_SideLightAbout", "onboard-side-light"},
                         {"pushButton_FN1", "onboard-fn1", 600},
                         {"pushButton_FN", "onboard-fn", 600},
                         {"pushButton_Default", "onboard-default", 600}});
    shootSteps(w, page, {{"pushButton_OnboardConfigMoreOperate", "onboard-layer-menu", 400}});
    hideBubbles();
    shootSteps(w, page, {{"pushButton_OnboardMoreOperate", "onboard-profile-menu", 400}});
    hideBubbles();
    if (auto *explain = page->findChild<QWidget *>(QStringLiteral("toolButton_Explain"))) {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(explain, &enter);
        settle(400);
        save(w, QStringLiteral("onboard-explanation"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(explain, &leave);
        hideBubbles();
    }
    clickNav(page, "pushButton_AppMode");
    settle(800);
}

void mouseTour(DMainWidget *w, DDevicePage *page)
{
    clickNav(page, "pushButton_Custom");
    settle(300);
    save(w, QStringLiteral("mouse-keys"));
    if (auto *view = page->findChild<DMousePage *>()) {
        const QList<QAbstractButton *> buttons = view->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            if (button->isCheckable() && button->isVisible() && button != buttons.first()) {
                button->click();
                break;
            }
        }
        settle(400);
        save(w, QStringLiteral("mouse-keys-button"));
    }
    shootSteps(w, page, {{"pushButton_Led", "mouse-light", 600}});
    clickNav(page, "pushButton_Custom");
    settle(300);
    mouseTabShots(w);
}

// A new macro with one recorded key stroke, its first step selected: the
// insert and property panels filled.
void macroTour(DMainWidget *w)
{
    clickNav(w, "pushButton_Macro");
    settle(300);
    save(w, QStringLiteral("macro"));
    DMacroPage *macro = w->macroPage();
    if (!macro)
        return;
    clickNav(macro, "pushButton_Add");
    settle(300);
    save(w, QStringLiteral("macro-new"));
    macro->toggleRecord();
    if (macro->isRecording()) {
        macro->onKeyboardRecviveStream(65, 30, 1, 0);
        settle(120);
        macro->onKeyboardRecviveStream(65, 30, 0, static_cast<int>(LLKHF_UP));
        settle(120);
        macro->toggleRecord();
    }
    settle(300);
    if (auto *step = macro->findChild<DCatchKeyAndMouseItem *>())
        clickAt(step, step->rect().center());
    settle(300);
    save(w, QStringLiteral("macro-recorded"));
    // A left click inserted after the selected step.
    clickNav(macro, "radioButton_Mouse");
    clickNav(macro, "pushButton_InsertMacro");
    settle(300);
    save(w, QStringLiteral("macro-inserted"));
}

// Devices: 0 keyboard, 1 mouse, 2 LCD keyboard, 3 receiver.
void tourShots(DMainWidget *w)
{
    const int devices = g_bus->devices().size();
    settleUntil([w, devices] { return shownCards(w) == devices; }, 10000);
    settle(500);
    save(w, QStringLiteral("home"));
    closeFirstUpgradeOffer(w);
    if (DDevicePage *page = openDevice(w, g_bus->devices().value(0))) {
        save(w, QStringLiteral("device"));
        keyboardTour(w, page);
    }
    if (DDevicePage *page = openDevice(w, g_bus->devices().value(1)))
        mouseTour(w, page);
    macroTour(w);
    clickNav(w, "pushButton_Home");
    settle(300);
    settingsShots(w);
    firmwareInfoShot(w);
    settle(300);
    lcdWindowShots(w, g_bus->devices().value(2), false);
    settle(300);
    clickNav(w, "pushButton_Home");
    if (DUpdateFirmwareDia *dia = upgradeWindowShot(w, devices))
        dia->reject();
}


void run(DMainWidget *w)
{
    new SaveLightQuestionAnswerer(w);
    DDataManager::getInstance()->loadThemeColors(g_theme);
    w->onChangAppTheme(g_theme);
    if (qEnvironmentVariableIntValue("QARVIX_SHOT_TOUR") == 1) {
        tourShots(w);
        QCoreApplication::exit(g_status);
        return;
    }
    if (qEnvironmentVariableIntValue("QARVIX_SHOT_FIRMWAREINFO") == 1) {
        firmwareInfoShot(w);
        QCoreApplication::exit(g_status);
        return;
    }
    if (qEnvironmentVariableIntValue("QARVIX_SHOT_LCD") == 1) {
        lcdWindowShots(w, g_bus->devices().value(0));
        QCoreApplication::exit(g_status);
        return;
    }
    if (qEnvironmentVariableIntValue("QARVIX_SHOT_UPGRADE") == 1) {
        upgradeShots(w);
        QCoreApplication::exit(g_status);
        return;
    }
    if (qEnvironmentVariableIntValue("QARVIX_SHOT_VIRTUAL") == 1) {
        closeFirstUpgradeOffer(w);
        virtualDeviceShots(w);
        virtualMouseShots(w);
        QCoreApplication::exit(g_status);
        return;
    }
    if (qEnvironmentVariableIntValue("QARVIX_SHOT_HOME") == 1) {
        homeShots(w);
        QCoreApplication::exit(g_status);
        return;
    }
    save(w, QStringLiteral("home"));
    clickNav(w, "pushButton_Device");
    save(w, QStringLiteral("device"));
    clickNav(w, "pushButton_Macro");
    save(w, QStringLiteral("macro"));
    clickNav(w, "pushButton_Home");
    if (qEnvironmentVariableIntValue("QARVIX_SHOT_KEYBOARDS") == 1 && (g_theme == 0 || g_theme == 1))
        allKeyboardShots();

    settingsShots(w);
    QCoreApplication::exit(g_status);
}

} // namespace

int main(int argc, char *argv[])
{
    g_dir = qEnvironmentVariable("QARVIX_SHOT_DIR", QStringLiteral("."));
    g_theme = qEnvironmentVariableIntValue("QARVIX_SHOT_THEME");
    QDir().mkpath(g_dir);
    const bool firmwareInfo = qEnvironmentVariableIntValue("QARVIX_SHOT_FIRMWAREINFO") == 1;
    const bool lcd = qEnvironmentVariableIntValue("QARVIX_SHOT_LCD") == 1;
    const bool upgrade = qEnvironmentVariableIntValue("QARVIX_SHOT_UPGRADE") == 1;
    const bool tour = qEnvironmentVariableIntValue("QARVIX_SHOT_TOUR") == 1;
    if (tour)
        g_viewPrefix = QStringLiteral("tour-");
    if (qEnvironmentVariableIntValue("QARVIX_SHOT_VIRTUAL") == 1 || firmwareInfo || lcd || upgrade || tour) {
        // Lives until the process ends: transport threads use it to the last.
        auto *bus = new VirtualHidBus;
        g_bus = bus;
        int serial = 1;
        QList<VirtualDeviceScenario> devices{VirtualDeviceScenario::keyboard(), VirtualDeviceScenario::mouse()};
        if (firmwareInfo)
            devices.append(VirtualDeviceScenario::dongle(QStringLiteral("BormetRGB")));
        if (lcd)
            devices = {VirtualDeviceScenario::lcdKeyboard()};
        if (tour)
            devices = {VirtualDeviceScenario::keyboard(QStringLiteral("BormetRGB")), VirtualDeviceScenario::mouse(),
                       VirtualDeviceScenario::lcdKeyboard(), VirtualDeviceScenario::dongle()};
        if (upgrade) {
            // The mouse's bootloader stops answering at chunk 600.
            QList<int> statuses;
            for (int i = 0; i < 600; ++i)
                statuses.append(0);
            statuses.append(-1);
            devices[1].bootloaderStatuses = statuses;
        }
        for (VirtualDeviceScenario s : devices) {
            s.serial = QStringLiteral("%1").arg(serial++, 32, 10, QLatin1Char('0'));
            bus->addDevice(s, true);
        }
        HidBackend::install(bus);
        DeviceNotifier::installFactory([bus](QObject *parent) { return new VirtualDeviceNotifier(bus, parent); });
    } else if (qEnvironmentVariableIntValue("QARVIX_SHOT_HOME") == 1) {
        // Pulled out at the start; the driver plugs them in one by one.
        auto *bus = new VirtualHidBus;
        g_bus = bus;
        int serial = 1;
        for (VirtualDeviceScenario s : {VirtualDeviceScenario::keyboard(), VirtualDeviceScenario::mouse(),
                                        VirtualDeviceScenario::keyboard(QStringLiteral("BormetRGB"))}) {
            s.serial = QStringLiteral("%1").arg(serial++, 32, 10, QLatin1Char('0'));
            bus->addDevice(s, false);
        }
        HidBackend::install(bus);
        DeviceNotifier::installFactory([bus](QObject *parent) { return new VirtualDeviceNotifier(bus, parent); });
    }
    return qarvixMain(argc, argv, [tour] {
        DMainWidget *w = DAppllication::instance()->mainWidget();
        if (!w) {
            QCoreApplication::exit(2);
            return;
        }
        // The tour leaves room on the left for bubbles that open there.
        w->move(tour ? 240 : 0, 0);
        QTimer::singleShot(800, w, [w] { run(w); });
    });
}
