// What the player sees while a local stand-in "ad" runs: the waiting overlay
// over every screen and a tip that says no real ad network serves this build.
// A value each local ad network is given when it is built: the app's root gives
// the presenter (the UI manager's overlay and tip) through the ad platform's
// parts, so the ad logic itself stays headless and links no screen; a test
// builds the stand-ins with a presenter of its own. A part nobody gave is
// reported as a missing join ("LocalAdPlaceholder.show" / ".hide").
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

    // No presenter: showing and hiding are reported as missing joins.
    LocalAdPlaceholder() = default;
    explicit LocalAdPlaceholder(Presenter presenter) : presenter_(std::move(presenter)) {}
    // The seconds the app's overlay stays at most beyond the "ad" (a safety net: the view's end hides it).
    static constexpr float kOverlayMarginSeconds = 5.0f;

    void Show(float seconds) const;
    void Hide() const;

private:
    Presenter presenter_;
};

}  // namespace quillfen
