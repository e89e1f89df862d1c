// The keys of the events the run controller dispatches when a run resource
// changes; the HUD, the shops, the explore map screen and the audio manager
// listen to them.
#pragma once
#include "battle/board/BoardEventIds.h"
#include "battle/world/RoundEventKeys.h"
#include "core/EventCenter.h"
#include "core/EventIds.h"

namespace quillfen::RunEventKeys {

inline constexpr EventKey<> CoinChanged{"80e438c3d779d02c70e8e8853f5f923e"};
inline constexpr auto CoinSpent = EventIds::CoinsSpent;
inline constexpr auto CoinGained = EventIds::CoinsGained;
inline constexpr EventKey<> HpChanged{"c8b5ecd329bd294da8a254d2cd7e6524"};
inline constexpr auto ExpGained = EventIds::ExpAdded;
inline constexpr EventKey<> ExpChanged{"2dfe51df48d2f77a600c35f8e7e347b1"};
inline constexpr auto PopulationChanged = BoardEventIds::BoardCountChanged;
inline constexpr auto Refused = EventIds::Refused;
inline constexpr EventKey<> ModeStarted{"699981b0a662cfa565375f3c573e7280"};
inline constexpr auto IncomeChanged = RoundEventKeys::IncomeChanged;

}  // namespace quillfen::RunEventKeys
