// The macro page's look for the current theme: style sheets filled from the
// theme's colour texts, the title and label fonts, and the toast's colours.

#include "dmacropage.h"

#include "cbnotice.h"
#include "ddatamanager.h"
#include "themecolors.h"
#include "ui_dmacropage.h"

#include <QTimer>

namespace {

// Each rule names its widget, so that it does not reach the children.
const char kBackground[] = "%2#%1{ background-color: rgb(%3);}";
const char kTopBorder[] = "QFrame#%1{border: none; border-top: 2px solid rgb(%2);}";
const char kTextColor[] = "QLabel#%1{color: rgb(%2);}";

// The delay panel: %1 background, %2 text, %3 accent, %4 font family.
const char kDelayPanel[] =
    "QFrame#frame_24{ background-color: rgb(%1);}"
    "QLabel#label_10{ color: rgb(%3);}"
    "QRadioButton{ color: rgb(%2); font: 75 10pt \"%4\";}"
    "QRadioButton:unchecked{ color: rgb(%2); font: 75 10pt \"%4\";}"
    "QRadioButton:checked{ color: rgb(%3); font: 75 10pt \"%4\";}"
    "QRadioButton::indicator:checked{ background-color: rgb(%3); border-radius: 6px; border: 2px solid white;}"
    "QLabel#label_11{ color: rgb(%2); font: 75 11pt \"%4\";}"
    "QLineEdit{ color: rgb(%2); font: 75 8pt \"%4\"; background-color: rgb(%1); border: 1px solid rgb(%2);}"
    "QLineEdit:hover{ border: 1px solid rgb(%3);}"
    "QLineEdit:pressed{ border: 1px solid rgb(%3);}";

// The insert and property panels (%5 the frame's object name): as the delay
// panel, with one rule for every label instead of label_10 and label_11.
const char kSidePanel[] =
    "QFrame#%5{ background-color: rgb(%1);}"
    "QLabel{ color: rgb(%2);}"
    "QRadioButton{ color: rgb(%2); font: 75 10pt \"%4\";}"
    "QRadioButton:unchecked{ color: rgb(%2); font: 75 10pt \"%4\";}"
    "QRadioButton:checked{ color: rgb(%3); font: 75 10pt \"%4\";}"
    "QRadioButton::indicator:checked{ background-color: rgb(%3); border-radius: 6px; border: 2px solid white;}"
    "QLineEdit{ color: rgb(%2); font: 75 8pt \"%4\"; background-color: rgb(%1); border: 1px solid rgb(%2);}"
    "QLineEdit:hover{ border: 1px solid rgb(%3);}"
    "QLineEdit:pressed{ border: 1px solid rgb(%3);}";

// %1 background, %2 text, %3 accent, %4 font family.
const char kLineEdit[] = "QLineEdit{ color: rgb(%2); font: 75 8pt \"%4\"; background-color: rgb(%1);"
                         " border: 1px solid rgb(%2);}"
                         "QLineEdit:hover{ border: 1px solid rgb(%3);}"
                         "QLineEdit:pressed{ border: 1px solid rgb(%3);}";

// %1 border, %2 background, %3 text, %4 hovered background, %5 pressed
// background, %6 accent.
const char kButton[] = "QPushButton{ border-radius: 8px; border: 1px solid rgb(%1); background-color: rgb(%2);"
                       " color: rgb(%3);}"
                       "QPushButton:hover{ background-color: rgb(%4); border: 1px solid rgb(%6);}"
                       "QPushButton:pressed{ color: rgb(%6); background-color: rgb(%5); border: 1px solid rgb(%6);}";

// %1 the page areas above and below the handle.
const char kScrollBar[] =
    "QScrollBar:vertical{ background: transparent; width: 3px; margin: 3px 0px 3px 0px;}"
    "QScrollBar::handle:vertical{ background: rgba(0, 0, 0, 20%); min-height: 20px; border-radius: 1px;}"
    "QScrollBar::handle:vertical:hover{ background: rgba(0, 0, 0, 30%);}"
    "QScrollBar::add-line:vertical{ height: 0px; subcontrol-position: bottom; subcontrol-origin: margin;}"
    "QScrollBar::sub-line:vertical{ height: 0px; subcontrol-position: top; subcontrol-origin: margin;}"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{ background: rgb(%1); border-radius: 3px;}";

const char kRecordFrame[] = "QFrame#frame_Record{ border-radius: 8px; border: 2px solid rgb(%1);}"
                            "QFrame#frame_Record:hover{ border: 2px solid rgb(%2);}";

QString rule(const char *templ)
{
    return QString::fromLatin1(templ);
}

QFont sized(QFont font, int points)
{
    font.setPointSize(points);
    return font;
}

} // namespace

void DMacroPage::updateTheme()
{
    applyTheme(DDataManager::getInstance()->getThemeColors());
}

void DMacroPage::applyTheme(const ThemeColors &c)
{
    // The rows are rebuilt below with the new colours; taken out first, they
    // are not restyled with every sheet of their columns.
    clearMacroListItems();
    macroListItems.clear();
    currentMacroItem = nullptr;
    clearCatchItems();
    m_CatchKeyAndMouseItemList.clear();

    // The toast: the first three fields of the colour texts. Its box is
    // opaque: it lies at the page's centre, over the large "Record is empty"
    // caption or the step rows, which a see-through box let show through
    // its text, in the same accent colour.
    notice->setBackgroundColor(themeColor(c.AllBgColor));
    notice->setTextColor(themeColor(c.TextCheckedColor, 255));
    QFont toastFont(c.TextFont);
    toastFont.setPixelSize(14);
    notice->setNoticeFont(toastFont);

    // Nearly transparent (alpha 1 of 255), so the panel colour behind shows
    // through; written as #AARRGGBB since Qt reads rgb(0,0,0,1) as opaque.
    const QString clear = QColor(0, 0, 0, 1).name(QColor::HexArgb);
    const auto clearBackground = [&clear](QWidget *w, const char *cls) {
        w->setStyleSheet(QStringLiteral("%2#%1{ background-color: %3;}").arg(w->objectName(), QLatin1String(cls), clear));
    };
    const auto topBorder = [&c](QWidget *w) {
        w->setStyleSheet(rule(kTopBorder).arg(w->objectName(), c.MacroBorderColor));
    };
    const auto textColor = [](QWidget *w, const QString &colour) {
        w->setStyleSheet(rule(kTextColor).arg(w->objectName(), colour));
    };

    ui->frame_29->setStyleSheet(rule(kBackground).arg(QStringLiteral("frame_29"), QStringLiteral("QFrame"), c.MacroLeftBgColor));
    clearBackground(ui->scrollArea_2, "QScrollArea");
    clearBackground(ui->scrollAreaWidgetContents_2, "QWidget");
    topBorder(ui->frame_2);
    textColor(ui->label_MacroGroup, c.TextCheckedColor);
    scrollBarStyle = rule(kScrollBar).arg(c.HomeScrollBarBgColor);
    ui->frame_26->setStyleSheet(
        QStringLiteral("QFrame#frame_26{border: none; border-bottom: 2px solid rgb(%1);}").arg(c.MacroBorderColor));
    ui->frame_24->setStyleSheet(
        rule(kDelayPanel).arg(c.MacroLeftBgColor, c.TextDefaultColor, c.TextCheckedColor, c.TextFont));
    textColor(ui->label, c.TextDefaultColor);
    ui->frame_Record->setStyleSheet(rule(kRecordFrame).arg(c.MacroBorderColor, c.TextCheckedColor));
    topBorder(ui->frame_4);
    ui->frame_Center->setStyleSheet(
        rule(kBackground).arg(QStringLiteral("frame_Center"), QStringLiteral("QFrame"), c.MacroCenterBgColor));
    clearBackground(ui->scrollArea_3, "QScrollArea");
    clearBackground(ui->scrollAreaWidgetContents_3, "QWidget");
    ui->widget_5->setStyleSheet(scrollBarStyle);
    textColor(ui->label_12, c.TextCheckedColor);
    textColor(ui->label_14, c.TextCheckedColor);
    ui->label_TotalTime->setStyleSheet(QStringLiteral("QLabel#label_TotalTime{color: rgb(%1); font: 75 11pt \"%2\";}")
                                           .arg(c.TextDefaultColor, c.TextFont));
    textColor(ui->label_InsertMacro, c.TextCheckedColor);
    topBorder(ui->frame_8);
    ui->frame_6->setStyleSheet(rule(kSidePanel).arg(c.MacroRightBgColor, c.TextDefaultColor, c.TextCheckedColor,
                                                    c.TextFont, QStringLiteral("frame_6")));
    const QString button = rule(kButton).arg(c.MacroBorderColor, c.MacroRightBgColor, c.TextDefaultColor,
                                             c.MacroListItemSelectedColor, c.MacroListItemHoverColor,
                                             c.TextCheckedColor);
    ui->pushButton_InsertMacro->setStyleSheet(button);
    ui->pushButton_ModifyMacro->setStyleSheet(button);
    textColor(ui->label_Property, c.TextCheckedColor);
    topBorder(ui->frame_10);
    ui->frame_5->setStyleSheet(rule(kSidePanel).arg(c.MacroRightBgColor, c.TextDefaultColor, c.TextCheckedColor,
                                                    c.TextFont, QStringLiteral("frame_5")));
    const QString lineEdit = rule(kLineEdit).arg(c.MacroRightBgColor, c.TextDefaultColor, c.TextCheckedColor, c.TextFont);
    ui->lineEdit_EnterKey->setStyleSheet(lineEdit);
    ui->lineEdit_PressKey->setStyleSheet(lineEdit);

    // The rows copy the colours when they are built.
    loadMacroList();

    DDataManager *data = DDataManager::getInstance();
    const QFont title = data->getFont(0);
    for (QWidget *w : {static_cast<QWidget *>(ui->label_MacroGroup), static_cast<QWidget *>(ui->label_10),
                       static_cast<QWidget *>(ui->label_12), static_cast<QWidget *>(ui->label_InsertMacro),
                       static_cast<QWidget *>(ui->label_Property)})
        w->setFont(sized(title, 12));
    recordCaptionFont = sized(title, 11);
    ui->pushButton_InsertMacro->setFont(recordCaptionFont);
    ui->pushButton_ModifyMacro->setFont(recordCaptionFont);
    ui->label->setFont(recordCaptionFont);
    ui->label_14->setFont(sized(title, 18));
    const QFont text = sized(data->getFont(1), 10);
    for (QWidget *w : {ui->label_5, ui->label_6, ui->label_7, ui->label_2, ui->label_4, ui->label_3, ui->label_13})
        w->setFont(text);

    // Each timer puts the sheet kept when it fires, so the later of two
    // quick theme changes wins.
    QTimer::singleShot(500, this, &DMacroPage::onScrollSheetSet);
}

void DMacroPage::onScrollSheetSet()
{
    ui->widget_4->setStyleSheet(scrollBarStyle);
}
