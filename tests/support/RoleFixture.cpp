#include "support/RoleFixture.h"

#include <sstream>

#include "battle/role/DamageInfo.h"
#include "battle/role/RoleProperties.h"
#include "config/RoleCfg.h"
#include "core/Localization.h"
#include "core/PseudoRandomRegistry.h"
#include "engine/core/Random.h"

namespace quillfen::test {

namespace {

// Puts line breaks between rows but none after the last; no rows give an empty text.
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\n";
        text += lines[i];
    }
    return text;
}

// Stream output keeps numbers short: 100.0f becomes "100" and 0.5f "0.5", where std::to_string
// would write "100.000000".
std::string Num(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

// Columns are told apart by position alone, so a field added or dropped here shifts all that
// follow it.
std::string RoleRow(const RoleRowBuilder& s) {
    std::ostringstream row;
    // An empty growth still has to fill its six columns, hence five separators; the fates below
    // fill three with two. A test that passes its own text must keep the same number of
    // separators.
    const std::string growth = s.growth.empty() ? "|||||" : s.growth;
    const std::string fates = s.fates.empty() ? "||" : s.fates;
    row << s.id << "||Icon/" << s.id << "|Name_" << s.id << "|Desc|" << s.className << "|" << growth << "|1|"
        << Num(s.modelScale) << "|1|" << s.star << "|Model/" << s.id << "|" << Num(s.attackRange) << "|"
        << Num(s.attackSpeed) << "|" << Num(s.moveSpeed) << "|" << Num(s.warnRange) << "|" << s.health << "|"
        << s.attack << "|" << s.armor << "|" << s.magicDef << "|0|" << Num(s.critical) << "|" << Num(s.criticalDamage)
        << "|" << Num(s.powerReg) << "|" << Num(s.dodge) << "|" << (s.canBlink ? "1" : "0") << "|" << s.attackSkillId
        << "|" << s.activeSkillId << "|" << fates;
    return row.str();
}

std::string SkillRow(const std::string& id, const std::string& className, int level, int damageType,
                     const std::string& params, const std::string& castEffect, const std::string& castSound) {
    std::ostringstream row;
    row << id << "|icon|name|desc|detail|group|" << className << "|" << level << "|1|" << castEffect << "|" << castSound
        << "|Prefab/VFX/Hit|HitSound|" << damageType << "|" << params;
    return row.str();
}

std::string BuffRow(const std::string& id, const std::string& group, const std::string& className, float duration,
                    int property, float value, const std::string& spawnEffect, int effectPoint,
                    const std::string& attachedEffect, int level) {
    std::ostringstream row;
    row << id << "|icon|name|desc|detail|" << group << "|" << className << "|" << Num(duration) << "|" << spawnEffect
        << "|" << effectPoint << "|" << attachedEffect << "|0|" << level << "|";
    // Property 0 stands for no property and leaves both last columns empty: level 1 ends the row
    // in "|1||", while property 41 with value 5 ends it in "|1|41|5".
    if (property != 0)
        row << property << "|" << Num(value);
    else
        row << "|";
    return row.str();
}

std::string EquipmentRow(const std::string& id, const std::string& modifiers) {
    return id + "|1|name|desc|icon|1|Equip||skill|0|0|1|10|5|1|1|text|" + modifiers;
}

// ("HeroKey", 4) gives "HeroKey|100|1|4|1,1,1|0".
std::string RoleUpgradeRow(const std::string& id, int maxLevel) {
    return id + "|100|1|" + std::to_string(maxLevel) + "|1,1,1|0";
}

// ("Physical", 100, 41, 100.0f, "0") gives
// "Physical|Name_Physical|Desc_Physical|100|41|100|0|0|0".
std::string DamageTypeRow(const std::string& name, int bonusProperty, int defenceProperty, float k,
                          const std::string& hitBuff) {
    return name + "|Name_" + name + "|Desc_" + name + "|" + std::to_string(bonusProperty) + "|" +
           std::to_string(defenceProperty) + "|" + Num(k) + "|" + hitBuff + "|0|0";
}

// ---------------------------------------------------------------- test classes

void TestStatBuff::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    BuffBase::OnAdd(role);
    if (propertyData) {
        role->GetProperties().AddValue(static_cast<PropertyId>(propertyData->propertyId), propertyData->value);
    }
}

void TestStatBuff::Tick(int ms) {
    // Logged before the base tick, so the log holds the order in which the buffs' ticks began. The
    // log is static and may be null, as it is after TearDown.
    if (tickLog) tickLog->push_back(id);
    BuffBase::Tick(ms);
}

// The count and the flag are set before the owner is looked up, so they are recorded even when
// there is no owner. With an owner, it takes off the amount that OnAdd put on; a change to one
// method needs the same change in the other.
void TestStatBuff::OnRemove(bool replaced) {
    ++removals;
    lastReplaced = replaced;
    const std::shared_ptr<RoleEntity> role = GetOwner();
    if (role && propertyData) {
        role->GetProperties().SubtractValue(static_cast<PropertyId>(propertyData->propertyId), propertyData->value);
    }
}

// ---------------------------------------------------------------- stand-ins

StandInView::StandInView(ViewLog& log, int effectPoints, bool hasRelay)
    : log_(&log),
      node_(engine::Node::Create("Role_Base")),
      transform_(std::make_shared<LogicTransformLerp>(node_->Handle())),
      hasRelay_(hasRelay) {
    for (int i = 0; i < effectPoints; ++i) {
        engine::Node* point = node_->CreateChild("Point" + std::to_string(i));
        // Each point gets its own height, Point0 at 1, Point1 at 2 and so on, so a test can tell
        // from a position which point was used.
        point->SetLocalPosition({0.0f, static_cast<float>(i + 1), 0.0f});
        effectPoints_.push_back(point->Handle());
    }
}

// Without a relay the handler is refused and the log stays as it was. With one, an empty handler
// is accepted too and sets handlerBound back to false.
bool StandInView::SetAnimEventHandler(const AnimEventHandler& handler) {
    if (!hasRelay_) return false;
    animEvent = handler;
    log_->handlerBound = static_cast<bool>(handler);
    return true;
}

std::unique_ptr<IRoleView> StandInViewSource::CreateRoleView(RoleEntity& role) {
    // Counted before the choice below, so views from a test's own maker are included. A default
    // view keeps a pointer to this log, so this source has to outlive it.
    ++log.created;
    if (make) return make(role);
    return std::make_unique<StandInView>(log, effectPoints, hasRelay);
}

std::shared_ptr<IEffectHandler> StandInEffectSystem::SpawnEffect(std::string_view path, engine::Vector3 position,
                                                                 engine::Quaternion /*rotation*/) {
    // Each record is its own heap object, so its address holds when the vector grows. Records and
    // handlers are added in pairs and share an index.
    spawned.push_back(std::make_unique<SpawnedEffect>(SpawnedEffect{std::string(path), position, false, {}}));
    handlers.push_back(std::make_shared<StandInEffect>(*spawned.back()));
    return handlers.back();
}

std::shared_ptr<IEffectHandler> StandInEffectSystem::SpawnAtObject(std::string_view path, const engine::Node& at) {
    std::shared_ptr<IEffectHandler> handler = SpawnEffect(path, at.Position(), at.Rotation());
    // SpawnEffect has just added this effect's record, so it is the last one. The node is kept as
    // a plain pointer, which is good only while the node lives.
    spawned.back()->at = &at;
    return handler;
}

// ---------------------------------------------------------------- fixture

RoleFixture::RoleFixture() {
    // Kept by name, so a test can replace one type's row before the tables are committed. They are
    // filled in the constructor and so are there before any SetUp runs.
    damageRows_["Physical"] = DamageTypeRow("Physical", 100, 41, 100.0f, "0");
    damageRows_["Fire"] = DamageTypeRow("Fire", 101, 201, 100.0f, "");
    damageRows_["Ice"] = DamageTypeRow("Ice", 102, 202, 100.0f, "0");
    damageRows_["Poison"] = DamageTypeRow("Poison", 103, 203, 100.0f, "0");
    damageRows_["Electric"] = DamageTypeRow("Electric", 104, 204, 100.0f, "0");
    damageRows_["Earth"] = DamageTypeRow("Earth", 105, 205, 100.0f, "0");
    damageRows_["Magic"] = DamageTypeRow("Magic", 106, 206, 100.0f, "0");
}

RoleFixture::~RoleFixture() = default;

void RoleFixture::SetUp() {
    // A role alone has no behaviour states; a fixture that plays them sets the game's own.
    ScopedRoleStates::Set(nullptr, nullptr, nullptr, nullptr);
    // The skill rows added further down name these two classes, so they are registered before any
    // role is made from those rows.
    SkillBase::Factory().Register<TestAttackSkill>();
    SkillBase::Factory().Register<TestPassiveSkill>();
    BuffBase::Factory().Register<TestStatBuff>();
    // A static pointer into this fixture; TearDown must clear it, since the next test has a
    // fixture of its own.
    TestStatBuff::tickLog = &tickLog;

    effects = &systems.Register<StandInEffectSystem>(std::make_shared<StandInEffectSystem>(), IEffectSystem::SystemKey);
    equipmentSystem = &systems.Register<StandInEquipmentSystem>(std::make_shared<StandInEquipmentSystem>(),
                                                                IEquipmentSystem::SystemKey);
    views = &systems.Register<StandInViewSource>(std::make_shared<StandInViewSource>(), IRoleViewSource::SystemKey);
    graph = &systems.Register<StandInGraph>(std::make_shared<StandInGraph>(), IBattlefieldGraph::SystemKey);
    world.context = &systems;
    // Just the clip's name is kept; the cooldown's length is dropped.
    battleSounds->onSoundWithCooldown = [this](std::string_view name, float) { sounds.emplace_back(name); };
    systems.Register<IBattleSounds>(battleSounds);
    battle.emplace(systems);
    // Every text as its key in T(...), so a test sees which key was shown; a UI fixture's own rows stay.
    if (!Localization::HasTextRows()) {
        // Remembered so that TearDown clears the text rows only when this fixture set them.
        ownTextRows_ = true;
        Localization::SetTextRows({[] {}, [this](std::string_view key, TextLanguage) -> const std::string* {
                                       // The first request for a key stores its text and later
                                       // ones find it there: "Name_Hero" reads "T(Name_Hero)".
                                       return &texts_.try_emplace(std::string(key), "T(" + std::string(key) + ")")
                                                   .first->second;
                                   }});
    }

    EventCenter::Instance().AddListener(RoleEventKeys::HudPopup, this, &RoleFixture::OnPopup);
    EventCenter::Instance().AddListener(RoleEventKeys::DamageDealt, this, &RoleFixture::OnDamageDealt);

    // These defaults are only gathered here; a derived SetUp or a test can still add rows until
    // the first MakeRole.
    AddSkillRow(SkillRow("Skill_Attack", "TestAttackSkill"));
    AddSkillRow(SkillRow("Skill_Special", "TestAttackSkill", 2));
    AddSkillRow(SkillRow("Skill_Passive", "TestPassiveSkill"));
    AddRoleRow(RoleRowBuilder{});
    AddUpgradeRow(RoleUpgradeRow("HeroKey", 4));
    // Scripted misses unless a test scripts its own draws.
    ScriptDraws(std::vector<float>(64, 0.999f));
}

void RoleFixture::TearDown() {
    // Listeners go first, so nothing raised during the rest of the teardown reaches the records.
    EventCenter::Instance().RemoveListener(RoleEventKeys::HudPopup, this, &RoleFixture::OnPopup);
    EventCenter::Instance().RemoveListener(RoleEventKeys::DamageDealt, this, &RoleFixture::OnDamageDealt);
    // Done while the roles and the random source still exist; both are released below.
    for (const auto& role : made_) role->UnregisterRandomRolls();
    TestStatBuff::tickLog = nullptr;
    // The world's lists and made_ share ownership of the roles, so all three are emptied before
    // the battle they were made in goes.
    world.playerRoles.clear();
    world.monsterRoles.clear();
    made_.clear();
    battle.reset();
    if (ownTextRows_) Localization::SetTextRows({});
    ownTextRows_ = false;
    random_.reset();
}

void RoleFixture::CommitTables() {
    if (committed_) return;
    // Later calls return at once: the tables are built a single time, from the rows gathered by
    // then.
    committed_ = true;
    tables.Set("RoleCfg", Join(roleRows_));
    tables.Set("SkillCfg", Join(skillRows_));
    tables.Set("BuffCfg", Join(buffRows_));
    tables.Set("EquipmentCfg", Join(equipmentRows_));
    tables.Set("RoleUpgradeCfg", Join(upgradeRows_));
    std::vector<std::string> damage;
    // The key is left out, as the row already begins with the name.
    for (const auto& [name, row] : damageRows_) damage.push_back(row);
    tables.Set("DamageTypeCfg", Join(damage));
}

// The role is made but not placed in the world; made_ keeps it alive until TearDown. An unknown
// row fails the test without stopping it and returns null.
std::shared_ptr<RoleEntity> RoleFixture::MakeRole(const std::string& rowId, int level) {
    CommitTables();
    const RoleCfg* cfg = ConfigTables::Get<RoleCfg>(rowId);
    if (!cfg) {
        ADD_FAILURE() << "no role row " << rowId;
        return nullptr;
    }
    std::shared_ptr<RoleEntity> role = RoleEntity::Create(*cfg, level);
    made_.push_back(role);
    return role;
}

std::shared_ptr<RoleEntity> RoleFixture::SpawnRole(Camp camp, engine::Vector3 position, const std::string& rowId,
                                                   int level) {
    std::shared_ptr<RoleEntity> role = MakeRole(rowId, level);
    if (!role) return nullptr;
    // The role has its camp and is registered before it spawns, and is reset for battle once
    // spawned. It joins a list last, where any camp but Player counts as a monster.
    role->SetCamp(camp);
    world.RegisterEntity(role);
    role->Spawn(world, position, engine::Quaternion::Identity());
    role->ResetForBattle();
    (camp == Camp::Player ? world.playerRoles : world.monsterRoles).push_back(role);
    return role;
}

void RoleFixture::ScriptDraws(const std::vector<float>& values) {
    std::vector<std::uint32_t> draws;
    for (float value : values) draws.push_back(engine::ScriptedRandom::ForValue(value));
    // The old source must go before the new one is built. Assigning directly would construct the
    // new one first and run the old one's destructor after it.
    random_.reset();
    random_ = std::make_unique<ScopedRandom>(std::make_unique<engine::ScriptedRandom>(std::move(draws)));
}

// Only describes a hit; the test applies it to a target itself.
std::shared_ptr<DamageInfo> RoleFixture::Hit(const std::shared_ptr<RoleEntity>& attacker, float amount,
                                             DamageType type) {
    auto info = std::make_shared<DamageInfo>(attacker);
    info->amount = amount;
    info->damageType = type;
    return info;
}

// SetUp already listens, so a test passes false to stop and true to start again.
void RoleFixture::ListenForPopups(bool listen) {
    if (listen) {
        EventCenter::Instance().AddListener(RoleEventKeys::HudPopup, this, &RoleFixture::OnPopup);
    } else {
        EventCenter::Instance().RemoveListener(RoleEventKeys::HudPopup, this, &RoleFixture::OnPopup);
    }
}

void RoleFixture::OnPopup(HudItemKind kind, LogicTransformLerp* /*transform*/, const HudPayload& payload) {
    // The same key asks for life bars (a role in place of the text): only texts are popups.
    if (const auto* text = std::get_if<std::string>(&payload)) popups.push_back(Popup{kind, *text});
}

void RoleFixture::OnDamageDealt(const std::shared_ptr<RoleEntity>& attacker, float amount) {
    damageDealt.emplace_back(attacker, amount);
}

}  // namespace quillfen::test
