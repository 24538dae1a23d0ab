#include "drotatemodeselpage.h"

#include <QLabel>
#include <QVBoxLayout>

DRotateModeSelPage::DRotateModeSelPage(QWidget *parent) : DKeyPage(parent)
{
    m_layout->addStretch();
    updataAllUI();
}

void DRotateModeSelPage::updataAllUI()
{
    m_title->setText(tr("Rotate"));
}
