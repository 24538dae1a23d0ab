#pragma once

#include <QDialog>

// The firmware upgrade window. The main window opens it when a connected
// device has a newer firmware image and relays the wireless module's 0x0B
// replies to it while it is open.
class DUpdateFirmwareDia : public QDialog
{
    Q_OBJECT
public:
    explicit DUpdateFirmwareDia(QWidget *parent = nullptr);

    // The 0x0B reply value for the row being upgraded.
    void setQN9080Recv0x0bCmd(int recvNum);
    int lastQN9080Recv0x0bCmd() const { return m_recvNum; }

private:
    int m_recvNum = -1;
};
