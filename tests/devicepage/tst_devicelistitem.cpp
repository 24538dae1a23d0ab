// The device list row: what it shows for a model from the device list
// (product and display names, elision, picture), the names shown as typed,
// the press signal for every way of pressing it, the selection marker and
// the theme restyle.

#include "ddatamanager.h"
#include "ddevicelistitem.h"
#include "devicepagestyles.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Used as the display name of ModelLong and, with a word added, as the two names that differ only
// at their ends. It has to stay wider than 150 pixels in the label's font, or nothing gets elided.
const QString kLongName = QStringLiteral("A display name far too long to fit in the device row");

// This and the next three helpers find the row's children by object name, so renaming a widget in
// the form makes them return null.
QLabel *productLabel(DDeviceListItem &row)
{
    return row.findChild<QLabel *>(QStringLiteral("label_ProductName"));
}

QLabel *nameLabel(DDeviceListItem &row)
{
    return row.findChild<QLabel *>(QStringLiteral("label_DeviceName"));
}

QPushButton *logoButton(DDeviceListItem &row)
{
    return row.findChild<QPushButton *>(QStringLiteral("pushButton_DeviceLogo"));
}

QFrame *marker(DDeviceListItem &row)
{
    return row.findChild<QFrame *>(QStringLiteral("frame"));
}

// Only the model and the kind vary between tests. The path and serial given here are the values
// fillsFromDeviceList expects back from the getters.
void fill(DDeviceListItem &row, const QString &model, int kind = 0)
{
    row.setDeviceInfo(0x1234, 0x5678, QStringLiteral("/dev/hidraw7"), QStringLiteral("Maker"),
                      QStringLiteral("Board"), model, kind, QStringLiteral("SN-0042"));
}

// Counts the mouse events that reach a widget, whether sent to it or
// passed on to it by a child.
class MouseCounter : public QObject
{
public:
    int presses = 0;
    int doubleClicks = 0;

protected:
    // Installed on the row, this sees each event before the row handles it.
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt delivers the second press of a double click as its own event type, so a double click
        // counts as one press plus one double click, not two presses.
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        else if (event->type() == QEvent::MouseButtonDblClick)
            ++doubleClicks;
        // Returning false lets the event go on to the row, so counting doesn't change what the row
        // emits.
        return false;
    }
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data builds the table for the slot of
// the same name, which runs once per row and reads its columns with QFETCH. The tests share the
// names and theme held by the DDataManager instance, but each builds its own row.
class TestDeviceListItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fillsFromDeviceList_data();
    void fillsFromDeviceList();
    void longNameIsElidedInLabelFont();
    void pictureByKind_data();
    void pictureByKind();
    void hiddenProductLabelStaysHidden();
    void pressEmitsOnce_data();
    void pressEmitsOnce();
    void doubleClickEmitsOnce_data();
    void doubleClickEmitsOnce();
    void logoClickEmitsOnce();
    void setSelectedShowsMarker();
    void updateThemeUsesThemeColours_data();
    void updateThemeUsesThemeColours();

private:
    // Shows the row as a window and presses through the window system's
    // path, so presses land on the child under the pointer and pass on
    // from there as they do for a user.
    QPoint windowPos(DDeviceListItem &row, const QString &target);
};

void TestDeviceListItem::initTestCase()
{
    DDataManager *data = DDataManager::getInstance();
    data->loadThemeColors(0);
    // ModelNoProduct, ModelEmptyLike and Unlisted are left out on purpose. An absent key and an
    // empty value are separate cases, and both must end with the product label hidden.
    data->setProductNameMap({
        {QStringLiteral("ModelBoth"), QStringLiteral("K1 Pro")},
        {QStringLiteral("ModelEmptyProduct"), QString()},
        {QStringLiteral("ModelNoLike"), QStringLiteral("M3")},
        {QStringLiteral("ModelMarkup"), QStringLiteral("<b>x</b>")},
        {QStringLiteral("ModelLong"), QStringLiteral("L9")},
    });
    // ModelNoLike has no entry here and ModelEmptyLike has an empty one; in both cases the row is
    // expected to fall back to the model name.
    data->setLikeNameMap({
        {QStringLiteral("ModelBoth"), QStringLiteral("Falcon")},
        {QStringLiteral("ModelEmptyProduct"), QStringLiteral("Heron")},
        {QStringLiteral("ModelNoProduct"), QStringLiteral("Kite")},
        {QStringLiteral("ModelEmptyLike"), QString()},
        {QStringLiteral("ModelMarkup"), QStringLiteral("<i>y</i>&amp;")},
        {QStringLiteral("ModelLong"), kLongName},
    });
}

void TestDeviceListItem::fillsFromDeviceList_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("productShown");
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("likeName");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("both names") << "ModelBoth" << true << "K1 Pro" << "Falcon" << "K1 Pro Falcon";
    // The tooltip is the product name, a space and the display name. With no product name the
    // space remains, which is why the expected text starts with one.
    QTest::newRow("empty product name") << "ModelEmptyProduct" << false << "" << "Heron" << " Heron";
    QTest::newRow("no product entry") << "ModelNoProduct" << false << "" << "Kite" << " Kite";
    QTest::newRow("no likeName entry") << "ModelNoLike" << true << "M3" << "ModelNoLike" << "M3 ModelNoLike";
    QTest::newRow("empty likeName") << "ModelEmptyLike" << false << "" << "ModelEmptyLike"
                                    << " ModelEmptyLike";
    QTest::newRow("unlisted model") << "Unlisted" << false << "" << "Unlisted" << " Unlisted";
    // If anything decoded the text on the way, the entity would turn into a plain ampersand and
    // the comparison would fail.
    QTest::newRow("markup-looking names") << "ModelMarkup" << true << "<b>x</b>"
                                          << "<i>y</i>&amp;" << "<b>x</b> <i>y</i>&amp;";
}

void TestDeviceListItem::fillsFromDeviceList()
{
    QFETCH(QString, model);
    QFETCH(bool, productShown);
    QFETCH(QString, productName);
    QFETCH(QString, likeName);
    QFETCH(QString, toolTip);

    DDeviceListItem row;
    fill(row, model, 1);

    // The row is never shown here, so isVisible() would be false for either label. isHidden()
    // tells whether the label itself was hidden.
    QCOMPARE(productLabel(row)->isHidden(), !productShown);
    if (productShown)
        QCOMPARE(productLabel(row)->text(), productName);
    QCOMPARE(nameLabel(row)->text(), likeName);
    // Both labels carry the full tooltip, the product label even while it is hidden.
    QCOMPARE(productLabel(row)->toolTip(), toolTip);
    QCOMPARE(nameLabel(row)->toolTip(), toolTip);

    // Names are shown character for character: a label that read them as
    // rich text would drop the tags and be narrower than the raw text.
    for (QLabel *label : {productLabel(row), nameLabel(row)}) {
        // A minimum width counts towards a QLabel's size hint, so one set on the label could make
        // up for lost tags and let the check pass.
        label->setMinimumWidth(0);
        // For ModelMarkup, rich text would leave a single bold x, far narrower than the eight raw
        // characters of its product name.
        QVERIFY2(label->sizeHint().width() >= QFontMetrics(label->font()).horizontalAdvance(label->text()),
                 qPrintable(label->objectName()));
    }

    QCOMPARE(row.getProductName(), productName);
    QCOMPARE(row.getLikeName(), likeName);
    QCOMPARE(row.getHidName(), model);
    QCOMPARE(row.getHidPath(), QStringLiteral("/dev/hidraw7"));
    QCOMPARE(row.getIdentityText(), QStringLiteral("SN-0042"));
    QCOMPARE(row.getDeviceType(), 1);
}

void TestDeviceListItem::longNameIsElidedInLabelFont()
{
    DDeviceListItem row;
    fill(row, QStringLiteral("ModelLong"));

    QLabel *label = nameLabel(row);
    QCOMPARE(label->font().pointSize(), 12);
    const QString shown = label->text();
    // Elided in the middle: both ends of the name stay in view.
    const int cut = shown.indexOf(QChar(0x2026));
    // The lower bound also catches a missing ellipsis, since indexOf then gives -1. The upper
    // bound rejects an ellipsis at the very end, which is what eliding on the right would give.
    QVERIFY2(cut > 0 && cut < shown.size() - 1, qPrintable(shown));
    QVERIFY2(shown.size() < kLongName.size(), qPrintable(shown));
    QVERIFY(kLongName.startsWith(shown.left(cut)));
    // The ellipsis is one character, so the tail starts at cut + 1.
    QVERIFY(kLongName.endsWith(shown.mid(cut + 1)));
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(shown) <= 150);
    // Only the label's text is shortened; the getter and the tooltip keep the whole name.
    QCOMPARE(row.getLikeName(), kLongName);
    QCOMPARE(label->toolTip(), QStringLiteral("L9 ") + kLongName);

    // The same rule on its own: what fits stays whole.
    const QFont font = label->font();
    QCOMPARE(DDeviceListItem::elideText(font, QStringLiteral("Kite"), 150), QStringLiteral("Kite"));
    QVERIFY(DDeviceListItem::elideText(font, kLongName, 150).contains(QChar(0x2026)));
    // Two long names that differ only at their ends stay told apart.
    const QString keyboard = kLongName + QStringLiteral(" Keyboard");
    const QString receiver = kLongName + QStringLiteral(" Receiver");
    // Eliding on the right would cut both inside their common start and give equal texts.
    QVERIFY(DDeviceListItem::elideText(font, keyboard, 150) != DDeviceListItem::elideText(font, receiver, 150));
}

void TestDeviceListItem::pictureByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("picture");
    QTest::newRow("keyboard") << 0 << ":/images/softKeyboardDef.png";
    QTest::newRow("mouse") << 1 << ":/images/MouseDef.png";
    // An empty picture stands for a sheet that must stay exactly as the form set it.
    QTest::newRow("other kind keeps the form's") << 2 << QString();
}

void TestDeviceListItem::pictureByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, picture);

    DDeviceListItem row;
    // Read before fill(), as it is the baseline for both outcomes below.
    const QString formSheet = logoButton(row)->styleSheet();
    QVERIFY(formSheet.contains(QStringLiteral("softKeyboardDef.png")));
    fill(row, QStringLiteral("ModelBoth"), kind);

    const QString sheet = logoButton(row)->styleSheet();
    if (picture.isEmpty()) {
        QCOMPARE(sheet, formSheet);
    } else {
        QVERIFY2(sheet.contains(QStringLiteral("border-image:url(%1)").arg(picture)), qPrintable(sheet));
        // The form's sheet already names the keyboard picture, so for kind 0 this shows that
        // fill() really replaced the sheet.
        QVERIFY(sheet != formSheet);
    }
    QCOMPARE(row.getDeviceType(), kind);
}

void TestDeviceListItem::hiddenProductLabelStaysHidden()
{
    DDeviceListItem row;
    fill(row, QStringLiteral("ModelBoth"));
    QVERIFY(!productLabel(row)->isHidden());

    fill(row, QStringLiteral("ModelNoProduct"));
    QVERIFY(productLabel(row)->isHidden());

    // The same row is filled a third time, now with a model that has a product name. The label
    // stays hidden after the earlier fill, yet the getter returns the new name.
    fill(row, QStringLiteral("ModelBoth"));
    QVERIFY(productLabel(row)->isHidden());
    QCOMPARE(row.getProductName(), QStringLiteral("K1 Pro"));
    QCOMPARE(nameLabel(row)->text(), QStringLiteral("Falcon"));
}

// Gives the centre of the named child in the row's coordinates, or of the row itself for an empty
// name. A result of (-1, -1) means failure, so callers check x before pressing. Call it before
// using row.windowHandle(), because showing the row is what creates the window.
QPoint TestDeviceListItem::windowPos(DDeviceListItem &row, const QString &target)
{
    row.show();
    if (!QTest::qWaitForWindowExposed(&row))
        return QPoint(-1, -1);
    QWidget *widget = target.isEmpty() ? &row : row.findChild<QWidget *>(target);
    // A hidden child can't be pressed, so a target that is not on show fails the test instead of
    // sending the press to whatever lies there.
    if (!widget || widget->isHidden())
        return QPoint(-1, -1);
    // The row is the top-level window, so its coordinates are also those the window's mouse events
    // use.
    return widget->mapTo(&row, widget->rect().center());
}

void TestDeviceListItem::pressEmitsOnce_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("buttonValue");
    QTest::newRow("row, left") << QString() << int(Qt::LeftButton);
    QTest::newRow("row, right") << QString() << int(Qt::RightButton);
    QTest::newRow("display name, left") << "label_DeviceName" << int(Qt::LeftButton);
    QTest::newRow("display name, right") << "label_DeviceName" << int(Qt::RightButton);
    QTest::newRow("product name, left") << "label_ProductName" << int(Qt::LeftButton);
    QTest::newRow("selection marker, left") << "frame" << int(Qt::LeftButton);
}

void TestDeviceListItem::pressEmitsOnce()
{
    QFETCH(QString, target);
    QFETCH(int, buttonValue);
    const auto button = Qt::MouseButton(buttonValue);

    DDeviceListItem row;
    fill(row, QStringLiteral("ModelBoth"));
    // The marker is hidden until the row is selected, and windowPos() would refuse it as a target.
    row.setSelected(true);
    const QPoint pos = windowPos(row, target);
    QVERIFY(pos.x() >= 0);

    QSignalSpy pressed(&row, &DDeviceListItem::sigDeviceItemPressed);
    QTest::mousePress(row.windowHandle(), button, Qt::NoModifier, pos);
    // The signal must come with the press itself; the second count shows that the release adds
    // none.
    QCOMPARE(pressed.count(), 1);
    QTest::mouseRelease(row.windowHandle(), button, Qt::NoModifier, pos);
    QCOMPARE(pressed.count(), 1);
}

void TestDeviceListItem::doubleClickEmitsOnce_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("row") << QString();
    QTest::newRow("display name") << "label_DeviceName";
}

void TestDeviceListItem::doubleClickEmitsOnce()
{
    QFETCH(QString, target);

    DDeviceListItem row;
    fill(row, QStringLiteral("ModelBoth"));
    const QPoint pos = windowPos(row, target);
    QVERIFY(pos.x() >= 0);
    MouseCounter counter;
    row.installEventFilter(&counter);

    QSignalSpy pressed(&row, &DDeviceListItem::sigDeviceItemPressed);
    // Through the window: press, release, double click, release.
    QTest::mouseDClick(row.windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(row.windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);

    QCOMPARE(counter.presses, 1);
    // Proves that a double click really reached the row. Without it, a single signal could just
    // mean that two plain clicks were never joined.
    QCOMPARE(counter.doubleClicks, 1);
    QCOMPARE(pressed.count(), 1);
}

void TestDeviceListItem::logoClickEmitsOnce()
{
    DDeviceListItem row;
    fill(row, QStringLiteral("ModelBoth"));
    const QPoint pos = windowPos(row, QStringLiteral("pushButton_DeviceLogo"));
    QVERIFY(pos.x() >= 0);
    MouseCounter counter;
    row.installEventFilter(&counter);

    QSignalSpy pressed(&row, &DDeviceListItem::sigDeviceItemPressed);
    QTest::mouseClick(row.windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
    // The button takes the press; the row does not see it as well.
    QCOMPARE(counter.presses, 0);
    // With no press seen by the row, this one signal has to come by way of the button.
    QCOMPARE(pressed.count(), 1);
}

void TestDeviceListItem::setSelectedShowsMarker()
{
    DDeviceListItem row;
    QVERIFY(marker(row)->isHidden());
    row.setSelected(true);
    QVERIFY(!marker(row)->isHidden());
    // Selecting twice shows that the call sets the state and doesn't toggle it.
    row.setSelected(true);
    QVERIFY(!marker(row)->isHidden());
    row.setSelected(false);
    QVERIFY(marker(row)->isHidden());
}

void TestDeviceListItem::updateThemeUsesThemeColours_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("black") << 0;
    QTest::newRow("light") << 1;
    QTest::newRow("blue") << 2;
}

void TestDeviceListItem::updateThemeUsesThemeColours()
{
    QFETCH(int, theme);

    DDataManager *data = DDataManager::getInstance();
    DDeviceListItem row;
    const QString formMarkerSheet = marker(row)->styleSheet();
    auto *device = row.findChild<QFrame *>(QStringLiteral("frame_Device"));
    QVERIFY(device);
    // Restyled from another theme first: every call reads the current one.
    data->loadThemeColors(theme == 0 ? 2 : 0);
    row.updateTheme();
    data->loadThemeColors(theme);
    row.updateTheme();

    // Taken after the second load, so these are the colours of the theme under test.
    const ThemeColors colors = data->getThemeColors();
    // An empty colour would turn the expected text into a bare "rgb()", so both are checked before
    // use.
    QVERIFY(!colors.DeviceListItemHoverBgColor.isEmpty());
    QVERIFY(!colors.DeviceListItemHorizontalBgColor.isEmpty());

    const QString markerSheet = marker(row)->styleSheet();
    QVERIFY(markerSheet != formMarkerSheet);
    QVERIFY2(markerSheet.contains(QStringLiteral("rgb(%1)").arg(colors.DeviceListItemHorizontalBgColor)),
             qPrintable(markerSheet));
    const QString deviceSheet = device->styleSheet();
    QVERIFY2(deviceSheet.contains(QStringLiteral("rgb(%1)").arg(colors.DeviceListItemHoverBgColor)),
             qPrintable(deviceSheet));
    // The names are grey where the strip's colour leaves grey readable,
    // else black or white; either way readable on the strip.
    const QRegularExpression textRule(QStringLiteral("QLabel\\{\\s*color: rgb\\(([0-9, ]+)\\);"));
    const QRegularExpressionMatch match = textRule.match(deviceSheet);
    QVERIFY2(match.hasMatch(), qPrintable(deviceSheet));
    // The captured text is the bare number list between the brackets, such as "120, 120, 120", the
    // same form the theme colours have when placed inside rgb().
    QVERIFY(DevicePageStyles::contrastRatio(match.captured(1), colors.DeviceListAreaDefaultBgColor) >= 3.0);
    // Theme 0 is the case where grey is readable enough and must be kept.
    if (theme == 0)
        QCOMPARE(match.captured(1), QStringLiteral("120, 120, 120"));
    QCOMPARE(productLabel(row)->font().pointSize(), 12);
    QCOMPARE(nameLabel(row)->font().pointSize(), 12);

    // The manager is shared, so the theme goes back to the one initTestCase loaded.
    data->loadThemeColors(0);
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestDeviceListItem)
#include "tst_devicelistitem.moc"
