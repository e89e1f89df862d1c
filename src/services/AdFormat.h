// The kinds of ad network A's SDK. The game requests only rewarded videos; the
// banner and interstitial paths of AdNetworkA exist but nothing asks for them.
#pragma once

#include <cstdint>

namespace quillfen {

enum class AdFormat : std::uint8_t {
    banner = 0,
    interstitial = 1,
    rewardVideo = 2,
};

}  // namespace quillfen
