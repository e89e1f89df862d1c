// Adds the explore systems to the battle system catalog under the names the
// explore mode's battle registers: the map, the dialogs, the trader and the
// run record. Called once at start-up with the other battle systems.
#pragma once

namespace quillfen {

void RegisterExploreSystems();

}  // namespace quillfen
