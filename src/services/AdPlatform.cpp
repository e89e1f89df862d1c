#include "services/AdPlatform.h"

#include <utility>

#include "core/Localization.h"
#include "services/AdNetworkA.h"
#include "services/AdService.h"
#include "services/LocalAdNetworkA.h"
#include "services/LocalAdNetworkB.h"
#include "ui/framework/UIManager.h"

namespace quillfen {

namespace {
AdPlatform::Parts& Installed() {
    static AdPlatform::Parts parts;
    return parts;
}
}  // namespace

void AdPlatform::Use(Parts parts) {
    AdService::Drop();
    AdNetworkA::Drop();
    Installed() = std::move(parts);
}

AdNetworkASdk& AdPlatform::NetworkASdk() {
    if (!Installed().networkA) Installed().networkA = std::make_shared<LocalAdNetworkA>();
    return *Installed().networkA;
}

std::shared_ptr<AdNetworkBSdk> AdPlatform::NetworkBSdk() {
    if (!Installed().networkB) Installed().networkB = std::make_shared<LocalAdNetworkB>();
    return Installed().networkB;
}

TextLanguage AdPlatform::Language() {
    return Installed().language ? Installed().language() : Localization::Instance().GetLanguage();
}

void AdPlatform::ShowTip(std::string_view message) {
    if (Installed().showTip) {
        Installed().showTip(message);
    } else {
        UIManager::ShowTip(message);
    }
}

}  // namespace quillfen
