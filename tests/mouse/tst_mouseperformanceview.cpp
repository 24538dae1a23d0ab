// The mouse performance page: the rate slider's signal, the reset button
// and the desktop mouse settings launcher.

#include "ddatamanager.h"
#include "desktopsettingslauncher.h"
#include "dmouseperformanceview.h"

#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QtTest>

// Each test builds its own DMousePerformanceView, finds the slider and buttons by object name and
// drives them through setters and clicks. Signal spies count what the view emits. The launcher
// test swaps the command list and the starter function of the view's own launcher, so the final
// click starts no settings program.
class TestMousePerformanceView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DDataManager::getInstance()->loadThemeColors(0); }

    // Every change of position is signalled, the same position is not.
    void rateSlider()
    {
        DMousePerformanceView view;
        QSignalSpy rate(&view, &DMousePerformanceView::sigCurIndexChanged_MouseRateNumIndex);
        auto *slider = view.findChild<QSlider *>(QStringLiteral("horizontalSlider_RateReturn"));
        QCOMPARE(slider->maximum(), 3);
        view.setRateIndex(2);
        view.setRateIndex(2);
        // One signal for two calls: the first moves the index to 2, the second finds it there
        // already.
        QCOMPARE(rate.count(), 1);
        QCOMPARE(rate.first().first().toInt(), 2);
        QCOMPARE(view.rateIndex(), 2);
        QSignalSpy reset(&view, &DMousePerformanceView::sigResetoreMouseCurrentProfile);
        view.findChild<QPushButton *>(QStringLiteral("pushButton_MouseProfileRestore"))->click();
        QCOMPARE(reset.count(), 1);
    }

    // Installed commands are tried in order until one starts; none
    // installed hides the button.
    void launcher()
    {
        const QString sh = QStandardPaths::findExecutable(QStringLiteral("sh"));
        const QString env = QStandardPaths::findExecutable(QStringLiteral("env"));
        if (sh.isEmpty() || env.isEmpty())
            QSKIP("no sh or env program");
        DMousePerformanceView view;
        DesktopSettingsLauncher *launcher = view.mouseSettingsLauncher();
        auto *button = view.findChild<QPushButton *>(QStringLiteral("pushButton_MouseProperties"));
        launcher->setCommands({{QStringLiteral("qarvix-no-such-settings")}});
        view.updateButtonsVisible();
        // isVisibleTo asks whether the button would show if the view did. The view is never shown
        // here, so isVisible would be false either way.
        QVERIFY(!button->isVisibleTo(&view));
        QVERIFY(!launcher->launch());

        launcher->setCommands({{QStringLiteral("qarvix-no-such-settings")}, {QStringLiteral("sh"), QStringLiteral("a")},
                               {QStringLiteral("env"), QStringLiteral("b")}, {QStringLiteral("sh"), QStringLiteral("c")}});
        view.updateButtonsVisible();
        QVERIFY(button->isVisibleTo(&view));
        // Four commands went in and three remain: the one whose program is not installed is
        // dropped.
        QCOMPARE(launcher->commands().size(), 3);
        QStringList tried;
        // Succeeds only for the full path of env, so "a" fails, "b" starts and "c" is never tried.
        launcher->setStarter([&tried, env](const QString &program, const QStringList &arguments) {
            tried << arguments.join(QLatin1Char(' '));
            return program == env;
        });
        button->click();
        QCOMPARE(tried, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    }
};

QTEST_MAIN(TestMousePerformanceView)
#include "tst_mouseperformanceview.moc"
