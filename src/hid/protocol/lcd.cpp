/*
 * Moves the screen's settings between report bytes, fields and the record of the LCD page. decode
 * reads the bytes and toInfo copies the fields into the record; encode writes the same offsets, so
 * a field added to one belongs in the other too. The clock is filled here from a date and time,
 * and the product text is split into the sections of its record.
 */
#include "protocol/lcd.h"

#include "lcdinfo.h"
#include "xmlrecords.h"

#include <QDateTime>

namespace protocol {

void LcdConfig::encode(unsigned char *report) const
{
    beginReport(report, Command, 0, PayloadLength);
    report[BrightnessByte] = static_cast<unsigned char>(brightness);
    report[RedByte] = static_cast<unsigned char>(red);
    report[GreenByte] = static_cast<unsigned char>(green);
    report[BlueByte] = static_cast<unsigned char>(blue);
    report[SpeedByte] = static_cast<unsigned char>(speed);
    // Sizes need two bytes: 320 goes out as 0x01, 0x40. The single-byte fields keep only their low
    // eight bits, so 256 would go out as 0.
    writeU16(report, WidthByte, width);
    writeU16(report, HeightByte, height);
    report[BrightnessLevelsByte] = static_cast<unsigned char>(brightnessLevels);
    report[SpeedLevelsByte] = static_cast<unsigned char>(speedLevels);
    report[DefaultRedByte] = static_cast<unsigned char>(defaultRed);
    report[DefaultGreenByte] = static_cast<unsigned char>(defaultGreen);
    report[DefaultBlueByte] = static_cast<unsigned char>(defaultBlue);
}

LcdConfig LcdConfig::decode(const unsigned char *report)
{
    LcdConfig c;
    c.brightness = report[BrightnessByte];
    c.red = report[RedByte];
    c.green = report[GreenByte];
    c.blue = report[BlueByte];
    c.speed = report[SpeedByte];
    c.width = readU16(report, WidthByte);
    c.height = readU16(report, HeightByte);
    c.brightnessLevels = report[BrightnessLevelsByte];
    c.speedLevels = report[SpeedLevelsByte];
    c.defaultRed = report[DefaultRedByte];
    c.defaultGreen = report[DefaultGreenByte];
    c.defaultBlue = report[DefaultBlueByte];
    return c;
}


LcdConfigInfo LcdConfig::toInfo() const
{
    LcdConfigInfo c;
    c.brightness = brightness;
    c.red = red;
    c.green = green;
    c.blue = blue;
    c.speed = speed;
    c.screenWidth = width;
    c.screenHeight = height;
    // Values count from 0: five levels give a maximum of 4, and a level count of 0 gives -1.
    c.brightnessMax = brightnessLevels - 1;
    c.speedMax = speedLevels - 1;
    c.defaultRed = defaultRed;
    c.defaultGreen = defaultGreen;
    c.defaultBlue = defaultBlue;
    return c;
}

bool LcdConfig::operator==(const LcdConfig &o) const
{
    return brightness == o.brightness && red == o.red && green == o.green && blue == o.blue
           && speed == o.speed && width == o.width && height == o.height
           && brightnessLevels == o.brightnessLevels && speedLevels == o.speedLevels
           && defaultRed == o.defaultRed && defaultGreen == o.defaultGreen
           && defaultBlue == o.defaultBlue;
}

LcdClock LcdClock::fromDateTime(const QDateTime &when)
{
    // Both parts come from the one value, with no time zone conversion; an invalid one yields 0
    // for the date fields and -1 for the time fields.
    const QDate d = when.date();
    const QTime t = when.time();
    return LcdClock{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

::LcdProductInfo LcdProductText::toInfo() const
{
    ::LcdProductInfo info;
    // section returns a temporary, so the pointer holds only until the end of this statement.
    setFixedText(info.section0, section(0).constData());
    setFixedText(info.section1, section(1).constData());
    setFixedText(info.section2, section(2).constData());
    setFixedText(info.section3, section(3).constData());
    setFixedText(info.section4, section(4).constData());
    setFixedText(info.section5, section(5).constData());
    return info;
}

} // namespace protocol
