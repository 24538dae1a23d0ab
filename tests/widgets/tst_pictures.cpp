/*
 * Checks the shipped pictures in two ways. A table of resource paths and sizes drives tests that
 * each picture loads, has a double-density copy and is neither blank nor solid, and the tray icon
 * is checked for its sizes. The last test then runs the picture generator into a scratch directory
 * and compares each PNG it writes with the shipped one, pixel by pixel within a small tolerance.
 */
#include "scratch.h"

#include <QDirIterator>
#include <QIcon>
#include <QImageReader>
#include <QProcess>
#include <QtTest>

namespace {

// Whether two pictures of one size agree within the rounding of anti-aliased
// edges, which differs by one step between machines.
bool samePicture(const QImage &a, const QImage &b)
{
    // The loops index both pictures by the size of the first, so unequal sizes have to be turned
    // away before any pixel is read.
    if (a.size() != b.size())
        return false;
    // The limit is inclusive and applies to each channel by itself: alpha 128 against 130 agrees,
    // 128 against 131 does not.
    const int tolerance = 2;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > tolerance || qAbs(qGreen(p) - qGreen(q)) > tolerance
                || qAbs(qBlue(p) - qBlue(q)) > tolerance || qAbs(qAlpha(p) - qAlpha(q)) > tolerance)
                return false;
        }
    }
    // Two null pictures also get here, as both have size 0 x 0, so the caller must rule out null
    // first.
    return true;
}

} // namespace

// The pictures that the main window, its title bar and its tray name, as the
// resource tree holds them.
class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void picture_data();
    void picture();
    void trayIcon();
    void generatorMatchesResources();
};

void TestPictures::picture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("application logo") << QStringLiteral(":/images/qarvixLogo.png") << QSize(30, 30);
    QTest::newRow("form logo") << QStringLiteral(":/images/leftTopLogo.png") << QSize(200, 30);
    for (const char *theme : {"Black", "Light", "Blue", "Pink", "Other"})
        QTest::newRow(theme) << QStringLiteral(":/images/mainpage/leftTopLogo_%1.png").arg(QLatin1String(theme))
                             << QSize(200, 30);
    // Each button is paired with both states, giving ten rows; "setting" with "Def" names the row
    // settingDef and loads :/images/mainpage/settingDef.png.
    for (const char *button : {"setting", "minWindow", "maxWindow", "intoMaxWindow", "closeWindow"})
        for (const char *state : {"Def", "Sel"})
            QTest::newRow(qPrintable(QString::fromLatin1(button) + QLatin1String(state)))
                << QStringLiteral(":/images/mainpage/%1%2.png").arg(QLatin1String(button), QLatin1String(state))
                << QSize(18, 18);
    QTest::newRow("function list, normal") << QStringLiteral(":/images/device/defaultDef.png") << QSize(16, 16);
    QTest::newRow("function list, selected") << QStringLiteral(":/images/device/defaultSel.png") << QSize(16, 16);
    QTest::newRow("macro entry, normal") << QStringLiteral(":/images/device/macroDef.png") << QSize(16, 16);
    QTest::newRow("macro entry, selected") << QStringLiteral(":/images/device/macroSel.png") << QSize(16, 16);
}

void TestPictures::picture()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());

    // The double-density copy that style sheets and icons pick up.
    const QString hiResPath = path.left(path.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@2x.png");
    const QImage hiRes(hiResPath);
    QVERIFY2(!hiRes.isNull(), qPrintable(hiResPath));
    QCOMPARE(hiRes.size(), size * 2);

    // Something is drawn, and not everywhere.
    int opaque = 0;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            opaque += qAlpha(argb.pixel(x, y)) > 128;
    // A pixel counts when its alpha is above 128. For a 16 x 16 picture the count must lie between
    // 8 and 255, so a blank file and a fully filled one both fail.
    QVERIFY(opaque >= 8);
    QVERIFY(opaque < argb.width() * argb.height());
}

void TestPictures::trayIcon()
{
    QImageReader reader(QStringLiteral(":/images/trayLogo.ico"));
    QVERIFY(reader.canRead());
    QVERIFY(reader.imageCount() >= 4);
    const QIcon icon(QStringLiteral(":/images/trayLogo.ico"));
    const QList<QSize> sizes = icon.availableSizes();
    // QIcon scales a larger picture down when it lacks the exact size, so this shows only that
    // each size yields a pixmap. That 16 and 256 are really stored is checked below through
    // availableSizes().
    for (const QSize &size : {QSize(16, 16), QSize(22, 22), QSize(24, 24), QSize(32, 32), QSize(48, 48)})
        QVERIFY2(!icon.pixmap(size).isNull(), qPrintable(QString::number(size.width())));
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(256, 256)));
}

void TestPictures::generatorMatchesResources()
{
    // The committed pictures are the generator's output: a change to the
    // generator that was not run again (or a picture edited by hand) shows.
    testsupport::ScratchDir out(QStringLiteral("pictures"));
    QVERIFY(out.isValid());
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // IMAGEGEN_PATH must expand to a string literal, because QStringLiteral accepts nothing else.
    generator.start(QStringLiteral(IMAGEGEN_PATH), {QStringLiteral("--out"), out.path()});
    // This is also false when the program could not be started, so the exit code is read only
    // after a real run.
    QVERIFY(generator.waitForFinished(60000));
    QCOMPARE(generator.exitCode(), 0);

    int compared = 0;
    QDirIterator it(out.path(), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString generated = it.next();
        // The extra 1 drops the slash after the directory: with an output path of /tmp/p, the file
        // /tmp/p/mainpage/a.png becomes mainpage/a.png.
        const QString relative = generated.mid(out.path().size() + 1);
        const QImage fresh = QImage(generated).convertToFormat(QImage::Format_ARGB32);
        // The keyboard pictures live beside the program, the rest in the
        // resource tree.
        const QString shippedPath = relative.startsWith(QLatin1String("hidImages/"))
                                        ? QCoreApplication::applicationDirPath() + QStringLiteral("/images/") + relative
                                        : QStringLiteral(":/images/") + relative;
        // Both sides are brought to one format, so a PNG stored with another colour type still
        // compares by its pixel values.
        const QImage shipped = QImage(shippedPath).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!shipped.isNull(), qPrintable(relative + QStringLiteral(" is not shipped")));
        QVERIFY2(samePicture(fresh, shipped), qPrintable(relative + QStringLiteral(" differs from the generator's output")));
        ++compared;
    }
    // Without a lower bound, a generator that wrote nothing would leave the loop empty and the
    // test would pass.
    QVERIFY(compared >= 40);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
