#pragma once

#include <QString>

class QColor;

// The X-list of the theme record: 67 colours and the font family, in record
// order. Each field is named after its key in group "ThemeColor" of a theme file.
#define QARVIX_THEME_FIELDS(X) \
    X(TextDefaultColor) \
    X(TextHoverColor) \
    X(TextCheckedColor) \
    X(AllBgColor) \
    X(AllThemeColor) \
    X(MainWidgetBgColor) \
    X(MainWidgetBorderColor) \
    X(MainWidgetTitleColorStart) \
    X(MainWidgetTitleColorStop) \
    X(HomeBgColor) \
    X(HomeScrollBarBgColor) \
    X(HomeDeviceItemBgColor) \
    X(HomeDeviceItemBorderColor) \
    X(HomeDeviceItemProductTextColor) \
    X(HomeDeviceItemNameTextColor) \
    X(MacroBorderColor) \
    X(MacroLeftBgColor) \
    X(MacroCenterBgColor) \
    X(MacroRightBgColor) \
    X(MacroListItemTextColor) \
    X(MacroListItemSelectedColor) \
    X(MacroListItemHoverColor) \
    X(DeviceBorderColor) \
    X(DeviceLeftBgColor) \
    X(DeviceCenterBgColor) \
    X(DeviceRightBgColor) \
    X(DeviceKeyClickedColor) \
    X(DeviceKeyHaveCustomColor) \
    X(DeviceLeftAreaItemHoverColor) \
    X(DeviceLeftAreaItemSelectedColor) \
    X(DeviceLeftAreaItemTextDefaultColor) \
    X(DeviceLeftAreaItemTextSelectedColor) \
    X(DeviceControlDefaultColor) \
    X(DeviceControlHoverColor) \
    X(DeviceListAreaDefaultBgColor) \
    X(DeviceListItemHoverBgColor) \
    X(DeviceListItemHorizontalBgColor) \
    X(DeviceColorToolSliderTextColor) \
    X(DeviceColorToolSliderTopColor) \
    X(DeviceColorToolSliderBottomColor) \
    X(DeviceBottomBgColor) \
    X(DeviceOnboardBgColor) \
    X(DeviceOnboardButColor) \
    X(DeviceOnboardButDefaultTextColor) \
    X(DeviceSoftkeyboardButColor) \
    X(DeviceSoftkeyboardButDefaultTextColor) \
    X(DeviceMouseBgColor) \
    X(DeviceMouseDrawLineColor) \
    X(DeviceMouseDrawEllipseColor) \
    X(DeviceMouseLeftKeyTextColor) \
    X(DeviceMouseDrawLineLeftKeyColor) \
    X(DeviceMouseDrawEllipseLeftKeyColor) \
    X(DeviceMouseDpiConfigItemHoverColor) \
    X(DeviceMouseDpiConfigItemSelectedColor) \
    X(SettingsTitleColorStart) \
    X(SettingsTitleColorStop) \
    X(SettingsBgColor) \
    X(SettingsBorderColor) \
    X(SettingsControlBorderColor) \
    X(SettingsControlDefaultColor) \
    X(SettingsControlHoverBgColor) \
    X(SettingsControlSelectedBgColor) \
    X(UpgradeBgColor) \
    X(UpgradeBorderColor) \
    X(UpgradeItemBorderColor) \
    X(UpgradeProgressBarTopColor) \
    X(UpgradeProgressBarBottomColor) \
    X(TextFont)

// The current theme: colour texts ("r,g,b" or, while a background picture is
// in use, "r,g,b,a") that pages insert into their style-sheet templates, and
// the font family `TextFont`. A default-built record holds empty texts.
struct ThemeColors
{
#define QARVIX_THEME_MEMBER(name) QString name;
    QARVIX_THEME_FIELDS(QARVIX_THEME_MEMBER)
#undef QARVIX_THEME_MEMBER

    static constexpr int fieldCount = 68;
    static constexpr int colorCount = 67;

    // Field by record position (0..67) and its key name.
    QString &field(int i);
    const QString &field(int i) const;
    static const char *fieldName(int i);
};

// A theme colour text ("r,g,b" or, while a background picture is in use,
// "r,g,b,a") as a colour: each part a decimal number from 0 to 255, a part
// that is missing or not a number reading 0. The alpha is `alpha`, or the
// fourth part when readAlpha is set.
QColor themeColor(const QString &text, int alpha = 255, bool readAlpha = false);

// A theme colour text as a style-sheet colour with the given alpha (0 to
// 255), "rgba(r, g, b, alpha)": red, green and blue read as themeColor
// reads them; a fourth part of the text is not used. Qt warns about an
// rgb() with four numbers and an rgba() with five and reads their alpha
// wrongly.
QString translucentColor(const QString &text, int alpha);
