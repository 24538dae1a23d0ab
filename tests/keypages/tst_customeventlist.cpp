// The custom-event list on real profile files written through the store:
// the rows and their order, the empty state, elision and tooltips of a row,
// clicks, profile-switch rows, missing files, repeated refreshes and theme
// changes.

#include "dcustomeventlistitem.h"
#include "dcustomeventlistpage.h"
#include "dcustomeventwidget.h"
#include "ddatamanager.h"
#include "scratch.h"
#include "waiting.h"
#include "xmlinterface.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextDocument>
#include <QtTest>

namespace {

const QMap<int, QString> kKeyNames = {{4, QStringLiteral("A")},
                                      {5, QStringLiteral("B")},
                                      {44, QStringLiteral("Space")},
                                      {230, QStringLiteral("AltGr")}};

// A profile file with three profiles: 1 "Home" assigns keys 44, 4 and 230
// (in this file order), 2 "Work" assigns key 5, 3 "Empty" none.
QString makeProfileFile(xmlInterface &xml, const QString &folder)
{
    const QString path = folder + QStringLiteral("/profile.xml");
    xml.createXmlFile(path);
    xml.addConfig(path, "1", "Home", "", "", 0);
    xml.addConfig(path, "2", "Work", "", "", 0);
    xml.addConfig(path, "3", "Empty", "", "", 0);
    xml.addCustomKeyInfo(path, "1", "44", "Space", "0", "1", "1", "4");
    xml.addCustomKeyInfo(path, "1", "4", "A", "2", "1", "1", "1,5");
    xml.addCustomKeyInfo(path, "1", "230", "R_ALT", "5", "1", "1", "-1");
    xml.addCustomKeyInfo(path, "2", "5", "B", "5", "1", "1", "-1");
    return path;
}

template<class T>
T *child(QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QString::fromLatin1(name));
}

QLabel *keyLabel(DCustomEventListItem *row)
{
    return child<QLabel>(*row, "label_Key");
}

QLabel *eventLabel(DCustomEventListItem *row)
{
    return child<QLabel>(*row, "label_CustomEvent");
}

// The rows of the page's one list widget, in layout order; empty (and a
// failure) when the page holds more or less than one list widget.
QList<DCustomEventListItem *> rowsOf(DCustomEventListPage &page)
{
    QList<DCustomEventListItem *> rows;
    const QList<DCustomEventWidget *> lists = page.findChildren<DCustomEventWidget *>();
    if (lists.size() != 1) {
        qWarning() << "list widgets:" << lists.size();
        return rows;
    }
    QLayout *layout = lists.first()->layout();
    for (int i = 0; i < layout->count(); ++i)
        rows.append(qobject_cast<DCustomEventListItem *>(layout->itemAt(i)->widget()));
    return rows;
}

// "caption:text" of every row.
QStringList rowTexts(DCustomEventListPage &page)
{
    QStringList texts;
    for (DCustomEventListItem *row : rowsOf(page))
        texts.append(keyLabel(row)->text() + QLatin1Char(':') + eventLabel(row)->text());
    return texts;
}

bool showsEmptyText(DCustomEventListPage &page)
{
    return child<QStackedWidget>(page, "stackedWidget")->currentWidget() == child<QWidget>(page, "page_NoHave");
}

// A tooltip as shown: rich text, read back as the text the user sees.
QString shownToolTip(const QLabel *label)
{
    if (label->toolTip().isEmpty())
        return QString();
    QTextDocument document;
    document.setHtml(label->toolTip());
    return document.toPlainText();
}

// A text exactly width pixels wide in font, or an empty text when none of
// the tried ones is.
QString textOfWidth(const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    for (const QString &base : {QString(), QStringLiteral("W"), QStringLiteral("Mw"), QStringLiteral("Ag")}) {
        for (const QChar filler : QStringLiteral("il.|'1tfr")) {
            QString text = base;
            while (metrics.horizontalAdvance(text) < width)
                text += filler;
            if (metrics.horizontalAdvance(text) == width)
                return text;
        }
    }
    return QString();
}

QColor textColor(QLabel *label)
{
    label->ensurePolished();
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class TestCustomEventList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DDataManager::getInstance()->loadThemeColors(0); }

    // A profile with no assignment shows the empty text; once a key is
    // assigned, the next refresh shows the list again.
    void emptyProfileShowsTextUntilAKeyIsAssigned()
    {
        testsupport::ScratchDir dir(QStringLiteral("customevents"));
        QVERIFY(dir.isValid());
        xmlInterface xml;
        const QString path = makeProfileFile(xml, dir.path());
        DCustomEventListPage page;
        QCOMPARE(page.size(), QSize(700, 150));
        QVERIFY(!showsEmptyText(page));

        page.updateCustomEventList(&xml, path, 3, kKeyNames);
        QVERIFY(showsEmptyText(page));
        QVERIFY(rowsOf(page).isEmpty());
        QLabel *tip = child<QLabel>(page, "label_Tip");
        QCOMPARE(tip->text(), QStringLiteral("No custom features added"));
        tip->clear();
        page.updataAllUI();
        QCOMPARE(tip->text(), QStringLiteral("No custom features added"));

        xml.addCustomKeyInfo(path, "3", "5", "B", "5", "1", "1", "-1");
        page.updateCustomEventList(&xml, path, 3, kKeyNames);
        QVERIFY(!showsEmptyText(page));
        QCOMPARE(rowTexts(page), QStringList{QStringLiteral("B:Disable")});
    }

    // Rows follow the items of the file, not the key codes, each with the
    // stored caption; a key saved again moves to the end.
    void rowsFollowTheFileOrder()
    {
        testsupport::ScratchDir dir(QStringLiteral("customevents"));
        xmlInterface xml;
        const QString path = makeProfileFile(xml, dir.path());
        DCustomEventListPage page;
        page.updateCustomEventList(&xml, path, 1, kKeyNames);
        QCOMPARE(rowTexts(page), (QStringList{QStringLiteral("Space:A"), QStringLiteral("A:L_CTRL+B"),
                                              QStringLiteral("R_ALT:Disable")}));
        for (DCustomEventListItem *row : rowsOf(page))
            QCOMPARE(row->size(), QSize(206, 32));

        xml.removeCustomKeyInfo(path, "1", "44");
        xml.addCustomKeyInfo(path, "1", "44", "Space", "3", "1", "1", "2");
        page.updateCustomEventList(&xml, path, 1, kKeyNames);
        QCOMPARE(rowTexts(page), (QStringList{QStringLiteral("A:L_CTRL+B"), QStringLiteral("R_ALT:Disable"),
                                              QStringLiteral("Space:Mute")}));

        page.updateCustomEventList(&xml, path, 2, kKeyNames);
        QCOMPARE(rowTexts(page), QStringList{QStringLiteral("B:Disable")});
    }

    // Caption (54 px) and assignment text (130 px): a text at least as wide
    // as its limit, measured in the label's font, is elided and has the full
    // text as tooltip; a narrower one is shown whole without tooltip.
    void rowTextsAreElidedAtTheirWidths_data()
    {
        QTest::addColumn<bool>("caption");
        QTest::addColumn<int>("overLimit"); // text width minus the limit
        for (bool caption : {true, false}) {
            const char *label = caption ? "caption" : "text";
            QTest::addRow("%s narrower", label) << caption << -1;
            QTest::addRow("%s exactly", label) << caption << 0;
            QTest::addRow("%s wider", label) << caption << 1;
            QTest::addRow("%s much wider", label) << caption << 80;
        }
    }
    void rowTextsAreElidedAtTheirWidths()
    {
        QFETCH(bool, caption);
        QFETCH(int, overLimit);
        const int limit = caption ? 54 : 130;
        DCustomEventListItem row;
        QLabel *label = caption ? keyLabel(&row) : eventLabel(&row);
        label->ensurePolished();
        const QString text = textOfWidth(label->font(), limit + overLimit);
        if (text.isEmpty())
            QSKIP("no tried text has exactly the width wanted in this font");

        CustomKeyInfo info;
        setFixedText(info.keyCode, "4");
        setFixedText(info.keyChar, caption ? text.toUtf8().constData() : "A");
        setFixedText(info.operateType, "6");
        setFixedText(info.Value, caption ? "typed" : text.toUtf8().constData());
        row.setCustomKeyInfo(info, kKeyNames);

        const QFontMetrics metrics(label->font());
        if (overLimit >= 0) {
            QCOMPARE(label->text(), metrics.elidedText(text, Qt::ElideRight, limit));
            QCOMPARE(shownToolTip(label), text);
        } else {
            QCOMPARE(label->text(), text);
            QVERIFY(label->toolTip().isEmpty());
        }
        // The other label's short text is neither elided nor tipped.
        QLabel *other = caption ? eventLabel(&row) : keyLabel(&row);
        QCOMPARE(other->text(), caption ? QStringLiteral("typed") : QStringLiteral("A"));
        QVERIFY(other->toolTip().isEmpty());
    }

    // elideToWidth itself: the ellipsis form for a text at least as wide as
    // the limit, the text unchanged below it.
    void elideToWidthCutsAtTheLimit()
    {
        DCustomEventListItem row;
        const QFont font = keyLabel(&row)->font();
        const QFontMetrics metrics(font);
        const QString wide = QStringLiteral("Mouse left side key-Back");
        QCOMPARE(row.elideToWidth(font, wide, 40), metrics.elidedText(wide, Qt::ElideRight, 40));
        QVERIFY(row.elideToWidth(font, wide, 40).endsWith(QChar(0x2026)));
        QCOMPARE(row.elideToWidth(font, wide, metrics.horizontalAdvance(wide) + 1), wide);
    }

    // Stored texts never turn into markup: the labels show them as they
    // stand and the tooltip shows them literally.
    void storedTextsShowAsTheyStand()
    {
        DCustomEventListItem row;
        const QString markup = QStringLiteral("<b>x</b> & <i>a rather long typed text</i> that is wider");
        CustomKeyInfo info;
        setFixedText(info.keyCode, "4");
        setFixedText(info.keyChar, "<b>Key</b> with markup");
        setFixedText(info.operateType, "6");
        setFixedText(info.Value, markup.toUtf8().constData());
        row.setCustomKeyInfo(info, kKeyNames);
        for (QLabel *label : {keyLabel(&row), eventLabel(&row)}) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(label->text().startsWith(QStringLiteral("<b>")));
        }
        QCOMPARE(shownToolTip(keyLabel(&row)), QStringLiteral("<b>Key</b> with markup"));
        QCOMPARE(shownToolTip(eventLabel(&row)), markup);
    }

    // A press with any button anywhere on a row reports the key's code and
    // its stored caption (not the key-name map's name), through the page.
    void clickReportsKeyCodeAndStoredCaption_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("onText");
        QTest::newRow("left on the row") << int(Qt::LeftButton) << false;
        QTest::newRow("right on the row") << int(Qt::RightButton) << false;
        QTest::newRow("left on the text") << int(Qt::LeftButton) << true;
    }
    void clickReportsKeyCodeAndStoredCaption()
    {
        QFETCH(int, button);
        QFETCH(bool, onText);
        testsupport::ScratchDir dir(QStringLiteral("customevents"));
        xmlInterface xml;
        const QString path = makeProfileFile(xml, dir.path());
        DCustomEventListPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.updateCustomEventList(&xml, path, 1, kKeyNames);
        QSignalSpy clicked(&page, &DCustomEventListPage::sigCustomEventItemMouseClicked);

        const QList<DCustomEventListItem *> rows = rowsOf(page);
        QCOMPARE(rows.size(), 3);
        QTRY_VERIFY(rows.at(2)->isVisible());
        QWidget *target = onText ? static_cast<QWidget *>(eventLabel(rows.at(2))) : rows.at(2);
        QTest::mouseClick(target, Qt::MouseButton(button), Qt::NoModifier, target->rect().center());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 230);
        QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("R_ALT"));
    }

    // A profile-switch row names the target profile as it is named at the
    // refresh; a missing target gives an empty name.
    void profileSwitchRowNamesTheTarget()
    {
        testsupport::ScratchDir dir(QStringLiteral("customevents"));
        xmlInterface xml;
        const QString path = makeProfileFile(xml, dir.path());
        xml.addCustomKeyInfo(path, "1", "30", "1", "7", "1", "1", "2");
        xml.addCustomKeyInfo(path, "1", "31", "2", "7", "1", "1", "9");
        DCustomEventListPage page;
        page.updateCustomEventList(&xml, path, 1, kKeyNames);
        QCOMPARE(rowTexts(page).mid(3), (QStringList{QStringLiteral("1:Profile:Work"), QStringLiteral("2:Profile:")}));

        xml.setConfigInfo(path, "2", "Office", "", "");
        QCOMPARE(rowTexts(page).at(3), QStringLiteral("1:Profile:Work")); // rows never update themselves
        page.updateCustomEventList(&xml, path, 1, kKeyNames);
        QCOMPARE(rowTexts(page).mid(3), (QStringList{QStringLiteral("1:Profile:Office"), QStringLiteral("2:Profile:")}));
    }

    // No store or no path keeps the list as it is; a missing file leaves
    // the list state without rows and without the empty text.
    void missingStoreOrFile()
    {
        testsupport::ScratchDir dir(QStringLiteral("customevents"));
        xmlInterface xml;
        const QString path = makeProfileFile(xml, dir.path());
        DCustomEventListPage page;
        page.updateCustomEventList(&xml, path, 3, kKeyNames);
        QVERIFY(showsEmptyText(page));
        page.updateCustomEventList(&xml, path, 1, kKeyNames);
        QPointer<DCustomEventWidget> list = page.findChild<DCustomEventWidget *>();

        page.updateCustomEventList(nullptr, path, 2, kKeyNames);
        page.updateCustomEventList(&xml, QString(), 2, kKeyNames);
        QCOMPARE(page.findChild<DCustomEventWidget *>(), list.data());
        QCOMPARE(rowsOf(page).size(), 3);

        page.updateCustomEventList(&xml, dir.path() + QStringLiteral("/none.xml"), 1, kKeyNames);
        QVERIFY(rowsOf(page).isEmpty());
        QVERIFY(!showsEmptyText(page));
        QVERIFY(list.isNull());
    }

    // Every refresh replaces the list widget: the old one is gone, one list
    // stays in the list area before its spacer.
    void refreshReplacesTheListWidget()
    {
        testsupport::ScratchDir dir(QStringLiteral("customevents"));
        xmlInterface xml;
        const QString path = makeProfileFile(xml, dir.path());
        DCustomEventListPage page;
        page.show();
        QPointer<DCustomEventWidget> previous;
        for (int i = 0; i < 30; ++i) {
            page.updateCustomEventList(&xml, path, 1 + i % 3, kKeyNames);
            QVERIFY(previous.isNull());
            previous = page.findChild<DCustomEventWidget *>();
            QVERIFY(previous);
            const int expectedRows[] = {3, 1, 0};
            QCOMPARE(rowsOf(page).size(), expectedRows[i % 3]);
            QCOMPARE(showsEmptyText(page), i % 3 == 2);
        }
        QCoreApplication::processEvents();
        auto *listLayout = child<QWidget>(page, "scrollAreaWidgetContents")->layout();
        QCOMPARE(listLayout->count(), 2);
        QCOMPARE(listLayout->itemAt(0)->widget(), previous.data());
        QVERIFY(listLayout->itemAt(1)->spacerItem());
    }

    // After a theme change the page's refresh builds rows in the new
    // colours.
    // Between and beside the rows the list shows the frame's background in
    // every theme (nothing of the list paints over it).
    void theListShowsTheFramesBackground_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("dark") << 0;
        QTest::newRow("light") << 1;
    }
    void theListShowsTheFramesBackground()
    {
        QFETCH(int, theme);
        testsupport::ScratchDir dir(QStringLiteral("customevents"));
        xmlInterface xml;
        const QString path = makeProfileFile(xml, dir.path());
        DDataManager *data = DDataManager::getInstance();
        data->loadThemeColors(theme);
        struct DarkAgain
        {
            ~DarkAgain() { DDataManager::getInstance()->loadThemeColors(0); }
        } darkAgain;
        QWidget host;
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::white);
        host.setPalette(palette);
        host.setAutoFillBackground(true);
        auto *page = new DCustomEventListPage(&host);
        page->updateCustomEventList(&xml, path, 1, kKeyNames);
        host.resize(page->size());
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QImage image(host.size(), QImage::Format_RGB32);
        image.fill(Qt::red);
        host.render(&image);
        QWidget *frame = page->findChild<QWidget *>(QStringLiteral("frame"));
        const QColor frameColour = image.pixelColor(frame->mapTo(&host, QPoint(2, frame->height() / 2)));
        // Lower right corner of the list area, where no row lies.
        QWidget *contents = page->findChild<QWidget *>(QStringLiteral("scrollAreaWidgetContents"));
        const QPoint empty = contents->mapTo(&host, QPoint(contents->width() - 8, contents->height() - 8));
        QVERIFY(host.childAt(empty) == contents || qobject_cast<DCustomEventWidget *>(host.childAt(empty)));
        const QColor listColour = image.pixelColor(empty);
        QVERIFY2(qAbs(listColour.red() - frameColour.red()) <= 3 && qAbs(listColour.green() - frameColour.green()) <= 3
                     && qAbs(listColour.blue() - frameColour.blue()) <= 3,
                 qPrintable(QStringLiteral("%1 against %2").arg(listColour.name(), frameColour.name())));
    }

    void themeChangeRebuildsTheRows()
    {
        testsupport::ScratchDir dir(QStringLiteral("customevents"));
        xmlInterface xml;
        const QString path = makeProfileFile(xml, dir.path());
        DDataManager *data = DDataManager::getInstance();
        DCustomEventListPage page;
        page.updateCustomEventList(&xml, path, 1, kKeyNames);
        const ThemeColors before = data->getThemeColors();
        QCOMPARE(textColor(keyLabel(rowsOf(page).first())), themeColor(before.TextCheckedColor));

        data->loadThemeColors(1);
        const ThemeColors after = data->getThemeColors();
        QVERIFY(themeColor(after.TextCheckedColor) != themeColor(before.TextCheckedColor));
        QVERIFY(themeColor(after.TextDefaultColor) != themeColor(before.TextDefaultColor));
        page.updateTheme();
        page.updateCustomEventList(&xml, path, 1, kKeyNames);
        for (DCustomEventListItem *row : rowsOf(page)) {
            QCOMPARE(textColor(keyLabel(row)), themeColor(after.TextCheckedColor));
            QCOMPARE(textColor(eventLabel(row)), themeColor(after.TextDefaultColor));
        }
        QCOMPARE(textColor(child<QLabel>(page, "label_Tip")), themeColor(after.TextCheckedColor));
        data->loadThemeColors(0);
    }
};

QTEST_MAIN(TestCustomEventList)
#include "tst_customeventlist.moc"
