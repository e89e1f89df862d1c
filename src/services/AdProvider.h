// Which ad network holds a loaded rewarded video: the entries of the ad
// service's queue of ready networks. Nothing stores these values.
#pragma once

#include <cstdint>

namespace quillfen {

enum class AdProvider : std::uint8_t {
    A = 0,  // served by AdNetworkA
    B = 1,  // served by AdNetworkB
};

}  // namespace quillfen
