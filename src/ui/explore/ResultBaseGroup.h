// ResultBaseGroup: the component on the root of every result group template
// under the dialog result screen. The screen calls exactly three operations:
// Setup once after placing the group, IsResultGroupHandled at each finish
// press, and GetFinishArgs once that answered true; it passes the answer to
// the explore dialog system unchanged. A group that only shows is always
// complete and answers nothing.
#pragma once

#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "explore/dialog/DialogResultBase.h"

namespace quillfen {

struct DialogResultInfo;

class ResultBaseGroup : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "ResultBaseGroup";
    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& /*references*/) override {}

    virtual DialogResultBase::Selection GetFinishArgs() { return std::nullopt; }
    virtual void Setup(const DialogResultInfo& /*result*/) {}
    virtual bool IsResultGroupHandled() { return true; }
};

}  // namespace quillfen
