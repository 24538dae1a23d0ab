// The key pages' entries that depend on the device type and the language,
// and the performance page's lock options read from real profile files.

#include "dmacrocmdpage.h"
#include "dmultimediapage.h"
#include "dperformancepage.h"
#include "scratch.h"
#include "xmlinterface.h"

#include <QCheckBox>
#include <QFrame>
#include <QRadioButton>
#include <QtTest>

namespace {

bool shownOnPage(QWidget &page, const char *name)
{
    QWidget *w = page.findChild<QWidget *>(QString::fromLatin1(name));
    return w && !w->isHidden();
}

} // namespace

class TestKeyPages : public QObject
{
    Q_OBJECT
private slots:
    // Type 3 shows the screen-brightness and search entries; any other type
    // hides them again.
    void multimediaEntriesFollowDeviceType()
    {
        DMultimediaPage page;
        const char *const extra[] = {"radioButton_ScreenBrightnessAdd",
                                     "radioButton_ScreenBrightnessLess", "radioButton_wwwSearch"};
        for (const char *name : extra)
            QVERIFY2(!shownOnPage(page, name), name);
        page.setHidDeviceType(3);
        for (const char *name : extra)
            QVERIFY2(shownOnPage(page, name), name);
        for (int type : {0, 1, 2, 4}) {
            page.setHidDeviceType(type);
            for (const char *name : extra)
                QVERIFY2(!shownOnPage(page, name), name);
        }
    }

    // The language refresh puts the tool tips of the three play modes back.
    void macroPlayModeToolTips()
    {
        DMacroCmdPage page;
        const QList<QPair<const char *, QString>> expected = {
            {"radioButton_playMany", QStringLiteral("Play multiple times")},
            {"radioButton_playKeyPressRelStop", QStringLiteral("Continous playback on/off")},
            {"radioButton_playWhellKeyPress", QStringLiteral("Play while assigned key is pressed")}};
        for (const auto &e : expected) {
            auto *button = page.findChild<QRadioButton *>(QString::fromLatin1(e.first));
            QVERIFY2(button, e.first);
            button->setToolTip(QString());
        }
        page.updataAllUI();
        for (const auto &e : expected)
            QCOMPARE(page.findChild<QRadioButton *>(QString::fromLatin1(e.first))->toolTip(),
                     e.second);
    }

    void performanceSleepFrameOnlyForType3()
    {
        DPerformancePage page;
        QVERIFY(!shownOnPage(page, "frame_10"));
        page.setHidDeviceType(3);
        QVERIFY(shownOnPage(page, "frame_10"));
        for (int type : {0, 1, 2, 4}) {
            page.setHidDeviceType(type);
            QVERIFY(!shownOnPage(page, "frame_10"));
        }
    }

    // The four lock boxes show feature1..feature4 of the profile set by
    // setProfileIndex; a profile without them shows all four unchecked.
    void performanceLoadsLockOptions_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QList<bool>>("checked");
        QTest::newRow("new profile") << 1 << QList<bool>{false, false, false, true};
        QTest::newRow("changed profile") << 2 << QList<bool>{true, false, true, false};
        QTest::newRow("missing profile") << 9 << QList<bool>{false, false, false, false};
    }

    void performanceLoadsLockOptions()
    {
        QFETCH(int, profile);
        QFETCH(QList<bool>, checked);
        testsupport::ScratchDir dir(QStringLiteral("performance"));
        QVERIFY(dir.isValid());
        const QString path = dir.path() + QStringLiteral("/profile.xml");
        xmlInterface xml;
        xml.createXmlFile(path);
        xml.addConfig(path, "1", "Profile 1", "", "", 0);
        xml.addConfig(path, "2", "Profile 2", "", "", 0);
        xml.setFunctionSetting(path, "2", "1", "0", "7", "0");

        DPerformancePage page;
        const char *const boxes[] = {"checkBox_disableALT_TAB", "checkBox_disableALT_F4",
                                     "checkBox_disableSHIFT_TAB", "checkBox_disableWindowsKey"};
        // Start from the opposite state, so that every box must be set.
        for (int n = 0; n < 4; ++n)
            page.findChild<QCheckBox *>(QString::fromLatin1(boxes[n]))->setChecked(!checked.at(n));
        page.setHidAndXmlInterface(nullptr, &xml);
        page.setXmlPaths(QString(), path);
        page.setProfileIndex(profile);
        page.loadPerformanceInfo();
        for (int n = 0; n < 4; ++n)
            QVERIFY2(page.findChild<QCheckBox *>(QString::fromLatin1(boxes[n]))->isChecked()
                         == checked.at(n),
                     boxes[n]);
    }
};

QTEST_MAIN(TestKeyPages)
#include "tst_keypages.moc"
