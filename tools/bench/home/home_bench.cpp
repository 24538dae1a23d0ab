// Home page figures, offscreen, with the page shown at the main window's
// size in the default theme:
//  - a device list handed to the page (as the device page sends it) until
//    every card in sight has been painted, with 1, 3 and 10 devices (the
//    cards are rebuilt each time, the old ones destroyed on the way);
//  - a theme change with 10 cards until the rebuilt cards in sight are
//    painted.
// Medians and 99th percentiles in milliseconds.
#include "../benchstats.h"

#include "ddatamanager.h"
#include "dhomedevicelistitem.h"
#include "dhomepage.h"
#include "xmlrecords.h"

#include <QApplication>
#include <QPointer>
#include <QSet>

#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 200;
constexpr int kTimeoutMs = 5000;

// Counts the paint events of the cards it watches.
class PaintWatch : public QObject
{
public:
    QSet<QObject *> painted;
    void watch(const QList<DHomeDeviceListItem *> &cards)
    {
        painted.clear();
        for (DHomeDeviceListItem *card : cards)
            card->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.insert(watched);
        return false;
    }
};

QList<hidStructInfo> deviceList(int count)
{
    // Keyboards of both shipped models and mice, in turn.
    static const char *const models[] = {"BalmunRGB", "MalvenRGB", "BormetRGB"};
    QList<hidStructInfo> list;
    for (int i = 0; i < count; ++i) {
        hidStructInfo info;
        info.vid = 0x0416;
        info.pid = 0xB23C;
        setFixedText(info.hidPath, QByteArray("/dev/hidraw" + QByteArray::number(i)).constData());
        setFixedText(info.hidName, models[i % 3]);
        info.type = i % 3 == 1 ? 1 : 0;
        list << info;
    }
    return list;
}

QList<DHomeDeviceListItem *> currentCards(DHomePage &page)
{
    QList<DHomeDeviceListItem *> cards;
    for (DHomeDeviceListItem *card : page.findChildren<DHomeDeviceListItem *>())
        if (card->parentWidget())
            cards << card;
    return cards;
}

// Runs the event loop until every card of the page that is in sight has
// been painted since the watch began.
bool waitForPaintedCards(DHomePage &page, PaintWatch &watch)
{
    return benchstats::waitFor(
        [&] {
            int inSight = 0;
            for (DHomeDeviceListItem *card : currentCards(page)) {
                if (!card->isVisible() || card->visibleRegion().isEmpty())
                    continue;
                ++inSight;
                if (!watch.painted.contains(card))
                    return false;
            }
            return inSight > 0;
        },
        kTimeoutMs);
}

void printFigure(const char *what, const std::vector<double> &ms)
{
    std::printf("%s: median %.2f ms, p99 %.2f ms (%zu runs)\n", what, benchstats::median(ms),
                benchstats::percentile(ms, 0.99), ms.size());
}

bool measureUpdates(DHomePage &page, int devices)
{
    const QList<hidStructInfo> list = deviceList(devices);
    PaintWatch watch;
    std::vector<double> ms;
    for (int run = 0; run <= kRuns; ++run) {
        const qint64 t0 = benchstats::nowNs();
        page.onHidDeviceListUpdateHome(list);
        watch.watch(currentCards(page));
        if (!waitForPaintedCards(page, watch)) {
            std::fprintf(stderr, "the cards of %d devices were not painted\n", devices);
            return false;
        }
        // Run 0 warms the caches up.
        if (run > 0)
            ms.push_back(double(benchstats::nowNs() - t0) / 1e6);
    }
    const QByteArray what = "device list of " + QByteArray::number(devices) + " shown, cards painted";
    printFigure(what.constData(), ms);
    return true;
}

bool measureThemeChange(DHomePage &page)
{
    DDataManager *data = DDataManager::getInstance();
    page.onHidDeviceListUpdateHome(deviceList(10));
    PaintWatch watch;
    std::vector<double> ms;
    for (int run = 0; run <= kRuns; ++run) {
        data->loadThemeColors(run % 5);
        const qint64 t0 = benchstats::nowNs();
        page.updateTheme();
        watch.watch(currentCards(page));
        if (!waitForPaintedCards(page, watch)) {
            std::fprintf(stderr, "the cards were not painted after a theme change\n");
            return false;
        }
        if (run > 0)
            ms.push_back(double(benchstats::nowNs() - t0) / 1e6);
    }
    data->loadThemeColors(0);
    printFigure("theme change with 10 cards, cards painted", ms);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Only real warnings (a model without its picture is reported once).
    benchstats::quietQtMessages();
    DDataManager *data = DDataManager::getInstance();
    data->loadThemeColors(0);

    DHomePage page;
    page.resize(1280, 670);
    page.updateTheme();
    page.show();
    if (!benchstats::waitFor([&] { return page.isVisible(); }, kTimeoutMs))
        return 1;

    int status = 0;
    for (int devices : {1, 3, 10})
        if (!measureUpdates(page, devices))
            status = 1;
    if (!measureThemeChange(page))
        status = 1;
    return status;
}
