#pragma once

// The field tables of the store's records: for each record, the attributes
// of its element in the order a new element gets them, and how each one's
// text moves into and out of the record's member. Reading and writing a
// record both go through its table, so the two cannot drift apart.

#include "textnumber.h"
#include "xmlrecords.h"
#include "storelog.h"

#include <QDebug>
#include <QList>
#include <QString>

#include <tinyxml.h>

#include <cstring>
#include <string>
#include <type_traits>

namespace xmlstore {

// The text of a record's field, which may fill the field without a NUL.
template<size_t N>
std::string fieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// Copies a path into a fixed field. A path that does not fit is refused: the
// field is left empty, since a cut path would name another file.
template<size_t N>
void setFixedPath(char (&dst)[N], const char *src, const char *what)
{
    if (strlen(src) >= N) {
        qCWarning(lcStore).noquote() << QStringLiteral("XML store: %1 of %2 bytes does not fit its %3-byte field; not taken")
                                    .arg(QLatin1String(what)).arg(strlen(src)).arg(N);
        dst[0] = 0;
        return;
    }
    setFixedText(dst, src);
}

// One attribute of a record R: its name in the file and how its text moves
// into and out of the record's member. Integers are read with textToInt and
// written in decimal; texts are cut to their field by setFixedText; paths are
// taken whole or not at all (setFixedPath).
template<class R>
struct Field
{
    const char *name;
    void (*read)(R &record, const char *value);
    void (*write)(TiXmlElement *e, const char *name, const R &record);
};

template<class M>
struct MemberOf;
template<class R, class T>
struct MemberOf<T R::*>
{
    using Record = R;
    using Type = T;
};
template<auto Member>
using RecordOf = typename MemberOf<decltype(Member)>::Record;
template<auto Member>
constexpr bool isNumberMember = std::is_same_v<typename MemberOf<decltype(Member)>::Type, int32_t>;

template<auto Member>
void readMember(RecordOf<Member> &record, const char *value)
{
    if constexpr (isNumberMember<Member>)
        record.*Member = textToInt(value);
    else
        setFixedText(record.*Member, value);
}

template<auto Member, const char *What>
void readPathMember(RecordOf<Member> &record, const char *value)
{
    setFixedPath(record.*Member, value, What);
}

template<auto Member>
void writeMember(TiXmlElement *e, const char *name, const RecordOf<Member> &record)
{
    if constexpr (isNumberMember<Member>)
        e->SetAttribute(name, record.*Member);
    else
        e->SetAttribute(name, fieldText(record.*Member).c_str());
}

// An int32_t or fixed-text member kept in the attribute `name`.
template<auto Member>
constexpr Field<RecordOf<Member>> field(const char *name)
{
    return {name, &readMember<Member>, &writeMember<Member>};
}

// A fixed-text member holding a path; What names it in the warning.
template<auto Member, const char *What>
constexpr Field<RecordOf<Member>> pathField(const char *name)
{
    return {name, &readPathMember<Member, What>, &writeMember<Member>};
}

// Sets each field of the record whose attribute the element has, in the
// element's attribute order; fields without an attribute stay as they are.
template<class R, size_t N>
void readFields(const TiXmlElement *e, R &record, const Field<R> (&table)[N])
{
    for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
        for (const Field<R> &f : table) {
            if (!strcmp(a->Name(), f.name)) {
                f.read(record, a->Value());
                break;
            }
        }
    }
}

// Sets the attributes of the table from the record, in the table's order
// (which is the attribute order of a new element).
template<class R, size_t N>
void writeFields(TiXmlElement *e, const R &record, const Field<R> (&table)[N])
{
    for (const Field<R> &f : table)
        f.write(e, f.name, record);
}

// Sets the attributes of the table from texts given in the table's order, one
// per field, each taken whole: for callers that hold the values as texts
// rather than as a record, whose fields would cut them.
template<class R, size_t N>
void writeTexts(TiXmlElement *e, const Field<R> (&table)[N], const char *const (&texts)[N])
{
    for (size_t i = 0; i < N; ++i)
        e->SetAttribute(table[i].name, texts[i]);
}

// A new `item` element with the attributes of the table from the record.
template<class R, size_t N>
TiXmlElement *newItem(const R &record, const Field<R> (&table)[N])
{
    auto *item = new TiXmlElement("item");
    writeFields(item, record, table);
    return item;
}

// Appends one record per child element of parent (only those named
// childName, or of any name when null), each read with readFields.
template<class R, size_t N>
void readList(const TiXmlElement *parent, const char *childName, const Field<R> (&table)[N],
              QList<R> &list)
{
    const TiXmlElement *e = childName ? parent->FirstChildElement(childName) : parent->FirstChildElement();
    for (; e; e = childName ? e->NextSiblingElement(childName) : e->NextSiblingElement()) {
        R record;
        readFields(e, record, table);
        list.append(record);
    }
}

// ---- The tables ------------------------------------------------------------

inline constexpr Field<MacroStepInfo> kStepFields[] = {
    field<&MacroStepInfo::mark>("mark"),
    field<&MacroStepInfo::delay>("delay"),
    field<&MacroStepInfo::type>("type"),
    field<&MacroStepInfo::keyCode>("keyCode"),
    field<&MacroStepInfo::codeName>("codeName"),
    field<&MacroStepInfo::operateExplain>("operateExplain"),
};

// What editing a step rewrites: its mark and explanation stay.
inline constexpr Field<MacroStepInfo> kStepEditFields[] = {
    field<&MacroStepInfo::delay>("delay"),
    field<&MacroStepInfo::type>("type"),
    field<&MacroStepInfo::keyCode>("keyCode"),
    field<&MacroStepInfo::codeName>("codeName"),
};

inline constexpr Field<CustomKeyInfo> kKeyFields[] = {
    field<&CustomKeyInfo::keyCode>("keyCode"),
    field<&CustomKeyInfo::keyChar>("keyChar"),
    field<&CustomKeyInfo::operateType>("operateType"),
    field<&CustomKeyInfo::repeatNum>("repeatNum"),
    field<&CustomKeyInfo::mode>("mode"),
    field<&CustomKeyInfo::Value>("Value"),
};

inline constexpr char kProgramPath[] = "the program path of a profile";
inline constexpr char kIconPath[] = "the program icon path of a profile";
inline constexpr Field<ProfileInfo> kProfileFields[] = {
    field<&ProfileInfo::index>("index"),
    field<&ProfileInfo::name>("name"),
    pathField<&ProfileInfo::proFileAppName, kProgramPath>("proFileAppName"),
    pathField<&ProfileInfo::proFileAppIco, kIconPath>("proFileAppIco"),
};

inline constexpr Field<colorInfoData> kLightFields[] = {
    field<&colorInfoData::ledKeyboardOrSide>("ledKeyboardOrSide"),
    field<&colorInfoData::ledType>("ledType"),
    field<&colorInfoData::ledBrightness>("ledBrightness"),
    field<&colorInfoData::ledSpeed>("ledSpeed"),
    field<&colorInfoData::ledModeR>("ledModeR"),
    field<&colorInfoData::ledModeG>("ledModeG"),
    field<&colorInfoData::ledModeB>("ledModeB"),
    field<&colorInfoData::ledBgR>("ledBgR"),
    field<&colorInfoData::ledBgG>("ledBgG"),
    field<&colorInfoData::ledBgB>("ledBgB"),
    field<&colorInfoData::ledDirection>("ledDirection"),
    field<&colorInfoData::ledModeType>("ledModeType"),
    field<&colorInfoData::ledOpenOrClose>("ledOpenOrClose"),
    field<&colorInfoData::ledUpdate>("ledUpdate"),
};

inline constexpr Field<CustomColorInfo> kColorFields[] = {
    field<&CustomColorInfo::index>("index"),
    field<&CustomColorInfo::actionStatus>("actionStatus"),
    field<&CustomColorInfo::colorR>("colorR"),
    field<&CustomColorInfo::colorG>("colorG"),
    field<&CustomColorInfo::colorB>("colorB"),
    field<&CustomColorInfo::transparentNum>("transparentNum"),
};

inline constexpr Field<CustomLightInfo> kLightSetFields[] = {
    field<&CustomLightInfo::index>("index"),
    field<&CustomLightInfo::name>("name"),
    field<&CustomLightInfo::isUsing>("isUsing"),
    field<&CustomLightInfo::usingFlagIndex>("usingFlagIndex"),
};

inline constexpr Field<CustomLightKeyInfo> kLightKeyFields[] = {
    field<&CustomLightKeyInfo::keyCode>("keyCode"),
    field<&CustomLightKeyInfo::codeName>("codeName"),
    field<&CustomLightKeyInfo::indexX>("indexX"),
    field<&CustomLightKeyInfo::indexY>("indexY"),
    field<&CustomLightKeyInfo::colorR>("colorR"),
    field<&CustomLightKeyInfo::colorG>("colorG"),
    field<&CustomLightKeyInfo::colorB>("colorB"),
    field<&CustomLightKeyInfo::transparentNum>("transparentNum"),
};

// The file puts `index` first; the record holds `selectStatus` first.
inline constexpr Field<DpiConfigInfo> kDpiFields[] = {
    field<&DpiConfigInfo::index>("index"),
    field<&DpiConfigInfo::selectStatus>("selectStatus"),
    field<&DpiConfigInfo::isXY>("isXY"),
    field<&DpiConfigInfo::dpiX>("dpiX"),
    field<&DpiConfigInfo::dpiY>("dpiY"),
    field<&DpiConfigInfo::dpiColorR>("dpiColorR"),
    field<&DpiConfigInfo::dpiColorG>("dpiColorG"),
    field<&DpiConfigInfo::dpiColorB>("dpiColorB"),
};

inline constexpr Field<SupportedHidInfo> kSupportedHidFields[] = {
    field<&SupportedHidInfo::hidType>("hidType"),
    field<&SupportedHidInfo::addTime>("addTime"),
    field<&SupportedHidInfo::Vid>("Vid"),
    field<&SupportedHidInfo::Pid>("Pid"),
    field<&SupportedHidInfo::type>("type"),
    field<&SupportedHidInfo::nucName>("nucName"),
};

inline constexpr Field<HidListItem> kHidListFields[] = {
    field<&HidListItem::hidType>("hidType"),
    field<&HidListItem::addTime>("addTime"),
    field<&HidListItem::transparentImg>("transparentImg"),
    field<&HidListItem::SizeWidth>("SizeWidth"),
    field<&HidListItem::SizeHeight>("SizeHeight"),
    field<&HidListItem::LanguageNum>("LanguageNum"),
    field<&HidListItem::hidName>("hidName"),
    field<&HidListItem::keyNum>("keyNum"),
    field<&HidListItem::productName>("productName"),
    field<&HidListItem::likeName>("likeName"),
};

} // namespace xmlstore
