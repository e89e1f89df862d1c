/*
 * Holds the numbers, buff ids and text keys that table rows can be checked against. The number
 * tests keep no state: kinds without gaps compare directly, and kinds with gaps search a fixed
 * list. The three list functions build a static vector on first call and return the same read-only
 * list afterwards. The values are written out here, not derived from the enums, so a new enum
 * value must be added here too or its rows will be reported as unknown.
 */
#include "config/KnownTableValues.h"

#include <algorithm>

namespace quillfen {

namespace {

// N is deduced from the array, so a list can grow without a count to update. The search is linear
// and needs no sorted order.
template <std::size_t N>
bool OneOf(std::int32_t value, const std::int32_t (&values)[N]) {
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

}  // namespace

// Covers FateMemberBuff 0 to MaigcEffect 4. Parsing keeps other numbers, so a row holding 5 loads
// and is refused only by this test.
bool KnownTableValues::IsFateEffectType(std::int32_t value) {
    return value >= 0 && value <= 4;
}
// Covers ExtraEquip 0 to ExtraBuff 2.
bool KnownTableValues::IsHonorType(std::int32_t value) {
    return value >= 0 && value <= 2;
}
bool KnownTableValues::IsRewardType(std::int32_t value) {
    return value >= 0 && value <= 2;
}

// The numbers have gaps, so a range test would let too much through: 5 and 11 pass, but 6 does
// not.
bool KnownTableValues::IsDialogResType(std::int32_t value) {
    static constexpr std::int32_t values[] = {0, 1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 31, 201};
    return OneOf(value, values);
}

bool KnownTableValues::IsTraderType(std::int32_t value) {
    return value == 0 || value == 1 || value == 2;
}

// 0 to 5, 11 and 12 pass; 6 to 10 fail.
bool KnownTableValues::IsBattleItemType(std::int32_t value) {
    static constexpr std::int32_t values[] = {0, 1, 2, 3, 4, 5, 11, 12};
    return OneOf(value, values);
}

// The ids come in blocks: 0 to 4, 10 to 18, 40 to 54, 100 to 106 and 201 to 206. So 106 passes and
// 200 fails.
bool KnownTableValues::IsPropertyId(std::int32_t value) {
    static constexpr std::int32_t values[] = {0,  1,   2,   3,   4,   10,  11,  12,  13,  14,  15,  16,  17,  18,
                                              40, 41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,
                                              54, 100, 101, 102, 103, 104, 105, 106, 201, 202, 203, 204, 205, 206};
    return OneOf(value, values);
}

// The position is the number, so Poison at index 3 is 3; a name inserted in the middle would
// renumber those after it.
const std::vector<std::string_view>& KnownTableValues::DamageTypeNames() {
    static const std::vector<std::string_view> names = {"Physical", "Fire",  "Ice",  "Poison",
                                                        "Electric", "Earth", "Magic"};
    return names;
}

// StunBuff_1 is the one id here tied to a class. The views point at string literals, which live as
// long as the program.
const std::vector<KnownTableValues::CodeBuff>& KnownTableValues::CodeBuffIds() {
    static const std::vector<CodeBuff> ids = {
        {"StunBuff_1", "StunBuff"}, {"BurnBuff_1", ""},       {"PoisonBuff_1", ""},
        {"GhostHitBuff_1", ""},     {"GoblinBuffTarget", ""}, {"HealDownBuff", ""},
    };
    return ids;
}

// Kept in step by hand: a key the code newly asks for has to be added here to be covered by a
// check of this list.
const std::vector<std::string_view>& KnownTableValues::CodeTextKeys() {
    static const std::vector<std::string_view> keys = {
        "UI_NoGold",
        "UI_NoCoin",
        "UI_CoolDown",
        "UI_Deck_Default",
        "UI_Map_ItemTrader",
        "UI_Map_EquipTrader",
        "UI_Map_RoleTrader",
        "UI_ExploreRewardCondition_1",
        "UI_ExploreRewardCondition_2",
        "UI_Gem_Add",
        "UI_Exp_Add",
        "UI_Card_Add",
        "UI_UnlockLevel",
        "UI_UnlockInfo",
        "UI_Lock",
        "UI_UnlockInfo_Level",
        "UI_Talent_LockPoints",
        "UI_GiveUp",
        "UI_Setting_ReturnLobby_Alert",
        "UI_Setting_ReturnLobby_MapAlert",
        "UI_Setting_ReturnLobby_ExploreAlert",
        "UI_Home_EndlessRun",
        "UI_Waiting",
        "UI_Newer_Count",
        "UI_EndlessResult_Title",
        "UI_Merged",
        "UI_BoardTrimmed",
        "UI_BoardTrimmedSold",
        "UI_CostOwned",
        "UI_FightEmptyBoard",
        "UI_BoardOverRoom",
        "UI_BoardOverRoomSold",
        "UI_FightNoRoles",
        "UI_dialog_coinCapKept",
        "UI_SellArea_CapKept",
        "UI_Sell_PriceLine",
        "UI_RoundPay_IncomeCapKept",
        "UI_Trader_InterestCap",
        "UI_ChapterCleared",
        "UI_RunGivenUp",
        "UI_NewerRoleBoard",
        "UI_NewerRoleBench",
        "UI_NewerRoleSold",
        "UI_RoundLifeLost",
        "UI_ShopLock_Off",
        "UI_ShopLock_On",
        "UI_Shop_MoneyPrice",
        "UI_Shop_NoPayments",
        "UI_Home_PlayerTip",
        "UI_LeaderBoardNone",
        "UI_Honor_None",
        "UI_Contact_Opening",
        "UI_Contact_NotOpened",
        "UI_MaxLevel_Alert",
        "UI_Talent_Point_Alert",
        "UI_FullGrids",
        "UI_Miss",
        // The screen-trouble notice: the player's one way on when a screen's file is damaged.
        "UI_ScreenTrouble_Title",
        "UI_ScreenTrouble_Back",
        "UI_ScreenTrouble_LobbyBack",
        "UI_ScreenTrouble_NoLobby",
        "UI_ScreenTrouble_Quit",
        "UI_Setting_ReturnLobby",
    };
    return keys;
}

}  // namespace quillfen
