// RegisterFateSystems: adds the fate system, the fate effect system and the
// damage-over-time modifier system to the battle system catalog under their
// class names (the names of the battle's registration order). Start-up calls
// it once before the first battle scene; calling it again changes nothing.
#pragma once

namespace quillfen {

void RegisterFateSystems();

}  // namespace quillfen
