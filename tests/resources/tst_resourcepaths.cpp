// The pictures of the resource tree against what the program asks for: each
// ":/images/..." path written in the sources (code, headers, forms) exists,
// each normal key-function and light-effect picture has the highlighted twin
// the button shows, each picture has its "@2x" copy at twice the size, and
// the loading animation plays.

#include "custombutton.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMovie>
#include <QRegularExpression>
#include <QTextStream>
#include <QtTest>

namespace {

const QString kSourceDir = QStringLiteral(QARVIX_SOURCE_DIR "/src");

// A path literal ends at the closing quote of a string, the ")" of a style
// sheet's url(...) (also where a form writes quotes as "&quot;") or the "<"
// of a form's <normaloff> element.
const QRegularExpression kPathLiteral(QStringLiteral(":/images/[^\"')<\\s\\\\&;]*"));
// Folders the installed program leaves empty on purpose: the firmware images,
// which only the tests and qarvix-virtual carry (tools/firmwareimages).
const QStringList kEmptyByDesign{QStringLiteral(":/images/UpdateHex/")};
// A literal followed by `" +` is the start of a path built at run time.
const QRegularExpression kConcatenated(QStringLiteral("^\"\\s*\\+"));

// Whether some file of the resource tree has a path starting with `prefix`.
bool resourcePrefixExists(const QString &prefix)
{
    const int slash = prefix.lastIndexOf(QLatin1Char('/'));
    const QString folder = prefix.left(slash);
    if (!QDir(folder).exists())
        return false;
    if (slash == prefix.size() - 1)
        return true;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        if (it.next().startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace

class ResourcePathsTest : public QObject
{
    Q_OBJECT

private slots:
    void pathsInSourcesExist();
    void highlightedTwins_data();
    void highlightedTwins();
    void hiResCopies();
    void loadingAnimationPlays();
};

void ResourcePathsTest::pathsInSourcesExist()
{
    QStringList missing;
    int checked = 0;
    QDirIterator it(kSourceDir, {QStringLiteral("*.ui"), QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fileName = it.next();
        QFile file(fileName);
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(fileName));
        QTextStream in(&file);
        int lineNumber = 0;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            ++lineNumber;
            auto matches = kPathLiteral.globalMatch(line);
            while (matches.hasNext()) {
                const QRegularExpressionMatch match = matches.next();
                QString path = match.captured(0);
                const QString after = line.mid(match.capturedEnd());
                const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
                // A folder, a pattern, the start of a concatenation, or a
                // name without its ending (a stem completed at run time) is
                // a prefix of the paths the program builds.
                const bool prefix = path.endsWith(QLatin1Char('/')) || path.contains(QLatin1Char('%'))
                    || kConcatenated.match(after).hasMatch() || !name.contains(QLatin1Char('.'));
                if (path.contains(QLatin1Char('%')))
                    path.truncate(path.indexOf(QLatin1Char('%')));
                const bool found = kEmptyByDesign.contains(path)
                    || (prefix ? resourcePrefixExists(path) : QFile::exists(path));
                ++checked;
                if (!found)
                    missing << QStringLiteral("%1:%2: %3")
                                   .arg(QDir(kSourceDir).relativeFilePath(fileName))
                                   .arg(lineNumber)
                                   .arg(match.captured(0));
            }
        }
    }
    QVERIFY2(checked > 0, "no resource path found in the sources");
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the resource tree:\n") + missing.join('\n')));
}

void ResourcePathsTest::highlightedTwins_data()
{
    QTest::addColumn<QString>("normal");
    const char *const keyFunctions[] = {
        "defaultDef", "macroDef", "RemapKeyDef", "mouseDef", "textDef", "disableDef", "multimediaDef",
        "combinationKeyDef", "openAppDef", "ShortcutsDef", "SwitchProfileDef", "RotateDef",
        "onboardLight/keyConfigDef", "onboardLight/KBLightModeChangedDef", "onboardLight/SideLightModeChangedDef",
    };
    for (const char *name : keyFunctions)
        QTest::newRow(name) << QStringLiteral(":/images/device/%1.png").arg(QLatin1String(name));
    const char *const effects[] = {
        "StaticDef", "NeonDef", "BreathDef", "WaveDef", "TwinkleDef", "SnackDef", "RadarDef",
        "AuroraDef", "RippleDef", "SpeedRespondDef", "ReactiveDef", "CustomLedDef", "CrossDef",
        "DpiDef", "MusicalRhythmDef", "AutoRippleDef", "StriationDef", "FireworksDef", "CollisionDef",
        "CloseDef",
    };
    for (const char *name : effects)
        QTest::newRow(name) << QStringLiteral(":/images/deviceLed/%1.png").arg(QLatin1String(name));
}

void ResourcePathsTest::highlightedTwins()
{
    QFETCH(QString, normal);
    const QString selected = CustomButton::selectedIconPath(normal);
    QVERIFY2(selected != normal && selected.endsWith(QLatin1String("Sel.png")), qPrintable(selected));
    const QImage normalImage(normal);
    const QImage selectedImage(selected);
    QVERIFY2(!normalImage.isNull(), qPrintable(normal));
    QVERIFY2(!selectedImage.isNull(), qPrintable(selected));
    QCOMPARE(selectedImage.size(), normalImage.size());
    // The highlighted look must be visibly different from the normal one.
    QVERIFY(selectedImage.convertToFormat(QImage::Format_ARGB32)
            != normalImage.convertToFormat(QImage::Format_ARGB32));
}

void ResourcePathsTest::hiResCopies()
{
    QStringList faults;
    int checked = 0;
    QDirIterator it(QStringLiteral(":/images"), {QStringLiteral("*.png")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("@2x.png")))
            continue;
        ++checked;
        const QString hiRes = path.left(path.size() - 4) + QStringLiteral("@2x.png");
        const QImage image(path);
        const QImage hiResImage(hiRes);
        if (image.isNull() || hiResImage.isNull()) {
            faults << QStringLiteral("%1: %2").arg(image.isNull() ? path : hiRes, QStringLiteral("missing or unreadable"));
            continue;
        }
        if (qAbs(hiResImage.width() - 2 * image.width()) > 1 || qAbs(hiResImage.height() - 2 * image.height()) > 1)
            faults << QStringLiteral("%1: %2x%3 beside %4x%5")
                          .arg(hiRes)
                          .arg(hiResImage.width())
                          .arg(hiResImage.height())
                          .arg(image.width())
                          .arg(image.height());
    }
    QVERIFY(checked > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void ResourcePathsTest::loadingAnimationPlays()
{
    QMovie movie(QStringLiteral(":/images/Loading.gif"));
    QVERIFY(movie.isValid());
    QVERIFY2(movie.frameCount() > 1, qPrintable(QString::number(movie.frameCount())));
    QList<QImage> frames;
    for (int frame = 0; frame < movie.frameCount(); ++frame) {
        QVERIFY(movie.jumpToFrame(frame));
        QVERIFY(movie.nextFrameDelay() > 0);
        const QImage image = movie.currentImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(22, 22));
        // Clear around the spinner, so it sits on any background.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        frames << image;
    }
    // The frames differ from one to the next: the spinner turns.
    for (int frame = 1; frame < frames.size(); ++frame)
        QVERIFY2(frames[frame] != frames[frame - 1], qPrintable(QString::number(frame)));
}

QTEST_MAIN(ResourcePathsTest)
#include "tst_resourcepaths.moc"
