/*
 * Fills the page from its form and deletes the form object with it.
 */
#include "dlinkagepage.h"

#include "ui_dlinkagepage.h"

DLinkagePage::DLinkagePage(QWidget *parent) : QWidget(parent), ui(new Ui::DLinkagePage)
{
    ui->setupUi(this);
}

DLinkagePage::~DLinkagePage()
{
    delete ui;
}
