#!/usr/bin/env python3
"""Writes the game's default tables into data/Config/.

Run from anywhere: python3 scripts/gen_data.py
The .txt files are the product; this script is how they are kept consistent
(ids that refer to each other, stats that rise with cost and star, texts in
all four languages). Python 3 standard library only.

Table format: UTF-8, LF line ends, cells separated by "|", lists by ",",
no header line, no blank line and no line feed after the last row.
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "Config")

TABLES = {}   # table name -> list of rows (each a list of cells)
TEXTS = {}    # text key -> (cn, en, ru, vi)
RESOURCES = {"icon": set(), "model": set(), "effect": set(), "projectile": set(), "sound": set(), "image": set()}


def add(table, *cells):
    TABLES.setdefault(table, []).append([fmt(c) for c in cells])


def fmt(v):
    if isinstance(v, bool):
        return "1" if v else "0"
    if isinstance(v, float):
        s = ("%.4f" % v).rstrip("0").rstrip(".")
        return s if s not in ("", "-0") else "0"
    if isinstance(v, (list, tuple)):
        return ",".join(fmt(x) for x in v)
    return str(v)


def text(key, cn, en, ru, vi):
    if key in TEXTS and TEXTS[key] != (cn, en, ru, vi):
        raise SystemExit("text key written twice with different texts: " + key)
    TEXTS[key] = (cn, en, ru, vi)
    return key


def res(kind, path):
    if path and path != "0":
        RESOURCES[kind].add(path)
    return path


# ---------------------------------------------------------------------------
# Damage types
# ---------------------------------------------------------------------------
# id, bonus property, defence property, defence constant, hit buff
DAMAGE_TYPES = [
    ("Physical", 100, 41, 100.0, "0"),
    ("Fire", 101, 201, 100.0, "BurnBuff_1"),
    ("Ice", 102, 202, 100.0, "FrozenBuff_1"),
    ("Poison", 103, 203, 100.0, "PoisonBuff_1"),
    ("Electric", 104, 204, 100.0, "BenumbBuff_1"),
    ("Earth", 105, 205, 100.0, "SlowBuff_1"),
    ("Magic", 51, 206, 100.0, "Buff_Curse_1"),
]
PHYS, FIRE, ICE, POISON, ELEC, EARTH, MAGIC = range(7)

# ---------------------------------------------------------------------------
# Buffs
# ---------------------------------------------------------------------------
BUFF_IDS = set()


def buff(bid, cls, group, duration, attached="", spawn="", dmg=PHYS, level=1,
         prop=None, observer=None):
    """One BuffCfg row. Every buff carries a group of its own family: empty
    groups match each other, so an empty group would let unrelated buffs
    replace one another."""
    assert group, bid
    BUFF_IDS.add(bid)
    # One icon per buff family: the levels of a buff share it.
    family = re.sub(r"_\d+$", "", bid)
    family = family[len("Buff_"):] if family.startswith("Buff_") else family
    cells = [bid, res("icon", "Buff/icon_" + family), "", "", "", group, cls, float(duration), res("effect", spawn), 0,
             res("effect", attached), dmg, level]
    if prop is not None or observer is not None:
        p = prop if prop is not None else ("", "")
        cells += [p[0], p[1]]
    if observer is not None:
        otype, src, tgt, sound, floats, strings = observer
        res("sound", sound)
        cells += [otype, src, tgt, sound, floats, strings]
    add("BuffCfg", *cells)
    return bid


def build_buffs():
    # Ids that the battle code names itself.
    buff("StunBuff_1", "StunBuff", "Stun", 1.5, attached="Prefab/VFX/VFX_Stun")
    buff("BurnBuff_1", "BurnBuff", "Burn", 3.0, attached="Prefab/VFX/VFX_Burn", dmg=FIRE)
    buff("PoisonBuff_1", "PoisonBuff", "Poison", 4.0, attached="Prefab/VFX/VFX_Poison", dmg=POISON)
    buff("GhostHitBuff_1", "PropertyDown", "GhostHit", 3.0, attached="Prefab/VFX/VFX_GhostHit", prop=(206, 10.0))
    buff("GoblinBuffTarget", "GoblinBuffTarget", "GoblinTarget", 0.0)
    buff("HealDownBuff", "PropertyChange", "HealDown", 3.0, attached="Prefab/VFX/VFX_HealDown", prop=(54, -0.5))
    # Element statuses given by the damage types.
    buff("SlowBuff_1", "SlowBuff", "Slow", 2.0, attached="Prefab/VFX/VFX_Slow")
    buff("FrozenBuff_1", "FrozenBuff", "Frozen", 2.0, attached="Prefab/VFX/VFX_Frozen")
    buff("BenumbBuff_1", "BenumbBuff", "Benumb", 2.0, attached="Prefab/VFX/VFX_Benumb")
    # Marker buffs: visuals only.
    buff("Buff_Curse_1", "CurseBuff", "Curse", 1.5, attached="Prefab/VFX/VFX_Curse")
    buff("Buff_Fear_1", "FearBuff", "Fear", 2.0, attached="Prefab/VFX/VFX_Fear")
    buff("Buff_Decayed_1", "DecayedBuff", "Decayed", 3.0, attached="Prefab/VFX/VFX_Decayed")
    buff("Buff_Atrophy_1", "AtrophyBuff", "Atrophy", 3.0, attached="Prefab/VFX/VFX_Atrophy")
    buff("Buff_Silence_1", "SilenceBuff", "Silence", 2.0, attached="Prefab/VFX/VFX_Silence")
    buff("Buff_Lava_1", "LavaBuff", "Lava", 2.0, attached="Prefab/VFX/VFX_Lava")
    # Skill buffs.
    buff("Buff_ArmorBreak_1", "PropertyDown", "ArmorBreak", 4.0, attached="Prefab/VFX/VFX_ArmorBreak", prop=(41, 20.0))
    buff("Buff_ArmorBreak_2", "PropertyDown", "ArmorBreak", 4.0, attached="Prefab/VFX/VFX_ArmorBreak", prop=(41, 35.0))
    buff("Buff_ArmorBreak_3", "PropertyDown", "ArmorBreak", 5.0, attached="Prefab/VFX/VFX_ArmorBreak", prop=(41, 55.0))
    for lv, v in ((1, 0.2), (2, 0.3), (3, 0.45)):
        buff("Buff_Roar_%d" % lv, "PropertyChange", "Roar", 6.0, spawn="Prefab/VFX/VFX_Roar", prop=(50, v))
    for lv, v in ((1, 20.0), (2, 35.0), (3, 60.0)):
        buff("Buff_NatureWill_%d" % lv, "NatureWillBuff", "NatureWill", 5.0, attached="Prefab/VFX/VFX_NatureWill", prop=(1, v))
    for lv in (1, 2, 3):
        buff("Buff_WeaponPoison_%d" % lv, "WeaponPoison", "WeaponPoison", 8.0, attached="Prefab/VFX/VFX_WeaponPoison", dmg=POISON, level=lv)
    for lv, v in ((1, 30.0), (2, 50.0), (3, 80.0)):
        buff("Buff_Taunt_%d" % lv, "TauntBuff", "Taunt", 4.0, attached="Prefab/VFX/VFX_Taunt", prop=(41, v))
    for lv, v in ((1, 0.15), (2, 0.25), (3, 0.35)):
        buff("Buff_ThunderCall_%d" % lv, "PropertyChange", "ThunderCall", 0.0, attached="Prefab/VFX/VFX_ThunderAura", prop=(17, v))
    buff("Buff_PyroMark_1", "PyroblastBuff", "PyroMark", 3.0, attached="Prefab/VFX/VFX_PyroMark")
    # Fate buffs last the whole fight (duration 0); each fate has its own group.
    for lv, v in ((1, 15.0), (2, 30.0), (3, 50.0)):
        buff("Buff_Human_%d" % lv, "PropertyChange", "Fate_Human", 0.0, spawn="Prefab/VFX/VFX_FateBuff", prop=(41, v))
    for lv, v in ((1, 15.0), (2, 30.0)):
        buff("Buff_OrcRegen_%d" % lv, "DynamicUpOverTime", "Fate_Orc", 0.0, attached="Prefab/VFX/VFX_Regen", prop=(1, v))
    for lv, v in ((1, 3.0), (2, 6.0)):
        buff("Buff_UndeadDrain_%d" % lv, "DynamicOverTime", "Fate_Undead", 0.0, attached="Prefab/VFX/VFX_Drain", dmg=MAGIC, prop=(3, v))
    for lv, v in ((1, 10.0), (2, 20.0), (3, 35.0)):
        buff("Buff_Beast_%d" % lv, "BeastBuff", "Fate_Beast", 0.0, spawn="Prefab/VFX/VFX_FateBuff", prop=(40, v))
    for lv, v in ((1, (5.0, "30,0.3")), (2, (10.0, "60,0.5"))):
        buff("Buff_Demon_%d" % lv, "ObserverInsEffect", "Fate_Demon", 0.0, spawn="Prefab/VFX/VFX_FateBuff", dmg=FIRE,
             prop=(45, v[0]),
             observer=(20001, 0, 3, "Skill_FireHit", v[1],
                       res("effect", "Prefab/VFX/VFX_FireBurst") + ",Skill_FireHit"))
    for lv, v in ((1, (10.0, "20,0.5,1")), (2, (18.0, "40,0.8,1"))):
        buff("Buff_Elf_%d" % lv, "ObserverShoot", "Fate_Elf", 0.0, spawn="Prefab/VFX/VFX_FateBuff",
             prop=(48, v[0]),
             observer=(20002, 2, 2, "Skill_Shoot", v[1],
                       res("projectile", "Prefab/Projectile/LeafArrow") + "," + res("effect", "Prefab/VFX/VFX_Hit") + ",Skill_ArrowHit"))
    buff("Buff_Goblin_1", "GoblinBuff", "Fate_Goblin", 0.0, spawn="Prefab/VFX/VFX_FateBuff")
    for lv in (1, 2):
        buff("Buff_Ghost_%d" % lv, "GhostBuff", "Fate_Spirit", 0.0, attached="Prefab/VFX/VFX_GhostAura")
    buff("Buff_Rage_1", "RageBuff", "Fate_Fortune", 1.0, spawn="Prefab/VFX/VFX_Rage")
    for lv, v in ((1, 150.0), (2, 300.0), (3, 500.0)):
        buff("Buff_Guard_%d" % lv, "GuardBuff", "Fate_Warrior", 0.0, spawn="Prefab/VFX/VFX_Guard", prop=(1, v))
    for lv, v in ((1, 10.0), (2, 20.0), (3, 30.0)):
        buff("Buff_Ranger_%d" % lv, "ObserverAddBuff", "Fate_Ranger", 0.0, spawn="Prefab/VFX/VFX_FateBuff",
             prop=(45, v), observer=(20001, 0, 0, "", "", ""))
    for lv, v in ((1, 10.0), (2, 15.0), (3, 25.0)):
        buff("Buff_Assassin_%d" % lv, "AssassinBuff", "Fate_Assassin", 0.0, spawn="Prefab/VFX/VFX_FateBuff", level=lv, prop=(45, v))
    buff("Buff_Union_1", "UnionBuff", "Fate_Guardian", 0.0, spawn="Prefab/VFX/VFX_Union")
    for lv, v in ((1, 25.0), (2, 50.0)):
        buff("Buff_GuardianWall_%d" % lv, "PropertyChange", "Fate_Guardian", 0.0, spawn="Prefab/VFX/VFX_Union", prop=(41, v))
    # Talent buffs: the talent sets the amount, the row gives the property.
    buff("Buff_TalentAttack", "PropertyChange", "Talent_Attack", 0.0, prop=(50, 0.02))
    buff("Buff_TalentHealth", "PropertyChange", "Talent_Health", 0.0, prop=(1, 50.0))
    buff("Buff_TalentArmor", "PropertyChange", "Talent_Armor", 0.0, prop=(41, 5.0))
    buff("Buff_TalentCritical", "PropertyChange", "Talent_Critical", 0.0, prop=(45, 2.0))
    buff("Buff_TalentRegen", "DynamicUpOverTime", "Talent_Regen", 0.0, prop=(1, 5.0))
    buff("Buff_TalentWeaken", "PropertyDown", "Talent_Weaken", 0.0, prop=(40, 3.0))
    buff("Buff_TalentBleed", "DynamicOverTime", "Talent_Bleed", 0.0, attached="Prefab/VFX/VFX_Bleed", prop=(1, 5.0))
    # Honor buffs for enemies: the honor sets the amount.
    buff("Buff_HonorEnemyAttack", "PropertyChange", "Honor_EnemyAttack", 0.0, spawn="Prefab/VFX/VFX_FateBuff", prop=(40, 10.0))
    buff("Buff_HonorEnemyArmor", "PropertyChange", "Honor_EnemyArmor", 0.0, spawn="Prefab/VFX/VFX_FateBuff", prop=(41, 10.0))


# ---------------------------------------------------------------------------
# Skills
# ---------------------------------------------------------------------------
F = {1: 1.0, 2: 1.7, 3: 2.8}   # flat part of a skill's damage by skill level


def n(v):
    return fmt(float(v))


P_ARROW = "Prefab/Projectile/Arrow"

# class -> (damage type, cooldown, cast effect, cast sound, hit effect, hit sound, params(lv), names)
# names: (cn, en, ru, vi) for name, then desc (what it does, short)
SKILLS = {
    # passives
    "SharpSheild": (PHYS, 0, "0", "0", "Prefab/VFX/VFX_Thorns", "Skill_Thorns",
                    lambda lv: n({1: 0.2, 2: 0.3, 3: 0.45}[lv]),
                    ("荆棘甲壳", "Thorn Shell", "Шипастый панцирь", "Mai Gai"),
                    ("受到伤害时，将一部分伤害反弹给攻击者。", "Reflects part of the damage taken back to the attacker.",
                     "Возвращает атакующему часть полученного урона.", "Phản lại một phần sát thương nhận vào cho kẻ tấn công.")),
    "SoulFire": (FIRE, 0, "0", "0", "Prefab/VFX/VFX_FoxFireHit", "Skill_FireHit",
                 lambda lv: "0.25;%d;%s" % ({1: 2, 2: 3, 3: 4}[lv], res("projectile", "Prefab/Projectile/FoxFire")),
                 ("狐火", "Fox Fire", "Лисий огонь", "Hồ Hỏa"),
                 ("普通攻击时有几率向多个敌人射出狐火。", "Basic attacks may launch fox fires at several enemies.",
                  "Обычные атаки могут выпустить лисьи огни в нескольких врагов.", "Đòn đánh thường có thể bắn hồ hỏa vào nhiều kẻ địch.")),
    "LavaOut": (FIRE, 0, "0", "0", "Prefab/VFX/VFX_LavaHit", "Skill_FireHit",
                lambda lv: "%s;%s" % (n({1: 8, 2: 12, 3: 18}[lv]), n({1: 1.0, 2: 1.3, 3: 1.6}[lv])),
                ("熔岩涌动", "Lava Surge", "Поток лавы", "Dung Nham Trào"),
                ("每次普通攻击叠加熔岩，造成越来越高的额外火焰伤害。", "Each basic attack stacks lava and deals growing extra fire damage.",
                 "Каждая обычная атака копит лаву и наносит всё больший огненный урон.", "Mỗi đòn đánh thường tích dung nham, gây thêm sát thương lửa tăng dần.")),
    "JumpBullet": (PHYS, 0, "0", "0", "Prefab/VFX/VFX_Hit", "Skill_StoneHit",
                   lambda lv: "%s;%s;%s;3" % (res("projectile", "Prefab/Projectile/Stone"), n({1: 35, 2: 45, 3: 60}[lv]), n({1: 0.6, 2: 0.8, 3: 1.0}[lv])),
                   ("弹跳石", "Bouncing Stone", "Рикошет", "Đá Nảy"),
                   ("普通攻击命中后有几率弹向附近的另一个敌人。", "A landed basic attack may bounce to another enemy nearby.",
                    "Попавшая обычная атака может отскочить в ближайшего врага.", "Đòn đánh thường trúng đích có thể nảy sang kẻ địch gần đó.")),
    "PowerBlade": (PHYS, 0, "0", "0", "Prefab/VFX/VFX_Drain", "0",
                   lambda lv: n({1: 10, 2: 15, 3: 20}[lv]),
                   ("噬能之刃", "Power Blade", "Клинок силы", "Lưỡi Hút Năng"),
                   ("普通攻击吸取目标的能量。", "Basic attacks drain the target's Power.",
                    "Обычные атаки вытягивают энергию цели.", "Đòn đánh thường hút năng lượng của mục tiêu.")),
    "StoneSkin": (PHYS, 0, "0", "0", "Prefab/VFX/VFX_StoneSkin", "0",
                  lambda lv: n({1: 40, 2: 70, 3: 110}[lv]),
                  ("石肤", "Stone Skin", "Каменная кожа", "Da Đá"),
                  ("大幅提高自身护甲。", "Greatly raises its own Armor.",
                   "Сильно повышает собственную броню.", "Tăng mạnh giáp của bản thân.")),
    "SandStorm": (EARTH, 0, "Prefab/VFX/VFX_SandStorm", "Skill_SandStorm", "Prefab/VFX/VFX_Hit", "0",
                  lambda lv: "%s;0.15;2.5" % n({1: 100, 2: 180, 3: 300}[lv]),
                  ("沙暴遗骸", "Sandstorm Remains", "Песчаная буря", "Bão Cát"),
                  ("倒下时掀起沙暴，对周围敌人造成伤害。", "When it falls, a sandstorm hurts the enemies around it.",
                   "Падая, поднимает песчаную бурю, ранящую врагов вокруг.", "Khi gục ngã, gây bão cát làm hại kẻ địch xung quanh.")),
    "ThunderCall": (ELEC, 0, "0", "Skill_Thunder", "Prefab/VFX/VFX_ThunderHit", "Skill_ThunderHit",
                    lambda lv: "Buff_ThunderCall_%d;%s;0.3" % (lv, n(20 * F[lv])),
                    ("雷霆召唤", "Thunder Call", "Зов грома", "Triệu Sấm"),
                    ("战斗开始时获得雷霆之力，普通攻击附带雷电伤害。", "Gains thunder at the start of a fight; basic attacks add lightning damage.",
                     "В начале боя обретает силу грома; обычные атаки добавляют урон молнией.", "Nhận sức mạnh sấm sét đầu trận; đòn đánh thường gây thêm sát thương sét.")),
    # single-target projectile skills
    "Sniping": (PHYS, 7.0, "Prefab/VFX/VFX_MuzzleFlash", "Skill_Shot", "Prefab/VFX/VFX_Hit", "Skill_BulletHit",
                lambda lv: "%s;%s;2.5" % (res("projectile", "Prefab/Projectile/Bullet"), n(100 * F[lv])),
                ("狙击", "Snipe", "Снайперский выстрел", "Bắn Tỉa"),
                ("瞄准后射出一发高伤害的子弹。", "Takes aim and fires one heavy bullet.",
                 "Прицеливается и делает один мощный выстрел.", "Ngắm bắn một viên đạn sát thương cao.")),
    "FlyingKunai": (PHYS, 7.0, "0", "Skill_Throw", "Prefab/VFX/VFX_Hit", "Skill_BladeHit",
                    lambda lv: "%s;%s;1.5;%s" % (res("projectile", "Prefab/Projectile/Kunai"), n(60 * F[lv]), n({1: 1.0, 2: 1.5, 3: 2.0}[lv])),
                    ("飞苦无", "Flying Kunai", "Летящий кунай", "Phi Kunai"),
                    ("掷出苦无，造成伤害并眩晕目标。", "Throws a kunai that damages and stuns the target.",
                     "Бросает кунай, который ранит и оглушает цель.", "Ném kunai gây sát thương và làm choáng mục tiêu.")),
    "BloodShoot": (MAGIC, 6.0, "0", "Skill_Blood", "Prefab/VFX/VFX_BloodHit", "Skill_BloodHit",
                   lambda lv: "%s;%s;1.8" % (res("projectile", "Prefab/Projectile/BloodBolt"), n(60 * F[lv])),
                   ("血之射击", "Blood Shot", "Кровавый выстрел", "Huyết Tiễn"),
                   ("射出血弹，造成魔法伤害。", "Fires a bolt of blood that deals magic damage.",
                    "Выпускает сгусток крови, наносящий магический урон.", "Bắn huyết đạn gây sát thương phép.")),
    "AngerOfSparda": (PHYS, 8.0, "0", "Skill_Bow", "Prefab/VFX/VFX_Hit", "Skill_ArrowHit",
                      lambda lv: "%s;%s;0.8;%d" % (res("projectile", "Prefab/Projectile/BoneArrow"), n(30 * F[lv]), {1: 3, 2: 4, 3: 5}[lv]),
                      ("骸骨怒射", "Bone Fury", "Костяная ярость", "Cơn Giận Xương"),
                      ("向多个敌人齐射骨箭。", "Looses a volley of bone arrows at several enemies.",
                       "Даёт залп костяными стрелами по нескольким врагам.", "Bắn loạt tên xương vào nhiều kẻ địch.")),
    "SplitShot": (PHYS, 7.0, "0", "Skill_Bow", "Prefab/VFX/VFX_Hit", "Skill_ArrowHit",
                  lambda lv: "%s;%s;1;%d" % (res("projectile", P_ARROW), n(40 * F[lv]), {1: 2, 2: 3, 3: 4}[lv]),
                  ("分裂箭", "Split Shot", "Расщеплённый выстрел", "Tên Phân Tách"),
                  ("同时射出多支箭，攻击多个敌人。", "Shoots several arrows at once at different enemies.",
                   "Выпускает сразу несколько стрел в разных врагов.", "Bắn nhiều mũi tên cùng lúc vào nhiều kẻ địch.")),
    "LongShoot": (PHYS, 8.0, "0", "Skill_Bow", "Prefab/VFX/VFX_Hit", "Skill_ArrowHit",
                  lambda lv: "%s;%s;1.8;0.15" % (res("projectile", "Prefab/Projectile/PiercingArrow"), n(80 * F[lv])),
                  ("穿云箭", "Piercing Arrow", "Пронзающая стрела", "Tên Xuyên Mây"),
                  ("射出贯穿一排敌人的箭，伤害逐个递减。", "An arrow that pierces a line of enemies, weaker with each one.",
                   "Стрела пронзает ряд врагов, слабея с каждым.", "Mũi tên xuyên qua hàng kẻ địch, yếu dần sau mỗi mục tiêu.")),
    "ShadowBreak": (MAGIC, 8.0, "0", "Skill_Shadow", "Prefab/VFX/VFX_ShadowHit", "Skill_ShadowHit",
                    lambda lv: "%s;%s;%s" % (res("projectile", "Prefab/Projectile/ShadowWave"), n(50 * F[lv]), n({1: 1.2, 2: 1.5, 3: 1.8}[lv])),
                    ("暗影冲击", "Shadow Break", "Теневой разлом", "Phá Ảnh"),
                    ("释放暗影波，伤害并眩晕沿途敌人。", "Sends a shadow wave that damages and stuns the enemies it passes.",
                     "Посылает теневую волну, ранящую и оглушающую врагов на пути.", "Phóng sóng bóng tối gây sát thương và làm choáng kẻ địch trên đường.")),
    "Ultrasonic": (MAGIC, 7.0, "0", "Skill_Screech", "Prefab/VFX/VFX_SonicHit", "Skill_SonicHit",
                   lambda lv: "%s;%s;1.4" % (res("projectile", "Prefab/Projectile/SoundWave"), n(50 * F[lv])),
                   ("超声尖啸", "Sonic Screech", "Ультразвуковой крик", "Tiếng Rít Siêu Âm"),
                   ("发出穿透敌阵的声波。", "Lets out a sound wave that passes through the enemy line.",
                    "Издаёт звуковую волну, проходящую сквозь ряды врагов.", "Phát sóng âm xuyên qua hàng ngũ kẻ địch.")),
    # area projectile skills
    "Howitzer": (PHYS, 8.0, "Prefab/VFX/VFX_MuzzleFlash", "Skill_Cannon", "Prefab/VFX/VFX_Explosion", "Skill_Explosion",
                 lambda lv: "%s;%s;1.6;2" % (res("projectile", "Prefab/Projectile/Shell"), n(80 * F[lv])),
                 ("榴弹炮", "Howitzer", "Гаубица", "Lựu Pháo"),
                 ("发射炮弹，对落点周围的敌人造成伤害。", "Fires a shell that hurts every enemy around the impact.",
                  "Выпускает снаряд, ранящий всех врагов вокруг места попадания.", "Bắn đạn pháo gây sát thương quanh điểm rơi.")),
    "ElectricGrenade": (ELEC, 8.0, "0", "Skill_Throw", "Prefab/VFX/VFX_ElectricBlast", "Skill_ThunderHit",
                        lambda lv: "%s;%s;1.5;2" % (res("projectile", "Prefab/Projectile/Grenade"), n(70 * F[lv])),
                        ("电磁手雷", "Shock Grenade", "Электрограната", "Lựu Đạn Điện"),
                        ("投出手雷，电击周围的敌人。", "Throws a grenade that shocks the enemies around it.",
                         "Бросает гранату, бьющую током врагов вокруг.", "Ném lựu đạn giật điện kẻ địch xung quanh.")),
    "PoisonBullet": (POISON, 7.0, "0", "Skill_Poison", "Prefab/VFX/VFX_PoisonBlast", "Skill_PoisonHit",
                     lambda lv: "%s;%s;1.5" % (res("projectile", "Prefab/Projectile/PoisonBall"), n(60 * F[lv])),
                     ("剧毒弹", "Poison Orb", "Ядовитый шар", "Cầu Độc"),
                     ("射出毒球，造成毒素伤害。", "Fires a poison orb that deals poison damage.",
                      "Выпускает ядовитый шар, наносящий урон ядом.", "Bắn cầu độc gây sát thương độc.")),
    "Pyroblast": (FIRE, 9.0, "Prefab/VFX/VFX_FireCast", "Skill_Fire", "Prefab/VFX/VFX_FireBurst", "Skill_FireHit",
                  lambda lv: "%s;2;%s;1;2;Buff_PyroMark_1;%s" % (n(120 * F[lv]), n(60 * F[lv]), res("effect", "Prefab/VFX/VFX_PyroBurst")),
                  ("炎爆术", "Pyroblast", "Огненная глыба", "Hỏa Bạo"),
                  ("重创目标并留下印记，目标倒下时爆炸波及周围。", "Blasts the target and marks it; if it falls, it explodes on those nearby.",
                   "Сильно бьёт цель и метит её; если она падает, взрывается на соседей.", "Đánh mạnh mục tiêu và đánh dấu; nếu nó gục, phát nổ lên kẻ địch gần đó.")),
    "ThunderBall": (ELEC, 8.0, "0", "Skill_Thunder", "Prefab/VFX/VFX_ThunderHit", "Skill_ThunderHit",
                    lambda lv: "%s;%s;1.4;%d;3" % (res("projectile", "Prefab/Projectile/ThunderBall"), n(60 * F[lv]), {1: 3, 2: 4, 3: 5}[lv]),
                    ("雷球", "Thunder Ball", "Шаровая молния", "Cầu Sấm"),
                    ("射出在敌人之间弹跳的雷球。", "Fires a ball of lightning that bounces between enemies.",
                     "Выпускает шаровую молнию, прыгающую между врагами.", "Bắn cầu sét nảy giữa các kẻ địch.")),
    "ThunderStrike": (ELEC, 9.0, "Prefab/VFX/VFX_ThunderCast", "Skill_Thunder", "Prefab/VFX/VFX_ThunderStrike", "Skill_ThunderHit",
                      lambda lv: "0;0.5;%d;%s;0.7" % ({1: 4, 2: 5, 3: 6}[lv], n(30 * F[lv])),
                      ("落雷", "Thunder Strike", "Удар молнии", "Sét Đánh"),
                      ("连续召唤落雷轰击敌人。", "Calls down a series of lightning strikes on the enemies.",
                       "Обрушивает на врагов серию ударов молний.", "Gọi liên tiếp sét đánh xuống kẻ địch.")),
    # strike skills
    "EarthFist": (EARTH, 8.0, "0", "Skill_Smash", "Prefab/VFX/VFX_EarthSmash", "Skill_SmashHit",
                  lambda lv: "%s;1.6;2" % n(80 * F[lv]),
                  ("大地之拳", "Earth Fist", "Кулак земли", "Quyền Đại Địa"),
                  ("猛击地面，伤害周围的敌人。", "Pounds the ground and hurts the enemies around it.",
                   "Бьёт по земле и ранит врагов вокруг.", "Đấm xuống đất gây sát thương kẻ địch xung quanh.")),
    "Decapitation": (PHYS, 7.0, "0", "Skill_Slash", "Prefab/VFX/VFX_Slash", "Skill_BladeHit",
                     lambda lv: "%s;2.2" % n(100 * F[lv]),
                     ("斩首", "Decapitate", "Обезглавливание", "Chém Đầu"),
                     ("对目标挥出致命一斩。", "A deadly slash at the target.",
                      "Смертельный удар клинком по цели.", "Một nhát chém chí mạng vào mục tiêu.")),
    "FireFist": (FIRE, 8.0, "0", "Skill_Fire", "Prefab/VFX/VFX_FireBurst", "Skill_FireHit",
                 lambda lv: "%s;1.8;0.3;0.3" % n(90 * F[lv]),
                 ("烈焰拳", "Flame Fist", "Огненный кулак", "Hỏa Quyền"),
                 ("火焰重拳，目标虚弱时火焰蔓延到所有敌人。", "A burning punch; on a weakened target the flames spread to every enemy.",
                  "Пылающий удар; по ослабленной цели пламя перекидывается на всех врагов.", "Cú đấm lửa; nếu mục tiêu yếu, lửa lan ra mọi kẻ địch.")),
    "ShadowSteal": (MAGIC, 8.0, "0", "Skill_Shadow", "Prefab/VFX/VFX_ShadowHit", "Skill_ShadowHit",
                    lambda lv: "%s;1.5;%d;0.3" % (n(60 * F[lv]), {1: 2, 2: 3, 3: 3}[lv]),
                    ("灵魂收割", "Soul Harvest", "Жатва душ", "Gặt Hồn"),
                    ("攻击多个敌人，每击杀一个便回复生命。", "Strikes several enemies and heals for every one it kills.",
                     "Бьёт нескольких врагов и лечится за каждого убитого.", "Tấn công nhiều kẻ địch, hồi máu với mỗi kẻ bị hạ.")),
    "DoubleStrike": (PHYS, 6.0, "0", "Skill_Slash", "Prefab/VFX/VFX_Slash", "Skill_BladeHit",
                     lambda lv: "%s;1.2" % n(60 * F[lv]),
                     ("双重打击", "Double Strike", "Двойной удар", "Song Kích"),
                     ("快速连击目标两次。", "Hits the target twice in quick succession.",
                      "Дважды быстро бьёт цель.", "Đánh mục tiêu hai lần liên tiếp.")),
    "HammerStrike": (PHYS, 8.0, "0", "Skill_Smash", "Prefab/VFX/VFX_EarthSmash", "Skill_SmashHit",
                     lambda lv: "%s;1.6;0.3" % n(80 * F[lv]),
                     ("巨锤猛击", "Hammer Blow", "Удар молота", "Búa Giáng"),
                     ("挥锤猛击，按造成的伤害回复生命。", "A crushing blow that heals for part of the damage dealt.",
                      "Сокрушительный удар, лечащий на часть нанесённого урона.", "Nện búa mạnh, hồi máu theo sát thương gây ra.")),
    "HeadStrike": (PHYS, 7.0, "0", "Skill_Smash", "Prefab/VFX/VFX_Stun", "Skill_SmashHit",
                   lambda lv: "%s;1.5;%s" % (n(70 * F[lv]), n({1: 1.0, 2: 1.5, 3: 2.0}[lv])),
                   ("当头一击", "Head Bash", "Удар по голове", "Đập Đầu"),
                   ("猛击目标头部，使其眩晕。", "Bashes the target's head and stuns it.",
                    "Бьёт цель по голове и оглушает её.", "Đập vào đầu mục tiêu, làm nó choáng.")),
    "PowerStrike": (PHYS, 7.0, "0", "Skill_Smash", "Prefab/VFX/VFX_ArmorBreak", "Skill_SmashHit",
                    lambda lv: "%s;1.6;Buff_ArmorBreak_%d" % (n(70 * F[lv]), lv),
                    ("破甲重击", "Armor Crush", "Сокрушение брони", "Phá Giáp"),
                    ("重击目标并削弱其护甲。", "A heavy hit that lowers the target's Armor.",
                     "Тяжёлый удар, снижающий броню цели.", "Đòn nặng làm giảm giáp của mục tiêu.")),
    "TearAttack": (PHYS, 6.0, "0", "Skill_Bite", "Prefab/VFX/VFX_Claw", "Skill_BladeHit",
                   lambda lv: "%s;1.6;0.3" % n(70 * F[lv]),
                   ("撕咬", "Savage Bite", "Свирепый укус", "Cắn Xé"),
                   ("撕咬目标，吸取生命。", "Tears at the target and drinks its life.",
                    "Рвёт цель и пьёт её жизнь.", "Cắn xé mục tiêu và hút máu.")),
    "CycloneChop": (PHYS, 8.0, "Prefab/VFX/VFX_Whirlwind", "Skill_Whirl", "Prefab/VFX/VFX_Slash", "Skill_BladeHit",
                    lambda lv: "%s;1.2;0.2;2" % n(50 * F[lv]),
                    ("旋风斩", "Cyclone Chop", "Вихревой удар", "Trảm Lốc Xoáy"),
                    ("旋转攻击周围敌人并夺取它们的能量。", "Spins to hit the enemies around and takes their Power.",
                     "Вращаясь, бьёт врагов вокруг и забирает их энергию.", "Xoay tròn chém kẻ địch xung quanh và cướp năng lượng.")),
    "DangerCut": (PHYS, 7.0, "0", "Skill_Slash", "Prefab/VFX/VFX_Slash", "Skill_BladeHit",
                  lambda lv: "%s;1.5;%s" % (n(60 * F[lv]), n({1: 1.0, 2: 1.2, 3: 1.5}[lv])),
                  ("险恶斩击", "Dirty Cut", "Подлый порез", "Nhát Cắt Hiểm"),
                  ("阴险的一刀，伤害并眩晕目标。", "A dirty cut that damages and stuns the target.",
                   "Подлый удар, ранящий и оглушающий цель.", "Nhát cắt hiểm gây sát thương và làm choáng.")),
    "DangerTail": (PHYS, 7.0, "0", "Skill_Whip", "Prefab/VFX/VFX_Claw", "Skill_BladeHit",
                   lambda lv: "%s;1.4;%s" % (n(60 * F[lv]), n({1: 30, 2: 40, 3: 50}[lv])),
                   ("毒尾鞭", "Tail Lash", "Удар хвостом", "Quất Đuôi"),
                   ("甩尾抽打目标并吸取其能量。", "Lashes the target with its tail and drains its Power.",
                    "Хлещет цель хвостом и вытягивает её энергию.", "Quất đuôi vào mục tiêu và hút năng lượng.")),
    "DeathWave": (MAGIC, 9.0, "Prefab/VFX/VFX_DeathWave", "Skill_Dark", "Prefab/VFX/VFX_ShadowHit", "Skill_ShadowHit",
                  lambda lv: "%s;1.5;2.5;%s" % (n(80 * F[lv]), n({1: 1.0, 2: 1.3, 3: 1.6}[lv])),
                  ("死亡波动", "Death Wave", "Волна смерти", "Sóng Tử Vong"),
                  ("释放死亡之力，伤害并眩晕周围的敌人。", "Unleashes death around it, damaging and stunning nearby enemies.",
                   "Высвобождает силу смерти, раня и оглушая врагов вокруг.", "Giải phóng tử khí, gây sát thương và làm choáng kẻ địch xung quanh.")),
    "SoulTrans": (MAGIC, 8.0, "0", "Skill_Dark", "Prefab/VFX/VFX_SoulHit", "Skill_ShadowHit",
                  lambda lv: "%s;1.6;0.5" % n(80 * F[lv]),
                  ("灵魂转移", "Soul Transfer", "Перенос души", "Chuyển Hồn"),
                  ("攻击目标，并将伤害转化为队友的生命。", "Strikes the target and turns the damage into an ally's health.",
                   "Бьёт цель и превращает урон в здоровье союзника.", "Tấn công mục tiêu và chuyển sát thương thành máu cho đồng đội.")),
    # support skills
    "AncientPower": (EARTH, 0.0, "Prefab/VFX/VFX_AncientPower", "Skill_Nature", "Prefab/VFX/VFX_LeafHit", "Skill_LeafHit",
                     lambda lv: "2.5;Attack_LeafSplash_%d;%s;%s" % (lv, n({1: 0.2, 2: 0.3, 3: 0.4}[lv]), n({1: 0.15, 2: 0.25, 3: 0.35}[lv])),
                     ("远古之力", "Ancient Power", "Древняя сила", "Sức Mạnh Cổ Xưa"),
                     ("唤醒远古之力，攻击范围、攻速和攻击力提升，攻击变为溅射。", "Awakens ancient power: longer reach, faster and stronger splash attacks.",
                      "Пробуждает древнюю силу: дальше, быстрее и сильнее, атаки бьют по площади.", "Thức tỉnh sức mạnh cổ xưa: tầm xa hơn, đánh nhanh và mạnh hơn, đòn lan.")),
    "BattleRoar": (PHYS, 9.0, "Prefab/VFX/VFX_Roar", "Skill_Roar", "Prefab/VFX/VFX_Roar", "0",
                   lambda lv: "%d;Buff_Roar_%d" % ({1: 2, 2: 3, 3: 4}[lv], lv),
                   ("战吼", "Battle Roar", "Боевой клич", "Chiến Hống"),
                   ("怒吼鼓舞队友，提升其攻击力。", "A roar that raises the attack of nearby allies.",
                    "Клич, повышающий атаку союзников.", "Tiếng hống tăng sức tấn công cho đồng đội.")),
    "HealLight": (MAGIC, 8.0, "Prefab/VFX/VFX_HealCast", "Skill_Heal", "Prefab/VFX/VFX_HealOnce", "Skill_Heal",
                  lambda lv: "%s;0.15" % n(100 * F[lv]),
                  ("治愈之光", "Healing Light", "Исцеляющий свет", "Ánh Sáng Chữa Lành"),
                  ("治疗生命最低的队友。", "Heals the weakest ally.",
                   "Лечит самого раненого союзника.", "Hồi máu cho đồng đội yếu nhất.")),
    "Taunt": (PHYS, 10.0, "Prefab/VFX/VFX_Taunt", "Skill_Roar", "Prefab/VFX/VFX_Taunt", "0",
              lambda lv: "Buff_Taunt_%d;0.2" % lv,
              ("嘲讽", "Taunt", "Провокация", "Khiêu Khích"),
              ("嘲讽敌人，提升护甲并回复部分已损失生命。", "Taunts the enemies, gains Armor and heals part of its missing health.",
               "Провоцирует врагов, получает броню и восстанавливает часть здоровья.", "Khiêu khích kẻ địch, tăng giáp và hồi một phần máu đã mất.")),
    "NaturalWill": (EARTH, 9.0, "Prefab/VFX/VFX_NatureWill", "Skill_Nature", "Prefab/VFX/VFX_HealOnce", "0",
                    lambda lv: "%d;Buff_NatureWill_%d" % ({1: 2, 2: 3, 3: 4}[lv], lv),
                    ("自然意志", "Nature's Will", "Воля природы", "Ý Chí Thiên Nhiên"),
                    ("为多名队友施加持续治疗。", "Gives several allies healing over time.",
                     "Даёт нескольким союзникам лечение со временем.", "Ban hồi máu theo thời gian cho nhiều đồng đội.")),
    "Envenomed": (POISON, 10.0, "Prefab/VFX/VFX_PoisonCast", "Skill_Poison", "Prefab/VFX/VFX_WeaponPoison", "0",
                  lambda lv: "Buff_WeaponPoison_%d;%d" % (lv, {1: 2, 2: 3, 3: 4}[lv]),
                  ("淬毒", "Envenom", "Отравленное оружие", "Tẩm Độc"),
                  ("为附近队友的武器淬毒，使其攻击附带毒素伤害。", "Coats nearby allies' weapons with poison, adding poison damage to their attacks.",
                   "Смазывает ядом оружие ближайших союзников, добавляя урон ядом.", "Tẩm độc vũ khí đồng đội gần đó, đòn đánh gây thêm sát thương độc.")),
    "PrepareForBattle": (MAGIC, 10.0, "Prefab/VFX/VFX_Blessing", "Skill_Heal", "Prefab/VFX/VFX_Blessing", "0",
                         lambda lv: "%s;0.3;%d" % (n({1: 30, 2: 40, 3: 50}[lv]), {1: 2, 2: 3, 3: 4}[lv]),
                         ("战前祝福", "War Blessing", "Благословение", "Chúc Phúc Xuất Trận"),
                         ("为队友补充能量并缩短其技能冷却。", "Gives allies Power and shortens their skill cooldowns.",
                          "Даёт союзникам энергию и сокращает перезарядку их умений.", "Tiếp năng lượng cho đồng đội và giảm hồi chiêu.")),
}

PASSIVES = ["SharpSheild", "SoulFire", "LavaOut", "JumpBullet", "PowerBlade", "StoneSkin", "SandStorm", "ThunderCall"]

# basic attacks: id -> (class, damage type, projectile, hit effect, hit sound)
ATTACKS = {
    "Attack_Melee": ("MeleeAttack", PHYS, None, "Prefab/VFX/VFX_Hit", "Attack_Blade"),
    "Attack_Claw": ("MeleeAttack", PHYS, None, "Prefab/VFX/VFX_Claw", "Attack_Claw"),
    "Attack_FireMelee": ("MeleeAttack", FIRE, None, "Prefab/VFX/VFX_FireHit", "Attack_Fire"),
    "Attack_EarthMelee": ("MeleeAttack", EARTH, None, "Prefab/VFX/VFX_EarthHit", "Attack_Blunt"),
    "Attack_Arrow": ("ProjectileAttack", PHYS, "Prefab/Projectile/Arrow", "Prefab/VFX/VFX_Hit", "Attack_Arrow"),
    "Attack_BoneArrow": ("ProjectileAttack", PHYS, "Prefab/Projectile/BoneArrow", "Prefab/VFX/VFX_Hit", "Attack_Arrow"),
    "Attack_Bullet": ("ProjectileAttack", PHYS, "Prefab/Projectile/Bullet", "Prefab/VFX/VFX_Hit", "Attack_Gun"),
    "Attack_Stone": ("ProjectileAttack", PHYS, "Prefab/Projectile/Stone", "Prefab/VFX/VFX_Hit", "Attack_Blunt"),
    "Attack_MagicBolt": ("ProjectileAttack", MAGIC, "Prefab/Projectile/MagicBolt", "Prefab/VFX/VFX_MagicHit", "Attack_Magic"),
    "Attack_FireBolt": ("ProjectileAttack", FIRE, "Prefab/Projectile/FireBolt", "Prefab/VFX/VFX_FireHit", "Attack_Fire"),
    "Attack_PoisonBolt": ("ProjectileAttack", POISON, "Prefab/Projectile/PoisonBolt", "Prefab/VFX/VFX_PoisonHit", "Attack_Magic"),
    "Attack_ThunderBolt": ("ProjectileAttack", ELEC, "Prefab/Projectile/ThunderBolt", "Prefab/VFX/VFX_ThunderHit", "Attack_Magic"),
    "Attack_FrostBolt": ("ProjectileAttack", ICE, "Prefab/Projectile/FrostBolt", "Prefab/VFX/VFX_FrostHit", "Attack_Magic"),
    "Attack_NatureBolt": ("ProjectileAttack", EARTH, "Prefab/Projectile/LeafArrow", "Prefab/VFX/VFX_LeafHit", "Attack_Magic"),
    "Attack_Shell": ("SputteringAttack", PHYS, "Prefab/Projectile/Shell", "Prefab/VFX/VFX_Explosion", "Attack_Gun"),
}


def build_skills(used_levels):
    text("Skill_Attack_Name", "普通攻击", "Basic Attack", "Обычная атака", "Đòn Đánh Thường")
    text("Skill_Attack_Desc", "对目标进行普通攻击。", "Attacks the current target.", "Атакует текущую цель.", "Tấn công mục tiêu hiện tại.")
    for sid, (cls, dmg, proj, hit, hsnd) in ATTACKS.items():
        if cls == "MeleeAttack":
            params = ""
        elif cls == "ProjectileAttack":
            params = res("projectile", proj)
        else:
            params = "%s;0;0.35;1.5" % res("projectile", proj)
        add("SkillCfg", sid, res("icon", "Skill/icon_attack"), "Skill_Attack_Name", "Skill_Attack_Desc", "Skill_Attack_Desc",
            "", cls, 1, 0.0, "0", "0", res("effect", hit), res("sound", hsnd), dmg, params)
    # the splash attack that AncientPower swaps in, one per skill level
    for lv in (1, 2, 3):
        add("SkillCfg", "Attack_LeafSplash_%d" % lv, res("icon", "Skill/icon_attack"), "Skill_Attack_Name", "Skill_Attack_Desc",
            "Skill_Attack_Desc", "", "SputteringAttack", lv, 0.0, "0", "0", res("effect", "Prefab/VFX/VFX_LeafHit"),
            res("sound", "Attack_Magic"), EARTH,
            "%s;0;%s;1.5" % (res("projectile", "Prefab/Projectile/LeafArrow"), n({1: 0.3, 2: 0.4, 3: 0.5}[lv])))
    for cls, (dmg, cd, cast, csnd, hit, hsnd, params, names, desc) in SKILLS.items():
        key = "Skill_%s" % cls
        text(key + "_Name", *names)
        text(key + "_Desc", *desc)
        detail = skill_detail(cls)
        for lv in sorted(used_levels.get(cls, ())):
            # The effect text of each skill level carries that level's numbers.
            lines = skill_numbers(cls, params(lv))
            detail_key = text("%s_%d_Detail" % (key, lv),
                              *("\\n".join([d] + l) for d, l in zip(detail, lines)))
            add("SkillCfg", "%s_%d" % (cls, lv), res("icon", "Skill/icon_%s" % cls), key + "_Name", key + "_Desc",
                detail_key, "", cls, lv, float(cd), res("effect", cast), res("sound", csnd), res("effect", hit),
                res("sound", hsnd), dmg, params(lv))


LABELS = {
    "dmg": ("伤害", "Damage", "Урон", "Sát thương"),
    "burst": ("爆炸伤害", "Burst damage", "Урон взрыва", "Sát thương nổ"),
    "splash": ("溅射伤害", "Splash damage", "Урон по площади", "Sát thương lan"),
    "stun": ("眩晕", "Stun", "Оглушение", "Choáng"),
    "radius": ("范围", "Radius", "Радиус", "Bán kính"),
    "targets": ("目标数", "Targets", "Целей", "Số mục tiêu"),
    "bounces": ("弹跳次数", "Bounces", "Отскоков", "Số lần nảy"),
    "strikes": ("落雷次数", "Strikes", "Ударов", "Số lần đánh"),
    "interval": ("间隔", "Interval", "Интервал", "Giãn cách"),
    "chance": ("几率", "Chance", "Шанс", "Tỉ lệ"),
    "heal": ("治疗", "Heal", "Лечение", "Hồi máu"),
    "lifesteal": ("吸血", "Life steal", "Вампиризм", "Hút máu"),
    "power": ("能量", "Power", "Энергия", "Năng lượng"),
    "reflect": ("反弹", "Reflected", "Отражение", "Phản đòn"),
    "armor": ("护甲", "Armor", "Броня", "Giáp"),
    "allies": ("队友数", "Allies", "Союзников", "Số đồng đội"),
    "range": ("攻击距离", "Range", "Дальность", "Tầm đánh"),
    "aspd": ("攻速", "Attack speed", "Скорость атаки", "Tốc đánh"),
    "atkbonus": ("攻击加成", "Attack bonus", "Бонус атаки", "Thưởng tấn công"),
    "decay": ("逐个衰减", "Falloff per target", "Ослабление на цель", "Suy giảm mỗi mục tiêu"),
    "cdcut": ("冷却缩短", "Cooldown cut", "Сокращение перезарядки", "Giảm hồi chiêu"),
    "spread": ("蔓延伤害", "Spread damage", "Урон распространения", "Sát thương lan truyền"),
    "missing": ("回复已损失生命", "Missing health healed", "Восстановление потерянного здоровья", "Hồi máu đã mất"),
    "cap": ("上限", "Cap", "Предел", "Giới hạn"),
    "stack": ("每层伤害", "Damage per stack", "Урон за заряд", "Sát thương mỗi tầng"),
    "jump": ("弹跳距离", "Bounce range", "Дальность отскока", "Tầm nảy"),
    "killheal": ("击杀回复（目标最大生命）", "Heal per kill (of its max health)", "Лечение за убийство (от здоровья цели)", "Hồi máu mỗi lần hạ (theo máu tối đa mục tiêu)"),
}
ATK = ("攻击", "Attack", "атаки", "công")
MAXHP = ("最大生命", "max health", "макс. здоровья", "máu tối đa")
SEC = ("秒", "s", " с", " giây")

# class -> [(label, kind, indices)]
DETAILS = {
    "SharpSheild": [("reflect", "pct", 0)],
    "SoulFire": [("chance", "pct", 0), ("targets", "num", 1), ("dmg", "ratio1", None)],
    "LavaOut": [("stack", "num", 0), ("cap", "atkmul", 1)],
    "JumpBullet": [("chance", "pct100", 1), ("dmg", "atkmul", 2), ("jump", "num", 3)],
    "PowerBlade": [("power", "num", 0)],
    "StoneSkin": [("armor", "plus", 0)],
    "SandStorm": [("dmg", "hp", (0, 1)), ("radius", "num", 2)],
    "ThunderCall": [("dmg", "atk", (1, 2))],
    "Sniping": [("dmg", "atk", (1, 2))],
    "FlyingKunai": [("dmg", "atk", (1, 2)), ("stun", "sec", 3)],
    "BloodShoot": [("dmg", "atk", (1, 2))],
    "AngerOfSparda": [("dmg", "atk", (1, 2)), ("targets", "num", 3)],
    "SplitShot": [("dmg", "atk", (1, 2)), ("targets", "num", 3)],
    "LongShoot": [("dmg", "atk", (1, 2)), ("decay", "pct", 3)],
    "ShadowBreak": [("dmg", "atk", (1, 2)), ("stun", "sec", 2)],
    "Ultrasonic": [("dmg", "atk", (1, 2))],
    "Howitzer": [("dmg", "atk", (1, 2)), ("radius", "num", 3)],
    "ElectricGrenade": [("dmg", "atk", (1, 2)), ("radius", "num", 3)],
    "PoisonBullet": [("dmg", "atk", (1, 2))],
    "Pyroblast": [("dmg", "atk", (0, 1)), ("burst", "atk", (2, 3)), ("radius", "num", 4)],
    "ThunderBall": [("dmg", "atk", (1, 2)), ("bounces", "num", 3)],
    "ThunderStrike": [("dmg", "atk", (3, 4)), ("strikes", "num", 2), ("interval", "sec", 1)],
    "EarthFist": [("dmg", "atk", (0, 1)), ("radius", "num", 2)],
    "Decapitation": [("dmg", "atk", (0, 1))],
    "FireFist": [("dmg", "atk", (0, 1)), ("spread", "pct", 3)],
    "ShadowSteal": [("dmg", "atk", (0, 1)), ("targets", "num", 2), ("killheal", "pct", 3)],
    "DoubleStrike": [("dmg", "atk2", (0, 1))],
    "HammerStrike": [("dmg", "atk", (0, 1)), ("lifesteal", "pct", 2)],
    "HeadStrike": [("dmg", "atk", (0, 1)), ("stun", "sec", 2)],
    "PowerStrike": [("dmg", "atk", (0, 1))],
    "TearAttack": [("dmg", "atk", (0, 1)), ("lifesteal", "pct", 2)],
    "CycloneChop": [("dmg", "atk", (0, 1)), ("power", "pct", 2), ("radius", "num", 3)],
    "DangerCut": [("dmg", "atk", (0, 1)), ("stun", "sec", 2)],
    "DangerTail": [("dmg", "atk", (0, 1)), ("power", "num", 2)],
    "DeathWave": [("dmg", "atk", (0, 1)), ("radius", "num", 2), ("stun", "sec", 3)],
    "SoulTrans": [("dmg", "atk", (0, 1)), ("heal", "pct", 2)],
    "AncientPower": [("range", "plus", 0), ("aspd", "pctplus", 2), ("atkbonus", "pctplus", 3)],
    "BattleRoar": [("allies", "num", 0)],
    "HealLight": [("heal", "hp", (0, 1))],
    "Taunt": [("missing", "pct", 1)],
    "NaturalWill": [("allies", "num", 0)],
    "Envenomed": [("allies", "num", 1)],
    "PrepareForBattle": [("power", "num", 0), ("cdcut", "pct", 1), ("allies", "num", 2)],
}


def num(x):
    v = float(x)
    return ("%d" % v) if v == int(v) else ("%.2f" % v).rstrip("0").rstrip(".")


def skill_numbers(cls, params):
    """One line per number of the skill's parameters, per language."""
    p = params.split(";")
    out = [[], [], [], []]
    for label, kind, idx in DETAILS.get(cls, []):
        for lang in range(4):
            if kind == "atk" or kind == "atk2":
                base, ratio = float(p[idx[0]]), float(p[idx[1]])
                sep = "" if lang == 0 else " "
                v = "%s + %s%%%s%s" % (num(base), num(ratio * 100), sep, ATK[lang])
                if kind == "atk2":
                    v += " ×2"
            elif kind == "hp":
                base, ratio = float(p[idx[0]]), float(p[idx[1]])
                sep = "" if lang == 0 else " "
                v = "%s + %s%%%s%s" % (num(base), num(ratio * 100), sep, MAXHP[lang])
            elif kind == "ratio1":
                v = "100%%%s%s" % ("" if lang == 0 else " ", ATK[lang])
            elif kind == "atkmul":
                v = "%s%%%s%s" % (num(float(p[idx]) * 100), "" if lang == 0 else " ", ATK[lang])
            elif kind == "pct":
                v = "%s%%" % num(float(p[idx]) * 100)
            elif kind == "pctplus":
                v = "+%s%%" % num(float(p[idx]) * 100)
            elif kind == "pct100":
                v = "%s%%" % num(p[idx])
            elif kind == "pcthp":
                v = "%s%%%s%s" % (num(float(p[idx]) * 100), "" if lang == 0 else " ", MAXHP[lang])
            elif kind == "sec":
                v = "%s%s" % (num(p[idx]), SEC[lang])
            elif kind == "plus":
                v = "+%s" % num(p[idx])
            else:
                v = num(p[idx])
            colon = "：" if lang == 0 else ": "
            out[lang].append(LABELS[label][lang] + colon + v)
    return out


def skill_detail(cls):
    """The tooltip's effect line: the kind of skill and its damage type."""
    kind = ("被动技能", "Passive skill", "Пассивное умение", "Kỹ năng bị động") if cls in PASSIVES else \
           ("主动技能：能量满时释放", "Active skill: cast when Power is full", "Активное умение: при полной энергии",
            "Kỹ năng chủ động: dùng khi đầy năng lượng")
    if cls in NO_DAMAGE:
        return kind
    dn = DAMAGE_NAMES[SKILLS[cls][0]]
    return tuple("%s\\n%s%s" % (k, lab, d) for k, lab, d in zip(kind, ("伤害类型：", "Damage type: ", "Тип урона: ", "Loại sát thương: "), dn))


# support skills that deal no damage of their own show no damage type
NO_DAMAGE = {"AncientPower", "BattleRoar", "HealLight", "Taunt", "NaturalWill", "PrepareForBattle", "StoneSkin", "PowerBlade"}


DAMAGE_NAMES = [
    ("物理", "Physical", "Физический", "Vật lý"),
    ("火焰", "Fire", "Огонь", "Lửa"),
    ("冰霜", "Ice", "Лёд", "Băng"),
    ("毒素", "Poison", "Яд", "Độc"),
    ("雷电", "Electric", "Молния", "Sét"),
    ("大地", "Earth", "Земля", "Đất"),
    ("魔法", "Magic", "Магия", "Phép"),
]


def build_damage_types():
    for (did, bonus, defence, k, hit) in DAMAGE_TYPES:
        add("DamageTypeCfg", did, "", "", bonus, defence, k, hit, 0.0, 0.0)


# ---------------------------------------------------------------------------
# Roles
# ---------------------------------------------------------------------------
# The default deck, in the order the game's constants list it.
DEFAULT_DECK = ("ThunderCaller Gumiho DeathKnight Minotaurus Witch TrollsShamen OrcWarrior Balrog DarkSoul Satyr "
                "FighterBear Gladiator StoneGolem Harpy SwordMan Archer Fairy Cyclops OakGunner Salamander NinjaSU "
                "Mummy DrillTurtle NolArcher NolWarrior DwarfWarrior GunWoman LeafFairy Wolf OrcSoldier GrimReaper "
                "GoblinWarrior SkeletonArcher GoblinSlingshot Bat Darkelf").split()

# Growth modifiers are rounded to whole numbers per level, so they name whole-number
# properties only (a fraction would round to nothing).
# archetype -> health, attack, armor, magicDef, attackSpeed, range, move, crit, critDmg, powerReg, dodge, growth
ARCH = {
    "T": (760, 40, 45, 30, 1.2, 1.4, 2.2, 5.0, 0.5, 12.0, 0.0, ((1, 400.0), (41, 20.0))),
    "F": (620, 55, 30, 20, 1.0, 1.4, 2.5, 10.0, 0.5, 10.0, 5.0, ((1, 300.0), (40, 40.0))),
    "A": (500, 60, 20, 15, 0.8, 1.3, 3.0, 20.0, 0.6, 10.0, 15.0, ((40, 50.0), (45, 10.0))),
    "R": (440, 52, 15, 15, 1.0, 4.5, 2.3, 10.0, 0.5, 10.0, 5.0, ((40, 45.0), (45, 8.0))),
    "M": (420, 48, 12, 30, 1.2, 4.0, 2.2, 5.0, 0.5, 14.0, 0.0, ((40, 40.0), (1, 200.0))),
    "S": (520, 36, 20, 30, 1.1, 3.5, 2.3, 5.0, 0.5, 14.0, 5.0, ((1, 300.0), (4, 4.0))),
}

# key -> (cost, archetype, basic attack, skill class, fates, awakening class at star 3, blink, model scale,
#         names cn/en/ru/vi)
ROLES = {
    "Archer": (1, "R", "Attack_Arrow", "SplitShot", ["Fate_Human", "Fate_Ranger"], None, False, 1.0,
               ("弓箭手", "Archer", "Лучник", "Cung Thủ")),
    "SwordMan": (1, "F", "Attack_Melee", "Decapitation", ["Fate_Human", "Fate_Warrior"], None, False, 1.0,
                 ("剑士", "Swordsman", "Мечник", "Kiếm Sĩ")),
    "Wolf": (1, "A", "Attack_Claw", "TearAttack", ["Fate_Beast", "Fate_Assassin"], "DangerTail", False, 1.0,
             ("野狼", "Wolf", "Волк", "Sói")),
    "Bat": (1, "A", "Attack_Claw", "BloodShoot", ["Fate_Demon", "Fate_Assassin"], None, True, 1.0,
            ("吸血蝙蝠", "Vampire Bat", "Летучая мышь", "Dơi Hút Máu")),
    "GoblinWarrior": (1, "F", "Attack_Melee", "DangerCut", ["Fate_Goblin", "Fate_Warrior"], None, False, 0.9,
                      ("哥布林战士", "Goblin Warrior", "Гоблин-воин", "Chiến Binh Goblin")),
    "GoblinSlingshot": (1, "R", "Attack_Stone", "JumpBullet", ["Fate_Goblin", "Fate_Ranger"], None, False, 0.9,
                        ("哥布林投石手", "Goblin Slinger", "Гоблин-пращник", "Goblin Ná Đá")),
    "SkeletonArcher": (1, "R", "Attack_BoneArrow", "AngerOfSparda", ["Fate_Undead", "Fate_Ranger"], None, False, 1.0,
                       ("骷髅弓手", "Skeleton Archer", "Скелет-лучник", "Cung Thủ Xương")),
    "OrcSoldier": (1, "F", "Attack_Melee", "BattleRoar", ["Fate_Orc", "Fate_Warrior"], None, False, 1.0,
                   ("兽人士兵", "Orc Soldier", "Орк-солдат", "Lính Orc")),
    "NolWarrior": (1, "T", "Attack_Melee", "Taunt", ["Fate_Fortune", "Fate_Warrior"], None, False, 1.0,
                   ("诺尔战士", "Nol Warrior", "Воин Нол", "Chiến Binh Nol")),
    "Gladiator": (2, "F", "Attack_Melee", "DoubleStrike", ["Fate_Human", "Fate_Warrior"], None, False, 1.0,
                  ("角斗士", "Gladiator", "Гладиатор", "Đấu Sĩ")),
    "Harpy": (2, "R", "Attack_Claw", "Ultrasonic", ["Fate_Beast", "Fate_Ranger"], "ThunderBall", False, 1.0,
              ("鹰身女妖", "Harpy", "Гарпия", "Yêu Nữ Harpy")),
    "NolArcher": (2, "R", "Attack_Arrow", "LongShoot", ["Fate_Fortune", "Fate_Ranger"], None, False, 1.0,
                  ("诺尔弓手", "Nol Archer", "Лучник Нол", "Cung Thủ Nol")),
    "Fairy": (2, "S", "Attack_FrostBolt", "PrepareForBattle", ["Fate_Elf", "Fate_Spirit"], None, False, 0.8,
              ("小仙子", "Fairy", "Фея", "Tiên Nhỏ")),
    "Mummy": (2, "T", "Attack_Melee", "SandStorm", ["Fate_Undead", "Fate_Guardian"], None, False, 1.0,
              ("木乃伊", "Mummy", "Мумия", "Xác Ướp")),
    "DrillTurtle": (2, "T", "Attack_EarthMelee", "SharpSheild", ["Fate_Beast", "Fate_Guardian"], None, False, 1.1,
                    ("钻头龟", "Drill Turtle", "Черепаха-бур", "Rùa Khoan")),
    "OrcWarrior": (2, "F", "Attack_Melee", "CycloneChop", ["Fate_Orc", "Fate_Warrior"], None, False, 1.1,
                   ("兽人勇士", "Orc Warrior", "Орк-воитель", "Dũng Sĩ Orc")),
    "GunWoman": (2, "R", "Attack_Bullet", "Sniping", ["Fate_Human", "Fate_Ranger"], None, False, 1.0,
                 ("女枪手", "Gunslinger", "Стрелок", "Nữ Xạ Thủ")),
    "Witch": (3, "M", "Attack_PoisonBolt", "PoisonBullet", ["Fate_Human", "Fate_Mage"], "Envenomed", False, 1.0,
              ("女巫", "Witch", "Ведьма", "Phù Thủy")),
    "Satyr": (3, "S", "Attack_NatureBolt", "NaturalWill", ["Fate_Beast", "Fate_Elf"], None, False, 1.0,
              ("萨提尔", "Satyr", "Сатир", "Thần Rừng Satyr")),
    "FighterBear": (3, "T", "Attack_Claw", "EarthFist", ["Fate_Beast", "Fate_Guardian"], None, False, 1.2,
                    ("格斗熊", "Brawler Bear", "Медведь-боец", "Gấu Võ Sĩ")),
    "NinjaSU": (3, "A", "Attack_Melee", "FlyingKunai", ["Fate_Human", "Fate_Assassin"], None, True, 1.0,
                ("忍者", "Ninja", "Ниндзя", "Ninja")),
    "DwarfWarrior": (3, "F", "Attack_EarthMelee", "PowerStrike", ["Fate_Fortune", "Fate_Guardian"], "ThunderStrike", False, 0.9,
                     ("矮人战士", "Dwarf Warrior", "Гном-воин", "Chiến Binh Lùn")),
    "OakGunner": (3, "R", "Attack_Shell", "Howitzer", ["Fate_Fortune", "Fate_Ranger"], "ElectricGrenade", False, 1.0,
                  ("橡木炮手", "Oak Gunner", "Дубовый канонир", "Pháo Thủ Sồi")),
    "Salamander": (3, "M", "Attack_FireBolt", "LavaOut", ["Fate_Beast", "Fate_Mage"], None, False, 1.0,
                   ("火蜥蜴", "Salamander", "Саламандра", "Kỳ Nhông Lửa")),
    "LeafFairy": (3, "S", "Attack_NatureBolt", "AncientPower", ["Fate_Elf", "Fate_Mage"], None, False, 0.8,
                  ("叶之精灵", "Leaf Sprite", "Лесная фея", "Tinh Linh Lá")),
    "TrollsShamen": (4, "S", "Attack_MagicBolt", "HealLight", ["Fate_Orc", "Fate_Mage"], None, False, 1.1,
                     ("巨魔萨满", "Troll Shaman", "Тролль-шаман", "Pháp Sư Troll")),
    "StoneGolem": (4, "T", "Attack_EarthMelee", "StoneSkin", ["Fate_Guardian"], None, False, 1.3,
                   ("石巨人", "Stone Golem", "Каменный голем", "Người Đá")),
    "Cyclops": (4, "T", "Attack_EarthMelee", "HeadStrike", ["Fate_Demon", "Fate_Guardian"], None, False, 1.3,
                ("独眼巨人", "Cyclops", "Циклоп", "Người Khổng Lồ Một Mắt")),
    "Darkelf": (4, "A", "Attack_Melee", "ShadowBreak", ["Fate_Elf", "Fate_Assassin"], None, True, 1.0,
                ("暗精灵", "Dark Elf", "Тёмный эльф", "Tiên Hắc Ám")),
    "Minotaurus": (4, "F", "Attack_Melee", "HammerStrike", ["Fate_Beast", "Fate_Warrior"], None, False, 1.3,
                   ("牛头人", "Minotaur", "Минотавр", "Ngưu Đầu Nhân")),
    "Gumiho": (4, "M", "Attack_FireBolt", "SoulFire", ["Fate_Spirit", "Fate_Mage"], None, False, 1.0,
               ("九尾狐", "Gumiho", "Кумихо", "Hồ Ly Chín Đuôi")),
    "DarkSoul": (4, "M", "Attack_MagicBolt", "PowerBlade", ["Fate_Undead", "Fate_Spirit"], None, False, 1.0,
                 ("暗魂", "Dark Soul", "Тёмная душа", "Hắc Hồn")),
    "ThunderCaller": (5, "M", "Attack_ThunderBolt", "ThunderCall", ["Fate_Human", "Fate_Mage"], None, False, 1.0,
                      ("唤雷者", "Thunder Caller", "Призыватель грома", "Người Gọi Sấm")),
    "DeathKnight": (5, "T", "Attack_Melee", "DeathWave", ["Fate_Undead", "Fate_Warrior"], None, False, 1.2,
                    ("死亡骑士", "Death Knight", "Рыцарь смерти", "Hiệp Sĩ Tử Thần")),
    "Balrog": (5, "F", "Attack_FireMelee", "FireFist", ["Fate_Demon", "Fate_Warrior"], "Pyroblast", False, 1.4,
               ("炎魔", "Balrog", "Балрог", "Quỷ Lửa Balrog")),
    "GrimReaper": (5, "A", "Attack_Melee", "ShadowSteal", ["Fate_Undead", "Fate_Assassin"], "SoulTrans", True, 1.1,
                   ("死神", "Grim Reaper", "Жнец", "Thần Chết")),
}

STAR_MULT = {1: 1.0, 2: 1.8, 3: 3.2}
MAX_ROLE_LEVEL = 10


def role_skill(key, star):
    cls, awake = ROLES[key][3], ROLES[key][5]
    if star == 3 and awake:
        return awake, 3
    return cls, star


def build_roles():
    used = {}
    for key in DEFAULT_DECK:
        cost, arch, attack, cls, fates, awake, blink, scale, names = ROLES[key]
        hp, atk, armor, mdef, aspd, rng, move, crit, cdmg, preg, dodge, growth = ARCH[arch]
        name_key = text("Role_%s_Name" % key, *names)
        cm = 1.0 + 0.22 * (cost - 1)
        for star in (1, 2, 3):
            sm = STAR_MULT[star]
            scls, slv = role_skill(key, star)
            used.setdefault(scls, set()).add(slv)
            growth_cells = []
            for pid, v in growth:
                growth_cells += [pid, v * cm if pid in (1, 40) else v]
            growth_cells += ["", ""]
            add("RoleCfg", "%s_%d" % (key, star), "%s_%d" % (key, star + 1) if star < 3 else "",
                res("icon", "Role/icon_%s" % key), name_key, "", key, *growth_cells,
                1.0, scale, cost, star, res("model", "Prefab/Models/%s" % key),
                rng, aspd, move, 6.0,
                int(round(hp * cm * sm)), int(round(atk * cm * sm)), armor + 3 * (cost - 1) + 5 * (star - 1),
                mdef + 3 * (cost - 1) + 5 * (star - 1), 0, crit, cdmg, preg, dodge, blink,
                attack, "%s_%d" % (scls, slv), *(fates + [""] * (3 - len(fates))))
    return used


def build_role_levels():
    cards = [2, 4, 10, 20, 50, 100, 200, 400, 800, 1000, 1000]
    gems = [10, 20, 50, 100, 200, 400, 800, 1200, 1600, 2000, 0]
    for i, (c, g) in enumerate(zip(cards, gems)):
        add("RoleLevelCfg", i + 1, c, g)
    radar = {"T": [0.5, 0.95, 0.3, 0.4, 0.5], "F": [0.75, 0.7, 0.5, 0.5, 0.4], "A": [0.9, 0.35, 0.95, 0.6, 0.3],
             "R": [0.8, 0.3, 0.6, 0.6, 0.4], "M": [0.7, 0.3, 0.3, 0.95, 0.5], "S": [0.35, 0.5, 0.4, 0.6, 0.95]}
    for order, key in enumerate(sorted(DEFAULT_DECK, key=lambda k: (ROLES[k][0], DEFAULT_DECK.index(k)))):
        cost, arch = ROLES[key][0], ROLES[key][1]
        add("RoleUpgradeCfg", key, cost, cost <= 3, MAX_ROLE_LEVEL, radar[arch], order + 1)


# ---------------------------------------------------------------------------
# Fates
# ---------------------------------------------------------------------------
# id -> (names, desc, steps [(effectType, requiredCount, param)])
FATES = {
    "Fate_Human": (("人类", "Human", "Люди", "Nhân Loại"),
                   ("团结的人类彼此守护。", "Humans stand together and shield one another.", "Люди держатся вместе и защищают друг друга.", "Loài người đoàn kết che chở cho nhau."),
                   ("2/4/6名人类：人类护甲+15/30/50", "2/4/6 Humans: Humans gain 15/30/50 Armor", "2/4/6 людей: люди получают 15/30/50 брони", "2/4/6 Nhân Loại: Nhân Loại +15/30/50 giáp"),
                   [(0, 2, "Buff_Human_1"), (0, 4, "Buff_Human_2"), (0, 6, "Buff_Human_3")]),
    "Fate_Orc": (("兽人", "Orc", "Орки", "Orc"),
                 ("兽人的血脉让全队伤口愈合。", "Orc blood makes the whole team's wounds close.", "Кровь орков заживляет раны всей команды.", "Dòng máu Orc giúp cả đội hồi phục vết thương."),
                 ("2/3名兽人：所有队友每秒回复15/30生命", "2/3 Orcs: all allies heal 15/30 health per second", "2/3 орка: все союзники лечат 15/30 здоровья в секунду", "2/3 Orc: mọi đồng đội hồi 15/30 máu mỗi giây"),
                 [(1, 2, "Buff_OrcRegen_1"), (1, 3, "Buff_OrcRegen_2")]),
    "Fate_Undead": (("亡灵", "Undead", "Нежить", "Vong Linh"),
                    ("亡灵的气息吞噬敌人的能量。", "The breath of the dead eats away the enemies' Power.", "Дыхание мёртвых пожирает энергию врагов.", "Hơi thở người chết gặm nhấm năng lượng kẻ địch."),
                    ("2/4名亡灵：敌人每秒失去3/6能量", "2/4 Undead: enemies lose 3/6 Power per second", "2/4 нежити: враги теряют 3/6 энергии в секунду", "2/4 Vong Linh: kẻ địch mất 3/6 năng lượng mỗi giây"),
                    [(2, 2, "Buff_UndeadDrain_1"), (2, 4, "Buff_UndeadDrain_2")]),
    "Fate_Beast": (("野兽", "Beast", "Звери", "Dã Thú"),
                   ("野兽的撕咬让伤口难以愈合。", "Beast bites leave wounds that will not heal.", "Звериные укусы оставляют незаживающие раны.", "Vết cắn dã thú khiến vết thương khó lành."),
                   ("2/4/6名野兽：野兽攻击+10/20/35，命中使目标治疗效果降低", "2/4/6 Beasts: Beasts gain 10/20/35 Attack and their hits reduce healing",
                    "2/4/6 зверей: звери получают 10/20/35 атаки, их удары снижают лечение", "2/4/6 Dã Thú: Dã Thú +10/20/35 công, đòn đánh giảm hồi máu của mục tiêu"),
                   [(0, 2, "Buff_Beast_1"), (0, 4, "Buff_Beast_2"), (0, 6, "Buff_Beast_3")]),
    "Fate_Demon": (("恶魔", "Demon", "Демоны", "Ác Quỷ"),
                   ("恶魔的暴击会引燃烈焰。", "A demon's critical hits burst into flame.", "Критические удары демонов вспыхивают пламенем.", "Đòn chí mạng của ác quỷ bùng cháy."),
                   ("2/3名恶魔：恶魔暴击+5/10，暴击时追加火焰伤害", "2/3 Demons: Demons gain 5/10 Critical and critical hits add fire damage",
                    "2/3 демона: демоны получают 5/10 крита, криты добавляют урон огнём", "2/3 Ác Quỷ: Ác Quỷ +5/10 chí mạng, chí mạng gây thêm sát thương lửa"),
                   [(0, 2, "Buff_Demon_1"), (0, 3, "Buff_Demon_2")]),
    "Fate_Elf": (("精灵", "Elf", "Эльфы", "Tiên Tộc"),
                 ("精灵身手敏捷，闪避后立即反击。", "Elves are nimble and strike back after every dodge.", "Эльфы ловки и отвечают выстрелом на каждое уклонение.", "Tiên tộc nhanh nhẹn, phản đòn sau mỗi lần né."),
                 ("2/4名精灵：精灵闪避+10/18，友军闪避时射击攻击者", "2/4 Elves: Elves gain 10/18 Dodge and shoot attackers when an ally dodges",
                  "2/4 эльфа: эльфы получают 10/18 уклонения и стреляют в атакующих, когда союзник уклоняется", "2/4 Tiên Tộc: Tiên Tộc +10/18 né, bắn trả kẻ tấn công khi đồng đội né"),
                 [(0, 2, "Buff_Elf_1"), (0, 4, "Buff_Elf_2")]),
    "Fate_Goblin": (("哥布林", "Goblin", "Гоблины", "Goblin"),
                    ("哥布林一拥而上，第四下打得最狠。", "Goblins gang up, and every fourth blow hits hardest.", "Гоблины нападают толпой, и каждый четвёртый удар самый сильный.", "Goblin xúm lại, cứ đòn thứ tư là đau nhất."),
                    ("2名哥布林：对同一目标的第4次命中造成其最大生命30%的伤害并眩晕", "2 Goblins: every 4th hit on a target deals 30% of its max health and stuns it",
                     "2 гоблина: каждый 4-й удар по цели наносит 30% её здоровья и оглушает", "2 Goblin: đòn thứ 4 lên một mục tiêu gây 30% máu tối đa và làm choáng"),
                    [(0, 2, "Buff_Goblin_1")]),
    "Fate_Spirit": (("灵体", "Spirit", "Духи", "Linh Thể"),
                    ("灵体的攻击削弱敌人的魔法防御。", "Spirit attacks weaken the enemies' magic defence.", "Атаки духов ослабляют магическую защиту врагов.", "Đòn đánh của linh thể làm suy yếu phòng ngự phép của địch."),
                    ("2名灵体：灵体的攻击降低目标魔法防御\\n3名灵体：所有队友的攻击都能做到", "2 Spirits: Spirit attacks lower the target's magic defence\\n3 Spirits: every ally's attacks do",
                     "2 духа: атаки духов снижают магическую защиту цели\\n3 духа: так бьют все союзники", "2 Linh Thể: đòn đánh giảm phòng ngự phép của mục tiêu\\n3 Linh Thể: mọi đồng đội đều như vậy"),
                    [(0, 2, "Buff_Ghost_1"), (1, 3, "Buff_Ghost_2")]),
    "Fate_Fortune": (("财富", "Fortune", "Удача", "Tài Lộc"),
                     ("诺尔与矮人的商队带来好运。", "The caravans of the Nol and the dwarves bring luck.", "Караваны нолов и гномов приносят удачу.", "Đoàn buôn của người Nol và người lùn mang lại may mắn."),
                     ("2名：幸存奖励金币\\n4名：开战时所有队友能量充满", "2: coins for surviving\\n4: all allies start the fight with full Power",
                      "2: монеты за выживание\\n4: все союзники начинают бой с полной энергией", "2: xu thưởng khi sống sót\\n4: mọi đồng đội vào trận đầy năng lượng"),
                     [(3, 2, "1,2"), (1, 4, "Buff_Rage_1")]),
    "Fate_Warrior": (("战士", "Warrior", "Воины", "Chiến Binh"),
                     ("战士以盾还击来犯之敌。", "Warriors hit back at whoever strikes them.", "Воины отвечают ударом на каждый удар.", "Chiến binh đánh trả kẻ tấn công mình."),
                     ("3/6/9名战士：战士生命+150/300/500，被普攻命中时反击", "3/6/9 Warriors: Warriors gain 150/300/500 health and strike back when hit",
                      "3/6/9 воинов: воины получают 150/300/500 здоровья и отвечают на удары", "3/6/9 Chiến Binh: +150/300/500 máu, phản đòn khi bị đánh"),
                     [(0, 3, "Buff_Guard_1"), (0, 6, "Buff_Guard_2"), (0, 9, "Buff_Guard_3")]),
    "Fate_Ranger": (("射手", "Ranger", "Стрелки", "Xạ Thủ"),
                    ("射手总能找到要害。", "Rangers always find the weak spot.", "Стрелки всегда находят слабое место.", "Xạ thủ luôn tìm ra điểm yếu."),
                    ("2/4/6名射手：射手暴击+10/20/30", "2/4/6 Rangers: Rangers gain 10/20/30 Critical", "2/4/6 стрелков: стрелки получают 10/20/30 крита", "2/4/6 Xạ Thủ: Xạ Thủ +10/20/30 chí mạng"),
                    [(0, 2, "Buff_Ranger_1"), (0, 4, "Buff_Ranger_2"), (0, 6, "Buff_Ranger_3")]),
    "Fate_Mage": (("法师", "Mage", "Маги", "Pháp Sư"),
                  ("法师开战时就已蓄满魔力。", "Mages begin the fight with their magic already gathered.", "Маги начинают бой с уже собранной силой.", "Pháp sư vào trận với ma lực đã tích đầy."),
                  ("2/4/6名法师：开战时随机1/2/4名队友能量充满", "2/4/6 Mages: 1/2/4 random allies start with full Power",
                   "2/4/6 магов: 1/2/4 случайных союзника начинают с полной энергией", "2/4/6 Pháp Sư: 1/2/4 đồng đội ngẫu nhiên vào trận đầy năng lượng"),
                  [(4, 2, "0,1"), (4, 4, "0,2"), (4, 6, "0,4")]),
    "Fate_Assassin": (("刺客", "Assassin", "Убийцы", "Sát Thủ"),
                      ("刺客专挑破绽下手。", "Assassins strike where the armour is thin.", "Убийцы бьют туда, где броня тонка.", "Sát thủ ra tay nơi giáp mỏng nhất."),
                      ("2/4/5名刺客：刺客暴击+10/15/25，4名起破甲", "2/4/5 Assassins: Assassins gain 10/15/25 Critical; from 4 their hits break armour",
                       "2/4/5 убийц: убийцы получают 10/15/25 крита; с 4 их удары ломают броню", "2/4/5 Sát Thủ: +10/15/25 chí mạng; từ 4 đòn đánh phá giáp"),
                      [(0, 2, "Buff_Assassin_1"), (0, 4, "Buff_Assassin_2"), (0, 5, "Buff_Assassin_3")]),
    "Fate_Guardian": (("守护者", "Guardian", "Стражи", "Hộ Vệ"),
                      ("守护者为全队筑起屏障。", "Guardians raise a wall around the whole team.", "Стражи возводят стену вокруг всей команды.", "Hộ vệ dựng bức tường che chở cả đội."),
                      ("2名：所有队友元素抗性+30\\n4/6名：所有队友护甲+25/50", "2: all allies gain 30 elemental resistance\\n4/6: all allies gain 25/50 Armor",
                       "2: все союзники получают 30 стихийной защиты\\n4/6: все союзники получают 25/50 брони", "2: mọi đồng đội +30 kháng nguyên tố\\n4/6: mọi đồng đội +25/50 giáp"),
                      [(1, 2, "Buff_Union_1"), (1, 4, "Buff_GuardianWall_1"), (1, 6, "Buff_GuardianWall_2")]),
}


def build_fates():
    for fid, (names, desc, detail, steps) in FATES.items():
        text(fid + "_Name", *names)
        text(fid + "_Desc", *desc)
        text(fid + "_Detail", *detail)
        cells = []
        for s in steps:
            cells += list(s)
        # A record list exists only when the line reaches the last cell of its range.
        cells += [""] * (9 - len(cells))
        add("FateCfg", fid, res("icon", "Fate/icon_%s" % fid), fid + "_Name", fid + "_Desc", fid + "_Detail", "", "", *cells)


# ---------------------------------------------------------------------------
# Equipment
# ---------------------------------------------------------------------------
# key -> (names, desc, effect, [(property, values by level 1..4)])
EQUIPMENT = {
    "Sword": (("长剑", "Longsword", "Длинный меч", "Trường Kiếm"),
              ("锋利的铁剑。", "A keen iron blade.", "Острый железный клинок.", "Lưỡi kiếm sắt sắc bén."),
              ("提高攻击力", "Raises Attack", "Повышает атаку", "Tăng sức tấn công"), [(40, (10, 20, 35, 55))]),
    "Shield": (("盾牌", "Shield", "Щит", "Khiên"),
               ("结实的圆盾。", "A sturdy round shield.", "Крепкий круглый щит.", "Chiếc khiên tròn chắc chắn."),
               ("提高护甲", "Raises Armor", "Повышает броню", "Tăng giáp"), [(41, (10, 20, 35, 55))]),
    "Plate": (("板甲", "Plate Mail", "Латы", "Giáp Tấm"),
              ("厚重的铠甲。", "Heavy armour plates.", "Тяжёлые доспехи.", "Bộ giáp nặng nề."),
              ("提高最大生命", "Raises maximum health", "Повышает здоровье", "Tăng máu tối đa"), [(1, (150, 300, 500, 800))]),
    "Gloves": (("迅捷手套", "Swift Gloves", "Быстрые перчатки", "Găng Tay Nhanh"),
               ("轻巧的皮手套。", "Light leather gloves.", "Лёгкие кожаные перчатки.", "Đôi găng da nhẹ."),
               ("提高攻击速度", "Raises attack speed", "Повышает скорость атаки", "Tăng tốc độ đánh"), [(17, (0.08, 0.15, 0.25, 0.4))]),
    "Ring": (("暴击戒指", "Fury Ring", "Кольцо ярости", "Nhẫn Cuồng Nộ"),
             ("镶着红宝石的戒指。", "A ring set with a ruby.", "Кольцо с рубином.", "Chiếc nhẫn đính hồng ngọc."),
             ("提高暴击率和暴击伤害", "Raises Critical and critical damage", "Повышает шанс и урон крита", "Tăng tỉ lệ và sát thương chí mạng"),
             [(45, (5, 10, 15, 20)), (46, (0.1, 0.2, 0.3, 0.4))]),
    "Amulet": (("能量护符", "Power Amulet", "Амулет силы", "Bùa Năng Lượng"),
               ("蕴藏魔力的护符。", "An amulet humming with magic.", "Амулет, гудящий от магии.", "Lá bùa ngân vang ma lực."),
               ("提高能量回复", "Raises Power gain", "Повышает прирост энергии", "Tăng hồi năng lượng"), [(4, (3, 5, 8, 12))]),
    "Boots": (("疾风靴", "Wind Boots", "Сапоги ветра", "Giày Gió"),
              ("轻如羽毛的靴子。", "Boots as light as feathers.", "Сапоги лёгкие, как перо.", "Đôi giày nhẹ như lông vũ."),
              ("提高闪避和移动速度", "Raises Dodge and move speed", "Повышает уклонение и скорость", "Tăng né tránh và tốc độ di chuyển"),
              [(48, (4, 8, 12, 16)), (12, (0.2, 0.3, 0.4, 0.5))]),
    "Orb": (("奥术宝珠", "Arcane Orb", "Тайная сфера", "Ngọc Bí Thuật"),
            ("闪烁着奥术光芒的宝珠。", "An orb glowing with arcane light.", "Сфера, светящаяся тайным светом.", "Viên ngọc tỏa ánh sáng bí thuật."),
            ("提高魔法伤害和魔法防御", "Raises magic damage and magic defence", "Повышает магический урон и защиту", "Tăng sát thương phép và phòng ngự phép"),
            [(51, (0.1, 0.2, 0.3, 0.45)), (206, (10, 20, 30, 45))]),
}
EQUIP_SHOP = {1: (1, 10.0, 3, 1), 2: (3, 6.0, 7, 3), 3: (5, 3.0, 15, 7), 4: (7, 1.0, 30, 15)}   # minLevel, weight, price, sell


def build_equipment():
    for k_index, (key, (names, desc, effect, props)) in enumerate(EQUIPMENT.items()):
        text("Equip_%s_Name" % key, *names)
        text("Equip_%s_Desc" % key, *desc)
        text("Equip_%s_Effect" % key, *effect)
        for lv in (1, 2, 3, 4):
            min_level, weight, price, sell = EQUIP_SHOP[lv]
            pcells = []
            for pid, vals in props:
                pcells += [pid, float(vals[lv - 1])]
            # The modifier list is read only when the line reaches cell 22.
            pcells += [""] * (6 - len(pcells))
            add("EquipmentCfg", "%s_%d" % (key, lv), 0, "Equip_%s_Name" % key, "Equip_%s_Desc" % key,
                res("icon", "Equipment/icon_%s" % key), lv, "", "%s_%d" % (key, lv + 1) if lv < 4 else "", "",
                price, lv * 10 + (len(EQUIPMENT) - k_index), True, price, sell, min_level, weight,
                "Equip_%s_Effect" % key, *pcells)
    add("EquipmentGroupCfg", "EG_Basic", 0, 1, ["%s_1" % k for k in EQUIPMENT])
    add("EquipmentGroupCfg", "EG_Advanced", 0, 8, ["%s_2" % k for k in EQUIPMENT])
    add("EquipmentGroupCfg", "EG_Elite", 0, 15, ["%s_3" % k for k in EQUIPMENT])


# ---------------------------------------------------------------------------
# Waves, teams, fight groups, enemy pools
# ---------------------------------------------------------------------------
MIN_WAVE_BY_COST = {1: 1, 2: 2, 3: 4, 4: 7, 5: 10}


def build_waves():
    for key in DEFAULT_DECK:
        cost = ROLES[key][0]
        add("FightEnemyInfoCfg", key, cost, True, MIN_WAVE_BY_COST[cost], "T%d" % cost)
    # id, type, countFactor, upgradePoints, coin min, coin max (excluded), enemy groups
    add("FightGroupCfg", "FG_1", 0, 0.0, 0.0, 2, 5, ["T1"])
    add("FightGroupCfg", "FG_2", 0, 0.0, 0.0, 3, 7, ["T1", "T2"])
    add("FightGroupCfg", "FG_3", 0, 0.0, 0.0, 4, 8, ["T1", "T2", "T3"])
    add("FightGroupCfg", "FG_4", 0, 0.0, 0.0, 5, 10, ["T2", "T3", "T4"])
    add("FightGroupCfg", "FG_5", 0, 0.0, 0.0, 6, 12, ["T3", "T4", "T5"])
    teams = {
        "Team_Ch1_Boss": ["Minotaurus", "OrcWarrior", "OrcSoldier", "GoblinWarrior", "TrollsShamen"],
        "Team_Ch2_Boss": ["DeathKnight", "Mummy", "SkeletonArcher", "SkeletonArcher", "DarkSoul", "GrimReaper"],
        "Team_Ch3_Boss": ["Balrog", "Cyclops", "Bat", "Bat", "Gumiho", "ThunderCaller", "Darkelf"],
        "Team_Endless_10": ["OrcWarrior", "OrcSoldier", "OrcSoldier", "TrollsShamen", "GoblinSlingshot"],
        "Team_Endless_20": ["DeathKnight", "Mummy", "Mummy", "SkeletonArcher", "SkeletonArcher", "DarkSoul", "Bat"],
        "Team_Endless_30": ["StoneGolem", "Cyclops", "FighterBear", "DwarfWarrior", "OakGunner", "GunWoman", "Witch", "TrollsShamen"],
        "Team_Endless_40": ["Balrog", "DeathKnight", "GrimReaper", "ThunderCaller", "Gumiho", "Darkelf", "Cyclops", "Minotaurus", "DarkSoul"],
    }
    for tid, members in teams.items():
        add("TeamCfg", tid, members)
    # id, teamIds, teamWaves, levelStart, levelEnd, baseLevel, levelPerWave, baseScale, scalePerWave, scaleEnd,
    # lateStart, latePerWave, equipStart, equipEnd, equipPerWave, equipGroups, fightGroupWaves, fightGroupIds,
    # baseCount, maxCount, countFactor, upgradePointsPerWave
    add("WaveCfg", "Wave_Chapter1", ["Team_Ch1_Boss"], [9], 3, 9, 1, 0.5, 0.7, 0.06, 9, 99, 0.0, 6, 9, 1,
        ["EG_Basic"], [1, 3, 6], ["FG_1", "FG_2", "FG_3"], 1, 6, 0.9, 0.5)
    add("WaveCfg", "Wave_Chapter2", ["Team_Ch2_Boss"], [11], 1, 11, 2, 0.5, 0.9, 0.07, 11, 99, 0.0, 3, 11, 1,
        ["EG_Basic", "EG_Advanced"], [1, 4, 7], ["FG_2", "FG_3", "FG_4"], 1, 8, 1.0, 0.7)
    add("WaveCfg", "Wave_Chapter3", ["Team_Ch3_Boss"], [13], 1, 13, 3, 0.5, 1.0, 0.08, 13, 99, 0.0, 3, 13, 1,
        ["EG_Basic", "EG_Advanced", "EG_Elite"], [1, 5, 9], ["FG_3", "FG_4", "FG_5"], 1, 10, 1.2, 0.9)
    add("WaveCfg", "Wave_Endless", ["Team_Endless_10", "Team_Endless_20", "Team_Endless_30", "Team_Endless_40"],
        [10, 20, 30, 40], 5, 60, 1, 0.3, 0.7, 0.05, 30, 30, 0.1, 8, 20, 1,
        ["EG_Basic", "EG_Advanced", "EG_Elite"], [1, 4, 8, 13, 20], ["FG_1", "FG_2", "FG_3", "FG_4", "FG_5"],
        1, 12, 1.0, 0.6)


# ---------------------------------------------------------------------------
# Battle items and new-player rewards
# ---------------------------------------------------------------------------
ITEM_NAME = {1: "ITEM_Coin", 2: "ITEM_HP", 3: "ITEM_Income", 4: "ITEM_Interest", 5: "ITEM_Exp"}
ITEM_ICON = {1: "Explore/level_icon_baseincome", 2: "Explore/level_icon_hp", 3: "Explore/level_icon_baseincome",
             4: "Explore/level_icon_interest", 5: "Explore/level_icon_exp"}
TRADER_ROLES = ["Gladiator", "Harpy", "GunWoman", "OrcWarrior", "Witch", "NinjaSU", "Satyr", "OakGunner",
                "TrollsShamen", "Darkelf"]


def build_battle_items():
    for bid, t, count, price in (("BI_Coin_5", 1, 5, 4), ("BI_Coin_10", 1, 10, 8), ("BI_HP_3", 2, 3, 4),
                                 ("BI_HP_6", 2, 6, 7), ("BI_Income_1", 3, 1, 6), ("BI_Income_2", 3, 2, 11),
                                 ("BI_Interest_5", 4, 5, 6), ("BI_Exp_4", 5, 4, 4), ("BI_Exp_8", 5, 8, 7)):
        add("BattleItemCfg", bid, t, ITEM_NAME[t], "", res("icon", ITEM_ICON[t]), 0, "", count, price)
    for key in TRADER_ROLES:
        cost = ROLES[key][0]
        add("BattleItemCfg", "BI_Role_%s" % key, 11, "Role_%s_Name" % key, "", "Role/icon_%s" % key, cost,
            "%s_1" % key, 1, cost * 2 + 1)
    for key in EQUIPMENT:
        for lv, price in ((1, 4), (2, 9)):
            add("BattleItemCfg", "BI_Equip_%s_%d" % (key, lv), 12, "Equip_%s_Name" % key, "",
                "Equipment/icon_%s" % key, 0, "%s_%d" % (key, lv), 1, price)
    # name (a label nothing reads), amount, type, reward id
    add("NewerRewardCfg", "NewerCoin", 10, 1, "")
    add("NewerRewardCfg", "NewerHP", 5, 2, "")
    add("NewerRewardCfg", "NewerIncome", 1, 3, "")
    add("NewerRewardCfg", "NewerExp", 4, 5, "")
    add("NewerRewardCfg", "NewerRole", 1, 11, "Gladiator_1")
    add("NewerRewardCfg", "NewerEquipment", 1, 12, "Sword_1")


# ---------------------------------------------------------------------------
# Chapters, maps, dialogs, traders, honors
# ---------------------------------------------------------------------------
def build_chapters():
    for mid in ("Map_Forest", "Map_Desert", "Map_Volcano", "Map_Arena"):
        add("MapCfg", mid, 3, 0, 0, 8, 8, 0, 0, 0, 0, "", "", "", "")
    chapters = [
        ("Chapter_1", ("第一章 迷雾森林", "Chapter 1: Misty Forest", "Глава 1: Туманный лес", "Chương 1: Rừng Sương Mù"),
         "Map_Forest", 8, 3, 1, 2, 1, 2, 1, 6, 0, 0.0, 1, 2, "Wave_Chapter1"),
        ("Chapter_2", ("第二章 灼热沙漠", "Chapter 2: Scorching Sands", "Глава 2: Палящие пески", "Chương 2: Sa Mạc Thiêu Đốt"),
         "Map_Desert", 10, 3, 1, 3, 1, 2, 1, 6, 1, 0.0, 2, 3, "Wave_Chapter2"),
        ("Chapter_3", ("第三章 熔岩之心", "Chapter 3: Heart of Lava", "Глава 3: Сердце лавы", "Chương 3: Trái Tim Dung Nham"),
         "Map_Volcano", 12, 4, 2, 4, 1, 3, 2, 8, 1, 0.05, 2, 4, "Wave_Chapter3"),
    ]
    for (cid, names, mid, layers, lanes, mmin, mmax, lmin, lmax, opening, coins, income, interest, hmin, hmax, wave) in chapters:
        text(cid + "_Name", *names)
        add("ChapterCfg", cid, cid + "_Name", "", res("image", "Chapter/%s" % cid), mid, layers, lanes, mmin, mmax,
            lmin, lmax, opening, coins, income, interest, hmin, hmax,
            # Pools deal their shares in order and the last ones get cut when a lane is full,
            # so the trader pool comes before the larger dialog pool: 4/1/3 of 8 layers.
            0, 4, "", 1, 1, ["TG_Common", "TG_Equip"], 2, 3, ["DG_Common", "DG_Mid", "DG_Late"], wave)
    infos = [
        ("Chapter_1", 0, 1, ["T1", "T2"], [3, 5, 8], [50, 80, 120], [100, 150, 200]),
        ("Chapter_2", 1, 3, ["T1", "T2", "T3"], [4, 6, 10], [80, 120, 180], [150, 220, 300]),
        ("Chapter_3", 2, 6, ["T2", "T3", "T4", "T5"], [5, 8, 12], [120, 180, 260], [220, 320, 450]),
    ]
    for cid, index, unlock, groups, cards, gems, exp in infos:
        add("ChapterInfoCfg", cid, index, unlock, groups, cards, gems, exp, 0, "", 1, [50], 1, [80])


DIALOG_RESULTS = [
    # id, type, intParams, idParams, option text, result text
    ("DR_Leave", 0, [], [], ("离开", "Walk away", "Уйти", "Rời đi"),
     ("你悄悄离开了，什么也没有发生。", "You slip away. Nothing happens.", "Вы тихо уходите. Ничего не происходит.", "Bạn lặng lẽ rời đi. Không có gì xảy ra.")),
    ("DR_Coin_Small", 1, [3, 7], [], ("搜刮财物", "Search for valuables", "Поискать ценности", "Tìm đồ quý"),
     ("你找到了一些金币。", "You find a few coins.", "Вы находите немного монет.", "Bạn tìm được ít xu.")),
    ("DR_Coin_Pay", 1, [-3], [], ("交出过路费", "Pay the toll", "Заплатить пошлину", "Nộp lộ phí"),
     ("你交出金币，强盗放你通过。", "You hand over coins and the bandits let you pass.", "Вы отдаёте монеты, и разбойники пропускают вас.", "Bạn nộp xu và bọn cướp cho qua.")),
    ("DR_HP_Heal", 2, [4], [], ("休息片刻", "Rest a while", "Отдохнуть", "Nghỉ ngơi"),
     ("篝火温暖，大家恢复了元气。", "The fire is warm and everyone recovers.", "Костёр согревает, все восстанавливают силы.", "Lửa trại ấm áp, mọi người hồi sức.")),
    ("DR_HP_Lose", 2, [-3], [], ("强行突破", "Force your way through", "Прорваться силой", "Xông qua"),
     ("你们杀出一条血路，但伤痕累累。", "You fight your way out, bruised and bleeding.", "Вы прорываетесь, но изранены.", "Các bạn mở đường máu nhưng đầy thương tích.")),
    ("DR_Income", 3, [1], [], ("与商人结盟", "Ally with the merchants", "Заключить союз с торговцами", "Liên minh với thương nhân"),
     ("商人答应每回合给你分红。", "The merchants promise you a share every round.", "Торговцы обещают вам долю каждый раунд.", "Thương nhân hứa chia lời cho bạn mỗi vòng.")),
    ("DR_Interest", 4, [5], [], ("存入钱庄", "Deposit at the bank", "Положить в банк", "Gửi vào ngân hàng"),
     ("钱庄为你的积蓄支付更高的利息。", "The bank pays more interest on your savings.", "Банк платит больше процентов за ваши сбережения.", "Ngân hàng trả lãi cao hơn cho tiền tiết kiệm.")),
    ("DR_Exp", 5, [3, 7], [], ("聆听老兵的故事", "Listen to the veteran", "Выслушать ветерана", "Nghe lão binh kể chuyện"),
     ("老兵的经验让你受益匪浅。", "The veteran's tales teach you a great deal.", "Рассказы ветерана многому вас учат.", "Câu chuyện của lão binh giúp bạn học được nhiều điều.")),
    ("DR_GainRandomRole", 11, [], [], ("招募流浪者", "Recruit the wanderer", "Нанять странника", "Chiêu mộ kẻ lang thang"),
     ("一位流浪者加入了你的队伍。", "A wanderer joins your party.", "Странник присоединяется к отряду.", "Một kẻ lang thang gia nhập đội.")),
    ("DR_LoseRandomRole", 12, [], [], ("四散逃跑", "Scatter and run", "Разбежаться", "Tản ra bỏ chạy"),
     ("混乱中你失去了一名同伴。", "In the chaos you lose a companion.", "В суматохе вы теряете спутника.", "Trong hỗn loạn bạn mất một đồng đội.")),
    ("DR_UpgradeRandomRole", 13, [], [], ("接受祝福", "Accept the blessing", "Принять благословение", "Nhận chúc phúc"),
     ("神圣的光芒让一名同伴变得更强。", "Holy light makes a companion stronger.", "Святой свет делает спутника сильнее.", "Ánh sáng thiêng khiến một đồng đội mạnh hơn.")),
    ("DR_DowngradeRandomRole", 14, [], [], ("触碰祭坛", "Touch the altar", "Коснуться алтаря", "Chạm vào bàn thờ"),
     ("诅咒削弱了一名同伴。", "A curse weakens one of your companions.", "Проклятие ослабляет одного из спутников.", "Lời nguyền làm suy yếu một đồng đội.")),
    ("DR_SelectGainRole", 15, [2, 3, 1], ["Gladiator_1", "Harpy_1", "GunWoman_1", "Witch_1", "Satyr_1", "NinjaSU_1"],
     ("挑选一名佣兵", "Hire a mercenary", "Нанять наёмника", "Thuê một lính đánh thuê"),
     ("佣兵们等待你的挑选。", "The mercenaries wait for your choice.", "Наёмники ждут вашего выбора.", "Các lính đánh thuê chờ bạn chọn.")),
    ("DR_SelectLoseRole", 16, [2, 3, 1], [], ("派人留守", "Leave someone behind", "Оставить кого-то", "Để một người ở lại"),
     ("总得有人留下来看守营地。", "Someone has to stay and guard the camp.", "Кто-то должен остаться охранять лагерь.", "Phải có người ở lại canh trại.")),
    ("DR_SelectUpgradeRole", 17, [1, 2, 1], [], ("接受训练", "Train with the master", "Потренироваться у мастера", "Luyện tập với bậc thầy"),
     ("大师愿意指点你的一名同伴。", "The master offers to train one of your companions.", "Мастер готов обучить одного из спутников.", "Bậc thầy sẵn lòng chỉ dạy một đồng đội.")),
    ("DR_SelectDowngradeRole", 18, [1, 2, 1], [], ("让勇士迎战", "Send out your champion", "Выставить чемпиона", "Cử dũng sĩ ra đấu"),
     ("你的勇士赢了，却元气大伤。", "Your champion wins, but at a heavy cost.", "Ваш чемпион побеждает, но дорогой ценой.", "Dũng sĩ của bạn thắng nhưng kiệt sức.")),
    ("DR_SelectLoseRoleInterest", 19, [2, 3, 1, 1, 50, 100], [], ("献上一名同伴", "Offer a companion", "Отдать спутника", "Dâng một đồng đội"),
     ("献出的同伴会为你换来长久的收益。", "The one you give up buys you a lasting income.", "Отданный спутник принесёт вам постоянный доход.", "Người bạn dâng đi sẽ đổi lấy nguồn thu lâu dài.")),
    ("DR_SelectDowngradeRoleBaseIncome", 20, [2, 3, 1, 1, 50, 50], [], ("献出力量", "Offer your strength", "Отдать силу", "Dâng sức mạnh"),
     ("祭坛吸走力量，回报以财富。", "The altar drinks strength and pays in wealth.", "Алтарь пьёт силу и платит богатством.", "Bàn thờ hút sức mạnh và trả bằng của cải.")),
    ("DR_SelectGainEquipment", 201, [2, 3, 1], ["Sword_1", "Shield_1", "Plate_1", "Gloves_1", "Ring_1", "Amulet_1", "Boots_1", "Orb_1"],
     ("打开宝箱", "Open the chest", "Открыть сундук", "Mở rương báu"),
     ("宝箱里有几件装备，你只能带走一件。", "The chest holds several pieces; you may take one.", "В сундуке несколько вещей; можно взять одну.", "Rương có vài món trang bị; bạn chỉ được lấy một.")),
    ("DR_Honor_Arms", 31, [], ["Honor_Arms"], ("接受军械之荣", "Accept the Honor of Arms", "Принять честь оружия", "Nhận Vinh Dự Binh Khí"),
     ("你获得了荣誉：敌人会获得装备，但你的宝石奖励提高。", "You earn an honor: enemies get equipment, but your gem reward rises.",
      "Вы получаете честь: враги получают снаряжение, но награда в самоцветах растёт.", "Bạn nhận vinh dự: kẻ địch được trang bị, nhưng thưởng đá quý tăng.")),
    ("DR_Honor_Steel", 31, [], ["Honor_Steel"], ("接受钢铁之荣", "Accept the Honor of Steel", "Принять честь стали", "Nhận Vinh Dự Thép"),
     ("你获得了荣誉：敌人披上铠甲，但你的经验奖励提高。", "You earn an honor: enemies wear armour, but your experience reward rises.",
      "Вы получаете честь: враги в доспехах, но награда опытом растёт.", "Bạn nhận vinh dự: kẻ địch mặc giáp, nhưng thưởng kinh nghiệm tăng.")),
    ("DR_Honor_Horde", 31, [], ["Honor_Horde"], ("向部落宣战", "Challenge the horde", "Бросить вызов орде", "Thách thức bầy Orc"),
     ("每场战斗都会多一名兽人，击败它们会带来卡牌。", "Every fight gets one more orc, and beating them brings cards.",
      "В каждом бою на одного орка больше, а победа приносит карты.", "Mỗi trận có thêm một Orc, đánh bại chúng sẽ được thẻ.")),
    ("DR_Honor_Legion", 31, [], ["Honor_Legion"], ("唤醒亡灵军团", "Wake the dead legion", "Пробудить легион мёртвых", "Đánh thức quân đoàn vong linh"),
     ("骷髅弓手加入了每场战斗，胜利的宝石奖励提高。", "A skeleton archer joins every fight, and the gem reward rises.",
      "Скелет-лучник присоединяется к каждому бою, награда в самоцветах растёт.", "Cung thủ xương tham gia mọi trận, thưởng đá quý tăng.")),
    ("DR_Honor_Wrath", 31, [], ["Honor_Wrath"], ("激怒敌人", "Provoke the enemy", "Разозлить врага", "Chọc giận kẻ địch"),
     ("部分敌人开战时攻击提高，你的经验奖励提高。", "Some enemies fight harder, and your experience reward rises.",
      "Часть врагов сражается сильнее, награда опытом растёт.", "Vài kẻ địch mạnh hơn khi vào trận, thưởng kinh nghiệm tăng.")),
    ("DR_Honor_Bulwark", 31, [], ["Honor_Bulwark"], ("挑战石墙", "Challenge the stone wall", "Бросить вызов каменной стене", "Thách thức tường đá"),
     ("所有敌人护甲提高，胜利后获得石巨人卡牌。", "All enemies gain Armor; winning brings Stone Golem cards.",
      "Все враги получают броню; победа приносит карты голема.", "Mọi kẻ địch tăng giáp; chiến thắng được thẻ Người Đá.")),
]

DIALOGS = [
    # id, names, content, fixed, count, pool, groups
    ("D_Campfire", ("篝火", "Campfire", "Костёр", "Lửa Trại"),
     ("路边有一堆还在燃烧的篝火。", "A campfire still burns by the road.", "У дороги ещё горит костёр.", "Bên đường còn một đống lửa trại đang cháy."),
     ["DR_HP_Heal", "DR_Exp"], 0, [], ["DG_Common"]),
    ("D_Caravan", ("被遗弃的商队", "Abandoned Caravan", "Брошенный караван", "Đoàn Buôn Bị Bỏ Lại"),
     ("一辆翻倒的马车，货物散落一地。", "An overturned wagon, its goods scattered everywhere.", "Перевёрнутая повозка, товары разбросаны повсюду.", "Một cỗ xe lật, hàng hóa vương vãi khắp nơi."),
     ["DR_Coin_Small"], 1, ["DR_SelectGainEquipment", "DR_Income"], ["DG_Common"]),
    ("D_Tavern", ("路边酒馆", "Roadside Tavern", "Придорожная таверна", "Quán Rượu Ven Đường"),
     ("酒馆里坐满了想找活干的人。", "The tavern is full of people looking for work.", "Таверна полна ищущих работу.", "Quán rượu đầy người đang tìm việc."),
     ["DR_SelectGainRole", "DR_GainRandomRole"], 0, [], ["DG_Common"]),
    ("D_Forge", ("废弃的铁匠铺", "Abandoned Forge", "Заброшенная кузница", "Lò Rèn Bỏ Hoang"),
     ("炉火已冷，架子上还留着几件兵器。", "The fire is cold, but a few weapons remain on the rack.", "Горн остыл, но на стойке остались клинки.", "Lò đã nguội nhưng trên giá còn vài món binh khí."),
     ["DR_SelectGainEquipment", "DR_Coin_Small"], 0, [], ["DG_Common"]),
    ("D_Deserters", ("逃兵", "Deserters", "Дезертиры", "Lính Đào Ngũ"),
     ("几个逃兵请求你收留他们的同伴。", "Some deserters beg you to take in their comrades.", "Дезертиры просят приютить их товарищей.", "Vài lính đào ngũ xin bạn cưu mang đồng đội họ."),
     ["DR_SelectLoseRole", "DR_Interest", "DR_Leave"], 0, [], ["DG_Common"]),
    ("D_Shrine", ("古老神殿", "Ancient Shrine", "Древнее святилище", "Đền Cổ"),
     ("神殿中央的石像散发着柔和的光。", "A statue in the shrine gives off a gentle glow.", "Статуя в святилище мягко светится.", "Bức tượng giữa đền tỏa ánh sáng dịu."),
     ["DR_UpgradeRandomRole", "DR_SelectUpgradeRole"], 1, ["DR_Leave", "DR_Exp"], ["DG_Mid"]),
    ("D_Altar", ("诅咒祭坛", "Cursed Altar", "Проклятый алтарь", "Bàn Thờ Nguyền Rủa"),
     ("祭坛低语着交易的条件。", "The altar whispers the terms of a bargain.", "Алтарь шепчет условия сделки.", "Bàn thờ thì thầm điều kiện giao kèo."),
     ["DR_SelectLoseRoleInterest", "DR_SelectDowngradeRoleBaseIncome", "DR_DowngradeRandomRole", "DR_Leave"], 0, [], ["DG_Mid"]),
    ("D_Bandits", ("强盗拦路", "Bandit Ambush", "Засада разбойников", "Cướp Chặn Đường"),
     ("一伙强盗挡住了去路。", "A gang of bandits blocks the road.", "Банда разбойников перекрыла дорогу.", "Một băng cướp chặn đường."),
     ["DR_Coin_Pay", "DR_HP_Lose"], 1, ["DR_LoseRandomRole", "DR_SelectDowngradeRole"], ["DG_Mid", "DG_Late"]),
    ("D_HallOfHonor", ("荣耀殿堂", "Hall of Honor", "Зал славы", "Điện Vinh Quang"),
     ("殿堂的守卫向你提出挑战。", "The hall's guardians offer you a challenge.", "Стражи зала бросают вам вызов.", "Vệ binh của điện đưa ra lời thách đấu."),
     ["DR_Honor_Arms", "DR_Honor_Horde"], 1, ["DR_Honor_Wrath", "DR_Honor_Steel", "DR_Honor_Legion", "DR_Honor_Bulwark"],
     ["DG_Mid", "DG_Late"]),
]

HONORS = [
    # id, desc (shown as written), type, effectValues, effectIds, rewardType, rewardValues, rewardIds
    ("Honor_Arms", "Enemies receive a sword and a shield every round. Gem reward +25%.", 0, [], ["Sword_1", "Shield_1"], 0, [25], []),
    ("Honor_Steel", "Enemies receive plate mail every round. Experience reward +30%.", 0, [], ["Plate_2"], 1, [30], []),
    ("Honor_Horde", "An orc warrior joins every fight. Extra orc cards.", 1, [], ["OrcWarrior_1"], 2, [2, 2], ["OrcWarrior", "OrcSoldier"]),
    ("Honor_Legion", "A skeleton archer joins every fight. Gem reward +40%.", 1, [], ["SkeletonArcher_2"], 0, [40], []),
    ("Honor_Wrath", "Two enemies gain 15 Attack at every fight. Experience reward +40%.", 2, [2, 15], ["Buff_HonorEnemyAttack"], 1, [40], []),
    ("Honor_Bulwark", "All enemies gain 10 Armor at every fight. Extra Stone Golem cards.", 2, [0, 10], ["Buff_HonorEnemyArmor"], 2, [3], ["StoneGolem"]),
]

TRADERS = [
    # id, type, names, desc, items, price factor, groups
    ("TR_Peddler", 0, ("行脚商人", "Peddler", "Коробейник", "Người Bán Rong"),
     ("什么都卖一点，价格还算公道。", "Sells a bit of everything at a fair price.", "Продаёт всего понемногу по честной цене.", "Bán đủ thứ với giá phải chăng."),
     ["BI_Coin_5", "BI_HP_3", "BI_HP_6", "BI_Income_1", "BI_Interest_5", "BI_Exp_4", "BI_Exp_8"], [0.8, 1.2], ["TG_Common"]),
    ("TR_Recruiter", 0, ("募兵官", "Recruiter", "Вербовщик", "Quan Mộ Binh"),
     ("出价合适，勇士们就会跟你走。", "Pay the right price and the fighters will follow you.", "Заплатите — и бойцы пойдут за вами.", "Trả đúng giá, các chiến binh sẽ theo bạn."),
     ["BI_Role_%s" % k for k in TRADER_ROLES], [1.0, 1.2], ["TG_Common", "TG_Equip"]),
    ("TR_Tinker", 1, ("流浪工匠", "Tinker", "Бродячий мастер", "Thợ Rèn Lang Thang"),
     ("修修补补的小玩意儿，便宜实用。", "Patched-up gear, cheap and useful.", "Подлатанное снаряжение, дешёвое и полезное.", "Đồ sửa vá, rẻ mà dùng được."),
     ["BI_Equip_%s_1" % k for k in EQUIPMENT], [0.8, 1.0], ["TG_Common"]),
    ("TR_Smith", 1, ("铁匠大师", "Master Smith", "Мастер-кузнец", "Thợ Rèn Bậc Thầy"),
     ("精工打造的装备，价钱可不便宜。", "Fine craftsmanship, and priced to match.", "Тонкая работа и цена ей под стать.", "Đồ rèn tinh xảo, giá cũng không rẻ."),
     ["BI_Equip_%s_2" % k for k in EQUIPMENT] + ["BI_Coin_10", "BI_Income_2"], [1.0, 1.3], ["TG_Equip", ""]),
]


def build_dialogs():
    add("DialogGroupCfg", "DG_Common", 0, 0)
    add("DialogGroupCfg", "DG_Mid", 0, 3)
    add("DialogGroupCfg", "DG_Late", 0, 6)
    for rid, t, ints, ids, option, desc in DIALOG_RESULTS:
        text(rid + "_Option", *option)
        text(rid + "_Desc", *desc)
        add("DialogResultCfg", rid, t, rid + "_Desc", rid + "_Option", ints, ids)
    for did, names, content, fixed, count, pool, groups in DIALOGS:
        text(did + "_Name", *names)
        text(did + "_Content", *content)
        add("DialogInfoCfg", did, did + "_Name", did + "_Content", fixed, count, pool, groups)
    for hid, desc, t, values, ids, rt, rvalues, rids in HONORS:
        add("HonorCfg", hid, "", desc, t, values, ids, rt, rvalues, rids)
    add("TraderGroupCfg", "TG_Common", 0, 0)
    add("TraderGroupCfg", "TG_Equip", 1, 3)
    for tid, t, names, desc, items, factor, groups in TRADERS:
        text(tid + "_Name", *names)
        text(tid + "_Desc", *desc)
        add("TraderInfoCfg", tid, t, tid + "_Name", tid + "_Desc", items, [float(x) for x in factor], *(groups + [""] * (2 - len(groups))))


# ---------------------------------------------------------------------------
# Endless, player levels, talents, home shop, card packs, debug items
# ---------------------------------------------------------------------------
TALENT_DESCS = {
    "Talent_Attack": ("让你的角色在每场战斗中下手更重。", "Your roles hit harder in every fight.", "Ваши герои бьют сильнее в каждом бою.", "Nhân vật của bạn đánh mạnh hơn trong mọi trận."),
    "Talent_Health": ("让你的角色在每场战斗中更耐打。", "Your roles last longer in every fight.", "Ваши герои дольше держатся в каждом бою.", "Nhân vật của bạn trụ lâu hơn trong mọi trận."),
    "Talent_Interest": ("积蓄能为你赚取更多利息。", "Your savings can earn more interest.", "Сбережения приносят больше процентов.", "Tiền tiết kiệm sinh thêm nhiều lãi hơn."),
    "Talent_Armor": ("为你的角色披上更厚的护甲。", "Your roles wear thicker armour.", "Ваши герои носят более толстую броню.", "Nhân vật của bạn mặc giáp dày hơn."),
    "Talent_MaxHp": ("队伍能承受更多失败。", "Your party can take more defeats.", "Отряд выдержит больше поражений.", "Đội của bạn chịu được nhiều thất bại hơn."),
    "Talent_Income": ("每回合多赚一点。", "Earn a little more every round.", "Зарабатывайте немного больше каждый раунд.", "Kiếm thêm một chút mỗi vòng."),
    "Talent_Critical": ("你的角色更容易打出暴击。", "Your roles land critical hits more often.", "Ваши герои чаще наносят критические удары.", "Nhân vật của bạn chí mạng thường xuyên hơn."),
    "Talent_Regen": ("你的角色在战斗中缓慢回复生命。", "Your roles slowly heal during a fight.", "Ваши герои понемногу лечатся в бою.", "Nhân vật của bạn hồi máu dần trong trận."),
    "Talent_Weaken": ("敌人在你的威名下畏缩。", "Enemies falter before your reputation.", "Враги робеют перед вашей славой.", "Kẻ địch chùn bước trước uy danh của bạn."),
    "Talent_Bleed": ("敌人在战斗中不断流血。", "Enemies keep bleeding during a fight.", "Враги истекают кровью весь бой.", "Kẻ địch liên tục chảy máu trong trận."),
    "Talent_GemPerc": ("完成章节时获得更多宝石。", "Gain more gems when you finish a chapter.", "Больше самоцветов за пройденную главу.", "Nhận thêm đá quý khi hoàn thành chương."),
    "Talent_ExpPerc": ("完成章节时获得更多经验。", "Gain more experience when you finish a chapter.", "Больше опыта за пройденную главу.", "Nhận thêm kinh nghiệm khi hoàn thành chương."),
}


def build_meta():
    add("EndlessCfg", "Endless_1", "Map_Arena", "Wave_Endless")
    stars, bonus = [0, 9, 18, 27], [0.0, 0.1, 0.2, 0.3]
    for rid, wave, pools, count, exp, gems in (("ER_0", 0, ["T1"], 1, 20, 10), ("ER_5", 5, ["T1", "T2"], 2, 50, 25),
                                               ("ER_10", 10, ["T1", "T2", "T3"], 3, 100, 50),
                                               ("ER_20", 20, ["T2", "T3", "T4"], 5, 200, 100),
                                               ("ER_30", 30, ["T3", "T4", "T5"], 8, 350, 180),
                                               ("ER_40", 40, ["T3", "T4", "T5"], 12, 500, 300)):
        add("EndlessRwardsCfg", rid, wave, pools, count, exp, gems, stars, bonus)
    total = 0
    for level in range(1, 31):
        total += 100 + 50 * (level - 1)
        add("PlayerExpCfg", level, total)
    talents = [
        # id, tier, max, value, per level, class, resource, buff, camp, names, detail format
        ("Talent_Attack", 1, 5, 3.0, 3.0, "BuffTalent", 0, "Buff_TalentAttack", 1,
         ("锋锐", "Sharpness", "Острота", "Sắc Bén"), ("我方角色攻击+{0}", "Your roles gain {0} Attack", "Ваши герои получают {0} атаки", "Nhân vật phe ta +{0} công")),
        ("Talent_Health", 1, 5, 40.0, 40.0, "BuffTalent", 0, "Buff_TalentHealth", 1,
         ("坚韧", "Toughness", "Стойкость", "Bền Bỉ"), ("我方角色生命+{0}", "Your roles gain {0} health", "Ваши герои получают {0} здоровья", "Nhân vật phe ta +{0} máu")),
        # Property talents act at every battle-scene start, also when a saved run resumes, so
        # they use the temporary counters that are rebuilt then; coins would pile up per resume.
        ("Talent_Interest", 1, 3, 1.0, 1.0, "BattlePropertyTalent", 7, "", 0,
         ("理财", "Thrift", "Бережливость", "Tiết Kiệm"), ("利息上限+{0}", "Interest cap +{0}", "Предел процентов +{0}", "Giới hạn lãi +{0}")),
        ("Talent_Armor", 2, 5, 4.0, 4.0, "BuffTalent", 0, "Buff_TalentArmor", 1,
         ("铁壁", "Iron Wall", "Железная стена", "Tường Sắt"), ("我方角色护甲+{0}", "Your roles gain {0} Armor", "Ваши герои получают {0} брони", "Nhân vật phe ta +{0} giáp")),
        ("Talent_MaxHp", 2, 5, 2.0, 2.0, "BattlePropertyTalent", 6, "", 0,
         ("顽强", "Grit", "Упорство", "Gan Lì"), ("生命上限+{0}", "{0} more maximum hit points", "Макс. здоровье отряда +{0}", "Máu tối đa +{0}")),
        ("Talent_Income", 2, 2, 1.0, 1.0, "BattlePropertyTalent", 9, "", 0,
         ("生财有道", "Good Business", "Деловая хватка", "Giỏi Buôn Bán"), ("每回合基础收入+{0}", "{0} more base income per round", "Базовый доход за раунд +{0}", "Thu nhập cơ bản mỗi vòng +{0}")),
        ("Talent_Critical", 2, 5, 2.0, 2.0, "BuffTalent", 0, "Buff_TalentCritical", 1,
         ("致命", "Lethality", "Смертоносность", "Chí Tử"), ("我方角色暴击+{0}", "Your roles gain {0} Critical", "Ваши герои получают {0} крита", "Nhân vật phe ta +{0} chí mạng")),
        ("Talent_Regen", 3, 3, 5.0, 5.0, "BuffTalent", 0, "Buff_TalentRegen", 1,
         ("再生", "Regeneration", "Регенерация", "Tái Sinh"), ("我方角色每秒回复{0}生命", "Your roles heal {0} health per second", "Ваши герои лечат {0} здоровья в секунду", "Nhân vật phe ta hồi {0} máu mỗi giây")),
        ("Talent_Weaken", 3, 5, 3.0, 3.0, "BuffTalent", 0, "Buff_TalentWeaken", 2,
         ("威慑", "Intimidation", "Устрашение", "Uy Hiếp"), ("敌方角色攻击-{0}", "Enemy roles lose {0} Attack", "Вражеские герои теряют {0} атаки", "Nhân vật địch -{0} công")),
        ("Talent_Bleed", 3, 3, 5.0, 5.0, "BuffTalent", 0, "Buff_TalentBleed", 2,
         ("流血", "Bleeding", "Кровотечение", "Chảy Máu"), ("敌方角色每秒受到{0}伤害", "Enemy roles take {0} damage per second", "Вражеские герои получают {0} урона в секунду", "Nhân vật địch nhận {0} sát thương mỗi giây")),
        ("Talent_GemPerc", 3, 4, 5.0, 5.0, "BattlePropertyTalent", 12, "", 0,
         ("寻宝者", "Treasure Hunter", "Кладоискатель", "Thợ Săn Kho Báu"), ("章节宝石奖励+{0}%", "Chapter gem reward +{0}%", "Самоцветы за главу +{0}%", "Thưởng đá quý chương +{0}%")),
        ("Talent_ExpPerc", 3, 3, 10.0, 10.0, "BattlePropertyTalent", 11, "", 0,
         ("求知", "Scholar", "Учёный", "Học Giả"), ("章节经验奖励+{0}%", "Chapter experience reward +{0}%", "Опыт за главу +{0}%", "Thưởng kinh nghiệm chương +{0}%")),
    ]
    for tid, tier, mx, v, per, cls, resource, bid, camp, names, detail in talents:
        text(tid + "_Name", *names)
        text(tid + "_Desc", *TALENT_DESCS[tid])
        text(tid + "_Detail", *detail)
        add("TalentCfg", tid, tid + "_Name", tid + "_Desc", tid + "_Detail", tier, mx, v, per, cls, resource, bid, camp,
            res("icon", "Talent/icon_%s" % tid))
    # card packs
    by_cost = {c: [k for k in DEFAULT_DECK if ROLES[k][0] == c] for c in range(1, 6)}
    packs = {
        "CardPack_Small": (by_cost[1] + by_cost[2], 3, 2),
        "CardPack_Middle": (by_cost[1] + by_cost[2] + by_cost[3], 5, 3),
        "CardPack_Large": (by_cost[2] + by_cost[3] + by_cost[4], 8, 5),
        "CardPack_Elite": (by_cost[4] + by_cost[5], 5, 2),
    }
    for pid, (keys, count, keep) in packs.items():
        add("CardPackCfg", pid, keys, count, keep)
    goods = [
        # id, sort, type, currency, prices, content, count, names, confirm
        ("Shop_Pack_Small", 1, 0, 2, [50, 80, 120], "CardPack_Small", 1,
         ("小卡包", "Small Card Pack", "Малый набор карт", "Gói Thẻ Nhỏ"),
         ("获得3张卡牌，保留其中2张。\\n今天购买次数越多价格越高。", "Draw 3 cards and keep 2 of them.\\nThe price rises with each purchase today.",
          "3 карты, оставьте 2.\\nЦена растёт с каждой покупкой за день.", "Nhận 3 thẻ, giữ lại 2.\\nGiá tăng sau mỗi lần mua trong ngày.")),
        ("Shop_Pack_Middle", 2, 0, 2, [150, 200, 300], "CardPack_Middle", 1,
         ("中卡包", "Medium Card Pack", "Средний набор карт", "Gói Thẻ Vừa"),
         ("获得5张卡牌，保留其中3张。\\n今天购买次数越多价格越高。", "Draw 5 cards and keep 3 of them.\\nThe price rises with each purchase today.",
          "5 карт, оставьте 3.\\nЦена растёт с каждой покупкой за день.", "Nhận 5 thẻ, giữ lại 3.\\nGiá tăng sau mỗi lần mua trong ngày.")),
        ("Shop_Pack_Large", 3, 0, 2, [400], "CardPack_Large", 1,
         ("大卡包", "Large Card Pack", "Большой набор карт", "Gói Thẻ Lớn"),
         ("获得8张卡牌，保留其中5张。", "Draw 8 cards and keep 5 of them.", "8 карт, оставьте 5.", "Nhận 8 thẻ, giữ lại 5.")),
        ("Shop_Pack_Elite", 4, 0, 2, [600], "CardPack_Elite", 1,
         ("精英卡包", "Elite Card Pack", "Элитный набор карт", "Gói Thẻ Tinh Anh"),
         ("获得5张高费卡牌，保留其中2张。", "Draw 5 high-cost cards and keep 2 of them.", "5 дорогих карт, оставьте 2.", "Nhận 5 thẻ giá cao, giữ lại 2.")),
        ("Shop_Special_Starter", 1, 1, 1, [6], "", 1,
         ("新手礼包", "Starter Bundle", "Набор новичка", "Gói Tân Thủ"),
         ("为新冒险者准备的礼包。", "A bundle for new adventurers.", "Набор для начинающих искателей приключений.", "Gói quà cho nhà thám hiểm mới.")),
        ("Shop_Special_Weekly", 2, 1, 1, [12], "", 1,
         ("每周特惠", "Weekly Deal", "Недельное предложение", "Ưu Đãi Tuần")),
        ("Shop_Coin_Small", 1, 4, 1, [1], "", 500,
         ("一袋金币", "Bag of Coins", "Мешок монет", "Túi Xu"),
         ("一小袋金币。", "A small bag of coins.", "Небольшой мешок монет.", "Một túi xu nhỏ.")),
        ("Shop_Coin_Large", 2, 4, 1, [5], "", 3000,
         ("一箱金币", "Chest of Coins", "Сундук монет", "Rương Xu"),
         ("满满一箱金币。", "A chest full of coins.", "Сундук, полный монет.", "Một rương đầy xu.")),
    ]
    for g in goods:
        gid, sort, t, cur, prices, content, count, names = g[:8]
        confirm = g[8] if len(g) > 8 else ("本周限定的优惠礼包。", "A bundle offered this week only.", "Набор, доступный только на этой неделе.", "Gói quà chỉ có trong tuần này.")
        text(gid + "_Name", *names)
        text(gid + "_Confirm", *confirm)
        add("ShopCfg", gid, sort, gid + "_Name", "", gid + "_Confirm", "", res("icon", "Shop/icon_%s" % gid), "",
            t, cur, [float(p) for p in prices], 0.0, 0, content, "", count)
    add("ItemCfg", "Item_Coin", "ITEM_Coin", res("icon", "Common/icon_coin"), "", 2, "")
    add("ItemCfg", "Item_Gem", "ITEM_Gem", res("icon", "Common/icon_gem"), "", 3, "")
    add("GiftCfg", "Gift_Welcome", "", "", "Common/icon_gem", ["Item_Gem"], [100], 0, 0)
    for key in DEFAULT_DECK:
        add("DebugItemCfg", key, 1, key)
    for key in EQUIPMENT:
        add("DebugItemCfg", key, 2, key)


# ---------------------------------------------------------------------------
# Texts the code asks for by key
# ---------------------------------------------------------------------------
UI_TEXTS = {
    "UI_Add": ("+{0}", "+{0}", "+{0}", "+{0}"),
    "UI_AddPerc": ("+{0}%", "+{0}%", "+{0}%", "+{0}%"),
    "UI_AutoBackupCloseDesc": ("自动云备份已关闭。", "Automatic cloud backup is off.", "Автоматическое облачное копирование выключено.", "Đã tắt tự động sao lưu đám mây."),
    "UI_AutoBackupOpenDesc": ("自动云备份已开启。", "Automatic cloud backup is on.", "Автоматическое облачное копирование включено.", "Đã bật tự động sao lưu đám mây."),
    "UI_BattleStart": ("战斗开始！", "Fight!", "В бой!", "Chiến đấu!"),
    "UI_Callup": ("召唤", "Call Up", "Призвать", "Triệu Tập"),
    "UI_Callup_Content": ("花费金币召唤一名相同的角色？\\n每波只能召唤一次。", "Spend coins to call up another copy of this role?\\nOnly once per wave.",
                          "Потратить монеты, чтобы призвать ещё одного такого героя?\\nТолько раз за волну.", "Dùng xu để triệu tập thêm một nhân vật này?\\nMỗi đợt chỉ một lần."),
    "UI_Cancel": ("取消", "Cancel", "Отмена", "Hủy"),
    "UI_CardPack_done": ("选择完成", "All picked", "Выбор сделан", "Đã chọn xong"),
    "UI_CardPack_remain": ("还可以保留{0}张", "You may keep {0} more", "Можно оставить ещё {0}", "Còn giữ được {0} thẻ"),
    "UI_Card_Add": ("额外卡牌 x{0}", "Extra cards x{0}", "Доп. карты x{0}", "Thẻ thêm x{0}"),
    "UI_CloudReadDataException": ("云存档数据已损坏，无法读取。", "The cloud save is damaged and cannot be read.", "Облачное сохранение повреждено и не читается.", "Bản lưu đám mây bị hỏng, không thể đọc."),
    "UI_CloudReadDataNone": ("云端没有存档。", "There is no save in the cloud.", "В облаке нет сохранения.", "Không có bản lưu trên đám mây."),
    "UI_CloudReadFailed": ("读取云存档失败，请稍后再试。", "Could not read the cloud save. Please try again later.", "Не удалось прочитать облачное сохранение. Попробуйте позже.", "Đọc bản lưu đám mây thất bại, hãy thử lại sau."),
    "UI_CloudReadSucc": ("已从云端恢复存档。", "Your save was restored from the cloud.", "Сохранение восстановлено из облака.", "Đã khôi phục bản lưu từ đám mây."),
    "UI_CloudSaveFailed": ("上传云存档失败，请稍后再试。", "Could not upload the save. Please try again later.", "Не удалось загрузить сохранение. Попробуйте позже.", "Tải bản lưu lên thất bại, hãy thử lại sau."),
    "UI_CloudSaveSucc": ("存档已上传到云端。", "Your save was uploaded to the cloud.", "Сохранение загружено в облако.", "Đã tải bản lưu lên đám mây."),
    "UI_Cloud_AutoBackup": ("自动备份", "Auto Backup", "Автокопия", "Tự Động Sao Lưu"),
    "UI_Cloud_Check_Aos": ("请先登录游戏服务账号。", "Please sign in to your game services account first.", "Сначала войдите в аккаунт игровых сервисов.", "Hãy đăng nhập tài khoản dịch vụ trò chơi trước."),
    "UI_Cloud_Check_Ios": ("请在系统设置中登录iCloud。", "Please sign in to iCloud in the system settings.", "Войдите в iCloud в настройках системы.", "Hãy đăng nhập iCloud trong cài đặt hệ thống."),
    "UI_Cloud_ReadConfirm": ("确定要从云端恢复存档吗？", "Restore your save from the cloud?", "Восстановить сохранение из облака?", "Khôi phục bản lưu từ đám mây?"),
    "UI_Cloud_ReadWarningDesc": ("本地进度将被云端存档覆盖。", "Your local progress will be replaced by the cloud save.", "Локальный прогресс будет заменён облачным.", "Tiến trình trên máy sẽ bị thay bằng bản lưu đám mây."),
    "UI_Cloud_Revoke_Desc": ("撤销上次恢复，回到恢复之前的进度？", "Undo the last restore and return to your earlier progress?", "Отменить восстановление и вернуть прежний прогресс?", "Hoàn tác lần khôi phục trước và trở lại tiến trình cũ?"),
    "UI_Cloud_SaveConfirm": ("确定要上传存档到云端吗？", "Upload your save to the cloud?", "Загрузить сохранение в облако?", "Tải bản lưu lên đám mây?"),
    "UI_Cloud_SaveWarningDesc": ("云端已有的存档将被覆盖。", "The save already in the cloud will be overwritten.", "Сохранение в облаке будет перезаписано.", "Bản lưu đang có trên đám mây sẽ bị ghi đè."),
    "UI_Cloud_Title": ("云存档", "Cloud Save", "Облачное сохранение", "Lưu Đám Mây"),
    "UI_Confirm": ("确定", "OK", "ОК", "Đồng ý"),
    "UI_CoolDown": ("冷却：", "Cooldown: ", "Перезарядка: ", "Hồi chiêu: "),
    "UI_Deck_BuyDeckNum": ("购买一个新的卡组栏位？", "Buy another deck slot?", "Купить ещё одну ячейку колоды?", "Mua thêm một ô bộ bài?"),
    "UI_Deck_CardNumText": ("卡牌数：{0}", "Cards: {0}", "Карт: {0}", "Số thẻ: {0}"),
    "UI_Deck_Default": ("默认卡组", "Default Deck", "Стандартная колода", "Bộ Bài Mặc Định"),
    "UI_Deck_RareNumAlert": ("<color=#EC2738>{0}/{1}</color>", "<color=#EC2738>{0}/{1}</color>", "<color=#EC2738>{0}/{1}</color>", "<color=#EC2738>{0}/{1}</color>"),
    "UI_Deck_RareNumText": ("{0}/{1}", "{0}/{1}", "{0}/{1}", "{0}/{1}"),
    "UI_Deck_SaveAlert": ("每种费用的角色数量不足，无法保存。", "Not enough roles of each cost to save this deck.", "Не хватает героев нужной стоимости, колоду не сохранить.", "Chưa đủ nhân vật mỗi mức giá, không thể lưu."),
    "UI_Deck_SelectAlert": ("请先选择一个卡组。", "Choose a deck first.", "Сначала выберите колоду.", "Hãy chọn một bộ bài trước."),
    "UI_Dialog_SelectDowngradeRoleReward_Income": ("选择要献出力量的角色", "Choose roles to give up their strength", "Выберите героев, отдающих силу", "Chọn nhân vật dâng sức mạnh"),
    "UI_Dialog_SelectLoseRoleReward_Interest": ("选择要献出的角色", "Choose roles to give up", "Выберите героев, которых отдадите", "Chọn nhân vật để dâng"),
    "UI_EndlessGiveUp": ("确定放弃本次无尽挑战吗？", "Give up this endless run?", "Сдаться в этом бесконечном забеге?", "Bỏ cuộc lượt vô tận này?"),
    "UI_EndlessReward_ExploreGemPerc": ("章节星级加成 x{0}", "Chapter star bonus x{0}", "Бонус звёзд глав x{0}", "Thưởng sao chương x{0}"),
    "UI_Equipment_unlock": ("解锁装备栏", "Unlock Equipment Slot", "Открыть ячейку снаряжения", "Mở Ô Trang Bị"),
    "UI_Equipment_unlockDetail": ("花费金币解锁一个新的装备栏。\\n所有角色都可以多穿一件装备。", "Spend coins to unlock another equipment slot.\\nEvery role can then wear one more piece.",
                                  "Потратьте монеты, чтобы открыть ячейку.\\nКаждый герой сможет носить ещё один предмет.", "Dùng xu để mở thêm ô trang bị.\\nMọi nhân vật mặc thêm được một món."),
    "UI_Exp_Add": ("经验+{0}%", "Experience +{0}%", "Опыт +{0}%", "Kinh nghiệm +{0}%"),
    "UI_ExploreRewardCondition_1": ("击败最终首领", "Defeat the final boss", "Победить последнего босса", "Đánh bại trùm cuối"),
    "UI_ExploreRewardCondition_2": ("结束时生命不低于{0}%", "Finish with at least {0}% health", "Закончить, сохранив не менее {0}% здоровья", "Kết thúc với ít nhất {0}% máu"),
    "UI_First_Guide_Desc": ("要先看看新手指引吗？", "Would you like to read the beginner's guide first?", "Хотите сначала прочитать руководство новичка?", "Bạn có muốn xem hướng dẫn tân thủ trước không?"),
    "UI_First_Guide_No": ("不用了", "No, thanks", "Нет, спасибо", "Không cần"),
    "UI_First_Guide_OK": ("看看", "Show me", "Показать", "Xem ngay"),
    "UI_First_Guide_Title": ("欢迎", "Welcome", "Добро пожаловать", "Chào mừng"),
    "UI_FullGrids": ("备战区已满！", "The bench is full!", "Скамейка заполнена!", "Hàng chờ đã đầy!"),
    "UI_GameUP": ("重新开始", "Restart", "Заново", "Chơi lại"),
    "UI_GameUP_Alert": ("确定放弃本次探索吗？", "Give up this expedition?", "Отказаться от этого похода?", "Bỏ cuộc chuyến thám hiểm này?"),
    "UI_Gem_Add": ("宝石+{0}%", "Gems +{0}%", "Самоцветы +{0}%", "Đá quý +{0}%"),
    "UI_Gem_NotEnough": ("宝石不足！", "Not enough gems!", "Не хватает самоцветов!", "Không đủ đá quý!"),
    "UI_HasCallup": ("本波已经召唤过了。", "You have already called up a role this wave.", "В этой волне вы уже призывали героя.", "Đợt này bạn đã triệu tập rồi."),
    "UI_IsSave": ("是否保存对卡组的修改？", "Save the changes to this deck?", "Сохранить изменения колоды?", "Lưu thay đổi của bộ bài?"),
    "UI_LeaderBoardErr": ("请先登录才能查看排行榜。", "Sign in to see the leaderboard.", "Войдите, чтобы увидеть таблицу лидеров.", "Hãy đăng nhập để xem bảng xếp hạng."),
    "UI_LevelMax": ("已达到最高等级！", "Already at the highest level!", "Уже максимальный уровень!", "Đã đạt cấp tối đa!"),
    "UI_Level_DeckRoleItem": ("Lv.{0}", "Lv.{0}", "Ур.{0}", "Cấp {0}"),
    "UI_Lock": ("尚未解锁", "Locked", "Закрыто", "Chưa mở khóa"),
    "UI_Lock_Backpack": ("背包即将开放，敬请期待。", "The backpack is coming soon.", "Рюкзак скоро появится.", "Ba lô sắp ra mắt."),
    "UI_Lock_Coin": ("金币商店即将开放，敬请期待。", "The coin shop is coming soon.", "Магазин монет скоро откроется.", "Cửa hàng xu sắp ra mắt."),
    "UI_Lock_Gem": ("宝石商店即将开放，敬请期待。", "The gem shop is coming soon.", "Магазин самоцветов скоро откроется.", "Cửa hàng đá quý sắp ra mắt."),
    "UI_Lock_Rune": ("符文即将开放，敬请期待。", "Runes are coming soon.", "Руны скоро появятся.", "Ngọc ấn sắp ra mắt."),
    "UI_Map_Dialogue": ("事件", "Event", "Событие", "Sự kiện"),
    "UI_Map_EquipTrader": ("装备商人", "Equipment Trader", "Торговец снаряжением", "Thương Nhân Trang Bị"),
    "UI_Map_ItemTrader": ("道具商人", "Item Trader", "Торговец товарами", "Thương Nhân Vật Phẩm"),
    "UI_Map_NormalBattle": ("战斗", "Battle", "Бой", "Chiến đấu"),
    "UI_MaxLevel_Alert": ("天赋已满级。", "This talent is at its highest level.", "Талант уже на максимуме.", "Thiên phú đã đạt cấp tối đa."),
    "UI_Miss": ("闪避", "Miss", "Промах", "Trượt"),
    "UI_NewTurn": ("新的回合", "New Round", "Новый раунд", "Vòng Mới"),
    "UI_NoCoin": ("金币不足！", "Not enough coins!", "Не хватает монет!", "Không đủ xu!"),
    "UI_NoGold": ("金币不足！", "Not enough coins!", "Не хватает монет!", "Không đủ xu!"),
    "UI_NoMoreSelect": ("不能再选了。", "You cannot pick any more.", "Больше выбрать нельзя.", "Không thể chọn thêm."),
    "UI_Onwed": ("已拥有：", "Owned: ", "Есть: ", "Đã có: "),
    "UI_Operate_Timeout": ("操作超时，请检查网络后重试。", "The operation timed out. Check your connection and try again.", "Время ожидания истекло. Проверьте соединение и повторите.", "Thao tác quá thời gian, hãy kiểm tra mạng và thử lại."),
    "UI_Prompt": ("提示", "Notice", "Внимание", "Thông báo"),
    "UI_Purchase": ("购买", "Buy", "Купить", "Mua"),
    "UI_ReviewRequset": ("喜欢这个游戏吗？\\n给我们一个好评吧！", "Enjoying the game?\\nPlease leave us a review!", "Нравится игра?\\nОставьте нам отзыв!", "Bạn thích trò chơi chứ?\\nHãy để lại đánh giá nhé!"),
    "UI_Revoke": ("撤销恢复", "Undo Restore", "Отменить восстановление", "Hoàn Tác Khôi Phục"),
    "UI_RevokeSucc": ("已撤销恢复。", "The restore was undone.", "Восстановление отменено.", "Đã hoàn tác khôi phục."),
    "UI_SaveSuc": ("保存成功！", "Saved!", "Сохранено!", "Đã lưu!"),
    "UI_Sell_FightingAlert": ("战斗中不能出售角色。", "You cannot sell roles during a fight.", "Во время боя героев продавать нельзя.", "Không thể bán nhân vật khi đang chiến đấu."),
    "UI_Sell_Prompt": ("确定要出售这个角色吗？", "Sell this role?", "Продать этого героя?", "Bán nhân vật này?"),
    "UI_Talent_NeedlessResetAlert": ("还没有使用天赋点，无需重置。", "No talent points spent, nothing to reset.", "Очки талантов не потрачены, сбрасывать нечего.", "Chưa dùng điểm thiên phú, không cần đặt lại."),
    "UI_Talent_Point_Alert": ("天赋点不足。", "Not enough talent points.", "Не хватает очков талантов.", "Không đủ điểm thiên phú."),
    "UI_Talent_ResetAlert": ("花费宝石重置所有天赋并返还天赋点？", "Spend gems to reset every talent and get the points back?", "Потратить самоцветы, чтобы сбросить таланты и вернуть очки?", "Dùng đá quý để đặt lại thiên phú và nhận lại điểm?"),
    "UI_Talent_UsedPoint": ("已使用天赋点：{0}", "Talent points spent: {0}", "Потрачено очков: {0}", "Điểm thiên phú đã dùng: {0}"),
    "UI_TipInfo_Endless": ("无尽模式：一波接一波地战斗，看看你能走多远。", "Endless: fight wave after wave and see how far you get.", "Бесконечный режим: волна за волной — как далеко вы пройдёте?", "Vô tận: chiến hết đợt này đến đợt khác xem bạn đi được bao xa."),
    "UI_TipInfo_Explore": ("探索模式：穿越章节地图，击败最终首领。", "Explore: cross the chapter map and defeat the final boss.", "Поход: пройдите карту главы и победите последнего босса.", "Thám hiểm: vượt bản đồ chương và đánh bại trùm cuối."),
    "UI_UnknownEvent": ("未知", "Unknown", "Неизвестно", "Không rõ"),
    "UI_UnlockInfo": ("完成上一章节后解锁。", "Finish the previous chapter to unlock.", "Пройдите предыдущую главу, чтобы открыть.", "Hoàn thành chương trước để mở khóa."),
    "UI_UnlockLevel": ("{0}级解锁", "Unlocks at level {0}", "Откроется на уровне {0}", "Mở khóa ở cấp {0}"),
    "UI_Warning": ("警告", "Warning", "Предупреждение", "Cảnh báo"),
    "UI_dialog_addRole": ("{0}加入了队伍。", "{0} joined your party.", "{0} присоединяется к отряду.", "{0} đã gia nhập đội."),
    "UI_dialog_downgradeRole": ("{0}的星级降低了。", "{0} lost a star.", "{0} теряет звезду.", "{0} bị giảm một sao."),
    "UI_dialog_loseRole": ("{0}离开了队伍。", "{0} left your party.", "{0} покидает отряд.", "{0} đã rời đội."),
    "UI_dialog_upgradeRole": ("{0}的星级提升了！", "{0} gained a star!", "{0} получает звезду!", "{0} được tăng một sao!"),
    "UI_dialog_icon_1": ("失去{0}金币", "Lost {0} coins", "Потеряно монет: {0}", "Mất {0} xu"),
    "UI_dialog_icon_2": ("获得{0}金币", "Gained {0} coins", "Получено монет: {0}", "Nhận {0} xu"),
    "UI_dialog_hp_1": ("失去{0}生命", "Lost {0} health", "Потеряно здоровья: {0}", "Mất {0} máu"),
    "UI_dialog_hp_2": ("回复{0}生命", "Recovered {0} health", "Восстановлено здоровья: {0}", "Hồi {0} máu"),
    "UI_dialog_income_1": ("收入减少{0}", "Income down by {0}", "Доход снижен на {0}", "Thu nhập giảm {0}"),
    "UI_dialog_income_2": ("收入增加{0}", "Income up by {0}", "Доход вырос на {0}", "Thu nhập tăng {0}"),
    "UI_dialog_interest_1": ("利息减少{0}%", "Interest down by {0}%", "Проценты снижены на {0}%", "Lãi giảm {0}%"),
    "UI_dialog_interest_2": ("利息增加{0}%", "Interest up by {0}%", "Проценты выросли на {0}%", "Lãi tăng {0}%"),
    "UI_dialog_exp_1": ("失去{0}经验", "Lost {0} experience", "Потеряно опыта: {0}", "Mất {0} kinh nghiệm"),
    "UI_dialog_exp_2": ("获得{0}经验", "Gained {0} experience", "Получено опыта: {0}", "Nhận {0} kinh nghiệm"),
    "UI_dialog_select_downgrade_role": ("选择要降星的角色", "Choose a role to lose a star", "Выберите героя, который потеряет звезду", "Chọn nhân vật bị giảm sao"),
    "UI_dialog_select_err": ("请先完成选择。", "Finish your choice first.", "Сначала завершите выбор.", "Hãy chọn xong trước."),
    "UI_dialog_select_gain_equipment": ("选择一件装备", "Choose a piece of equipment", "Выберите предмет снаряжения", "Chọn một món trang bị"),
    "UI_dialog_select_gain_role": ("选择要招募的角色", "Choose a role to recruit", "Выберите героя для найма", "Chọn nhân vật để chiêu mộ"),
    "UI_dialog_select_lose_role": ("选择要离开的角色", "Choose a role to leave", "Выберите героя, который уйдёт", "Chọn nhân vật rời đi"),
    "UI_dialog_select_upgrade_role": ("选择要升星的角色", "Choose a role to gain a star", "Выберите героя, который получит звезду", "Chọn nhân vật được tăng sao"),
    "ITEM_Coin": ("金币", "Coins", "Монеты", "Xu"),
    "ITEM_HP": ("生命", "Health", "Здоровье", "Máu"),
    "ITEM_Income": ("收入", "Income", "Доход", "Thu nhập"),
    "ITEM_Interest": ("利息", "Interest", "Проценты", "Lãi"),
    "ITEM_Exp": ("经验", "Experience", "Опыт", "Kinh nghiệm"),
    "ITEM_Gem": ("宝石", "Gems", "Самоцветы", "Đá quý"),
    "TIP_AD_loading": ("广告加载中，请稍候。", "The ad is loading, please wait.", "Реклама загружается, подождите.", "Quảng cáo đang tải, vui lòng chờ."),
    "Tip_CardPackSelectErr": ("请选满要保留的卡牌。", "Pick all the cards you may keep.", "Выберите все карты, которые можно оставить.", "Hãy chọn đủ số thẻ được giữ."),
    "Tip_NeedMoreGem": ("宝石不足！", "Not enough gems!", "Не хватает самоцветов!", "Không đủ đá quý!"),
    "Bug_gift_title": ("补偿礼包", "Apology Gift", "Подарок-извинение", "Quà Đền Bù"),
    "Bug_gift_desc": ("感谢你的耐心！\\n请收下1000宝石作为补偿。", "Thank you for your patience!\\nPlease accept 1000 gems as an apology.",
                      "Спасибо за терпение!\\nПримите 1000 самоцветов в качестве извинения.", "Cảm ơn bạn đã kiên nhẫn!\\nXin nhận 1000 đá quý đền bù."),
    "Bug_gift_error": ("你已经领取过补偿礼包了。", "You have already claimed this gift.", "Вы уже получили этот подарок.", "Bạn đã nhận quà này rồi."),
    "Bug_gift_tip": ("已获得1000宝石！", "You received 1000 gems!", "Вы получили 1000 самоцветов!", "Bạn đã nhận 1000 đá quý!"),
    # The battle HUD and the battle result screen.
    "UI_BattleHud_Stage": ("关卡", "Stage", "Этап", "Màn"),
    "UI_BattleHud_Wins": ("胜", "Wins", "Победы", "Thắng"),
    "UI_BattleHud_Losses": ("负", "Losses", "Поражения", "Thua"),
    "UI_BattleHud_Board": ("上阵", "On board", "На поле", "Trên sân"),
    "UI_BattleHud_Waiting": ("准备中", "Get ready", "Готовьтесь", "Chuẩn bị"),
    "UI_BattleHud_BuyExp": ("购买经验", "Buy XP", "Купить опыт", "Mua KN"),
    "UI_BattleHud_Shop": ("商店", "Shop", "Лавка", "Cửa hàng"),
    "UI_BattleHud_StartFight": ("开战", "Fight", "В бой", "Chiến đấu"),
    "UI_BattleHud_Equipment": ("装备", "Gear", "Снаряжение", "Trang bị"),
    "UI_BattleHud_Settings": ("设置", "Settings", "Настройки", "Cài đặt"),
    "UI_BattleHud_Guide": ("指南", "Guide", "Справка", "Hướng dẫn"),
    "UI_BattleHud_WatchAd": ("免费金币", "Free coins", "Монеты даром", "Xu miễn phí"),
    "UI_BattleResult_Win": ("胜利！", "Victory!", "Победа!", "Chiến thắng!"),
    "UI_BattleResult_Lose": ("失败", "Defeat", "Поражение", "Thất bại"),
    "UI_BattleResult_Reached": ("通过关卡", "Stages cleared", "Пройдено этапов", "Màn đã qua"),
    "UI_BattleResult_Continue": ("继续", "Continue", "Дальше", "Tiếp tục"),
    "UI_BattleResult_Lobby": ("返回大厅", "Lobby", "В лобби", "Về sảnh"),
    "UI_BattleResult_Store": ("商城", "Store", "Магазин", "Cửa hàng"),
}

PROPERTY_NAMES = {
    1: ("生命", "Health", "Здоровье", "Máu"), 2: ("生命回复", "Health Regen", "Восст. здоровья", "Hồi máu"),
    3: ("能量", "Power", "Энергия", "Năng lượng"), 4: ("能量回复", "Power Gain", "Прирост энергии", "Hồi năng lượng"),
    10: ("攻击距离", "Range", "Дальность", "Tầm đánh"), 11: ("攻击间隔", "Attack Interval", "Интервал атаки", "Tốc đánh"),
    12: ("移动速度", "Move Speed", "Скорость", "Tốc chạy"), 13: ("体积", "Size", "Размер", "Kích thước"),
    14: ("警戒范围", "Alert Range", "Обзор", "Tầm cảnh giới"), 15: ("冷却缩减", "Cooldown Reduction", "Сокр. перезарядки", "Giảm hồi chiêu"),
    16: ("控制抗性", "Tenacity", "Стойкость", "Kháng khống chế"), 17: ("攻速加成", "Attack Speed Bonus", "Бонус скорости атаки", "Thưởng tốc đánh"),
    18: ("能量加成", "Power Gain Bonus", "Бонус энергии", "Thưởng năng lượng"), 40: ("攻击", "Attack", "Атака", "Tấn công"),
    41: ("护甲", "Armor", "Броня", "Giáp"), 42: ("穿透", "Penetration", "Пробивание", "Xuyên giáp"),
    43: ("穿透加成", "Penetration Bonus", "Бонус пробивания", "Thưởng xuyên giáp"), 44: ("吸血", "Life Steal", "Вампиризм", "Hút máu"),
    45: ("暴击", "Critical", "Крит", "Chí mạng"), 46: ("暴击伤害", "Critical Damage", "Крит. урон", "Sát thương chí mạng"),
    47: ("命中", "Accuracy", "Меткость", "Chính xác"), 48: ("闪避", "Dodge", "Уклонение", "Né tránh"),
    49: ("减伤", "Damage Reduction", "Снижение урона", "Giảm sát thương"), 50: ("攻击加成", "Attack Bonus", "Бонус атаки", "Thưởng tấn công"),
    51: ("魔法加成", "Magic Bonus", "Бонус магии", "Thưởng phép"), 52: ("生命加成", "Health Bonus", "Бонус здоровья", "Thưởng máu"),
    53: ("法术攻击", "Spell Power", "Сила заклинаний", "Sức mạnh phép"), 54: ("治疗加成", "Healing Bonus", "Бонус лечения", "Thưởng hồi máu"),
    100: ("物理伤害加成", "Physical Damage", "Физический урон", "Sát thương vật lý"), 101: ("火焰伤害加成", "Fire Damage", "Урон огнём", "Sát thương lửa"),
    102: ("冰霜伤害加成", "Ice Damage", "Урон льдом", "Sát thương băng"), 103: ("毒素伤害加成", "Poison Damage", "Урон ядом", "Sát thương độc"),
    104: ("雷电伤害加成", "Electric Damage", "Урон молнией", "Sát thương sét"), 105: ("大地伤害加成", "Earth Damage", "Урон землёй", "Sát thương đất"),
    106: ("魔法攻击", "Magic Attack", "Маг. атака", "Tấn công phép"), 201: ("火焰抗性", "Fire Resistance", "Защита от огня", "Kháng lửa"),
    202: ("冰霜抗性", "Ice Resistance", "Защита ото льда", "Kháng băng"), 203: ("毒素抗性", "Poison Resistance", "Защита от яда", "Kháng độc"),
    204: ("雷电抗性", "Electric Resistance", "Защита от молнии", "Kháng sét"), 205: ("大地抗性", "Earth Resistance", "Защита от земли", "Kháng đất"),
    206: ("魔法防御", "Magic Defence", "Маг. защита", "Phòng ngự phép"),
}
ELEMENT_DESCS = {
    201: ("降低受到的火焰伤害。", "Lowers the fire damage taken.", "Снижает получаемый урон огнём.", "Giảm sát thương lửa phải nhận."),
    202: ("降低受到的冰霜伤害。", "Lowers the ice damage taken.", "Снижает получаемый урон льдом.", "Giảm sát thương băng phải nhận."),
    203: ("降低受到的毒素伤害。", "Lowers the poison damage taken.", "Снижает получаемый урон ядом.", "Giảm sát thương độc phải nhận."),
    204: ("降低受到的雷电伤害。", "Lowers the electric damage taken.", "Снижает получаемый урон молнией.", "Giảm sát thương sét phải nhận."),
    205: ("降低受到的大地伤害。", "Lowers the earth damage taken.", "Снижает получаемый урон землёй.", "Giảm sát thương đất phải nhận."),
}


def build_ui_texts():
    for key, t in UI_TEXTS.items():
        text(key, *t)
    for pid, t in PROPERTY_NAMES.items():
        text("Name_Property_%d" % pid, *t)
    for pid, t in ELEMENT_DESCS.items():
        text("Desc_Property_%d" % pid, *t)


def build_text_table():
    for key in sorted(TEXTS):
        cn, en, ru, vi = TEXTS[key]
        for cell in (key, cn, en, ru, vi):
            if "|" in cell or "\n" in cell or "\r" in cell:
                raise SystemExit("text cell cannot hold | or a line break: " + key)
        add("TextCfg", key, cn, en, ru, vi)


# ---------------------------------------------------------------------------
# Writing
# ---------------------------------------------------------------------------
LEAST_CELLS = {
    "RoleCfg": 36, "SkillCfg": 15, "BuffCfg": 13, "DamageTypeCfg": 9, "TextCfg": 5, "WaveCfg": 22,
    "FightGroupCfg": 7, "FightEnemyInfoCfg": 5, "TeamCfg": 2, "RoleLevelCfg": 3, "RoleUpgradeCfg": 6,
    "EquipmentCfg": 17, "EquipmentGroupCfg": 4, "FateCfg": 7, "BattleItemCfg": 9, "NewerRewardCfg": 4,
    "ChapterCfg": 27, "MapCfg": 14, "ChapterInfoCfg": 7, "DialogGroupCfg": 3, "DialogInfoCfg": 7,
    "DialogResultCfg": 6, "TraderGroupCfg": 3, "TraderInfoCfg": 8, "HonorCfg": 9, "EndlessCfg": 3,
    "EndlessRwardsCfg": 8, "PlayerExpCfg": 2, "TalentCfg": 13, "ShopCfg": 16, "ItemCfg": 6, "GiftCfg": 8,
    "CardPackCfg": 4, "DebugItemCfg": 3,
}
UNKEYED = {"PlayerExpCfg", "RoleLevelCfg", "FightEnemyInfoCfg", "NewerRewardCfg"}


def check():
    for table, least in LEAST_CELLS.items():
        rows = TABLES.get(table)
        if not rows:
            raise SystemExit("table without rows: " + table)
        seen = set()
        for r in rows:
            if len(r) < least:
                raise SystemExit("%s row %s has %d cells, needs %d" % (table, r[0], len(r), least))
            if any("|" in c or "\n" in c for c in r):
                raise SystemExit("%s row %s has a separator in a cell" % (table, r[0]))
            if table not in UNKEYED:
                if r[0] in seen:
                    raise SystemExit("%s: id %s twice" % (table, r[0]))
                seen.add(r[0])
    # every text key named by a row exists
    for table, cols in (("RoleCfg", (3,)), ("SkillCfg", (2, 3, 4)), ("FateCfg", (2, 3, 4)), ("EquipmentCfg", (2, 3, 16)),
                        ("ChapterCfg", (1,)), ("DialogInfoCfg", (1, 2)), ("DialogResultCfg", (2, 3)),
                        ("TraderInfoCfg", (2, 3)), ("TalentCfg", (1, 2, 3)), ("ShopCfg", (2, 4))):
        for r in TABLES[table]:
            for c in cols:
                if r[c] not in TEXTS:
                    raise SystemExit("%s row %s names a missing text %s" % (table, r[0], r[c]))
    ids = {t: {r[0] for r in rows} for t, rows in TABLES.items() if t not in UNKEYED}

    def need(table, value, where):
        if value not in ids[table]:
            raise SystemExit("%s names a missing %s row %r" % (where, table, value))

    for r in TABLES["RoleCfg"]:
        for f in r[33:36]:
            if f:
                need("FateCfg", f, "role " + r[0])
        if r[1]:
            need("RoleCfg", r[1], "role " + r[0])
    for r in TABLES["FateCfg"]:
        for i in range(7, 16, 3):
            if r[i] in ("0", "1", "2"):
                need("BuffCfg", r[i + 2], "fate " + r[0])
    for r in TABLES["EquipmentCfg"]:
        if r[7]:
            need("EquipmentCfg", r[7], "equipment " + r[0])
    for r in TABLES["EquipmentGroupCfg"]:
        for e in r[3].split(","):
            need("EquipmentCfg", e, "equipment group " + r[0])
    groups = {g for r in TABLES["FightEnemyInfoCfg"] for g in r[4].split(",")}
    for r in TABLES["FightEnemyInfoCfg"]:
        for star in (1, 2, 3):
            need("RoleCfg", "%s_%d" % (r[0], star), "enemy " + r[0])
    for r in TABLES["FightGroupCfg"]:
        for g in r[6].split(","):
            if g not in groups:
                raise SystemExit("fight group %s names an empty enemy group %s" % (r[0], g))
    for r in TABLES["TeamCfg"]:
        for m in r[1].split(","):
            need("RoleCfg", m + "_3", "team " + r[0])
    for r in TABLES["WaveCfg"]:
        for t in r[1].split(","):
            need("TeamCfg", t, "wave " + r[0])
        for g in r[15].split(","):
            need("EquipmentGroupCfg", g, "wave " + r[0])
        for g in r[17].split(","):
            need("FightGroupCfg", g, "wave " + r[0])
    for r in TABLES["ChapterCfg"]:
        need("ChapterInfoCfg", r[0], "chapter " + r[0])
        need("MapCfg", r[4], "chapter " + r[0])
        need("WaveCfg", r[26], "chapter " + r[0])
        for i in (17, 20, 23):
            table = {"1": "TraderGroupCfg", "2": "DialogGroupCfg"}.get(r[i])
            for g in (r[i + 2].split(",") if table else []):
                need(table, g, "chapter " + r[0])
    for r in TABLES["DialogInfoCfg"]:
        for o in [x for x in r[3].split(",") + r[5].split(",") if x]:
            need("DialogResultCfg", o, "dialog " + r[0])
        for g in r[6].split(","):
            need("DialogGroupCfg", g, "dialog " + r[0])
    for r in TABLES["DialogResultCfg"]:
        table = {"15": "RoleCfg", "31": "HonorCfg", "201": "EquipmentCfg"}.get(r[1])
        for x in (r[5].split(",") if table else []):
            need(table, x, "dialog result " + r[0])
    for r in TABLES["TraderInfoCfg"]:
        for x in r[4].split(","):
            need("BattleItemCfg", x, "trader " + r[0])
    for r in TABLES["BattleItemCfg"]:
        if r[1] == "11":
            need("RoleCfg", r[6], "battle item " + r[0])
        if r[1] == "12":
            need("EquipmentCfg", r[6], "battle item " + r[0])
    for r in TABLES["HonorCfg"]:
        table = {"0": "EquipmentCfg", "1": "RoleCfg", "2": "BuffCfg"}[r[3]]
        for x in r[5].split(","):
            need(table, x, "honor " + r[0])
    for r in TABLES["TalentCfg"]:
        if r[8] == "BuffTalent":
            need("BuffCfg", r[10], "talent " + r[0])
    for r in TABLES["ShopCfg"]:
        if r[8] == "0":
            need("CardPackCfg", r[13], "shop good " + r[0])
    for r in TABLES["EndlessCfg"]:
        need("MapCfg", r[1], "endless " + r[0])
        need("WaveCfg", r[2], "endless " + r[0])
    for r in TABLES["DamageTypeCfg"]:
        if r[6] != "0":
            need("BuffCfg", r[6], "damage type " + r[0])
    for r in TABLES["NewerRewardCfg"]:
        if r[2] == "11":
            need("RoleCfg", r[3], "new-player reward " + r[0])
        if r[2] == "12":
            need("EquipmentCfg", r[3], "new-player reward " + r[0])
    skills = {r[0] for r in TABLES["SkillCfg"]}
    buffs = {r[0] for r in TABLES["BuffCfg"]}
    for r in TABLES["RoleCfg"]:
        if r[31] not in skills or r[32] not in skills:
            raise SystemExit("role %s names a missing skill" % r[0])
    for r in TABLES["SkillCfg"]:
        for part in r[14].split(";"):
            if (part.startswith("Buff_") or part.endswith("Buff_1")) and part not in buffs:
                raise SystemExit("skill %s names a missing buff %s" % (r[0], part))
            if part.startswith("Attack_") and part not in skills:
                raise SystemExit("skill %s names a missing skill %s" % (r[0], part))


def write():
    os.makedirs(OUT, exist_ok=True)
    for name in os.listdir(OUT):
        if name.endswith(".txt") and name[:-4] not in TABLES:
            os.remove(os.path.join(OUT, name))
    for table, rows in TABLES.items():
        body = "\n".join("|".join(r) for r in rows)
        with open(os.path.join(OUT, table + ".txt"), "w", encoding="utf-8", newline="\n") as f:
            f.write(body)


def resource_list():
    return {k: sorted(v) for k, v in RESOURCES.items()}


NOTES = os.path.join(ROOT, "docs", "notes", "data.md")
BEGIN, END = "<!-- resources:begin -->", "<!-- resources:end -->"
KIND_TITLES = [
    ("icon", "Sprites (atlas/sprite; the atlas loads from \"Atlases/\" + atlas)"),
    ("image", "Chapter card pictures (atlas/sprite)"),
    ("model", "Role models (placed under \"Prefab/Roles/Role_Base\")"),
    ("effect", "Effects (pooled by path)"),
    ("projectile", "Projectile views (pooled by path)"),
    ("sound", "Sound clips (loaded as \"Audio/\" + name)"),
]


def write_resource_notes():
    """Keeps the resource appendix of the notes equal to what the rows name."""
    if not os.path.exists(NOTES):
        return
    with open(NOTES, encoding="utf-8") as f:
        notes = f.read()
    if BEGIN not in notes or END not in notes:
        return
    lists = resource_list()
    parts = [BEGIN]
    for kind, title in KIND_TITLES:
        parts.append("")
        parts.append("### %s: %d" % (title, len(lists[kind])))
        parts.append("")
        parts.extend("- `%s`" % p for p in lists[kind])
    parts.append("")
    parts.append(END)
    head, rest = notes.split(BEGIN, 1)
    tail = rest.split(END, 1)[1]
    with open(NOTES, "w", encoding="utf-8", newline="\n") as f:
        f.write(head + "\n".join(parts) + tail)


def main():
    build_damage_types()
    build_buffs()
    used = build_roles()
    build_skills(used)
    build_role_levels()
    build_fates()
    build_equipment()
    build_waves()
    build_battle_items()
    build_chapters()
    build_dialogs()
    build_meta()
    build_ui_texts()
    build_text_table()
    check()
    write()
    write_resource_notes()
    if "--resources" in sys.argv:
        for kind, paths in resource_list().items():
            print("## " + kind)
            for p in paths:
                print(p)
    return 0


if __name__ == "__main__":
    sys.exit(main())
