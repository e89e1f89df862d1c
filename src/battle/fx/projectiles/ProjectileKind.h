// The four projectile motions the projectile system can make.
#pragma once

#include <cstdint>

namespace quillfen {

enum class ProjectileKind : std::int32_t { RangePrj = 0, DelayPrj = 1, ElasticPrj = 2, StraightColliderPrj = 3 };

}  // namespace quillfen
