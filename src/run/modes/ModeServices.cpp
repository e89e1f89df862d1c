#include "run/modes/ModeServices.h"

#include <chrono>
#include <ctime>

namespace quillfen {

namespace {
ModeServices::Handlers& Installed() {
    static ModeServices::Handlers handlers;
    return handlers;
}
}  // namespace

void ModeServices::SetHandlers(Handlers handlers) { Installed() = std::move(handlers); }

const ModeServices::Handlers& ModeServices::Get() { return Installed(); }

std::int64_t ModeServices::NowTicks() {
    if (Installed().nowTicks) return Installed().nowTicks();
    // Ticks since 1 January of year 1: the Unix epoch is 62135596800 s after it.
    constexpr std::int64_t EpochTicks = 621355968000000000LL;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::int64_t offset = static_cast<std::int64_t>(local.tm_gmtoff);
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    return EpochTicks + (sinceEpoch + offset * 1000000) * 10;
}

}  // namespace quillfen
