// GlobalCfg: the fixed numbers and lists that several areas of the game share (the
// starting deck, deck rules and prices, talent tiers, lobby ad pack, property
// caps, fight time, coin cap, bought experience). Compiled in; no rows, no
// table file. The list constants are text with "," between entries, as they
// are written in the game's data, and have parsed forms for the readers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillfen {

class GlobalCfg {
public:
    GlobalCfg() = delete;

    static constexpr float MaxCritical = 90.0f;                             // Critical is never read above this
    static constexpr float MaxDodge = 90.0f;                                // Dodge is never read above this
    static constexpr std::string_view LobbyAdCardPack = "CardPack_Middle";  // CardPackCfg id
    static constexpr std::string_view DefaultDeckRoles =
        "ThunderCaller_1,Gumiho_1,DeathKnight_1,Minotaurus_1,Witch_1,TrollsShamen_1,OrcWarrior_1,Balrog_1,"
        "DarkSoul_1,Satyr_1,FighterBear_1,Gladiator_1,StoneGolem_1,Harpy_1,SwordMan_1,Archer_1,Fairy_1,"
        "Cyclops_1,OakGunner_1,Salamander_1,NinjaSU_1,Mummy_1,DrillTurtle_1,NolArcher_1,NolWarrior_1,"
        "DwarfWarrior_1,GunWoman_1,LeafFairy_1,Wolf_1,OrcSoldier_1,GrimReaper_1,GoblinWarrior_1,"
        "SkeletonArcher_1,GoblinSlingshot_1,Bat_1,Darkelf_1";
    // Least roles of cost 1 to 5 a deck must hold before it can be saved.
    static constexpr std::string_view DeckCostMinimums = "8,8,8,6,3";
    // Gem prices of the second to the seventh deck.
    static constexpr std::string_view DeckSlotPrices = "500,1200,3000,4000,5000,6000";
    // Talent points spent before tier 1, 2 and 3 open.
    static constexpr std::string_view TalentTierThresholds = "0,5,10";
    static constexpr std::int32_t TalentResetCostPerPoint = 25;
    static constexpr std::int32_t LobbyAdsPerDay = 10;
    static constexpr std::int32_t FightTimeSeconds = 45;
    static constexpr std::int32_t MaxCoin = 100;
    static constexpr std::int32_t BuyExpCost = 5;
    static constexpr std::int32_t BuyExpAmount = 5;

    // The list constants, parsed with the table list rules.
    static const std::vector<std::string>& DefaultDeckRoleList();
    static const std::vector<std::int32_t>& DeckCostMinimumList();
    static const std::vector<std::int32_t>& DeckSlotPriceList();
    static const std::vector<std::int32_t>& TalentTierThresholdList();
};

}  // namespace quillfen
