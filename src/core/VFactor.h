// A ratio of two 64-bit integers, nom / den, kept exactly as built (no
// reduction, no sign normalisation). The angle tables hand out sines and
// cosines as factors over 10000.
#pragma once

#include <cstdint>

namespace quillfen {

struct VFactor {
    std::int64_t nom = 0;
    std::int64_t den = 1;

    constexpr VFactor() = default;
    constexpr VFactor(std::int64_t nomValue, std::int64_t denValue) : nom(nomValue), den(denValue) {}
    constexpr bool operator==(const VFactor&) const = default;
};

}  // namespace quillfen
