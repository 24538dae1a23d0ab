#include "donboardkeypage.h"

DOnboardKeyPage::DOnboardKeyPage(QWidget *parent) : DKeyPage(parent)
{
    m_appliesTwinKeyRule = false;
}
