/*
 * Hands out the installed host, or a shared null host, so instance() never returns a null pointer.
 */
#include "hidhost.h"

#include <atomic>

namespace {

NullHidHost g_nullHost;
std::atomic<HidHost *> g_host{nullptr};

} // namespace

HidHost *HidHost::instance()
{
    HidHost *host = g_host.load(std::memory_order_acquire);
    return host ? host : &g_nullHost;
}

void HidHost::install(HidHost *host)
{
    g_host.store(host, std::memory_order_release);
}
