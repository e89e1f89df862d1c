/*
 * Keeps the pop-up list of gained honors in step with the run. Setup hides the list and the mark,
 * wires the button and starts a routine that refills the list from the honor system; after that,
 * the HonorAdded event appends one entry at a time. Both ways build entries through AddEntry from
 * the same template. Update watches for presses outside the open list and hides it.
 */
#include "ui/home/HonorInfoGroup.h"

#include "battle/world/BattleMono.h"
#include "core/Localization.h"
#include "engine/input/Input.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/routine/RoutineRunner.h"
#include "run/honors/HonorSystem.h"
#include "ui/framework/UIManager.h"

namespace quillfen {

void HonorInfoGroup::BindReferences(engine::PrefabReferences& r) {
    r.Bind("newAlert", newAlert);
    r.Bind("honorBtn", honorBtn);
    r.Bind("honorList", honorList);
    r.Bind("honorInfoContent", honorInfoContent);
    r.Bind("honorInfoItemTmpl", honorInfoItemTmpl);
    r.Bind("graphicRaycaster", graphicRaycaster);
}

void HonorInfoGroup::Awake() {
    listeners_.Add(HonorSystem::HonorAdded, this, &HonorInfoGroup::OnHonorAdded);
}

// A copy dropped without being destroyed (a template instantiated and let go) still leaves the event centre.
HonorInfoGroup::~HonorInfoGroup() {
    HonorInfoGroup::OnDestroy();
}

// Reached from the engine and again from the destructor; the second time the subscriptions are
// already empty and it returns at once.
void HonorInfoGroup::OnDestroy() {
    if (listeners_.Empty()) return;
    listeners_.Clear();
}

// Clearing the buttons before binding keeps a repeated Setup from leaving two click handlers on
// the button.
void HonorInfoGroup::Setup() {
    if (engine::Node* list = honorList.Get()) list->SetActive(false);
    if (engine::Node* alert = newAlert.Get()) alert->SetActive(false);
    buttons_.Clear();
    buttons_.Click(honorBtn.Get(), [this] { OnHonorBtnClick(); });
    engine::StartRoutine(*this, RebuildHonorList());
}

// Removes the old entries from the last child backwards, waits a frame, then adds one entry per
// honor id. Without an honor system the routine ends there, with the list emptied.
engine::Routine HonorInfoGroup::RebuildHonorList() {
    if (engine::Node* content = honorInfoContent.Get()) {
        while (content->ChildCount() > 0) content->Child(content->ChildCount() - 1)->DestroyImmediate();
    }
    co_await engine::NextFrame{};
    // Outside an Explore run the battle has no honor system: the list stays empty.
    auto* honors = BattleRuntime::GetOptionalSystem<HonorSystem>();
    const std::vector<std::string>* ids = honors ? honors->GetHonors() : nullptr;
    if (!ids) co_return;
    const std::vector<std::string> gained = *ids;  // entries may be added while this walks
    for (const std::string& id : gained) AddEntry(id);
}

void HonorInfoGroup::AddEntry(const std::string& honorId) {
    HonorInfoItem* tmpl = honorInfoItemTmpl.Get();
    engine::Node* content = honorInfoContent.Get();
    if (!tmpl || !content) return;
    // The copy is switched on explicitly, so the template itself may stay hidden in the layout.
    engine::Node* entry = content->AddChild(tmpl->GetNode().Clone());
    entry->SetLocalPosition({0, 0, 0});
    entry->SetLocalScale({1, 1, 1});
    entry->SetActive(true);
    if (auto* item = entry->GetComponent<HonorInfoItem>()) item->Setup(honorId);
}

// The mark goes up whether or not the list is open; the next press on the button takes it down.
void HonorInfoGroup::OnHonorAdded(const std::string& id) {
    AddEntry(id);
    if (engine::Node* alert = newAlert.Get()) alert->SetActive(true);
}

void HonorInfoGroup::OnHonorBtnClick() {
    if (engine::Node* alert = newAlert.Get(); alert && alert->ActiveSelf()) alert->SetActive(false);
    // No honor yet (or none in this kind of run): an empty list would say nothing, the tip says where they come
    // from.
    const engine::Node* content = honorInfoContent.Get();
    if (!content || content->ChildCount() == 0) {
        UIManager::ShowTip(Localization::GetText(NoneKey));
        return;
    }
    if (engine::Node* list = honorList.Get()) list->SetActive(true);
}

void HonorInfoGroup::Update(float /*deltaSeconds*/) {
    engine::Node* list = honorList.Get();
    engine::GraphicRaycaster* raycaster = graphicRaycaster.Get();
    // The raycast runs just on the frame of a press and while the list is open.
    if (!list || !list->ActiveSelf() || !raycaster || !engine::Input::GetMouseButtonDown(0)) return;
    lastPress_ = engine::PointerEventData();
    lastPress_.pressPosition = engine::Input::MousePosition();
    lastPress_.position = lastPress_.pressPosition;
    hits_.clear();
    raycaster->Raycast(lastPress_, hits_);
    // The press counts as inside if the list or this panel's own node is anywhere among the hits,
    // not just on top. With hits {entry, list} the entry matches nothing, the walk goes on to the
    // list and it stays open; with {entry} alone it is hidden.
    for (const engine::RaycastResult& hit : hits_) {
        const engine::Node* node = hit.node.Get();
        if (node == list || node == &GetNode()) return;
    }
    list->SetActive(false);
}

}  // namespace quillfen
