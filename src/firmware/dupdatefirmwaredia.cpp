#include "dupdatefirmwaredia.h"

DUpdateFirmwareDia::DUpdateFirmwareDia(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void DUpdateFirmwareDia::setQN9080Recv0x0bCmd(int recvNum)
{
    m_recvNum = recvNum;
}
