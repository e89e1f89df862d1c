// What the lobby's progression systems need of the layers above them: the
// new-role and card-unpack screens that take a value on opening, and the two
// analytics events. The screens and the analytics facade install their
// handlers at start-up; a missing handler does nothing (a closed screen for
// the test), so the systems run headless without them (tips go to the UI manager).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quillfen {

class CardPackRecord;

class ProgressionServices {
public:
    struct Handlers {
        // The new-role screen: whether it is open, and opening it on a role key.
        std::function<bool()> isNewRoleScreenOpen;
        std::function<void(const std::string& roleKey)> showNewRole;
        // The card-unpack screen opened on a pack.
        std::function<void(const CardPackRecord& pack)> showUnpack;
        // Analytics "Role" with "UpgradeRole" = key_level, and "Purchase" with "ItemID".
        std::function<void(const std::string& roleKey, int level)> analyticsUpgradeRole;
        std::function<void(const std::string& itemId)> analyticsHomeShopBuy;
        // A short tip above every screen; without a handler the UI manager shows it.
        std::function<void(const std::string& text)> showTip;
    };

    ProgressionServices() = delete;

    static void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
    static const Handlers& Get() { return handlers_; }
    // The localized text of the key as a tip.
    static void ShowTip(std::string_view textKey);

private:
    static inline Handlers handlers_;
};

}  // namespace quillfen
