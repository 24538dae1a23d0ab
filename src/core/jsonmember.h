#pragma once

// Member access of the JSON layout files, read with cJSON. Header only: the
// users link cJSON.

#include <cjson/cJSON.h>

// The member of that name; ASCII case is ignored and of two equal names the
// first counts (cJSON_GetObjectItem). Null for a null object.
inline const cJSON *jsonMember(const cJSON *object, const char *name)
{
    return object ? cJSON_GetObjectItem(object, name) : nullptr;
}

// The integer part of a number member; a member of another type counts 0,
// a missing one keeps the fallback.
inline int jsonInt(const cJSON *object, const char *name, int fallback)
{
    const cJSON *item = jsonMember(object, name);
    if (!item)
        return fallback;
    return cJSON_IsNumber(item) ? item->valueint : 0;
}
