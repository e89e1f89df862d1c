// A profile restored from the cloud (and the undoing of it) replaces what every
// progression system works from: no system keeps answering from the old data.
#include <string>
#include <vector>

#include "config/CardPackCfg.h"
#include "config/ShopCfg.h"
#include "core/ConfigTables.h"
#include "meta/player/CardPackRecord.h"
#include "meta/player/DeckRecord.h"
#include "meta/progression/CardPackSystem.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/HomeShopSystem.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "meta/progression/TalentSystem.h"
#include "tests/meta/progression/ProgressionFixture.h"

namespace quillfen::test {
namespace {

class LobbyRestoreTest : public ProgressionFixture {
protected:
    LobbyRestoreTest() {
        tables.Set("TalentCfg", "T|n|d|x|1|5|1|1|NoKind|1||0|i");
        tables.Set("ShopCfg", "Good|1|n|d|c|s|i|s|0|2|10,20|0|0|CardPack_Middle|s|1");
        Start();
    }
};

TEST_F(LobbyRestoreTest, EverySystemAnswersFromTheRestoredProfile) {
    // The cloud's copy: the fresh profile with one talent level and one pack.
    ASSERT_TRUE(lobby->Talents().Upgrade("T"));
    const auto cloudPack = lobby->Packs().RollPack(*ConfigTables::Get<CardPackCfg>("CardPack_Middle"));
    lobby->Packs().AddPack(cloudPack);
    const std::string cloud = lobby->Data().GetSaveText();

    // Then the device goes on: a new deck, a higher role, a purchase, the talent refunded, the pack opened.
    lobby->Decks().CreateDeck("device", {});
    lobby->Roles().AddRole("Knight", 9);
    lobby->Roles().UpgradeRole("Knight");
    ASSERT_TRUE(lobby->Shop().BuyWithGold(ConfigTables::Get<ShopCfg>("Good")));
    lobby->Talents().ResetTalents();
    lobby->Packs().ShowUnpack(cloudPack->uid);
    lobby->Packs().GrantPackRoles({});
    ASSERT_EQ(lobby->Roles().GetRoleLevel("Knight"), 2);

    ASSERT_TRUE(lobby->Data().RestoreFromCloudText(cloud));
    EXPECT_EQ(lobby->Decks().GetDecks().size(), 1u);
    EXPECT_EQ(lobby->Roles().GetRoleLevel("Knight"), 1);
    EXPECT_FLOAT_EQ(lobby->Shop().GetPrice(ConfigTables::Get<ShopCfg>("Good")), 10.0f);
    EXPECT_EQ(lobby->Talents().GetSpentTalentPoints(), 1);
    ASSERT_NE(lobby->Talents().GetTalent("T"), nullptr);
    EXPECT_EQ(lobby->Talents().GetTalent("T")->GetLevel(), 1);
    EXPECT_EQ(lobby->Packs().GetNewestPackUid(), cloudPack->uid);
    lobby->Packs().ShowUnpack(cloudPack->uid);
    ASSERT_NE(lobby->Packs().GetOpeningPack(), nullptr);
    EXPECT_NE(lobby->Packs().GetOpeningPack(), cloudPack);  // the restored record, not the old object

    // Undone: the device's data again, in every system.
    lobby->Data().RevertRestore();
    EXPECT_EQ(lobby->Decks().GetDecks().size(), 2u);
    EXPECT_EQ(lobby->Roles().GetRoleLevel("Knight"), 2);
    EXPECT_FLOAT_EQ(lobby->Shop().GetPrice(ConfigTables::Get<ShopCfg>("Good")), 20.0f);
    EXPECT_EQ(lobby->Talents().GetSpentTalentPoints(), 0);
    EXPECT_EQ(lobby->Packs().GetOpeningPack(), nullptr);
    EXPECT_EQ(lobby->Packs().GetNewestPackUid(), lobby->Data().GetProfile().cardPackRecords.back()->uid);
}

}  // namespace
}  // namespace quillfen::test
