/*
 * Writes one chapter reward condition as a text line and marks it reached or not. The condition
 * type picks the text; the caller decides whether it was reached, and that picks one of two
 * sprites set as prefab properties.
 */
#include "ui/home/RewardLevelTxt.h"

#include "config/ChapterRewardCondition.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "ui/home/HomeServices.h"
#include "ui/home/HomeText.h"

namespace quillfen {
void RewardLevelTxt::BindReferences(engine::PrefabReferences& r) {
    r.Bind("text", text);
    r.Bind("icon", icon);
    r.Bind("canvasGroup", canvasGroup);
}

std::shared_ptr<engine::Component> RewardLevelTxt::Clone() const {
    auto copy = std::make_shared<RewardLevelTxt>();
    copy->text = text;
    copy->icon = icon;
    copy->reachedSprite = reachedSprite;
    copy->unreachedSprite = unreachedSprite;
    copy->canvasGroup = canvasGroup;
    return copy;
}

// The text, icon and canvas group are moved to the copy's own components. The two sprites are left
// out: they name images, not parts of the template, so the plain copy in Clone is enough.
void RewardLevelTxt::OnCloned(const engine::CloneMap& map) {
    engine::FollowClone(text, map);
    engine::FollowClone(icon, map);
    engine::FollowClone(canvasGroup, map);
}

void RewardLevelTxt::Setup(const ChapterRewardCondition& condition, bool reached) {
    engine::Text* line = text.Get();
    switch (condition.conditionType) {
        case ChapterRewardConditionType::BossClean:
            if (line) line->SetText(Localization::GetText("UI_ExploreRewardCondition_1"));
            break;
        case ChapterRewardConditionType::HpLargerThan:
            // A condition without its parameter is a table error: the line keeps its text.
            if (condition.intParams.empty()) {
                engine::Log::Error(HomeServices::kChannel, "a health reward condition has no parameter");
            } else if (line) {
                // The first parameter fills the text's {0}: with 50, "{0}%" becomes "50%".
                line->SetText(
                    HomeText::WithNumber(Localization::GetText("UI_ExploreRewardCondition_2"), condition.intParams[0]));
            }
            break;
    }
    // Runs for each condition type, even after the logged error above.
    if (engine::Image* mark = icon.Get()) mark->SetSprite(reached ? reachedSprite : unreachedSprite);
}

}  // namespace quillfen
