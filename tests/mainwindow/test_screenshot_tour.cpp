// The screenshot driver's tour (tools/screenshots, QARVIX_SHOT_TOUR=1) run
// once, in English and the first theme, on an X display of its own: it must
// end by itself with status 0, having pictured every view of its table, the
// save-light question it meets on the light tab among them.
#include "xvfbserver.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The whole tour takes about half a minute on an idle machine; a loaded
// 2-core one may need several times that. A tour that stops on the way
// never ends by itself.
constexpr int kTourLimitMs = 240000;

// Every view the tour pictures, in its order ("tour-" and the view name).
const char *const kTourViews[] = {
    "home", "device",
    // The keyboard's keys tab, a selected key's functions, the tabs below.
    "keys", "keys-selected", "keys-default", "keys-macro", "keys-remap", "keys-mouse", "keys-text", "keys-disable",
    "keys-multimedia", "keys-combination", "keys-shortcuts", "keys-switch-profile", "keys-launch-application",
    "keys-performance", "keys-soft-keyboard", "keys-custom-list",
    // The light tab; leaving the edited effect for the side light asks
    // whether to save it.
    "light", "light-wave", "light-custom", "light-save-question", "light-side",
    // The profile panel and the on-board editor.
    "profiles", "profiles-menu", "onboard", "onboard-key-selected", "onboard-key-config", "onboard-keyboard-light",
    "onboard-side-light", "onboard-fn1", "onboard-fn", "onboard-default", "onboard-layer-menu",
    "onboard-profile-menu", "onboard-explanation",
    // The mouse.
    "mouse-keys", "mouse-keys-button", "mouse-light", "device-virtual-mouse-dpi", "device-virtual-mouse-performance",
    // The macro page, the dialogs and windows.
    "macro", "macro-new", "macro-recorded", "macro-inserted", "settings", "settings-languages", "settings-about",
    "firmware-info", "lcd-160x96", "upgrade-rows"};

} // namespace

class TestScreenshotTour : public QObject
{
    Q_OBJECT

    XvfbServer m_xvfb;
    QTemporaryDir m_root{QStringLiteral("/tmp/qvtour-XXXXXX")};
    QString m_out;
    bool m_finished = false;
    int m_exitCode = -1;

    // The tour's picture of a view: "<theme>-<theme name>-tour-<view>.png".
    QString picture(const QString &view) const
    {
        const QStringList found =
            QDir(m_out).entryList({QStringLiteral("0-*-tour-%1.png").arg(view)}, QDir::Files);
        return found.size() == 1 ? m_out + QLatin1Char('/') + found.first() : QString();
    }

private slots:
    // The tour runs once; the cases below look at what it left.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY2(m_xvfb.start(QStringLiteral("1920x1080x24")), "cannot start Xvfb");
        const QString root = m_root.path();
        m_out = root + QStringLiteral("/shots");
        // English and the first theme, as take_screenshots.sh starts it.
        const QString config = root + QStringLiteral("/data/qarvix_screenshot/UserConfig");
        QVERIFY(QDir().mkpath(config));
        QFile ini(config + QStringLiteral("/QarvixConfig.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Theme]\nselectThemeIndex=0\n[Language]\nselectLanguageIndex=3\n"
                  "[AutoStart]\nisAutoStart=false\n");
        ini.close();

        QProcessEnvironment env = m_xvfb.programEnvironment(root);
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qarvix.*.debug=false"));
        env.insert(QStringLiteral("QARVIX_SHOT_DIR"), m_out);
        env.insert(QStringLiteral("QARVIX_SHOT_THEME"), QStringLiteral("0"));
        env.insert(QStringLiteral("QARVIX_SHOT_TOUR"), QStringLiteral("1"));
        QProcess tour;
        tour.setProcessEnvironment(env);
        tour.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tour.setStandardOutputFile(QProcess::nullDevice());
        tour.start(QStringLiteral(SHOT_PATH), QStringList());
        QVERIFY2(tour.waitForStarted(), qPrintable(tour.errorString()));
        m_finished = tour.waitForFinished(kTourLimitMs);
        if (m_finished) {
            m_exitCode = tour.exitStatus() == QProcess::NormalExit ? tour.exitCode() : -1;
        } else {
            tour.kill();
            tour.waitForFinished(10000);
        }
        m_xvfb.stop();
    }

    void tourEndsByItself()
    {
        QVERIFY2(m_finished, "the tour did not end (a question or window left open?)");
        QCOMPARE(m_exitCode, 0);
    }

    void tourPicturesEachView_data()
    {
        QTest::addColumn<QString>("view");
        for (const char *view : kTourViews)
            QTest::newRow(view) << QString::fromLatin1(view);
    }

    void tourPicturesEachView()
    {
        QFETCH(QString, view);
        const QString file = picture(view);
        QVERIFY2(!file.isEmpty(), qPrintable(QStringLiteral("no picture of %1 in %2").arg(view, m_out)));
        const QImage image(file);
        QVERIFY2(!image.isNull() && image.width() >= 1280 && image.height() >= 715, qPrintable(file));
    }
};

QTEST_GUILESS_MAIN(TestScreenshotTour)
#include "test_screenshot_tour.moc"
