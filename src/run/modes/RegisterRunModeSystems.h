// Adds the run mode controllers and the endless record to the battle system
// catalog, under the names the battle scene root registers for each mode.
// Called once at start-up.
#pragma once

namespace quillfen {

void RegisterRunModeSystems();

}  // namespace quillfen
