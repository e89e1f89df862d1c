// Small helpers the equipment screens share: the running battle's systems,
// the battle's sound path, the 0.2 s fade of a panel's canvas group, and an
// item view made from its shipped template under a parent.
#pragma once

#include <functional>
#include <string_view>

#include "battle/role/BattleRuntime.h"
#include "core/ISystemContainer.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"

namespace quillfen {

class ItemView;
class IModeCoins;
class RunStats;

namespace equipment_parts {

inline constexpr float kFadeSeconds = 0.2f;

// The running battle's system of class T; null outside a battle.
template <NamedSystem T>
T* Battle() {
    const ISystemContainer* systems = BattleRuntime::GetSystems();
    return systems ? systems->Get<T>() : nullptr;
}

// The run's coins and the mode's coin operations; null (logged) outside a run.
RunStats* Stats();
IModeCoins* Coins();
bool CanAfford(int price);

void PlaySound(std::string_view name);

// Stops every running tween of the group's node without completing it.
void StopFade(engine::CanvasGroup* group);
// Tweens the group's alpha to `to` over 0.2 s; `onDone` runs when it completes.
void Fade(engine::CanvasGroup* group, float to, std::function<void()> onDone = {});

// A new item view from "Prefab/UI/ItemView" under the parent (local origin, scale 1); null when it cannot be made.
ItemView* MakeItemView(engine::Node& parent);

// Makes the node a vertical scroll view with a recycling grid: its child "Content" holds the cells, its
// child "Cell" (hidden here) is the cell template. Null when the node lacks either.
engine::RecyclingList* MakeScrollList(engine::Node* view, int cellsPerLine, float spacing);

// The image shows the atlas sprite of the path (nothing when the atlases lack it).
void SetSprite(engine::Image* image, std::string_view path);

// An emptied view opens nothing: its empty look, its payload cleared and its click callback replaced by one
// that takes the tap and does nothing.
void Empty(ItemView& view);

}  // namespace equipment_parts
}  // namespace quillfen
