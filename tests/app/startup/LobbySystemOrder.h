// The lobby's systems stand in the hub's container in the order they start:
// the later ones read the profile the first one loaded; the screen services
// the systems ask come last, then the scene flow's services the screens ask.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/IAnalytics.h"
#include "core/ISystemContainer.h"
#include "meta/player/ChapterProgressSystem.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/CardPackSystem.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/HomeShopSystem.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "meta/progression/TalentSystem.h"
#include "services/AdRewardSystem.h"
#include "ui/home/HomeServices.h"

namespace quillfen::test {

inline void ExpectLobbySystemsInOrder(const ISystemContainer& lobby) {
    std::vector<const ISystem*> systems;
    for (const auto& system : lobby.GetAll()) systems.push_back(system.get());
    const std::vector<const ISystem*> order = {lobby.Get<PlayerDataSystem>(),     lobby.Get<ChapterProgressSystem>(),
                                               lobby.Get<PlayerCurrencySystem>(), lobby.Get<RoleCollectionSystem>(),
                                               lobby.Get<HomeShopSystem>(),       lobby.Get<CardPackSystem>(),
                                               lobby.Get<TalentSystem>(),         lobby.Get<DeckSystem>(),
                                               lobby.Get<AdRewardSystem>(),       lobby.Get<ProgressionServices>(),
                                               lobby.Get<HomeServices>(),         lobby.Get<IAnalytics>()};
    EXPECT_EQ(systems, order);
    EXPECT_EQ(std::count(order.begin(), order.end(), nullptr), 0);
}

}  // namespace quillfen::test
