// The explore dialog screens' start-up: registers the dialog screen, the
// dialog result screen and the six result groups with the prefab registry.
// The app calls Register once with its other screen areas; the battle's
// screens set up the screens the explore dialog system opens by name.
//
// The screens reach the running battle's explore dialog system on every
// press through DialogSystem(): the battle root's by default; tests and the
// developer scenes may point it elsewhere.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quillfen {

class ExploreDialogSystem;

class ExploreDialogScreens {
public:
    using SystemSource = std::function<ExploreDialogSystem*()>;

    ExploreDialogScreens() = delete;

    // Safe to call more than once.
    static void Register();
    // The names of the component types Register adds.
    static std::vector<std::string> PrefabTypeNames();

    // An empty source goes back to the battle root's system.
    static void SetSystemSource(SystemSource source);
    // The explore dialog system of the running battle, or null.
    static ExploreDialogSystem* DialogSystem();
};

}  // namespace quillfen
