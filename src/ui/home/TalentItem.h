// TalentItem: one cell of the talent tree: the talent's icon, its level out of
// its maximum with a progress fill, a lock while its row of the tree is locked,
// and a new-talent mark once the row has just opened. A tap opens the talent
// upgrade screen on it.
#pragma once

#include <functional>
#include <string_view>

#include "core/EventCenter.h"
#include "engine/math/Color.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/player/TalentRecord.h"

namespace quillfen {

class TalentCfg;

class TalentItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "TalentItem";
    static constexpr engine::Color kMaxLevelColor{0.5411765f, 0.96862745f, 0.21960784f, 1.0f};

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    std::shared_ptr<Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

    // A talent without a row shows nothing (logged).
    void Setup(const TalentRecord& talent);
    void OnClick();

    engine::ComponentRef<engine::Button> button;
    engine::ComponentRef<engine::Text> levelText;
    engine::ComponentRef<engine::Text> newText;
    engine::ComponentRef<engine::Image> levelProgress;
    engine::ComponentRef<engine::Image> levelProgressBottom;
    std::function<void(TalentItem&)> ClickEvent;
    engine::ComponentRef<engine::Image> icon;
    engine::ComponentRef<engine::Image> lvMax;
    engine::ComponentRef<engine::Image> lockImg;

private:
    void ShowLevel(int level);
    void SetUnlocked(bool unlocked);
    void ShowNewMark(bool show);
    void OnTierChanged(const EventArgs& args);
    void OnTalentLevelChanged(const EventArgs& args);

    TalentRecord talent_;
    const TalentCfg* row_ = nullptr;
    bool listening_ = false;
};

}  // namespace quillfen
