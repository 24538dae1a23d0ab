// The store's integer reading of a text: atoi's rules, clamped to the int
// range.

#include "textnumber.h"

#include <QtTest>

#include <climits>

// Needs no files or set-up: each row is one text and the number it must give.
class TestTextNumber : public QObject
{
    Q_OBJECT

private slots:
    void readsLikeAtoiClamped_data()
    {
        // Byte arrays rather than QString, because textToInt takes plain chars and some rows
        // contain raw bytes.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("value");

        QTest::newRow("plain") << QByteArray("42") << 42;
        QTest::newRow("zero") << QByteArray("0") << 0;
        QTest::newRow("minus") << QByteArray("-42") << -42;
        QTest::newRow("plus") << QByteArray("+7") << 7;
        // Limiting the number of digits would be wrong: 24 characters, yet the value is just 42.
        QTest::newRow("leading zeros do not overflow") << QByteArray("000000000000000000000042") << 42;

        QTest::newRow("leading spaces") << QByteArray("   12") << 12;
        QTest::newRow("every blank") << QByteArray(" \t\n\v\f\r5") << 5;
        QTest::newRow("blank before minus") << QByteArray("  -3") << -3;
        // The literal is split because a hex escape would otherwise take the 5 as one more digit.
        QTest::newRow("no-break space is not a blank") << QByteArray("\xc2\xa0" "5") << 0;
        // The digits must follow the sign directly.
        QTest::newRow("blank after sign") << QByteArray("- 5") << 0;

        QTest::newRow("stops at letter") << QByteArray("12abc") << 12;
        QTest::newRow("stops at blank") << QByteArray("1 2") << 1;
        QTest::newRow("stops at point") << QByteArray("3.9") << 3;
        QTest::newRow("stops at comma") << QByteArray("225,5") << 225;
        QTest::newRow("decimal only") << QByteArray("0x1A") << 0;
        QTest::newRow("no exponent") << QByteArray("1e3") << 1;

        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("blanks only") << QByteArray("   ") << 0;
        QTest::newRow("letters") << QByteArray("abc") << 0;
        QTest::newRow("sign only") << QByteArray("-") << 0;
        QTest::newRow("two signs") << QByteArray("+-5") << 0;
        QTest::newRow("two minus signs") << QByteArray("--5") << 0;

        QTest::newRow("largest int") << QByteArray("2147483647") << INT_MAX;
        QTest::newRow("one past largest") << QByteArray("2147483648") << INT_MAX;
        // This is 2 to the power of 32, whose low 32 bits are all 0; cutting it to an int would
        // give 0 instead of the limit.
        QTest::newRow("wraps to 0 in 32 bits") << QByteArray("4294967296") << INT_MAX;
        // Too large even for a 64-bit integer, so clamping only after reading into one would not
        // be enough.
        QTest::newRow("past 64 bits") << QByteArray("99999999999999999999999") << INT_MAX;
        // Fits exactly, although its digits without the sign are one more than the largest int.
        QTest::newRow("smallest int") << QByteArray("-2147483648") << INT_MIN;
        QTest::newRow("one below smallest") << QByteArray("-2147483649") << INT_MIN;
        QTest::newRow("below 64 bits") << QByteArray("-99999999999999999999999") << INT_MIN;
        QTest::newRow("clamped then junk") << QByteArray("+99999999999x7") << INT_MAX;
    }
    void readsLikeAtoiClamped()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, value);
        // constData ends with a null byte, so the reading stops at the end of the text.
        QCOMPARE(textToInt(text.constData()), value);
    }

    void nullReadsAsZero() { QCOMPARE(textToInt(nullptr), 0); }
};

// No application object is created, as the tests use neither events nor paths.
QTEST_APPLESS_MAIN(TestTextNumber)
#include "tst_store_textnumber.moc"
