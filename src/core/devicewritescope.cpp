#include "devicewritescope.h"

namespace {

// The writes running now, one inside another's wait included.
int g_deviceWritesRunning = 0;

} // namespace

DeviceWriteScope::DeviceWriteScope()
{
    ++g_deviceWritesRunning;
}

DeviceWriteScope::~DeviceWriteScope()
{
    --g_deviceWritesRunning;
}

bool DeviceWriteScope::isActive()
{
    return g_deviceWritesRunning > 0;
}
