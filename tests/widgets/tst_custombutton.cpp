/*
 * Checks what CustomButton draws in its normal, hovered and selected states, and how it finds the
 * icon for the selected state. initTestCase() writes a red normal icon and a blue selected one
 * into a scratch folder, and the rendering tests load them through m_iconPath. As each icon has a
 * single colour, one pixel tells which of them was drawn.
 */
#include "custombutton.h"
#include "scratch.h"
#include "widgetpixels.h"

#include <QtTest>

namespace {

const QColor kDefIconColour(255, 0, 0);
const QColor kSelIconColour(0, 0, 255);

// Pixels of a 200 x 60 button.
const QPoint kIconMiddle(22, 17);
// With the icon's left edge at x = 15, a 16 px icon covers x = 15..30 and a 15 px one ends at 29,
// so this pixel tells the two widths apart.
const QPoint kSixteenthColumn(30, 17); // inside a 16 px icon only
// Near the bottom right corner, clear of the icon and of the columns searched for text.
const QPoint kBackground(190, 55);

} // namespace

class TestCustomButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void selectedIconPath_data();
    void selectedIconPath();
    void iconFollowsSelection();
    void backgroundFollowsState();
    void styleColours();
    void highDensityIcon();

private:
    // Lives as long as the test object, so the icon files stay in place for all the tests.
    testsupport::ScratchDir m_iconDir{QStringLiteral("icons")};
    QString m_iconPath;
};

void TestCustomButton::initTestCase()
{
    QVERIFY(m_iconDir.isValid());
    // The selected icon's name is built around the first dot of the whole path. A dot in a folder
    // name would come before the one in the file name, and the blue icon would not be found.
    // Skipping here skips all the tests of the class.
    if (m_iconDir.path().contains(QLatin1Char('.')))
        QSKIP("The temporary folder's path holds a dot");
    QImage def(16, 16, QImage::Format_ARGB32);
    def.fill(kDefIconColour);
    QVERIFY(def.save(m_iconDir.filePath(QStringLiteral("fnDef.png"))));
    QImage sel(16, 16, QImage::Format_ARGB32);
    sel.fill(kSelIconColour);
    QVERIFY(sel.save(m_iconDir.filePath(QStringLiteral("fnSel.png"))));
    // Only the normal icon's path is kept; the button works out fnSel.png from it.
    m_iconPath = m_iconDir.filePath(QStringLiteral("fnDef.png"));
}

void TestCustomButton::selectedIconPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("selected");
    QTest::newRow("resource") << QStringLiteral(":/images/device/macroDef.png")
                              << QStringLiteral(":/images/device/macroSel.png");
    QTest::newRow("default icon") << QStringLiteral(":/images/device/defaultDef.png")
                                  << QStringLiteral(":/images/device/defaultSel.png");
    // The three letters before the first dot change, Def to Sel, and the rest of the name stays.
    QTest::newRow("first dot counts") << QStringLiteral("keyDef.v2.png") << QStringLiteral("keySel.v2.png");
    // Only two characters stand before the dot, fewer than the three to replace, so the path comes
    // back unchanged. The same goes for a path without a dot.
    QTest::newRow("too short before the dot") << QStringLiteral("ab.png") << QStringLiteral("ab.png");
    QTest::newRow("no dot") << QStringLiteral("iconDef") << QStringLiteral("iconDef");
}

void TestCustomButton::selectedIconPath()
{
    QFETCH(QString, path);
    QFETCH(QString, selected);
    QCOMPARE(CustomButton::selectedIconPath(path), selected);
}

void TestCustomButton::iconFollowsSelection()
{
    CustomButton button;
    button.resize(200, 60);
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    button.setIconAndText(m_iconPath, QStringLiteral("Macro"));

    // The second round shows that the icon still changes after the button has been selected and
    // unselected once.
    for (int round = 0; round < 2; ++round) {
        button.setSelected(true);
        QImage image = testsupport::render(&button);
        QVERIFY(testsupport::near(image.pixel(kIconMiddle), kSelIconColour));
        // The selected image is drawn 16 px wide.
        QVERIFY(testsupport::near(image.pixel(kSixteenthColumn), kSelIconColour));

        button.setSelected(false);
        image = testsupport::render(&button);
        QVERIFY(testsupport::near(image.pixel(kIconMiddle), kDefIconColour));
        // The normal image is drawn 15 px wide.
        QVERIFY(testsupport::near(image.pixel(kSixteenthColumn), QColor(35, 35, 35)));
    }
}

void TestCustomButton::backgroundFollowsState()
{
    CustomButton button;
    button.resize(200, 60);
    button.setIconAndText(m_iconPath, QStringLiteral("Macro"));
    // Renders anew on every call, so each check sees the button's state at that moment.
    auto background = [&] { return testsupport::render(&button).pixel(kBackground); };
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);

    QVERIFY(testsupport::near(background(), QColor(35, 35, 35)));
    // Sent straight to the button, so the test does not depend on where the real mouse pointer is.
    QApplication::sendEvent(&button, &enter);
    QVERIFY(testsupport::near(background(), QColor(40, 40, 40)));
    // Selected while hovered: the selected background wins over the hover one.
    button.setSelected(true);
    QVERIFY(testsupport::near(background(), QColor(25, 25, 25)));
    // Hover changes are ignored while selected.
    QApplication::sendEvent(&button, &leave);
    QApplication::sendEvent(&button, &enter);
    QVERIFY(testsupport::near(background(), QColor(25, 25, 25)));
    // Unselecting clears the hover.
    button.setSelected(false);
    // The last event was an enter, yet the normal background returns; a new enter is needed to
    // show the hover again.
    QVERIFY(testsupport::near(background(), QColor(35, 35, 35)));
    QApplication::sendEvent(&button, &enter);
    QVERIFY(testsupport::near(background(), QColor(40, 40, 40)));
    QApplication::sendEvent(&button, &leave);
    QVERIFY(testsupport::near(background(), QColor(35, 35, 35)));
}

void TestCustomButton::styleColours()
{
    CustomButton button;
    button.resize(200, 60);
    button.setIconAndText(m_iconPath, QStringLiteral("MMMM"));
    const QColor text(0, 250, 0);
    const QColor selectedText(250, 0, 250);
    // The first colour is the selected background and the third the normal one. The second is not
    // looked at here.
    button.setStyleColors(QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9), text, selectedText,
                          QStringLiteral("DejaVu Sans"));

    // Searches the area right of the icon for one pixel close to the colour. The tolerance of 40
    // allows for smoothed glyph edges, and green and magenta are too far apart to be confused.
    auto textColourSeen = [&](const QColor &colour) {
        const QImage image = testsupport::render(&button);
        for (int x = 43; x < 183; ++x)
            for (int y = 10; y < 60; ++y)
                if (testsupport::near(image.pixel(x, y), colour, 40))
                    return true;
        return false;
    };

    QVERIFY(testsupport::near(testsupport::render(&button).pixel(kBackground), QColor(7, 8, 9)));
    QVERIFY(textColourSeen(text));
    QVERIFY(!textColourSeen(selectedText));
    button.setSelected(true);
    QVERIFY(testsupport::near(testsupport::render(&button).pixel(kBackground), QColor(1, 2, 3)));
    QVERIFY(textColourSeen(selectedText));
    QVERIFY(!textColourSeen(text));
}

void TestCustomButton::highDensityIcon()
{
    // On a device of ratio 2 the "@2x" image beside the icon is drawn.
    QImage hiRes(32, 32, QImage::Format_ARGB32);
    hiRes.fill(Qt::green);
    QVERIFY(hiRes.save(m_iconDir.filePath(QStringLiteral("fnDef@2x.png"))));

    CustomButton button;
    button.resize(200, 60);
    button.setIconAndText(m_iconPath, QString());
    // 400 x 120 device pixels at ratio 2 are the button's 200 x 60.
    QImage image(400, 120, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // pixel() counts device pixels, so the position is doubled: (22, 17) becomes (44, 34).
    QVERIFY(testsupport::near(image.pixel(kIconMiddle * 2), QColor(Qt::green)));

    // The selected image has no "@2x" copy: its own pixels are drawn.
    button.setSelected(true);
    image.fill(Qt::transparent);
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QVERIFY(testsupport::near(image.pixel(kIconMiddle * 2), kSelIconColour));
    // The folder is shared by all the tests, and the extra file would change the icon drawn
    // wherever the ratio is above 1.
    QFile::remove(m_iconDir.filePath(QStringLiteral("fnDef@2x.png")));
}

QTEST_MAIN(TestCustomButton)
#include "tst_custombutton.moc"
