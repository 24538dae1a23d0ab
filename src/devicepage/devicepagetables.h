#pragma once

// The device page's fixed tables: the buttons of each button group with
// their ids, the captions and icons of the panel buttons and the mouse's DPI
// codes. Plain data, read by the page.

#include <QMap>
#include <QString>
#include <QVector>

namespace DevicePageTables {

// One button of a button group: its object name in the form and its id.
struct GroupButton
{
    const char *objectName;
    int id;
};

// A button group of the page and the slot its idClicked(int) reaches.
struct ButtonGroup
{
    const char *name;
    QVector<GroupButton> buttons;
};

// The nine groups in the order the page builds them: main tabs, key
// functions, light zone, keyboard effects, side effects, mouse scroll and
// logo effects, tool area, mode, on-board layer.
enum GroupIndex {
    MainTabsGroup,
    KeyFunctionGroup,
    LightZoneGroup,
    KeyboardEffectGroup,
    SideEffectGroup,
    ScrollLogoEffectGroup,
    ToolAreaGroup,
    ModeGroup,
    OnboardLayerGroup,
    GroupCount
};
const QVector<ButtonGroup> &buttonGroups();

// A panel button's caption (translated in the "DDevicePage" context) and
// its normal ("Def") icon.
struct PanelButton
{
    int id;
    const char *objectName;
    const char *caption;
    const char *icon;
};
// The fifteen key-function buttons; `id` is the group id.
const QVector<PanelButton> &keyFunctionButtons();
// The eighteen keyboard effect buttons, the six side-light buttons and the
// four mouse scroll-and-logo buttons.
const QVector<PanelButton> &keyboardEffectButtons();
const QVector<PanelButton> &sideEffectButtons();
const QVector<PanelButton> &scrollLogoEffectButtons();

// DPI value (200 to 5000 in steps of 100) to the code the mouse expects.
QMap<int, int> dpiCodeTable();
// The code of a DPI value: values off the table (a hand-edited profile) are
// taken as the nearest step of 100 within 200 to 5000.
int dpiCodeOf(const QMap<int, int> &table, int dpi);

} // namespace DevicePageTables
