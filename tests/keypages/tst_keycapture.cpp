// Key capture on the remap page and the combination page: what each page
// accepts, what it shows and the soft-keyboard signals of refused keys.

#include "dchangekeypage.h"
#include "dkeycombinationpage.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QMap<int, QString> kKeyNames = {{4, QStringLiteral("A")},
                                      {5, QStringLiteral("B")},
                                      {43, QStringLiteral("Tab")},
                                      {44, QStringLiteral("Space")}};

QLineEdit *keyEdit(QWidget &page, const char *name)
{
    return page.findChild<QLineEdit *>(QString::fromLatin1(name));
}

} // namespace

class TestKeyCapture : public QObject
{
    Q_OBJECT
private slots:
    // A repeat of the last captured key and keys without a name leave the
    // shown key as it was; a new named key replaces it, whatever the length.
    void remapCaptureIgnoresRepeatsAndUnknownKeys()
    {
        DChangeKeyPage page;
        page.setKeyNameMap(kKeyNames);
        QLineEdit *edit = keyEdit(page, "lineEdit_changForKey");
        QVERIFY(edit);

        page.setCapturedKey(4);
        QCOMPARE(edit->text(), QStringLiteral("A"));

        // The user edits the field; a repeat of A is not taken again.
        edit->setText(QString());
        page.setCapturedKey(4);
        QCOMPARE(edit->text(), QString());

        page.setCapturedKey(44);
        QCOMPARE(edit->text(), QStringLiteral("Space"));
        for (int unknown : {-1, 0, 999}) {
            page.setCapturedKey(unknown);
            QCOMPARE(edit->text(), QStringLiteral("Space"));
        }

        // A short name after a long one is shown in full, and A counts again
        // once another key came between.
        page.setCapturedKey(4);
        QCOMPARE(edit->text(), QStringLiteral("A"));
        page.setCapturedKey(44);
        QCOMPARE(edit->text(), QStringLiteral("Space"));
    }

    // Without a key-name map nothing can be captured.
    void remapCaptureWithoutMap()
    {
        DChangeKeyPage page;
        page.setCapturedKey(4);
        QCOMPARE(keyEdit(page, "lineEdit_changForKey")->text(), QString());
    }

    void focusOfKeyFieldIsReported()
    {
        DChangeKeyPage remap;
        DKeyCombinationPage combination;
        const QList<QPair<QWidget *, const char *>> pages = {
            {&remap, "lineEdit_changForKey"}, {&combination, "lineEdit_keyCombination"}};
        for (const auto &p : pages) {
            QSignalSpy focus(p.first, SIGNAL(sigChangKeyOrCombinationKeyFocusIn(bool)));
            QLineEdit *edit = keyEdit(*p.first, p.second);
            QFocusEvent in(QEvent::FocusIn);
            QFocusEvent out(QEvent::FocusOut);
            QApplication::sendEvent(edit, &in);
            QApplication::sendEvent(edit, &out);
            QCOMPARE(focus.count(), 2);
            QCOMPARE(focus.at(0).at(0).toBool(), true);
            QCOMPARE(focus.at(1).at(0).toBool(), false);
        }
    }

    // Each modifier key sets its own bit of the modifier byte and shows its name.
    void modifierBits_data()
    {
        QTest::addColumn<int>("keyDec");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("shown");
        const char *const names[] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN",
                                     "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};
        for (int bit = 0; bit < 8; ++bit)
            QTest::newRow(names[bit]) << 0xE0 + bit << (1 << bit)
                                      << QString::fromLatin1(names[bit]) + QStringLiteral("+A");
    }

    void modifierBits()
    {
        QFETCH(int, keyDec);
        QFETCH(int, bits);
        QFETCH(QString, shown);
        DKeyCombinationPage page;
        page.setKeyNameMap(kKeyNames);
        page.captureKey(keyDec);
        QCOMPARE(page.modifierBits(), bits);
        page.captureKey(4);
        QCOMPARE(page.modifierBits(), bits);
        QCOMPARE(page.combinationKey(), 4);
        QCOMPARE(keyEdit(page, "lineEdit_keyCombination")->text(), shown);
    }

    // Two modifiers in the order of arrival; a third is refused for the soft
    // keyboard and changes nothing; a repeated modifier counts once.
    void combinationOfTwoModifiers()
    {
        DKeyCombinationPage page;
        page.setKeyNameMap(kKeyNames);
        QSignalSpy refused(&page, &DKeyCombinationPage::sigResetSoftKeyStatusToDefault);
        QSignalSpy reset(&page, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset);
        QLineEdit *edit = keyEdit(page, "lineEdit_keyCombination");

        page.captureKey(0xE4); // R_CTRL
        page.captureKey(0xE4);
        page.captureKey(0xE1); // L_SHIFT
        QCOMPARE(page.modifierBits(), 16 | 2);
        page.captureKey(0xE2); // L_ALT: a third modifier
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.at(0).at(0).toInt(), 0xE2);
        QCOMPARE(page.modifierBits(), 16 | 2);
        QCOMPARE(reset.count(), 0);

        page.captureKey(4);
        QCOMPARE(edit->text(), QStringLiteral("R_CTRL+L_SHIFT+A"));
        QCOMPARE(page.combinationKey(), 4);
        QCOMPARE(reset.count(), 1);
    }

    // A combination must begin with a modifier; after a complete one the next
    // key starts over.
    void combinationStartsWithModifier()
    {
        DKeyCombinationPage page;
        page.setKeyNameMap(kKeyNames);
        QSignalSpy reset(&page, &DKeyCombinationPage::sigSoftKeyboardClickedKeyReset);
        QLineEdit *edit = keyEdit(page, "lineEdit_keyCombination");

        page.captureKey(4);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(page.modifierBits(), 0);
        QCOMPARE(page.combinationKey(), 0);
        QCOMPARE(edit->text(), QString());

        page.captureKey(0xE0);
        page.captureKey(4);
        QCOMPARE(edit->text(), QStringLiteral("L_CTRL+A"));
        // B after the complete combination is the first key of a new one.
        page.captureKey(5);
        QCOMPARE(page.modifierBits(), 0);
        QCOMPARE(page.combinationKey(), 0);
        QCOMPARE(edit->text(), QStringLiteral("L_CTRL+A"));

        page.captureKey(0xE3);
        page.captureKey(43);
        QCOMPARE(page.modifierBits(), 8);
        QCOMPARE(page.combinationKey(), 43);
        QCOMPARE(edit->text(), QStringLiteral("L_WIN+Tab"));
    }

    // A further key without a name completes nothing.
    void combinationWithUnnamedKey()
    {
        DKeyCombinationPage page;
        page.setKeyNameMap(kKeyNames);
        page.captureKey(0xE0);
        page.captureKey(999);
        QCOMPARE(page.combinationKey(), 0);
    }
};

QTEST_MAIN(TestKeyCapture)
#include "tst_keycapture.moc"
