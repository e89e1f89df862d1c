// The three result groups that only show what a dialog result did; a finish
// press always goes ahead with them and passes no answer.
//
// ResultResourceGroup (coins, health, base income, interest, experience): the
// resource's icon and a sentence with the signed change shown as a gain or a
// loss of its size. Template references: "icon", "desc".
//
// ResultAddHonorGroup: the honor's description and its reward line (gems or
// experience in percent, or a number of cards). The honor is granted on the
// finish, by the result. Template references: "desc", "rewardTxt".
//
// ResultRandomRoleGroup (a role gained, lost, raised or lowered at random):
// the role's icon and stars and a sentence naming it, or the no-effect text
// when no role was affected. Template references: "roleView", "decTxt",
// "effectNone".
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/explore/ResultBaseGroup.h"

namespace quillfen {

class HonorCfg;
class RoleView;

class ResultResourceGroup : public ResultBaseGroup {
public:
    static constexpr std::string_view ClassName = "ResultResourceGroup";
    static constexpr float DescHeight = 68.0f;
    // A coin result the run's cap cut: {0} gained, {1} the cap, {2} kept back.
    static constexpr std::string_view CapKeptKey = "UI_dialog_coinCapKept";

    ResultResourceGroup();
    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Setup(const DialogResultInfo& result) override;

    engine::ComponentRef<engine::Image> icon;
    engine::ComponentRef<engine::Text> desc;

private:
    // Sprite path by result type; text key by index (type x 2 - 1 for a loss, type x 2 for a gain).
    std::map<int, std::string> iconTable_;
    std::map<int, std::string> textTable_;
};

class ResultAddHonorGroup : public ResultBaseGroup {
public:
    static constexpr std::string_view ClassName = "ResultAddHonorGroup";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Setup(const DialogResultInfo& result) override;

    // Test seam: the result tests read the honour shown.
    const HonorCfg* ShownHonor() const { return honorCfg_; }

    engine::ComponentRef<engine::Text> desc;
    engine::ComponentRef<engine::Text> rewardTxt;

private:
    const HonorCfg* honorCfg_ = nullptr;
};

class ResultRandomRoleGroup : public ResultBaseGroup {
public:
    static constexpr std::string_view ClassName = "ResultRandomRoleGroup";

    ResultRandomRoleGroup();
    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Setup(const DialogResultInfo& result) override;

    engine::ComponentRef<RoleView> roleView;
    engine::ComponentRef<engine::Text> decTxt;
    engine::ComponentRef<engine::Text> effectNone;

private:
    std::map<int, std::string> decKeyTable_;
};

}  // namespace quillfen
