/*
 * Draws one row of a list and reports what the user does with it in signals that carry the row's
 * index and name; switching, exporting and deleting are left to the receiver. A press on the row
 * emits at once, while the operate button opens a menu whose choices come back to the row's slots,
 * which add the index and name.
 */
#include "profilelistitem.h"

#include "arrowwidget.h"
#include "ddatamanager.h"
#include "oneline.h"
#include "profileoperatemenutoolwidget.h"
#include "ui_profilelistitem.h"

#include <QMouseEvent>

profileListItem::profileListItem(QWidget *parent) : QWidget(parent), ui(new Ui::profileListItem)
{
    ui->setupUi(this);
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    m_borderColor = colors.MacroBorderColor;
    m_selectedColor = colors.MacroListItemSelectedColor;
    m_hoverColor = colors.MacroListItemHoverColor;
    // Comes after the three colours are copied, because it ends in setSelected, which builds the
    // frame's style from them.
    updateTheme();
}

profileListItem::~profileListItem()
{
    delete ui;
}

void profileListItem::setProfileInfo(QString index, QString name)
{
    m_profileIndex = index;
    m_profileName = name;
    ui->label_ProfileName->setText(oneLine(name));
}

void profileListItem::setSelected(bool selected)
{
    // An unchanged state is not restyled, unless the sheet is empty: that marks a frame not styled
    // yet, or one that updateTheme has just cleared to force its way past this return.
    if (m_selected == selected && !ui->frame->styleSheet().isEmpty())
        return;
    m_selected = selected;
    // %1 bottom border, %2 background (while hovered, or always when selected)
    static const QString normal = QStringLiteral(
        "QFrame#frame { border: none; border-bottom: 1px solid rgb(%1); }"
        "QFrame#frame:hover { background-color: rgb(%2); }");
    static const QString chosen = QStringLiteral(
        "QFrame#frame { border: none; border-bottom: 1px solid rgb(%1);"
        " background-color: rgb(%2); }");
    ui->frame->setStyleSheet(m_selected ? chosen.arg(m_borderColor, m_selectedColor)
                                        : normal.arg(m_borderColor, m_hoverColor));
}

void profileListItem::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    ui->label_ProfileName->setStyleSheet(
        QStringLiteral("QLabel { color: rgb(%1); font-weight: 75; font-size: 10pt;"
                       " font-family: '%2'; }")
            .arg(colors.MacroListItemTextColor)
            .arg(colors.TextFont));
    ui->frame->setStyleSheet(QString());
    setSelected(m_selected);
}

void profileListItem::updataAllUI()
{
    // The row shows only the profile's name, which is not translated.
}

void profileListItem::mousePressEvent(QMouseEvent *event)
{
    // The operate button takes its own presses; every other press lands here.
    emit sigProfileItemMouseClicked(m_profileIndex, m_profileName);
    QWidget::mousePressEvent(event);
}

void profileListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base version would call mousePressEvent, and a double click would then emit
    // sigProfileItemMouseClicked twice.
    Q_UNUSED(event)
}

void profileListItem::onCloseMenuWidow()
{
    // Hidden, not deleted: the menu is still inside its event filter and has the entry's own
    // signal left to emit.
    if (m_bubble)
        m_bubble->hide();
}

void profileListItem::onProfileExport()
{
    emit sigExportProfileChildList(m_profileIndex, m_profileName);
}

void profileListItem::onProfileDelete()
{
    emit sigDeleteProfile(m_profileIndex, m_profileName);
}

void profileListItem::onProfileModifyNanme()
{
    // Empty by design: the menu hides its rename entry.
}

// setupUi connects this slot by its name, so renaming the slot alone would leave the button
// without effect and give no compile error.
void profileListItem::on_pushButton_ProfileOperate_clicked()
{
    auto *menu = new proFileOperateMenuToolWidget(this);
    menu->setWindowOpacity(1.0);
    connect(menu, &proFileOperateMenuToolWidget::sigCloseMenuWidow, this, &profileListItem::onCloseMenuWidow);
    connect(menu, &proFileOperateMenuToolWidget::sigProfileExport, this, &profileListItem::onProfileExport);
    connect(menu, &proFileOperateMenuToolWidget::sigProfileDelete, this, &profileListItem::onProfileDelete);
    // The bubble before goes with this one's opening: one menu at a time.
    if (m_bubble)
        m_bubble->deleteLater();
    m_bubble = new ArrowWidget(0, this);
    m_bubble->setWidgetSize(200, 120);
    m_bubble->setArrowPos(93);
    m_bubble->setCenterWidget(menu);
    QPushButton *button = ui->pushButton_ProfileOperate;
    // With a 40 by 30 button at global (500, 300) the anchor is (520, 315) and the bubble goes to
    // (420, 305). The 100 is half the width passed to setWidgetSize, so change them together to
    // keep the bubble centred.
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 15));
    m_bubble->move(anchor - QPoint(100, 10));
    m_bubble->show();
    m_bubble->activateWindow();
}
