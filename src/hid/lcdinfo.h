#pragma once

#include <cstdint>

// An LCD keyboard's screen settings, in the order its 0x21 reply carries them.
struct LcdConfigInfo
{
    int32_t brightness = 0;
    int32_t red = 0; // theme colour
    int32_t green = 0;
    int32_t blue = 0;
    int32_t speed = 0; // GIF animation speed
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
    int32_t brightnessMax = 0;
    int32_t speedMax = 0;
    int32_t defaultRed = 0;
    int32_t defaultGreen = 0;
    int32_t defaultBlue = 0;
};

// An LCD keyboard's product information: the six comma-separated sections of
// its 0x26 information text, each NUL-terminated; the sixth is the LCD
// firmware version.
struct LcdProductInfo
{
    char section0[64] = {};
    char section1[64] = {};
    char section2[64] = {};
    char section3[64] = {};
    char section4[128] = {};
    char section5[64] = {};
};
