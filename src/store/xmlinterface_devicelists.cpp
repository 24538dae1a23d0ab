// The device lists: the supported interfaces and the device models.

#include "xmlinterface_p.h"

using namespace xmlstore;

// ---- Device lists ---------------------------------------------------------------------------------

void xmlInterface::readHidList(const QString &path, QList<HidListItem> &list)
{
    LockedFrame f(d.get(), path);
    if (f.root())
        readList(f.root(), nullptr, kHidListFields, list);
}

void xmlInterface::readHidListSupport(const QString &path, QList<SupportedHidInfo> &list)
{
    LockedFrame f(d.get(), path);
    if (f.root())
        readList(f.root(), nullptr, kSupportedHidFields, list);
}
