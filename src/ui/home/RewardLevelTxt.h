// RewardLevelTxt: one line of the explore result screen: a chapter's reward
// condition in words and whether the finished run reached it. The result
// screen fades it in through its canvas group; the line never touches it.
#pragma once

#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRef.h"
#include "engine/ui/Text.h"

namespace quillfen {

class ChapterRewardCondition;

class RewardLevelTxt : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "RewardLevelTxt";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    std::shared_ptr<Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    void Setup(const ChapterRewardCondition& condition, bool reached);

    engine::ComponentRef<engine::Text> text;
    engine::ComponentRef<engine::Image> icon;
    engine::SpriteRef reachedSprite;
    engine::SpriteRef unreachedSprite;
    engine::ComponentRef<engine::CanvasGroup> canvasGroup;
};

}  // namespace quillfen
