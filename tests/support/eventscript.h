#pragma once

// Event scripts: how the key, button and input-report tests (and the driver
// bench) write down what a device sends and what it must receive back. A
// step is one report injected at the device and the reports the device must
// receive for it, in order; a script is a list of steps.
//
// A report the link sends in its plain form (report id 1, the usual length
// byte, nothing beyond its fields) is written and shown as a short text:
//   "K" + the 8 key bytes (0x04)      e.g. K0100040000000000
//   "C" + the 4 consumer bytes (0x06) e.g. C01000000
//   "M" + buttons, wheel (0x13)       e.g. M01ff
// any other report as the hex of its 64 bytes.

#include "virtualinputreports.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace keyscript {

struct Step
{
    QByteArray input;
    QList<QByteArray> outputs; // whole reports, or their short texts
};
using Script = QList<Step>;

inline char byteAt(const QByteArray &bytes, int i)
{
    return i < bytes.size() ? bytes.at(i) : char(0);
}

// The report a short text stands for; a whole report stays as it is.
inline QByteArray reportOf(const QByteArray &textOrReport)
{
    if (textOrReport.size() == 64 || textOrReport.isEmpty())
        return textOrReport;
    const QByteArray fields = QByteArray::fromHex(textOrReport.mid(1));
    switch (textOrReport.at(0)) {
    case 'K': {
        QByteArray r = virtualreports::report(0x04, 0, fields);
        r[5] = 9;
        return r;
    }
    case 'C':
        return virtualreports::report(0x06, 0, fields);
    case 'M': {
        QByteArray r = virtualreports::report(0x13, 0, QByteArray(6, 0));
        r[6] = byteAt(fields, 0);
        r[11] = byteAt(fields, 1);
        return r;
    }
    default:
        return textOrReport;
    }
}

// The short text of a report in its plain form, else the hex of the report.
inline QString textOf(const QByteArray &report)
{
    QByteArray text;
    switch (uchar(byteAt(report, 1))) {
    case 0x04:
        text = 'K' + report.mid(6, 8).toHex();
        break;
    case 0x06:
        text = 'C' + report.mid(6, 4).toHex();
        break;
    case 0x13:
        text = 'M' + report.mid(6, 1).toHex() + report.mid(11, 1).toHex();
        break;
    default:
        break;
    }
    if (text.isEmpty() || reportOf(text) != report)
        text = report.toHex();
    return QString::fromLatin1(text);
}

// The texts of reports (whole or short), for comparing lists of them.
inline QStringList textsOf(const QList<QByteArray> &reports)
{
    QStringList out;
    for (const QByteArray &r : reports)
        out.append(textOf(reportOf(r)));
    return out;
}

} // namespace keyscript
