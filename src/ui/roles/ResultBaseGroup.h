// ResultBaseGroup: the base of the dialog result screen's result groups. The
// screen sets a group up once with the outcome, asks IsResultGroupHandled when
// the player presses finish (false: the screen shows its "choose first" toast)
// and hands GetFinishArgs to the explore dialog system. A group that only
// shows what happened keeps the defaults: always ready, no arguments.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "explore/dialog/DialogResultBase.h"

namespace quillfen {

struct DialogResultInfo;

class ResultBaseGroup : public engine::Component {
public:
    static constexpr std::string_view ClassName = "ResultBaseGroup";

    std::string_view TypeName() const override { return ClassName; }

    // The player's choice as the pending result expects it; none by default.
    virtual DialogResultBase::Selection GetFinishArgs() { return std::nullopt; }
    virtual void Setup(const DialogResultInfo& /*result*/) {}
    // Whether the dialog may end now; true by default.
    virtual bool IsResultGroupHandled() { return true; }
};

}  // namespace quillfen
