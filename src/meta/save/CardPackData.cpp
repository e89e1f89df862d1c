#include "meta/save/CardPackData.h"

#include "core/DelayedCallScheduler.h"

namespace quillfen {

// The game keeps one clock for lasting data (universal time), so the uid comes from it too.
CardPackData::CardPackData() : uid(DelayedCallScheduler::Instance().GetUtcNow().Ticks()) {}

}  // namespace quillfen
