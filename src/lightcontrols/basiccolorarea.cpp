/*
 * Shows a grid of small colour swatches: fixed presets above a row of user slots, each holding
 * either an add button or a user's colour. setColorAreaType builds the grid and has to come before
 * addUserColor, which refuses every slot until the buttons exist. Clicks leave the area as signals
 * carrying a colour or a slot number; storing colours is left to the receiver. A right click on a
 * user colour opens a bubble whose button frees the slot again.
 */
#include "basiccolorarea.h"

#include "arrowwidget.h"
#include "lightcontrolslog.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Swatches and add buttons share this size, so exchanging one for the other does not move the rest
// of the row.
const int kSwatchSide = 12;

const char kAreaSheet[] =
    "QPushButton{border-image: url(:/images/deviceLed/addColorDef.png);}"
    "QPushButton:hover, QPushButton:pressed{border-image: url(:/images/deviceLed/addColorSel.png);}";

// The bubble is a separate window without a parent, so the area's own sheet does not reach this
// button.
const char kDeleteButtonSheet[] =
    "QPushButton{border-image: url(:/images/macro/deleteDef.png);}"
    "QPushButton:hover, QPushButton:pressed{border-image: url(:/images/macro/deleteSel.png);}";

QList<QColor> panelPresets()
{
    return {QColor(255, 0, 0),   QColor(255, 128, 0), QColor(255, 255, 0), QColor(0, 255, 0),   QColor(0, 255, 255),
            QColor(0, 0, 255),   QColor(128, 0, 255), QColor(0, 0, 0),     QColor(255, 255, 255)};
}

} // namespace

// ---- BasicColorItem ---------------------------------------------------------

BasicColorItem::BasicColorItem(const QColor &color, QWidget *parent)
    : QLabel(parent)
{
    setFixedSize(kSwatchSide, kSwatchSide);
    setFocusPolicy(Qt::NoFocus);
    setColor(color);
}

// Keeps the stored colour and the picture in step: a click reports m_color, not what is painted.
void BasicColorItem::setColor(const QColor &color)
{
    m_color = color;
    QPixmap picture(kSwatchSide, kSwatchSide);
    picture.fill(color);
    setPixmap(picture);
    update();
}

// The right-button signal carries no data; the area identifies the swatch through sender().
void BasicColorItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit itemClickedSignal(m_color);
    else if (event->button() == Qt::RightButton)
        emit sigBasicColorItemMouseRightButtonPress();
}

void BasicColorItem::enterEvent(QEvent *event)
{
    QLabel::enterEvent(event);
    emit sigBasicColorItemMouseEnter();
    update();
}

void BasicColorItem::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit sigBasicColorItemMouseLeave();
    update();
}

// ---- deleteBasicColorItemTool -------------------------------------------------

deleteBasicColorItemTool::deleteBasicColorItemTool(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *button = new QPushButton(this);
    button->setObjectName(QStringLiteral("pushButton_DeleteColor"));
    button->setFixedSize(18, 18);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QString::fromLatin1(kDeleteButtonSheet));
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, &deleteBasicColorItemTool::sigDeleteBasicColor);
}

// ---- BasicColorArea -------------------------------------------------------------

BasicColorArea::BasicColorArea(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(QString::fromLatin1(kAreaSheet));
}

// Runs its body once. Either branch hands the new layout to a parent, which then owns it.
void BasicColorArea::ensureMainLayout()
{
    if (m_mainLayout)
        return;
    m_mainLayout = new QVBoxLayout;
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(2);
    // A form may have given the area a layout of its own: the rows go into it.
    if (auto *outer = qobject_cast<QBoxLayout *>(layout()))
        outer->addLayout(m_mainLayout);
    else
        setLayout(m_mainLayout);
}

BasicColorArea::~BasicColorArea()
{
    // The bubble has no parent.
    delete m_deleteBubble.data();
}

// Needs m_mainLayout to exist. The row is returned so that the caller can still insert swatches
// into it.
QHBoxLayout *BasicColorArea::addRow(const QList<QColor> &colors)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (const QColor &color : colors) {
        auto *item = new BasicColorItem(color, this);
        connect(item, &BasicColorItem::itemClickedSignal, this, &BasicColorArea::colorItemSelcSignal);
        m_presetItems.append(item);
        row->addWidget(item);
    }
    m_mainLayout->addLayout(row);
    return row;
}

// Works once per area; later calls are refused because the first one fills the lists. Type 0 gives
// two rows of five presets and 5 user slots, type 2 gives nine presets plus a default swatch in
// front and 9 slots, and any other value gives nine presets and 9 slots.
void BasicColorArea::setColorAreaType(int type)
{
    if (!m_addButtons.isEmpty() || !m_presetItems.isEmpty()) {
        qCWarning(lcLightControls) << "swatch grid: type already set to" << m_type << "- keeping it";
        return;
    }
    m_type = type;
    ensureMainLayout();
    int userSlots = 9;
    if (type == 0) {
        addRow({QColor(255, 0, 0), QColor(255, 128, 0), QColor(255, 255, 0), QColor(0, 255, 0), QColor(0, 255, 255)});
        addRow({QColor(255, 0, 255), QColor(128, 0, 255), QColor(0, 0, 255), QColor(0, 0, 0), QColor(255, 255, 255)});
        userSlots = 5;
    } else if (type == 2) {
        QHBoxLayout *row = addRow(panelPresets());
        // The default swatch has its own signal, so choosing it can be told from choosing the
        // black preset even when both are black.
        m_lcdDefaultItem = new BasicColorItem(QColor(0, 0, 0), this);
        connect(m_lcdDefaultItem, &BasicColorItem::itemClickedSignal, this,
                &BasicColorArea::colorItemSelcSignal_LcdDefColor);
        row->insertWidget(0, m_lcdDefaultItem);
    } else {
        addRow(panelPresets());
    }

    m_addButtonRow = new QHBoxLayout;
    m_addButtonRow->setContentsMargins(0, 0, 0, 0);
    m_addButtonRow->setSpacing(2);
    for (int slot = 0; slot < userSlots; ++slot) {
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("pushButton_AddColor%1").arg(slot));
        button->setFixedSize(kSwatchSide, kSwatchSide);
        button->setFocusPolicy(Qt::NoFocus);
        // The slot is captured by value, so each button reports its own number, which is also its
        // index in m_addButtons.
        connect(button, &QPushButton::clicked, this, [this, slot] { emit sigAddColor(slot); });
        m_addButtons.append(button);
        m_addButtonRow->addWidget(button);
    }
    m_mainLayout->addLayout(m_addButtonRow);
}

// m_userItems is in order of adding, not of slots: after filling slot 3 and then slot 0, slot 3 is
// at index 0. Hence the search by stored index.
BasicColorItem *BasicColorArea::userColorItem(int slot) const
{
    for (BasicColorItem *item : m_userItems) {
        if (item->getIndex() == slot)
            return item;
    }
    return nullptr;
}

// Returns false, with nothing changed, for an unknown or occupied slot. Components are clamped, so
// 300 becomes 255 and -5 becomes 0.
bool BasicColorArea::addUserColor(int slot, int r, int g, int b)
{
    if (slot < 0 || slot >= m_addButtons.size()) {
        qCWarning(lcLightControls) << "swatch grid: no user slot" << slot << "- colour left out";
        return false;
    }
    if (userColorItem(slot)) {
        qCWarning(lcLightControls) << "swatch grid: user slot" << slot << "holds a colour already - colour left out";
        return false;
    }
    auto *item = new BasicColorItem(QColor(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255)), this);
    item->setIndex(slot);
    connect(item, &BasicColorItem::itemClickedSignal, this, &BasicColorArea::colorItemSelcSignal);
    // Preset swatches lack this connection, which is why a right click cannot delete them.
    connect(item, &BasicColorItem::sigBasicColorItemMouseRightButtonPress, this,
            &BasicColorArea::onUserColorRightButtonPress);
    m_userItems.append(item);

    QPushButton *button = m_addButtons.at(slot);
    // Each slot has exactly one widget in the row, so layout index and slot number agree. For slot
    // 2 of 5, removal leaves four widgets and inserting at 2 restores five. The hidden button
    // stays in m_addButtons for later reuse.
    m_addButtonRow->removeWidget(button);
    button->hide();
    m_addButtonRow->insertWidget(slot, item, 0);
    m_addButtonRow->update();
    return true;
}

// Puts the button in front of the swatch in that slot, so the row is briefly one widget too long.
// The caller must remove the swatch, or the indexes of later slots would be off by one.
void BasicColorArea::restoreAddButton(int slot)
{
    if (slot < 0 || slot >= m_addButtons.size())
        return;
    QPushButton *button = m_addButtons.at(slot);
    m_addButtonRow->insertWidget(slot, button);
    button->show();
}

void BasicColorArea::onUserColorRightButtonPress()
{
    auto *item = qobject_cast<BasicColorItem *>(sender());
    if (!item)
        return;
    m_itemAwaitingDeletion = item;

    // One bubble at a time: the one of an earlier right click goes.
    if (m_deleteBubble) {
        // Hidden at once because deleteLater waits for the event loop.
        m_deleteBubble->hide();
        m_deleteBubble->deleteLater();
    }
    auto *tool = new deleteBasicColorItemTool;
    tool->setWindowOpacity(1.0);
    auto *bubble = new ArrowWidget(1);
    bubble->setObjectName(QStringLiteral("deleteColorBubble"));
    bubble->setWidgetSize(60, 60);
    bubble->setArrowPos(23);
    bubble->setCenterWidget(tool);
    connect(tool, &deleteBasicColorItemTool::sigDeleteBasicColor, this, &BasicColorArea::onDeleteUserColor);
    m_deleteBubble = bubble;
    // The net offset from the swatch's top left corner is (8 - 32, 16 - 76) = (-24, -60): a swatch
    // at (500, 400) on screen puts the bubble at (476, 340).
    bubble->move(item->mapToGlobal(QPoint(8, 16)) - QPoint(32, 76));
    bubble->show();
    bubble->activateWindow();
}

// Hides the bubble without deleting it, as its own button triggered this call; the next right
// click or the destructor deletes it.
void BasicColorArea::onDeleteUserColor()
{
    if (m_deleteBubble)
        m_deleteBubble->hide();
    BasicColorItem *item = m_itemAwaitingDeletion.data();
    // Cleared at once so that a repeated click finds no swatch and ends at the check below.
    m_itemAwaitingDeletion.clear();
    if (!item || !m_userItems.contains(item)) {
        qCDebug(lcLightControls) << "swatch grid: the swatch to delete is gone already";
        return;
    }
    const int slot = item->getIndex();
    restoreAddButton(slot);
    m_userItems.removeOne(item);
    m_addButtonRow->removeWidget(item);
    item->hide();
    item->deleteLater();
    m_addButtonRow->update();
    // Sent last, when the slot is already free, so a receiver may fill it again straight away.
    emit sigDeleteColor(slot);
}

// Empties every slot without sending sigDeleteColor. Each pass restores the button and removes its
// swatch, so the row is back to full length before the next slot is handled.
void BasicColorArea::clearUserColors()
{
    for (BasicColorItem *item : qAsConst(m_userItems)) {
        restoreAddButton(item->getIndex());
        m_addButtonRow->removeWidget(item);
        item->hide();
        item->deleteLater();
    }
    m_userItems.clear();
    m_itemAwaitingDeletion.clear();
    if (m_deleteBubble)
        m_deleteBubble->hide();
    if (m_addButtonRow)
        m_addButtonRow->update();
}

void BasicColorArea::resetUserColors()
{
    clearUserColors();
}

void BasicColorArea::setAddButtonsVisible(bool visible)
{
    for (int slot = 0; slot < m_addButtons.size(); ++slot) {
        // The button of a filled slot must stay hidden, or it would appear in addition to the
        // swatch that replaced it.
        if (!userColorItem(slot))
            m_addButtons.at(slot)->setVisible(visible);
    }
}

// Has an effect only after type 2 was set, since other types have no default swatch.
void BasicColorArea::setLcdDefaultColor(int r, int g, int b)
{
    if (m_lcdDefaultItem)
        m_lcdDefaultItem->setColor(QColor(qBound(0, r, 255), qBound(0, g, 255), qBound(0, b, 255)));
}
