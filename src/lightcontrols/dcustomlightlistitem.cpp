/*
 * Shows one custom light as a row with a name label, a checkbox and an edit page for renaming in
 * place. The owner supplies the profile path and store, then the row's data, and hears of clicks,
 * checkbox changes and rename results through signals. A double click opens the edit page; saving
 * writes the name to the store and reads it back, and only a confirmed write changes the label and
 * the cached name. Theme colours are cached as strings, so a change of selection restyles the row
 * without asking the data manager again.
 */
#include "dcustomlightlistitem.h"
#include "ui_dcustomlightlistitem.h"

#include "ddatamanager.h"
#include "lightcontrolslog.h"
#include "xmlinterface.h"

#include <QMouseEvent>

namespace {

// %1 bottom line, %2 background, %3 background under the pointer.
const char kCustomLightRowSheet[] =
    "QFrame#frame_5{border: none; border-bottom: 1px solid rgb(%1); background-color: %2;}"
    "QFrame#frame_5:hover{background-color: %3;}";
// The colour goes inside rgb(), so the theme string has to be a component list such as "10,20,30",
// not "#0A141E".
const char kCustomLightNameSheet[] = "QLabel#label_CustomItemName{color: rgb(%1); font: 75 9pt \"%2\";}";
const char kCustomLightEditSheet[] =
    "QLineEdit#lineEdit_CustomItemName{color: rgb(%1); font: 75 9pt \"%2\"; background-color: rgb(%3);"
    " border: 1px solid rgb(%4);}"
    "QLineEdit#lineEdit_CustomItemName:hover, QLineEdit#lineEdit_CustomItemName:focus"
    "{border: 1px solid rgb(%5);}";

// Longest name a custom-light header read from the store keeps, in bytes.
const int kStoredNameBytes = int(sizeof(CustomLightInfo::name)) - 1;

} // namespace

DCustomLightListItem::DCustomLightListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCustomLightListItem)
{
    ui->setupUi(this);
    ui->pushButton_CustomOperate->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    updateTheme();
}

DCustomLightListItem::~DCustomLightListItem()
{
    delete ui;
}

// The store pointer is only borrowed: the destructor does not delete it, so it must outlive the
// row's use of it. Until both values are set, writeName refuses to write.
void DCustomLightListItem::setXmlInfo(const QString &profilePath, xmlInterface *store)
{
    m_profilePath = profilePath;
    m_xml = store;
}

void DCustomLightListItem::setInfo(const QString &profileIndex, const QString &index, const QString &name,
                                   const QString &isUsing, int usingFlagIndex)
{
    m_profileIndex = profileIndex;
    m_index = index;
    m_name = name;
    m_usingStatus = isUsing;
    m_usingFlagIndex = usingFlagIndex;
    // The match is exact and case-sensitive; other text leaves the box unchecked. setChecked does
    // not emit clicked, so filling the row does not report a user change.
    ui->checkBox->setChecked(isUsing == QLatin1String("Using"));
    ui->label_CustomItemName->setText(name);
}

void DCustomLightListItem::setSelected(bool selected)
{
    m_selected = selected;
    applyStyle();
}

// Changes the box from code without a signal from the box or the row. Both blockers restore the
// previous blocking state when the function returns.
void DCustomLightListItem::setUsingChecked(bool checked)
{
    const QSignalBlocker blockBox(ui->checkBox);
    const QSignalBlocker blockRow(this);
    ui->checkBox->setChecked(checked);
}

void DCustomLightListItem::updateTheme()
{
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    m_borderColor = theme.DeviceBorderColor;
    m_hoverColor = theme.DeviceLeftAreaItemHoverColor;
    m_textDefaultColor = theme.DeviceLeftAreaItemTextDefaultColor;
    m_textSelectedColor = theme.DeviceLeftAreaItemTextSelectedColor;
    m_editTextColor = theme.TextDefaultColor;
    m_editBackgroundColor = theme.DeviceCenterBgColor;
    m_accentColor = theme.TextCheckedColor;
    m_fontFamily = theme.TextFont;
    applyStyle();
    ui->lineEdit_CustomItemName->setStyleSheet(QString::fromLatin1(kCustomLightEditSheet)
                                                   .arg(m_editTextColor, m_fontFamily, m_editBackgroundColor,
                                                        m_borderColor, m_accentColor));
}

void DCustomLightListItem::applyStyle()
{
    // Nearly transparent (alpha 1): written as #AARRGGBB, because Qt reads
    // rgb(0,0,0,1) as opaque black.
    const QString clear = QColor(0, 0, 0, 1).name(QColor::HexArgb);
    const QString hover = QStringLiteral("rgb(%1)").arg(m_hoverColor);
    const QString background = m_selected ? hover : clear;
    ui->frame_5->setStyleSheet(QString::fromLatin1(kCustomLightRowSheet).arg(m_borderColor, background, hover));
    ui->label_CustomItemName->setStyleSheet(
        QString::fromLatin1(kCustomLightNameSheet).arg(m_selected ? m_textSelectedColor : m_textDefaultColor, m_fontFamily));
}

void DCustomLightListItem::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    emit sigCustomLightItemMouseClicked(m_index, m_name);
}

// QWidget's default handler calls mousePressEvent, so the row's click signal goes out again here,
// before the edit page opens.
void DCustomLightListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    // Starts from the cached name, which discards text left over from a cancelled or failed edit.
    ui->lineEdit_CustomItemName->setText(m_name);
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
    ui->lineEdit_CustomItemName->setFocus();
}

bool DCustomLightListItem::writeName(const QString &name)
{
    if (!m_xml || m_profilePath.isEmpty()) {
        qCWarning(lcLightControls) << "custom light" << m_index << ": no profile to write the name into";
        return false;
    }
    const QByteArray profileIndex = m_profileIndex.toLatin1();
    const QByteArray index = m_index.toLatin1();
    const QByteArray utf8 = name.toUtf8();
    m_xml->setCustomLedName(m_profilePath, profileIndex, index, utf8);

    // The store reports nothing: the name counts as written when the file
    // now holds it (a header keeps at most kStoredNameBytes of it).
    QList<CustomLightInfo> lights;
    m_xml->getCustomLedList(m_profilePath, profileIndex, lights);
    for (const CustomLightInfo &light : qAsConst(lights)) {
        if (index != light.index)
            continue;
        const QByteArray stored(light.name);
        if (stored == utf8)
            return true;
        // A longer name may have been cut at a character boundary. A UTF-8 character takes up to 4
        // bytes, so a cut loses at most 3: with a limit of 31, a stored prefix of 28 to 31 bytes
        // passes and one of 27 fails.
        return utf8.size() > kStoredNameBytes && !stored.isEmpty() && utf8.startsWith(stored)
               && stored.size() > kStoredNameBytes - 4;
    }
    qCWarning(lcLightControls) << "custom light" << m_index << "of profile" << m_profileIndex
                               << "not found: name not written";
    return false;
}

void DCustomLightListItem::on_pushButton_Save_clicked()
{
    const QString name = ui->lineEdit_CustomItemName->text();
    // Trimming serves only this test; a name with outer spaces is saved with them.
    if (name.trimmed().isEmpty()) {
        emit sigModifyCustomLightItemNameIsEmpty();
        return;
    }
    if (!writeName(name)) {
        // The edit line stays open: the user can try again or cancel.
        qCWarning(lcLightControls) << "custom light" << m_index << ": rename not written";
        return;
    }
    ui->label_CustomItemName->setText(name);
    m_name = name;
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    emit sigModifyCustomLightItemNameSuccess();
}

void DCustomLightListItem::on_pushButton_Cancel_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}

void DCustomLightListItem::on_checkBox_clicked()
{
    // The box has already toggled when clicked arrives, so this is the new state. The signal
    // carries no index, so a receiver must know which row sent it.
    emit sigCustomLightUsingStatus(ui->checkBox->isChecked());
    ui->checkBox->clearFocus();
}
