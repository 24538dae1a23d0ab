#include "mainmenutoolwidget.h"
#include "ui_mainmenutoolwidget.h"

#include <QEvent>

mainMenuToolWidget::mainMenuToolWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::mainMenuToolWidget)
{
    ui->setupUi(this);
    ui->label_Setting->installEventFilter(this);
    ui->label_AboutQarvix->installEventFilter(this);
}

mainMenuToolWidget::~mainMenuToolWidget()
{
    delete ui;
}

bool mainMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The two entries have no action of their own yet: a click on either
    // only closes the menu.
    if ((watched == ui->label_Setting || watched == ui->label_AboutQarvix)
        && event->type() == QEvent::MouseButtonRelease)
        emit sigCloseMenuWidow();
    return QWidget::eventFilter(watched, event);
}
