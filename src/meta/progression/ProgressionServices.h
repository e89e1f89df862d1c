// What the lobby's progression systems need of the layers above them: the
// new-role and card-unpack screens that take a value on opening and the tips
// (their analytics events go to the container's IAnalytics). An interface the app registers in the lobby
// container (MetaSystemHub) beside the systems; a system reaches it through
// its own container. A system that needs a screen and finds no services
// reports the missing join by name (engine::MissingHook) and goes on; so does
// a tip (the screens are the app's to give: this layer links none of them).
#pragma once

#include <string>
#include <string_view>

#include "core/GameSystem.h"

namespace quillfen {

class CardPackRecord;
class ISystemContainer;

class ProgressionServices : public GameSystem {
public:
    static constexpr std::string_view ClassName = "ProgressionServices";

    // The new-role screen: whether it is open, and opening it on a role key.
    virtual bool IsNewRoleScreenOpen() const = 0;
    virtual void ShowNewRole(const std::string& roleKey) = 0;
    // The card-unpack screen opened on a pack.
    virtual void ShowUnpack(const CardPackRecord& pack) = 0;
    // A short tip above every screen (the text is shown as given).
    virtual void ShowTip(const std::string& text) = 0;

    // The services registered in the container; null, reported once as "ProgressionServices.<hook>",
    // when the container holds none.
    static ProgressionServices* In(const ISystemContainer* container, std::string_view hook);
    // The localized text of the key as a tip, through the container's services (reported without them).
    static void ShowTipKey(const ISystemContainer* container, std::string_view textKey);
};

}  // namespace quillfen
