// The explore dialog screens' start-up: registers the dialog screen, the
// dialog result screen and the six result groups with the prefab registry.
// The app calls Register once with its other screen areas; the battle's
// screens set up the screens the explore dialog system opens by name.
//
// The screens reach the running battle's explore dialog system on every
// press through DialogSystem(): the running battle root's container's.
#pragma once

#include <string>
#include <vector>

namespace quillfen {

class ExploreDialogSystem;

class ExploreDialogScreens {
public:
    ExploreDialogScreens() = delete;

    // Safe to call more than once.
    static void Register();
    // Test seam: the registration tests list the names of the component types Register adds.
    static std::vector<std::string> PrefabTypeNames();

    // The explore dialog system of the running battle, or null.
    static ExploreDialogSystem* DialogSystem();
};

}  // namespace quillfen
