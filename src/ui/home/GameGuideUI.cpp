/*
 * Drives the manual by toggle events: OnOpen switches the first main tab on, whose handler
 * switches the first sub-tab on, whose handler asks for the first page. A page passes from
 * pending_ while it loads to pages_ once it is placed, and currentSubPage_ decides whether it is
 * visible on arrival. Load callbacks reach the screen only through a weak pointer to self_, which
 * OnDestroy drops before it releases the cached pages.
 */
#include "ui/home/GameGuideUI.h"

#include <utility>

#include "assets/AssetBundleManager.h"
#include "core/EventCenter.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/UIManager.h"
#include "ui/home/HomeServices.h"

namespace quillfen {
namespace {

// A page nobody keeps (it came late or twice): destroyed, and its bundle released once.
void DropPage(const engine::Node::Ptr& page, int position) {
    // A load that gave no page has no object to destroy, and no bundle is released for it.
    if (!page) return;
    page->DestroyImmediate();
    AssetBundleManager::UnloadBundle(GameGuideUI::SubPagePath(position), true);
}

// The tabs of one row switch one another off.
void Group(const std::vector<engine::ComponentRef<engine::Toggle>>& tabs) {
    // The group is found or created on the parent of the first tab, so the tabs of a list are
    // expected to share one row. A list that is empty or whose first entry is unbound gets no
    // group.
    if (tabs.empty() || !tabs.front().Get()) return;
    engine::Node* row = tabs.front()->GetNode().Parent();
    if (!row) return;
    engine::ToggleGroup* group = row->GetComponent<engine::ToggleGroup>();
    if (!group) group = row->AddComponent<engine::ToggleGroup>();
    // Allows a moment with no tab on, as when the screen opens and before its first tab is
    // switched on.
    group->SetAllowSwitchOff(true);
    for (const auto& tab : tabs) {
        if (tab.Get()) tab->SetGroup(group);
    }
}

}  // namespace

// Positions count from 0 and the prefab names from 1: position 0 gives
// "Prefab/UI/GameGuideSubPage1".
std::string GameGuideUI::SubPagePath(int position) {
    return std::string(kSubPagePrefix) + std::to_string(position + 1);
}

void GameGuideUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("closeBtn", closeBtn);
    r.BindList("toggleList", toggleList);
    r.BindList("subToggleList", subToggleList);
    r.Bind("scrollContentDesc", scrollContentDesc);
    r.Bind("scrollContent", scrollContent);
    r.Bind("contentRoot1", contentRoot1);
    r.Bind("contentRoot2", contentRoot2);
    r.Bind("content2", content2);
}

// The place among the row's child nodes, not the index in the bound list. Description keys and
// page numbers follow it, so reordering the row or adding another node before a tab changes what
// the tab shows.
int GameGuideUI::Position(const engine::Toggle& tab) {
    return tab.GetNode().SiblingIndex();
}

// Relies on the tab's layout: the label is the second child of the tab's first child, and in
// IconOf the icon is the third. Another layout gives null, which the callers skip.
engine::Text* GameGuideUI::LabelOf(const engine::Toggle& tab) {
    engine::Node* first = tab.GetNode().Child(0);
    engine::Node* label = first ? first->Child(1) : nullptr;
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

engine::Graphic* GameGuideUI::IconOf(const engine::Toggle& tab) {
    engine::Node* first = tab.GetNode().Child(0);
    engine::Node* icon = first ? first->Child(2) : nullptr;
    return icon ? icon->GetComponent<engine::Graphic>() : nullptr;
}

void GameGuideUI::OnOpen() {
    UIBase::OnOpen();
    // Cleared at each opening, so whoever wants the closing event must set the flag after this has
    // run.
    OpenByNewUser = false;
    currentSubPage_ = 0;
    buttons_.Click(closeBtn.Get(), [this] { Close(); });
    Group(toggleList);
    Group(subToggleList);
    for (const auto& ref : toggleList) {
        engine::Toggle* tab = ref.Get();
        if (!tab) continue;
        if (engine::Text* label = LabelOf(*tab)) label->SetColor(noSelected);
        if (engine::Graphic* icon = IconOf(*tab)) icon->SetColor(kIconOff);
        buttons_.Toggled(tab, [this, tab](bool on) { OnMainTabChanged(*tab, on); });
    }
    for (const auto& ref : subToggleList) {
        engine::Toggle* tab = ref.Get();
        if (!tab) continue;
        if (engine::Text* label = LabelOf(*tab)) label->SetColor(noSelected);
        buttons_.Toggled(tab, [this, tab](bool on) { OnSubTabChanged(*tab, on); });
    }
    // Comes last, once groups, colours and handlers are in place: the change it causes runs
    // OnMainTabChanged, which fills the screen.
    if (!toggleList.empty() && toggleList.front().Get()) toggleList.front()->SetIsOn(true);
}

void GameGuideUI::OnMainTabChanged(engine::Toggle& tab, bool isOn) {
    const int position = Position(tab);
    engine::Text* label = LabelOf(tab);
    engine::Graphic* icon = IconOf(tab);
    if (!isOn) {
        if (icon) icon->SetColor(kIconOff);
        if (label) label->SetColor(noSelected);
        return;
    }
    if (icon) icon->SetColor(kIconOn);
    if (label) label->SetColor(selected);
    if (position != 0) {
        if (engine::Node* n = contentRoot1.Get()) n->SetActive(true);
        if (engine::Node* n = contentRoot2.Get()) n->SetActive(false);
        const std::size_t index = static_cast<std::size_t>(position);
        // Entry 0 is never looked up, as the first tab has pages instead. A position past the end
        // of the list gives an empty key rather than a read out of range.
        const std::string key = index < descTextIdList.size() ? descTextIdList[index] : std::string();
        engine::StartRoutine(*this, ShowDescription(Localization::GetMultilineText(key)));
        return;
    }
    // Coming back to the first main tab starts again at the first sub-tab, not at the one viewed
    // last.
    for (std::size_t i = 0; i < subToggleList.size(); ++i) {
        if (engine::Toggle* sub = subToggleList[i].Get()) sub->SetIsOn(i == 0);
    }
    if (engine::Node* n = contentRoot1.Get()) n->SetActive(false);
    if (engine::Node* n = contentRoot2.Get()) n->SetActive(true);
}

// The text is taken by value because the routine outlives the call and the caller's string is a
// temporary.
engine::Routine GameGuideUI::ShowDescription(std::string text) {
    if (engine::Text* desc = scrollContentDesc.Get()) desc->SetText(text);
    // The text's height follows the new string only after the layout has run, so it is measured at
    // the end of the frame; measured at once, it could still be that of the previous description.
    co_await engine::EndOfFrame{};
    engine::RectTransform* content = scrollContent.Get();
    engine::Text* desc = scrollContentDesc.Get();
    if (!content || !desc) co_return;
    const float height = desc->GetNode().GetComponent<engine::RectTransform>()->GetRect().height;
    // Leaves 100 units of room below the text: a height of 640 gives a content height of 740. The
    // next line scrolls back to the top, where a new description should begin.
    content->SetSizeDelta({content->SizeDelta().x, height + 100.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});
}

void GameGuideUI::OnSubTabChanged(engine::Toggle& tab, bool isOn) {
    const int position = Position(tab);
    engine::Text* label = LabelOf(tab);
    const auto cached = pages_.find(position);
    if (!isOn) {
        if (label) label->SetColor(noSelected);
        if (cached != pages_.end()) cached->second->SetActive(false);
        return;
    }
    // Recorded before the page is looked up or requested, since OnSubPageLoaded compares with it.
    // If the player goes from position 0 to 1 while page 0 is loading, page 0 is kept but arrives
    // hidden.
    currentSubPage_ = position;
    if (label) label->SetColor(selected);
    if (cached != pages_.end()) {
        cached->second->SetActive(true);
        return;
    }
    // One request per position: a page still on its way is not asked for again.
    if (!pending_.insert(position).second) return;
    std::weak_ptr<GameGuideUI*> self = self_;
    AssetBundleManager::InstantiateAsync(SubPagePath(position), [self, position](engine::Node::Ptr page) {
        const std::shared_ptr<GameGuideUI*> alive = self.lock();
        if (!alive) {
            // The screen closed before the page came: nobody holds it.
            DropPage(page, position);
            return;
        }
        (*alive)->OnSubPageLoaded(position, std::move(page));
    });
}

void GameGuideUI::OnSubPageLoaded(int position, engine::Node::Ptr page) {
    // Erased before any of the exits below, so after a failed load the next switch to this tab
    // asks for the page again.
    pending_.erase(position);
    if (!page) {
        engine::Log::Warning(HomeServices::kChannel, "guide page " + SubPagePath(position) + " did not load");
        return;
    }
    if (pages_.count(position) != 0) {
        DropPage(page, position);
        return;
    }
    engine::Node* parent = content2.Get();
    if (!parent) {
        DropPage(page, position);
        return;
    }
    // AddChild must come before the move into pages_ at the end, which empties the pointer. Scale
    // and position are then set relative to the new parent.
    engine::Node* placed = parent->AddChild(page);
    placed->SetLocalScale({1.0f, 1.0f, 1.0f});
    placed->SetLocalPosition({0.0f, 0.0f, 0.0f});
    UIManager::ApplyLanguageFont(*placed);
    placed->SetActive(currentSubPage_ == position);
    pages_.emplace(position, std::move(page));
}

engine::Node* GameGuideUI::CachedPage(int position) const {
    const auto found = pages_.find(position);
    return found == pages_.end() ? nullptr : found->second.get();
}

// The event is published only for an opening that was flagged through OpenByNewUser; an ordinary
// visit closes without it.
void GameGuideUI::OnClose() {
    UIBase::OnClose();
    if (OpenByNewUser) EventCenter::Instance().Publish(kGuideClosedEvent);
}

void GameGuideUI::OnDestroy() {
    // Dropped first, so a load that ends from here on finds no screen and discards its page
    // itself.
    self_.reset();
    // The cached pages are children of the screen and go with it; each releases its one bundle.
    for (auto& [position, page] : pages_) {
        // A page may already have been destroyed along with its parent; its bundle is released
        // either way.
        if (page && !page->IsDestroyed()) page->Destroy();
        AssetBundleManager::UnloadBundle(SubPagePath(position), true);
    }
    pages_.clear();
    UIBase::OnDestroy();
}

}  // namespace quillfen
