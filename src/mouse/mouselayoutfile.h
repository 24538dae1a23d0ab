#pragma once

// The mouse layout file, "mouseInfo_<model>.config" of the resource folder
// ":/images/configDir/": JSON with the caption size and X/Y choice
// ("Mouse"), the eight buttons' connector points ("EveryKeyInfo_Row00") and
// the LED dots of the light page ("EveryKeyInfo_MouseLight0"). Both mouse
// pages read it through here.
//
// Reading rules: member names ignore ASCII case and of two equal names the
// first counts; numbers give their integer part, any other value reads 0;
// text after the top-level object is ignored. An element that is not an
// object is skipped; a missing member reads 0 in an entry and keeps its
// default in "Mouse". At most 18 LED entries are kept (the light engine's
// frame has 18 LEDs).

#include <QByteArray>
#include <QString>
#include <QVector>

struct MouseLayoutInfo
{
    int showInfoTextWidth = 110;
    int showInfoTextHeight = 20;
    int supportEnableXY = 1;
};

struct MouseKeyLayoutInfo
{
    int PosX01 = 0;
    int PosY01 = 0;
    int PosX02 = 0;
    int PosY02 = 0;
    int PosX03 = 0;
    int PosY03 = 0;
    int Index = 0;
    int Dec = 0;
    int qtDec = 0;
    char Character[64] = {}; // at most 63 bytes, NUL-terminated
};

struct MouseLedLayoutInfo
{
    int PosX = 0;
    int PosY = 0;
    int Width = 0;
    int Height = 0;
    int Index = 0;
    int validStatus = 0;
    int SidePosition = 0;
};

struct MouseLayoutFile
{
    bool valid = false; // false: no file, or not a JSON object
    MouseLayoutInfo mouse;
    QVector<MouseKeyLayoutInfo> keys; // file order
    QVector<MouseLedLayoutInfo> leds; // file order, at most kMaxLeds
};

namespace mouselayout {

constexpr int kMaxLeds = 18;

// The resource path of the model's layout file; empty for a model name
// that names no file (empty, or nothing left after making it path-safe).
QString filePath(const QString &model);
// The mouse's top view beside the program, "images/hidImages/Keyboard_" +
// model + ".png" in the program's folder; empty for a model name that names
// no file.
QString picturePath(const QString &model);
// The whole text of the model's layout file; empty when there is none.
QByteArray readText(const QString &model);
// The text read by the rules above.
MouseLayoutFile parse(const QByteArray &text);

} // namespace mouselayout
