// The lighting topic's custom light sets: the list of the profile's sets,
// painting a set on the keyboard picture, binding sets to the keyboard's two
// slots and sending a set's colours (0x09), and the default sets of a new
// profile.

#include "ddevicepage.h"

#include "cbnotice.h"
#include "colorwheeltool.h"
#include "ddatamanager.h"
#include "dcustomlightlistitem.h"
#include "devicepagelight.h"
#include "devicepagelog.h"
#include "keyboardbutcustom.h"
#include "keyboardpage.h"
#include "lightdealmain.h"
#include "mainhidinterface.h"
#include "modeltraits.h"
#include "protocol/lighting.h"
#include "ui_ddevicepage.h"
#include "xmlinterface.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

using namespace DevicePageLight;

namespace {

// These two words are also what setCustomLightRowUsing passes on to the profile file, and
// onCustomLightUsingStatus finds the sets in use by comparing with kUsing. Changing the spelling
// would stop sets stored earlier from being recognised.
const QString kUsing = QStringLiteral("Using");
const QString kUnUsing = QStringLiteral("UnUsing");

} // namespace

// Run before each painting of a set: paintCustomLightKeys touches only the keys that have an item,
// so the others would otherwise keep the colour of the set shown before. Grid cells without a key
// are skipped.
void DDevicePage::setAllCustomLightKeysOff()
{
    if (!m_keyboardPage)
        return;
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridColumns; ++c)
            if (keyboardButCustom *key = m_keyboardPage->keyGrid[r][c])
                key->setLightColor(offKeyColor());
}

// Callers choose alpha by purpose: kShownAlpha when a set is only displayed, kSentAlpha when the
// keys are about to be read by sendCustomLight.
void DDevicePage::paintCustomLightKeys(const QList<CustomLightKeyInfo> &items, int alpha)
{
    if (!m_keyboardPage)
        return;
    for (const CustomLightKeyInfo &item : items) {
        // An item off the grid belongs to no key.
        if (!inGrid(item.indexX, item.indexY)) {
            qCWarning(lcDevicePage) << "custom light item off the key grid ignored:" << item.keyCode << item.indexX
                                    << item.indexY;
            continue;
        }
        // indexX is the row and indexY the column. Each channel is clamped because QColor turns
        // invalid on a value outside 0 to 255; 300 becomes 255 and -5 becomes 0.
        if (keyboardButCustom *key = m_keyboardPage->keyGrid[item.indexX][item.indexY])
            key->setLightColor(QColor(qBound(0, item.colorR, 255), qBound(0, item.colorG, 255),
                                      qBound(0, item.colorB, 255), alpha));
    }
}

void DDevicePage::clearCustomLightList()
{
    m_customLightListLayout = ui->verticalLayout_39;
    if (!m_customLightListLayout)
        return;
    // The last entry of the layout is not a row and stays. With three rows the count is 4 and n is
    // 3; an empty layout gives -1 and the loop does not run.
    const int n = m_customLightListLayout->count() - 1;
    for (int i = 0; i < n; ++i) {
        // Taking an entry moves the rest up, so index 0 is always the next one. The caller owns
        // what takeAt returns, hence the delete below, which does not destroy the row widget
        // itself.
        QLayoutItem *item = m_customLightListLayout->takeAt(0);
        if (QWidget *w = item->widget()) {
            // deleteLater acts only once control is back in the event loop; hiding the row makes
            // it vanish from the list at once.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

// Rebuilds the list for the current profile: old rows go, one row per stored set is created and
// connected, one is selected, and then the colours of the set in use are painted and handed to the
// light engine. It does not call sendCustomLight.
void DDevicePage::loadCustomLightList()
{
    setAllCustomLightKeysOff();
    const QByteArray idx = QByteArray::number(m_currentProfileIndex);
    int usingIndex = m_xml ? m_xml->getUsingCustomLedIndex(m_profileXmlPath, idx) : -1;
    // Without a store, or when the store answers -1, set 0 is taken.
    if (usingIndex == -1)
        usingIndex = 0;
    clearCustomLightList();
    // The old rows are already due for deletion, so the pointers to them are dropped before new
    // rows are added.
    m_customLightItems.clear();
    m_selectedCustomLight = nullptr;

    QList<CustomLightInfo> sets;
    if (m_xml)
        m_xml->getCustomLedList(m_profileXmlPath, idx, sets);
    for (const CustomLightInfo &info : qAsConst(sets)) {
        auto *row = new DCustomLightListItem(ui->scrollAreaWidgetContents_3);
        connect(row, &DCustomLightListItem::sigCustomLightItemMouseClicked, this,
                &DDevicePage::onCustomLightItemMouseClicked);
        connect(row, &DCustomLightListItem::sigCustomLightUsingStatus, this, &DDevicePage::onCustomLightUsingStatus);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty, this,
                &DDevicePage::onModifyCustomLightItemNameIsEmpty);
        connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess, this,
                &DDevicePage::onModifyCustomLightItemNameSuccess);
        row->setXmlInfo(m_profileXmlPath, m_xml);
        row->setInfo(QString::number(m_currentProfileIndex), QString::fromUtf8(info.index),
                     QString::fromUtf8(info.name), QString::fromUtf8(info.isUsing), info.usingFlagIndex);
        // Inserting before the last entry keeps that entry at the end and the rows in the order of
        // the file.
        m_customLightListLayout->insertWidget(m_customLightListLayout->count() - 1, row, 0);
        if (!m_selectedCustomLight && row->getIndex().toInt() == usingIndex) {
            m_selectedCustomLight = row;
            row->setSelected(true);
        }
        m_customLightItems.append(row);
    }
    // When no row carries the index in use, the first one is selected, so a list with rows always
    // has a selection.
    if (!m_selectedCustomLight && !m_customLightItems.isEmpty()) {
        m_selectedCustomLight = m_customLightItems.first();
        m_selectedCustomLight->setSelected(true);
    }
    m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    QList<CustomLightKeyInfo> items;
    if (m_xml)
        m_xml->getCustomLedItems(m_profileXmlPath, idx, QByteArray::number(usingIndex), items);
    paintCustomLightKeys(items, kShownAlpha);
    handKeyGridToLightEngine();
    m_lightDealMain->loadCustomLightFromKeys();
}

// Shows the clicked set without sending its colours. The row is taken from sender(), not from the
// arguments, so this must be reached through a row's signal. A click on the row already selected
// changes nothing.
void DDevicePage::onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName)
{
    if (refuseUnloadedDevice())
        return;
    Q_UNUSED(strCustomLightIndex)
    Q_UNUSED(strCustomLightName)
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row || !m_customLightItems.contains(row) || row == m_selectedCustomLight)
        return;
    if (m_keyboardPage)
        m_keyboardPage->clearMultiSelection();
    m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    for (DCustomLightListItem *other : qAsConst(m_customLightItems))
        other->setSelected(other == row);
    m_selectedCustomLight = row;
    setAllCustomLightKeysOff();
    QList<CustomLightKeyInfo> items;
    if (m_xml)
        m_xml->getCustomLedItems(m_profileXmlPath, QByteArray::number(m_currentProfileIndex),
                                 row->getIndex().toUtf8(), items);
    paintCustomLightKeys(items, kShownAlpha);
    m_lightDealMain->loadCustomLightFromKeys();
}

// Updates the row first, then writes the file from what the row reports, so the order matters.
// When on is false, slot is ignored and -1 is stored as the flag.
void DDevicePage::setCustomLightRowUsing(DCustomLightListItem *row, bool on, int slot)
{
    row->setUsingChecked(on);
    row->setUsingStatus(on ? kUsing : kUnUsing);
    row->setUsingFlagIndex(on ? slot : -1);
    if (m_xml)
        m_xml->setCustomLedUsing(m_profileXmlPath, QByteArray::number(m_currentProfileIndex),
                                 row->getIndex().toUtf8(), row->getUsingStatus().toUtf8(),
                                 row->getUsingFlagIndex());
}

// Handles the use switch of a row: the row becomes the selected one, then its set is either
// released and its slot blanked, or given a slot and sent. At most one other set stays in use
// beside a newly used one.
void DDevicePage::onCustomLightUsingStatus(bool isUsing)
{
    if (refuseUnloadedDevice())
        return;
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    if (!row || !m_customLightItems.contains(row))
        return;
    for (DCustomLightListItem *other : qAsConst(m_customLightItems))
        other->setSelected(other == row);
    m_selectedCustomLight = row;
    m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    const QString index = row->getIndex();

    if (!isUsing) {
        // Read before the release below, which overwrites the row's flag with -1; the old number
        // is still needed to blank that slot on the keyboard.
        const int oldSlot = row->getUsingFlagIndex();
        setCustomLightRowUsing(row, false, -1);
        showCustomLightKeys(index, oldSlot, true);
        return;
    }

    // The other sets in use, in list order.
    QList<DCustomLightListItem *> inUse;
    for (DCustomLightListItem *other : qAsConst(m_customLightItems))
        if (other != row && other->getUsingStatus() == kUsing)
            inUse.append(other);
    // With no other set in use the new one gets slot 0.
    int slot = 0;
    if (inUse.size() >= 2) {
        // The keyboard has two slots. The set kept is the first one holding
        // slot 0 (else the first in use); every other set in use is released,
        // so a file with two sets in use and none in slot 1 is repaired too.
        DCustomLightListItem *kept = inUse.first();
        for (DCustomLightListItem *other : qAsConst(inUse))
            if (other->getUsingFlagIndex() == 0) {
                kept = other;
                break;
            }
        for (DCustomLightListItem *other : qAsConst(inUse))
            if (other != kept)
                setCustomLightRowUsing(other, false, -1);
        // The new set takes the slot the kept one does not hold. If A is in slot 1 and B in slot
        // 0, B is kept, A is released and the new set gets slot 1. If both claim slot 1, the first
        // is kept and the new set gets 0.
        slot = kept->getUsingFlagIndex() == 1 ? 0 : 1;
    } else if (inUse.size() == 1) {
        slot = inUse.first()->getUsingFlagIndex() == 0 ? 1 : 0;
    }
    setCustomLightRowUsing(row, true, slot);
    showCustomLightKeys(index, slot, false);
}

void DDevicePage::onModifyCustomLightItemNameIsEmpty()
{
    if (m_notice)
        m_notice->showNotice(tr("Custom light name can't be empty"), noticePosition());
}

void DDevicePage::onModifyCustomLightItemNameSuccess()
{
    // The row reports success only after reading the name back from the
    // file; a row of another list (a profile switched meanwhile) says
    // nothing here.
    auto *row = qobject_cast<DCustomLightListItem *>(sender());
    // Only a row that has left the list is silenced; a sender that is no row at all still leads to
    // the notice.
    if (row && !m_customLightItems.contains(row))
        return;
    if (m_notice)
        m_notice->showNotice(tr("Modify custom light name successful"), noticePosition());
}

// The key grid doubles as the send buffer: the set is painted on the picture and sendCustomLight
// reads the colours back from there. With blankOnly the keys stay off, so the picture goes dark
// along with the slot.
void DDevicePage::showCustomLightKeys(QString index, int deviceSlot, bool blankOnly)
{
    setAllCustomLightKeysOff();
    if (!blankOnly && m_xml) {
        QList<CustomLightKeyInfo> items;
        m_xml->getCustomLedItems(m_profileXmlPath, QByteArray::number(m_currentProfileIndex), index.toUtf8(), items);
        paintCustomLightKeys(items, kSentAlpha);
    }
    sendCustomLight(deviceSlot);
}

void DDevicePage::writeCustomLightPacket(int deviceSlot, int packetNumber, const QByteArray &values)
{
    HidReport report;
    protocol::CustomLightPacket{deviceSlot & 0xFF, packetNumber, values}.encode(report.data());
    // A missing device counts as a failed write. The failure is only logged, so sendCustomLight
    // carries on with the next packet.
    if (!m_currentHid || m_currentHid->writeCmdData(report.data(), HidReport::Size) < 0)
        qCWarning(lcDevicePage) << "USB serial port [Write custom-Led] Failed ...";
}

// Streams the grid row by row as red, green and blue bytes, split into numbered packets, then
// sends the colour wheel's current light record and saves it.
void DDevicePage::sendCustomLight(int deviceSlot)
{
    using Packet = protocol::CustomLightPacket;
    QByteArray pending;
    int packet = 0;
    int keyNumber = 0;
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            keyboardButCustom *key = m_keyboardPage ? m_keyboardPage->keyGrid[r][c] : nullptr;
            // A cell without a key still contributes three zero bytes; leaving it out would shift
            // the colours of all later keys.
            const QColor color = key ? key->getLightColor() : QColor(0, 0, 0);
            pending.append(char(color.red()));
            pending.append(char(color.green()));
            pending.append(char(color.blue()));
            ++keyNumber;
            // The second condition flushes a last packet that is not full. Were there 10 keys at 4
            // per packet, packets would leave after keys 4, 8 and 10.
            if (keyNumber % Packet::KeysPerPacket == 0 || keyNumber == Packet::Keys) {
                writeCustomLightPacket(deviceSlot, packet++, pending);
                pending.clear();
            }
        }
    }
    // Blocks the calling thread for 5 ms between the last colour packet and the 0x07 command.
    QThread::msleep(5);
    const colorInfoData rec = m_colorWheelTool->getColorInfoData();
    send0x07Cmd(rec);
    m_colorWheelTool->saveLightConfig();
    m_keyboardLedType = rec.ledType;
}

// Takes a slot number, not a set index: rows are matched by their using flag and the colours are
// fetched by the same flag. If no row holds the slot, the selection ends up null.
void DDevicePage::funCustomLightItemChanged(int usingCustomIndex)
{
    if (m_isDeviceUnloaded)
        return;
    DCustomLightListItem *found = nullptr;
    for (DCustomLightListItem *row : qAsConst(m_customLightItems)) {
        const bool match = row->getUsingFlagIndex() == usingCustomIndex;
        row->setSelected(match);
        if (match)
            found = row;
    }
    // The set is already shown, so the key selection and colours are left as they are.
    if (found == m_selectedCustomLight)
        return;
    if (m_keyboardPage)
        m_keyboardPage->clearMultiSelection();
    m_lightDealMain->clearLed_WaveFullColor_TabSaveUpdateAll();
    m_selectedCustomLight = found;
    setAllCustomLightKeysOff();
    QList<CustomLightKeyInfo> items;
    if (m_xml)
        m_xml->getCustomLedItemsByUsingFlag(m_profileXmlPath, QByteArray::number(m_currentProfileIndex),
                                            QByteArray::number(usingCustomIndex), items);
    paintCustomLightKeys(items, kShownAlpha);
    m_lightDealMain->loadCustomLightFromKeys();
}

// Maps a key count to a file name; several counts share one file. A count of 69 gives suffix 84
// and so customLightDefaultConfig_84.xml.
QString DDevicePage::customLightDefaultFile(const QString &model, int keyCount)
{
    // The file of the key count: customLightDefaultConfig_<suffix>.xml,
    // without a suffix for the counts that have none of their own.
    QString suffix;
    switch (keyCount) {
    case 84:
    case 69:
        suffix = QStringLiteral("84");
        break;
    case 97:
    case 98:
    case 99:
    case 100:
        suffix = QStringLiteral("98");
        break;
    case 83:
    case 68:
    case 61:
    case 34:
    case 82:
    case 81:
    case 21:
        suffix = QString::number(keyCount);
        break;
    default:
        // Returns before the model's own file is looked at, so that replacement applies only to
        // counts with a suffix.
        return QStringLiteral("customLightDefaultConfig.xml");
    }
    // Some models have a file of their own in place of their key count's.
    const ModelCustomLightFile &own = modelTraits(model).customLightFile;
    // The comparison is with the suffix, not the key count: a model replacing "84" is matched with
    // 84 keys and with 69. A null entry means the model has no replacement.
    if (own.replaces && suffix == QLatin1String(own.replaces))
        suffix = QString::fromLatin1(own.own);
    return QStringLiteral("customLightDefaultConfig_%1.xml").arg(suffix);
}

// Copies the default items of set setIndex into the set of the same number in the given profile.
// Each failure on the way returns quietly and adds nothing.
void DDevicePage::addDefaultCustomLights(int profileIndex, int setIndex)
{
    if (!m_xml)
        return;
    QString fileName = QStringLiteral("customLightDefaultConfig.xml");
    if (m_currentHidInfo.hidName[0]) {
        const QString model = QString::fromLatin1(m_currentHidInfo.hidName);
        // A model absent from the map counts as 0 keys, which leads to the file without a suffix,
        // the same one used when the device has no name.
        fileName = customLightDefaultFile(model, DDataManager::getInstance()->getKeyNumMap().value(model, 0));
    }
    // The store reads files only: the resource is copied out first. A model
    // whose file is not shipped gets no items.
    QTemporaryDir dir;
    if (!dir.isValid())
        return;
    const QString copy = dir.path() + QLatin1Char('/') + fileName;
    if (!QFile::copy(QStringLiteral(":/images/configDir/") + fileName, copy))
        return;
    QList<CustomLightKeyInfo> items;
    m_xml->getDefaultCustomLedItems(copy, QByteArray::number(setIndex), items);
    const QByteArray idx = QByteArray::number(profileIndex);
    const QByteArray set = QByteArray::number(setIndex);
    for (const CustomLightKeyInfo &item : qAsConst(items))
        m_xml->addCustomLedItem(m_profileXmlPath, idx, set, item);
}
