// Registers the battle's status screens and floating widgets with the prefab
// registry: the player status HUD (with its honor panel), the battle result screen, the battle info
// layer, the life bar and the pop-up text. Also registers the shared widgets
// they build on. Safe to call more than once.
//
// Properties (all optional; the component's defaults otherwise):
//   PlayerStatusUI  the screen base's fields, usableColor, disableColor
//   LifeBarInfo     colorAssistLifeBar, normalLifeBar (sprites, "<atlas>/<sprite>")
#pragma once

namespace quillfen {

class BattleStatusPrefabTypes {
public:
    static void Register();
};

}  // namespace quillfen
