// Adds the makers of the run's reward, honor and battle UI event systems to
// the battle system catalog, under the names of the battle's registration
// order. Called once at start-up (and by tests that build a battle).
#pragma once

namespace quillfen {

void RegisterRewardSystems();

}  // namespace quillfen
