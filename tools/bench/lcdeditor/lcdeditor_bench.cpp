// qarvix_lcdeditor_bench: what the LCD window's picture editor costs the GUI
// thread.
//
//   qarvix_lcdeditor_bench [--runs N]
//
// 1. A 4000 x 3000 JPEG picture: N wheel steps (in to 3.0 and out again, in
//    turn) and N drag releases at scale 3.0; each the time of its input
//    handler, which has cut and emitted its crop when it returns. Median and
//    99th percentile in ms.
// 2. A GIF of 101 frames of 500 x 500 (PNG frame files, as the window writes
//    them): the same, each step or release cutting all 101 frames.
// 3. Memory at scale 3.0 on the large picture: the pixels the editor holds
//    and the process's resident and peak resident size (MB).
// Run it with QT_QPA_PLATFORM=offscreen (the tools/bench/run script does).

#include "../benchstats.h"

#include "widgetimageoperate.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <cstdio>
#include <cstring>
#include <vector>

using namespace benchstats;

namespace {

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// A picture with detail everywhere, so the encoder cannot shortcut it.
QImage testPicture(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(20 + seed % 200, 40, 90));
    g.setColorAt(1, QColor(230, 200 - seed % 150, 60));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 90), 3));
    for (int i = 0; i < 60; ++i)
        p.drawEllipse(QPoint((i * 397 + seed * 13) % size.width(), (i * 211 + seed * 7) % size.height()),
                      size.width() / 20 + i, size.height() / 25 + i);
    return image;
}

void wheel(QWidget *w, int delta)
{
    const QPointF at(w->width() / 2, w->height() / 2);
    QWheelEvent e(at, w->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

void mouse(QWidget *w, QEvent::Type type, QPoint at)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void measure(const char *label, WidgetImageOperate &editor, int runs)
{
    std::vector<double> wheelMs;
    std::vector<double> releaseMs;
    // Eleven steps in reach 3.0; alternate whole sweeps in and out.
    for (int i = 0; i < runs; ++i) {
        const bool in = (i / 11) % 2 == 0;
        const qint64 t = nowNs();
        wheel(&editor, in ? 120 : -120);
        wheelMs.push_back(ms(nowNs() - t));
    }
    while (editor.scale() < WidgetImageOperate::kMaxScale)
        wheel(&editor, 120);
    for (int i = 0; i < runs; ++i) {
        const QPoint from(editor.width() / 2, editor.height() / 2);
        const QPoint to = from + QPoint(i % 2 ? 15 : -15, i % 3 ? 9 : -9);
        mouse(&editor, QEvent::MouseButtonPress, from);
        mouse(&editor, QEvent::MouseMove, to);
        const qint64 t = nowNs();
        mouse(&editor, QEvent::MouseButtonRelease, to);
        releaseMs.push_back(ms(nowNs() - t));
    }
    std::printf("%-34s wheel step   median %8.2f ms  p99 %8.2f ms  (%d)\n", label, median(wheelMs),
                percentile(wheelMs, 0.99), runs);
    std::printf("%-34s drag release median %8.2f ms  p99 %8.2f ms  (%d)\n", label, median(releaseMs),
                percentile(releaseMs, 0.99), runs);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int runs = 66;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!strcmp(argv[i], "--runs"))
            runs = atoi(argv[i + 1]);
    }
    QTemporaryDir dir;
    const QString large = dir.filePath(QStringLiteral("large.jpg"));
    testPicture(QSize(4000, 3000), 1).save(large, "JPEG", 90);
    QStringList frames;
    for (int i = 0; i < 101; ++i) {
        const QString path = dir.filePath(QStringLiteral("%1.png").arg(i));
        testPicture(QSize(500, 500), i).save(path, "PNG", 100);
        frames << path;
    }

    {
        WidgetImageOperate editor;
        editor.show();
        editor.openPicture(large);
        measure("picture 4000 x 3000", editor, runs);
        while (editor.scale() < WidgetImageOperate::kMaxScale)
            wheel(&editor, 120);
        std::printf("%-34s scale %.1f: editor holds %lld pixels (%.1f MB); process resident %.1f MB, peak %.1f MB\n",
                    "memory at the largest zoom", double(editor.scale()), editor.heldPixels(),
                    double(editor.heldPixels()) * 4 / 1048576.0, procStatusKb("VmRSS:") / 1024.0,
                    procStatusKb("VmHWM:") / 1024.0);
    }
    {
        WidgetImageOperate editor;
        editor.show();
        editor.openGifFrames(frames);
        measure("GIF 101 frames of 500 x 500", editor, std::max(11, runs / 3));
    }
    return 0;
}
