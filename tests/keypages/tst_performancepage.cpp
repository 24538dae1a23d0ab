// The performance page on real profile files: the Win-lock options shown
// and stored, the sleep times shown and submitted, the prohibit-sleep box on
// the models that have it, the frames by device type, and the keyboard
// settings button with its commands.

#include "ddatamanager.h"
#include "dperformancepage.h"
#include "mainhidinterface.h"
#include "scratch.h"
#include "textnumber.h"
#include "xmlinterface.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include "keypagetests.h"
#include "waiting.h"

namespace {

template<class T>
T *child(QWidget &page, const char *name)
{
    return keypagetest::namedChild<T>(page, QLatin1String(name));
}

const char *const kBoxes[4] = {"checkBox_disableALT_TAB", "checkBox_disableALT_F4", "checkBox_disableSHIFT_TAB",
                               "checkBox_disableWindowsKey"};

} // namespace

class TestPerformancePage : public QObject
{
    Q_OBJECT

    testsupport::ScratchDir m_dir{QStringLiteral("performance")};
    QString m_profile;
    xmlInterface m_xml;

    void feed(DPerformancePage &page, MainHidInterFace *hid, const QString &path)
    {
        page.setHidAndXmlInterface(hid, &m_xml);
        page.setProfileIndex(1);
        page.setXmlPaths(QString(), path);
        page.loadPerformanceInfo();
    }
    QString checkedBoxes(DPerformancePage &page)
    {
        QString out;
        for (const char *box : kBoxes)
            out += child<QCheckBox>(page, box)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    }
    QString storedFeatures()
    {
        char f[4][8] = {"-", "-", "-", "-"};
        m_xml.getFunctionSetting(m_profile, "1", f[0], f[1], f[2], f[3]);
        return QString::fromLatin1(f[0]) + f[1] + f[2] + f[3];
    }
    // The profile without its function settings and sleep times.
    QString bareProfile()
    {
        QFile f(m_profile);
        f.open(QIODevice::ReadOnly);
        QString text = QString::fromUtf8(f.readAll());
        f.close();
        text.remove(QRegularExpression(QStringLiteral("<Setting[^>]*/>")));
        text.remove(QRegularExpression(QStringLiteral("<SleepTime[^>]*/>")));
        const QString bare = m_dir.filePath(QStringLiteral("bare.xml"));
        QFile out(bare);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(text.toUtf8());
        return bare;
    }

private slots:
    void init()
    {
        m_profile = m_dir.filePath(QStringLiteral("profile.xml"));
        QVERIFY(keypagetest::copyKeyboardProfile(m_profile));
        DDataManager::getInstance()->setProhibitSleepStatus(0);
    }

    // The options and sleep times of a profile, and the defaults of one
    // without them.
    void showsTheStoredSettings_data()
    {
        QTest::addColumn<bool>("bare");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("keyboard");
        QTest::newRow("made by the store") << false << "0001" << "120" << "10";
        QTest::newRow("without settings") << true << "0000" << "600" << "30";
    }
    void showsTheStoredSettings()
    {
        QFETCH(bool, bare);
        QFETCH(QString, boxes);
        QFETCH(QString, light);
        QFETCH(QString, keyboard);
        DPerformancePage page;
        child<QCheckBox>(page, "checkBox_disableALT_TAB")->setChecked(true);
        feed(page, nullptr, bare ? bareProfile() : m_profile);
        QCOMPARE(checkedBoxes(page), boxes);
        QCOMPARE(child<QLineEdit>(page, "lineEdit_LightSleep")->text(), light);
        QCOMPARE(child<QLineEdit>(page, "lineEdit_KeyboardSleep")->text(), keyboard);
    }

    // Over-long option texts in a profile are read into the page's fixed
    // fields cut to their size.
    void overlongOptionsAreCut()
    {
        QFile f(m_profile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(f.readAll());
        f.close();
        text.replace(QRegularExpression(QStringLiteral("<Setting[^>]*/>")),
                     QStringLiteral("<Setting feature1=\"%1\" feature2=\"%2\" feature3=\"0\" feature4=\"0\" />")
                         .arg(QString(300, QLatin1Char('7')), QString(300, QLatin1Char('0'))));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        f.close();
        DPerformancePage page;
        feed(page, nullptr, m_profile);
        QCOMPARE(checkedBoxes(page), QStringLiteral("1000"));
    }

    // A click on any box stores all four.
    void aClickStoresAllFourOptions_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("stored");
        QTest::newRow("ALT+TAB") << 0 << "1001";
        QTest::newRow("ALT+F4") << 1 << "0101";
        QTest::newRow("SHIFT+TAB") << 2 << "0011";
        QTest::newRow("Windows key") << 3 << "0000";
    }
    void aClickStoresAllFourOptions()
    {
        QFETCH(int, box);
        QFETCH(QString, stored);
        DPerformancePage page;
        feed(page, nullptr, m_profile);
        child<QCheckBox>(page, kBoxes[box])->click();
        QCOMPARE(storedFeatures(), stored);
        page.loadPerformanceInfo();
        QCOMPARE(checkedBoxes(page), stored);
    }

    // Submit hands both times in seconds; unfinished input is handed on for
    // the device page to refuse.
    void submitHandsTheTimesInSeconds_data()
    {
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("keyboard");
        QTest::addColumn<int>("lightSeconds");
        QTest::addColumn<int>("keyboardSeconds");
        QTest::newRow("defaults") << "600" << "30" << 600 << 1800;
        QTest::newRow("unfinished minutes") << "600" << "3" << 600 << 180;
        QTest::newRow("empty") << "" << "" << 0 << 0;
    }
    void submitHandsTheTimesInSeconds()
    {
        QFETCH(QString, light);
        QFETCH(QString, keyboard);
        QFETCH(int, lightSeconds);
        QFETCH(int, keyboardSeconds);
        DPerformancePage page;
        feed(page, nullptr, bareProfile());
        page.setHidDeviceType(3);
        QSignalSpy spy(&page, &DPerformancePage::sigLightAndKeyboardSleepTime);
        child<QLineEdit>(page, "lineEdit_LightSleep")->setText(light);
        child<QLineEdit>(page, "lineEdit_KeyboardSleep")->setText(keyboard);
        child<QPushButton>(page, "pushButton_SubmitSleepTime")->click();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0), QVariantList({lightSeconds, keyboardSeconds, 0}));
    }

    // The models that keep their own sleep settings can prohibit sleep: the
    // box follows the reported state and locks the keyboard time; the box
    // is hidden on other models, where the time stays editable.
    void prohibitSleep_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("hasBox");
        QTest::newRow("BuraskBTRGB") << "BuraskBTRGB" << true;
        QTest::newRow("BunwelBTRGB") << "BunwelBTRGB" << true;
        QTest::newRow("other model") << "BalmunRGB" << false;
    }
    void prohibitSleep()
    {
        QFETCH(QString, model);
        QFETCH(bool, hasBox);
        DDataManager::getInstance()->setProhibitSleepStatus(1);
        MainHidInterFace hid(1, model);
        DPerformancePage page;
        page.setHidDeviceType(3);
        QSignalSpy spy(&page, &DPerformancePage::sigLightAndKeyboardSleepTime);
        feed(page, &hid, m_profile);
        auto *box = child<QCheckBox>(page, "checkBox_ProhibitSleep");
        auto *edit = child<QLineEdit>(page, "lineEdit_KeyboardSleep");
        QCOMPARE(child<QFrame>(page, "frame_ProhibitSleep")->isVisibleTo(&page), hasBox);
        QVERIFY(box->isChecked());
        QCOMPARE(edit->isReadOnly(), hasBox);
        if (hasBox) {
            box->click();
            QVERIFY(!edit->isReadOnly());
            box->click();
            QVERIFY(edit->isReadOnly());
        }
        child<QPushButton>(page, "pushButton_SubmitSleepTime")->click();
        QCOMPARE(spy.at(0).at(2).toInt(), 1);
    }

    // The sleep times belong to devices of type 3; the options and buttons
    // stay for every type.
    void sleepFrameByDeviceType()
    {
        DPerformancePage page;
        page.setHidDeviceType(1);
        QVERIFY(!child<QFrame>(page, "frame_10")->isVisibleTo(&page));
        QVERIFY(child<QCheckBox>(page, "checkBox_disableALT_TAB")->isVisibleTo(&page));
        QVERIFY(child<QPushButton>(page, "pushButton_Restore")->isVisibleTo(&page));
        page.setHidDeviceType(3);
        QVERIFY(child<QFrame>(page, "frame_10")->isVisibleTo(&page));
        QSignalSpy reset(&page, &DPerformancePage::sigResetoreCurrentProfile);
        child<QPushButton>(page, "pushButton_Restore")->click();
        QCOMPARE(reset.size(), 1);
    }

    // The keyboard settings: the first installed command of the list is
    // started (the page does not wait for it); without one the button is
    // hidden.
    void keyboardPropertiesCommands()
    {
        const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
        if (touch.isEmpty())
            QSKIP("no touch program");
        const QString marker = m_dir.filePath(QStringLiteral("started"));
        DPerformancePage page;
        auto *button = child<QPushButton>(page, "pushButton_keyboardProperties");
        page.setKeyboardPropertiesCommands({{QStringLiteral("qarvix-no-such-settings")}});
        QVERIFY(!button->isVisibleTo(&page));
        page.setKeyboardPropertiesCommands(
            {{QStringLiteral("qarvix-no-such-settings")}, {touch, marker}, {touch, marker + QStringLiteral("2")}});
        QVERIFY(button->isVisibleTo(&page));
        button->click();
        QTRY_VERIFY(QFile::exists(marker));
        QTest::qWait(100);
        QVERIFY(!QFile::exists(marker + QStringLiteral("2")));
    }
};

QTEST_MAIN(TestPerformancePage)
#include "tst_performancepage.moc"
