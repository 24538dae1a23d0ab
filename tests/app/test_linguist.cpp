#include "qtlinguist.h"

#include <QtTest>

class TestLinguist : public QObject
{
    Q_OBJECT
private slots:
    void languageFiles()
    {
        QtLinguist linguist;
        QCOMPARE(linguist.fileNameOf(QtLinguist::Zh_SM), QString("Zh_SM.qm"));
        QCOMPARE(linguist.fileNameOf(9), QString("Portugal.qm"));
        QCOMPARE(linguist.fileNameOf(15), QString("Czech.qm"));
        QVERIFY(linguist.fileNameOf(16).isEmpty());
    }

    void localeDefault_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese, China") << "zh_CN" << 1;
        QTest::newRow("Chinese, Taiwan") << "zh_TW" << 2;
        QTest::newRow("Chinese, Hong Kong") << "zh_HK" << 2;
        QTest::newRow("Portuguese") << "pt_BR" << 9;
        QTest::newRow("Ukrainian") << "uk_UA" << 14;
        QTest::newRow("Czech") << "cs_CZ" << 15;
        QTest::newRow("Arabic") << "ar_EG" << 7;
        QTest::newRow("unsupported: Dutch") << "nl_NL" << 3;
    }
    void localeDefault()
    {
        QFETCH(QString, locale);
        QFETCH(int, language);
        QCOMPARE(QtLinguist::languageForLocale(QLocale(locale)), language);
    }

    void installLanguage()
    {
        QtLinguist linguist;
        const int before = linguist.getLanguage();
        QVERIFY(linguist.installLanguage(QtLinguist::English));
        QCOMPARE(linguist.getLanguage(), before); // install does not change the current language
        QVERIFY(linguist.setLanguage(QtLinguist::German));
        QCOMPARE(linguist.getLanguage(), int(QtLinguist::German));
        QVERIFY(!linguist.installLanguage(0));
        QVERIFY(!linguist.setLanguage(16));
        QCOMPARE(linguist.getLanguage(), int(QtLinguist::German));
    }
};

QTEST_MAIN(TestLinguist)
#include "test_linguist.moc"
