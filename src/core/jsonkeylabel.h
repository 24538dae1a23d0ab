#pragma once

// The label of a key in a key-layout file: the "Character" value printed as
// JSON text with every double quote removed, so a text loses its quotes and
// keeps the backslashes of its escapes. Header only: the users link cJSON.

#include <QString>

#include <cjson/cJSON.h>

inline QString jsonKeyLabel(const cJSON *item)
{
    if (!item)
        return QString();
    char *printed = cJSON_PrintUnformatted(item);
    if (!printed)
        return QString();
    QString text = QString::fromUtf8(printed);
    cJSON_free(printed);
    text.remove(QLatin1Char('"'));
    return text;
}
