/*
 * Fills a scrolling panel from one pool of role rows. OnOpen reads the row height from the row
 * template, and Setup then builds the board section and the bench section, hides the pooled rows
 * left over and stacks the sections. The count of used rows is the cursor both sections share:
 * Setup sets it to 0 and BuildRows moves it on. OnOpen has to come before Setup, or the height is
 * still 0 and the rows of a section lie on top of each other. A tap on a worn item or a finished
 * equip in one row hides the buttons of all rows.
 */
#include "ui/equipment/EquipRoleUI.h"

#include "assets/AssetBundleManager.h"
#include "battle/board/BoardSystem.h"
#include "battle/role/EquipmentItem.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/IBoardCell.h"
#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "ui/equipment/EquipRoleItem.h"
#include "ui/equipment/EquipmentScreenParts.h"

namespace quillfen {

void EquipRoleUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("fieldTitle", fieldTitle);
    r.Bind("keepTitle", keepTitle);
    r.Bind("fieldParent", fieldParent);
    r.Bind("keepParent", keepParent);
    r.Bind("frameCanvas", frameCanvas);
    if (r.Has("closeBtn")) r.Bind("closeBtn", closeBtn);
}

void EquipRoleUI::Awake() {
    buttons_.Click(closeBtn.Get(), [this] { OnClickClose(); });
}

void EquipRoleUI::OnCreated() {
    UIBase::OnCreated();
    // The sections sit in a scroll view: a full board and bench are taller than the screen.
    engine::RectTransform* field = fieldParent.Get();
    // The section's parent is the scrolled content and the node above that is the window onto it.
    // If either is missing, no scroll view is made.
    engine::Node* content = field ? field->GetNode().Parent() : nullptr;
    engine::Node* view = content ? content->Parent() : nullptr;
    if (view && engine::RectTransform::Of(view) && engine::RectTransform::Of(content)) {
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetViewport(engine::RectTransform::Of(view));
        scroll->SetContent(engine::RectTransform::Of(content));
        scroll->SetHorizontal(false);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
        // Clips the rows that are scrolled out of the window.
        view->AddComponent<engine::RectMask2D>();
    }
}

void EquipRoleUI::OnOpen() {
    const auto prefab = AssetBundleManager::Instance().LoadPathPrefab(EquipRoleItem::TemplatePath, "EquipRoleItem");
    // The row's height as its template gives it; rows are only made when a build needs them.
    rowHeight_ = 0.0f;
    // A missing prefab gives an empty list, so the height stays 0. The conditional yields a copy,
    // which the loop keeps alive until it ends.
    for (const engine::PrefabComponent& c :
         prefab ? prefab->Root().components : std::vector<engine::PrefabComponent>{}) {
        const auto size = c.properties.find("sizeDelta");
        // Only the template's root is read, and its size must be a pair with a numeric height:
        // [600, 120] gives 120.
        if (c.type == "RectTransform" && size != c.properties.end() && size->is_array() && size->size() == 2 &&
            (*size)[1].is_number()) {
            rowHeight_ = (*size)[1].get<float>();
        }
    }
}

void EquipRoleUI::Setup(const std::shared_ptr<EquipmentItem>& equipment) {
    // The panel may be set up again while it is fading out; a fade left running would end by
    // closing the panel just filled.
    equipment_parts::StopFade(frameCanvas.Get());
    equipment_ = equipment;
    usedRows_ = 0;
    BuildFieldRows();
    BuildKeepRows();
    // Rows of an earlier, longer list would still show roles that may be gone: they are hidden.
    for (std::size_t i = static_cast<std::size_t>(usedRows_); i < rows_.size(); ++i) {
        if (EquipRoleItem* row = rows_[i].Get()) row->GetNode().SetActive(false);
    }
    // Comes last, because it reads the title visibility and section heights that the two builds
    // have set.
    StackSections();
}

void EquipRoleUI::StackSections() {
    // Top down: each shown title, then its rows; the content grows to hold them.
    float y = 0.0f;
    auto place = [&y](engine::RectTransform* rect, bool shown) {
        // A hidden title takes no room, so what follows moves up.
        if (!rect || !shown) return;
        // y counts downward from the top while anchored positions grow upward, hence the minus. A
        // title of 40 over two rows of 120 puts the section at -40 and the next title at -280.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, -y});
        y += rect->SizeDelta().y;
    };
    engine::Node* field = fieldTitle.Get();
    engine::Node* keep = keepTitle.Get();
    place(engine::RectTransform::Of(field), field && field->ActiveSelf());
    place(fieldParent.Get(), true);
    place(engine::RectTransform::Of(keep), keep && keep->ActiveSelf());
    place(keepParent.Get(), true);
    engine::Node* content = fieldParent ? fieldParent->GetNode().Parent() : nullptr;
    // Axis 1 is the vertical one; y is now the summed height of everything placed.
    if (engine::RectTransform* rect = engine::RectTransform::Of(content)) rect->SetSizeWithCurrentAnchors(1, y);
}

EquipRoleItem* EquipRoleUI::NextRow() {
    const auto index = static_cast<std::size_t>(usedRows_);
    // Rows made for earlier builds are used again in order, and a new one is made only past the
    // end of the pool.
    if (index < rows_.size()) return rows_[index].Get();
    engine::Node::Ptr copy = AssetBundleManager::InstantiateAsset(EquipRoleItem::TemplatePath);
    if (!copy) {
        engine::Log::Error("ui", "EquipRoleUI: the role row template cannot be made");
        return nullptr;
    }
    // The row joins the panel here, which takes ownership of it; BuildRows moves it under its
    // section.
    engine::Node* node = GetNode().AddChild(std::move(copy));
    auto* row = node->GetComponent<EquipRoleItem>();
    rows_.emplace_back(row);
    return row;
}

namespace {
// Used when there is no board system: both sections then build empty, with the title hidden and a
// height of 0.
const std::vector<IBoardCell*> kNoCells;
}  // namespace

void EquipRoleUI::BuildFieldRows() {
    const BoardSystem* board = equipment_parts::Battle<BoardSystem>();
    BuildRows(board ? board->GetPlayerCells() : kNoCells, fieldParent.Get(), fieldTitle.Get());
}

void EquipRoleUI::BuildKeepRows() {
    const BoardSystem* board = equipment_parts::Battle<BoardSystem>();
    BuildRows(board ? board->GetKeepCells() : kNoCells, keepParent.Get(), keepTitle.Get());
}

void EquipRoleUI::BuildRows(const std::vector<IBoardCell*>& cells, engine::RectTransform* parent, engine::Node* title) {
    int count = 0;
    for (IBoardCell* cell : cells) {
        const std::shared_ptr<RoleEntity> role = cell ? cell->GetRole() : nullptr;
        // Cells without a role use up no row, so the list has no gaps.
        if (!role) continue;
        EquipRoleItem* row = NextRow();
        // The section ends with the rows it has so far, and its title and height below still match
        // them.
        if (!row) break;
        engine::Node& node = row->GetNode();
        node.SetActive(true);
        // Done on every build, since a pooled row may have served the other section last time.
        if (parent) node.SetParent(&parent->GetNode(), true);
        const engine::Vector3 p = node.LocalPosition();
        node.SetLocalPosition({p.x, p.y, 0});
        // Depth 0 and scale 1 make a row look the same whichever section it came from.
        node.SetLocalScale({1, 1, 1});
        // One row under the other from the section's top.
        if (engine::RectTransform* rect = engine::RectTransform::Of(&node)) {
            // With a height of 120, the third row has count 2 and sits at -240.
            rect->SetAnchoredPosition({0, -rowHeight_ * static_cast<float>(count)});
        }
        row->Setup(equipment_, role);
        row->onEquipDone = [this] { HideAllRowButtons(); };
        row->onEquipClick = [this] { HideAllRowButtons(); };
        // This runs on across both sections while count restarts in each: three board rows and two
        // bench rows use five, yet the first bench row sits at the top of its own section.
        ++usedRows_;
        ++count;
    }
    if (title) title->SetActive(count > 0);
    if (parent) parent->SetSizeWithCurrentAnchors(1, rowHeight_ * static_cast<float>(count));
}

void EquipRoleUI::HideAllRowButtons() {
    for (const auto& ref : rows_) {
        if (EquipRoleItem* row = ref.Get()) row->ShowBtns(false);
    }
}

void EquipRoleUI::OnClickClose() {
    engine::CanvasGroup* group = frameCanvas.Get();
    // Stops a fade already under way, so a second click on close does not leave two running.
    equipment_parts::StopFade(group);
    // The screen may be gone by the time the fade ends, so the callback asks this reference
    // instead of keeping a bare pointer.
    engine::ComponentRef<UIBase> self(this);
    equipment_parts::Fade(group, 0.0f, [self] {
        if (UIBase* screen = self.Get()) screen->Close();
    });
}

}  // namespace quillfen
