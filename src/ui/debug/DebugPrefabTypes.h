// Registers the developer panels (the battle's and the lobby's debug panels)
// and the text input field their templates use with the prefab registry, and
// the shared widgets they place. Debug builds only: the release build compiles
// none of this. Safe to call more than once.
//
// Properties (all optional):
//   InputField  characterLimit (its text and placeholder are given by the screen that holds it)
#pragma once

namespace quillfen {

class DebugPrefabTypes {
public:
    static void Register();
};

}  // namespace quillfen
