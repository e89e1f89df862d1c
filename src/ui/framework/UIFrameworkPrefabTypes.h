// Registers the screen framework's component types with the prefab registry:
// the common dialogs and overlays, the backdrop, the toast tip and the text
// fitter. RegisterScreen<T> is the helper every screen class of the game
// registers itself with (it reads the screen base's serialised fields).
// Safe to call more than once. The UI manager calls Register in its Init.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/prefab/PrefabRegistry.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class UIFrameworkPrefabTypes {
public:
    static void Register();

    // Registers screen class T under T::ClassName (once) and notes the name.
    template <class T>
    static void RegisterScreen() {
        NoteScreen(std::string(T::ClassName));
        if (engine::PrefabRegistry::IsRegistered(T::ClassName)) return;
        engine::PrefabRegistry::Register(std::string(T::ClassName), [](const engine::PrefabProperties& p) {
            auto screen = std::make_shared<T>();
            screen->ReadProperties(p);
            return screen;
        });
    }
    // The names of every screen class registered so far (the screen tests open them all).
    static const std::vector<std::string>& ScreenNames();

private:
    static void NoteScreen(std::string name);
};

}  // namespace quillfen
