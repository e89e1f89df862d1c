// EquipRoleUI: the run's side panel of the player's roles for equipping: a
// board section (every role on a player board cell) and a bench section, one
// EquipRoleItem row per role, rows pooled across builds. Set up with a bag
// item, every row offers it; without one, every row hides its buttons. It
// opens beside the equipment bag and fades out when the bag closes.
//
// Rows are made from "Prefab/UI/EquipRoleItem" (one row's height is the
// template's). Template references: "fieldTitle", "keepTitle", "fieldParent",
// "keepParent", "frameCanvas", optional "closeBtn".
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class EquipmentItem;
class EquipRoleItem;
class IBoardCell;

class EquipRoleUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "EquipRoleUI";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;
    // Builds the scroll view once the whole template is in place.
    void OnCreated() override;
    void OnOpen() override;

    void Setup(const std::shared_ptr<EquipmentItem>& equipment = nullptr);
    void OnClickClose();

    // Every row made so far, in creation order.
    const std::vector<engine::ComponentRef<EquipRoleItem>>& Rows() const { return rows_; }
    // Test seam: the equipment tests read the rows used and their height.
    int UsedRows() const { return usedRows_; }
    float RowHeight() const { return rowHeight_; }

    engine::NodeHandle fieldTitle;
    engine::NodeHandle keepTitle;
    engine::ComponentRef<engine::RectTransform> fieldParent;
    engine::ComponentRef<engine::RectTransform> keepParent;
    engine::ComponentRef<engine::CanvasGroup> frameCanvas;
    engine::ComponentRef<engine::Button> closeBtn;

private:
    ButtonBindings buttons_;
    // The board section, then the bench section: the bench's rows follow on from the board's.
    void BuildFieldRows();
    void BuildKeepRows();
    // One section: a row per cell that holds a role, its title shown when it has one, its height fitted.
    void BuildRows(const std::vector<IBoardCell*>& cells, engine::RectTransform* parent, engine::Node* title);
    EquipRoleItem* NextRow();
    void HideAllRowButtons();
    void StackSections();

    float rowHeight_ = 0.0f;
    std::shared_ptr<EquipmentItem> equipment_;
    std::vector<engine::ComponentRef<EquipRoleItem>> rows_;
    int usedRows_ = 0;
};

}  // namespace quillfen
