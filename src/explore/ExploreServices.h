// What the explore systems need of the analytics around the battle: the
// trader's purchase event (their screens are the battle's screens of the
// container). The app installs the handler at start-up and tests install
// their own; a missing handler does nothing, so the explore run plays headless.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace quillfen {

class ExploreServices {
public:
    struct Handlers {
        // Analytics "Battle" with "TraderItem" = the BattleItemCfg id bought.
        std::function<void(const std::string& itemId)> analyticsTraderItem;
    };

    ExploreServices() = delete;
    static void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
    static const Handlers& Get() { return handlers_; }

private:
    static inline Handlers handlers_;
};

}  // namespace quillfen
