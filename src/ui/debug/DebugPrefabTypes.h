// Registers the developer panels (the battle's and the lobby's debug panels),
// the text input field their templates use and the developers' test scene
// components with the prefab registry, and the shared widgets they place. Debug builds only: the release build compiles
// none of this. Safe to call more than once.
//
// Properties (all optional):
//   InputField  characterLimit (its text and placeholder are given by the screen that holds it)
//   NavTest     speed, rotaSpeed, rotaPow; reference "target"
//   TestModle   test1 (x, y, z)
//   TestMovePull direct (x, y, z)
#pragma once

namespace quillfen {

class DebugPrefabTypes {
public:
    static void Register();
};

}  // namespace quillfen
