#include "hidbackend.h"

#include "hidapibackend.h"

#include <atomic>

namespace {
std::atomic<HidBackend *> g_installed{nullptr};
} // namespace

HidBackend *HidBackend::current()
{
    if (HidBackend *b = g_installed.load(std::memory_order_acquire))
        return b;
    // Lives until the process ends: transport threads may still use it
    // while static objects are destroyed.
    static HidapiBackend *hidapi = new HidapiBackend();
    return hidapi;
}

void HidBackend::install(HidBackend *backend)
{
    g_installed.store(backend, std::memory_order_release);
}
