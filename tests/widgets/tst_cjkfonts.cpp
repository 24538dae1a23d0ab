#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

// The interface asks for "Microsoft YaHei" / "微软雅黑", which Linux does not
// have: the names stay as they are, fontconfig answers with an installed sans
// family, and Chinese text still gets real glyphs through the font fallback.
class TestCjkFonts : public QObject
{
    Q_OBJECT
private slots:
    void familyResolvesToAnInstalledSans_data();
    void familyResolvesToAnInstalledSans();
    void chineseTextHasGlyphs_data();
    void chineseTextHasGlyphs();
};

namespace {

void addFamilies()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("latin name") << QStringLiteral("Microsoft YaHei");
    QTest::newRow("chinese name") << QString::fromUtf8("微软雅黑");
}

} // namespace

void TestCjkFonts::familyResolvesToAnInstalledSans_data()
{
    addFamilies();
}

void TestCjkFonts::familyResolvesToAnInstalledSans()
{
    QFETCH(QString, family);
    QFont font(family);
    font.setPixelSize(12);
    const QFontInfo info(font);
    QVERIFY(!info.family().isEmpty());
    QVERIFY2(QFontDatabase().families().contains(info.family()), qPrintable(info.family()));
    QVERIFY2(!info.fixedPitch(), qPrintable(info.family()));
    // A font with Chinese glyphs is installed for the fallback.
    QVERIFY(!QFontDatabase().families(QFontDatabase::SimplifiedChinese).isEmpty());
}

void TestCjkFonts::chineseTextHasGlyphs_data()
{
    addFamilies();
}

void TestCjkFonts::chineseTextHasGlyphs()
{
    QFETCH(QString, family);
    QFont font(family);
    font.setPixelSize(12);
    font.setBold(true);
    const QString text = QString::fromUtf8("设备未连接 Device 宏 键盘灯光 %1").arg(family);

    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();

    // Every character is drawn by a font that has it: no missing-glyph
    // boxes, whichever font the fallback picked for each run.
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QVERIFY(!runs.isEmpty());
    int glyphs = 0;
    for (const QGlyphRun &run : runs) {
        const QRawFont raw = run.rawFont();
        QVERIFY(raw.isValid());
        for (quint32 index : run.glyphIndexes()) {
            QVERIFY2(index != 0, qPrintable(raw.familyName()));
            ++glyphs;
        }
    }
    QCOMPARE(glyphs, text.size());
    for (const QChar c : text) {
        if (c.script() != QChar::Script_Han)
            continue;
        bool covered = false;
        for (const QGlyphRun &run : runs)
            covered = covered || run.rawFont().supportsCharacter(c);
        QVERIFY2(covered, qPrintable(QString(c)));
    }
}

QTEST_MAIN(TestCjkFonts)
#include "tst_cjkfonts.moc"
