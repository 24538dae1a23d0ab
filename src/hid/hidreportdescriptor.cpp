/*
 * Walks a HID report descriptor item by item and turns its top-level collections into the path
 * keys of a hidraw node. The parser carries global state across items, remembers the first usage
 * before each main item, and files report ids under the collection whose data items use them.
 * hidrawPathKeys expects that result, because it relies on each listed collection having at least
 * one report id. No state outlives a call.
 */
#include "hidreportdescriptor.h"

#include <algorithm>

namespace {

enum ItemType { MainItem = 0, GlobalItem = 1, LocalItem = 2 };

// Main item tags.
constexpr int kInput = 0x8;
constexpr int kOutput = 0x9;
constexpr int kCollection = 0xA;
constexpr int kFeature = 0xB;
constexpr int kEndCollection = 0xC;
// Global item tags.
constexpr int kUsagePage = 0x0;
constexpr int kReportId = 0x8;
constexpr int kPush = 0xA;
constexpr int kPop = 0xB;
// Local item tags.
constexpr int kUsage = 0x0;

// The global items that Push saves and Pop restores; report id 0 stands until the descriptor sets
// one.
struct Globals
{
    unsigned usagePage = 0;
    int reportId = 0;
};

void addOnce(QList<int> &list, int value)
{
    if (!list.contains(value))
        list.append(value);
}

} // namespace

HidDescriptorInfo parseHidReportDescriptor(const QByteArray &descriptor)
{
    HidDescriptorInfo info;
    const auto *d = reinterpret_cast<const unsigned char *>(descriptor.constData());
    const int n = descriptor.size();

    Globals globals;
    QList<Globals> stack;
    bool haveUsage = false;
    unsigned firstUsage = 0;
    int firstUsageSize = 0;
    int depth = 0;
    QList<HidCollectionInfo> all;

    int i = 0;
    while (i < n) {
        const unsigned char prefix = d[i];
        if (prefix == 0xFE) { // long item: size, tag, data
            if (i + 1 >= n)
                break;
            // The header takes three bytes, so a long item with 5 data bytes moves on by 8; a jump
            // past the end just ends the loop.
            i += 3 + d[i + 1];
            continue;
        }
        const int sizeCode = prefix & 0x3;
        // Size code 3 means four bytes. Prefix 0x85 splits into tag 8, type 1 and one data byte, a
        // Report ID.
        const int size = sizeCode == 3 ? 4 : sizeCode;
        const int type = (prefix >> 2) & 0x3;
        const int tag = prefix >> 4;
        if (i + 1 + size > n)
            break;
        unsigned value = 0;
        for (int b = 0; b < size; ++b)
            value |= unsigned(d[i + 1 + b]) << (8 * b);
        i += 1 + size;

        if (type == MainItem) {
            if (tag == kCollection) {
                // Only depth 0 opens a record; nested collections just count depth, and their data
                // items go to the last top-level one.
                if (depth == 0) {
                    HidCollectionInfo c;
                    c.ordinal = all.size() + 1;
                    // A four-byte usage brings its own page in the upper half: 0x000C0001 gives
                    // page 0x0C and usage 1, whatever the global page is.
                    c.usagePage = static_cast<unsigned short>(
                        haveUsage && firstUsageSize == 4 ? (firstUsage >> 16) : globals.usagePage);
                    c.usage = static_cast<unsigned short>(haveUsage ? (firstUsage & 0xFFFF) : 0);
                    all.append(c);
                }
                ++depth;
            } else if (tag == kEndCollection) {
                if (depth > 0)
                    --depth;
            } else if ((tag == kInput || tag == kOutput || tag == kFeature) && depth > 0
                       && !all.isEmpty()) {
                HidCollectionInfo &c = all.last();
                addOnce(c.reportIds, globals.reportId);
                if (tag == kInput)
                    addOnce(c.inputReportIds, globals.reportId);
            }
            haveUsage = false; // locals end with every main item
        } else if (type == GlobalItem) {
            if (tag == kUsagePage) {
                globals.usagePage = value;
            } else if (tag == kReportId) {
                globals.reportId = int(value & 0xFF);
                info.numbered = true;
            } else if (tag == kPush) {
                stack.append(globals);
            } else if (tag == kPop && !stack.isEmpty()) {
                globals = stack.takeLast();
            }
        } else if (type == LocalItem && tag == kUsage && !haveUsage) {
            haveUsage = true;
            firstUsage = value;
            firstUsageSize = size;
        }
    }

    // Dropping collections without data items keeps reportIds non-empty for hidrawPathKeys;
    // ordinals still count the dropped ones.
    for (const HidCollectionInfo &c : all) {
        if (!c.reportIds.isEmpty())
            info.collections.append(c);
    }
    return info;
}

QList<HidPathKey> hidrawPathKeys(const QString &node, unsigned short vendorId,
                                 unsigned short productId, int interfaceNumber,
                                 const HidDescriptorInfo &info)
{
    QString base = QStringLiteral("%1#vid_%2&pid_%3")
                       .arg(node)
                       .arg(vendorId, 4, 16, QLatin1Char('0'))
                       .arg(productId, 4, 16, QLatin1Char('0'));
    if (interfaceNumber >= 0)
        base += QStringLiteral("&mi_%1").arg(interfaceNumber, 2, 10, QLatin1Char('0'));

    QList<HidPathKey> keys;
    // With one collection, filtered stays false and inputReportIds empty, so the key hands out
    // every report. No collection at all still yields one key, with zero usages.
    if (info.collections.size() <= 1) {
        HidPathKey k;
        k.key = base;
        if (!info.collections.isEmpty()) {
            k.usagePage = info.collections.first().usagePage;
            k.usage = info.collections.first().usage;
        }
        keys.append(k);
        return keys;
    }
    for (const HidCollectionInfo &c : info.collections) {
        // Report id 6 wins over a lower one: ids 3 and 6 give col06, not col03, so that
        // HidReport::reportIdFor picks id 6 for this path.
        int name = *std::min_element(c.reportIds.begin(), c.reportIds.end());
        if (c.reportIds.contains(6))
            name = 6;
        HidPathKey k;
        k.key = base + QStringLiteral("&col%1").arg(name, 2, 10, QLatin1Char('0'));
        k.inputReportIds = c.inputReportIds;
        k.filtered = info.numbered;
        k.usagePage = c.usagePage;
        k.usage = c.usage;
        keys.append(k);
    }
    return keys;
}

QString hidrawNodeOfKey(const QString &key)
{
    const int hash = key.indexOf(QLatin1Char('#'));
    return hash < 0 ? key : key.left(hash);
}
