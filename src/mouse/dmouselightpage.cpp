/*
 * Shows the picture of a mouse model with its LED dots and lets the user pick a light zone: Around
 * (0), Scroll (1) or Logo (2). Scroll and Logo can each be linked to Around; the link is stored in
 * the profile and mirrored in two members, from which showZone works out the buttons that light up
 * together. Zone and link changes go out as signals. setXmlInfo has to come before loadLinkStatus,
 * or both links read as 0. The dots depend on the model's layout alone and are rebuilt by
 * loadMouseInfo.
 */
#include "dmouselightpage.h"
#include "ui_dmouselightpage.h"

#include "ddatamanager.h"
#include "mouselightbuttoncustom.h"
#include "mouselog.h"
#include "xmlinterface.h"

namespace {

// These numbers are used both for the link records in the store and in sigSelectMouseLightType, so
// they cannot be renumbered on one side only.
constexpr int kScrollZone = 1;
constexpr int kLogoZone = 2;

} // namespace

DMouseLightPage::DMouseLightPage(const QString &model, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMouseLightPage)
    , m_model(model)
{
    ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(700, 280);
    const QString picture = mouselayout::picturePath(model);
    if (picture.isEmpty())
        qCWarning(lcMouse) << "mouse light page: no picture name for the model" << model;
    // Quoted, so that a program folder with blanks or brackets still works.
    ui->frame_Mouse->setStyleSheet(picture.isEmpty() ? QString()
                                                     : QStringLiteral("border-image: url(\"%1\");").arg(picture));
    // Kept from the form, without effect: the links are the two buttons.
    for (QWidget *unused : std::initializer_list<QWidget *>{ui->line_Around, ui->line_Logo, ui->line_2, ui->line_1,
                                                            ui->line_Scroll, ui->checkBox_ScrollLink,
                                                            ui->checkBox_LogoLink})
        unused->hide();
    retranslateToolTips();
}

DMouseLightPage::~DMouseLightPage()
{
    delete ui;
}

void DMouseLightPage::loadMouseInfo(const QString &model)
{
    m_model = model;
    const QByteArray text = mouselayout::readText(model);
    if (text.isEmpty()) {
        qCWarning(lcMouse) << "mouse light page: no layout for the model" << model << "- no LED dots";
        // The empty text still goes through the parser step, because that is what removes the dots
        // of the model shown before.
        parseMouseInfo(QByteArray());
        return;
    }
    parseMouseInfo(text);
}

void DMouseLightPage::parseMouseInfo(const QByteArray &text)
{
    // Stays false until all dots are built, so an invalid layout leaves an empty page that does
    // not count as loaded.
    m_loaded = false;
    m_entries.clear();
    // Deletes the dots at once; the list has to be cleared right after, as it still holds their
    // addresses.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    const MouseLayoutFile layout = mouselayout::parse(text);
    if (!layout.valid)
        return;
    for (const MouseLedLayoutInfo &led : layout.leds) {
        // Entries and dots are appended in step, so the same position in both lists means the same
        // LED.
        m_entries.append(led);
        // Created after the form, so the dots lie over the picture.
        auto *dot = new mouseLightButtonCustom(this);
        dot->setButtonSize(led.Width, led.Height);
        // A negative size from the layout becomes 0 here.
        dot->setGeometry(led.PosX, led.PosY, qMax(0, led.Width), qMax(0, led.Height));
        dot->setButtonPos(led.PosX, led.PosY);
        dot->setIndexAndValid(led.Index, led.validStatus);
        // A child created after its parent is on screen stays hidden until it is shown explicitly.
        dot->show();
        m_buttons.append(dot);
    }
    m_loaded = true;
}

void DMouseLightPage::updateTheme()
{
    const ThemeColors colors = DDataManager::getInstance()->getThemeColors();
    ui->frame_bg->setStyleSheet(QStringLiteral("QFrame#frame_bg{border: 1px solid rgb(%1); background: rgb(%1);}")
                                    .arg(colors.DeviceMouseBgColor));
}

void DMouseLightPage::updataAllUI()
{
    ui->retranslateUi(this);
    // The tool tips are set by code and not taken from the form, so they are set again after the
    // form's texts.
    retranslateToolTips();
}

void DMouseLightPage::retranslateToolTips()
{
    ui->toolButton_ScrollType->setToolTip(tr("Scroll"));
    ui->toolButton_AroundType->setToolTip(tr("Light Around"));
    ui->toolButton_LogoType->setToolTip(tr("Logo"));
}

void DMouseLightPage::setXmlInfo(const QString &profilePath, xmlInterface *store)
{
    m_profilePath = profilePath;
    m_store = store;
}

// Only the value 1 disables the choice; any other number enables it.
void DMouseLightPage::setLightTypeSelectDisabled(int disabled)
{
    ui->frame_4->setEnabled(disabled != 1);
}

bool DMouseLightPage::isLightTypeSelectDisabled() const
{
    // Also true while the whole page is disabled, since Qt counts the children of a disabled
    // widget as disabled.
    return !ui->frame_4->isEnabled();
}

void DMouseLightPage::loadLinkStatus()
{
    const QByteArray key = QByteArray::number(m_profileIndex);
    // Without a store or path both links count as 0. The signals are sent all the same, so
    // listeners do not keep the links of an earlier profile.
    const bool readable = m_store && !m_profilePath.isEmpty();
    m_scrollLinkStatus = readable ? m_store->getLightLinkStatus(m_profilePath, key, kScrollZone) : 0;
    const bool scroll = m_scrollLinkStatus == 1;
    ui->toolButton_AroundType->setChecked(scroll);
    ui->toolButton_ScrollType->setChecked(scroll);
    ui->pushButton_LinkScroll->setChecked(scroll);
    emit sigScrollLinkStatus(m_scrollLinkStatus);

    m_logoLinkStatus = readable ? m_store->getLightLinkStatus(m_profilePath, key, kLogoZone) : 0;
    const bool logo = m_logoLinkStatus == 1;
    ui->toolButton_AroundType->setChecked(logo);
    ui->toolButton_LogoType->setChecked(logo);
    ui->pushButton_LinkLogo->setChecked(logo);
    emit sigLogoLinkStatus(m_logoLinkStatus);

    // Around ends up checked whatever the links are, as each of the two blocks above sets it to
    // its own link.
    ui->toolButton_AroundType->setChecked(true);
}

void DMouseLightPage::storeLinkStatus(int zone, int status)
{
    // The callers go on after this return: the new link then holds in the page and its signals,
    // but not in the file.
    if (!m_store || m_profilePath.isEmpty()) {
        qCWarning(lcMouse) << "mouse light page: no profile to store the link of zone" << zone;
        return;
    }
    m_store->setLightLinkStatus(m_profilePath, QByteArray::number(m_profileIndex), zone, status);
}

// With Scroll linked and Logo not, zone 0 or 1 lights Around and Scroll, while zone 2 lights Logo
// alone. With both linked, any zone lights all three, because Scroll and Logo meet through Around.
void DMouseLightPage::showZone(int zone)
{
    const bool scroll = m_scrollLinkStatus == 1;
    const bool logo = m_logoLinkStatus == 1;
    // A zone linked to Around lights up with it.
    if (zone == kScrollZone) {
        ui->toolButton_AroundType->setChecked(scroll);
        ui->toolButton_ScrollType->setChecked(true);
        ui->toolButton_LogoType->setChecked(scroll && logo);
    } else if (zone == kLogoZone) {
        ui->toolButton_AroundType->setChecked(logo);
        ui->toolButton_ScrollType->setChecked(scroll && logo);
        ui->toolButton_LogoType->setChecked(true);
    } else {
        // Any number other than 1 and 2 is treated as Around and stored as 0.
        zone = 0;
        ui->toolButton_AroundType->setChecked(true);
        ui->toolButton_ScrollType->setChecked(scroll);
        ui->toolButton_LogoType->setChecked(logo);
    }
    m_currentZone = zone;
}

void DMouseLightPage::on_toolButton_AroundType_clicked()
{
    showZone(0);
    emit sigSelectMouseLightType(0);
}

void DMouseLightPage::on_toolButton_ScrollType_clicked()
{
    showZone(kScrollZone);
    emit sigSelectMouseLightType(kScrollZone);
}

void DMouseLightPage::on_toolButton_LogoType_clicked()
{
    showZone(kLogoZone);
    emit sigSelectMouseLightType(kLogoZone);
}

void DMouseLightPage::on_pushButton_LinkScroll_clicked()
{
    const int status = ui->pushButton_LinkScroll->isChecked() ? 1 : 0;
    storeLinkStatus(kScrollZone, status);
    // Has to be set before the zone slots below run, because showZone reads it to decide what
    // lights up.
    m_scrollLinkStatus = status;
    emit sigScrollLinkStatus(status);
    if (status == 1) {
        // A selected Logo stays selected when Scroll is linked; from Scroll or Around the
        // selection moves to Around, which now stands for both.
        if (m_currentZone == kLogoZone) {
            on_toolButton_LogoType_clicked();
        } else {
            ui->toolButton_AroundType->setChecked(true);
            ui->toolButton_ScrollType->setChecked(true);
            on_toolButton_AroundType_clicked();
        }
        ui->pushButton_LinkScroll->setChecked(true);
        if (m_logoLinkStatus == 1)
            ui->toolButton_LogoType->setChecked(true);
        return;
    }
    ui->toolButton_ScrollType->setChecked(false);
    ui->pushButton_LinkScroll->setChecked(false);
    // Without a linked Logo, the zone follows what is still lit: Logo if its button is checked,
    // otherwise Around. Unlinking Scroll while it is the selected zone therefore ends at Around.
    // With Logo linked, the zone is left as it is.
    if (m_logoLinkStatus != 1) {
        if (!ui->toolButton_LogoType->isChecked()) {
            m_currentZone = 0;
            ui->toolButton_AroundType->setChecked(true);
        } else {
            m_currentZone = kLogoZone;
        }
    }
}

// Mirrors on_pushButton_LinkScroll_clicked with Scroll and Logo exchanged; a change to the rules
// of one belongs in the other too.
void DMouseLightPage::on_pushButton_LinkLogo_clicked()
{
    const int status = ui->pushButton_LinkLogo->isChecked() ? 1 : 0;
    storeLinkStatus(kLogoZone, status);
    m_logoLinkStatus = status;
    emit sigLogoLinkStatus(status);
    if (status == 1) {
        if (m_currentZone == kScrollZone) {
            on_toolButton_ScrollType_clicked();
        } else {
            ui->toolButton_AroundType->setChecked(true);
            ui->toolButton_LogoType->setChecked(true);
            on_toolButton_AroundType_clicked();
        }
        ui->pushButton_LinkLogo->setChecked(true);
        if (m_scrollLinkStatus == 1)
            ui->toolButton_ScrollType->setChecked(true);
        return;
    }
    ui->toolButton_LogoType->setChecked(false);
    ui->pushButton_LinkLogo->setChecked(false);
    if (m_scrollLinkStatus != 1) {
        // Here a lit Scroll button keeps its zone, and Around is the fallback.
        if (!ui->toolButton_ScrollType->isChecked()) {
            m_currentZone = 0;
            ui->toolButton_AroundType->setChecked(true);
        } else {
            m_currentZone = kScrollZone;
        }
    }
}
