// A live theme change restyles the key pages the device page holds: after
// the page was built in one theme and the theme changed, each key page (and
// the custom-event list) shows the new theme's colours.

#include "ddatamanager.h"
#include "ddevicepage.h"
#include "keypagestyle.h"
#include "themecolors.h"

#include <QHash>
#include <QtTest>

#include <memory>

// The table test shares one page, built dark and switched to light once in initTestCase(), and its
// rows only read style sheets. The hidden-page test builds its own page, so it cannot disturb that
// shared state.
class TestDevicePageTheme : public QObject
{
    Q_OBJECT

    // The device page's sub-page of the given class, or one of its children.
    static QWidget *styledWidget(QWidget &page, const QByteArray &className, const QString &childName)
    {
        // Compares the exact class name, so an instance of a subclass does not match. The first
        // match decides: if it lacks the named child the result is null, and later instances are
        // not tried.
        for (QWidget *w : page.findChildren<QWidget *>()) {
            if (className != w->metaObject()->className())
                continue;
            return childName.isEmpty() ? w : w->findChild<QWidget *>(childName);
        }
        return nullptr;
    }

    // One device page for the table: built under the dark theme, its key
    // pages' dark sheets kept, then switched to the light theme.
    std::unique_ptr<DDevicePage> m_page;
    // Keyed by widget address, so entries mean something only while m_page and its children live.
    // A widget created after the snapshot has no entry and yields an empty sheet.
    QHash<const QWidget *, QString> m_darkSheets;
    ThemeColors m_dark;
    ThemeColors m_light;

private slots:
    void initTestCase()
    {
        DDataManager *data = DDataManager::getInstance();
        // The light theme is loaded first only to copy its colours. Dark must be loaded last,
        // because the page built below takes the theme that is current at that moment.
        data->loadThemeColors(1);
        m_light = data->getThemeColors();
        data->loadThemeColors(0);
        m_dark = data->getThemeColors();
        // Every row looks for one colour and rejects the other. If both themes had the same value,
        // those two checks could not both pass.
        QVERIFY(m_light.TextCheckedColor != m_dark.TextCheckedColor);

        m_page = std::make_unique<DDevicePage>();
        m_page->show();
        // Must run before the switch to light, since these copies are the only record of the dark
        // sheets.
        for (QWidget *w : m_page->findChildren<QWidget *>())
            m_darkSheets.insert(w, w->styleSheet());
        data->loadThemeColors(1);
        m_page->updateTheme();
    }
    void cleanupTestCase()
    {
        // Deletes the page while the application object still exists, then puts back the theme
        // that was loaded before the switch.
        m_page.reset();
        DDataManager::getInstance()->loadThemeColors(0);
    }

    void keyPagesFollowAThemeChange_data()
    {
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QString>("childName");
        QTest::addColumn<QString>("expected");  // "button", "option" or "" (only the colour)

        // Left empty on purpose: styledWidget() then returns the sub-page itself instead of a
        // child.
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

        QWidget *styled = styledWidget(*m_page, className, childName);
        QVERIFY2(styled, className + " " + childName.toLatin1());
        const QString darkSheet = m_darkSheets.value(styled);
        // Proves the widget really had the dark colour at first. Otherwise a widget that was light
        // from the start would pass without being restyled.
        QVERIFY(darkSheet.contains(QStringLiteral("rgb(%1)").arg(m_dark.TextCheckedColor)));

        const QString lightSheet = styled->styleSheet();
        QVERIFY2(lightSheet.contains(QStringLiteral("rgb(%1)").arg(m_light.TextCheckedColor)), qPrintable(lightSheet));
        // Finding the new colour is not enough, because a sheet that was only appended to would
        // still contain the old one.
        QVERIFY2(!lightSheet.contains(QStringLiteral("rgb(%1)").arg(m_dark.TextCheckedColor)), qPrintable(lightSheet));
        // Rows marked "button" or "option" must equal the shared sheet character for character.
        // The remaining rows stop at the colour checks above.
        if (expected == QLatin1String("button"))
            QCOMPARE(lightSheet, keyPageButtonSheet(m_light));
        else if (expected == QLatin1String("option"))
            QCOMPARE(lightSheet, keyPageOptionSheet(m_light));
    }

    // A theme change while the device page is hidden reaches the key pages
    // when it shows again.
    void hiddenPageRestylesWhenShown()
    {
        DDataManager *data = DDataManager::getInstance();
        // The table test leaves the light theme loaded, so dark has to be loaded again before this
        // page is built.
        data->loadThemeColors(0);
        DDevicePage devicePage;
        devicePage.show();
        devicePage.hide();
        data->loadThemeColors(1);
        // Called while the page is hidden, with no second call after the show. The new sheet
        // therefore has to come from this call or from showing the page.
        devicePage.updateTheme();
        devicePage.show();
        QWidget *frame = styledWidget(devicePage, "DMacroCmdPage", QStringLiteral("frame"));
        QVERIFY(frame);
        QCOMPARE(frame->styleSheet(), keyPageButtonSheet(data->getThemeColors()));
    }
};

QTEST_MAIN(TestDevicePageTheme)
#include "tst_devicepagetheme.moc"
