// The LCD window's transfers against a virtual LCD keyboard: the pixel
// conversion, pictures and GIF frames in 0x24 reports (numbering, lengths,
// inversion, target, count and index bytes, what the keyboard joined), the
// kept file and its reopening, the screen firmware upgrade in 0x22/0x23
// reports, and the faults: failed or refused writes, unacknowledged
// headers, pacing waits that run out, stale or broken GIFs, the device
// going away, Escape during a transfer.

#include "cbnotice.h"
#include "ddatamanager.h"
#include "dgifframelistitem.h"
#include "dialogends.h"
#include "dlcdscreenabout.h"
#include "firmwarelog.h"
#include "gifwriter.h"
#include "hidtestsupport.h"
#include "lcdimageconvert.h"
#include "lcdwindowrig.h"
#include "protocol/lcd.h"
#include "widgetimageoperate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <atomic>
#include <vector>

using namespace hidtest;

namespace {

// The wait that a case expects to run out; every other wait the window
// does has the common bound.
constexpr int kWaitMs = 400;

// Builds a test picture in which red follows the column, green the row and blue their product, so
// a shifted, swapped or skipped pixel changes the bytes. The masks wrap each channel at 256: with
// seed 0, column 40 gives red 280 & 0xFF = 24. Another seed gives a different picture of the same
// size.
QImage pattern(int width, int height, int seed = 0)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed * 40) & 0xFF, (y * 5 + seed * 13) & 0xFF, (x * y + seed) & 0xFF));
    return image;
}

// Encodes the frames in memory and writes them to path. Returns an empty string when the encoder
// gives no bytes or the file cannot be opened, so callers can test the result. The file is closed
// by the time the caller has the path, because the QFile is local.
QString writeGif(const QString &path, int frames, int width = 24, int height = 16)
{
    QList<QImage> list;
    for (int i = 0; i < frames; ++i) {
        QImage f(width, height, QImage::Format_ARGB32);
        // 37 shares no factor with 360, so the hue first repeats after 360 frames. The 102 frames
        // of the longest GIF here all get different colours even though the black bar below wraps
        // around at the picture's width.
        f.fill(QColor::fromHsv((i * 37) % 360, 200, 220));
        QPainter p(&f);
        p.fillRect(i % width, 0, 3, height, Qt::black);
        list << f;
    }
    QString error;
    const QByteArray bytes = gifData(list, 40, &error);
    QFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return path;
}

// Runs the conversion into a buffer filled with 0x5A beforehand. A byte that still holds 0x5A
// afterwards was most likely not written, which is how the cases check both the end of the
// converted data and a refusal that touches nothing.
std::vector<unsigned char> convert(const QString &path, bool *ok)
{
    std::vector<unsigned char> buffer(kLcdPixelBufferBytes, 0x5A);
    *ok = imageFileToLcdPixels(path, buffer.data());
    return buffer;
}

// What the window sends for a picture: its crop scaled to the screen and
// stored as JPEG, converted.
QByteArray expectedPixels(const QPixmap &crop, int width, int height, const QString &dir)
{
    const QString path = dir + QStringLiteral("/expected.jpg");
    // JPEG loses detail, so comparing with the unsaved pixels would fail. The same scaling mode
    // and the same file format have to be used here as in the window, or the byte-for-byte
    // comparison breaks.
    crop.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(path);
    bool ok = false;
    const std::vector<unsigned char> pixels = convert(path, &ok);
    if (!ok)
        return QByteArray();
    // Takes only the picture's part of the buffer: 160 x 96 pixels at three bytes each are 46080
    // bytes. The byte array copies them, so it outlives the local vector.
    return QByteArray(reinterpret_cast<const char *>(pixels.data()), width * height * 3);
}

// A snapshot of the reports the device took for one command, in order. Waiting checks must fetch a
// new one at each try, since this list does not grow with the device's.
struct Reports
{
    QList<QByteArray> all;
    // The pointer leads into the stored byte array and is good only as long as this Reports
    // object. With a temporary one, it may be used just within the same full expression.
    const unsigned char *at(int i) const { return reinterpret_cast<const unsigned char *>(all.at(i).constData()); }
    int headers() const
    {
        int n = 0;
        for (int i = 0; i < all.size(); ++i)
            n += protocol::LcdTransfer::isHeader(at(i)) ? 1 : 0;
        return n;
    }
};

// Clicks the button of the next question box with this text; remembers the
// question.
struct Answerer
{
    // Polling is needed because a question box blocks the code that opened it. The box runs its
    // own event loop, and this timer still fires inside it. An Answerer must therefore exist
    // before the click that may bring up the question.
    QTimer timer;
    QString asked;
    explicit Answerer(const QString &button)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Title and text are joined with a bar so that one comparison covers both. The string
            // stays empty when no box came up, which is what the cases without a question check.
            asked = box->windowTitle() + QLatin1Char('|') + box->text();
            for (QAbstractButton *b : box->buttons())
                if (b->text() == button)
                    b->click();
        });
        timer.start(10);
    }
};

// The fixture of the cases: it owns the virtual keyboard with its window, supplies the answers of
// the file dialogs and records status signals, close signals and handed reports. The notices
// object is declared after rig and so is destroyed first, which ends its connections to the shared
// data manager before the rig is torn down.
struct Transfer
{
    Rig rig;
    QTemporaryDir dir;
    DLcdScreenAbout *w = nullptr;
    QStringList chosen; // what the open dialogs return, in turn
    int dialogs = 0;
    QList<int> statuses;
    QStringList events; // "status N" and "closed", in order
    QObject notices;    // receives the transport's write notices
    int handed = 0;     // 0x23 and 0x24 reports handed to the device
    // The value of handed at which the short wait is switched on; -1 matches no count, because
    // handed only grows from 0.
    int shortAfter = -1;

    explicit Transfer(const VirtualDeviceScenario &s = VirtualDeviceScenario::lcdKeyboard()) : rig(s)
    {
        // Connected before the window is built: the window takes each
        // notice after this fixture has seen it.
        DDataManager *data = DDataManager::getInstance();
        // The connection is queued to an object of the GUI thread, so the count and the window are
        // touched on that thread only, although the signal comes from the transport's.
        QObject::connect(data, &DDataManager::sigLcdImageDownloadRuning, &notices, [this] { reportHanded(); },
                         Qt::QueuedConnection);
        QObject::connect(data, &DDataManager::sigLcdFirmwareDownloadRuning, &notices,
                         [this](int, int) { reportHanded(); }, Qt::QueuedConnection);
    }
    // Opens the window, installs the wait limits, the dialog replacement and the recorders, and
    // only then lets the start-up run to its end in rig.started(). The order matters: one case
    // clicks Open Picture during the start-up wait and needs the dialog replacement in place by
    // then.
    bool open()
    {
        w = rig.open();
        w->setTransferWaitMs(testsupport::kDefaultWaitMs);
        w->setUpgradeReplyWaitMs(testsupport::kDefaultWaitMs, testsupport::kDefaultWaitMs);
        w->setFileChooser([this](QWidget *, const QString &, const QString &, const QString &) {
            ++dialogs;
            // With nothing left in the list the answer is an empty path, as from a file dialog
            // that was cancelled.
            return chosen.isEmpty() ? QString() : chosen.takeFirst();
        });
        QObject::connect(w, &DLcdScreenAbout::sigCurrentFileDownloadStatus_LCD, [this](int s) {
            statuses << s;
            events << QStringLiteral("status %1").arg(s);
        });
        QObject::connect(w, &DLcdScreenAbout::sigSettingsWindowClose, [this] { events << QStringLiteral("closed"); });
        return rig.started();
    }
    // The transfer waits that start once the device was handed `reports`
    // more reports last kWaitMs (0: from the next wait on); -1 gives every
    // wait the common bound again. A wait keeps the limit it started with:
    // the one that the n-th report's notice ends (the image or block it
    // completes handed over) still has the common bound.
    void shortenTransferWaitAfter(int reports)
    {
        // The target is counted from the reports handed so far, so the call also works after an
        // earlier transfer. With handed at 797 and reports at 1, the limit changes at the 798th
        // notice.
        shortAfter = reports < 0 ? -1 : handed + reports;
        // Zero has to be handled at once: shortAfter then equals the present count, and the next
        // notice already makes it one higher, so reportHanded() would not find a match.
        w->setTransferWaitMs(reports == 0 ? kWaitMs : testsupport::kDefaultWaitMs);
    }
    void reportHanded()
    {
        // The counter goes up at every notice, with or without a window; only the change of the
        // limit needs one. As this runs before the window takes the same notice, the wait that the
        // window starts next already has the short limit.
        if (++handed == shortAfter && rig.window)
            rig.window->setTransferWaitMs(kWaitMs);
    }
    template<class T> T *child(const char *name) const { return rig.child<T>(name); }
    QString picture(const QString &name, const QImage &image)
    {
        const QString path = dir.filePath(name);
        image.save(path);
        return path;
    }
    // Queues the path for the replaced dialog and clicks the button. The result is read directly
    // after the click, so this relies on a picture being opened within the click, unlike a GIF.
    bool openPicture(const QString &path)
    {
        chosen << path;
        child<QPushButton>("pushButton_OpenPicture")->click();
        return !w->dealPixmap().isNull();
    }
    // The frames arrive after the click, so this waits until the window holds exactly the expected
    // number. If the count never matches, it returns false when the common wait runs out.
    bool openGif(const QString &path, int frames)
    {
        chosen << path;
        child<QPushButton>("pushButton_OpenGif")->click();
        return testsupport::waitUntil([this, frames] { return w->gifFrameCount() == frames; });
    }
    // Download; true once the transfer ended (toast shown, no overlay).
    bool download()
    {
        // A transfer reports two statuses, 0 at its start and another at its end. Counting from
        // the present size lets a second download in the same case wait for its own pair and not
        // be satisfied by the first one's.
        const int before = statuses.size();
        child<QPushButton>("pushButton_DownloadImage")->click();
        return testsupport::waitUntil(
            [this, before] { return !w->isTransferRunning() && statuses.size() >= before + 2; });
    }
    Reports reports(int cmd) const { return Reports{reportsOf(rig.device, cmd)}; }
    QString toast() const { return w->notice()->text(); }
    // Reads the folder itself and not the window's state, so it can also be asked before a window
    // is open or after it has gone.
    static QStringList kept() { return QDir(DDataManager::getInstance()->getUserLastDownloadTempDir()).entryList(QDir::Files); }
};

// Empties the folder of the last download. The data manager that names it is shared by the whole
// run, so a file left there by one case would be reopened by the next case's window.
void clearKept()
{
    QDir dir(DDataManager::getInstance()->getUserLastDownloadTempDir());
    for (const QString &f : dir.entryList(QDir::Files))
        dir.remove(f);
}

} // namespace

// Qt Test calls each private slot as a case, once for each row that the slot with the same name
// and the ending _data supplies. Every case that needs a window builds its own Transfer, so the
// state carried from one to the next is mainly the shared data manager and its folders.
class TestLcdTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setSupportedList();
        DDataManager::getInstance()->loadThemeColors(0);
    }
    // Qt Test calls init before each row, not just before each case. Without it, the picture kept
    // by one successful download would decide what the next window shows at its start.
    void init() { clearKept(); }

    // ---- Conversion -----------------------------------------------------------------

    void pixelConversion_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QByteArray>("bytes");
        // Each pixel becomes a 16-bit value with 5 bits red, 6 bits green and 5 bits blue, high
        // byte first, followed by a fixed 0xFF. Full red is 11111 000000 00000, which is F8 00.
        QTest::newRow("red") << QColor(255, 0, 0) << QByteArray::fromHex("F800FF");
        QTest::newRow("green") << QColor(0, 255, 0) << QByteArray::fromHex("07E0FF");
        QTest::newRow("blue") << QColor(0, 0, 255) << QByteArray::fromHex("001FFF");
        QTest::newRow("white") << QColor(255, 255, 255) << QByteArray::fromHex("FFFFFF");
        QTest::newRow("black") << QColor(0, 0, 0) << QByteArray::fromHex("0000FF");
        // 128 keeps 16 in five bits and 32 in six: 10000 100000 10000 is 0x8410. The row shows
        // that green keeps one bit more than the other two.
        QTest::newRow("grey") << QColor(128, 128, 128) << QByteArray::fromHex("8410FF");
        // A value with three different channels: 255 >> 3 = 31, 49 >> 2 = 12 and 53 >> 3 = 6 join
        // to 11111 001100 00110, which is 0xF986.
        QTest::newRow("theme colour") << QColor(255, 49, 53) << QByteArray::fromHex("F986FF");
        // The largest values that vanish: 7 >> 3 and 3 >> 2 are both 0, so the bits are cut off
        // and not rounded up.
        QTest::newRow("below the kept bits") << QColor(7, 3, 7) << QByteArray::fromHex("0000FF");
        // Alpha plays no part in the result: a fully transparent blue gives the same bytes as an
        // opaque one.
        QTest::newRow("transparent blue") << QColor(0, 0, 255, 0) << QByteArray::fromHex("001FFF");
    }
    void pixelConversion()
    {
        QFETCH(QColor, color);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        // The format has to carry alpha without multiplying it into the colours; otherwise the
        // transparent row would lose its blue before it reached the conversion. PNG then stores
        // the pixel without loss.
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, color.rgba());
        const QString path = dir.filePath(QStringLiteral("p.png"));
        QVERIFY(image.save(path));
        bool ok = false;
        const std::vector<unsigned char> out = convert(path, &ok);
        QVERIFY(ok);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(out.data()), 3).toHex(), bytes.toHex());
        QCOMPARE(out[3], 0x5A); // nothing past the picture
    }

    // Checks that pixels are laid out row by row without padding, using two marked ones: the first
    // of the second row and the very last.
    void wholePictureConversion()
    {
        QTemporaryDir dir;
        QImage image = pattern(160, 96);
        image.setPixel(0, 1, qRgb(255, 0, 0));
        image.setPixel(159, 95, qRgb(0, 255, 0));
        const QString path = dir.filePath(QStringLiteral("p.png"));
        QVERIFY(image.save(path));
        bool ok = false;
        const std::vector<unsigned char> out = convert(path, &ok);
        QVERIFY(ok);
        // Pixel (0, 1) comes after one whole row: (1 * 160 + 0) * 3 = 480.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&out[480]), 3).toHex(), QByteArray("f800ff"));
        // Pixel (159, 95) is the last: (95 * 160 + 159) * 3 = 46077. Its three bytes end at 46079,
        // so 46080 below is the first byte that must stay untouched.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&out[46077]), 3).toHex(), QByteArray("07e0ff"));
        QCOMPARE(out[46080], 0x5A);
    }

    void conversionRefusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("ok");
        QTest::newRow("not a picture") << "text" << false;
        QTest::newRow("missing file") << "missing" << false;
        QTest::newRow("empty path") << "empty" << false;
        // The two sizes lie on either side of the limit: 53334 pixels need 160002 bytes and are
        // refused, 53333 need 159999 and are converted.
        QTest::newRow("53,334 pixels") << "large" << false;
        QTest::newRow("53,333 pixels") << "largest" << true;
    }
    void conversionRefusals()
    {
        QFETCH(QString, kind);
        QFETCH(bool, ok);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("x.png"));
        if (kind == QLatin1String("text")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a picture at all");
        } else if (kind == QLatin1String("empty")) {
            // The kind "missing" has no branch here: its path is valid but no file is ever created
            // there. This branch tests a path that is itself empty.
            path.clear();
        } else if (kind == QLatin1String("large") || kind == QLatin1String("largest")) {
            QImage image(kind == QLatin1String("large") ? 53334 : 53333, 1, QImage::Format_RGB32);
            image.fill(Qt::white);
            QVERIFY(image.save(path));
        }
        // Starts as the opposite of what the row expects, so the comparison can succeed only with
        // a value that convert() has stored.
        bool converted = !ok;
        const std::vector<unsigned char> out = convert(path, &converted);
        QCOMPARE(converted, ok);
        // A refusal must leave the whole buffer alone, not just report false. For the accepted
        // size, byte 159998 is the last of 159999 and so shows that the conversion ran to the end.
        if (!ok)
            QVERIFY(std::all_of(out.begin(), out.end(), [](unsigned char c) { return c == 0x5A; }));
        else
            QCOMPARE(out[159998], 0xFF);
    }

    // ---- Pictures -------------------------------------------------------------------

    void pictureReports_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("background");
        QTest::addColumn<int>("dataReports");
        QTest::addColumn<int>("lastLength");
        // 160 * 96 * 3 = 46080 bytes. At 58 bytes a report, 794 full ones carry 46052 and the
        // 795th carries the remaining 28.
        QTest::newRow("160 x 96") << 160 << 96 << false << 795 << 28;
        // 116 * 58 * 3 = 20184 = 348 * 58. The last report is full, and no empty one may follow
        // it; a plain remainder would give length 0 here instead of 58.
        QTest::newRow("116 x 58: a multiple of 58 bytes, as background") << 116 << 58 << true << 348 << 58;
    }
    void pictureReports()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, background);
        QFETCH(int, dataReports);
        QFETCH(int, lastLength);
        VirtualDeviceScenario s = VirtualDeviceScenario::lcdKeyboard();
        s.lcdConfig = config(width, height);
        Transfer t(s);
        QVERIFY(t.open());
        // The size comes from the keyboard's configuration. It has to be in place before the
        // picture is opened, because the crop and the number of reports depend on it.
        QTRY_COMPARE(t.w->lcdWidth(), width);
        QVERIFY(t.openPicture(t.picture(QStringLiteral("photo.png"), pattern(400, 300))));
        // Zoomed in and dragged: what goes out is the crop the editor handed
        // over last.
        WidgetImageOperate *editor = t.w->imageEditor();
        const QPixmap first = t.w->dealPixmap();
        const QPointF centre(editor->width() / 2, editor->height() / 2);
        for (int i = 0; i < 3; ++i) {
            // 120 is one notch of an ordinary mouse wheel, so the loop zooms in by three notches.
            // The event is built by hand to control its position and angle.
            QWheelEvent wheel(centre, editor->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(editor, &wheel);
        }
        QTest::mousePress(editor, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QTest::mouseMove(editor, centre.toPoint() + QPoint(-20, 12));
        QTest::mouseRelease(editor, Qt::LeftButton, Qt::NoModifier, centre.toPoint() + QPoint(-20, 12));
        // Makes sure that zooming and dragging changed the crop. Without this, the case would pass
        // even if the window sent the picture as it was first shown.
        QVERIFY(t.w->dealPixmap().toImage() != first.toImage());
        if (background)
            t.child<QRadioButton>("radioButton_Background")->click();
        const int target = background ? 1 : 0;
        QCOMPARE(t.w->downloadTarget(), target);
        QVERIFY(t.download());
        QCOMPARE(t.statuses, (QList<int>{0, 1}));
        QCOMPARE(t.toast(), QStringLiteral("Lcd image downloaded successfully"));
        QCOMPARE(t.child<QProgressBar>("progressBar")->value(), 100);

        const Reports r = t.reports(HidReport::CmdLcdImage);
        // The two extra reports are the header in front and the end report behind the data.
        QCOMPARE(r.all.size(), dataReports + 2);
        const unsigned char *header = r.at(0);
        QCOMPARE(int(header[HidReport::SubByte]), target);
        QCOMPARE(protocol::LcdTransfer::packet(header), 0);
        QCOMPARE(int(header[HidReport::LengthByte]), 58);
        // In a header, byte 56 is the number of images in the transfer and byte 57 the index of
        // this one, counted from 0. A picture is a transfer of one image.
        QCOMPARE(int(header[56]), 1);
        QCOMPARE(int(header[57]), 0);
        for (int k = 1; k <= dataReports; ++k) {
            const unsigned char *d = r.at(k);
            // Numbering goes on from the header, which is packet 0, so the position in the list
            // and the packet number agree for a single image.
            QCOMPARE(protocol::LcdTransfer::packet(d), k);
            QCOMPARE(int(d[HidReport::SubByte]), target);
            QCOMPARE(int(d[HidReport::LengthByte]), k == dataReports ? lastLength : 58);
        }
        // Chunk 256: high byte first.
        QCOMPARE(int(r.at(256)[3]), 1);
        // Packet 256 is the first one with a nonzero high byte, so it tells the byte order apart:
        // 1 then 0, where low byte first would read 0 then 1.
        QCOMPARE(int(r.at(256)[4]), 0);
        QVERIFY(protocol::LcdTransfer::isEnd(r.at(dataReports + 1)));
        // Inverted on the wire: byte 6 of report 1 is NOT the first pixel byte.
        const QByteArray expected = expectedPixels(t.w->dealPixmap(), width, height, t.dir.path());
        // The receiver undoes the inversion when it joins the data, so the comparison of whole
        // images further down could not show whether the wire carried inverted bytes. This checks
        // one raw byte.
        QCOMPARE(uchar(r.at(1)[6]), uchar(~uchar(expected.at(0))));
        const VirtualLcdReceiver got = t.rig.device->lcdReceived();
        QVERIFY2(got.faults.isEmpty(), qPrintable(got.faults.join(QLatin1Char('\n'))));
        QCOMPARE(got.images.size(), 1);
        QVERIFY(got.images.value(qMakePair(target, 0)) == expected);
        // The source is kept for the next opening; the scaled files are gone.
        QCOMPARE(Transfer::kept(), QStringList{QStringLiteral("photo.png")});
        QVERIFY(QDir(DDataManager::getInstance()->getUserDownloadingTempDir()).entryList(QDir::Files).isEmpty());
    }

    void gifDownload()
    {
        Transfer t;
        QVERIFY(t.open());
        QVERIFY(t.openGif(writeGif(t.dir.filePath(QStringLiteral("anim.gif")), 3), 3));
        QCOMPARE(t.child<QLabel>("label_GifAnalysisLoading")->text(), QStringLiteral("3/3"));
        QCOMPARE(t.w->findChildren<DGifFrameListItem *>().size(), 3);
        QCOMPARE(t.w->downloadTarget(), 2);
        QVERIFY(t.download());
        QCOMPARE(t.statuses, (QList<int>{0, 1}));
        QCOMPARE(t.toast(), QStringLiteral("Lcd image downloaded successfully"));
        const Reports r = t.reports(HidReport::CmdLcdImage);
        // Each frame is scaled to the 160 x 96 screen whatever its own size, so a frame always
        // takes 797 reports: header, 795 data reports and end.
        QCOMPARE(r.all.size(), 3 * 797);
        for (int i = 0; i < 3; ++i) {
            // Headers stand at 0, 797 and 1594. Each frame has a header of its own with the total
            // in byte 56 and its index in byte 57.
            const unsigned char *header = r.at(i * 797);
            QVERIFY(protocol::LcdTransfer::isHeader(header));
            QCOMPARE(int(header[HidReport::SubByte]), 2);
            QCOMPARE(int(header[56]), 3);
            QCOMPARE(int(header[57]), i);
        }
        const VirtualLcdReceiver got = t.rig.device->lcdReceived();
        QVERIFY(got.faults.isEmpty());
        QCOMPARE(got.images.size(), 3);
        QCOMPARE(Transfer::kept(), QStringList{QStringLiteral("anim.gif")});
    }

    void gifFrameLimit_data()
    {
        QTest::addColumn<int>("frames");
        // The limit is inclusive: 101 frames still load, one more is refused as a whole instead of
        // being cut down.
        QTest::newRow("101 frames accepted") << 101;
        QTest::newRow("102 frames refused") << 102;
    }
    void gifFrameLimit()
    {
        QFETCH(int, frames);
        Transfer t;
        QVERIFY(t.open());
        // Frames of 8 x 5 pixels keep the file small, so the number of frames is the only thing
        // that can be too large.
        const QString gif = writeGif(t.dir.filePath(QStringLiteral("many.gif")), frames, 8, 5);
        QVERIFY(!gif.isEmpty());
        if (frames <= 101) {
            QVERIFY(t.openGif(gif, frames));
            QCOMPARE(t.w->gifFrameFiles().size(), frames);
            QCOMPARE(t.child<QLabel>("label_GifAnalysisLoading")->text(), QStringLiteral("101/101"));
        } else {
            t.chosen << gif;
            t.child<QPushButton>("pushButton_OpenGif")->click();
            QCOMPARE(t.toast(), QStringLiteral("Gif image resources are too large, please reselect"));
            // Delivers whatever the click may have queued. A frame that still came in after the
            // refusal would show in the count checked next.
            QCoreApplication::processEvents();
            QCOMPARE(t.w->gifFrameCount(), 0);
            QCOMPARE(t.child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(),
                     QStringLiteral("page_GifAnalysis"));
            t.child<QPushButton>("pushButton_DownloadImage")->click();
            QCOMPARE(t.toast(), QStringLiteral("Please load the image resource first"));
        }
    }

    void targetSwitching()
    {
        Transfer t;
        QVERIFY(t.open());
        // isHidden() reads the button's own flag. isVisible() would also be false when a parent or
        // the page around it is not shown, which is not what is asked here.
        auto visible = [&t](const char *name) { return !t.child<QRadioButton>(name)->isHidden(); };
        QVERIFY(t.openPicture(t.picture(QStringLiteral("a.png"), pattern(200, 120))));
        QVERIFY(visible("radioButton_Picture") && visible("radioButton_Background"));
        QVERIFY(!visible("radioButton_Gif") && !visible("radioButton_BootLogo"));
        t.child<QRadioButton>("radioButton_Background")->click();
        QVERIFY(t.openPicture(t.picture(QStringLiteral("b.png"), pattern(200, 120, 1))));
        QCOMPARE(t.w->downloadTarget(), 1); // a picture after a picture keeps the target
        QVERIFY(t.openGif(writeGif(t.dir.filePath(QStringLiteral("c.gif")), 2), 2));
        // The targets are 0 for the picture, 1 for the background and 2 for the GIF. A GIF has
        // just one target, so opening it replaces the choice made for pictures.
        QCOMPARE(t.w->downloadTarget(), 2);
        QVERIFY(t.child<QRadioButton>("radioButton_Gif")->isChecked());
        QVERIFY(!visible("radioButton_Picture") && visible("radioButton_Gif"));
        QVERIFY(t.openPicture(t.picture(QStringLiteral("d.png"), pattern(200, 120, 2))));
        // After a GIF, the earlier choice of the background does not come back: a picture starts
        // at target 0 again.
        QCOMPARE(t.w->downloadTarget(), 0);
        QVERIFY(t.child<QRadioButton>("radioButton_Picture")->isChecked());
        // Download sends the content of the last opening.
        QVERIFY(t.download());
        QCOMPARE(int(t.reports(HidReport::CmdLcdImage).at(0)[HidReport::SubByte]), 0);
    }

    void reopening_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("contentType");
        QTest::newRow("one picture") << QStringList{QStringLiteral("kept.png")} << 1;
        // The name begins with "gif" but the file is a picture, so looking for those letters
        // anywhere in the name would choose the wrong type.
        QTest::newRow("a picture named like a GIF") << QStringList{QStringLiteral("gifford.png")} << 1;
        // The ending is in capitals to show that the letter case does not matter when the type is
        // chosen.
        QTest::newRow("one GIF") << QStringList{QStringLiteral("kept.GIF")} << 2;
        // More than one file leaves it open which was the last download. Nothing is shown then,
        // and the case checks that the folder is emptied.
        QTest::newRow("two files") << QStringList{QStringLiteral("a.png"), QStringLiteral("b.png")} << 0;
    }
    void reopening()
    {
        QFETCH(QStringList, files);
        QFETCH(int, contentType);
        const QString keptDir = DDataManager::getInstance()->getUserLastDownloadTempDir();
        for (const QString &f : files) {
            // Case-sensitive on purpose of the rows above: only "kept.GIF" matches, while
            // "gifford.png" is written as a picture.
            if (f.endsWith(QLatin1String("GIF")))
                QVERIFY(!writeGif(keptDir + QLatin1Char('/') + f, 2).isEmpty());
            else
                QVERIFY(pattern(200, 120).save(keptDir + QLatin1Char('/') + f, "PNG"));
        }
        Transfer t;
        QVERIFY(t.open());
        QCOMPARE(t.dialogs, 0);
        QCOMPARE(t.w->contentType(), contentType);
        if (contentType == 0) {
            QVERIFY(Transfer::kept().isEmpty());
            return;
        }
        if (contentType == 2)
            QTRY_COMPARE(t.w->gifFrameCount(), 2);
        // The flag tells that the content came from the folder and not from a dialog. It has to be
        // false again once the user opens a file.
        QVERIFY(t.w->isFromLastDownload());
        QVERIFY(t.download());
        QCOMPARE(t.statuses, (QList<int>{0, 1}));
        // Not kept again: the folder still holds the one file.
        QCOMPARE(Transfer::kept(), files);
        // The dialogs ask again from now on.
        t.chosen << t.picture(QStringLiteral("new.png"), pattern(100, 60));
        t.child<QPushButton>("pushButton_OpenPicture")->click();
        QCOMPARE(t.dialogs, 1);
        QVERIFY(!t.w->isFromLastDownload());
    }

    // A picture opened while the start-up waits for the screen's product
    // information stays: the kept last download does not replace it.
    void pictureOpenedDuringTheStartUp()
    {
        const QString keptDir = DDataManager::getInstance()->getUserLastDownloadTempDir();
        QVERIFY(pattern(200, 120).save(keptDir + QStringLiteral("/kept.png"), "PNG"));
        Transfer t;
        // Set before the window opens, so the start-up waits 600 ms for the answer. This gives the
        // timer below, which looks every 5 ms, time to click within that wait.
        t.rig.device->setAnswerDelay(HidReport::CmdLcdProductInfo, 600);
        const QString mine = t.picture(QStringLiteral("mine.png"), pattern(300, 180, 3));
        t.chosen << mine;
        bool clickedInsideTheWait = false;
        QTimer clicker;
        QObject::connect(&clicker, &QTimer::timeout, [&] {
            if (clickedInsideTheWait || !t.rig.window || !t.rig.window->isWaiting())
                return;
            // Set before the click, because the click may take events and let this timer fire
            // again; a second click would open a second dialog.
            clickedInsideTheWait = true;
            QTest::mouseClick(t.rig.child<QPushButton>("pushButton_OpenPicture"), Qt::LeftButton);
        });
        clicker.start(5);
        QVERIFY(t.open());
        QVERIFY(clickedInsideTheWait);
        QCOMPARE(t.dialogs, 1);
        QCOMPARE(t.w->contentType(), 1);
        QCOMPARE(t.w->sourceFile(), mine);
        QVERIFY(!t.w->isFromLastDownload());
        // Opening a picture alone does not touch the folder. The replacement follows only after a
        // successful download, as the last check shows.
        QCOMPARE(Transfer::kept(), QStringList{QStringLiteral("kept.png")});
        // What goes out is the user's picture, and it is kept from now on.
        QVERIFY(t.download());
        QCOMPARE(Transfer::kept(), QStringList{QStringLiteral("mine.png")});
    }

    void escapeDuringADownload()
    {
        Transfer t;
        QVERIFY(t.open());
        QVERIFY(t.openPicture(t.picture(QStringLiteral("e.png"), pattern(300, 200))));
        // The header's acknowledgement comes after 150 ms and the key at 50 ms, so Escape falls
        // into the first wait of the transfer.
        t.rig.device->setAnswerDelay(HidReport::CmdLcdImage, 150);
        QSignalSpy closed(t.w, &DLcdScreenAbout::sigSettingsWindowClose);
        bool escapedWhileRunning = false;
        QTimer::singleShot(50, t.w, [&t, &escapedWhileRunning] {
            escapedWhileRunning = t.w->isTransferRunning();
            QTest::keyClick(t.w, Qt::Key_Escape);
        });
        // The download runs inside the click, its waits taking events.
        t.child<QPushButton>("pushButton_DownloadImage")->click();
        QVERIFY(escapedWhileRunning);
        QVERIFY(t.w->isVisible());
        QVERIFY(!t.w->isTransferRunning());
        // The toast first, the window a moment later.
        QCOMPARE(t.toast(), QStringLiteral("Lcd image downloaded successfully"));
        // Escape neither stops the transfer nor is lost: the download ends with success, and the
        // close follows from the event loop afterwards. Right after the click it must therefore
        // not have been signalled yet.
        QCOMPARE(closed.count(), 0);
        QTRY_COMPARE(closed.count(), 1);
        QCOMPARE(t.events, (QStringList{QStringLiteral("status 0"), QStringLiteral("status 1"), QStringLiteral("closed")}));
    }

    // Keys and clicks while a transfer runs, as a user at the keyboard: Tab
    // walks the window, Space presses what has the focus, clicks land where
    // the close button and the target buttons are, the window manager's
    // close comes now and then. None of it closes, restarts or changes the
    // transfer (its target included); once it ends the window is still
    // open and closes normally.
    void inputDuringATransfer_data()
    {
        QTest::addColumn<QString>("transfer");
        QTest::newRow("picture download") << "picture";
        QTest::newRow("screen firmware upgrade") << "firmware";
    }
    void inputDuringATransfer()
    {
        QFETCH(QString, transfer);
        const bool firmware = transfer == QLatin1String("firmware");
        Transfer t;
        QVERIFY(t.open());
        // A guarded pointer, because the fault this case looks for would destroy the window. It
        // then turns null and the checks below fail instead of reading freed memory.
        QPointer<DLcdScreenAbout> w = t.w;
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w, testsupport::kDefaultWaitMs));
        if (firmware) {
            VirtualDeviceScenario next = t.rig.device->scenario();
            next.lcdInfoStatus = 2; // upgrades without a question
            t.rig.device->setScenario(next);
            // Each block's header waits for its acknowledgement a while.
            t.rig.device->setAnswerDelay(HidReport::CmdLcdFirmware, 60);
        } else {
            QVERIFY(t.openPicture(t.picture(QStringLiteral("k.png"), pattern(300, 200))));
            QCOMPARE(t.w->downloadTarget(), 0);
            // The header's acknowledgement takes its time: the keys land
            // while the data reports are still to be built.
            t.rig.device->setAnswerDelay(HidReport::CmdLcdImage, 2500);
        }
        const int settings = t.rig.device->countOf(HidReport::CmdLcdTransfer20);
        QSignalSpy closed(w.data(), &DLcdScreenAbout::sigSettingsWindowClose);
        auto *close = t.child<QPushButton>("pushButton_Close");
        auto *background = t.child<QRadioButton>("radioButton_Background");
        // Positions are taken relative to the window and later sent to its native window handle.
        // Qt then finds the widget under the point itself, so disabled or covered buttons behave
        // as they do for a real click.
        const QPoint closeAt = close->mapTo(w, close->rect().center());
        // Six pixels from the left edge lies on the round mark of the radio button, not on empty
        // space beside its text.
        const QPoint backgroundAt = background->mapTo(w, QPoint(6, background->height() / 2));
        // From the first key to the twentieth the device takes no report:
        // the keys land in the middle of the transfer, however slowly the
        // machine runs.
        const int kKeys = 20;
        int keys = 0;
        QTimer typist;
        QObject::connect(&typist, &QTimer::timeout, [&] {
            // Typing begins only once the transfer runs and pauses when no window is active, since
            // a key sent to no particular widget needs a focus widget or an active window to go
            // to.
            if (!w || !w->isTransferRunning() || !QApplication::activeWindow())
                return;
            if (keys == 0)
                t.rig.device->holdWrites(true);
            // Null: to the focus widget, or the active window without one.
            QTest::keyClick(static_cast<QWidget *>(nullptr), keys % 2 ? Qt::Key_Space : Qt::Key_Tab);
            if (++keys == kKeys)
                t.rig.device->holdWrites(false);
            // Reached after keys 8 and 16 while the writes are held, and again at 24 and so on if
            // the transfer still runs. The clicks thus also come in between key presses.
            if (keys % 8 == 0) {
                QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, closeAt);
                QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, backgroundAt);
                // The window manager's close (Alt+F4) is refused as the
                // close button is.
                testsupport::closeAsWindowManager(w);
            }
        });
        typist.start(10);
        t.child<QPushButton>(firmware ? "pushButton_LcdFirmwareUpgrade" : "pushButton_DownloadImage")->click();
        // Ends early when the window has gone, so a wrongly accepted close does not cost the whole
        // long wait. Otherwise both the end status and the finished transfer are needed.
        QTRY_VERIFY_WITH_TIMEOUT(!w || (t.statuses.size() >= 2 && !w->isTransferRunning()), testsupport::kLongWaitMs);
        typist.stop();
        // If the transfer ended before the twentieth key, the writes could still be held. They are
        // released here before the checks, any of which may leave the case.
        t.rig.device->holdWrites(false);
        // With fewer keys, the case would pass without having tried what it is about.
        QVERIFY2(keys >= kKeys, qPrintable(QString::number(keys)));
        QVERIFY(w);
        QCOMPARE(closed.count(), 0);
        QCOMPARE(t.statuses, (QList<int>{0, 1}));
        QCOMPARE(t.toast(), firmware ? QStringLiteral("Upgrade successful")
                                     : QStringLiteral("Lcd image downloaded successfully"));
        // An unchanged count shows that no key or click made the window send a report of this
        // command during the transfer.
        QCOMPARE(t.rig.device->countOf(HidReport::CmdLcdTransfer20), settings);
        const VirtualLcdReceiver got = t.rig.device->lcdReceived();
        QVERIFY2(got.faults.isEmpty(), qPrintable(got.faults.join(QLatin1Char('\n'))));
        if (firmware) {
            QCOMPARE(t.rig.device->countOf(HidReport::CmdLcdTransfer22), 1);
            QCOMPARE(t.reports(HidReport::CmdLcdFirmware).all.size(), 2262 + 97833);
        } else {
            const Reports r = t.reports(HidReport::CmdLcdImage);
            QCOMPARE(r.all.size(), 797);
            for (int i = 0; i < r.all.size(); ++i)
                QCOMPARE(int(r.at(i)[HidReport::SubByte]), 0);
            // One image under target 0 and index 0 is all the keyboard may have joined. A changed
            // target would show as another key, a restarted download as more reports above.
            QCOMPARE(got.images.keys(), (QList<QPair<int, int>>{qMakePair(0, 0)}));
        }
        // Over: the window is still there, and the close button works again.
        QVERIFY(w->isVisible());
        QVERIFY(close->isEnabled());
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, closeAt);
        QCOMPARE(closed.count(), 1);
        // The close signal comes within the click, but the window is destroyed later, hence the
        // wait.
        QTRY_VERIFY(w.isNull());
    }

    // A second click on the upgrade button while the first click waits for
    // the product information is ignored: one upgrade, one outcome.
    void upgradeClickedTwice()
    {
        Transfer t;
        QVERIFY(t.open());
        VirtualDeviceScenario next = t.rig.device->scenario();
        next.lcdInfoStatus = 2;
        t.rig.device->setScenario(next);
        // The first click's wait for the product information lasts a while.
        t.rig.device->setAnswerDelay(HidReport::CmdLcdProductInfo, 1000);
        // The start-up has already asked for the product information, so the case compares with
        // this count and not with zero.
        const int queries = t.rig.device->countOf(HidReport::CmdLcdProductInfo);
        auto *button = t.child<QPushButton>("pushButton_LcdFirmwareUpgrade");
        bool clickedAgain = false;
        QStringList toasts;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!t.rig.window)
                return;
            // The toasts are collected whenever they change. An error shown by the second click
            // would be replaced by the later success, so looking only at the last text would miss
            // it.
            if (toasts.isEmpty() || toasts.last() != t.toast())
                toasts << t.toast();
            // Both conditions are needed: the window must be waiting, and the keyboard must have
            // taken the query of the first click. That puts the second click into that very wait.
            if (!clickedAgain && t.w->isWaiting()
                && t.rig.device->countOf(HidReport::CmdLcdProductInfo) == queries + 1) {
                clickedAgain = true;
                QTest::mouseClick(button, Qt::LeftButton);
            }
        });
        watch.start(5);
        // The upgrade runs inside the click, its waits taking events.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(clickedAgain);
        QTRY_COMPARE_WITH_TIMEOUT(t.statuses.size(), 2, testsupport::kLongWaitMs);
        QCOMPARE(t.statuses, (QList<int>{0, 1}));
        QCOMPARE(t.toast(), QStringLiteral("Upgrade successful"));
        QVERIFY2(!toasts.contains(QStringLiteral("Failed to start the upgrade, Please try again")),
                 qPrintable(toasts.join(QLatin1Char('|'))));
        // One more query and one start command in total show that the second click sent nothing.
        QCOMPARE(t.rig.device->countOf(HidReport::CmdLcdProductInfo), queries + 1);
        QCOMPARE(t.rig.device->countOf(HidReport::CmdLcdTransfer22), 1);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("toast");
        QTest::newRow("2.4G mode, picture") << "mode1" << "Is not support download image in 2.4G mode";
        QTest::newRow("2.4G mode, firmware") << "mode1fw" << "Is not support firmware upgrade in 2.4G mode";
        QTest::newRow("nothing loaded") << "empty" << "Please load the image resource first";
    }
    void refusals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, toast);
        Transfer t;
        QVERIFY(t.open());
        if (kind.startsWith(QLatin1String("mode1"))) {
            // A picture is loaded first, so the refusal can only come from the mode. Without it,
            // the message about missing content could hide a wrong order of the checks.
            QVERIFY(t.openPicture(t.picture(QStringLiteral("m.png"), pattern(100, 60))));
            t.w->setKeyboardMode(1);
        }
        const int queries = t.rig.device->countOf(HidReport::CmdLcdProductInfo);
        if (kind == QLatin1String("mode1fw"))
            t.child<QPushButton>("pushButton_LcdFirmwareUpgrade")->click();
        else
            t.child<QPushButton>("pushButton_DownloadImage")->click();
        QCOMPARE(t.toast(), toast);
        QCOMPARE(t.statuses, QList<int>());
        QCOMPARE(t.rig.device->countOf(HidReport::CmdLcdImage), 0);
        // A refusal comes before any exchange with the keyboard: no status, no image report and
        // not even a query.
        QCOMPARE(t.rig.device->countOf(HidReport::CmdLcdProductInfo), queries);
    }

    // ---- Faults of the picture download ---------------------------------------------

    void failedPictureTransfers_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("headersSent");
        // Reports handed to the device before the wait that runs out starts
        // (a 160 x 96 frame has 797); -1: none runs out.
        QTest::addColumn<int>("shortAfter");
        QTest::newRow("failed write of a data report") << "write 10" << 1 << 1 << -1;
        QTest::newRow("failed write of the end report") << "write 797" << 1 << 1 << -1;
        // The first frame takes reports 1 to 797, so the 800th is the third of the second frame.
        // Two headers have gone out by then, and the third frame must not begin.
        QTest::newRow("failed write in the second frame") << "write 800" << 3 << 2 << -1;
        QTest::newRow("unacknowledged header") << "silent 1" << 1 << 1 << 0;
        // The first frame has to get through under the common limit. Only after its 797 reports is
        // the limit cut, so the wait that runs out is the one for the second header.
        QTest::newRow("unacknowledged second frame header") << "silent 2" << 3 << 2 << 797;
        QTest::newRow("header refused with status 1") << "status 1" << 1 << 1 << 0;
        // The interface is closed before the download starts, so not even the first header reaches
        // the keyboard.
        QTest::newRow("transport refuses to queue") << "closed" << 1 << 0 << -1;
        // The limit is cut when the first header is handed over. The acknowledgement still has the
        // common limit, and the wait that runs out is a later one, while the keyboard holds the
        // writes.
        QTest::newRow("transport stops writing: pacing wait runs out") << "hold" << 2 << 1 << 1;
    }
    void failedPictureTransfers()
    {
        QFETCH(QString, fault);
        QFETCH(int, frames);
        QFETCH(int, headersSent);
        QFETCH(int, shortAfter);
        VirtualDeviceScenario s = VirtualDeviceScenario::lcdKeyboard();
        // Takes the number after the space: "write 800" gives 800. Faults without a number give 0,
        // which none of the branches below then uses.
        const int n = fault.section(QLatin1Char(' '), 1).toInt();
        if (fault.startsWith(QLatin1String("write")))
            s.lcdFailWriteAt = n;
        else if (fault.startsWith(QLatin1String("silent")))
            s.lcdSilentHeader = n;
        else if (fault.startsWith(QLatin1String("status")))
            s.lcdImageAck = n;
        Transfer t(s);
        QVERIFY(t.open());
        if (frames == 1)
            QVERIFY(t.openPicture(t.picture(QStringLiteral("f.png"), pattern(300, 200))));
        else
            QVERIFY(t.openGif(writeGif(t.dir.filePath(QStringLiteral("f.gif")), frames), frames));
        // Closed after the picture was opened, because the window's start-up needs the interface.
        if (fault == QLatin1String("closed"))
            t.rig.link->getHidInterface()->closeHid();
        if (fault == QLatin1String("hold")) {
            // The keyboard takes the first header, then nothing more goes out.
            QObject::connect(t.rig.link.get(), &DDeviceKeyboardLink::sigRecvedLcdScreenBack_Response01,
                             [&t](int cmd, int) {
                                 if (cmd == HidReport::CmdLcdImage)
                                     t.rig.device->holdWrites(true);
                             });
        }
        t.shortenTransferWaitAfter(shortAfter);
        QVERIFY(t.download());
        // Lets a write that is still held go on; the transport thread could otherwise not finish
        // when the fixture is torn down. For the other faults this changes nothing.
        t.rig.device->holdWrites(false);
        QCOMPARE(t.statuses, (QList<int>{0, 2}));
        QCOMPARE(t.toast(), QStringLiteral("Lcd image downloaded failed"));
        QVERIFY(!t.child<QWidget>("widget")->isVisible());
        QVERIFY(Transfer::kept().isEmpty());
        // Given up: no later header, and (for a missing acknowledgement)
        // nothing after the header.
        QTRY_COMPARE(t.reports(HidReport::CmdLcdImage).headers(), headersSent);
        // Whether the header got no answer or status 1, the window must not send data for it, so
        // the header has to be the last report the keyboard saw.
        if (fault.startsWith(QLatin1String("silent")) || fault.startsWith(QLatin1String("status")))
            QVERIFY(protocol::LcdTransfer::isHeader(t.reports(HidReport::CmdLcdImage).at(
                t.reports(HidReport::CmdLcdImage).all.size() - 1)));
        // A new download after the failure works.
        if (fault == QLatin1String("write 10") || fault == QLatin1String("silent 1")) {
            VirtualDeviceScenario fine = t.rig.device->scenario();
            fine.lcdFailWriteAt = 0;
            fine.lcdSilentHeader = 0;
            t.rig.device->setScenario(fine);
            t.shortenTransferWaitAfter(-1);
            QVERIFY(t.download());
            QCOMPARE(t.statuses.last(), 1);
        }
    }

    // The write of a transfer's very last report, an end report, is held in
    // the keyboard (as when it is pulled out during that write) until the
    // window has taken that report's announcement; then the write fails, or
    // goes through, or is still held when the window's last wait runs out.
    // Only a written end report makes the transfer a success.
    void heldLastEndReport_data()
    {
        QTest::addColumn<QString>("transfer");
        QTest::addColumn<QString>("write");
        QTest::newRow("picture, fails") << "picture" << "fails";
        QTest::newRow("picture, written") << "picture" << "written";
        QTest::newRow("picture, still held when the wait runs out") << "picture" << "late";
        QTest::newRow("GIF, fails") << "gif" << "fails";
        QTest::newRow("GIF, written") << "gif" << "written";
        QTest::newRow("GIF, still held when the wait runs out") << "gif" << "late";
        QTest::newRow("screen firmware, fails") << "firmware" << "fails";
        QTest::newRow("screen firmware, written") << "firmware" << "written";
        QTest::newRow("screen firmware, still held when the wait runs out") << "firmware" << "late";
    }
    void heldLastEndReport()
    {
        QFETCH(QString, transfer);
        QFETCH(QString, write);
        const bool firmware = transfer == QLatin1String("firmware");
        const bool success = write == QLatin1String("written");
        const int cmd = firmware ? HidReport::CmdLcdFirmware : HidReport::CmdLcdImage;
        const int frames = transfer == QLatin1String("gif") ? 3 : 1;
        // Reports of the whole transfer, and of its last image or block.
        const int total = firmware ? 2262 + 97833 : frames * 797;
        // The last firmware block is shorter than the others: header, 565 data reports and end
        // make 567. For pictures and GIFs, the last part is a whole frame.
        const int lastPart = firmware ? 567 : 797;
        VirtualDeviceScenario s = VirtualDeviceScenario::lcdKeyboard();
        if (write == QLatin1String("fails"))
            s.lcdFailWriteAt = total;
        Transfer t(s);
        QVERIFY(t.open());
        if (transfer == QLatin1String("gif"))
            QVERIFY(t.openGif(writeGif(t.dir.filePath(QStringLiteral("held.gif")), frames), frames));
        else
            QVERIFY(t.openPicture(t.picture(QStringLiteral("held.png"), pattern(300, 200))));
        if (firmware) {
            VirtualDeviceScenario next = t.rig.device->scenario();
            next.lcdInfoStatus = 2; // upgrades without a question
            t.rig.device->setScenario(next);
        }

        // On the transport thread, just before each write: the last report
        // is held.
        DDataManager *data = DDataManager::getInstance();
        VirtualHidDevice *device = t.rig.device;
        // A check that fails leaves no write held: the transport could not end.
        const std::unique_ptr<VirtualHidDevice, void (*)(VirtualHidDevice *)> unholdAtEnd(
            device, [](VirtualHidDevice *d) { d->holdWrites(false); });
        // Atomic because they are written on the transport thread and, in the case of the flag,
        // read on the GUI thread.
        std::atomic<int> announced{0};
        std::atomic<bool> heldAFirmwareEnd{false};
        // Counts the announcements and holds the writes at the last one. It must run before the
        // write it announces, which is why its connections are direct: a queued call would come
        // when the report may already be out.
        auto holdLast = [device, total, &announced](std::atomic<bool> *firmwareEnd) {
            if (++announced != total)
                return;
            if (firmwareEnd)
                *firmwareEnd = true;
            device->holdWrites(true);
        };
        // Declared after the counters and after the guard that releases the writes. At the end it
        // is destroyed before them, so no announcement can use a dead counter or hold the writes
        // again after their release.
        QObject holder;
        QObject::connect(data, &DDataManager::sigLcdImageDownloadRuning, &holder, [holdLast] { holdLast(nullptr); },
                         Qt::DirectConnection);
        QObject::connect(data, &DDataManager::sigLcdFirmwareDownloadRuning, &holder,
                         [holdLast, &heldAFirmwareEnd](int high, int low) {
                             holdLast(high == 255 && low == 255 ? &heldAFirmwareEnd : nullptr);
                         },
                         Qt::DirectConnection);
        // On the GUI thread, after the window has taken the announcement of
        // the held report: the write goes on, unless it is to stay held.
        int taken = 0;
        bool runningWhenTaken = false;
        // Counts the same announcements on the GUI thread. These connections are made after the
        // window was built, so their queued calls come after the window's own, and the write is
        // released only when the window already knows of the last report.
        auto release = [&t, &taken, &runningWhenTaken, total, write] {
            if (++taken != total)
                return;
            runningWhenTaken = t.rig.window && t.rig.window->isTransferRunning();
            if (write != QLatin1String("late"))
                t.rig.device->holdWrites(false);
        };
        QObject releaser;
        QObject::connect(data, &DDataManager::sigLcdImageDownloadRuning, &releaser, release, Qt::QueuedConnection);
        QObject::connect(data, &DDataManager::sigLcdFirmwareDownloadRuning, &releaser,
                         [release](int, int) { release(); }, Qt::QueuedConnection);
        // The last wait runs out soon: it starts once the last image's or
        // block's header has been handed over.
        if (write == QLatin1String("late"))
            t.shortenTransferWaitAfter(total - lastPart + 1);

        // The upgrade is awaited through its two statuses and the end of the transfer, with the
        // long limit, because about 100,000 reports take more time than a picture.
        if (firmware) {
            t.child<QPushButton>("pushButton_LcdFirmwareUpgrade")->click();
            QTRY_VERIFY_WITH_TIMEOUT(t.statuses.size() == 2 && !t.w->isTransferRunning(), testsupport::kLongWaitMs);
        } else {
            QVERIFY(t.download());
        }
        if (write == QLatin1String("late")) {
            // The short last wait may run out before the transport has
            // reached the last report (a slow machine writes the reports
            // before it more slowly): the window ends failed either way, and
            // the reports it queued still go out up to the held one.
            QTRY_COMPARE(taken, total);
        } else {
            // The window's end comes after it took the last announcement.
            QCOMPARE(taken, total);
        }
        // An announcement with both numbers at 255 stands for the end report. The flag shows that
        // the firmware transfer was held at exactly that one, and stays false for pictures and
        // GIFs.
        QCOMPARE(bool(heldAFirmwareEnd), firmware);
        // The window still waited when it took the announcement (a wait cut
        // short may run out before the report comes on a slow machine).
        QVERIFY(runningWhenTaken || write == QLatin1String("late"));
        // The two transfers tell failure differently. A failed download ends with status 2, while
        // an upgrade ends with status 1 in either case and only its message tells the outcome.
        if (firmware) {
            QCOMPARE(t.statuses, (QList<int>{0, 1}));
            QCOMPARE(t.toast(), success ? QStringLiteral("Upgrade successful") : QStringLiteral("Upgrade failed"));
        } else {
            QCOMPARE(t.statuses, (QList<int>{0, success ? 1 : 2}));
            QCOMPARE(t.toast(), success ? QStringLiteral("Lcd image downloaded successfully")
                                        : QStringLiteral("Lcd image downloaded failed"));
            const QStringList kept = success ? QStringList{QFileInfo(t.w->sourceFile()).fileName()} : QStringList();
            QCOMPARE(Transfer::kept(), kept);
        }
        QVERIFY(!t.child<QWidget>("widget")->isVisible());
        // A write that failed or is still held has not reached the keyboard's list, so one report
        // is missing: 796 of 797 for a picture.
        QCOMPARE(t.rig.device->countOf(cmd), write == QLatin1String("written") ? total : total - 1);

        if (write == QLatin1String("late")) {
            // The held report goes out after the end; its word changes
            // nothing, and the next download runs as usual.
            t.rig.device->holdWrites(false);
            QTRY_COMPARE(t.rig.device->countOf(cmd), total);
        }
        if (write != QLatin1String("fails")) {
            // The report held was the transfer's end report.
            const Reports r = t.reports(cmd);
            QVERIFY(protocol::LcdTransfer::isEnd(r.at(total - 1)));
        }
        if (write == QLatin1String("late")) {
            // The limit is still short from the case above and would also apply to the next
            // download, so the common one is restored first.
            t.shortenTransferWaitAfter(-1);
            // In the firmware rows, a picture is opened again before the download, so the transfer
            // has content whatever the upgrade left in the window.
            if (firmware)
                QVERIFY(t.openPicture(t.picture(QStringLiteral("next.png"), pattern(300, 200))));
            QVERIFY(t.download());
            QCOMPARE(t.statuses.mid(2), (QList<int>{0, 1}));
            QCOMPARE(t.toast(), QStringLiteral("Lcd image downloaded successfully"));
        }
    }

    void deviceLostDuringADownload()
    {
        VirtualDeviceScenario s = VirtualDeviceScenario::lcdKeyboard();
        // Report 300 lies within the first frame's 797, so exactly one header can have gone out
        // when the keyboard disappears.
        s.lcdUnplugAt = 300;
        Transfer t(s);
        QVERIFY(t.open());
        QVERIFY(t.openGif(writeGif(t.dir.filePath(QStringLiteral("g.gif")), 3), 3));
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (t.w && !t.rig.device->isPlugged()) {
                // Stopped before the call, since closing may take events and the timer must not
                // ask for the close a second time.
                watch.stop();
                t.w->closeOnDeviceLost();
            }
        });
        watch.start(5);
        t.child<QPushButton>("pushButton_DownloadImage")->click();
        QTRY_VERIFY(t.rig.window.isNull());
        QCOMPARE(t.events, (QStringList{QStringLiteral("status 0"), QStringLiteral("status 2"), QStringLiteral("closed")}));
        QCOMPARE(t.reports(HidReport::CmdLcdImage).headers(), 1);
        QVERIFY(Transfer::kept().isEmpty());
    }

    void staleAndBrokenGifs_data()
    {
        QTest::addColumn<QString>("broken");
        QTest::newRow("no frame count") << "garbage";
        // Here the file starts well and announces its frames, and the damage shows only while they
        // are read. The error therefore comes later, not within the click.
        QTest::newRow("fewer frames than announced") << "cut";
    }
    void staleAndBrokenGifs()
    {
        QFETCH(QString, broken);
        Transfer t;
        QVERIFY(t.open());
        QVERIFY(t.openGif(writeGif(t.dir.filePath(QStringLiteral("old.gif")), 4), 4));
        QByteArray bytes;
        if (broken == QLatin1String("garbage")) {
            // 300 equal bytes without a GIF signature: there is nothing to count, so the refusal
            // comes within the click.
            bytes = QByteArray(300, 'x');
        } else {
            QFile whole(writeGif(t.dir.filePath(QStringLiteral("whole.gif")), 6, 40, 30));
            QVERIFY(whole.open(QIODevice::ReadOnly));
            bytes = whole.readAll();
            // Cut inside the last frame: past its descriptor, before its data.
            const int control = bytes.lastIndexOf(QByteArray("\x21\xF9\x04", 3));
            QVERIFY(control > 0);
            // The control extension found above has 8 bytes and the image descriptor after it 10.
            // Two more bytes are kept, so the sixth frame is announced but cannot be decoded.
            bytes.truncate(control + 8 + 12);
        }
        const QString path = t.dir.filePath(QStringLiteral("broken.gif"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        t.chosen << path;
        t.child<QPushButton>("pushButton_OpenGif")->click();
        const QString error = QStringLiteral("The Gif image cannot be read, please reselect");
        // Read directly after the click to tell the two kinds of failure apart; the next line
        // requires the kind that the row stands for.
        const bool failedAtOnce = t.toast() == error;
        QCOMPARE(failedAtOnce, broken == QLatin1String("garbage"));
        // The old frames went at once: nothing to download meanwhile.
        QCOMPARE(t.w->gifFrameCount(), 0);
        QTRY_COMPARE(t.w->findChildren<DGifFrameListItem *>().size(), 0);
        t.child<QPushButton>("pushButton_DownloadImage")->click();
        QCOMPARE(t.toast(), QStringLiteral("Please load the image resource first"));
        // Reading goes on in the event loop while the download is refused, so the error replaces
        // the refusal's message only after a while.
        if (!failedAtOnce)
            QTRY_COMPARE(t.toast(), error);
        QCOMPARE(t.child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(),
                 QStringLiteral("page_Picture"));
        QCOMPARE(t.w->contentType(), 0);
        QCOMPARE(t.rig.device->countOf(HidReport::CmdLcdImage), 0);
    }

    void notificationsWithoutATransfer()
    {
        Transfer t;
        QVERIFY(t.open());
        // No counts yet: no division by zero, no progress.
        QMetaObject::invokeMethod(t.w, "onLcdImageDownloadRuning");
        // The slots are called by name, as no transfer is running to send the signals. On the same
        // thread the call is direct, so its effect can be checked right away.
        QMetaObject::invokeMethod(t.w, "onLcdFirmwareDownloadRuning", Q_ARG(int, 255), Q_ARG(int, 255));
        QMetaObject::invokeMethod(t.w, "onLcdPacketWriteOutcome", Q_ARG(int, HidReport::CmdLcdImage),
                                  Q_ARG(bool, true), Q_ARG(bool, false));
        QCOMPARE(t.w->maxProgress(), -1);
        QCOMPARE(t.child<QProgressBar>("progressBar")->value(), 0);
        QCOMPARE(t.statuses, QList<int>());
    }

    // ---- Screen firmware ------------------------------------------------------------

    void firmwareQuestion_data()
    {
        QTest::addColumn<QString>("imageDir");
        QTest::addColumn<QString>("screenVersion");
        QTest::addColumn<int>("infoStatus");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("newer: asked, No") << ":/images/UpdateHex/" << "V1.05" << 0 << "asked";
        QTest::newRow("older") << ":/firmwaretest/lcdolder/" << "V1.05" << 0 << "latest";
        QTest::newRow("same in another letter case") << ":/firmwaretest/lcdequal/" << "V1.05" << 0 << "latest";
        QTest::newRow("1.10 against 1.9") << ":/firmwaretest/lcdten/" << "V1.9" << 0 << "latest";
        QTest::newRow("no image for the model") << ":/nowhere/" << "V1.05" << 0 << "latest";
        // A file that exists but cannot be read counts as a failed start, unlike the row above,
        // where no file exists for the model and the screen counts as up to date.
        QTest::newRow("unreadable image") << "unreadable" << "V1.05" << 0 << "failed start";
        // -1 is not sent by the keyboard: the case takes it as the sign to leave the query
        // unanswered.
        QTest::newRow("no product information") << ":/images/UpdateHex/" << "V1.05" << -1 << "failed start";
    }
    void firmwareQuestion()
    {
        QFETCH(QString, imageDir);
        QFETCH(QString, screenVersion);
        QFETCH(int, infoStatus);
        QFETCH(QString, outcome);
        VirtualDeviceScenario s = VirtualDeviceScenario::lcdKeyboard();
        // The version is the last field of the text, so only this part changes between the rows.
        s.lcdInfoText = QStringLiteral("GD32,TA,K75,L1,BudrovBTRGB LCD,") + screenVersion;
        Transfer t(s);
        QVERIFY(t.open());
        if (imageDir == QLatin1String("unreadable")) {
            // A folder where the image's name is a folder: it cannot be read.
            QVERIFY(QDir(t.dir.path()).mkpath(QStringLiteral("BudrovBTRGB_Lcd.bin")));
            imageDir = t.dir.path() + QLatin1Char('/');
        }
        t.w->setLcdFirmwareDir(imageDir);
        if (infoStatus < 0) {
            t.rig.device->setAnswerMissing(HidReport::CmdLcdProductInfo, true);
            // Only the first of the two limits is cut, the one for the product information that
            // stays out. The second belongs to the answer to the start command, which this case
            // does not reach.
            t.w->setUpgradeReplyWaitMs(kWaitMs, testsupport::kDefaultWaitMs);
        }
        Answerer no(QStringLiteral("No"));
        const int queries = t.rig.device->countOf(HidReport::CmdLcdProductInfo);
        t.child<QPushButton>("pushButton_LcdFirmwareUpgrade")->click();
        QTRY_VERIFY(!t.w->isWaiting());
        QCOMPARE(t.rig.device->countOf(HidReport::CmdLcdProductInfo), queries + 1);
        if (outcome == QLatin1String("asked"))
            QCOMPARE(no.asked, QStringLiteral("Tip|New version found, do you need to update?"));
        else
            QCOMPARE(no.asked, QString());
        if (outcome == QLatin1String("latest"))
            QCOMPARE(t.toast(), QStringLiteral("Latest version, no update required"));
        // The text is the same whether the image could not be read or the keyboard did not answer;
        // the rows differ only in the cause.
        if (outcome == QLatin1String("failed start"))
            QCOMPARE(t.toast(), QStringLiteral("Failed to start the upgrade, Please try again"));
        QCOMPARE(t.rig.device->countOf(HidReport::CmdLcdTransfer22), 0);
        QCOMPARE(t.rig.device->countOf(HidReport::CmdLcdFirmware), 0);
        QCOMPARE(t.statuses, QList<int>());
    }

    void firmwareUpgrade_data()
    {
        QTest::addColumn<QString>("imageDir");
        QTest::addColumn<int>("infoStatus");
        QTest::addColumn<int>("imageSize");
        QTest::newRow("whole image, asked and Yes") << ":/images/UpdateHex/" << 0 << 0x968000;
        QTest::newRow("shorter than 0x968000, status 2 without a question") << ":/firmwaretest/lcdpartial/" << 2
                                                                             << 0x500000;
        // The file ends within the first part, so the second part consists of zeros only. The
        // number of reports is the same for all three sizes.
        QTest::newRow("shorter than 128 KB") << ":/firmwaretest/lcdshort/" << 2 << 0x10000;
    }
    void firmwareUpgrade()
    {
        QFETCH(QString, imageDir);
        QFETCH(int, infoStatus);
        QFETCH(int, imageSize);
        VirtualDeviceScenario s = VirtualDeviceScenario::lcdKeyboard();
        Transfer t(s);
        QVERIFY(t.open());
        t.w->setLcdFirmwareDir(imageDir);
        if (infoStatus == 2) {
            VirtualDeviceScenario next = t.rig.device->scenario();
            next.lcdInfoStatus = 2;
            t.rig.device->setScenario(next);
        }
        Answerer yes(QStringLiteral("Yes"));
        t.child<QPushButton>("pushButton_LcdFirmwareUpgrade")->click();
        QTRY_VERIFY_WITH_TIMEOUT(t.statuses.size() == 2, testsupport::kLongWaitMs);
        QCOMPARE(t.statuses, (QList<int>{0, 1}));
        QCOMPARE(t.toast(), QStringLiteral("Upgrade successful"));
        // With status 2 the upgrade starts without a question, so nothing may have been asked;
        // with status 0 the question must have come.
        QCOMPARE(yes.asked.isEmpty(), infoStatus == 2);
        QCOMPARE(t.child<QProgressBar>("progressBar_LcdUpgrade")->value(), 100);
        QCOMPARE(t.rig.device->countOf(HidReport::CmdLcdTransfer22), 1);

        const Reports r = t.reports(HidReport::CmdLcdFirmware);
        // The first part has 0x20000 bytes: 2260 data reports plus header and end, 2262. The
        // second has 0x568000 bytes: 43 blocks of 0x20000 with 2262 reports each and one of 0x8000
        // with 567, so 97266 + 567 = 97833.
        QCOMPARE(r.all.size(), 2262 + 97833);
        // Phase 0: header, 2260 data (the last with 50 bytes), end.
        QCOMPARE(int(r.at(0)[HidReport::SubByte]), 0);
        QCOMPARE(int(r.at(0)[56]), 1);
        QCOMPARE(int(r.at(0)[57]), 1);
        // 2259 full reports carry 131022 of the 131072 bytes, which leaves 50. Index 0 is the
        // header, so the last data report stands at 2260.
        QCOMPARE(int(r.at(2260)[HidReport::LengthByte]), 50);
        QVERIFY(protocol::LcdTransfer::isEnd(r.at(2261)));
        // Phase 1: 44 blocks; byte 57 counts from 1; the last block has 565
        // data reports, the last of them with 56 bytes.
        int headers = 0;
        for (int i = 2262; i < r.all.size(); ++i) {
            if (!protocol::LcdTransfer::isHeader(r.at(i)))
                continue;
            ++headers;
            QCOMPARE(int(r.at(i)[HidReport::SubByte]), 1);
            QCOMPARE(int(r.at(i)[56]), 44);
            QCOMPARE(int(r.at(i)[57]), headers);
        }
        QCOMPARE(headers, 44);
        // The last block has 32768 bytes: 564 reports of 58 carry 32712, and the 565th carries 56.
        // It stands just before the end report, hence the 2.
        QCOMPARE(int(r.at(r.all.size() - 2)[HidReport::LengthByte]), 56);
        QCOMPARE(protocol::LcdTransfer::packet(r.at(r.all.size() - 2)), 565);

        // What the screen joined: the file's two parts, zero past its end.
        QFile file(imageDir + QStringLiteral("BudrovBTRGB_Lcd.bin"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray image = file.readAll();
        QCOMPARE(image.size(), imageSize);
        // Fills the expected image up to the full size. The screen gets zeros where the file has
        // ended, so the comparison below needs them too.
        image.append(QByteArray(0x968000 - image.size(), '\0'));
        const VirtualLcdReceiver got = t.rig.device->lcdReceived();
        QVERIFY2(got.faults.isEmpty(), qPrintable(got.faults.join(QLatin1Char('\n'))));
        QVERIFY(got.firmware[0] == image.left(0x20000));
        // The second part starts at 0x400000, not where the first one ended. What lies between
        // 0x20000 and 0x400000 in the file is not sent, and so is not compared.
        QVERIFY(got.firmware[1] == image.mid(0x400000));
        if (imageSize == 0x968000) {
            // The screen now reports the image's version.
            QVERIFY(t.rig.device->scenario().lcdInfoText.endsWith(QLatin1String(",V1.06")));
        }
    }

    // A screen firmware takes about 100,000 reports: their line each goes to
    // a category of its own that is quiet unless a logging rule (as
    // QT_LOGGING_RULES gives it) asks for it; the window's other lines keep
    // theirs, on by default.
    void reportLinesNeedARule()
    {
        // Rules from the environment take precedence over those set by the program, so both the
        // defaults and the rule set below could be overridden and the result would say nothing.
        if (qEnvironmentVariableIsSet("QT_LOGGING_RULES") || qEnvironmentVariableIsSet("QT_LOGGING_CONF"))
            QSKIP("the environment sets logging rules of its own");
        const QLoggingCategory &reports = lcFirmwareReports();
        QCOMPARE(QByteArray(reports.categoryName()), QByteArray("qarvix.firmware.reports"));
        QVERIFY(!reports.isDebugEnabled());
        QVERIFY(reports.isInfoEnabled());
        QVERIFY(reports.isWarningEnabled());
        QVERIFY(lcFirmware().isDebugEnabled());

        QLoggingCategory::setFilterRules(QStringLiteral("qarvix.firmware.reports.debug=true"));
        // Stored and checked only after the rules are reset. A failing check leaves the case at
        // once, and the rule would then stay on and flood the log of the upgrades that follow.
        const bool on = reports.isDebugEnabled();
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(on);
        QVERIFY(!reports.isDebugEnabled());
        QVERIFY(lcFirmware().isDebugEnabled());
    }

    void failedFirmwareUpgrades_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("headersSent");
        // Reports handed to the device before the transfer wait that runs
        // out starts (a block has 2262); -1: none runs out.
        QTest::addColumn<int>("shortAfter");
        // Two complete blocks of 2262 reports, 4524 in all, pass under the common limit. The third
        // header, which opens the second block of phase 1, gets no answer.
        QTest::newRow("unacknowledged block header") << "silent 3" << 3 << 2 * 2262;
        // 5000 - 4524 = 476, so the failing write lies in the middle of the third block. The
        // failure is reported and not waited for, so no limit has to be cut.
        QTest::newRow("failed write in the second block of phase 1") << "write 5000" << 3 << -1;
        QTest::newRow("no answer to the start") << "nostart" << 0 << -1;
        QTest::newRow("a picture's acknowledgement is not the header's") << "wrongack" << 1 << 0;
    }
    void failedFirmwareUpgrades()
    {
        QFETCH(QString, fault);
        QFETCH(int, headersSent);
        QFETCH(int, shortAfter);
        VirtualDeviceScenario s = VirtualDeviceScenario::lcdKeyboard();
        s.lcdInfoStatus = 2;
        const int n = fault.section(QLatin1Char(' '), 1).toInt();
        if (fault.startsWith(QLatin1String("silent")))
            s.lcdSilentHeader = n;
        else if (fault.startsWith(QLatin1String("write")))
            s.lcdFailWriteAt = n;
        else if (fault == QLatin1String("nostart"))
            s.lcdUpgradeStartStatus = -1;
        else if (fault == QLatin1String("wrongack"))
            s.lcdFirmwareAck = -1;
        Transfer t(s);
        // The start-up offers the upgrade; "No" closes the window: open it
        // with a keyboard that needs nothing, then switch.
        VirtualDeviceScenario fine = s;
        fine.lcdInfoStatus = 0;
        t.rig.device->setScenario(fine);
        QVERIFY(t.open());
        t.rig.device->setScenario(s);
        if (fault == QLatin1String("wrongack")) {
            QObject::connect(t.rig.link.get(), &DDeviceKeyboardLink::sigRecvedLcdScreenBack_Response01,
                             [&t](int cmd, int) {
                                 if (cmd == HidReport::CmdLcdTransfer22)
                                     QTimer::singleShot(30, [&t] {
                                         // The input is an acknowledgement with status 0, but for
                                         // the picture command. It arrives 30 ms after the answer
                                         // to the start, while the window waits for the first
                                         // block's header, and must not be taken for that header's
                                         // answer.
                                         t.rig.device->injectInput(report({1, HidReport::CmdLcdImage, 0}));
                                     });
                             });
        }
        t.shortenTransferWaitAfter(shortAfter);
        // Here the second limit is cut: the product information still arrives, and it is the
        // answer to the start command that stays out.
        if (fault == QLatin1String("nostart"))
            t.w->setUpgradeReplyWaitMs(testsupport::kDefaultWaitMs, kWaitMs);
        t.child<QPushButton>("pushButton_LcdFirmwareUpgrade")->click();
        QTRY_VERIFY_WITH_TIMEOUT(t.statuses.size() == 2, testsupport::kLongWaitMs);
        QCOMPARE(t.statuses, (QList<int>{0, 1}));
        QCOMPARE(t.toast(), QStringLiteral("Upgrade failed"));
        QVERIFY(!t.w->isTransferRunning());
        QTRY_COMPARE(t.reports(HidReport::CmdLcdFirmware).headers(), headersSent);
        // For these two faults, nothing may follow the unanswered header. After a failed write,
        // data reports already queued may be the last ones.
        if (fault.startsWith(QLatin1String("silent")) || fault == QLatin1String("wrongack")) {
            const Reports r = t.reports(HidReport::CmdLcdFirmware);
            QVERIFY(protocol::LcdTransfer::isHeader(r.at(r.all.size() - 1)));
        }
    }

    void firmwareWaysOut_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("device lost") << "lost";
    }
    void firmwareWaysOut()
    {
        QFETCH(QString, how);
        VirtualDeviceScenario s = VirtualDeviceScenario::lcdKeyboard();
        // Report 3000 lies in the second block, since the first takes 2262, so the keyboard goes
        // away well within the upgrade.
        if (how == QLatin1String("lost"))
            s.lcdUnplugAt = 3000;
        Transfer t(s);
        QVERIFY(t.open());
        Answerer yes(QStringLiteral("Yes"));
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (t.rig.window && t.rig.window->isTransferRunning() && how == QLatin1String("escape")) {
                // Stopped before the key is sent, so Escape is pressed once even if handling it
                // takes events.
                watch.stop();
                QTest::keyClick(t.rig.window, Qt::Key_Escape);
            } else if (t.rig.window && !t.rig.device->isPlugged()) {
                watch.stop();
                t.rig.window->closeOnDeviceLost();
            }
        });
        watch.start(5);
        t.child<QPushButton>("pushButton_LcdFirmwareUpgrade")->click();
        QTRY_VERIFY_WITH_TIMEOUT(t.rig.window.isNull(), testsupport::kLongWaitMs);
        // Both ways end with status 1, as every upgrade does here, and the end is signalled before
        // the window closes.
        QCOMPARE(t.events, (QStringList{QStringLiteral("status 0"), QStringLiteral("status 1"), QStringLiteral("closed")}));
    }
};

// Supplies the main function with the application object that the widgets need. The class is
// declared in a source file, so its moc output has to be included after it for the signals and
// slots to be built.
QTEST_MAIN(TestLcdTransfer)
#include "tst_lcdtransfer.moc"
