#pragma once

// Builds the fixed output reports the device link needs and queues each on
// one transport. Every report starts zero-filled with report id 1 (the
// transport makes it 6 on "col06" interfaces). A report that cannot be
// queued is logged as a debug line and dropped.

#include <QObject>
#include <QString>

class MainHidInterFace;

class DDeviceHidCmdSend : public QObject
{
    Q_OBJECT
public:
    explicit DDeviceHidCmdSend(QObject *parent = nullptr);

    void setHidInterface(MainHidInterFace *hid) { m_hid = hid; }

    // 0x16: writes the first 32 bytes of the serial (local 8-bit encoding);
    // an empty serial is replaced by a new one of 32 lower-case hex digits.
    // Returns the serial, whether or not it could be queued.
    QString writeSerialNumber(QString serial);
    // 0x04: the 8-byte keyboard report.
    void sendSixKeyReport(const unsigned char *keys);
    // 0x05: bytes 6 to 18 of a received full-key report.
    void sendFullKeyReport(const unsigned char *report);
    // 0x06: the 4-byte consumer-control report.
    void sendMultimediaWebToolData(const unsigned char *data);
    // 0x13: the software mouse state, button bits and wheel.
    void sendMouseKey(const unsigned char *state);

    // Inquiries (no payload).
    void inquireSerialNumber(); // 0x15
    void inquireLightMode(); // 0x0A
    void inquireSideLightMode(); // 0x02
    void inquireKeyboardLightConfig(); // 0x07 sub 1
    void inquireSideLightConfig(); // 0x08 sub 1
    int inquireLcdConfig(); // 0x21; the queuing result
    void checkMouseLightModeList(); // 0x43

private:
    int queue(unsigned char *report);
    // Queues a report with only the command and the sub-command set.
    int queueInquiry(unsigned char cmd, unsigned char sub = 0);

    MainHidInterFace *m_hid = nullptr;
};
