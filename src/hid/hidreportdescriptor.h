#pragma once

// Linux gives one hidraw node per HID interface, carrying every top-level
// collection of it, with the report id in byte 0 of each report. The program
// keys interfaces the Windows way (one path per collection, "colNN" in the
// path of a collection, "mi_NN" for the USB interface). This file reads the
// interface's report descriptor and makes those path keys, and tells which
// input reports belong to which key.

#include <QByteArray>
#include <QList>
#include <QString>

// One top-level collection of a report descriptor.
struct HidCollectionInfo
{
    int ordinal = 0; // 1-based among the top-level collections
    unsigned short usagePage = 0;
    unsigned short usage = 0;
    QList<int> reportIds; // ids its input, output and feature items use, in order
    QList<int> inputReportIds; // ids of its input items
};

struct HidDescriptorInfo
{
    bool numbered = false; // the descriptor declares report ids
    QList<HidCollectionInfo> collections; // only those with data items
};

// Parses a report descriptor; malformed or cut input stops the walk and keeps
// what was read up to there.
HidDescriptorInfo parseHidReportDescriptor(const QByteArray &descriptor);

// One path key of an interface.
struct HidPathKey
{
    QString key;
    // Report ids of the input reports this key hands out; empty: all of them.
    QList<int> inputReportIds;
    bool filtered = false;
    unsigned short usagePage = 0;
    unsigned short usage = 0;
};

// The path keys of one hidraw node: "<node>#vid_vvvv&pid_pppp[&mi_NN][&colNN]"
// (ids in lower-case hex, mi_NN when the interface number is known). An
// interface with more than one top-level collection gets one key per
// collection; colNN is the collection's lowest report id in two decimal
// digits, so the collection that uses report id 6 is "col06". A single
// collection gets no colNN and hands out every report.
QList<HidPathKey> hidrawPathKeys(const QString &node, unsigned short vendorId,
                                 unsigned short productId, int interfaceNumber,
                                 const HidDescriptorInfo &info);

// The node part of a path key (before the first '#').
QString hidrawNodeOfKey(const QString &key);
