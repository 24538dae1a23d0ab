/*
 * Renders a widget onto a transparent image, compares pixels with a tolerance, prints a pixel for
 * failure messages, and supplies a main that keeps a test out of the user's home. The main sets
 * the environment before it creates the QApplication, so code run from then on sees the temporary
 * folders. The folder object is declared first and therefore outlives both the application and the
 * test object.
 */
#pragma once

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

namespace TestSupport {

// Folder for the temporary folders of the tests.
inline QString tmpBase()
{
    // A variable that is unset and one that is empty are treated alike: both fall back to the
    // system's temporary folder.
    QString base = qEnvironmentVariable("QARVIX_TEST_TMP");
    if (base.isEmpty())
        base = QDir::tempPath();
    // The result is not checked here; if the folder cannot be made, the QTemporaryDir in the test
    // main is invalid and main returns 2.
    QDir().mkpath(base);
    return base;
}

// What a widget paints, on a transparent image, without any background.
inline QImage render(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The tolerance is inclusive and applies to each channel by itself: with 3, an expected 128
// accepts 125 to 131. Alpha counts too, so an unpainted, transparent pixel is not near an opaque
// colour.
inline bool near(QRgb actual, const QColor &expected, int tolerance = 3)
{
    return qAbs(qRed(actual) - expected.red()) <= tolerance
           && qAbs(qGreen(actual) - expected.green()) <= tolerance
           && qAbs(qBlue(actual) - expected.blue()) <= tolerance
           && qAbs(qAlpha(actual) - expected.alpha()) <= tolerance;
}

inline QByteArray describe(QRgb c)
{
    return QByteArray("rgba(") + QByteArray::number(qRed(c)) + ',' + QByteArray::number(qGreen(c)) + ','
           + QByteArray::number(qBlue(c)) + ',' + QByteArray::number(qAlpha(c)) + ')';
}

} // namespace TestSupport

// A test main whose home and XDG folders lie in a temporary folder, so that
// nothing touches the user's own files.
#define QARVIX_TEST_MAIN(TestObject)                                                      \
    int main(int argc, char *argv[])                                                      \
    {                                                                                     \
        QTemporaryDir home(TestSupport::tmpBase() + QStringLiteral("/home-XXXXXX"));      \
        if (!home.isValid())                                                              \
            return 2;                                                                     \
        qputenv("HOME", QFile::encodeName(home.path()));                                  \
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));          \
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));       \
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + "/.cache"));            \
        for (const char *sub : {"/.config", "/.local/share", "/.cache"})                  \
            QDir().mkpath(home.path() + QLatin1String(sub));                              \
        QApplication app(argc, argv);                                                     \
        TestObject testObject;                                                            \
        return QTest::qExec(&testObject, argc, argv);                                     \
    }
