#include "ui/battle/BattleInfoUI.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/ObjectPool.h"
#include "assets/Poolable.h"
#include "battle/role/LogicTransformLerp.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "ui/battle/widgets/BattleInfoBase.h"
#include "ui/battle/widgets/PopInfo.h"

namespace quillfen {

namespace {

constexpr std::array<std::string_view, static_cast<int>(HudItemKind::MaxCount)> kInfoPaths = {
    "Prefab/UI/PlayerRoleBar",        "Prefab/UI/EnemyRoleBar", "Prefab/UI/Info_Damage",
    "Prefab/UI/Info_Damage_Critical", "Prefab/UI/Info_Miss",    "Prefab/UI/Info_Heal"};

// The scene object the widget follows: the owner of the role's logic transform.
engine::Node* FollowedNode(LogicTransformLerp* transform) {
    return transform ? transform->GetLogicGameObject().Get() : nullptr;
}

}  // namespace

void BattleInfoUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("infoParent", infoParent);
}

std::string_view BattleInfoUI::GetInfoPath(int kind) {
    if (kind < 0 || kind >= static_cast<int>(kInfoPaths.size())) return {};
    return kInfoPaths[static_cast<std::size_t>(kind)];
}

std::string_view BattleInfoUI::GetInfoPath(HudItemKind kind) {
    return GetInfoPath(static_cast<int>(kind));
}

void BattleInfoUI::OnOpen() {
    UIBase::OnOpen();
    CreateInfoPools();
    listeners_.Add(ShowInfoKey, this, &BattleInfoUI::OnShowInfo);
}

void BattleInfoUI::OnClose() {
    UIBase::OnClose();
    DestroyInfoPools();
    listeners_.Clear();
    // A role can outlive the layer (it is shared with the battle), so the
    // widgets still shown let go of their roles before they go with the screen.
    for (const auto& ref : activeInfos) {
        if (BattleInfoBase* info = ref.Get(); info && !info->IsRemoved()) info->Remove();
    }
    activeInfos.clear();
    shown_.clear();
}

void BattleInfoUI::CreateInfoPools() {
    ObjectPool& pools = ObjectPool::Instance();
    for (int kind = 0; kind < static_cast<int>(HudItemKind::MaxCount); ++kind) {
        const std::string_view path = GetInfoPath(kind);
        if (pools.HasPool(path)) continue;
        std::shared_ptr<const engine::Prefab> prefab = AssetBundleManager::LoadPrefab(path);
        if (!prefab) {
            engine::Log::Error("BattleInfo", "no widget template at " + std::string(path));
            continue;
        }
        pools.CreatePool(path, std::move(prefab), PoolPrewarm, PoolMaxKept);
    }
}

void BattleInfoUI::DestroyInfoPools() {
    ObjectPool& pools = ObjectPool::Instance();
    for (int kind = 0; kind < static_cast<int>(HudItemKind::MaxCount); ++kind) pools.DestroyPool(GetInfoPath(kind));
}

void BattleInfoUI::OnShowInfo(HudItemKind kind, LogicTransformLerp* transform, const HudPayload& payload) {
    const std::string_view path = GetInfoPath(kind);
    if (path.empty()) return;
    engine::Node* frame = Frame();
    Poolable* copy = ObjectPool::Instance().Dequeue(path);
    if (!copy || !frame) return;
    engine::Node& object = copy->GetNode();
    BattleInfoBase* widget = object.GetComponent<BattleInfoBase>();
    if (!widget) {
        engine::Log::Error("BattleInfo", "the template at " + std::string(path) + " carries no battle widget");
        ObjectPool::Instance().Enqueue(copy);
        return;
    }
    object.SetActive(true);
    object.SetParent(frame, true);
    object.SetLocalScale({1.0f, 1.0f, 1.0f});
    widget->Setup(infoParent.Get(), FollowedNode(transform), payload);
    auto* pop = dynamic_cast<PopInfo*>(widget);
    if (pop) pop->SetRow(FreePopRow(*pop));
    activeInfos.emplace_back(widget);
    shown_.push_back({widget->weak_from_this(), widget, pop != nullptr});
}

void BattleInfoUI::DropShown(std::size_t i) {
    activeInfos[i] = activeInfos.back();
    activeInfos.pop_back();
    shown_[i] = std::move(shown_.back());
    shown_.pop_back();
}

int BattleInfoUI::FreePopRow(const PopInfo& pop) {
    // Every number's box is worked out from the point over its role, and a role's point is projected only
    // when the role, the camera or the layer moved since it was last asked for: a number shown among forty
    // others projects the few roles that moved, not the forty (the same points, bit for bit).
    const engine::RectTransform* layerRect = infoParent.Get();
    if (layerRect) keptPoints_.Begin(*layerRect);
    // `object` is p's role, as the caller already read it; the point over it through the kept points, when
    // they are for p's canvas.
    const auto keptPoint = [&](const PopInfo& p, const engine::Node* object, engine::Vector2& point) {
        const engine::RectTransform* canvas = p.CanvasRect();
        if (!object || !canvas || canvas != layerRect) return false;
        point = keptPoints_.PointOver(*object, &p.PointHint());
        return true;
    };
    const engine::Node* target = pop.Target();
    std::vector<int>& taken = takenRows_;
    std::vector<engine::Rect>& near = nearBoxes_;  // the words of the numbers over other roles
    taken.clear();
    near.clear();
    PopInfo* oldest = nullptr;
    // The rows taken over its own role and the oldest number there; the numbers over other roles, for later.
    std::vector<std::pair<PopInfo*, const engine::Node*>>& others = otherPops_;
    others.clear();
    for (const Shown& shown : shown_) {
        // A widget is a pop-up or not for as long as it is shown: the kind was told apart when it came.
        auto* other = shown.pop ? static_cast<PopInfo*>(shown.Get()) : nullptr;
        if (!other || other == &pop || other->IsRemoved()) continue;
        const engine::Node* otherTarget = other->Target();
        if (!target || otherTarget != target) {
            others.emplace_back(other, otherTarget);
            continue;
        }
        taken.push_back(other->Row());
        if (other->Row() < MaxPopRows && (!oldest || other->TimeLeft() < oldest->TimeLeft())) oldest = other;
    }
    const auto isTaken = [&](int row) { return std::find(taken.begin(), taken.end(), row) != taken.end(); };
    // Where its words could stand in any free row: a number over another role whose words cannot come near
    // that (their box held in a rectangle worked out from the text's rectangle alone, a unit to spare on
    // either side) meets it in no row, so its box need not be worked out. Without such bounds every box is.
    engine::Vector2 own{};
    const bool ownKept = keptPoint(pop, target, own);
    bool anyFree = false;
    bool bounded = ownKept;
    engine::Rect reach{};
    for (int row = 0; row < MaxPopRows; ++row) {
        if (isTaken(row)) continue;
        engine::Rect r{};
        if (ownKept && pop.TextReachOver(row, own, r)) {
            reach = anyFree ? engine::Rect::FromMinMax({std::min(reach.x, r.x), std::min(reach.y, r.y)},
                                                       {std::max(reach.x + reach.width, r.x + r.width),
                                                        std::max(reach.y + reach.height, r.y + r.height)})
                            : r;
        } else {
            bounded = false;
        }
        anyFree = true;
    }
    if (anyFree) {
        for (const auto& [other, otherTarget] : others) {
            engine::Vector2 point{};
            if (!keptPoint(*other, otherTarget, point)) {
                near.push_back(other->TextBox(other->Row()));
                continue;
            }
            engine::Rect r{};
            if (bounded && other->TextReachOver(other->Row(), point, r) &&
                (r.x + r.width < reach.x || reach.x + reach.width < r.x || r.y + r.height < reach.y ||
                 reach.y + reach.height < r.y))
                continue;
            near.push_back(other->TextBoxOver(other->Row(), point));
        }
    }
    // Two roles standing close: a row where this number's words would lie on a neighbour's is no free row.
    for (int row = 0; row < MaxPopRows; ++row) {
        if (isTaken(row)) continue;
        const engine::Rect box = ownKept ? pop.TextBoxOver(row, own) : pop.TextBox(row);
        const bool clear = std::none_of(near.begin(), near.end(), [&](const engine::Rect& other) {
            const engine::Rect both = engine::Rect::Intersect(box, other);
            return both.width > 0.5f && both.height > 0.5f;
        });
        if (clear) return row;
    }
    int row = 0;
    while (isTaken(row)) ++row;
    if (row < MaxPopRows || !oldest) return std::min(row, MaxPopRows - 1);
    // A role hit faster than its numbers fade: the oldest number gives its row to the newest, so the
    // column stays short and over the role.
    oldest->Remove();
    return oldest->Row();
}

void BattleInfoUI::Update(float /*deltaSeconds*/) {
    UpdateInfos();
}

void BattleInfoUI::UpdateInfos() {
    // Every widget over a role is placed from the point kept over it: projected again only when the role,
    // the camera or the layer moved (the same points, bit for bit), shared with the numbers' places.
    const engine::RectTransform* rect = infoParent.Get();
    if (rect) keptPoints_.Begin(*rect);
    pass_.points = rect ? &keptPoints_ : nullptr;
    pass_.canvas = rect;
    pass_.area = rect ? rect->GetRect() : engine::Rect{};
    if (rect && pass_.hold.lock().get() != rect) pass_.hold = rect->weak_from_this();
    if (!rect) pass_.hold.reset();
    const BattleInfoBase::Pass* pass = rect ? &pass_ : nullptr;
    std::size_t i = 0;
    while (i < shown_.size()) {
        BattleInfoBase* widget = shown_[i].Get();
        if (!widget || widget->IsRemoved()) {
            if (widget) ObjectPool::Instance().Enqueue(widget->GetNode().GetComponent<Poolable>());
            DropShown(i);
            continue;
        }
        widget->UsePass(pass);
        widget->OnUpdate();
        // The widget may be gone (a handler of its role): ask again before reaching it.
        if (BattleInfoBase* still = shown_[i].Get()) still->UsePass(nullptr);
        ++i;
    }
}

}  // namespace quillfen
