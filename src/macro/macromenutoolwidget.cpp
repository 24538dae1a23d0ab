/*
 * Turns three plain labels into menu entries. The constructor installs the widget as event filter
 * on each label, and eventFilter maps a mouse release to that entry's signal. The widget carries
 * out no action itself; its owner acts on the signals.
 */
#include "macromenutoolwidget.h"

#include "ddatamanager.h"
#include "ui_macromenutoolwidget.h"

#include <QEvent>

macroMenuToolWidget::macroMenuToolWidget(QWidget *parent) : QWidget(parent), ui(new Ui::macroMenuToolWidget)
{
    ui->setupUi(this);
    for (QWidget *entry : {ui->label_Export, ui->label_Delete, ui->label_ModifyNanme})
        entry->installEventFilter(this);

    // The colours of the theme in use when the menu is built; a new menu is
    // built for every opening. %1 text, %2 background, %3 hovered, %4
    // pressed, %5 font family.
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    setStyleSheet(QStringLiteral("QLabel{ color: rgb(%1); font: 75 12pt \"%5\"; background-color: rgb(%2); }"
                                 "QLabel:hover{ background-color: rgb(%3); }"
                                 "QLabel:pressed{ background-color: rgb(%4); }")
                      .arg(colors.MacroListItemTextColor, colors.MacroLeftBgColor, colors.MacroListItemHoverColor,
                           colors.MacroListItemSelectedColor, colors.TextFont));
}

macroMenuToolWidget::~macroMenuToolWidget()
{
    delete ui;
}

bool macroMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // Holds the signal to emit, so that closing and choosing are written once for all entries.
        void (macroMenuToolWidget::*choice)() = nullptr;
        if (watched == ui->label_Export)
            choice = &macroMenuToolWidget::sigMacroExport;
        else if (watched == ui->label_Delete)
            choice = &macroMenuToolWidget::sigMacroDelete;
        else if (watched == ui->label_ModifyNanme)
            choice = &macroMenuToolWidget::sigMacroModifyNanme;
        if (choice) {
            // The widget is used again after this signal, so a directly connected slot must not
            // delete it outright; deleteLater is fine.
            emit sigCloseMenuWidow();
            emit(this->*choice)();
        }
    }
    // The release is passed on, not swallowed.
    return QWidget::eventFilter(watched, event);
}
