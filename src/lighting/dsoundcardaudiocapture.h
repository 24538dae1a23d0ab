#pragma once

// Capture of what the computer plays (the monitor of the default output),
// handed on packet by packet as 16-bit PCM.
//
// This build has no capture backend yet: start fails with -1 and nothing is
// ever captured, so music light runs without input.

#include <QByteArray>
#include <QMetaType>
#include <QObject>

using BYTE = unsigned char;

class DSoundCardAudioCapture : public QObject
{
    Q_OBJECT
public:
    DSoundCardAudioCapture() = default;

    // 0 when capturing started, -1 on any failure.
    int start();
    // Stops capturing and waits for the capture thread; returns 0.
    int stop();
    bool isCapturing() const { return m_capturing; }

signals:
    // One captured packet, emitted on the capture thread.
    void sigSendCaptureAudioData(QByteArray data);

private:
    bool m_capturing = false;
};

Q_DECLARE_METATYPE(BYTE *)
