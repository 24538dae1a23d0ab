/*
 * Keeps a working copy of one light effect for the chosen zone of a keyboard or mouse and ties it
 * to the colour wheel, number edits, sliders and direction buttons. Profile, device type and
 * maxima are set first; setLedSelMode or setLedType then loads the stored effect into the m_led
 * fields and the controls. User input changes those fields, and updateLightConfig copies them into
 * m_colorData and announces a preview. OK writes that record to the profile and signals the device
 * side. m_isLoading, m_isSliderReady and m_isWheelPressed hold previews back meanwhile.
 */
#include "colorwheeltool.h"
#include "ui_colorwheeltool.h"

#include "basiccolorarea.h"
#include "colorbuilduptoolarea.h"
#include "ddatamanager.h"
#include "lightcontrolslog.h"
#include "readablecolor.h"
#include "slidertoolarea.h"
#include "svcolorarea.h"
#include "themecolors.h"
#include "xmlinterface.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace {

// The swatch look of the top and bottom colour buttons: the colour, and a
// border in the accent colour while hovered.
const char kColorButtonSheet[] =
    "QPushButton{background-color: rgb(%1, %2, %3); border: 0px solid rgb(65, 115, 130);}"
    "QPushButton:hover{border: 2px solid rgb(%4);}"
    "QPushButton::checked{border: 2px solid rgb(%4);}"
    "QPushButton::unchecked{border: 0px solid rgb(65, 115, 130);}";

// A number as font weight is read as a CSS weight (75 of 900: hairline),
// so the sheets name the bold weight they mean.
const char kWheelPanelSheet[] =
    "QLabel{color: rgb(%1); font: bold 11pt \"%4\";}"
    "QLineEdit{color: rgb(%1); font: bold 8pt \"%4\"; background-color: rgb(%2); border: 1px solid rgb(%1);}"
    "QLineEdit:hover, QLineEdit:pressed{border: 1px solid rgb(%3);}";

// The colour arguments have to be bare "r, g, b" lists: %3 is used both inside rgb() and, followed
// by an alpha of 130, inside rgba().
const char kWheelOkRowSheet[] =
    "QPushButton{border-radius: 8px; border: 1px solid rgb(%1); background-color: rgb(%2); color: rgb(%4);"
    " font: bold 10pt \"%6\";}"
    "QPushButton:hover{background-color: rgba(%3, 130); border: 1px solid rgb(%5);}"
    "QPushButton:pressed{color: rgb(%5); background-color: rgb(%3); border: 1px solid rgb(%5);}";

// A speed or brightness within 0..maximum; before the device reports the
// maximum (0) there is no upper bound to hold it against.
int withinMaximum(int value, int maximum)
{
    // With a maximum of 4, a value of 7 becomes 4; with a maximum of 0 it stays 7. A negative
    // value becomes 0 either way.
    return maximum > 0 ? qBound(0, value, maximum) : qMax(0, value);
}

// Keyboard effect ids whose direction row stays hidden.
bool hidesDirection(int ledType)
{
    // A new effect id needs an entry here or a branch in applyKeyboardControls; with neither, its
    // direction row appears without any buttons.
    switch (ledType) {
    case 0: case 1: case 3: case 6: case 8: case 9: case 10: case 11: case 14: case 16: case 100:
        return true;
    default:
        return false;
    }
}

// Direction of a new keyboard item by its effect id.
int defaultDirection(int ledType)
{
    // The results are button ids of m_directionGroup: 6 is pushButton_CW, 4 pushButton_Dispersion,
    // 2 pushButton_Up and 0 pushButton_Right. For effects with a direction row they match the
    // preselection in applyKeyboardControls, so keep the two in step.
    switch (ledType) {
    case 4: case 5: case 15:
        return 6;
    case 7: case 8: case 14: case 16:
        return 4;
    case 12: case 100:
        return 2;
    default:
        return 0;
    }
}

} // namespace

ColorWheelTool::ColorWheelTool(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ColorWheelTool)
{
    // setupUi also connects the slots named after a widget and its signal, such as
    // on_lineEdit_R_textChanged. Renaming the widget or the slot breaks that link without a
    // compile error.
    ui->setupUi(this);

    m_svColorArea = new SVColorArea(ui->frame_Color);
    m_svColorArea->setObjectName(QStringLiteral("svColorArea"));
    // The frame needs a layout in the form, here and for the other controls added below, because
    // layout() is used without a test.
    ui->frame_Color->layout()->addWidget(m_svColorArea);
    connect(m_svColorArea, &SVColorArea::sigGetRGB, this, &ColorWheelTool::onGetRGB);
    connect(m_svColorArea, &SVColorArea::sigMoveingStatus, this, &ColorWheelTool::onMoveingStatus);
    connect(m_svColorArea, &SVColorArea::sigMouseIsPress, this, &ColorWheelTool::onSVColorAreaMouseIsPress);

    const QList<QColor> stopColors{QColor(255, 255, 0, 180), QColor(255, 0, 0, 180), QColor(0, 255, 0, 180),
                                   QColor(0, 0, 255, 180),   QColor(255, 0, 255, 180), QColor(0, 255, 255, 180)};
    for (const QColor &color : stopColors)
        m_buildUpStops.append(ColorBuildUpStop{QColor(204, 0, 0, 255), color});
    m_colorBuildUpArea = new ColorBuildUpToolArea(ui->frame_colorBuildUp);
    m_colorBuildUpArea->setObjectName(QStringLiteral("colorBuildUpArea"));
    m_colorBuildUpArea->setFixedSize(185, 65);
    connect(m_colorBuildUpArea, &ColorBuildUpToolArea::sigUpdataColorBuildUp, this,
            &ColorWheelTool::sigSendUpdataColorBuildUp);
    // The size has to be fixed before this call, since setColorStops spaces the handles by the
    // width it finds.
    m_colorBuildUpArea->setColorStops(m_buildUpStops, m_buildUpStops.size());
    ui->frame_colorBuildUp->layout()->addWidget(m_colorBuildUpArea);
    ui->frame_colorBuildUp->hide();

    m_brightnessSlider = new SliderToolArea(ui->frame_SliderBrightness);
    m_brightnessSlider->setObjectName(QStringLiteral("brightnessSlider"));
    m_brightnessSlider->setFixedSize(165, 55);
    m_brightnessSlider->setMaxValue(4);
    m_brightnessSlider->setValue(3);
    m_brightnessSlider->setCaptionTexts(tr("Brightness"), tr("Dark"), tr("Bright"));
    ui->frame_SliderBrightness->layout()->addWidget(m_brightnessSlider);
    // Connected after the starting range and value are set, so those do not arrive as changes made
    // by the user. The speed slider below follows the same order.
    connect(m_brightnessSlider, &SliderToolArea::sigValueChanged, this, &ColorWheelTool::onBrightnessSliderValueChanged);

    m_speedSlider = new SliderToolArea(ui->frame_SliderSpeed);
    m_speedSlider->setObjectName(QStringLiteral("speedSlider"));
    m_speedSlider->setFixedSize(165, 55);
    m_speedSlider->setMaxValue(4);
    m_speedSlider->setValue(3);
    m_speedSlider->setCaptionTexts(tr("Speed"), tr("Slow"), tr("Fast"));
    ui->frame_SliderSpeed->layout()->addWidget(m_speedSlider);
    connect(m_speedSlider, &SliderToolArea::sigValueChanged, this, &ColorWheelTool::onSpeedSliderValueChanged);

    m_directionGroup = new QButtonGroup(this);
    m_directionGroup->setExclusive(true);
    // These ids are the numbers stored as ledDirection in the profile. Renumbering a button would
    // change the meaning of items already saved.
    m_directionGroup->addButton(ui->pushButton_Right, 0);
    m_directionGroup->addButton(ui->pushButton_Left, 1);
    m_directionGroup->addButton(ui->pushButton_Up, 2);
    m_directionGroup->addButton(ui->pushButton_Down, 3);
    m_directionGroup->addButton(ui->pushButton_Dispersion, 4);
    m_directionGroup->addButton(ui->pushButton_Gather, 5);
    m_directionGroup->addButton(ui->pushButton_CW, 6);
    m_directionGroup->addButton(ui->pushButton_UnCW, 7);
    connect(m_directionGroup, &QButtonGroup::idClicked, this,
            &ColorWheelTool::onCurIndexChanged_LedDirection);
    // setChecked does not raise idClicked, so this marks the button without running
    // onCurIndexChanged_LedDirection.
    ui->pushButton_Left->setChecked(true);

    m_colorTargetGroup = new QButtonGroup(this);
    m_colorTargetGroup->setExclusive(true);
    m_colorTargetGroup->addButton(ui->pushButton_beforeColor, 0);
    m_colorTargetGroup->addButton(ui->pushButton_afterColor, 1);
    connect(m_colorTargetGroup, &QButtonGroup::idClicked, this,
            &ColorWheelTool::onCurIndexChanged_LedBeforeOrAfterColor);
    ui->pushButton_beforeColor->setChecked(true);

    // The grid has to exist before reloadUserColors puts stored colours into its slots.
    ui->widget_BasicColor->setColorAreaType(1);
    connect(ui->widget_BasicColor, &BasicColorArea::colorItemSelcSignal, this, &ColorWheelTool::onColorItemSelcSignal);
    connect(ui->widget_BasicColor, &BasicColorArea::sigAddColor, this, &ColorWheelTool::onAddColor);
    connect(ui->widget_BasicColor, &BasicColorArea::sigDeleteColor, this, &ColorWheelTool::onDeleteColor);

    for (QLineEdit *edit : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B}) {
        // A press on an edit goes to the edit and not to the panel, so eventFilter has to watch
        // each of them.
        edit->installEventFilter(this);
        edit->clearFocus();
    }
    // The panel filters its own events as well; that is how eventFilter learns of a press beside
    // the edits.
    installEventFilter(this);

    emit sigInitColorOver();
    // The swatch sheets need the accent colour at the first load, which may come before
    // updateTheme is called.
    m_themeColor = DDataManager::getInstance()->getThemeColors().TextCheckedColor;
}

// The form object is the only thing freed by hand; the controls created in the constructor have Qt
// parents that delete them.
ColorWheelTool::~ColorWheelTool()
{
    delete ui;
}

// ---- Profile, device and maxima ----------------------------------------------------

QByteArray ColorWheelTool::profileKey() const
{
    // The store is addressed by the decimal text of the index: profile 2 has the key "2".
    return QByteArray::number(m_profileIndex);
}

// Has to hold before m_xml is used. Without a profile the panel still works on its fields and
// sends its signals, but nothing is read or stored.
bool ColorWheelTool::hasProfile() const
{
    return m_xml && !m_profilePath.isEmpty();
}

// Takes no ownership of the store. Only the user swatches are reloaded here: the effect controls
// keep their former values until setLedSelMode or setLedType loads an effect of the new profile.
void ColorWheelTool::setProfile(const QString &profilePath, xmlInterface *store, int profileIndex)
{
    m_profilePath = profilePath;
    m_xml = store;
    m_profileIndex = profileIndex;
    m_ledSelMode = 0;
    for (QLineEdit *edit : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
        edit->clearFocus();
    ui->pushButton_beforeColor->setFocus();
    reloadUserColors();
}

// Refreshes nothing by itself; the next load uses the new type. As zoneMaxima lays it out, type 0
// is a keyboard with two zones, type 1 a mouse with three, and other types have no zones.
void ColorWheelTool::setDeviceType(int deviceType)
{
    m_deviceType = deviceType;
}

void ColorWheelTool::setSideLightSelected(bool selected)
{
    m_isSideLightSelected = selected;
}

// The maxima are just noted, here and in the three setters for the other zones. The sliders take
// them over in setLedSelMode or takeZoneMaxima.
void ColorWheelTool::setSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_keyboardSpeedMax = speedMax;
    m_keyboardBrightnessMax = brightnessMax;
}

void ColorWheelTool::setSideLightSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_sideSpeedMax = speedMax;
    m_sideBrightnessMax = brightnessMax;
    // Carries the keyboard maxima too, so setSpeedAndBrightnessMaxNum has to run first if those
    // have changed as well.
    emit sigSendKeyboardAndSideLightSpeedAndBrightness(m_keyboardSpeedMax, m_keyboardBrightnessMax, speedMax,
                                                       brightnessMax);
}

void ColorWheelTool::setMouseAroundSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_mouseAroundSpeedMax = speedMax;
    m_mouseAroundBrightnessMax = brightnessMax;
}

void ColorWheelTool::setMouseScrollSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_mouseScrollSpeedMax = speedMax;
    m_mouseScrollBrightnessMax = brightnessMax;
}

void ColorWheelTool::setMouseLogoSpeedAndBrightnessMaxNum(int speedMax, int brightnessMax)
{
    m_mouseLogoSpeedMax = speedMax;
    m_mouseLogoBrightnessMax = brightnessMax;
}

// Also serves as the table of valid zones. For an unknown pair of device type and zone it returns
// false and leaves both outputs as they were, so callers set them to 0 beforehand.
bool ColorWheelTool::zoneMaxima(int zone, int &speedMax, int &brightnessMax) const
{
    if (m_deviceType == 0) {
        if (zone == 0) {
            speedMax = m_keyboardSpeedMax;
            brightnessMax = m_keyboardBrightnessMax;
            return true;
        }
        if (zone == 1) {
            speedMax = m_sideSpeedMax;
            brightnessMax = m_sideBrightnessMax;
            return true;
        }
    } else if (m_deviceType == 1) {
        if (zone == 0) {
            speedMax = m_mouseAroundSpeedMax;
            brightnessMax = m_mouseAroundBrightnessMax;
            return true;
        }
        if (zone == 1) {
            speedMax = m_mouseScrollSpeedMax;
            brightnessMax = m_mouseScrollBrightnessMax;
            return true;
        }
        if (zone == 2) {
            speedMax = m_mouseLogoSpeedMax;
            brightnessMax = m_mouseLogoBrightnessMax;
            return true;
        }
    }
    return false;
}

// Asks zoneMaxima and drops the numbers, so that the list of zones is kept in one place.
bool ColorWheelTool::isZoneOfDevice(int zone) const
{
    int speedMax = 0;
    int brightnessMax = 0;
    return zoneMaxima(zone, speedMax, brightnessMax);
}

// Follows the same zone numbers as zoneMaxima, so a zone added there needs a signal here; an
// unknown zone sends nothing.
void ColorWheelTool::emitSelectSignal(int zone, int ledType)
{
    if (m_deviceType == 0) {
        if (zone == 0)
            emit sigSelectKeyboardLightType(ledType);
        else if (zone == 1)
            emit sigSelectSideLightType(ledType);
    } else if (m_deviceType == 1) {
        if (zone == 0)
            emit sigSelectightTypeMouseAround(ledType);
        else if (zone == 1)
            emit sigSelectightTypeMouseScroll(ledType);
        else if (zone == 2)
            emit sigSelectightTypeMouseLogo(ledType);
    }
}

// ---- Selecting and loading ---------------------------------------------------------

void ColorWheelTool::setLedSelMode(int ledSelMode, int ledType, int ledOpenOrClose)
{
    m_ledSelMode = ledSelMode;
    m_ledType = ledType;
    m_lightOpenOrClose = ledOpenOrClose;
    int speedMax = 0;
    int brightnessMax = 0;
    // The three fields above are taken even if the zone is unknown. Clearing m_effectPending then
    // keeps OK from applying an effect loaded earlier.
    if (!zoneMaxima(ledSelMode, speedMax, brightnessMax)) {
        qCDebug(lcLightControls) << "light panel: device type" << m_deviceType << "has no zone" << ledSelMode;
        m_effectPending = false;
        return;
    }
    // The sliders report each value set here through their slots. The flag keeps updateLightConfig
    // from announcing these as previews, and the load that follows overwrites what the slots wrote
    // into the fields.
    m_isSliderReady = false;
    m_speedSlider->setMaxValue(speedMax);
    // A provisional position one step below the top, so 3 of 4, which stands until the stored
    // value is loaded.
    m_speedSlider->setValue(speedMax - 1);
    m_brightnessSlider->setMaxValue(brightnessMax);
    m_brightnessSlider->setValue(brightnessMax - 1);
    m_isSliderReady = true;
    loadLightConfig(ledSelMode);
}

// Fits the sliders and the current values to maxima that arrived after the effect was loaded.
// Nothing is read from the profile, so changes not yet saved survive.
void ColorWheelTool::takeZoneMaxima()
{
    int speedMax = 0;
    int brightnessMax = 0;
    if (!zoneMaxima(m_ledSelMode, speedMax, brightnessMax))
        return;
    // The sliders' own slots run while their ranges change: as in a load,
    // they only follow the fields, which are set last.
    const QScopedValueRollback<bool> loading(m_isLoading, true);
    // Worked out before the ranges change, because the slots may overwrite the fields meanwhile. A
    // speed of 5 under a new maximum of 3 becomes 3; under a maximum of 0 it stays 5.
    const int speed = withinMaximum(m_ledSpeed, speedMax);
    const int brightness = withinMaximum(m_ledBrightness, brightnessMax);
    m_speedSlider->setMaxValue(speedMax);
    m_speedSlider->setValue(speed);
    m_brightnessSlider->setMaxValue(brightnessMax);
    m_brightnessSlider->setValue(brightness);
    m_ledSpeed = speed;
    m_ledBrightness = brightness;
    // The record is limited from its own values, since it can differ from the fields until the
    // next buildRecord.
    m_colorData.ledSpeed = withinMaximum(m_colorData.ledSpeed, speedMax);
    m_colorData.ledBrightness = withinMaximum(m_colorData.ledBrightness, brightnessMax);
}

// Switches the effect within the current zone, so setLedSelMode or setProfile has to have set the
// zone before.
void ColorWheelTool::setLedType(int ledType, int ledOpenOrClose)
{
    m_ledType = ledType;
    m_lightOpenOrClose = ledOpenOrClose;
    m_colorTarget = 0;
    if (!isZoneOfDevice(m_ledSelMode)) {
        qCDebug(lcLightControls) << "light panel: effect" << ledType << "chosen without a zone";
        return;
    }
    // An effect chosen for the first time gets an item in the profile at once, so the load below
    // finds it and does not fall back to loadDefaults. This write does not wait for OK.
    if (hasProfile() && !m_xml->hasLightItem(m_profilePath, profileKey(), m_ledSelMode, ledType)) {
        colorInfoData item;
        item.ledKeyboardOrSide = m_ledSelMode;
        item.ledType = ledType;
        item.ledBrightness = 3;
        item.ledSpeed = 3;
        // Effect 5 in zone 1 starts with a red channel of 0 instead of 255. On the keyboard,
        // applyKeyboardControls hides both sliders and the full colour controls for it.
        const bool sideClose = ledType == 5 && m_ledSelMode == 1;
        item.ledModeR = sideClose ? 0 : 255;
        item.ledDirection = m_deviceType == 1 ? 0 : defaultDirection(ledType);
        item.ledModeType = 1;
        m_xml->addLightItem(m_profilePath, profileKey(), item);
    }
    loadLightConfig(m_ledSelMode);
}

// Works on a copy: the profile keeps the stored values until the user saves. A channel of 300 is
// shown as 255 and a direction of 9 as 7.
colorInfoData ColorWheelTool::clampedRecord(const colorInfoData &stored, int zone) const
{
    colorInfoData r = stored;
    auto channel = [](int32_t &v) { v = qBound(0, int(v), 255); };
    channel(r.ledModeR);
    channel(r.ledModeG);
    channel(r.ledModeB);
    channel(r.ledBgR);
    channel(r.ledBgG);
    channel(r.ledBgB);
    // 0 to 7 are the ids given to the buttons in m_directionGroup.
    r.ledDirection = qBound(0, int(r.ledDirection), 7);
    int speedMax = 0;
    int brightnessMax = 0;
    // The result is not needed: for an unknown zone both maxima stay 0, and withinMaximum then
    // applies just the lower limit.
    zoneMaxima(zone, speedMax, brightnessMax);
    r.ledBrightness = withinMaximum(r.ledBrightness, brightnessMax);
    r.ledSpeed = withinMaximum(r.ledSpeed, speedMax);
    if (stored.ledModeR != r.ledModeR || stored.ledModeG != r.ledModeG || stored.ledModeB != r.ledModeB
        || stored.ledBgR != r.ledBgR || stored.ledBgG != r.ledBgG || stored.ledBgB != r.ledBgB
        || stored.ledDirection != r.ledDirection || stored.ledBrightness != r.ledBrightness
        || stored.ledSpeed != r.ledSpeed)
        qCWarning(lcLightControls) << "light panel: zone" << zone << "effect" << stored.ledType
                                   << "holds values out of range; shown within range";
    return r;
}

// Brings the item of the zone and m_ledType into the fields and controls, so m_ledType has to be
// set before the call.
void ColorWheelTool::loadLightConfig(int ledSelMode)
{
    // Holds previews back while the controls are filled, and returns to the former value on every
    // way out of the method.
    const QScopedValueRollback<bool> loading(m_isLoading, true);
    colorInfoData stored;
    const bool found = hasProfile() && m_xml->getLightItem(m_profilePath, profileKey(), ledSelMode, m_ledType, stored);
    if (!found) {
        // Without a stored item the defaults can still be applied: m_effectPending is set below
        // for a valid zone, and OK then adds the item to the profile.
        loadDefaults();
        if (isZoneOfDevice(ledSelMode)) {
            emitSelectSignal(ledSelMode, 2);
            ui->frame_Direction->hide();
        }
        m_effectPending = isZoneOfDevice(m_ledSelMode);
        return;
    }

    const colorInfoData r = clampedRecord(stored, ledSelMode);
    // The controls come before the fields: applyKeyboardControls may select a preset direction,
    // which writes m_ledDirection. Done later, it would replace the direction stored in the item.
    if (m_deviceType == 0) {
        applyKeyboardControls(ledSelMode, r.ledType);
    } else {
        // A mouse effect has no direction row, whatever its id.
        ui->frame_Direction->hide();
        m_colorTarget = 0;
        ui->pushButton_beforeColor->setChecked(true);
        applyMouseControls(ledSelMode, r.ledType, true);
    }

    // Record and fields take the limited values together, so a preview or save without further
    // input uses what the panel shows.
    m_colorData = r;
    m_ledSelMode = ledSelMode;
    m_ledType = r.ledType;
    m_ledBrightness = r.ledBrightness;
    m_ledSpeed = r.ledSpeed;
    m_ledModeR = r.ledModeR;
    m_ledModeG = r.ledModeG;
    m_ledModeB = r.ledModeB;
    m_ledBgR = r.ledBgR;
    m_ledBgG = r.ledBgG;
    m_ledBgB = r.ledBgB;
    m_ledDirection = r.ledDirection;
    m_ledModeType = r.ledModeType;
    m_ledOpenOrClose = r.ledOpenOrClose;
    m_ledUpdate = r.ledUpdate;

    emitSelectSignal(ledSelMode, r.ledType);
    // setChecked raises no clicked signal, so on_checkBox_FullColorMode_clicked does not run. A
    // ledModeType other than 1 leaves the box unchecked.
    ui->checkBox_FullColorMode->setChecked(r.ledModeType == 1);
    emit sigLightOpenOrCloseType(m_lightOpenOrClose);
    m_brightnessSlider->setValue(r.ledBrightness);
    m_speedSlider->setValue(r.ledSpeed);
    // Marks the stored direction in place of the preset one; m_isLoading is still set, so no
    // preview goes out.
    if (m_deviceType == 0)
        onCurIndexChanged_LedDirection(r.ledDirection);
    // The ring in onMoveingStatus takes hue and saturation from this colour, so it has to follow
    // the loaded one.
    m_baseColor = QColor(r.ledModeR, r.ledModeG, r.ledModeB);
    restyleTopSwatch();
    restyleBottomSwatch();
    writeEdits(editTarget());
    if (m_deviceType == 0)
        setColorRowsVisible(true);
    else
        applyMouseControls(ledSelMode, r.ledType, false);
    // From here on OK has an effect to apply. It is not cleared by OK, so the same effect can be
    // applied again.
    m_effectPending = true;
}

// Fills the panel with red at speed and brightness 3, with the full colour box checked. It runs
// inside loadLightConfig, whose loading flag keeps the slider changes from being announced.
void ColorWheelTool::loadDefaults()
{
    m_baseColor = QColor(255, 0, 0);
    writeEdits(m_baseColor);
    int speedMax = 0;
    int brightnessMax = 0;
    if (zoneMaxima(m_ledSelMode, speedMax, brightnessMax)) {
        m_brightnessSlider->setValue(brightnessMax - 1);
        m_speedSlider->setValue(speedMax - 1);
    }
    ui->checkBox_FullColorMode->setChecked(true);
    // The fields come after the sliders, because the slider slots write m_ledBrightness and
    // m_ledSpeed.
    m_ledBrightness = 3;
    m_ledSpeed = 3;
    m_ledModeR = 255;
    m_ledModeG = 0;
    m_ledModeB = 0;
    m_ledBgR = 0;
    m_ledBgG = 0;
    m_ledBgB = 0;
    m_ledModeType = 1;
    m_ledOpenOrClose = 0;
    m_ledUpdate = 0;
    restyleTopSwatch();
    restyleBottomSwatch();
    // Zone, effect and direction are not among the defaults; the record takes what those fields
    // hold now.
    copyFieldsToRecord();
    // Needed when the bottom colour is being edited: the edits then have to show its 0, 0, 0 and
    // not the red written at the start.
    writeEdits(editTarget());
}

void ColorWheelTool::setFullColorControlsVisible(bool visible)
{
    ui->pushButton_afterColor->setVisible(visible);
    ui->pushButton->setVisible(visible);
    ui->checkBox_FullColorMode->setVisible(visible);
}

void ColorWheelTool::setColorRowsVisible(bool visible)
{
    ui->frame->setVisible(visible);
    ui->frame_2->setVisible(visible);
    ui->frame_4->setVisible(visible);
    ui->frame_Color->setVisible(visible);
}

// Decides from zone and effect id which controls are visible, and returns editing to the top
// colour. A later branch may undo an earlier one, so the order matters.
void ColorWheelTool::applyKeyboardControls(int zone, int t)
{
    m_colorTarget = 0;
    ui->pushButton_beforeColor->setChecked(true);
    setFullColorControlsVisible(t != 0 && t != 10);

    if (hidesDirection(t)) {
        ui->frame_Direction->hide();
    } else {
        // All buttons are hidden first, so each branch below names just the ones its effect offers
        // and none stay from the previous effect.
        const QList<QAbstractButton *> buttons = m_directionGroup->buttons();
        for (QAbstractButton *button : buttons)
            button->hide();
        ui->frame_Direction->show();
        // Shows the given buttons and selects one of them as a preset; loadLightConfig puts the
        // stored direction in its place afterwards.
        auto offer = [this](std::initializer_list<QAbstractButton *> shown, int direction) {
            for (QAbstractButton *button : shown)
                button->show();
            onCurIndexChanged_LedDirection(direction);
        };
        // In zone 1 the effects 2, 4 and 5 have no choice of direction, so the row shown above is
        // hidden again.
        if (t == 2) {
            if (zone == 1)
                ui->frame_Direction->hide();
            else
                offer({ui->pushButton_Right, ui->pushButton_Left, ui->pushButton_Up, ui->pushButton_Down,
                       ui->pushButton_Gather, ui->pushButton_Dispersion},
                      0);
        } else if (t == 4 || t == 5) {
            if (zone == 1)
                ui->frame_Direction->hide();
            else
                offer({ui->pushButton_CW, ui->pushButton_UnCW}, 6);
        } else if (t == 7) {
            offer({ui->pushButton_Gather, ui->pushButton_Dispersion}, 4);
        } else if (t == 12) {
            offer({ui->pushButton_Up, ui->pushButton_Down}, 2);
        } else if (t == 15) {
            offer({ui->pushButton_CW, ui->pushButton_UnCW}, 6);
        }
    }

    ui->frame_SliderSpeed->setVisible(!(t == 0 || t == 10 || t == 12 || t == 100));
    // Has to stay after the general rules, because it overrides both the full colour controls and
    // the speed slider set above.
    if (t == 5 && zone == 1) {
        setFullColorControlsVisible(false);
        ui->frame_SliderSpeed->hide();
        ui->frame_SliderBrightness->hide();
    } else {
        // Brings the slider back after effect 5 in zone 1 has hidden it.
        ui->frame_SliderBrightness->show();
    }
}

// loadLightConfig calls this twice: first with fullColorOnly for the full colour controls, then at
// its end for the sliders and colour rows too.
void ColorWheelTool::applyMouseControls(int zone, int t, bool fullColorOnly)
{
    // The effect without colour rows has id 7 in zone 0 and id 3 in the other zones, so effect 3
    // in zone 1 is treated like effect 7 in zone 0.
    const int dpi = zone == 0 ? 7 : 3;
    bool fullColor = true;
    bool speed = true;
    bool colorRows = true;
    if (t == 0) {
        fullColor = false;
        speed = false;
    } else if (t == dpi) {
        fullColor = false;
        speed = false;
        colorRows = false;
    } else if (zone == 0 && t == 8) {
        // Effect 8 in zone 0 loses just the speed slider; its colour controls stay.
        speed = false;
    }
    setFullColorControlsVisible(fullColor);
    if (fullColorOnly)
        return;
    ui->frame_SliderBrightness->show();
    ui->frame_SliderSpeed->setVisible(speed);
    setColorRowsVisible(colorRows);
}

// ---- Live updates, save and OK -------------------------------------------------------

void ColorWheelTool::buildRecord()
{
    // The box is read again here, while the other values are already in the fields because their
    // slots put them there.
    m_ledModeType = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    copyFieldsToRecord();
}

// Overwrites the record field by field. A value put straight into m_colorData is lost here unless
// its m_led field is set as well.
void ColorWheelTool::copyFieldsToRecord()
{
    m_colorData.ledKeyboardOrSide = m_ledSelMode;
    m_colorData.ledType = m_ledType;
    m_colorData.ledBrightness = m_ledBrightness;
    m_colorData.ledSpeed = m_ledSpeed;
    m_colorData.ledModeR = m_ledModeR;
    m_colorData.ledModeG = m_ledModeG;
    m_colorData.ledModeB = m_ledModeB;
    m_colorData.ledBgR = m_ledBgR;
    m_colorData.ledBgG = m_ledBgG;
    m_colorData.ledBgB = m_ledBgB;
    m_colorData.ledDirection = m_ledDirection;
    m_colorData.ledModeType = m_ledModeType;
    m_colorData.ledOpenOrClose = m_ledOpenOrClose;
    m_colorData.ledUpdate = m_ledUpdate;
}

// Announces a change made by the user. The argument says what changed: 0 a colour, 1 the full
// colour box, 2 brightness, 3 speed, 4 direction.
void ColorWheelTool::updateLightConfig(int lightConfigChangedFrom)
{
    // Changes made by the program itself stop here: the slots and methods that fill the controls
    // end in this call too.
    if (!m_isSliderReady || m_isLoading)
        return;
    if (!isZoneOfDevice(m_ledSelMode))
        return;
    // On a keyboard, changes in zone 1 are announced only while the side light is selected.
    if (m_deviceType == 0 && !m_isSideLightSelected && m_ledSelMode == 1)
        return;
    // No preview for each step of a wheel drag; onSVColorAreaMouseIsPress calls again once the
    // button is up.
    if (m_isWheelPressed)
        return;
    buildRecord();
    // Only previewed: the profile gets the record with OK, together with
    // the device, so that a Cancel or a discarded change leaves the profile
    // as the device has it.
    emit sigLightConfigHaveChanged(lightConfigChangedFrom, m_ledSelMode);
}

// The record is built before the profile is tested, so m_colorData is current even if there is
// nowhere to store it.
void ColorWheelTool::saveLightConfig()
{
    buildRecord();
    if (!hasProfile() || !isZoneOfDevice(m_ledSelMode))
        return;
    // An item is identified by zone and effect. It may be missing when the panel shows defaults,
    // and then it is added.
    if (m_xml->hasLightItem(m_profilePath, profileKey(), m_ledSelMode, m_ledType))
        m_xml->updateLightItem(m_profilePath, profileKey(), m_ledSelMode, m_ledType, m_colorData);
    else
        m_xml->addLightItem(m_profilePath, profileKey(), m_colorData);
}

// Lets other code do just what the OK button does, including its test for a loaded effect.
void ColorWheelTool::saveLightEffect()
{
    on_pushButton_OK_clicked();
}

void ColorWheelTool::on_pushButton_OK_clicked()
{
    if (!m_effectPending || !isZoneOfDevice(m_ledSelMode)) {
        qCDebug(lcLightControls) << "light panel: no zone effect selected, nothing to apply";
        return;
    }
    // The profile is written before the signals go out, so a receiver that reads the profile finds
    // the new values.
    saveLightConfig();
    if (m_deviceType == 0) {
        if (m_ledSelMode == 0)
            emit sigSendSetKeyboardColorData();
        else
            emit sigSendSetSideColorData();
    } else if (m_deviceType == 1) {
        emit sigSendSetMouseColorData(m_ledSelMode);
    }
    // Notes the effect for the zone, in addition to the item's own values saved above.
    if (hasProfile())
        m_xml->setLightUsingIndex(m_profilePath, profileKey(), m_ledSelMode, m_colorData.ledType);
    // Sent with or without a profile; it does not depend on an outcome of the saving or of the
    // signals before it.
    emit sigSetLightEffectSuccessful();
}

void ColorWheelTool::on_pushButton_Cancel_clicked()
{
    // The fields and controls stay as they are; a receiver that wants the stored effect back has
    // to trigger a new load.
    emit sigLightCancelSettings(m_ledSelMode);
}

// ledOpenOrClose goes into its field as well, or the next copyFieldsToRecord would overwrite it.
// The other values last just until that copy, and the controls do not change.
void ColorWheelTool::setColorInfoData(const colorInfoData &data)
{
    m_colorData = data;
    m_ledOpenOrClose = data.ledOpenOrClose;
}

// ---- Colours ---------------------------------------------------------------------------

QColor ColorWheelTool::editTarget() const
{
    return m_colorTarget == 0 ? topColor() : bottomColor();
}

// Stores the three channels and drops the alpha value. A target of 0 is the top colour, anything
// else the bottom one.
void ColorWheelTool::setEditTarget(const QColor &color)
{
    if (m_colorTarget == 0) {
        m_ledModeR = color.red();
        m_ledModeG = color.green();
        m_ledModeB = color.blue();
    } else {
        m_ledBgR = color.red();
        m_ledBgG = color.green();
        m_ledBgB = color.blue();
    }
}

void ColorWheelTool::restyleTargetSwatch()
{
    if (m_colorTarget == 0)
        restyleTopSwatch();
    else
        restyleBottomSwatch();
}

void ColorWheelTool::restyleTopSwatch()
{
    // %4 occurs twice in the sheet, and one arg call fills both places. m_themeColor has to be an
    // "r, g, b" list, as it lands inside rgb().
    ui->pushButton_beforeColor->setStyleSheet(
        QString::fromLatin1(kColorButtonSheet).arg(m_ledModeR).arg(m_ledModeG).arg(m_ledModeB).arg(m_themeColor));
}

void ColorWheelTool::restyleBottomSwatch()
{
    ui->pushButton_afterColor->setStyleSheet(
        QString::fromLatin1(kColorButtonSheet).arg(m_ledBgR).arg(m_ledBgG).arg(m_ledBgB).arg(m_themeColor));
}

void ColorWheelTool::writeEdits(const QColor &color)
{
    const int values[] = {color.red(), color.green(), color.blue()};
    QLineEdit *edits[] = {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B};
    for (int i = 0; i < 3; ++i) {
        // Without the blocker each setText would run the textChanged slot, which would apply a mix
        // of the new red with the old green and blue.
        const QSignalBlocker blocker(edits[i]);
        edits[i]->setText(QString::number(values[i]));
    }
}

// An empty field or text that is no number counts as 0. The range is not checked, so callers that
// build a colour limit the result to 0 to 255.
int ColorWheelTool::editNumber(const QLineEdit *edit) const
{
    bool ok = false;
    const int n = edit->text().toInt(&ok);
    return ok ? n : 0;
}

void ColorWheelTool::applyColor(const QColor &color)
{
    // Whether this colour came from the edits is decided once, here: a
    // nested edit change must not turn it into a colour of another origin.
    const bool fromEdits = m_isFromNumberEdits;
    // While the wheel is held, the base colour stays, and so does the wheel's own marking below.
    if (!m_isWheelPressed)
        m_baseColor = color;
    // The typed field is rewritten as well: an emptied field reads 0, and 007 reads 7.
    writeEdits(color);
    // Has to be compared before setEditTarget replaces the old colour. The incoming colour is
    // rebuilt from its channels so that its alpha does not count as a change.
    const bool targetChanged = editTarget() != QColor(color.red(), color.green(), color.blue());
    setEditTarget(color);
    restyleTargetSwatch();
    if (!m_isWheelPressed) {
        m_svColorArea->resetRingPosition();
        // Matches the ring just reset, so its next report of 0 is not taken for a turn.
        m_lastRingValue = 0;
        // The wheel marks where the chosen or typed colour lies.
        m_svColorArea->showColor(color);
    }
    // Typing that leaves the number the same, such as 07 after 7, announces nothing. A click on a
    // swatch is announced even if its colour is already set.
    if (targetChanged || !fromEdits)
        updateLightConfig(0);
    m_isFromNumberEdits = false;
}

void ColorWheelTool::onColorItemSelcSignal(QColor color)
{
    applyColor(color);
}

void ColorWheelTool::onSVColorAreaMouseIsPress(bool isMousePress)
{
    // Set before the call: on a press updateLightConfig returns at once, on release it announces
    // the final colour one time.
    m_isWheelPressed = isMousePress;
    updateLightConfig(0);
}

// Follows the wheel without announcing a preview; the release of the mouse does that. The base
// colour moves along, so the ring later darkens the colour picked here.
void ColorWheelTool::onGetRGB(int r, int g, int b)
{
    const QColor color(r, g, b);
    m_baseColor = color;
    writeEdits(color);
    setEditTarget(color);
    restyleTargetSwatch();
}

void ColorWheelTool::onMoveingStatus(int valueRotate, int degRotate)
{
    Q_UNUSED(degRotate)
    // Every repaint reports the ring; only a moved ring changes the colour.
    if (valueRotate == m_lastRingValue)
        return;
    m_lastRingValue = valueRotate;
    // 0 is the ring's resting position after a reset and must not repaint the colour.
    if (valueRotate == 0)
        return;
    // The ring darkens: 0 would be full brightness and 100 black, and 50 gives 50 * 2.55 cut to
    // 127. Hue and saturation come from m_baseColor, which stays untouched here, so turning to
    // dark and back does not lose the colour.
    const int value = static_cast<int>((100 - valueRotate) * 2.55);
    const QColor color = QColor::fromHsv(m_baseColor.hsvHue(), m_baseColor.hsvSaturation(), qBound(0, value, 255), 255);
    writeEdits(color);
    setEditTarget(color);
    restyleTargetSwatch();
}

// Changes which of the two colours is edited. No light value changes, so no preview is announced.
void ColorWheelTool::onCurIndexChanged_LedBeforeOrAfterColor(int selIndex)
{
    m_colorTarget = selIndex == 1 ? 1 : 0;
    // Otherwise the ring would go on darkening the colour of the other button.
    m_baseColor = editTarget();
    restyleTargetSwatch();
    writeEdits(editTarget());
}

void ColorWheelTool::handleEditText(QLineEdit *edit, const QString &text, void (ColorWheelTool::*channelSlot)(int))
{
    bool ok = false;
    int n = text.toInt(&ok);
    // An empty field or a lone minus sign counts as 0 and is accepted. With 25 as the last number,
    // typing a 9 gives 259, which is refused, and the field returns to 25.
    if (!ok)
        n = 0;
    if (n > 255 || n < 0) {
        // Refused: the last accepted number goes back, and that change runs
        // through here again.
        edit->setText(QString::number(m_lastEditValue));
        return;
    }
    m_lastEditValue = n;
    (this->*channelSlot)(n);
}

void ColorWheelTool::on_lineEdit_R_textChanged(const QString &text)
{
    handleEditText(ui->lineEdit_R, text, &ColorWheelTool::onRedValueChangedSlot);
}

void ColorWheelTool::on_lineEdit_G_textChanged(const QString &text)
{
    handleEditText(ui->lineEdit_G, text, &ColorWheelTool::onGreenValueChangedSlot);
}

void ColorWheelTool::on_lineEdit_B_textChanged(const QString &text)
{
    handleEditText(ui->lineEdit_B, text, &ColorWheelTool::onBlueValueChangedSlot);
}

void ColorWheelTool::onRedValueChangedSlot(int redNum)
{
    // Marks the colour as typed, so that applyColor announces it only if it differs; applyColor
    // clears the mark at its end.
    m_isFromNumberEdits = true;
    // The changed channel comes checked from handleEditText; the other two are read from their
    // fields and limited here.
    applyColor(QColor(redNum, qBound(0, editNumber(ui->lineEdit_G), 255), qBound(0, editNumber(ui->lineEdit_B), 255)));
}

void ColorWheelTool::onGreenValueChangedSlot(int greenNum)
{
    m_isFromNumberEdits = true;
    applyColor(QColor(qBound(0, editNumber(ui->lineEdit_R), 255), greenNum, qBound(0, editNumber(ui->lineEdit_B), 255)));
}

void ColorWheelTool::onBlueValueChangedSlot(int blueNum)
{
    m_isFromNumberEdits = true;
    applyColor(QColor(qBound(0, editNumber(ui->lineEdit_R), 255), qBound(0, editNumber(ui->lineEdit_G), 255), blueNum));
}

// ---- Full colour, sliders, direction -------------------------------------------------

void ColorWheelTool::on_checkBox_FullColorMode_clicked()
{
    m_ledModeType = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    updateLightConfig(1);
}

void ColorWheelTool::onBrightnessSliderValueChanged(int valueBrightness)
{
    // The field follows the slider even during a load, when just the preview is held back. Code
    // that fills the sliders therefore sets the fields afterwards or from the same value.
    m_ledBrightness = valueBrightness;
    updateLightConfig(2);
}

void ColorWheelTool::onSpeedSliderValueChanged(int valueSpeed)
{
    m_ledSpeed = valueSpeed;
    updateLightConfig(3);
}

// Serves clicks as well as loads, which call it directly with the stored direction.
void ColorWheelTool::onCurIndexChanged_LedDirection(int selIndex)
{
    m_ledDirection = selIndex;
    const bool exclusive = m_directionGroup->exclusive();
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted while
    // all are cleared and then restored.
    m_directionGroup->setExclusive(false);
    const QList<QAbstractButton *> buttons = m_directionGroup->buttons();
    for (QAbstractButton *button : buttons)
        button->setChecked(false);
    // An id without a button leaves all of them unchecked, though m_ledDirection still holds it.
    if (QAbstractButton *button = m_directionGroup->button(selIndex))
        button->setChecked(true);
    m_directionGroup->setExclusive(exclusive);
    updateLightConfig(4);
}

// ---- User swatches --------------------------------------------------------------------

void ColorWheelTool::reloadUserColors()
{
    // Cleared first because addUserColor refuses a slot that already holds a swatch. With no
    // profile the grid is left with its add buttons.
    ui->widget_BasicColor->clearUserColors();
    if (!hasProfile())
        return;
    QList<CustomColorInfo> colors;
    m_xml->getCustomColorList(m_profilePath, profileKey(), colors);
    for (const CustomColorInfo &color : qAsConst(colors))
        ui->widget_BasicColor->addUserColor(color.index, color.colorR, color.colorG, color.colorB);
}

void ColorWheelTool::onAddColor(int addIndex)
{
    // The new swatch takes the colour shown in the edits, so it may be the top or the bottom one.
    const int r = qBound(0, editNumber(ui->lineEdit_R), 255);
    const int g = qBound(0, editNumber(ui->lineEdit_G), 255);
    const int b = qBound(0, editNumber(ui->lineEdit_B), 255);
    // A refused slot is not stored either, so the profile does not get a colour the grid does not
    // show.
    if (!ui->widget_BasicColor->addUserColor(addIndex, r, g, b))
        return;
    if (hasProfile())
        m_xml->addCustomColor(m_profilePath, profileKey(), addIndex, 1, r, g, b, 128);
}

// Removes just the stored entry; the swatch in the grid is not touched here.
void ColorWheelTool::onDeleteColor(int delIndex)
{
    if (hasProfile())
        m_xml->removeCustomColor(m_profilePath, profileKey(), QByteArray::number(delIndex));
}

// Acts on the grid alone and makes no call to the profile store.
void ColorWheelTool::resetUserColors()
{
    ui->widget_BasicColor->resetUserColors();
}

// ---- Focus of the edits --------------------------------------------------------------

bool ColorWheelTool::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == ui->lineEdit_R || watched == ui->lineEdit_G || watched == ui->lineEdit_B) {
            auto *edit = static_cast<QLineEdit *>(watched);
            // Remembered before any typing, so that handleEditText has this field's own number to
            // put back if the first keystroke is refused.
            m_lastEditValue = editNumber(edit);
            edit->setFocus();
        } else if (watched == this) {
            for (QLineEdit *edit : {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B})
                edit->clearFocus();
        }
    }
    // The press is only observed, not consumed: the base class lets it go on, so the edit still
    // places its cursor.
    return QWidget::eventFilter(watched, event);
}

// ---- Language and theme --------------------------------------------------------------

void ColorWheelTool::updataAllUI()
{
    // Covers the texts from the form. The slider captions were set in code, so they have to be
    // translated again separately.
    ui->retranslateUi(this);
    m_brightnessSlider->setCaptionTexts(tr("Brightness"), tr("Dark"), tr("Bright"));
    m_speedSlider->setCaptionTexts(tr("Speed"), tr("Slow"), tr("Fast"));
}

void ColorWheelTool::updateTheme()
{
    const ThemeColors theme = DDataManager::getInstance()->getThemeColors();
    // Has to be set before the swatches are restyled, since their hover and checked borders use
    // it.
    m_themeColor = theme.TextCheckedColor;
    m_svColorArea->setKnobColor(themeColor(theme.TextCheckedColor));
    restyleTopSwatch();
    restyleBottomSwatch();
    // The theme's text grey is too faint on some themes' fields and
    // buttons (the Light theme's): there it is darkened until it reads.
    auto readable = [&theme](const QString &background) {
        // The result depends on the background given, so the panel and the OK row each ask with
        // their own. It is returned in the "r, g, b" form the sheets expect.
        const QColor c = ReadableColor::readableOn(themeColor(theme.TextDefaultColor), themeColor(background));
        return QStringLiteral("%1, %2, %3").arg(c.red()).arg(c.green()).arg(c.blue());
    };
    setStyleSheet(QString::fromLatin1(kWheelPanelSheet)
                      .arg(readable(theme.DeviceRightBgColor), theme.DeviceRightBgColor, theme.TextCheckedColor,
                           theme.TextFont));
    // The OK row has its own sheet because its text is matched to the button colour and not to the
    // panel's background.
    ui->frame_5->setStyleSheet(QString::fromLatin1(kWheelOkRowSheet)
                                   .arg(theme.DeviceBorderColor, theme.DeviceControlDefaultColor,
                                        theme.DeviceControlHoverColor, readable(theme.DeviceControlDefaultColor),
                                        theme.TextCheckedColor, theme.TextFont));
    const QColor sliderText = themeColor(theme.DeviceColorToolSliderTextColor);
    for (SliderToolArea *slider : {m_brightnessSlider, m_speedSlider})
        slider->setThemeStyle(sliderText.red(), sliderText.green(), sliderText.blue(),
                              theme.DeviceColorToolSliderTopColor, theme.DeviceColorToolSliderBottomColor,
                              theme.TextFont);
}
