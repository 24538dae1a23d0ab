// A live theme change restyles the key pages the device page holds: after
// the page was built in one theme and the theme changed, each key page (and
// the custom-event list) shows the new theme's colours.

#include "ddatamanager.h"
#include "ddevicepage.h"
#include "keypagestyle.h"
#include "themecolors.h"

#include <QtTest>

class TestDevicePageTheme : public QObject
{
    Q_OBJECT

    // The device page's sub-page of the given class, or one of its children.
    static QWidget *styledWidget(QWidget &page, const QByteArray &className, const QString &childName)
    {
        for (QWidget *w : page.findChildren<QWidget *>()) {
            if (className != w->metaObject()->className())
                continue;
            return childName.isEmpty() ? w : w->findChild<QWidget *>(childName);
        }
        return nullptr;
    }

private slots:
    void cleanup() { DDataManager::getInstance()->loadThemeColors(0); }

    void keyPagesFollowAThemeChange_data()
    {
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QString>("childName");
        QTest::addColumn<QString>("expected");  // "button", "option" or "" (only the colour)

        const QString page;
        const QString frame = QStringLiteral("frame");
        QTest::newRow("reset OK") << QByteArray("DResetDefaultPage") << frame << "button";
        QTest::newRow("reset key name") << QByteArray("DResetDefaultPage") << "label_KeyChar" << "";
        QTest::newRow("disable OK") << QByteArray("DKeyDisablePage") << frame << "button";
        QTest::newRow("macro page") << QByteArray("DMacroCmdPage") << page << "";
        QTest::newRow("macro OK") << QByteArray("DMacroCmdPage") << frame << "button";
        QTest::newRow("remap page") << QByteArray("DChangeKeyPage") << page << "";
        QTest::newRow("remap OK") << QByteArray("DChangeKeyPage") << frame << "button";
        QTest::newRow("mouse keys") << QByteArray("DMouseKeyPage") << page << "option";
        QTest::newRow("text page") << QByteArray("DKeyWithTextPage") << page << "";
        QTest::newRow("multimedia") << QByteArray("DMultimediaPage") << page << "option";
        QTest::newRow("combination") << QByteArray("DKeyCombinationPage") << page << "";
        QTest::newRow("hot keys") << QByteArray("DHotKeyPage") << page << "option";
        QTest::newRow("profile switch") << QByteArray("DChangProfilePage") << page << "";
        QTest::newRow("launch program") << QByteArray("DKeyWithAppPage") << frame << "button";
        QTest::newRow("rotate mode") << QByteArray("DRotateModeSelPage") << page << "option";
        QTest::newRow("backlight functions") << QByteArray("DKeyboardLightCustomEventPage") << page << "option";
        QTest::newRow("side-light functions") << QByteArray("DSideLightCustomEventPage") << page << "option";
        QTest::newRow("keyboard functions") << QByteArray("DKeyConfigFunctionPage") << page << "option";
        QTest::newRow("keyboard functions OK") << QByteArray("DKeyConfigFunctionPage") << frame << "button";
        QTest::newRow("performance page") << QByteArray("DPerformancePage") << page << "";
        QTest::newRow("custom-event list") << QByteArray("DCustomEventListPage") << "label_Tip" << "";
    }
    void keyPagesFollowAThemeChange()
    {
        QFETCH(QByteArray, className);
        QFETCH(QString, childName);
        QFETCH(QString, expected);

        DDataManager *data = DDataManager::getInstance();
        data->loadThemeColors(1);
        const ThemeColors light = data->getThemeColors();
        data->loadThemeColors(0);
        const ThemeColors dark = data->getThemeColors();
        QVERIFY(light.TextCheckedColor != dark.TextCheckedColor);

        DDevicePage devicePage;
        devicePage.show();
        QWidget *styled = styledWidget(devicePage, className, childName);
        QVERIFY2(styled, className + " " + childName.toLatin1());
        const QString darkSheet = styled->styleSheet();
        QVERIFY(darkSheet.contains(QStringLiteral("rgb(%1)").arg(dark.TextCheckedColor)));

        data->loadThemeColors(1);
        devicePage.updateTheme();
        const QString lightSheet = styled->styleSheet();
        QVERIFY2(lightSheet.contains(QStringLiteral("rgb(%1)").arg(light.TextCheckedColor)), qPrintable(lightSheet));
        QVERIFY2(!lightSheet.contains(QStringLiteral("rgb(%1)").arg(dark.TextCheckedColor)), qPrintable(lightSheet));
        if (expected == QLatin1String("button"))
            QCOMPARE(lightSheet, keyPageButtonSheet(light));
        else if (expected == QLatin1String("option"))
            QCOMPARE(lightSheet, keyPageOptionSheet(light));
    }

    // A theme change while the device page is hidden reaches the key pages
    // when it shows again.
    void hiddenPageRestylesWhenShown()
    {
        DDataManager *data = DDataManager::getInstance();
        data->loadThemeColors(0);
        DDevicePage devicePage;
        devicePage.show();
        devicePage.hide();
        data->loadThemeColors(1);
        devicePage.updateTheme();
        devicePage.show();
        QWidget *frame = styledWidget(devicePage, "DMacroCmdPage", QStringLiteral("frame"));
        QVERIFY(frame);
        QCOMPARE(frame->styleSheet(), keyPageButtonSheet(data->getThemeColors()));
    }
};

QTEST_MAIN(TestDevicePageTheme)
#include "tst_devicepagetheme.moc"
