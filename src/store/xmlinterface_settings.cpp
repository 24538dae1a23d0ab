// Function settings, sleep times and DPI stages of a profile.

#include "xmlinterface_p.h"

using namespace xmlstore;

namespace {

const char *featureName(int n)
{
    static const char *const names[] = {"feature1", "feature2", "feature3", "feature4"};
    // n counts from zero while the names count from one: 0 gives feature1 and 3 gives feature4.
    // Any other number gives null, which the callers that take n from outside have to test.
    return (n >= 0 && n <= 3) ? names[n] : nullptr;
}

// The first child of function that carries the attribute name.
TiXmlElement *childWithAttribute(TiXmlElement *function, const char *name)
{
    if (!function)
        return nullptr;
    // The tag name plays no part: the first child that carries the attribute wins, be it Setting
    // or another element.
    for (TiXmlElement *e = function->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (e->Attribute(name))
            return e;
    }
    return nullptr;
}

} // namespace

// ---- Function settings and sleep times ----------------------------------------------

void xmlInterface::setFunctionSetting(const QString &path, const XmlText &key,
                                      const XmlText &feature1, const XmlText &feature2,
                                      const XmlText &feature3, const XmlText &feature4)
{
    const XmlText *const features[] = {&feature1, &feature2, &feature3, &feature4};
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        TiXmlElement *function = config->FirstChildElement("function");
        // A found Setting proves that function exists, so function needs no test of its own below.
        // Without one, nothing is created.
        if (TiXmlElement *old = firstChild(function, "Setting")) {
            auto *setting = new TiXmlElement("Setting");
            for (int n = 0; n < 4; ++n)
                setting->SetAttribute(featureName(n), features[n]->c_str());
            // The new element goes to the end, so Setting moves behind SleepTime in a freshly made
            // profile. Whatever else the old element carried is lost with it.
            function->LinkEndChild(setting);
            function->RemoveChild(old);
        }
    });
}

void xmlInterface::getFunctionSetting(const QString &path, const XmlText &key, char (&feature1)[8],
                                      char (&feature2)[8], char (&feature3)[8], char (&feature4)[8])
{
    LockedFrame f(d.get(), path);
    const TiXmlElement *setting = firstChild(firstChild(f.top(key.c_str()), "function"), "Setting");
    if (!setting)
        return;
    // Pointers to whole char[8] arrays keep the size in the type, so setFixedText cuts at 7 bytes
    // plus the NUL.
    char(*const features[])[8] = {&feature1, &feature2, &feature3, &feature4};
    for (const TiXmlAttribute *a = setting->FirstAttribute(); a; a = a->Next()) {
        for (int n = 0; n < 4; ++n) {
            // Only attributes that are present are written. A missing feature leaves its buffer
            // untouched, so the caller should preset all four.
            if (!strcmp(a->Name(), featureName(n))) {
                setFixedText(*features[n], a->Value());
                break;
            }
        }
    }
}

int xmlInterface::getFunctionFeature(const QString &path, const XmlText &key, int n)
{
    const char *name = featureName(n);
    if (!name)
        return 0;
    LockedFrame f(d.get(), path);
    const TiXmlElement *e = childWithAttribute(firstChild(f.top(key.c_str()), "function"), name);
    // 0 stands for a missing profile or attribute as well as for a stored zero, so the caller
    // cannot tell them apart.
    return e ? textToInt(e->Attribute(name)) : 0;
}

void xmlInterface::setFunctionFeature(const QString &path, const XmlText &key, int n, int value)
{
    // A found profile is saved even when n names no feature.
    const char *name = featureName(n);
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        if (!name)
            return;
        // The value is changed in place, and only where the attribute already exists; a feature
        // absent from the profile is not added.
        if (TiXmlElement *e = childWithAttribute(config->FirstChildElement("function"), name))
            e->SetAttribute(name, value);
    });
}

void xmlInterface::setSleepTime(const QString &path, const XmlText &key, int lightSleepTime,
                                int keyboardSleepTime)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        TiXmlElement *function = config->FirstChildElement("function");
        // The same swap as in setFunctionSetting: an existing SleepTime is required, and its
        // replacement becomes the last child of function.
        if (TiXmlElement *old = firstChild(function, "SleepTime")) {
            auto *sleep = new TiXmlElement("SleepTime");
            sleep->SetAttribute("lightSleepTime", lightSleepTime);
            sleep->SetAttribute("keyboardSleepTime", keyboardSleepTime);
            function->LinkEndChild(sleep);
            function->RemoveChild(old);
        }
    });
}

void xmlInterface::getSleepTime(const QString &path, const XmlText &key, int &lightSleepTime,
                                int &keyboardSleepTime)
{
    LockedFrame f(d.get(), path);
    const TiXmlElement *sleep = firstChild(firstChild(f.top(key.c_str()), "function"), "SleepTime");
    if (!sleep)
        return;
    // The two times are read independently, so one may be updated while the other keeps the
    // caller's value.
    if (const char *v = sleep->Attribute("lightSleepTime"))
        lightSleepTime = textToInt(v);
    if (const char *v = sleep->Attribute("keyboardSleepTime"))
        keyboardSleepTime = textToInt(v);
}

// ---- DPI stages ---------------------------------------------------------------------------------

void xmlInterface::setDpiUsingIndex(const QString &path, const XmlText &key, int value)
{
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        if (TiXmlElement *dpi = config->FirstChildElement("dpi"))
            dpi->SetAttribute("usingIndex", value);
    });
}

void xmlInterface::saveDpiUsingIndex(const QString &path, const XmlText &key, int value)
{
    // Setting the index already goes through changeProfile, so this does exactly the same work
    // under a second name.
    setDpiUsingIndex(path, key, value);
}

int xmlInterface::getDpiUsingIndex(const QString &path, const XmlText &key)
{
    LockedFrame f(d.get(), path);
    const TiXmlElement *dpi = firstChild(f.top(key.c_str()), "dpi");
    const char *v = dpi ? dpi->Attribute("usingIndex") : nullptr;
    // addConfig creates `dpi` without usingIndex, so a new profile reads as 1 until
    // setDpiUsingIndex stores a number.
    return v ? textToInt(v) : 1;
}

void xmlInterface::addDpiItem(const QString &path, const XmlText &key, int selectStatus, int index,
                              int isXY, int dpiX, int dpiY, int dpiColorR, int dpiColorG,
                              int dpiColorB)
{
    // The values are matched by position in DpiConfigInfo, where selectStatus comes before index.
    // All of them are integers, so a swapped pair would still compile.
    const DpiConfigInfo info{selectStatus, index, isXY, dpiX, dpiY, dpiColorR, dpiColorG, dpiColorB};
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        // The stage is appended without a check for one with the same index; updateDpiItem is the
        // way to change an existing stage.
        if (TiXmlElement *dpi = config->FirstChildElement("dpi"))
            dpi->LinkEndChild(newItem(info, kDpiFields));
    });
}

void xmlInterface::getDpiItemList(const QString &path, const XmlText &key, QList<DpiConfigInfo> &list)
{
    LockedFrame f(d.get(), path);
    if (const TiXmlElement *dpi = firstChild(f.top(key.c_str()), "dpi"))
        readList(dpi, "item", kDpiFields, list);
}

void xmlInterface::updateDpiItem(const QString &path, const XmlText &key, int stage,
                                 const DpiConfigInfo &info)
{
    // Sets the attributes in place, as updateLightItem does.
    changeProfile(d.get(), path, key.c_str(), [&](TiXmlElement *config) {
        // stage is looked up in the stored index attribute, not by position. The fields written
        // include index, so info.index should equal stage, or the item will answer to another
        // number afterwards.
        if (TiXmlElement *item = findItemByNumber(config->FirstChildElement("dpi"), "index", stage))
            writeFields(item, info, kDpiFields);
    });
}
