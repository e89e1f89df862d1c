#include "services/AdPlatform.h"

#include <memory>
#include <string>
#include <utility>

#include "core/Localization.h"
#include "services/AdNetworkA.h"
#include "services/AdService.h"
#include "services/LocalAdNetworkA.h"
#include "services/LocalAdNetworkB.h"
#include "engine/core/Log.h"
#include "engine/core/MissingHook.h"

namespace quillfen {

namespace {
// The parts given, and the local stand-ins built on them for the networks none was given for. The
// stand-ins are kept apart from the parts, so the parts read back are only what was given and a new
// set of parts (the app's root filling in the screens) gets stand-ins built on it.
struct Platform {
    AdPlatform::Parts parts;
    std::shared_ptr<AdNetworkASdk> builtA;
    std::shared_ptr<AdNetworkBSdk> builtB;
};
Platform& State() {
    static Platform platform;
    return platform;
}
AdPlatform::Parts& Installed() {
    return State().parts;
}
}  // namespace

void AdPlatform::Use(Parts parts) {
    AdService::Drop();
    AdNetworkA::Drop();
    State().builtA.reset();
    State().builtB.reset();
    Installed() = std::move(parts);
}

const AdPlatform::Parts& AdPlatform::Current() {
    return Installed();
}

AdNetworkASdk& AdPlatform::NetworkASdk() {
    Platform& state = State();
    if (state.parts.networkA) return *state.parts.networkA;
    if (!state.builtA) state.builtA = std::make_shared<LocalAdNetworkA>(LocalAdPlaceholder(state.parts.placeholder));
    return *state.builtA;
}

std::shared_ptr<AdNetworkBSdk> AdPlatform::NetworkBSdk() {
    Platform& state = State();
    if (state.parts.networkB) return state.parts.networkB;
    if (!state.builtB) state.builtB = std::make_shared<LocalAdNetworkB>(LocalAdPlaceholder(state.parts.placeholder));
    return state.builtB;
}

TextLanguage AdPlatform::Language() {
    return Installed().language ? Installed().language() : Localization::Instance().GetLanguage();
}

void AdPlatform::ShowTip(std::string_view message) {
    if (Installed().showTip) {
        Installed().showTip(message);
    } else {
        engine::Log::Info("ads", "tip not shown: " + std::string(message));
        engine::MissingHook::Report("AdPlatform.showTip");
    }
}

}  // namespace quillfen
