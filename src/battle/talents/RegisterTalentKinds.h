// Puts the talent kinds that act in fights into the lobby's talent factory.
// Start-up calls it before the lobby systems initialise; a second call changes nothing.
#pragma once

namespace quillfen {

void RegisterTalentKinds();

}  // namespace quillfen
