// TalentUpgradeUI: the lobby popup of one talent: name, description, one line
// per level with the value that level gives (the reached level's line white,
// the others dimmed), level/maximum with a fill, and an upgrade button that
// buys the next level for one talent point through the talent system. While
// open it follows the talent's level event and a restore of the player data.
// It leaves through the screen base's close (the modal backdrop).
//
// Template references: "nameText", "desc", "effectDescContent" (with a grid
// layout), "effectDescItem" (an inactive line outside the content),
// "levelText", "icon", "upgradeBtn", "lvProgress".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/EventCenter.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class TalentCfg;
class TalentRecord;

class TalentUpgradeUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "TalentUpgradeUI";
    static constexpr engine::Color kDimColor{154.0f / 255.0f, 141.0f / 255.0f, 117.0f / 255.0f, 1.0f};
    static constexpr engine::Color kCurrentColor{1.0f, 1.0f, 1.0f, 1.0f};

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

    // Fills the popup; a record without a talent row shows nothing (logged).
    void Setup(const TalentRecord& talent);
    void OnClickUpgrade();

    // Test seam: the talent tests read the row the panel shows.
    const TalentCfg* Cfg() const { return talentCfg_; }

    engine::ComponentRef<engine::Text> nameText;
    engine::ComponentRef<engine::Text> desc;
    engine::NodeHandle effectDescContent;
    engine::ComponentRef<engine::Text> effectDescItem;
    engine::ComponentRef<engine::Text> levelText;
    engine::ComponentRef<engine::Image> icon;
    engine::ComponentRef<engine::Button> upgradeBtn;
    engine::ComponentRef<engine::Image> lvProgress;

private:
    ButtonBindings buttons_;
    void ShowLevel(std::int32_t level);
    void Refuse(std::string_view key);
    void OnTalentLevelChanged(const std::string& id, std::int32_t level);
    void OnDataRestored();
    void StopListening();

    const TalentCfg* talentCfg_ = nullptr;
    std::int32_t currentLevel_ = 0;
    std::optional<engine::Vector2> listHome_;
    EventSubscriptions listeners_;
};

}  // namespace quillfen
