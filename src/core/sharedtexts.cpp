/*
 * Looks the message up at each call; without an installed translation the English text comes back.
 */
#include "sharedtexts.h"

#include <QCoreApplication>

namespace sharedtexts {

QString deviceBeingWritten()
{
    return QCoreApplication::translate("SharedTexts",
                                       "Data is being written to the device. Please wait until it has finished.");
}

} // namespace sharedtexts
