// Light zones and their effects, colour swatches and custom light sets.

#include "xmlinterface_p.h"

using namespace xmlstore;

// ---- Light zones ------------------------------------------------------------------------

namespace {

// The element of zone 0, 1 or 2 (light0, light1, light2) of the profile.
TiXmlElement *zoneElement(TiXmlElement *profile, int zone)
{
    static const char *const names[] = {"light0", "light1", "light2"};
    // The range check runs before the array is indexed, so zone 3 or -1 gives null instead of a
    // read past the three names. A null profile is accepted too, which lets callers pass the
    // result of a failed profile lookup straight in.
    if (!profile || zone < 0 || zone > 2)
        return nullptr;
    return profile->FirstChildElement(names[zone]);
}

// The item of the effect effectId in a zone of the profile.
TiXmlElement *lightItem(TiXmlElement *config, int zone, int effectId)
{
    // A missing profile, a zone outside 0 to 2 and an absent zone element all arrive here as a
    // null parent, which the lookup answers with null. Callers therefore have one null check to
    // make. When two items carry the same ledType, the first in file order is the one found.
    return findItemByNumber(zoneElement(config, zone), "ledType", effectId);
}

} // namespace

// The zone comes from the record itself (ledKeyboardOrSide), not from a parameter. The item goes
// to the end of the zone without a search for one of the same ledType; since lookups return the
// first match, a caller that wants one item per effect asks hasLightItem first.
void xmlInterface::addLightItem(const QString &path, const XmlText &key, const colorInfoData &data)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        // LinkEndChild takes over the new element, so nothing here deletes it. The item is built
        // after the zone is found; without a zone nothing is allocated, though the profile is
        // still saved.
        if (TiXmlElement *zone = zoneElement(config, data.ledKeyboardOrSide))
            zone->LinkEndChild(newItem(data, kLightFields));
    });
}

// Gives false and leaves data as the caller passed it when the profile, the zone or the effect is
// missing.
bool xmlInterface::getLightItem(const QString &path, const XmlText &key, int zone, int effectId,
                                colorInfoData &data)
{
    LockedFrame f(d.get(), path);
    const TiXmlElement *item = lightItem(f.top(key.c_str()), zone, effectId);
    if (!item)
        return false;
    // The fields are copied out while the frame still holds the lock: item points into the shared
    // document and must not be used after f is gone.
    readFields(item, data, kLightFields);
    return true;
}

void xmlInterface::updateLightItem(const QString &path, const XmlText &key, int zone, int effectId,
                                   const colorInfoData &data)
{
    // Sets the attributes in place: the item keeps its other attributes and
    // the place of each one it has.
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        // A missing effect is not created here; adding one is the job of addLightItem.
        if (TiXmlElement *item = lightItem(config, zone, effectId))
            writeFields(item, data, kLightFields);
    });
}

bool xmlInterface::hasLightItem(const QString &path, const XmlText &key, int zone, int effectId)
{
    LockedFrame f(d.get(), path);
    return lightItem(f.top(key.c_str()), zone, effectId);
}

// Sets the switch of a single effect item. The zone element has an attribute of the same name,
// which setLightOpenOrClose writes on light0; the two values are independent of each other.
void xmlInterface::setLightItemOpenOrClose(const QString &path, const XmlText &key, int zone,
                                           int effectId, int value)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        if (TiXmlElement *item = lightItem(config, zone, effectId))
            item->SetAttribute("ledOpenOrClose", value);
    });
}

int xmlInterface::getLightItemOpenOrClose(const QString &path, const XmlText &key, int zone,
                                          int effectId)
{
    LockedFrame f(d.get(), path);
    const TiXmlElement *item = lightItem(f.top(key.c_str()), zone, effectId);
    // An effect that isn't in the zone reads as 0, the same answer as an item that stores 0. Use
    // hasLightItem where the difference matters.
    return item ? textToInt(item->Attribute("ledOpenOrClose")) : 0;
}

namespace {

// Reads an integer attribute of a zone element, def when anything is missing.
int zoneAttribute(xmlInterface::Private *d, const QString &path, const char *key, int zone,
                  const char *name, int def)
{
    LockedFrame f(d, path);
    const TiXmlElement *z = zoneElement(f.top(key), zone);
    const char *v = z ? z->Attribute(name) : nullptr;
    // The text belongs to the document, so it is turned into a number before the frame releases
    // the file and the lock.
    return v ? textToInt(v) : def;
}

// Sets an integer attribute of a zone element (added after the others when
// new); saves when the profile was found.
void setZoneAttribute(xmlInterface::Private *d, const QString &path, const char *key, int zone,
                      const char *name, int value)
{
    changeProfile(d, path, key, [&](TiXmlElement *config) {
        if (TiXmlElement *z = zoneElement(config, zone))
            z->SetAttribute(name, value);
    });
}

} // namespace

int xmlInterface::getLightUsingIndex(const QString &path, const XmlText &key, int zone)
{
    // The fallback is 1 here, while the other zone getters fall back to 0. A profile without the
    // zone or the attribute thus reports index 1.
    return zoneAttribute(d.get(), path, key.c_str(), zone, "usingIndex", 1);
}

void xmlInterface::setLightUsingIndex(const QString &path, const XmlText &key, int zone, int value)
{
    setZoneAttribute(d.get(), path, key.c_str(), zone, "usingIndex", value);
}

int xmlInterface::getLightOpenOrClose(const QString &path, const XmlText &key)
{
    // The zone is fixed at 0: this switch is kept once per profile, on light0, and the setter must
    // use the same zone for the value to be read back.
    return zoneAttribute(d.get(), path, key.c_str(), 0, "ledOpenOrClose", 0);
}

void xmlInterface::setLightOpenOrClose(const QString &path, const XmlText &key, int value)
{
    setZoneAttribute(d.get(), path, key.c_str(), 0, "ledOpenOrClose", value);
}

int xmlInterface::getSynchronizeStatus(const QString &path, const XmlText &key)
{
    // Also one value per profile, kept on light0 like the light switch above.
    return zoneAttribute(d.get(), path, key.c_str(), 0, "SynchronizeStatus", 0);
}

void xmlInterface::setSynchronizeStatus(const QString &path, const XmlText &key, int value)
{
    setZoneAttribute(d.get(), path, key.c_str(), 0, "SynchronizeStatus", value);
}

int xmlInterface::getLightLinkStatus(const QString &path, const XmlText &key, int zone)
{
    // Unlike the synchronize status, the link status is kept separately on each zone, so the zone
    // passed here must match the one given to the setter.
    return zoneAttribute(d.get(), path, key.c_str(), zone, "linkStatus", 0);
}

void xmlInterface::setLightLinkStatus(const QString &path, const XmlText &key, int zone, int value)
{
    setZoneAttribute(d.get(), path, key.c_str(), zone, "linkStatus", value);
}

// ---- Colour swatches ----------------------------------------------------------------------

void xmlInterface::addCustomColor(const QString &path, const XmlText &key, int index,
                                  int actionStatus, int colorR, int colorG, int colorB,
                                  int transparentNum)
{
    // The values are matched to the record by position, so this list has to follow the order of
    // the record's fields. All but the first two are plain numbers of the same type, and a swap
    // would compile unnoticed.
    const CustomColorInfo color{index, actionStatus, colorR, colorG, colorB, transparentNum};
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        // The swatch is added to an existing customColor element; a profile without one gets no
        // swatch, because the container is not created here.
        if (TiXmlElement *colors = config->FirstChildElement("customColor"))
            colors->LinkEndChild(newItem(color, kColorFields));
    });
}

void xmlInterface::getCustomColorList(const QString &path, const XmlText &key,
                                      QList<CustomColorInfo> &list)
{
    LockedFrame f(d.get(), path);
    // When the profile or its customColor element is missing, readList is not reached and list
    // keeps whatever the caller had in it.
    if (const TiXmlElement *colors = firstChild(f.top(key.c_str()), "customColor"))
        readList(colors, "item", kColorFields, list);
}

void xmlInterface::removeCustomColor(const QString &path, const XmlText &key, const XmlText &index)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        TiXmlElement *colors = config->FirstChildElement("customColor");
        // The index is compared as text, so "1" does not match a stored "01", and one call removes
        // at most one swatch. A null colors is fine for the lookup, and a found item implies that
        // colors exists. RemoveChild also deletes the element, so item is dangling afterwards.
        if (TiXmlElement *item = findByAttribute(colors, "item", "index", index.c_str()))
            colors->RemoveChild(item);
    });
}

// ---- Custom light sets ------------------------------------------------------------------------

namespace {

// Finds a set by the exact text of its index. A null config or a profile without customLight gives
// null, so both the readers and the writers can use it without checks of their own.
TiXmlElement *customLedSet(TiXmlElement *config, const char *set)
{
    return findByAttribute(firstChild(config, "customLight"), "customLed", "index", set);
}

} // namespace

void xmlInterface::addCustomLed(const QString &path, const XmlText &key, const XmlText &index,
                                const XmlText &name, const XmlText &isUsing, int usingFlagIndex)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        // The set is allocated inside this check, so a profile without customLight leaves no
        // unowned element behind. Linking it hands it to the document.
        if (TiXmlElement *light = config->FirstChildElement("customLight")) {
            auto *set = new TiXmlElement("customLed");
            set->SetAttribute("index", index.c_str());
            set->SetAttribute("name", name.c_str());
            set->SetAttribute("isUsing", isUsing.c_str());
            // The flags of the other sets stay as they are. A caller that gives this set a slot
            // already held by another has to update that one itself through setCustomLedUsing.
            set->SetAttribute("usingFlagIndex", usingFlagIndex);
            light->LinkEndChild(set);
        }
    });
}

void xmlInterface::addCustomLedItem(const QString &path, const XmlText &key, const XmlText &set,
                                    const CustomLightKeyInfo &info)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        // Each call adds one key and saves the file once; the key goes after those already in the
        // set, with no check for a duplicate.
        if (TiXmlElement *s = customLedSet(config, set.c_str()))
            s->LinkEndChild(newItem(info, kLightKeyFields));
    });
}

void xmlInterface::getCustomLedList(const QString &path, const XmlText &key,
                                    QList<CustomLightInfo> &list)
{
    LockedFrame f(d.get(), path);
    // This reads the sets themselves; the keys inside one are fetched separately with
    // getCustomLedItems.
    if (const TiXmlElement *light = firstChild(f.top(key.c_str()), "customLight"))
        readList(light, "customLed", kLightSetFields, list);
}

void xmlInterface::getCustomLedItems(const QString &path, const XmlText &key, const XmlText &set,
                                     QList<CustomLightKeyInfo> &list)
{
    LockedFrame f(d.get(), path);
    if (const TiXmlElement *s = customLedSet(f.top(key.c_str()), set.c_str()))
        readList(s, nullptr, kLightKeyFields, list);
}

void xmlInterface::getCustomLedItemsByUsingFlag(const QString &path, const XmlText &key,
                                                const XmlText &usingFlag,
                                                QList<CustomLightKeyInfo> &list)
{
    LockedFrame f(d.get(), path);
    // The flag is compared as text here, while getUsingCustomLedIndex compares it as a number: a
    // stored "01" counts as slot 1 there but is not found by "1" here. If several sets share a
    // flag, the first in file order is read.
    const TiXmlElement *s = findByAttribute(firstChild(f.top(key.c_str()), "customLight"),
                                            "customLed", "usingFlagIndex", usingFlag.c_str());
    if (s)
        readList(s, nullptr, kLightKeyFields, list);
}

void xmlInterface::setCustomLedName(const QString &path, const XmlText &key, const XmlText &set,
                                    const XmlText &name)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        // Only the name changes. Sets are looked up by index, so a rename does not affect later
        // calls for the same set.
        if (TiXmlElement *s = customLedSet(config, set.c_str()))
            s->SetAttribute("name", name.c_str());
    });
}

void xmlInterface::setCustomLedUsing(const QString &path, const XmlText &key, const XmlText &set,
                                     const XmlText &isUsing, int usingFlagIndex)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        if (TiXmlElement *s = customLedSet(config, set.c_str())) {
            // Both attributes are written in one change, so a single save carries the pair and no
            // reader sees one updated without the other.
            s->SetAttribute("isUsing", isUsing.c_str());
            s->SetAttribute("usingFlagIndex", usingFlagIndex);
        }
    });
}

// Gives the index of the first set in file order whose usingFlagIndex is 0 or 1, or -1 when there
// is none. With sets 4, 5 and 6 flagged 2, 1 and 0 the result is 5: file order decides, not the
// lower slot.
int xmlInterface::getUsingCustomLedIndex(const QString &path, const XmlText &key)
{
    LockedFrame f(d.get(), path);
    const TiXmlElement *light = firstChild(f.top(key.c_str()), "customLight");
    if (!light)
        return -1;
    for (const TiXmlElement *e = light->FirstChildElement("customLed"); e;
         e = e->NextSiblingElement("customLed")) {
        const char *flag = e->Attribute("usingFlagIndex");
        // A set without the flag is passed over before the conversion, so that an absent value
        // can't be taken for slot 0.
        if (!flag)
            continue;
        const int slot = textToInt(flag);
        if (slot == 0 || slot == 1)
            return textToInt(e->Attribute("index"));
    }
    return -1;
}

void xmlInterface::clearCustomLedItems(const QString &path, const XmlText &key, const XmlText &set)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        if (TiXmlElement *s = customLedSet(config, set.c_str()))
            s->Clear();
    });
}

void xmlInterface::getDefaultCustomLedItems(const QString &path, const XmlText &set,
                                            QList<CustomLightKeyInfo> &list)
{
    LockedFrame f(d.get(), path);
    // In this file the customLed elements sit directly under the root, without a profile or a
    // customLight element around them, hence the search from the root and the absence of a profile
    // key.
    if (const TiXmlElement *s = findByAttribute(f.root(), "customLed", "index", set.c_str()))
        readList(s, nullptr, kLightKeyFields, list);
}
