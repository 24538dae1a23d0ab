#pragma once

// Mouse settings: the DPI stages (0x41) and the report rate (0x46).

#include "protocol/reportfields.h"

#include <QList>

namespace protocol {

// 0x41 out: the mouse's DPI stages and the one it uses. Each stage takes six
// bytes from byte 7 on: enabled, code of the X value, code of the Y value,
// red, green, blue. The byte after the last stage is 1; the length byte is
// 0x26 whatever the number of stages.
struct DpiStagesReport
{
    static constexpr unsigned char Command = HidReport::CmdDpiStages;
    enum Byte : int { CurrentByte = PayloadStart, FirstStageByte = PayloadStart + 1 };
    static constexpr int LengthValue = 0x26;
    static constexpr int StageBytes = 6;
    // The most stages the report has room for (with the closing byte).
    static constexpr int MaxStages = (HidReport::Size - FirstStageByte - 1) / StageBytes;

    struct Stage
    {
        int enabled = 0;
        int codeX = 0;
        int codeY = 0;
        int red = 0;
        int green = 0;
        int blue = 0;
    };

    // The stage the mouse uses, counted from 0.
    int current = 0;
    QList<Stage> stages;

    // Writes at most MaxStages stages. A report without stages would put its
    // closing byte on the command byte: callers send none.
    void encode(unsigned char *report) const
    {
        beginReport(report, Command, 0, LengthValue);
        report[CurrentByte] = static_cast<unsigned char>(current);
        int pos = FirstStageByte;
        for (int i = 0; i < stages.size() && i < MaxStages; ++i) {
            const Stage &s = stages.at(i);
            for (int value : {s.enabled, s.codeX, s.codeY, s.red, s.green, s.blue})
                report[pos++] = static_cast<unsigned char>(value);
        }
        report[pos] = 1;
    }
    // Stages are read while their X code is not 0 (the smallest code is 4),
    // so the closing byte is never taken for a stage.
    static DpiStagesReport decode(const unsigned char *report)
    {
        DpiStagesReport r;
        r.current = report[CurrentByte];
        for (int i = 0; i < MaxStages; ++i) {
            const unsigned char *p = report + FirstStageByte + i * StageBytes;
            if (p[1] == 0)
                break;
            r.stages.append(Stage{p[0], p[1], p[2], p[3], p[4], p[5]});
        }
        return r;
    }
};

// 0x46 out: the report rate as the interval between reports in ms.
struct ReportRate
{
    static constexpr unsigned char Command = HidReport::CmdReportRate;
    enum Byte : int { IntervalByte = PayloadStart };
    static constexpr int LengthValue = 1;

    int intervalMs = 8;

    // The rate choices 0 to 3 are 125, 250, 500 and 1000 Hz. Any other
    // choice is 125 Hz: an interval of 0 ms would leave the mouse without a
    // valid rate.
    static int intervalOfRateIndex(int rateIndex)
    {
        static const int intervals[] = {8, 4, 2, 1};
        return rateIndex >= 0 && rateIndex < 4 ? intervals[rateIndex] : intervals[0];
    }
    static bool isRateIndex(int rateIndex) { return rateIndex >= 0 && rateIndex < 4; }

    void encode(unsigned char *report) const
    {
        beginReport(report, Command, 0, LengthValue);
        report[IntervalByte] = static_cast<unsigned char>(intervalMs);
    }
    static ReportRate decode(const unsigned char *report) { return ReportRate{report[IntervalByte]}; }
};

} // namespace protocol
