// TalentMainUI: the talent tree of the lobby: one row per tier with that
// tier's talent cells side by side and dotted connectors between neighbouring
// cells (the dots switch between the locked and unlocked look as tiers open),
// the unspent and spent talent points, a reset for gems after a confirmation,
// and a return button. It follows the talent system's level and tier events
// and rebuilds the whole tree when the player data is restored (the cloud).
// The start screen opens it by name ("TalentMainUI") through the UI manager.
//
// Template references: "rowItemContent", "rowItem" (a row template with a
// child "group" holding its cells), "talentItem", "availableText",
// "usedText", "returnBtn", "resetBtn", "linePointItem", "linePointContent"
// (a grid layout: one connector strip), "select". Templates lie outside the
// content and stay inactive.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"
#include "ui/roles/TalentItem.h"

namespace quillfen {

class TalentRecord;

class TalentMainUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "TalentMainUI";
    static constexpr std::string_view kLineLocked = "Talent/talent_skill_line_lock";
    static constexpr std::string_view kLineUnlocked = "Talent/talent_skill_line_unlock";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

    // Builds the rows and cells now and the connectors on the next frame, and fills the point texts.
    void Setup();
    void OnClickReset();
    void OnClickReturn();
    void OnClickTalentItem(TalentItem& cell);
    // The reset dialog's confirm: refuses (false, the dialog stays) when the
    // gems do not cover the cost, else refunds every talent and takes the gems.
    static bool ConfirmReset(std::int32_t cost);
    static void OnResetDialogClosed();
    // Ascending tier; a record without a talent row sorts last.
    static int CompareTier(const TalentRecord& a, const TalentRecord& b);

    // Test seam: the talent tree tests read the dots of row r's connectors (no entry for a row without
    // connectors).
    const std::map<int, std::vector<engine::ComponentRef<engine::Image>>>& RowLinePoints() const {
        return rowLinePoints_;
    }

    engine::NodeHandle rowItemContent;
    engine::NodeHandle rowItem;
    engine::ComponentRef<TalentItem> talentItem;
    engine::ComponentRef<engine::Text> availableText;
    engine::ComponentRef<engine::Text> usedText;
    engine::ComponentRef<engine::Button> returnBtn;
    engine::ComponentRef<engine::Button> resetBtn;
    engine::ComponentRef<engine::Image> linePointItem;
    engine::ComponentRef<engine::GridLayoutGroup> linePointContent;
    engine::ComponentRef<engine::Image> select;

private:
    ButtonBindings buttons_;
    engine::Routine BuildTree();
    void BuildRows();
    void CreateRowLines(engine::Node& rows);
    void RefreshTexts();
    void ClearTree();
    void OnTalentLevelChanged(const std::string& id, std::int32_t level);
    void OnUnlockedTiersChanged(std::int32_t now, std::int32_t before);
    void OnDataRestored();
    void StopListening();

    std::map<int, std::vector<engine::ComponentRef<engine::Image>>> rowLinePoints_;
    engine::RoutineHandle building_;
    engine::NodeHandle selectHome_;
    EventSubscriptions listeners_;
};

}  // namespace quillfen
