#include "dkeydisablepage.h"

#include <QLabel>
#include <QVBoxLayout>

DKeyDisablePage::DKeyDisablePage(QWidget *parent) : DKeyPage(parent)
{
    m_layout->addStretch();
    updataAllUI();
}

void DKeyDisablePage::updataAllUI()
{
    m_title->setText(tr("Disable"));
}
