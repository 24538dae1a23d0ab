/*
 * Shows a macro by name and lets the user select, rename, export or delete it. A stacked widget
 * switches between the name and its editor, and its current page is itself the renaming state.
 * Selection, export and deletion are only announced, with the index and name, for others to carry
 * out. A rename is checked here, written through the xmlInterface and then shown, so setMacroFile
 * and setMacroInfo must come first if it is to reach the library.
 */
#include "dmacrolistitem.h"

#include "arrowwidget.h"
#include "ddatamanager.h"
#include "macromenutoolwidget.h"
#include "macronames.h"
#include "ui_dmacrolistitem.h"
#include "xmlinterface.h"

#include <QKeyEvent>

DMacroListItem::DMacroListItem(QWidget *parent) : QWidget(parent), ui(new Ui::DMacroListItem)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    // Enter in the name editor saves like the tick; Escape (which the line
    // edit passes on) cancels like the cross, see keyPressEvent.
    connect(ui->lineEdit_MacroName, &QLineEdit::returnPressed, this, &DMacroListItem::on_pushButton_Save_clicked);

    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    m_borderColor = colors.MacroBorderColor;
    m_selectedColor = colors.MacroListItemSelectedColor;
    m_hoverColor = colors.MacroListItemHoverColor;

    ui->label_MacroName->setStyleSheet(QStringLiteral("QLabel#label_MacroName{ color: rgb(%1); font: 75 10pt \"%2\"; }")
                                           .arg(colors.MacroListItemTextColor, colors.TextFont));
    // %1 text, %2 background, %3 border, %4 hovered border, %5 font family
    ui->lineEdit_MacroName->setStyleSheet(
        QStringLiteral("QLineEdit{ color: rgb(%1); font: 75 12pt \"%5\"; background-color: rgb(%2);"
                       " border: 1px solid rgb(%3); }"
                       "QLineEdit:hover{ border: 1px solid rgb(%4); }"
                       "QLineEdit:pressed{ border: 1px solid rgb(%4); }")
            .arg(colors.TextDefaultColor, colors.MacroLeftBgColor, colors.MacroBorderColor, colors.TextCheckedColor,
                 colors.TextFont));
    // Called directly because setSelected(false) would return early: m_selected is already false,
    // and the row would get no style.
    applySelected();
}

DMacroListItem::~DMacroListItem()
{
    delete ui;
}

void DMacroListItem::setMacroFile(const QString &path, xmlInterface *xml)
{
    m_macroFilePath = path;
    // Only the pointer is kept and the row never deletes it, so the object must outlive its use
    // here. With null, a rename changes the row alone.
    m_xml = xml;
}

void DMacroListItem::setMacroInfo(QString index, QString name)
{
    m_index = index;
    m_name = name;
    ui->label_MacroName->setText(name);
}

void DMacroListItem::setSelected(bool on)
{
    // Setting a style sheet makes Qt restyle the widget, so an unchanged state is skipped.
    if (on == m_selected)
        return;
    m_selected = on;
    applySelected();
}

void DMacroListItem::applySelected()
{
    // The selected look sets the background on the frame itself, the normal one only in a :hover
    // rule, so Qt handles the hovering and no enter or leave handler is needed.
    if (m_selected) {
        ui->frame_5->setStyleSheet(QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1);}"
                                                  " QFrame#frame_5{background-color: rgb(%2); }")
                                       .arg(m_borderColor, m_selectedColor));
    } else {
        ui->frame_5->setStyleSheet(QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1);}"
                                                  " QFrame#frame_5:hover{background-color: rgb(%2); }")
                                       .arg(m_borderColor, m_hoverColor));
    }
}

bool DMacroListItem::isRenaming() const
{
    return ui->stackedWidget->currentWidget() == ui->page_ModifyName;
}

void DMacroListItem::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit sigMacroItemMouseClicked(m_index, m_name);
}

void DMacroListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers the first press of a double click as an ordinary one, so the row has already
    // emitted its click signal when the editor opens.
    Q_UNUSED(event)
    onMacroModifyNanme();
}

void DMacroListItem::keyPressEvent(QKeyEvent *event)
{
    // Returning here keeps Escape from also reaching a parent, such as a dialog that would close
    // on it. Outside renaming, the key takes its normal way.
    if (event->key() == Qt::Key_Escape && isRenaming()) {
        on_pushButton_Cancel_clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DMacroListItem::on_pushButton_MacroOperate_clicked()
{
    auto *menu = new macroMenuToolWidget(this);
    menu->setWindowOpacity(1.0);
    connect(menu, &macroMenuToolWidget::sigCloseMenuWidow, this, &DMacroListItem::onCloseMenuWidow);
    connect(menu, &macroMenuToolWidget::sigMacroExport, this, &DMacroListItem::onMacroExport);
    connect(menu, &macroMenuToolWidget::sigMacroDelete, this, &DMacroListItem::onMacroDelete);
    connect(menu, &macroMenuToolWidget::sigMacroModifyNanme, this, &DMacroListItem::onMacroModifyNanme);

    // The bubble of an earlier opening has hidden itself; only the newest
    // one is kept.
    if (m_bubble)
        m_bubble->deleteLater();
    // The old bubble is deleted later, from the event loop. By then m_bubble points to the new
    // one, so that deletion does not clear it.
    m_bubble = new ArrowWidget(0, this);
    m_bubble->setWidgetSize(200, 150);
    m_bubble->setArrowPos(93);
    m_bubble->setCenterWidget(menu);

    QWidget *button = ui->pushButton_MacroOperate;
    // The tip lies at the middle of the button, 6 pixels above its bottom, in screen coordinates.
    // For a button 30 wide and 20 high it is (15, 14) from the button's corner; the bubble, moved
    // 100 left and 20 up, starts at (-85, -6).
    const QPoint tip = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6));
    m_bubble->move(tip - QPoint(100, 20));
    m_bubble->show();
    m_bubble->activateWindow();
}

void DMacroListItem::onCloseMenuWidow()
{
    // Hiding keeps the bubble alive while its menu is still emitting this signal; the next opening
    // disposes of it. The QPointer is null before the first opening.
    if (m_bubble)
        m_bubble->hide();
}

void DMacroListItem::onMacroExport()
{
    emit sigExportMacroChildList(m_index, m_name);
}

void DMacroListItem::onMacroDelete()
{
    emit sigDeleteMacro(m_index, m_name);
}

void DMacroListItem::onMacroModifyNanme()
{
    // Reloading the name drops text left over from a cancelled edit. Focus is set after the page
    // switch, once the editor is visible, so that typing, Enter and Escape go to it.
    ui->lineEdit_MacroName->setText(m_name);
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
    ui->lineEdit_MacroName->setFocus();
}

void DMacroListItem::on_pushButton_Save_clicked()
{
    const QString name = ui->lineEdit_MacroName->text();
    // Both checks come before anything is written, and their early returns leave the editor open
    // with the typed text for correction.
    if (name.isEmpty()) {
        emit sigModifyMacroItemNameIsEmpty();
        return;
    }
    if (looksLikeMacroIndex(name)) {
        emit sigModifyMacroItemNameIsNumber();
        return;
    }
    // The index tells the library which macro to rename and itself stays unchanged. Without a
    // library this step is skipped, yet the row still takes the name and signals success.
    if (m_xml)
        m_xml->setElementName(m_macroFilePath, m_index.toLatin1(), name);
    m_name = name;
    ui->label_MacroName->setText(name);
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    emit sigModifyMacroItemNameSuccess();
}

void DMacroListItem::on_pushButton_Cancel_clicked()
{
    // m_name and the label were never touched during editing, so switching the page back is enough
    // to cancel.
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}
