#include "hidhost.h"

#include <atomic>

namespace {

// Knows no devices and keeps nothing.
class NullHidHost final : public HidHost
{
public:
    QList<SupportedHidInfo> supportedDevices() const override { return {}; }
    void deviceOpenFailed(const QString &, const QString &) override {}
    void deviceInfoRetry() override {}
    void setLcdConfig(const LcdConfigInfo &) override {}
    void setLcdProductInfo(const LcdProductInfo &) override {}
    void setLcdProductDate(const QString &) override {}
    void setProhibitSleepStatus(int) override {}
    void lcdImagePacketSending() override {}
    void lcdFirmwarePacketSending(int, int) override {}
    void lcdPacketWriteOutcome(int, bool, bool) override {}
};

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
