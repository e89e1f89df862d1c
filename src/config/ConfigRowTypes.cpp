/*
 * Holds two parallel lists of the same row types: one registers each class with ConfigRowRegistry,
 * the other gives their table names. Both run in the same order and nothing here ties them
 * together, so a row type has to be entered in both, along with its header. RegisterAll acts on
 * the registry, while Names only reads constants and does not depend on registration having
 * happened.
 */
#include "config/ConfigRowTypes.h"

#include "config/BattleItemCfg.h"
#include "config/BuffCfg.h"
#include "config/CardPackCfg.h"
#include "config/ChapterCfg.h"
#include "config/ChapterInfoCfg.h"
#include "config/DamageTypeCfg.h"
#include "config/DebugItemCfg.h"
#include "config/DialogGroupCfg.h"
#include "config/DialogInfoCfg.h"
#include "config/DialogResultCfg.h"
#include "config/EndlessCfg.h"
#include "config/EndlessRwardsCfg.h"
#include "config/EquipmentCfg.h"
#include "config/EquipmentGroupCfg.h"
#include "config/FateCfg.h"
#include "config/FightEnemyInfoCfg.h"
#include "config/FightGroupCfg.h"
#include "config/GiftCfg.h"
#include "config/HonorCfg.h"
#include "config/ItemCfg.h"
#include "config/MapCfg.h"
#include "config/NewerRewardCfg.h"
#include "config/PlayerExpCfg.h"
#include "config/RoleCfg.h"
#include "config/RoleLevelCfg.h"
#include "config/RoleUpgradeCfg.h"
#include "config/ShopCfg.h"
#include "config/SkillCfg.h"
#include "config/TalentCfg.h"
#include "config/TeamCfg.h"
#include "config/TextCfg.h"
#include "config/TraderGroupCfg.h"
#include "config/TraderInfoCfg.h"
#include "config/WaveCfg.h"
#include "core/ConfigRowRegistry.h"

namespace quillfen {

// Passes each class as a template argument, so the registry learns the types at compile time and
// no row object or table line is needed here. The call has no guard against being run twice; what
// a repeat does is up to the registry.
void ConfigRowTypes::RegisterAll() {
    // From here to DebugItemCfg the order matches the entries in Names; keep the two in step when
    // adding, moving or removing a type.
    ConfigRowRegistry::Register<RoleCfg>();
    ConfigRowRegistry::Register<SkillCfg>();
    ConfigRowRegistry::Register<BuffCfg>();
    ConfigRowRegistry::Register<DamageTypeCfg>();
    ConfigRowRegistry::Register<TextCfg>();
    ConfigRowRegistry::Register<WaveCfg>();
    ConfigRowRegistry::Register<TeamCfg>();
    ConfigRowRegistry::Register<FightGroupCfg>();
    ConfigRowRegistry::Register<FightEnemyInfoCfg>();
    ConfigRowRegistry::Register<RoleLevelCfg>();
    ConfigRowRegistry::Register<RoleUpgradeCfg>();
    ConfigRowRegistry::Register<EquipmentCfg>();
    ConfigRowRegistry::Register<EquipmentGroupCfg>();
    ConfigRowRegistry::Register<FateCfg>();
    ConfigRowRegistry::Register<BattleItemCfg>();
    ConfigRowRegistry::Register<NewerRewardCfg>();
    ConfigRowRegistry::Register<ChapterCfg>();
    ConfigRowRegistry::Register<MapCfg>();
    ConfigRowRegistry::Register<ChapterInfoCfg>();
    ConfigRowRegistry::Register<DialogGroupCfg>();
    ConfigRowRegistry::Register<DialogInfoCfg>();
    ConfigRowRegistry::Register<DialogResultCfg>();
    ConfigRowRegistry::Register<TraderGroupCfg>();
    ConfigRowRegistry::Register<TraderInfoCfg>();
    ConfigRowRegistry::Register<HonorCfg>();
    ConfigRowRegistry::Register<EndlessCfg>();
    ConfigRowRegistry::Register<EndlessRwardsCfg>();
    ConfigRowRegistry::Register<PlayerExpCfg>();
    ConfigRowRegistry::Register<TalentCfg>();
    ConfigRowRegistry::Register<ShopCfg>();
    ConfigRowRegistry::Register<ItemCfg>();
    ConfigRowRegistry::Register<GiftCfg>();
    ConfigRowRegistry::Register<CardPackCfg>();
    ConfigRowRegistry::Register<DebugItemCfg>();
}

// Returns a reference to one shared list, so callers pay for no copy and may keep the reference
// while the program runs.
const std::vector<std::string_view>& ConfigRowTypes::Names() {
    // Built on the first call and reused afterwards; C++ makes this initialisation happen once
    // even when threads race for it. The views point at each class's constexpr Name, so no text is
    // copied. Taking Name from the class instead of repeating a literal keeps an entry right if a
    // table is renamed.
    static const std::vector<std::string_view> names = {
        RoleCfg::Name,           SkillCfg::Name,        BuffCfg::Name,          DamageTypeCfg::Name,
        TextCfg::Name,           WaveCfg::Name,         TeamCfg::Name,          FightGroupCfg::Name,
        FightEnemyInfoCfg::Name, RoleLevelCfg::Name,    RoleUpgradeCfg::Name,   EquipmentCfg::Name,
        EquipmentGroupCfg::Name, FateCfg::Name,         BattleItemCfg::Name,    NewerRewardCfg::Name,
        ChapterCfg::Name,        MapCfg::Name,          ChapterInfoCfg::Name,   DialogGroupCfg::Name,
        DialogInfoCfg::Name,     DialogResultCfg::Name, TraderGroupCfg::Name,   TraderInfoCfg::Name,
        HonorCfg::Name,          EndlessCfg::Name,      EndlessRwardsCfg::Name, PlayerExpCfg::Name,
        TalentCfg::Name,         ShopCfg::Name,         ItemCfg::Name,          GiftCfg::Name,
        CardPackCfg::Name,       DebugItemCfg::Name,
    };
    return names;
}

}  // namespace quillfen
