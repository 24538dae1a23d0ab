// Lookup of the model traits table by hid name.

#include "modeltraits.h"

#include <QString>

#include <algorithm>

namespace {

// Binary search of the sorted table; QString and QLatin1String compare by
// code unit, which for the ASCII names is the byte order of the generator.
template<typename Name>
const ModelTraits &lookUp(const Name &model)
{
    const ModelTraits *end = modelTraitsTable + modelTraitsCount;
    const ModelTraits *it = std::lower_bound(
        modelTraitsTable, end, model, [](const ModelTraits &entry, const Name &name) {
            return QLatin1String(entry.model).compare(name) < 0;
        });
    if (it != end && QLatin1String(it->model) == model)
        return *it;
    return defaultModelTraits;
}

} // namespace

const ModelTraits &modelTraits(const QString &model)
{
    return lookUp(model);
}

const ModelTraits &modelTraits(QLatin1String model)
{
    return lookUp(model);
}
