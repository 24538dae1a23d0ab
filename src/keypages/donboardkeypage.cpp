/*
 * Keeps a row number as the choice: a click records the row, makes its operateType the event type
 * and, in immediate mode, saves the option's three values.
 */
#include "donboardkeypage.h"

#include <QRadioButton>

DOnboardKeyPage::DOnboardKeyPage(QWidget *parent) : DKeyPage(parent)
{
    m_appliesTwinKeyRule = false;
}

void DOnboardKeyPage::setOptions(const QVector<OnboardOption> &options)
{
    m_options = options;
    // Each call adds connections, so a second one with the same buttons would handle a click
    // twice.
    for (int row = 0; row < m_options.size(); ++row)
        connect(m_options[row].button, &QRadioButton::clicked, this, [this, row] { optionClicked(row); });
}

void DOnboardKeyPage::optionClicked(int row)
{
    m_chosen = row;
    setEventType(m_options[row].operateType);
    if (isImmediate())
        storeChosenOption();
}

void DOnboardKeyPage::storeChosenOption()
{
    if (m_chosen < 0)
        return;
    const OnboardOption &option = m_options[m_chosen];
    saveCustomKeyInfo(option.operateType, QByteArray::number(option.value), "1", QByteArray::number(option.mode));
}
