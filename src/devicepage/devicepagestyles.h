#pragma once

// Style-sheet templates of the device page's themed widgets. Each holds
// numbered placeholders "%1" to "%7" that fill() replaces one value at a
// time, lowest number first (every occurrence of it), with the colour texts
// of the current theme ("r, g, b" or "r, g, b, a").

#include <QString>
#include <QStringList>

namespace DevicePageStyles {

QString fill(const QString &styleTemplate, const QStringList &values);

// The grey of texts on the device strip ("120, 120, 120"), or black or
// white where a theme's strip colour leaves that grey unreadable (contrast
// below 3:1).
QString stripTextColor(const QString &stripColor);
// The contrast ratio of two theme colour texts (1 to 21).
double contrastRatio(const QString &a, const QString &b);

// The see-through background of hovered buttons: the theme colour with
// alpha HoverAlpha, as a style-sheet colour ("rgba(r, g, b, 130)"). It fills
// the last placeholder of TabButtons, SquareButton and RoundButton6.
constexpr int HoverAlpha = 130;
QString hoverColor(const QString &color);

// Frames draw no border of their own; the themed sheets draw the ones the
// page shows.
extern const char PageFrames[];

extern const char ListArea[];
// Takes a whole colour (translucentColor), not a colour text.
extern const char DeviceListScrollArea[];
extern const char DeviceListContents[];
extern const char ProfileName[];
extern const char LeftTabColumn[];
// The frame background; the frame's object name goes in place of "%0".
QString plainFrame(const char *objectName);
extern const char DeviceHeader[];
extern const char StatusLabels[];
extern const char TabButtons[];
extern const char CheckBox[];
extern const char LightSwitchCaption[];
extern const char ThinScrollBar[];
extern const char CustomLightScrollArea[];
extern const char ProfileScrollArea[];
extern const char CustomLightContents[];
extern const char ProfileContents[];
extern const char ProfileListTitle[];
extern const char ProfileListHeaderLine[];
extern const char ProfileEditor[];
extern const char OnboardNameEditor[];
extern const char SquareButton[];
// SquareButton with a corner radius of 8 px.
QString roundButton8();
extern const char ComboBox[];
extern const char RoundButton6[];
// RoundButton6 for tool buttons.
QString roundToolButton6();
extern const char TipLabel[];
// The light switch's picture: on or off.
QString lightSwitchSheet(bool on);

} // namespace DevicePageStyles
