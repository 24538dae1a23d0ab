// The protocol every key page follows, on a real profile file: what OK
// stores (one item per key, the caption cut at a character boundary), the
// twin keys of the one model that has them with the order of the signals,
// what loadCustomKeyInfo shows back, and what an incomplete page refuses.

#include "dkeypage.h"
#include "donboardkeypage.h"
#include "mainhidinterface.h"
#include "scratch.h"
#include "textnumber.h"
#include "xmlinterface.h"

#include <QFile>
#include <QtTest>

#include "keypagetests.h"

namespace {

// A page of one function whose OK and Cancel the test presses, and which
// tells what loadCustomKeyInfo showed.
template<class Base>
class ProbePage : public Base
{
public:
    explicit ProbePage(int operateType) : m_operateType(operateType) {}

    bool ok(const QByteArray &value, const QByteArray &repeatNum = "1", const QByteArray &mode = "1")
    {
        return this->saveCustomKeyInfo(m_operateType, value, repeatNum, mode);
    }
    bool reset() { return this->removeCustomKeyInfo(); }

    int defaultsShown = 0;
    QList<QByteArray> shownValues;

protected:
    int ownOperateType() const override { return m_operateType; }
    void showDefaults() override { ++defaultsShown; }
    void showCustomKeyInfo(const CustomKeyInfo &info) override { shownValues.append(QByteArray(info.Value)); }

private:
    int m_operateType;
};
using KeyProbe = ProbePage<DKeyPage>;
using OnboardProbe = ProbePage<DOnboardKeyPage>;

// The items of configuration 1, as "keyCode:operateType:Value" in file order.
QStringList itemsOf(xmlInterface &xml, const QString &path)
{
    return keypagetest::itemsOf(xml, path, false);
}

// The signals of a page in the order they came.
QStringList *recordSignals(DKeyPage &page, QObject *context)
{
    auto *log = new QStringList;
    QObject::connect(&page, &DKeyPage::sigShoudUpdateKeyboard, context,
                     [log](int key) { log->append(QStringLiteral("update %1").arg(key)); });
    QObject::connect(&page, &DKeyPage::sigCustomKeyInfoSaveSuccessful, context,
                     [log] { log->append(QStringLiteral("saved")); });
    QObject::connect(&page, &DKeyPage::sigClickedCancel, context, [log] { log->append(QStringLiteral("cancel")); });
    return log;
}

} // namespace

class TestKeyPageProtocol : public QObject
{
    Q_OBJECT

    testsupport::ScratchDir m_dir{QStringLiteral("keypage")};
    QString m_profile;
    xmlInterface m_xml;

    // Feeds a page as the device page does when it opens it.
    void feed(DKeyPage &page, MainHidInterFace *hid, int keyDec, const QString &name = QStringLiteral("A"))
    {
        page.setHidAndXmlInterface(hid, &m_xml);
        page.setCurrentKey(keyDec, name);
        page.setXmlPaths("", m_profile.toLocal8Bit().constData());
        page.setProfileIndex(1);
    }

private slots:
    void init()
    {
        m_profile = m_dir.filePath(QStringLiteral("profile.xml"));
        QVERIFY(keypagetest::copyKeyboardProfile(m_profile));
    }

    // A key has one item: a second OK replaces the first, and a saved key
    // moves to the end of the items.
    void okReplacesTheKeysItem()
    {
        KeyProbe page(DKeyPage::Remap);
        feed(page, nullptr, 4);
        QVERIFY(page.ok("5"));
        feed(page, nullptr, 6, QStringLiteral("C"));
        QVERIFY(page.ok("7"));
        feed(page, nullptr, 4);
        QVERIFY(page.ok("8"));
        QCOMPARE(itemsOf(m_xml, m_profile), QStringList({"6:0:7", "4:0:8"}));
    }

    // On the model with twin keys every OK is made twice: for the twin where
    // the key has one, else for the key itself; each pass with both signals.
    void twinKeys_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("signalOrder");
        const QStringList twice5 = {"update 5", "saved", "update 995", "saved"};
        QTest::newRow("5 and 995") << "BalvenRGB" << 5 << QStringList({"5:0:9", "995:0:9"}) << twice5;
        QTest::newRow("995 and 5") << "BalvenRGB" << 995 << QStringList({"995:0:9", "5:0:9"})
                                   << QStringList({"update 995", "saved", "update 5", "saved"});
        QTest::newRow("9944 and 44") << "BalvenRGB" << 9944 << QStringList({"9944:0:9", "44:0:9"})
                                     << QStringList({"update 9944", "saved", "update 44", "saved"});
        QTest::newRow("44 and 9944") << "BalvenRGB" << 44 << QStringList({"44:0:9", "9944:0:9"})
                                     << QStringList({"update 44", "saved", "update 9944", "saved"});
        QTest::newRow("other key twice") << "BalvenRGB" << 4 << QStringList({"4:0:9"})
                                         << QStringList({"update 4", "saved", "update 4", "saved"});
        QTest::newRow("other model") << "BalmunRGB" << 5 << QStringList({"5:0:9"})
                                     << QStringList({"update 5", "saved"});
    }
    void twinKeys()
    {
        QFETCH(QString, model);
        QFETCH(int, key);
        QFETCH(QStringList, items);
        QFETCH(QStringList, signalOrder);
        MainHidInterFace hid(1, model);
        KeyProbe page(DKeyPage::Remap);
        QScopedPointer<QStringList> log(recordSignals(page, this));
        feed(page, &hid, key);
        QVERIFY(page.ok("9"));
        QCOMPARE(itemsOf(m_xml, m_profile), items);
        QCOMPARE(*log, signalOrder);
    }

    // Reset removes the key's item and its twin's, with the same signals.
    void resetRemovesBothTwins()
    {
        MainHidInterFace hid(1, QStringLiteral("BalvenRGB"));
        KeyProbe remap(DKeyPage::Remap);
        feed(remap, &hid, 44);
        QVERIFY(remap.ok("4"));
        KeyProbe reset(DKeyPage::NoOperateType);
        QScopedPointer<QStringList> log(recordSignals(reset, this));
        feed(reset, &hid, 44);
        QVERIFY(reset.reset());
        QCOMPARE(itemsOf(m_xml, m_profile), QStringList());
        QCOMPARE(*log, QStringList({"update 44", "saved", "update 9944", "saved"}));
    }

    // The pages of on-board layers store no twin.
    void onboardPagesStoreNoTwin()
    {
        MainHidInterFace hid(1, QStringLiteral("BalvenRGB"));
        OnboardProbe page(20);
        QScopedPointer<QStringList> log(recordSignals(page, this));
        page.setHidAndXml(&hid, &m_xml);
        page.setKeyInfo(5, QStringLiteral("B"));
        page.setConfigPaths("", m_profile.toLocal8Bit().constData());
        page.setImmediateMode(1);
        QVERIFY(page.ok("2"));
        QCOMPARE(itemsOf(m_xml, m_profile), QStringList({"5:20:2"}));
        QCOMPARE(*log, QStringList({"update 5", "saved"}));
    }

    // loadCustomKeyInfo always starts from the defaults and shows a record
    // only when it is of the page's own function.
    void loadShowsOnlyTheOwnFunction_data()
    {
        QTest::addColumn<int>("storedType");
        QTest::addColumn<int>("pageType");
        QTest::addColumn<int>("shown");
        QTest::newRow("no record") << -1 << 0 << 0;
        QTest::newRow("own function") << 0 << 0 << 1;
        QTest::newRow("another function") << 3 << 0 << 0;
    }
    void loadShowsOnlyTheOwnFunction()
    {
        QFETCH(int, storedType);
        QFETCH(int, pageType);
        QFETCH(int, shown);
        if (storedType >= 0) {
            KeyProbe writer(storedType);
            feed(writer, nullptr, 4);
            QVERIFY(writer.ok("5"));
        }
        KeyProbe page(pageType);
        feed(page, nullptr, 4);
        page.loadCustomKeyInfo();
        QCOMPARE(page.defaultsShown, 1);
        QCOMPARE(page.shownValues.size(), shown);
        if (shown)
            QCOMPARE(page.shownValues.first(), QByteArray("5"));
    }

    // OK without a key, a store or a target file stores and emits nothing;
    // a path too long for the page's buffer is not taken (a cut path would
    // name another file).
    void incompletePagesStoreNothing()
    {
        KeyProbe page(DKeyPage::Remap);
        QScopedPointer<QStringList> log(recordSignals(page, this));
        feed(page, nullptr, -1);
        QVERIFY(!page.ok("5"));
        page.setHidAndXmlInterface(nullptr, nullptr);
        page.setCurrentKey(4, QStringLiteral("A"));
        QVERIFY(!page.ok("5"));
        feed(page, nullptr, 4);
        const QByteArray longPath = m_profile.toLocal8Bit() + QByteArray(DKeyPage::kPathBytes, 'x');
        page.setXmlPaths("", longPath.constData());
        QCOMPARE(QByteArray(page.targetXmlPath()), QByteArray());
        QVERIFY(!page.ok("5"));
        QCOMPARE(*log, QStringList());
        QCOMPARE(itemsOf(m_xml, m_profile), QStringList());
    }

    // The caption goes into a field of 64 bytes: a long name is cut there at
    // a character boundary; the value is stored whole.
    void captionIsCutAtACharacterBoundary()
    {
        KeyProbe page(DKeyPage::Text);
        const QString name = QString(40, QChar(0x00E9)); // 80 bytes in UTF-8
        feed(page, nullptr, 4, name);
        const QByteArray value = QString(3000, QChar(0x4E2D)).toUtf8(); // 9000 bytes
        QVERIFY(page.ok(value));
        CustomKeyInfo info;
        m_xml.getCustomKeyInfo(m_profile, "1", "4", info);
        const QByteArray keyChar(info.keyChar);
        QCOMPARE(keyChar.size(), 62);
        QCOMPARE(QString::fromUtf8(keyChar), QString(31, QChar(0x00E9)));
        QCOMPARE(m_xml.hasCustomKeyInfo(m_profile, "1", "4"), true);
    }

    // On-board mode hides the OK/Cancel frame; software mode shows it again.
    void onboardModeHidesOkAndCancel()
    {
        class FramedPage : public DKeyPage
        {
        public:
            QWidget frame;
            FramedPage() { frame.setParent(this); setOkCancelFrame(&frame); }
        } page;
        QVERIFY(!page.frame.isHidden());
        page.setOnboardMode(1);
        QVERIFY(page.frame.isHidden());
        page.setOnboardMode(0);
        QVERIFY(!page.frame.isHidden());
        page.setOnboardMode(7);
        QVERIFY(!page.frame.isHidden());
    }
};

QTEST_MAIN(TestKeyPageProtocol)
#include "tst_keypageprotocol.moc"
