// What the player sees while a local stand-in "ad" runs: the waiting overlay
// over every screen and a tip that says no real ad network serves this build.
// Reached through the UI manager, so the ad logic itself stays headless; tests
// and the headless game put in their own presenter.
#pragma once

#include <functional>
#include <string_view>

namespace quillfen {

class LocalAdPlaceholder {
public:
    static constexpr std::string_view kMessage = "Ad placeholder: no ad network in this build";

    struct Presenter {
        std::function<void(float seconds)> show;
        std::function<void()> hide;
    };
    // Replaces the presenter; an empty one goes back to the UI manager's.
    static void SetPresenter(Presenter presenter);

    static void Show(float seconds);
    static void Hide();
};

}  // namespace quillfen
