/*
 * Builds a profile document in memory as a TinyXML tree and saves it to disk. writeProfileFile()
 * asks profile() for one config subtree per index, and profile() puts its sections together with
 * element() and macroStep(). The values follow from the arguments and the constants below, so
 * equal arguments give equal content. Nodes travel as raw pointers until LinkEndChild hands them
 * to a parent, and the document at the top frees the whole tree.
 */
#pragma once

// The realistic profile file of the benchmarks: 8 profiles of about 110 key
// items each (the first 20 keys play a bound macro, the others are remapped),
// with 20 bound macros of 20 steps, light zones, colours and function
// settings, as the pages leave a profile after some use.

#include <QByteArray>
#include <QFile>

#include <tinyxml.h>

#include <initializer_list>
#include <utility>

namespace benchprofile {

constexpr int kProfiles = 8;
constexpr int kKeyItems = 110;
constexpr int kBoundMacros = 20;
constexpr int kMacroSteps = 20;

inline QByteArray num(int n)
{
    return QByteArray::number(n);
}

// The caller owns the returned node until LinkEndChild gives it to a parent. TinyXML copies the
// attribute text, so the QByteArray temporaries in attrs may die at the end of the calling
// expression.
inline TiXmlElement *element(const char *name, std::initializer_list<std::pair<const char *, QByteArray>> attrs)
{
    auto *e = new TiXmlElement(name);
    for (const auto &a : attrs)
        e->SetAttribute(a.first, a.second.constData());
    return e;
}

// Steps come in pairs: an even step presses a key, the next odd one releases it, and step / 2
// gives both the same mark, code and name. Step 5 is the release of pair 2: keyCode 6, name C,
// delay 20 + 5 * 5 = 45.
inline TiXmlElement *macroStep(int macro, int step)
{
    // Each macro number has 4096 marks to itself, so the marks of two macros stay apart up to 8192
    // steps per macro.
    const QByteArray mark = QByteArray::number(quint64(0x1f3a5c7e9b000000ULL + quint64(macro) * 4096 + step / 2), 16);
    return element("item", {{"mark", mark},
                            {"delay", num(20 + step % 7 * 5)},
                            {"type", "key"},
                            {"keyCode", num(4 + step / 2 % 26)},
                            {"codeName", QByteArray(1, char('A' + step / 2 % 26))},
                            {"operateExplain", step % 2 ? "up" : "down"}});
}

// A profile as the pages leave it after some use.
inline TiXmlElement *profile(int index)
{
    // Indices divisible by 3 get an application and an icon; the others keep both attributes with
    // empty text.
    TiXmlElement *config = element("config", {{"index", num(index)},
                                              {"name", "Profile " + num(index + 1)},
                                              {"proFileAppName", index % 3 ? QByteArray() : "/usr/games/bin/some-game"},
                                              {"proFileAppIco", index % 3 ? QByteArray() : "/usr/share/icons/some-game.png"}});
    const char *zones[] = {"light0", "light1", "light2"};
    for (int z = 0; z < 3; ++z) {
        TiXmlElement *zone = element(zones[z], {{"usingIndex", "2"}});
        if (z == 0) {
            zone->SetAttribute("ledOpenOrClose", "0");
            zone->SetAttribute("SynchronizeStatus", "0");
        }
        for (int effect = 1; effect <= 6; ++effect) {
            auto *item = new TiXmlElement("item");
            for (const char *a : {"ledKeyboardOrSide", "ledType", "ledBrightness", "ledSpeed", "ledModeR", "ledModeG",
                                  "ledModeB", "ledBgR", "ledBgG", "ledBgB", "ledDirection", "ledModeType",
                                  "ledOpenOrClose", "ledUpdate"})
                item->SetAttribute(a, QByteArray(a) == "ledType" ? effect : (QByteArray(a) == "ledKeyboardOrSide" ? z : 4));
            zone->LinkEndChild(item);
        }
        config->LinkEndChild(zone);
    }
    TiXmlElement *colors = new TiXmlElement("customColor");
    for (int c = 0; c < 8; ++c)
        colors->LinkEndChild(element("item", {{"index", num(c)}, {"actionStatus", "0"}, {"colorR", num(c * 30)},
                                              {"colorG", "128"}, {"colorB", "255"}, {"transparentNum", "255"}}));
    config->LinkEndChild(colors);
    config->LinkEndChild(new TiXmlElement("customLight"));
    config->LinkEndChild(new TiXmlElement("ribbon"));
    config->LinkEndChild(new TiXmlElement("onboardBinding"));
    TiXmlElement *keys = new TiXmlElement("macro");
    // Key codes run from 4 to 113. The codes 4 to 23 hold a macro index (1 to 20) in Value, the
    // rest their own code. The store benchmark relies on this range: it reads code 60 and adds
    // code 200.
    for (int k = 0; k < kKeyItems; ++k) {
        const bool plays = k < kBoundMacros;
        keys->LinkEndChild(element("item", {{"keyCode", num(k + 4)},
                                            {"keyChar", "K" + num(k + 4)},
                                            {"operateType", plays ? "1" : "0"},
                                            {"repeatNum", "1"},
                                            {"mode", "1"},
                                            {"Value", plays ? num(k + 1) : num(k + 4)}}));
    }
    config->LinkEndChild(keys);
    config->LinkEndChild(new TiXmlElement("dpi"));
    TiXmlElement *function = new TiXmlElement("function");
    function->LinkEndChild(element("Setting", {{"feature1", "0"}, {"feature2", "0"}, {"feature3", "0"}, {"feature4", "1"}}));
    function->LinkEndChild(element("SleepTime", {{"lightSleepTime", "120"}, {"keyboardSleepTime", "10"}}));
    config->LinkEndChild(function);
    TiXmlElement *bind = new TiXmlElement("bindMacro");
    // Starts at 1 because these indices must match the Value k + 1 of the key items that play a
    // macro.
    for (int m = 1; m <= kBoundMacros; ++m) {
        TiXmlElement *macro = element("macro", {{"index", num(m)}, {"name", "Macro" + num(m)}});
        for (int s = 0; s < kMacroSteps; ++s)
            macro->LinkEndChild(macroStep(m, s));
        bind->LinkEndChild(macro);
    }
    config->LinkEndChild(bind);
    return config;
}

inline bool writeProfileFile(const QString &path, int profiles)
{
    TiXmlDocument doc;
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement *root = element("Parameters", {{"profileIndex", "1"}});
    for (int p = 0; p < profiles; ++p)
        root->LinkEndChild(profile(p));
    doc.LinkEndChild(root);
    // False when the file cannot be written; the tree is freed with doc either way.
    return doc.SaveFile(QFile::encodeName(path).constData());
}

} // namespace benchprofile
