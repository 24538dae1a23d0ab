#pragma once

// Calls on a custom-light row that the row may or may not offer yet: each
// helper calls the row's operation when the row class has it, and does
// nothing otherwise. The page keeps its own copy of every row's set
// (index, name, isUsing, slot), so its logic never depends on them; they
// only give the row its look.

#include <QString>

#include <type_traits>
#include <utility>

class xmlInterface;

namespace CustomLightRowCalls {

template<class Row, class = void>
struct HasSetInfo : std::false_type {};
template<class Row>
struct HasSetInfo<Row, std::void_t<decltype(std::declval<Row &>().setInfo(QString(), QString(), QString(),
                                                                          QString(), 0))>> : std::true_type {};

template<class Row, class = void>
struct HasSetXmlInfo : std::false_type {};
template<class Row>
struct HasSetXmlInfo<Row, std::void_t<decltype(std::declval<Row &>().setXmlInfo(std::declval<char *>(),
                                                                                std::declval<xmlInterface *>()))>>
    : std::true_type {};

template<class Row, class = void>
struct HasSetSelected : std::false_type {};
template<class Row>
struct HasSetSelected<Row, std::void_t<decltype(std::declval<Row &>().setSelected(0))>> : std::true_type {};

template<class Row, class = void>
struct HasSetUsing : std::false_type {};
template<class Row>
struct HasSetUsing<Row, std::void_t<decltype(std::declval<Row &>().setUsingChecked(true)),
                                    decltype(std::declval<Row &>().setUsingStatus(QString())),
                                    decltype(std::declval<Row &>().setUsingFlagIndex(0))>> : std::true_type {};

template<class Row>
void setInfo(Row *row, const QString &profileIndex, const QString &index, const QString &name,
             const QString &isUsing, int usingFlagIndex)
{
    if constexpr (HasSetInfo<Row>::value)
        row->setInfo(profileIndex, index, name, isUsing, usingFlagIndex);
}

template<class Row>
void setXmlInfo(Row *row, char *profilePath, xmlInterface *store)
{
    if constexpr (HasSetXmlInfo<Row>::value)
        row->setXmlInfo(profilePath, store);
}

template<class Row>
void setSelected(Row *row, bool selected)
{
    if constexpr (HasSetSelected<Row>::value)
        row->setSelected(selected ? 1 : 0);
}

template<class Row>
void setUsing(Row *row, bool checked, const QString &isUsing, int usingFlagIndex)
{
    if constexpr (HasSetUsing<Row>::value) {
        row->setUsingChecked(checked);
        row->setUsingStatus(isUsing);
        row->setUsingFlagIndex(usingFlagIndex);
    }
}

} // namespace CustomLightRowCalls
