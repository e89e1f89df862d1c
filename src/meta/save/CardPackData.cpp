#include "meta/save/CardPackData.h"

#include "core/WallClock.h"

namespace quillfen {

// The game keeps one clock for lasting data (universal time), so the uid comes from it too.
CardPackData::CardPackData() : uid(WallClock::Current().GetUtcNow().Ticks()) {}

}  // namespace quillfen
