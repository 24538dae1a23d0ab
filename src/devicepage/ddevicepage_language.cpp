// The language refresh of the page and of everything it hosts.

#include "ddevicepage.h"

#include "ui_ddevicepage.h"

void DDevicePage::updataAllUI()
{
    ui->retranslateUi(this);
    initFunctionButtons();
}
