// The payload layouts of src/hid/protocol: what each decoder reads from known
// reports, that decoding what an encoder wrote gives the same fields, the
// exact bytes the encoders put on the wire, that no decoder reads past byte
// 63, the one build-date parser, and that the virtual device's answers
// decode to the values of its scenario.

#include "hidtestsupport.h"
#include "lcdinfo.h"
#include "protocol/handshake.h"
#include "protocol/identity.h"
#include "protocol/keyreports.h"
#include "protocol/lcd.h"
#include "protocol/lighting.h"
#include "protocol/mousekeydata.h"
#include "protocol/mouselight.h"
#include "protocol/mousesettings.h"
#include "protocol/systemsettings.h"
#include "xmlrecords.h"

#include <QDateTime>

#include <functional>

using namespace hidtest;
using namespace protocol;

namespace {

// The report must have HidReport::Size readable bytes. They are deep-copied, so the caller may
// reuse its buffer at once, as the read loop of the virtual device test does.
QByteArray bytesOf(const unsigned char *report)
{
    // The size is given explicitly because reports contain zero bytes; without it the array would
    // end at the first one.
    return QByteArray(reinterpret_cast<const char *>(report), HidReport::Size);
}

// A 64-byte report: the first bytes as given, the rest 0.
QByteArray reportOf(std::initializer_list<int> head, const QByteArray &tail = QByteArray())
{
    // The tail overwrites as many bytes as it is long, starting right after the head, so the array
    // keeps its length while the tail fits. With a head of 6 bytes, a tail of 58 ends exactly at
    // byte 63.
    QByteArray r = report(head);
    r.replace(int(head.size()), tail.size(), tail);
    // A tail that runs past byte 63 would make the array grow, and the surplus is cut off here.
    return r.left(HidReport::Size);
}

// Runs the encoder on a local buffer and returns a copy. The encoder has finished when this
// returns, so lambdas passed in may capture locals by reference.
QByteArray encoded(const std::function<void(unsigned char *)> &encode)
{
    unsigned char r[HidReport::Size];
    // A byte the encoder skips stays 0xEE and shows up as "ee" in the comparison of encodedBytes,
    // where a buffer of zeros would hide the gap.
    memset(r, 0xEE, sizeof r); // an encoder writes every byte
    encode(r);
    return bytesOf(r);
}

QString numbers(const QList<int> &values)
{
    // Values are joined by single spaces without brackets, so an empty list gives an empty text:
    // "ids [] speed 3 brightness 2".
    QStringList out;
    for (int v : values)
        out.append(QString::number(v));
    return out.join(QLatin1Char(' '));
}

// The fields of each layout as text, so that one table holds every layout.
QString describe(const Handshake &h)
{
    return h.driverMode ? QStringLiteral("handshake driver") : QStringLiteral("handshake on-board");
}
QString describe(const DeviceInfoText &t)
{
    // The two-argument form of arg replaces both places in one pass, so a percent sign in the
    // device's text isn't taken for a placeholder. The model is the fifth comma-separated section,
    // "BalmunRGB" in the first sample row, and empty when the text has fewer sections.
    return QStringLiteral("info [%1] model [%2]")
        .arg(QString::fromLatin1(t.text), QString::fromLatin1(t.section(DeviceInfoText::Model)));
}
QString describe(const SerialNumber &s)
{
    return QStringLiteral("serial [%1]").arg(QString::fromLatin1(s.serial));
}
QString describe(const EffectList &l)
{
    // The maxima stand outside the brackets, so a marker taken for an id, or a maximum taken for
    // one, changes the text.
    return QStringLiteral("ids [%1] speed %2 brightness %3").arg(numbers(l.ids)).arg(l.speedMax).arg(l.brightnessMax);
}
QString describe(const EffectListReport &r)
{
    // Gives the same text as the bare list. The virtual device test depends on this: it compares a
    // decoded EffectListReport with an EffectList built from the scenario.
    return describe(r.list);
}
QString describe(const MouseEffectListsReport &r)
{
    return QStringLiteral("around %1; scroll %2; logo %3")
        .arg(describe(r.around), describe(r.scroll), describe(r.logo));
}
QString describe(const LightConfig &c)
{
    // The fields are listed in payload order, bytes 6 to 17 of the report, so the expected texts
    // can be read off the raw bytes: payload 1 4 3 255 ... gives "light 1 4 3 255 ...".
    return QStringLiteral("light %1").arg(numbers({c.effect, c.brightness, c.speed, c.red, c.green, c.blue,
                                                   c.backgroundRed, c.backgroundGreen, c.backgroundBlue,
                                                   c.direction, c.fullColour, c.on}));
}
QString describe(const CustomLightIndex &c)
{
    return QStringLiteral("custom %1").arg(c.index);
}
QString describe(const LightFramePacket &p)
{
    // The length is printed as it stands but bounded before it is used to copy colours: 255 copies
    // MaxLength bytes and a negative length copies none.
    const int n = qBound(0, p.length, LightFramePacket::MaxLength);
    return QStringLiteral("zone %1 packet %2 length %3 colours %4")
        .arg(p.zone)
        .arg(p.packet)
        .arg(p.length)
        .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(p.colours), n).toHex()));
}
QString describe(const LightSync &s)
{
    return s.on ? QStringLiteral("sync on") : QStringLiteral("sync off");
}
QString describe(const LcdConfig &c)
{
    // Twelve fields come from 14 payload bytes, because width and height take two bytes each.
    return QStringLiteral("lcd %1").arg(numbers({c.brightness, c.red, c.green, c.blue, c.speed, c.width, c.height,
                                                 c.brightnessLevels, c.speedLevels, c.defaultRed, c.defaultGreen,
                                                 c.defaultBlue}));
}
QString describe(const LcdSetting &s)
{
    return QStringLiteral("lcd setting %1").arg(numbers({s.selector, s.value, s.green, s.blue}));
}
QString describe(const LcdClock &c)
{
    return QStringLiteral("clock %1").arg(numbers({c.year, c.month, c.day, c.hour, c.minute, c.second}));
}
QString describe(const LcdProductText &t)
{
    return QStringLiteral("product %1 [%2]").arg(t.sub).arg(QString::fromLatin1(t.text));
}
QString describe(const SleepTimes &s)
{
    return QStringLiteral("sleep %1").arg(numbers({s.lightSeconds, s.keyboardSeconds, s.prohibitSleep}));
}
QString describe(const KnobMode &k)
{
    return QStringLiteral("knob mode %1").arg(k.mode);
}
QString describe(const DpiStagesReport &d)
{
    // A stage reads enabled/codeX/codeY/red,green,blue, for example "1/18/18/255,0,0". The stages
    // are joined by spaces, so a lost or surplus stage also changes the text.
    QStringList stages;
    for (const DpiStagesReport::Stage &s : d.stages)
        stages.append(QStringLiteral("%1/%2/%3/%4,%5,%6").arg(s.enabled).arg(s.codeX).arg(s.codeY).arg(s.red).arg(s.green).arg(s.blue));
    return QStringLiteral("dpi current %1 stages %2").arg(d.current).arg(stages.join(QLatin1Char(' ')));
}
QString describe(const ReportRate &r)
{
    return QStringLiteral("report interval %1 ms").arg(r.intervalMs);
}
// The data bytes the length byte counts (at most 58; missing ones are 0).
QString describe(const MouseKeyDataReport &k)
{
    // Bounding the length keeps the padding below from growing past the payload when the length
    // byte says more than 58.
    const int n = qBound(0, k.length, HidReport::MaxPayload);
    QByteArray data = k.data.left(n);
    // Padding makes both sides of a round trip comparable: a row may give fewer data bytes than
    // its length counts, while the report holds zeros in their place. The count can't be negative,
    // since left(n) returned at most n bytes.
    data.append(QByteArray(n - data.size(), '\0'));
    return QStringLiteral("key data button %1 offset %2 length %3 data %4")
        .arg(k.button)
        .arg(k.offset)
        .arg(k.length)
        .arg(QString::fromLatin1(data.toHex()));
}

// Decodes a report with the layout of its command, as the program and the
// virtual device do.
QString decodeFields(const unsigned char *r)
{
    // Byte 1 alone selects the layout, apart from system settings, which need byte 2 as well. A
    // new command needs a case here and a describe overload above, or its rows yield "no layout".
    switch (r[HidReport::CmdByte]) {
    case HidReport::CmdHandshake:
        return describe(Handshake::decode(r));
    case HidReport::CmdDeviceInfo:
        return describe(DeviceInfoText::decode(r));
    case HidReport::CmdSerialNumber:
    // The answer 0x15 and the write 0x16 carry the serial in the same place, so one decoder serves
    // both.
    case HidReport::CmdWriteSerialNumber:
        return describe(SerialNumber::decode(r));
    case HidReport::CmdLightModeList:
    case HidReport::CmdSideLightModeList:
        return describe(EffectListReport::decode(r));
    case HidReport::CmdMouseLightModeList:
        return describe(MouseEffectListsReport::decode(r));
    case HidReport::CmdKeyboardLightConfig:
    case HidReport::CmdSideLightConfig:
        return describe(LightConfig::decode(r));
    case HidReport::CmdCustomLight:
        return describe(CustomLightIndex::decode(r));
    case HidReport::CmdLightFrame:
        return describe(LightFramePacket::decode(r));
    case HidReport::CmdLightSync:
        return describe(LightSync::decode(r));
    case HidReport::CmdLcdConfig:
        return describe(LcdConfig::decode(r));
    case HidReport::CmdLcdTransfer20:
        return describe(LcdSetting::decode(r));
    case HidReport::CmdLcdClock:
        return describe(LcdClock::decode(r));
    case HidReport::CmdLcdProductInfo:
        return describe(LcdProductText::decode(r));
    case HidReport::CmdSystemSetting:
        // Knob mode and sleep times share command 0x14, and both use byte 13: the mode in one,
        // prohibitSleep in the other. Only the sub byte tells them apart; any sub other than
        // SubKnobMode is read here as sleep times.
        if (r[HidReport::SubByte] == SubKnobMode)
            return describe(KnobMode::decode(r));
        return describe(SleepTimes::decode(r));
    case HidReport::CmdMouseKeyData:
        return describe(MouseKeyDataReport::decode(r));
    case HidReport::CmdDpiStages:
        return describe(DpiStagesReport::decode(r));
    case HidReport::CmdReportRate:
        return describe(ReportRate::decode(r));
    default:
        // A plain text instead of a failure, so that an unexpected command appears in the QCOMPARE
        // message next to the fields that were expected.
        return QStringLiteral("no layout");
    }
}

QString decodeFields(const QByteArray &r)
{
    return decodeFields(reinterpret_cast<const unsigned char *>(r.constData()));
}

// A row whose report is what the encoder writes for x and whose fields are
// those of x.
template<typename Layout>
void roundTripRow(const char *name, const Layout &x, const std::function<void(unsigned char *)> &encode)
{
    // The expected text comes from x itself, not from the report, so an error in the encoder or
    // the decoder breaks the match. A describe overload for a new layout has to stand above this
    // template, because argument-dependent lookup doesn't search this unnamed namespace. newRow
    // copies the name, so a temporary is enough.
    QTest::newRow(name) << encoded(encode) << describe(x);
}

// The values count up from 1 and are all different, so a colour byte that is shifted, repeated or
// dropped is visible. 54 bytes are 18 colours of three bytes, the most one packet carries.
const unsigned char kColours[54] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                                    19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                                    37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54};

} // namespace

// Qt Test runs the private slots as tests and uses a slot named like a test plus "_data" as its
// table. The two names must stay paired, and the column names must match those in QFETCH.
class TestProtocolLayouts : public QObject
{
    Q_OBJECT

private slots:
    // Reports as the devices send them, byte for byte.
    void decodeKnownReports_data()
    {
        // The reports are written by hand and not by the encoders, so a mistake that an encoder
        // and its decoder share can't cancel out here as it could in roundTrip.
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QString>("fields");

        // Byte 6 is 1 for on-board mode and 0 for driver mode, the reverse of the driverMode
        // field.
        QTest::newRow("handshake, on-board mode") << reportOf({1, 0x01, 0, 0, 0, 1, 1}) << "handshake on-board";
        // The text has 32 characters but the length byte says 33, so it also counts the NUL behind
        // the text. The decoded text ends before that NUL.
        QTest::newRow("information text")
            << reportOf({1, 0x0D, 0, 0, 0, 33}, "NUC121,TA,K87,R1,BalmunRGB,V1.02")
            << "info [NUC121,TA,K87,R1,BalmunRGB,V1.02] model [BalmunRGB]";
        QTest::newRow("information text with too few sections")
            << reportOf({1, 0x0D, 0, 0, 0, 9}, "NUC121,TA") << "info [NUC121,TA] model []";
        // Length 255 would reach far beyond the report. Bytes 6 to 63 are all the text can have,
        // which makes 58 characters.
        QTest::newRow("text without NUL ends at byte 63")
            << reportOf({1, 0x0D, 0, 0, 0, 0xFF}, QByteArray(58, 'x'))
            << QStringLiteral("info [%1] model []").arg(QString(58, QLatin1Char('x')));
        // The four characters after the serial lie inside the report, yet they must not be taken:
        // the serial ends after 32 characters.
        QTest::newRow("serial: 32 characters at most")
            << reportOf({1, 0x15, 0, 0, 0, 0x20}, "0123456789abcdef0123456789abcdefTAIL")
            << "serial [0123456789abcdef0123456789abcdef]";
        // The array is built with an explicit size of 7, because the constructor from a plain
        // literal would stop at the embedded NUL and "def" would never reach the report.
        QTest::newRow("serial ends at NUL") << reportOf({1, 0x16, 0, 0, 0, 0x20}, QByteArray("abc\0def", 7))
                                             << "serial [abc]";
        // An id of 0 is an ordinary entry and doesn't end the list; the marker 0xA5 does. The
        // length 6 is three ids, the marker and two maxima.
        QTest::newRow("effect list with zero id")
            << reportOf({1, 0x0A, 0, 0, 0, 6, 0x00, 0x01, 0x02, 0xA5, 0x05, 0x04})
            << "ids [0 1 2] speed 5 brightness 4";
        // 0x5A directly after 0xA5 belongs to the marker and is skipped. The maxima are the two
        // bytes after the run, 6 and 7, and not 0x5A and 6.
        QTest::newRow("effect list, run of markers")
            << reportOf({1, 0x02, 0, 0, 0, 5, 0x03, 0xA5, 0x5A, 0x06, 0x07}) << "ids [3] speed 6 brightness 7";
        // Without a marker the zeros behind the ids count as ids too: 3 given and 55 padding bytes
        // make the 58 payload bytes. The length byte of 3 doesn't shorten the list.
        QList<int> everyByte{1, 2, 3};
        for (int i = 0; i < 55; ++i)
            everyByte.append(0);
        QTest::newRow("effect list without marker: every byte to the end")
            << reportOf({1, 0x0A, 0, 0, 0, 3, 1, 2, 3})
            << QStringLiteral("ids [%1] speed 0 brightness 0").arg(numbers(everyByte));
        // 57 ids fill bytes 6 to 62 and the marker is byte 63. The maxima would lie at bytes 64
        // and 65, outside the report, and so read as 0.
        QTest::newRow("effect list, marker in the last byte")
            << reportOf({1, 0x0A, 0, 0, 0, 58}, QByteArray(57, char(9)) + char(0xA5))
            << QStringLiteral("ids [%1] speed 0 brightness 0").arg(numbers(QVector<int>(57, 9).toList()));
        // The three lists follow each other without a gap, so each starts where the one before it
        // ended: 6, 5 and 4 bytes make the length of 15. An error in the end of the first list
        // would shift both others.
        QTest::newRow("mouse effect lists")
            << reportOf({1, 0x43, 0, 0, 0, 15, 1, 2, 3, 0xA5, 5, 5, 1, 2, 0xA5, 5, 5, 1, 0xA5, 5, 5})
            << "around ids [1 2 3] speed 5 brightness 5; scroll ids [1 2] speed 5 brightness 5; "
               "logo ids [1] speed 5 brightness 5";
        QTest::newRow("keyboard light configuration")
            << reportOf({1, 0x07, 0, 0, 0, 12, 1, 4, 3, 0xFF, 0, 0, 0, 0, 0, 0, 1, 1})
            << "light 1 4 3 255 0 0 0 0 0 0 1 1";
        QTest::newRow("side light configuration")
            << reportOf({1, 0x08, 0, 0, 0, 12, 2, 3, 2, 0, 0xFF, 0, 9, 8, 7, 1, 0, 1})
            << "light 2 3 2 0 255 0 9 8 7 1 0 1";
        // The index is taken from byte 2, ahead of the payload, and this report has length 0.
        QTest::newRow("custom light index") << reportOf({1, 0x09, 3}) << "custom 3";
        // The zone is in byte 2, the packet number in byte 4 and the count of colour bytes in byte
        // 5. Byte 3 stays 0.
        QTest::newRow("light frame piece")
            << reportOf({1, 0x0F, 1, 0, 2, 6, 10, 20, 30, 40, 50, 60})
            << "zone 1 packet 2 length 6 colours 0a141e28323c";
        QTest::newRow("light sync on") << reportOf({1, 0x17, 0, 0, 0, 1, 1}) << "sync on";
        // 0x01 0x05 is 1 * 256 + 5 = 261 for the width and 0x00 0xF0 is 240 for the height. Read
        // low byte first, the width would be 1281.
        QTest::newRow("lcd configuration, numbers high byte first")
            << reportOf({1, 0x21, 0, 0, 0, 14, 1, 2, 3, 4, 5, 0x01, 0x05, 0x00, 0xF0, 0, 0, 7, 8, 9})
            << "lcd 1 2 3 4 5 261 240 0 0 7 8 9";
        // The year takes two bytes, 0x07E8 = 2024; month, day, hour, minute and second take one
        // each.
        QTest::newRow("lcd clock")
            << reportOf({1, 0x25, 0, 0, 0, 0x10, 0x07, 0xE8, 1, 5, 10, 11, 12}) << "clock 2024 1 5 10 11 12";
        QTest::newRow("lcd build date") << reportOf({1, 0x26, 1, 0, 0, 20}, "Dec 31 2023,23:59:59")
                                        << "product 1 [Dec 31 2023,23:59:59]";
        // Light seconds are bytes 9 and 10 (0x003C = 60), keyboard seconds bytes 11 and 12 (0x0E10
        // = 3600), and byte 13 is prohibitSleep.
        QTest::newRow("sleep times") << reportOf({1, 0x14, 2, 0, 0, 8, 0, 0, 0, 0x00, 0x3C, 0x0E, 0x10, 1})
                                     << "sleep 60 3600 1";
        // The same command as the sleep times above, but sub byte 0 makes byte 13 the knob mode.
        QTest::newRow("knob mode") << reportOf({1, 0x14, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2}) << "knob mode 2";
        // With length 0 no data is listed, so the expected text ends in a space.
        QTest::newRow("mouse key data answer")
            << reportOf({1, 0x47, 0xFF}) << "key data button 255 offset 0 length 0 data ";
        // Offset 0xFFFF is a plain 65535 to the decoder. Length 0x3A is 58: the byte 05 and 57
        // zeros, hence 114 hex digits after it.
        QTest::newRow("mouse key data, end of macro")
            << reportOf({1, 0x47, 3, 0xFF, 0xFF, 0x3A, 5})
            << QStringLiteral("key data button 3 offset 65535 length 58 data 05%1").arg(QString(114, QLatin1Char('0')));
    }
    void decodeKnownReports()
    {
        QFETCH(QByteArray, report);
        QFETCH(QString, fields);
        QCOMPARE(decodeFields(report), fields);
    }

    // Decoding what an encoder wrote gives back the fields it was given.
    void roundTrip_data()
    {
        // Some layouts depend on the command passed to the encoder, so each such row names it, and
        // decodeFields must find the matching decoder from the report alone.
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QString>("fields");

        for (bool driver : {true, false}) {
            const Handshake h{driver};
            roundTripRow(driver ? "handshake, driver" : "handshake, on-board", h,
                         [h](unsigned char *r) { h.encode(r); });
        }
        const DeviceInfoText info{"SN4B,TA,M01,R1,BormetRGB,V2.00"};
        roundTripRow("information text", info, [info](unsigned char *r) { info.encode(r); });
        const DeviceInfoText date{"Mar  7 2024,08:00:00"};
        roundTripRow("build date text", date, [date](unsigned char *r) { date.encode(r); });
        const SerialNumber serial{"0123456789abcdef0123456789abcdef"};
        roundTripRow("serial answer", serial,
                     [serial](unsigned char *r) { serial.encode(r, HidReport::CmdSerialNumber); });
        roundTripRow("serial write", serial,
                     [serial](unsigned char *r) { serial.encode(r, HidReport::CmdWriteSerialNumber); });
        // The inner braces are the list itself: the ids, then the highest speed, then the highest
        // brightness. Both maxima are 4 here, so the rows below use different values to reveal a
        // swap.
        const EffectListReport keys{{{1, 2, 3, 4, 5, 6, 7, 8, 10}, 4, 4}};
        roundTripRow("keyboard effect list", keys,
                     [keys](unsigned char *r) { keys.encode(r, HidReport::CmdLightModeList); });
        // With no ids the marker is the first payload byte. The decoder has to return an empty
        // list and still find the maxima behind it.
        const EffectListReport side{{{}, 3, 2}};
        roundTripRow("empty side effect list", side,
                     [side](unsigned char *r) { side.encode(r, HidReport::CmdSideLightModeList); });
        // 55 ids, the marker and two maxima are exactly 58 bytes, the largest list that fits
        // whole. The ids run from 1 to 55, below both marker bytes 0x5A and 0xA5, so none of them
        // can end the list early.
        QList<int> many;
        for (int i = 0; i < 55; ++i)
            many.append(i + 1);
        const EffectListReport full{{many, 6, 7}};
        roundTripRow("effect list that fills the report", full,
                     [full](unsigned char *r) { full.encode(r, HidReport::CmdLightModeList); });
        // The lists differ in length and in their maxima, so a list decoded into the wrong zone
        // doesn't match.
        const MouseEffectListsReport mouse{{{1, 2, 3}, 5, 4}, {{1, 2}, 3, 2}, {{1}, 1, 0}};
        roundTripRow("mouse effect lists", mouse, [mouse](unsigned char *r) { mouse.encode(r); });
        // Twelve different bytes, so two exchanged fields can't go unnoticed. Values such as 0xFE
        // for red and 0xFF for the last field also show that bytes from 128 up don't turn
        // negative.
        const LightConfig light = LightConfig::fromPayload(QByteArray::fromHex("0a0b0cfe01020304050607ff"));
        roundTripRow("keyboard light", light,
                     [light](unsigned char *r) { light.encode(r, HidReport::CmdKeyboardLightConfig); });
        roundTripRow("side light", light,
                     [light](unsigned char *r) { light.encode(r, HidReport::CmdSideLightConfig); });
        const CustomLightIndex custom{4};
        roundTripRow("custom light", custom, [custom](unsigned char *r) { custom.encode(r); });
        // A length of 18 uses only the first 18 bytes of the table; the following row sends all
        // 54.
        const LightFramePacket piece{LightFramePacket::KeyZone, 7, 18, kColours};
        roundTripRow("last key piece", piece, [piece](unsigned char *r) { piece.encode(r); });
        const LightFramePacket sidePiece{LightFramePacket::SideZone, 1, 54, kColours};
        roundTripRow("side piece", sidePiece, [sidePiece](unsigned char *r) { sidePiece.encode(r); });
        for (bool on : {true, false}) {
            const LightSync sync{on};
            roundTripRow(on ? "light sync on" : "light sync off", sync, [sync](unsigned char *r) { sync.encode(r); });
        }
        // The 14 bytes are brightness 255, colour 16 32 48, speed 5, width 0x0140 = 320, height
        // 0x00F0 = 240, 6 and 10 levels and the default colour 17 34 51.
        const LcdConfig lcd = LcdConfig::fromPayload(QByteArray::fromHex("ff10203005014000f0060a112233"));
        roundTripRow("lcd configuration", lcd, [lcd](unsigned char *r) { lcd.encode(r); });
        // A level needs one value while a colour needs three, and one layout holds both: value is
        // the level or the red part, followed by green and blue.
        for (const LcdSetting &setting : {LcdSetting::level(LcdSetting::Brightness, 4),
                                          LcdSetting::level(LcdSetting::Speed, 0), LcdSetting::color(255, 49, 53)}) {
            // The selector is part of the name so that a failing row can be told from the others
            // in this loop.
            const QByteArray name = "lcd setting " + QByteArray::number(setting.selector);
            roundTripRow(name.constData(), setting, [setting](unsigned char *r) { setting.encode(r); });
        }
        const LcdClock clock = LcdClock::fromDateTime(QDateTime(QDate(2031, 12, 24), QTime(23, 5, 9)));
        roundTripRow("lcd clock", clock, [clock](unsigned char *r) { clock.encode(r); });
        const LcdProductText product{LcdProductText::SubInformation, "A,B,C,D,Screen,V0.9"};
        roundTripRow("lcd product information", product, [product](unsigned char *r) { product.encode(r); });
        // 300 is 0x012C and the keyboard time 0x1234 has two different bytes, so a wrong byte
        // order changes the result. The set and the answer use different sub bytes but must decode
        // to the same fields.
        const SleepTimes sleep{300, 0x1234, 1};
        roundTripRow("sleep times set", sleep, [sleep](unsigned char *r) { sleep.encode(r, SubSleepTimesSet); });
        roundTripRow("sleep times answer", sleep, [sleep](unsigned char *r) { sleep.encode(r, SubSleepTimes); });
        for (int mode : {0, 4}) {
            const KnobMode knob{mode};
            roundTripRow(mode ? "knob mode 4" : "knob mode 0", knob,
                         [mode](unsigned char *r) { KnobMode::encode(r, mode); });
        }
        // The data given is 9 bytes long; describe pads or cuts it to the length in the report
        // before comparing.
        const MouseKeyDataReport single{1, 0, MouseKeyDataReport::SingleLength,
                                        QByteArray::fromHex("030200000000000004")};
        roundTripRow("mouse key data, single report", single, [single](unsigned char *r) { single.encode(r); });
        // 58 data bytes reach byte 63, so the last one is lost if either side counts one byte too
        // few.
        const MouseKeyDataReport packet{2, 152, 58, QByteArray(58, char(0x7F))};
        roundTripRow("mouse key data, full last macro packet", packet,
                     [packet](unsigned char *r) { packet.encode(r); });
        DpiStagesReport dpi;
        dpi.current = 5;
        // The second stage is disabled and has different codes for X and Y, 115 and 4, so a lost
        // flag or exchanged axes would be noticed. The current index 5 is kept although only two
        // stages are listed.
        dpi.stages = {{1, 18, 18, 255, 0, 0}, {0, 115, 4, 0, 0, 1}};
        roundTripRow("dpi stages", dpi, [dpi](unsigned char *r) { dpi.encode(r); });
        DpiStagesReport nine;
        // Each stage has its own values, ending with codes 12 and 13 and colour 8, 16, 24 for i =
        // 8, so a stage read from the wrong offset can't look like another one.
        for (int i = 0; i < 9; ++i)
            nine.stages.append({1, 4 + i, 5 + i, i, 2 * i, 3 * i});
        roundTripRow("dpi stages, nine fill the report", nine, [nine](unsigned char *r) { nine.encode(r); });
        const ReportRate rate{2};
        roundTripRow("report rate", rate, [rate](unsigned char *r) { rate.encode(r); });
    }
    void roundTrip()
    {
        QFETCH(QByteArray, report);
        QFETCH(QString, fields);
        QCOMPARE(decodeFields(report), fields);
        // The report id isn't part of any description, so it is checked separately. The cast to
        // uchar keeps the comparison independent of whether char is signed.
        QCOMPARE(int(uchar(report.at(HidReport::IdByte))), 1);
    }

    // What the encoders put on the wire, byte for byte.
    // The virtual keyboard tells a sleep report from the handshake it
    // extends, and a profile reset from a knob-mode report.
    void sleepReportAndResetAreToldApart()
    {
        const QByteArray handshake = encoded([](unsigned char *r) { Handshake{true}.encode(r); });
        // A light time of 0 is the hard case: bytes 14 and 15 are 0 as in a handshake, and only
        // the keyboard time 300 = 0x012C in bytes 16 and 17 marks this as a sleep report.
        const QByteArray sleep = encoded([](unsigned char *r) { StatusSleepTimes{0, 300}.encode(r); });
        const QByteArray reset = encoded([](unsigned char *r) { ResetProfile::encode(r); });
        // Mode 1 puts a 1 in byte 13, while a reset has its 1 in byte 6. Command, sub byte and
        // length are the same in both, so isReset has to look at the right byte.
        const QByteArray knob = encoded([](unsigned char *r) { KnobMode::encode(r, 1); });
        // The pointer refers to the array's own storage and is valid only while that array lives,
        // which is why the four reports are named variables.
        auto bytes = [](const QByteArray &r) { return reinterpret_cast<const unsigned char *>(r.constData()); };
        QVERIFY(!StatusSleepTimes::isSleepReport(bytes(handshake)));
        QVERIFY(StatusSleepTimes::isSleepReport(bytes(sleep)));
        QCOMPARE(StatusSleepTimes::decode(bytes(sleep)).keyboardSeconds, 300);
        QVERIFY(!StatusSleepTimes::isSleepReport(bytes(reset)));
        QVERIFY(ResetProfile::isReset(bytes(reset)));
        QVERIFY(!ResetProfile::isReset(bytes(knob)));
        QVERIFY(!ResetProfile::isReset(bytes(sleep)));
    }

    void encodedBytes_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QByteArray>("expected");

        // An inquiry is a report with only the id, the command and the sub byte set; the rest must
        // be 0, as the expected rows show.
        const auto inquiry = [](unsigned char cmd, unsigned char sub) {
            return encoded([=](unsigned char *r) { encodeInquiry(r, cmd, sub); });
        };
        QTest::newRow("inquiry") << inquiry(HidReport::CmdLightModeList, 0) << reportOf({1, 0x0A});
        // A factory reset differs from the profile reset further down in the length byte alone, 0
        // against 1. Both have sub byte 0 and a 1 in byte 6, so changing that length would request
        // the other reset.
        QTest::newRow("factory reset: length byte 0, byte 6 is 1")
            << encoded([](unsigned char *r) { FactoryReset::encode(r); }) << reportOf({1, 0x14, 0, 0, 0, 0, 1});
        // Rate index 3 stands for an interval of 1 ms, which is 1000 reports a second. The
        // interval is what goes into byte 6, not the index.
        QTest::newRow("report rate 1000 Hz")
            << encoded([](unsigned char *r) { ReportRate{ReportRate::intervalOfRateIndex(3)}.encode(r); })
            << reportOf({1, 0x46, 0, 0, 0, 1, 1});
        QTest::newRow("light configuration inquiry")
            << inquiry(HidReport::CmdSideLightConfig, LightConfig::SubInquiry) << reportOf({1, 0x08, 1});
        QTest::newRow("handshake, driver mode")
            << encoded([](unsigned char *r) { Handshake{true}.encode(r); }) << reportOf({1, 0x01, 0, 0, 0, 1, 0});
        // 35 characters are given; the last three must not follow the serial into the report.
        QTest::newRow("serial write: a long serial is cut to 32")
            << encoded([](unsigned char *r) {
                   SerialNumber{"0123456789abcdef0123456789abcdefXYZ"}.encode(r, HidReport::CmdWriteSerialNumber);
               })
            << reportOf({1, 0x16, 0, 0, 0, 0x20}, "0123456789abcdef0123456789abcdef");
        // The length byte remains 0x20 for a serial of 3 characters, and the unused places are
        // zeros, where the decoder stops.
        QTest::newRow("serial answer: a short serial keeps the length byte")
            << encoded([](unsigned char *r) { SerialNumber{"abc"}.encode(r, HidReport::CmdSerialNumber); })
            << reportOf({1, 0x15, 0, 0, 0, 0x20}, "abc");
        // The length byte is cut along with the text: it says 58, not the 70 characters given.
        QTest::newRow("information text: cut to the payload")
            << encoded([](unsigned char *r) { DeviceInfoText{QByteArray(70, 'y')}.encode(r); })
            << reportOf({1, 0x0D, 0, 0, 0, 58}, QByteArray(58, 'y'));
        // The length counts more than the ids: 2 ids, 1 marker and 2 maxima make 5.
        QTest::newRow("effect list: marker and maxima after the ids")
            << encoded([](unsigned char *r) {
                   EffectListReport{{{7, 9}, 4, 3}}.encode(r, HidReport::CmdLightModeList);
               })
            << reportOf({1, 0x0A, 0, 0, 0, 5, 7, 9, 0xA5, 4, 3});
        // The length 60 is more than kColours holds. The encoder must limit it before it copies,
        // or it would read beyond the table.
        QTest::newRow("light frame piece: at most 54 colour bytes")
            << encoded([](unsigned char *r) { LightFramePacket{1, 3, 60, kColours}.encode(r); })
            << reportOf({1, 0x0F, 1, 0, 3, 54}, QByteArray(reinterpret_cast<const char *>(kColours), 54));
        // The fields not set below, such as green and the background colour, are expected as 0 in
        // the rows that use this record, so the type's own defaults have to be 0.
        colorInfoData rec;
        rec.ledType = 2;
        rec.ledBrightness = 3;
        rec.ledSpeed = 1;
        rec.ledModeR = 0x1FF; // the low byte goes out
        rec.ledModeB = 9;
        rec.ledDirection = 4;
        rec.ledModeType = 1;
        rec.ledOpenOrClose = 1;
        // The write sends the same twelve bytes as the configuration itself, but with 14 in the
        // length byte. The side light gets 13 for an equal payload, so the length can't be derived
        // from the fields.
        QTest::newRow("keyboard light write: length 14")
            << encoded([rec](unsigned char *r) {
                   LightConfig::fromColorInfo(rec).encodeWrite(r, HidReport::CmdKeyboardLightConfig);
               })
            << reportOf({1, 0x07, 0, 0, 0, 14, 2, 3, 1, 0xFF, 0, 9, 0, 0, 0, 4, 1, 1});
        QTest::newRow("side light write: length 13")
            << encoded([rec](unsigned char *r) {
                   LightConfig::fromColorInfo(rec).encodeWrite(r, HidReport::CmdSideLightConfig);
               })
            << reportOf({1, 0x08, 0, 0, 0, 13, 2, 3, 1, 0xFF, 0, 9, 0, 0, 0, 4, 1, 1});
        QTest::newRow("custom light packet: slot in byte 2, packet in byte 4, at most 54 colour bytes")
            << encoded([](unsigned char *r) {
                   CustomLightPacket{1, 7, QByteArray(60, char(5))}.encode(r);
               })
            << reportOf({1, 0x09, 1, 0, 7, 54}, QByteArray(54, char(5)));
        // The configuration fills bytes 6 to 17, as in the keyboard write, and the extra flag
        // follows in byte 18. Byte 2 is 2 for the logo.
        QTest::newRow("mouse zone: zone in byte 2, own effect in byte 18")
            << encoded([rec](unsigned char *r) {
                   MouseLightZoneConfig{MouseLightZoneConfig::Logo, LightConfig::fromColorInfo(rec), 1}.encode(r);
               })
            << reportOf({1, 0x42, 2, 0, 0, 14, 2, 3, 1, 0xFF, 0, 9, 0, 0, 0, 4, 1, 1, 1});
        QTest::newRow("light sync off")
            << encoded([](unsigned char *r) { LightSync{false}.encode(r); }) << reportOf({1, 0x17, 0, 0, 0, 1, 0});
        // The length byte is 0x10 although only seven bytes of date and time follow.
        QTest::newRow("lcd clock")
            << encoded([](unsigned char *r) { LcdClock{2024, 1, 5, 10, 11, 12}.encode(r); })
            << reportOf({1, 0x25, 0, 0, 0, 0x10, 0x07, 0xE8, 1, 5, 10, 11, 12});
        // The set report has sub byte 1 and length 1, whereas the answer among the known reports
        // has sub byte 2 and length 8. The times stay in bytes 9 to 12: 200 is 0x00C8.
        QTest::newRow("sleep times set")
            << encoded([](unsigned char *r) { SleepTimes{200, 0x0E10, 1}.encode(r, SubSleepTimesSet); })
            << reportOf({1, 0x14, 1, 0, 0, 1, 0, 0, 0, 0x00, 0xC8, 0x0E, 0x10, 1});
        QTest::newRow("knob mode: length 1, the mode in byte 13")
            << encoded([](unsigned char *r) { KnobMode::encode(r, 3); })
            << reportOf({1, 0x14, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 3});
        QTest::newRow("profile reset: length 1, the reset byte 6")
            << encoded([](unsigned char *r) { ResetProfile::encode(r); }) << reportOf({1, 0x14, 0, 0, 0, 1, 1});
        // The report begins like a driver-mode handshake, with length 1 and byte 6 zero. The times
        // are added high byte first: 120 is 0x0078 and 600 is 0x0258.
        QTest::newRow("sleep times in a status report: bytes 14 to 17")
            << encoded([](unsigned char *r) { StatusSleepTimes{120, 600}.encode(r); })
            << reportOf({1, 0x01, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x78, 0x02, 0x58});
        // The offset 0x0198 goes out as 0x01, 0x98. Of the 60 data bytes given, the last two have
        // no room and are dropped.
        QTest::newRow("mouse key data: offset high byte first, at most 58 data bytes")
            << encoded([](unsigned char *r) {
                   MouseKeyDataReport{4, 0x0198, 0x3A, QByteArray(60, char(9))}.encode(r);
               })
            << reportOf({1, 0x47, 4, 0x01, 0x98, 0x3A}, QByteArray(58, char(9)));
        // This uses the handshake's command 0x01 as well, but with length 12 and values up to byte
        // 17, which is also the last byte of the sleep times above.
        QTest::newRow("device status")
            << encoded([](unsigned char *r) { DeviceStatus{true, true, 1, 87, 1, 2, 3, true}.encode(r); })
            << reportOf({1, 0x01, 0, 0, 0, 12, 1, 0, 0, 1, 87, 1, 2, 3, 0, 0, 0, 1});
        // Static, so that the lambdas below can use it without capturing it. Its 16 bytes are more
        // than any of them sends, so a copy that runs too long is visible in the report.
        static const unsigned char state[16] = {0x02, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
        // Eight state bytes are sent although the length byte says 9; the full-key report likewise
        // sends 13 with length 21. The length bytes are fixed values here and no count of the
        // bytes copied.
        QTest::newRow("key state sent back: length 9")
            << encoded([](unsigned char *r) { KeyStateReport{state}.encode(r); })
            << reportOf({1, 0x04, 0, 0, 0, 9, 0x02, 0, 4, 5, 6, 7, 8, 9});
        QTest::newRow("full-key state sent back: 13 bytes, length 21")
            << encoded([](unsigned char *r) { FullKeyReport{state}.encode(r); })
            << reportOf({1, 0x05, 0, 0, 0, 0x15, 0x02, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
        QTest::newRow("consumer keys: three groups and the fourth byte")
            << encoded([](unsigned char *r) { ConsumerKeysReport{state}.encode(r); })
            << reportOf({1, 0x06, 0, 0, 0, 4, 0x02, 0, 4, 5});
        // The length 6 covers bytes 6 to 11, from the buttons to the wheel. The wheel byte 0xFF
        // must pass through unchanged.
        QTest::newRow("mouse state: buttons in byte 6, wheel in byte 11")
            << encoded([](unsigned char *r) { MouseStateReport{0x05, 0xFF}.encode(r, HidReport::CmdMouseKey); })
            << reportOf({1, 0x13, 0, 0, 0, 6, 0x05, 0, 0, 0, 0, 0xFF});
        // Count and index lie near the end of the report, so they are set one by one in place of a
        // long list of zeros. Different values, 101 and 100, reveal an exchange of the two.
        QByteArray header = reportOf({1, 0x24, 2, 0, 0, 58});
        header[LcdTransfer::CountByte] = char(101);
        header[LcdTransfer::IndexByte] = char(100);
        QTest::newRow("lcd picture header: count and index in bytes 56 and 57")
            << encoded([](unsigned char *r) { LcdTransfer::encodeHeader(r, HidReport::CmdLcdImage, 2, 101, 100); })
            << header;
        // Each byte is sent as its complement: 0x00 becomes 0xFF, 0x0F becomes 0xF0 and 0xFF
        // becomes 0x00. The number 256 goes to bytes 3 and 4 as 1 and 0.
        const unsigned char data[3] = {0x00, 0x0F, 0xFF};
        QTest::newRow("lcd firmware data 256: number high byte first, bytes inverted")
            << encoded([&data](unsigned char *r) { LcdTransfer::encodeData(r, HidReport::CmdLcdFirmware, 1, 256, data, 3); })
            << reportOf({1, 0x23, 1, 1, 0, 3, 0xFF, 0xF0, 0x00});
        // Bytes 3 and 4 hold 0xFFFF where a data report has its number, and the length is 58
        // although the payload is all zeros.
        QTest::newRow("lcd end report")
            << encoded([](unsigned char *r) { LcdTransfer::encodeEnd(r, HidReport::CmdLcdImage, 0); })
            << reportOf({1, 0x24, 0, 0xFF, 0xFF, 58});
    }
    void encodedBytes()
    {
        QFETCH(QByteArray, report);
        QFETCH(QByteArray, expected);
        // Hex text with spaces makes a failure readable byte by byte, which a comparison of the
        // raw arrays wouldn't.
        QCOMPARE(report.toHex(' '), expected.toHex(' '));
    }

    // A report whose bytes are all set and whose length byte says 255, in a
    // buffer that goes on past byte 63: nothing after byte 63 is taken.
    void decodersStayInsideTheReport()
    {
        // The second half is real memory, so a decoder that reads too far returns 'Z' and fails a
        // comparison here instead of reading beyond the buffer.
        unsigned char buffer[2 * HidReport::Size];
        memset(buffer, 'q', HidReport::Size);
        memset(buffer + HidReport::Size, 'Z', HidReport::Size);
        buffer[HidReport::LengthByte] = 0xFF;

        QCOMPARE(DeviceInfoText::decode(buffer).text, QByteArray(HidReport::MaxPayload, 'q'));
        QCOMPARE(LcdProductText::decode(buffer).text, QByteArray(HidReport::MaxPayload, 'q'));
        QCOMPARE(SerialNumber::decode(buffer).serial, QByteArray(SerialNumber::Length, 'q'));
        QCOMPARE(MouseKeyDataReport::decode(buffer).data, QByteArray(HidReport::MaxPayload, 'q'));
        // The start at byte 61 leaves three bytes up to the end of the report, so a limit of 100
        // gives three characters.
        QCOMPARE(readText(buffer, HidReport::Size - 3, 100), QByteArray("qqq"));
        // decodeAt takes the start of a list in pos and leaves the position after it there. 'q'
        // isn't a marker, so the list takes all 58 payload bytes and pos stops at 64.
        int pos = EffectListReport::ListByte;
        QCOMPARE(EffectList::decodeAt(buffer, pos).ids.size(), HidReport::MaxPayload);
        QCOMPARE(pos, HidReport::Size);
        const MouseEffectListsReport mouse = MouseEffectListsReport::decode(buffer);
        QCOMPARE(mouse.around.ids.size(), HidReport::MaxPayload);
        // The first list used up the report, so the other two start at byte 64 and have to come
        // out empty without touching the 'Z' bytes.
        QVERIFY(mouse.scroll.ids.isEmpty() && mouse.logo.ids.isEmpty());
        // A list cut by the report end: the maxima that do not fit are 0.
        buffer[HidReport::Size - 2] = EffectList::Marker;
        // The call above left pos at the end of the report, so it has to be set back. Now the
        // marker is byte 62, the speed is byte 63 and the brightness would be byte 64; it must be
        // 0 and not 'Z', and pos must stop at 64.
        pos = EffectListReport::ListByte;
        const EffectList cut = EffectList::decodeAt(buffer, pos);
        QCOMPARE(cut.speedMax, int('q'));
        QCOMPARE(cut.brightnessMax, 0);
        QCOMPARE(pos, HidReport::Size);
    }

    void buildDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("date");
        // The day is padded with a second space in the input, and the output shows the number
        // without padding.
        QTest::newRow("January") << "Jan  5 2024,10:11:12" << "2024/1/5 10:11:12";
        QTest::newRow("December") << "Dec 31 2023,23:59:59" << "2023/12/31 23:59:59";
        // An unknown month counts as 1. What follows the comma is passed on as it is and needn't
        // be a time.
        QTest::newRow("no month abbreviation") << "Foo 15 2022,build 7" << "2022/1/15 build 7";
        // Month names are matched with their case, so "mar" isn't March and falls back to 1, while
        // day and year are still read.
        QTest::newRow("lower-case month") << "mar  7 2024,08:00:00" << "2024/1/7 08:00:00";
        QTest::newRow("two-digit day") << "Oct 12 2019,00:00:01" << "2019/10/12 00:00:01";
        // Without a comma the time is empty, but the space that separates it from the date remains
        // at the end.
        QTest::newRow("no comma") << "Feb  9 2020" << "2020/2/9 ";
        // Empty input doesn't fail either: year and day are empty and the month has its fallback
        // 1.
        QTest::newRow("empty") << "" << "/1/ ";
    }
    void buildDate()
    {
        QFETCH(QString, text);
        QFETCH(QString, date);
        QCOMPARE(BuildDate::parse(text).toString(), date);
    }

    // The records the rest of the program keeps of decoded answers.
    void recordsOfDecodedAnswers()
    {
        // The payload counts from 1 to 12, so each value names its place. The argument 1 isn't in
        // the payload: it becomes ledKeyboardOrSide, and ledUpdate stays 0.
        const colorInfoData c =
            LightConfig::fromPayload(QByteArray::fromHex("0102030405060708090a0b0c")).toColorInfo(1);
        QCOMPARE((QList<int>{c.ledKeyboardOrSide, c.ledType, c.ledBrightness, c.ledSpeed, c.ledModeR, c.ledModeG,
                             c.ledModeB, c.ledBgR, c.ledBgG, c.ledBgB, c.ledDirection, c.ledModeType,
                             c.ledOpenOrClose, c.ledUpdate}),
                 (QList<int>{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}));

        // Levels of 0 give maxima of -1.
        const LcdConfigInfo lcd = LcdConfig::fromPayload(QByteArray::fromHex("0102030405010500f00000070809")).toInfo();
        // The device reports how many levels there are, while the record holds the highest level,
        // one less. The result isn't raised to 0, so code that uses these maxima has to expect -1.
        QCOMPARE((QList<int>{lcd.brightness, lcd.red, lcd.green, lcd.blue, lcd.speed, lcd.screenWidth,
                             lcd.screenHeight, lcd.brightnessMax, lcd.speedMax, lcd.defaultRed, lcd.defaultGreen,
                             lcd.defaultBlue}),
                 (QList<int>{1, 2, 3, 4, 5, 261, 240, -1, -1, 7, 8, 9}));

        // Sections are cut to their fields; a missing one is empty.
        const LcdProductInfo p = LcdProductText{0, QByteArray(70, 'a') + ",S1,S2,S3,Screen"}.toInfo();
        // The first section has 70 characters and keeps 63. The cut must not shift the sections
        // behind it, which the next checks show.
        QCOMPARE(QByteArray(p.section0), QByteArray(63, 'a'));
        QCOMPARE(QByteArray(p.section3), QByteArray("S3"));
        QCOMPARE(QByteArray(p.section4), QByteArray("Screen"));
        QCOMPARE(QByteArray(p.section5), QByteArray());
    }

    // The virtual device answers through the same layouts: what it sends
    // decodes to the values of its scenario.
    void virtualDeviceAnswersDecodeToItsScenario()
    {
        // The scope holds the bus that the lambdas below use, so it has to be declared before them
        // and live until the end of the test.
        BusScope scope;
        // The scenario is changed before the device is added, and s is also the source of the
        // expected values below. It must therefore not be altered after addDevice.
        VirtualDeviceScenario s = VirtualDeviceScenario::keyboard();
        s.serial = QStringLiteral("0123456789abcdef0123456789abcdef");
        s.effects = {1, 5, 9};
        s.speedMax = 6;
        s.sideEffects = {};
        s.sideBrightnessMax = 2;
        s.keyboardLight.red = 0x40;
        s.sideLight.direction = 1;
        s.lcdConfig.width = 320;
        VirtualHidDevice *kb = scope.bus->addDevice(s);
        VirtualDeviceScenario m = VirtualDeviceScenario::mouse();
        m.mouseScrollEffects = {4, 6};
        VirtualHidDevice *mouse = scope.bus->addDevice(m);

        // Sends one request on a handle of its own and returns the reports that came back, in
        // order. The buffer needs no initial value because the encoders fill it whole.
        const auto ask = [&scope](VirtualHidDevice *d, const std::function<void(unsigned char *)> &encode) {
            HidHandle *h = scope.bus->openPath(d->vendorPath().toLatin1().constData());
            unsigned char r[HidReport::Size];
            encode(r);
            scope.bus->write(h, r, sizeof r);
            QList<QByteArray> answers;
            // A timeout of 0 means that only reports already queued are read, so the device must
            // have answered by the time write returns. The buffer is reused for each report, hence
            // the copy. The loop ends on 0 as well as on an error.
            while (scope.bus->readTimeout(h, r, sizeof r, 0) > 0)
                answers.append(bytesOf(r));
            scope.bus->close(h);
            return answers;
        };
        const auto inquiry = [](unsigned char cmd, unsigned char sub = 0) {
            // The lambda is returned and called later, so it has to hold copies of cmd and sub;
            // references to the parameters would dangle.
            return [=](unsigned char *r) { encodeInquiry(r, cmd, sub); };
        };
        const auto only = [](const QList<QByteArray> &answers) {
            // No answer, or more than one, gives a report of zeros. Its command byte isn't the one
            // asked for, so the comparison fails as a normal mismatch and first() is never called
            // on an empty list.
            return answers.size() == 1 ? answers.first() : QByteArray(HidReport::Size, 0);
        };

        const QList<QByteArray> info = ask(kb, inquiry(HidReport::CmdDeviceInfo));
        // One inquiry is answered by two reports, the information text and then the build date.
        // The count is checked first because both are accessed by index below.
        QCOMPARE(info.size(), 2);
        const auto textOf = [](const QByteArray &r) {
            return DeviceInfoText::decode(reinterpret_cast<const uchar *>(r.constData())).text;
        };
        QCOMPARE(textOf(info[0]), s.informationText().toLatin1());
        QCOMPARE(BuildDate::parse(QString::fromLatin1(textOf(info[1]))).toString(),
                 QStringLiteral("2024/1/5 10:11:12"));
        QCOMPARE(decodeFields(only(ask(kb, inquiry(HidReport::CmdSerialNumber)))),
                 describe(SerialNumber{s.serial.toLatin1()}));
        QCOMPARE(decodeFields(only(ask(kb, inquiry(HidReport::CmdLightModeList)))),
                 describe(EffectList{s.effects, s.speedMax, s.brightnessMax}));
        // The empty side list shows that the device still sends a marker and the maxima when it
        // has no effects to offer.
        QCOMPARE(decodeFields(only(ask(kb, inquiry(HidReport::CmdSideLightModeList)))),
                 describe(EffectList{s.sideEffects, s.sideSpeedMax, s.sideBrightnessMax}));
        // The sub byte matters for the light configuration: SubInquiry asks for the values, and
        // the same command with SubWrite stores them.
        QCOMPARE(decodeFields(only(ask(kb, inquiry(HidReport::CmdKeyboardLightConfig, LightConfig::SubInquiry)))),
                 describe(s.keyboardLight));
        QCOMPARE(decodeFields(only(ask(kb, inquiry(HidReport::CmdSideLightConfig, LightConfig::SubInquiry)))),
                 describe(s.sideLight));
        // A write is accepted without an answer. It stands after the comparison of the side light,
        // since its payload is all zeros, and nothing below reads those values again.
        QCOMPARE(ask(kb, inquiry(HidReport::CmdSideLightConfig, LightConfig::SubWrite)).size(), 0);
        QCOMPARE(decodeFields(only(ask(kb, inquiry(HidReport::CmdLcdConfig)))), describe(s.lcdConfig));
        // The scenario has one pair of maxima for the mouse, and the device has to repeat it in
        // each of the three lists.
        QCOMPARE(decodeFields(only(ask(mouse, inquiry(HidReport::CmdMouseLightModeList)))),
                 describe(MouseEffectListsReport{{m.mouseAroundEffects, m.mouseSpeedMax, m.mouseBrightnessMax},
                                                 {m.mouseScrollEffects, m.mouseSpeedMax, m.mouseBrightnessMax},
                                                 {m.mouseLogoEffects, m.mouseSpeedMax, m.mouseBrightnessMax}}));

        // A new serial is kept and read back.
        const QByteArray written = "fedcba9876543210fedcba9876543210";
        const auto writeSerial = [&written](unsigned char *r) {
            SerialNumber{written}.encode(r, HidReport::CmdWriteSerialNumber);
        };
        // Unlike the light write, a serial write is answered with one report. The serial is then
        // checked twice: in the device's own state and by a new inquiry over the bus.
        QCOMPARE(ask(kb, writeSerial).size(), 1);
        QCOMPARE(kb->serial(), QString::fromLatin1(written));
        QCOMPARE(decodeFields(only(ask(kb, inquiry(HidReport::CmdSerialNumber)))), describe(SerialNumber{written}));
    }

    // A scenario file gives layouts as hex text of their payloads.
    void scenarioPayloadsFromJson()
    {
        QJsonObject o;
        // Five of the twelve bytes are given. A short payload is valid, and the missing fields
        // become 0.
        o.insert(QStringLiteral("keyboardLight"), QStringLiteral("0504030201"));
        // Five zero bytes come before the sizes: 0x012C is 300 and 0x00F0 is 240. The text ends
        // there, so level counts and default colour are left out.
        o.insert(QStringLiteral("lcdConfig"), QStringLiteral("0000000000012c00f0"));
        const VirtualDeviceScenario s = VirtualDeviceScenario::fromJson(o);
        QCOMPARE(describe(s.keyboardLight), QStringLiteral("light 5 4 3 2 1 0 0 0 0 0 0 0"));
        QCOMPARE(s.lcdConfig.width, 300);
        QCOMPARE(s.lcdConfig.height, 240);
        QCOMPARE(describe(s.sideLight), describe(VirtualDeviceScenario().sideLight)); // not given: unchanged
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestProtocolLayouts)
#include "tst_protocollayouts.moc"
