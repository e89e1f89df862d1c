/*
 * Lays the run's map out as items when the screen opens, marks them anew at each show and keeps
 * the header in step with the run. OnOpen works out the lane spacing, builds the items through
 * GetNodePosition and then calls ShowExploreMap, which looks the items up by graph index. The
 * lists of marked ids carry the offered choices from one show to the next, so that they can be
 * undone. Node items set the move flag when they pass a tap on, and the next show clears it.
 * Header refreshes read the run's values afresh and leave their texts alone when no battle mode is
 * running.
 */
#include "ui/explore/ExploreMapUI.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "battle/role/BattleRuntime.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/RunEventKeys.h"
#include "core/FloatRounding.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/ScrollRect.h"
#include "explore/map/ExploreMapPainter.h"
#include "explore/map/ExploreMapSystem.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/CloneRefs.h"

namespace quillfen {
namespace {

constexpr std::string_view Channel = "explore map";

// A share shown on a bar: 0 over a span of 0 (or less), never NaN.
float Ratio(float value, float span) {
    // The result is not held to 1: 30 over 40 gives 0.75, 50 over 40 gives 1.25.
    return span > 0.0f ? value / span : 0.0f;
}

void SetText(const engine::ComponentRef<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

// The bars only display the run's values, so setting them raises no change notification.
void SetSlider(const engine::ComponentRef<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.Get()) s->SetValueWithoutNotify(value);
}

// The bar's fill is its child "Fill".
void BindFill(engine::Slider* slider) {
    // A fill that is already set is kept, which also covers opening the screen again. Only direct
    // children are searched, and the last one with the name counts.
    if (!slider || slider->FillRect()) return;
    for (const auto& child : slider->GetNode().Children()) {
        if (child->Name() == "Fill") slider->SetFillRect(engine::RectTransform::Of(child.get()));
    }
}

// A missing table and a missing level both count as 0 experience.
int ExpEntry(const BattleData* data, int level) {
    if (!data) return 0;
    const auto found = data->ExpLevels.find(level);
    return found == data->ExpLevels.end() ? 0 : found->second;
}

using Handler = void (ExploreMapUI::*)();
struct Listener {
    EventKey<> key;
    Handler handler;
};
// One row for each event the header follows; AddListeners subscribes them all. The handlers take
// no arguments and read the current values themselves, so a further event needs only a row and a
// refresh method.
constexpr Listener kListeners[] = {
    {ExploreMapUI::RefreshAllKey, &ExploreMapUI::RefreshAll},
    {RunEventKeys::ExpChanged, &ExploreMapUI::RefreshExp},
    {RunEventKeys::HpChanged, &ExploreMapUI::RefreshHp},
    {RunEventKeys::CoinChanged, &ExploreMapUI::RefreshCoin},
    {RunEventKeys::IncomeChanged, &ExploreMapUI::RefreshIncome},
};

}  // namespace

ExploreMapSystem* ExploreMapUI::MapSystem() {
    return BattleRuntime::GetOptionalSystem<ExploreMapSystem>();
}

BattleModeSystem* ExploreMapUI::Mode() {
    return BattleRuntime::GetOptionalSystem<BattleModeSystem>();
}

void ExploreMapUI::ShowOpenMap() {
    ExploreMapUI* screen = UIManager::Get<ExploreMapUI>();
    if (!screen) return;
    screen->RaiseOnItsLayer();
    screen->ShowExploreMap();
}

void ExploreMapUI::RaiseOnItsLayer() {
    // Opening a screen that is open already only brings it to the top of its layer.
    if (UIManager* manager = Manager()) manager->Open(ScreenName());
}

void ExploreMapUI::Start() {
    // A map that was hidden before its first frame is not raised.
    if (engine::Node* frame = Frame(); frame && frame->ActiveSelf()) RaiseOnItsLayer();
}

void ExploreMapUI::HideOpenMap() {
    if (ExploreMapUI* screen = UIManager::Get<ExploreMapUI>()) screen->HideExploreMap();
}

void ExploreMapUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("mapContent", mapContent);
    r.Bind("nodeTmpl", nodeTmpl);
    r.Bind("edgeTmpl", edgeTmpl);
    r.Bind("currentItem", currentItem);
    r.Bind("incomeTxt", incomeTxt);
    r.Bind("interestTxt", interestTxt);
    r.Bind("interestGoleTxt", interestGoleTxt);
    r.Bind("expSlider", expSlider);
    r.Bind("levelTxt", levelTxt);
    r.Bind("expTxt", expTxt);
    r.Bind("hpSlider", hpSlider);
    r.Bind("hpTxt", hpTxt);
    r.Bind("coinTxt", coinTxt);
    r.Bind("settingBtn", settingBtn);
}

void ExploreMapUI::AddListeners() {
    // Subscribing twice would run each refresh twice per event, so a list that is already filled
    // is kept.
    if (!listeners_.Empty()) return;
    for (const Listener& l : kListeners) listeners_.Add(l.key, this, l.handler);
}

// Reached from both OnClose and OnDestroy; whichever comes second finds the list empty.
void ExploreMapUI::RemoveListeners() {
    if (listeners_.Empty()) return;
    listeners_.Clear();
}

void ExploreMapUI::OnOpen() {
    AddListeners();
    buttons_.Clear();
    buttons_.Click(settingBtn.Get(), [this] { OnClickSettingBtn(); });
    BindFill(expSlider.Get());
    BindFill(hpSlider.Get());
    if (engine::Node* n = currentItem.Get()) n->SetActive(false);
    // The templates serve only as patterns and stay hidden; the builders switch each copy on.
    if (ExploreMapNodeItem* t = nodeTmpl.Get()) t->GetNode().SetActive(false);
    if (ExploreMapEdgeItem* t = edgeTmpl.Get()) t->GetNode().SetActive(false);
    AddPanning();

    ExploreMapSystem* system = MapSystem();
    if (system) {
        // A map without lanes (no chapter row) lays its nodes out as one lane.
        const int lanes = std::max(system->GetMap().GetLaneCount(), 1);
        // Must be set before the items are built, because GetNodePosition multiplies by it. A
        // frame 1080 high with 4 lanes gives (1080 - 200) / 4 = 220, so lane position 1 starts
        // from 220 + 150 = 370 before the jitter.
        laneSpacing_ = (FrameHeight() - TopMargin) / static_cast<float>(lanes);
        // Edges are added before nodes, so the lines precede the icons among the content's
        // children.
        BuildEdgeItems();
        BuildNodeItems();
    } else {
        // Outside an explore run (a developer scene, the screen tests) there is no map to lay out.
        engine::Log::Info(Channel, "no explore map system: the map stays empty");
    }
    // Comes after the builders: marking looks items up by index and passes over those that do not
    // exist yet.
    ShowExploreMap();
    if (system && system->GetCurrentIndex() >= 1) {
        if (system->GetMap().GetGraph().HasNode(system->GetCurrentIndex())) {
            const engine::Vector3 at = GetNodePosition(*system->GetMap().GetGraph().GetNode(system->GetCurrentIndex()));
            if (engine::RectTransform* content = mapContent.Get()) {
                // Replaces the pan that ShowExploreMap has just chosen. A current node at x 950
                // gives 400 - 950 = -550, which puts the node 400 units from the view's left side.
                content->SetAnchoredPosition({2.0f * SideMargin - at.x, 0.0f});
            }
        }
    }
    // ShowExploreMap has filled in only the income texts; this fills in the rest of the header.
    RefreshAll();
}

void ExploreMapUI::OnClose() {
    RemoveListeners();
}

void ExploreMapUI::OnDestroy() {
    RemoveListeners();
    UIBase::OnDestroy();
}

void ExploreMapUI::AddPanning() {
    engine::RectTransform* content = mapContent.Get();
    engine::Node* view = content ? content->GetNode().Parent() : nullptr;
    // A view that already pans keeps its scroll component, so opening again adds no second one.
    if (!view || view->GetComponent<engine::ScrollRect>()) return;
    // The player drags the map sideways; the code moves it only once, when the screen opens.
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
}

float ExploreMapUI::FrameHeight() const {
    const engine::RectTransform* frame = engine::RectTransform::Of(Frame());
    return frame ? frame->Height() : 0.0f;
}

// Node icons, line ends and panning all take their points from here, which keeps them in
// agreement. Layer 2 starts from x = 200 + 2 * 250 = 700; only the height is held to bounds after
// the jitter, so x may leave its grid value freely.
engine::Vector3 ExploreMapUI::GetNodePosition(const ExploreMapNode& node) const {
    const engine::Vector3 base{SideMargin + LayerSpacing * static_cast<float>(node.GetDepth()),
                               node.GetLanePosition() * laneSpacing_ + BottomMargin, 0.0f};
    ExploreMapSystem* system = MapSystem();
    const engine::Vector3 offset = system ? system->GetMap().GetOffset() : engine::Vector3{};
    const engine::Vector3 p = painter_.JitterPosition(base, offset);
    // The top bound wins on a frame too low for both margins.
    const float y = std::min(std::max(p.y, BottomMargin), FrameHeight() - TopMargin);
    // With a frame 1080 high, y stays between 150 and 880. With one only 300 high the upper bound
    // is 100, below the lower one, and y becomes 100.
    return {p.x, y, p.z};
}

void ExploreMapUI::BuildEdgeItems() {
    ExploreMapSystem* system = MapSystem();
    ExploreMapEdgeItem* tmpl = edgeTmpl.Get();
    engine::RectTransform* content = mapContent.Get();
    if (!system || !tmpl || !content) return;
    const ExploreMapGraph& graph = system->GetMap().GetGraph();
    for (const auto& edge : graph.GetEdges()) {
        // Both ends are dereferenced below, so an edge that names a node the graph does not have
        // gets no line.
        if (!graph.HasNode(edge->GetFrom()) || !graph.HasNode(edge->GetTo())) continue;
        engine::Node* copy = content->GetNode().AddChild(CloneRefs::CloneTemplate(tmpl->GetNode()));
        copy->SetActive(true);
        copy->SetLocalPosition({0.0f, 0.0f, 0.0f});
        auto* item = copy->GetComponent<ExploreMapEdgeItem>();
        if (!item) continue;
        item->SetPosition(GetNodePosition(*graph.GetNode(edge->GetFrom())),
                          GetNodePosition(*graph.GetNode(edge->GetTo())));
        copy->SetLocalScale({1.0f, 1.0f, 1.0f});
        // Keyed by the edge's index in the graph, the same number ShowExploreMap uses to find the
        // line again.
        edgeItems_[edge->GetIndex()] = item;
    }
}

void ExploreMapUI::BuildNodeItems() {
    ExploreMapSystem* system = MapSystem();
    ExploreMapNodeItem* tmpl = nodeTmpl.Get();
    engine::RectTransform* content = mapContent.Get();
    if (!system || !tmpl || !content) return;
    // Read up front because the final SetSize changes only the width and has to pass the height
    // back in.
    const float height = content->Height();
    int maxDepth = 0;
    for (const auto& node : system->GetMap().GetGraph().GetNodes()) {
        engine::Node* copy = content->GetNode().AddChild(CloneRefs::CloneTemplate(tmpl->GetNode()));
        copy->SetActive(true);
        copy->SetLocalPosition({0.0f, 0.0f, 0.0f});
        const engine::Vector3 at = GetNodePosition(*node);
        if (engine::RectTransform* rect = engine::RectTransform::Of(copy)) rect->SetAnchoredPosition({at.x, at.y});
        copy->SetLocalScale({1.0f, 1.0f, 1.0f});
        auto* item = copy->GetComponent<ExploreMapNodeItem>();
        if (!item) continue;
        item->Setup(node);
        maxDepth = std::max(maxDepth, node->GetDepth());
        nodeItems_[node->GetIndex()] = item;
    }
    // Wide enough for the deepest layer plus a margin on both sides: a deepest layer of 12 gives
    // 12 * 250 + 400 = 3400. FollowPlayer takes this width as the limit of its panning.
    content->SetSize({static_cast<float>(maxDepth) * LayerSpacing + 2.0f * SideMargin, height});
}

// Null for an index without an item, so callers test the result before using it.
ExploreMapNodeItem* ExploreMapUI::NodeItem(int index) const {
    const auto found = nodeItems_.find(index);
    return found == nodeItems_.end() ? nullptr : found->second.Get();
}

ExploreMapEdgeItem* ExploreMapUI::EdgeItem(int id) const {
    const auto found = edgeItems_.find(id);
    return found == edgeItems_.end() ? nullptr : found->second.Get();
}

void ExploreMapUI::ShowExploreMap() {
    // Showing the map is what ends a move, so taps are accepted again from here on.
    moving_ = false;
    RefreshIncome();
    if (engine::Node* frame = Frame()) frame->SetActive(true);

    // Only the choices offered last time go back to plain. If nodes 4 and 5 were on offer and the
    // run went to 4, both are reset here and 4 is marked again below. Items further back on the
    // path are not in the list and keep their look.
    for (const int index : markedNodeIds_) {
        if (ExploreMapNodeItem* item = NodeItem(index)) item->ResetIcon();
    }
    markedNodeIds_.clear();
    for (const int id : markedEdgeIds_) {
        if (ExploreMapEdgeItem* item = EdgeItem(id)) item->ResetIcon();
    }
    markedEdgeIds_.clear();

    ExploreMapSystem* system = MapSystem();
    if (!system) return;
    const ExploreMapGraph& graph = system->GetMap().GetGraph();
    const int current = system->GetCurrentIndex();
    // Before the first move the nodes of layer 0 are the choices. No edge is marked, and the pan
    // stays as it is because FollowPlayer is not reached.
    if (current < 0) {
        for (const auto& node : graph.GetNodes()) {
            if (node->GetDepth() != 0) continue;
            if (ExploreMapNodeItem* item = NodeItem(node->GetIndex())) item->SetCanExplore();
            markedNodeIds_.push_back(node->GetIndex());
        }
        return;
    }
    const std::vector<std::int32_t>& path = system->GetVisitedPath();
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (ExploreMapNodeItem* item = NodeItem(path[i])) item->SetExplored();
        // The first node of the path has no step leading to it. For the path 0, 3, 7 the edges
        // marked are 0 to 3 and 3 to 7.
        if (i == 0) continue;
        if (const auto& edge = graph.GetEdge(path[i - 1], path[i])) {
            if (ExploreMapEdgeItem* item = EdgeItem(edge->GetIndex())) item->SetExplored();
        }
    }
    if (const auto* edges = graph.GetNodeEdges(current)) {
        for (const auto& edge : *edges) {
            if (ExploreMapEdgeItem* item = EdgeItem(edge->GetIndex())) item->SetCanExplore();
            if (ExploreMapNodeItem* item = NodeItem(edge->GetTo())) item->SetCanExplore();
            // The ids are noted even when no item was found; the reset copes with that, and
            // FollowPlayer needs the full list of choices.
            markedNodeIds_.push_back(edge->GetTo());
            markedEdgeIds_.push_back(edge->GetIndex());
        }
    }
    // Marked separately from the path and last, so the current node gets its look whether or not
    // the path contains it.
    if (ExploreMapNodeItem* item = NodeItem(current)) item->SetCurrent();
    // Has to follow the marking, as it reads the choices from the list of marked nodes.
    FollowPlayer();
}

void ExploreMapUI::FollowPlayer() {
    engine::RectTransform* content = mapContent.Get();
    const engine::RectTransform* view = content ? engine::RectTransform::Of(content->GetNode().Parent()) : nullptr;
    ExploreMapSystem* system = MapSystem();
    if (!view || !system) return;
    const ExploreMapGraph& graph = system->GetMap().GetGraph();
    // The player's place and the nodes they can enter next; then also the nodes those lead on to, so the player
    // sees where a choice goes before making it.
    std::vector<int> next = markedNodeIds_;
    if (graph.HasNode(system->GetCurrentIndex())) next.push_back(system->GetCurrentIndex());
    if (next.empty()) return;
    std::vector<int> ahead = next;
    for (const int index : markedNodeIds_) {
        if (const auto* edges = graph.GetNodeEdges(index)) {
            for (const auto& edge : *edges) ahead.push_back(edge->GetTo());
        }
    }
    const float width = view->Width();
    const engine::Vector2 at = content->AnchoredPosition();
    float x = at.x;
    // Moves x just far enough for the sought nodes, the right side first and the left side second,
    // so the left wins. In a view 1000 wide with x at 0, nodes at 500 and 1300 first give x = 1000
    // - 200 - 1300 = -500; the left node would then stand at 0, so x becomes 200 - 500 = -300.
    const auto bringIn = [&](const std::vector<int>& sought) {
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        for (const int index : sought) {
            if (!graph.HasNode(index)) continue;
            const float nodeX = GetNodePosition(*graph.GetNode(index)).x;
            left = std::min(left, nodeX);
            right = std::max(right, nodeX);
        }
        // Still at their starting extremes, which means that none of the sought nodes is in the
        // graph.
        if (left > right) return;
        // The nodes ahead come in from the right; where the view cannot hold all, the player's own side wins.
        if (x + right > width - FollowRoom) x = width - FollowRoom - right;
        if (x + left < FollowRoom) x = FollowRoom - left;
    };
    // The wider sight first; the nodes the player can enter next then win over those beyond them.
    bringIn(ahead);
    bringIn(next);
    // Never past the content's ends, as a drag could not go either.
    x = std::clamp(x, std::min(0.0f, width - content->Width()), 0.0f);
    if (x != at.x) content->SetAnchoredPosition({x, at.y});
}

void ExploreMapUI::HideExploreMap() {
    if (engine::Node* frame = Frame()) frame->SetActive(false);
}

bool ExploreMapUI::IsShown() const {
    const engine::Node* frame = Frame();
    return frame && frame->ActiveSelf();
}

bool ExploreMapUI::NodeUnderWay() const {
    // A hidden map counts as busy even when the move flag is clear.
    return !(IsShown() && TakesMoves());
}

void ExploreMapUI::OnClickSettingBtn() {
    UIManager::Current().Open(SettingScreen);
}

void ExploreMapUI::RefreshHp() {
    BattleModeSystem* mode = Mode();
    if (!mode) return;
    const RunStats& stats = mode->GetRunStats();
    // Temporary hit points widen the bar's span: 60 of 80 plus 20 temporary fills 0.6. The text
    // shows the current points alone.
    SetSlider(hpSlider,
              Ratio(static_cast<float>(stats.GetHp()), static_cast<float>(stats.GetMaxHp() + stats.GetTempMaxHP())));
    SetText(hpTxt, std::to_string(stats.GetHp()));
}

void ExploreMapUI::RefreshCoin() {
    if (BattleModeSystem* mode = Mode()) SetText(coinTxt, std::to_string(mode->GetRunStats().GetCoin()));
    // The interest is read from the coins: it moves with them.
    RefreshIncome();
}

void ExploreMapUI::RefreshIncome() {
    BattleModeSystem* mode = Mode();
    if (!mode) return;
    SetText(incomeTxt, std::to_string(mode->GetBaseIncome()));
    // The rate is a share: 0.1 shows as 10%. Halves go to the even number, so 0.125 becomes 12.5
    // and shows as 12%.
    SetText(interestTxt, std::to_string(FloatRounding::RoundHalfEvenToInt(mode->GetInterestRate() * 100.0f)) + "%");
    SetText(interestGoleTxt, "(" + std::to_string(mode->GetInterest()) + ")");
}

void ExploreMapUI::RefreshExp() {
    BattleModeSystem* mode = Mode();
    if (!mode) return;
    const RunStats& stats = mode->GetRunStats();
    const int level = stats.GetLevel();
    SetText(levelTxt, std::to_string(level));
    // At the top level there is no next step to measure, so the experience table is not read.
    if (level >= TopLevel) {
        SetSlider(expSlider, 1.0f);
        SetText(expTxt, "");
        return;
    }
    const BattleData* data = mode->GetBattleData();
    const int need = ExpEntry(data, level);
    // The table holds running totals, so a level's own span is the difference of two entries. With
    // 30 for level 2 and 70 for level 3, a run at level 3 with 45 experience has gained 15 of 40:
    // the bar stands at 0.375 and the text reads 15/40. Below level 1 the span starts from 0.
    const int prev = level >= 1 ? ExpEntry(data, level - 1) : 0;
    const int gained = stats.GetExp() - prev;
    SetSlider(expSlider, Ratio(static_cast<float>(gained), static_cast<float>(need - prev)));
    SetText(expTxt, std::to_string(gained) + "/" + std::to_string(need - prev));
}

// The income texts need no call of their own, because RefreshCoin ends by refreshing them.
void ExploreMapUI::RefreshAll() {
    RefreshHp();
    RefreshCoin();
    RefreshExp();
}

}  // namespace quillfen
