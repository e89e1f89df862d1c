// What the player sees while a local stand-in "ad" runs: the waiting overlay
// over every screen and a tip that says no real ad network serves this build.
// A value each local ad network is given when it is built: the game's default
// reaches the UI manager, so the ad logic itself stays headless; a test builds
// the stand-ins with a presenter of its own.
#pragma once

#include <functional>
#include <utility>
#include <string_view>

namespace quillfen {

class LocalAdPlaceholder {
public:
    static constexpr std::string_view kMessage = "Ad placeholder: no ad network in this build";

    struct Presenter {
        std::function<void(float seconds)> show;
        std::function<void()> hide;
    };

    // The UI manager's overlay and tip.
    LocalAdPlaceholder() = default;
    // The presenter's; an empty part falls back to the UI manager's.
    explicit LocalAdPlaceholder(Presenter presenter) : presenter_(std::move(presenter)) {}

    void Show(float seconds) const;
    void Hide() const;

private:
    Presenter presenter_;
};

}  // namespace quillfen
