#!/usr/bin/env python3
"""Writes the placeholder art and sound of the game into data/.

Run from anywhere: python3 scripts/gen_placeholders.py
Python 3 standard library only. The output is committed and packed by the build.

Every sprite, prefab and clip that a table row (data/Config) or the game code
names gets a placeholder:
  - sprite atlases: data/Atlases/<Atlas>.png + <Atlas>.atlas.json, each sprite a
    flat colour tile with a shape and a short label, so one can tell them apart;
  - prefabs: data/<path>.prefab.json, a node tree with names and transforms only;
  - clips: data/Audio/<name>.wav, 22050 Hz mono 8-bit: a short tone or click for
    a sound, a quiet loop of a few seconds for a music.
The list of what was written (and the hash of every file) goes to
scripts/placeholders.manifest.txt, which the shipped-data test reads.

The output is the same on every run. A file under data/ that this script did not
write (or that was changed since) is never overwritten: it is kept and reported,
so real art can replace a placeholder by simply being committed in its place.
Placeholders that are no longer named are removed, unless changed by hand.
"""

import hashlib
import io
import json
import math
import os
import re
import struct
import sys
import wave
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")
CONFIG = os.path.join(DATA, "Config")
MANIFEST = os.path.join(ROOT, "scripts", "placeholders.manifest.txt")

SAMPLE_RATE = 22050

# ---------------------------------------------------------------------------
# What the tables name (column numbers count from 0)
# ---------------------------------------------------------------------------
SPRITE_COLUMNS = {
    "RoleCfg": [2], "SkillCfg": [1], "BuffCfg": [1], "FateCfg": [1], "EquipmentCfg": [4],
    "BattleItemCfg": [4], "ChapterCfg": [3], "MapCfg": [13], "TalentCfg": [12], "ShopCfg": [6],
    "ItemCfg": [2], "GiftCfg": [3],
}
PREFAB_COLUMNS = {"RoleCfg": [16], "SkillCfg": [9, 11], "BuffCfg": [8, 10]}
SOUND_COLUMNS = {"SkillCfg": [10, 12], "BuffCfg": [18]}
# Cells holding a list of resource and sound names (the observer record's string
# parameters): "Prefab/..." entries are prefabs, the others sounds.
MIXED_LIST_COLUMNS = {"BuffCfg": [20]}

# ---------------------------------------------------------------------------
# What the code names itself
# ---------------------------------------------------------------------------
SCREENS = [
    "BattleDebugUI", "BattleEffectUI", "BattleInfoUI", "BattleResultUI", "CardUnpackUI", "ChapterSelectUI",
    "CloudSaveUI", "CommonDialogUI", "CommonTipDescUI", "ContactUsUI", "DamageStatisticUI", "DebugUI",
    "DeckSelectUI", "DialogResultUI", "DialogUI", "EndlessResultUI", "EnemyFateUI", "EquipRoleUI",
    "EquipmentBagUI", "EquipmentChoseUI", "EquipmentDetailUI", "EquipmentTipUI", "ExploreMapUI",
    "ExploreResultUI", "FightRewardsUI", "FightStartUI", "GameGuideUI", "GetNewRoleUI", "HomeShopConfirmUI",
    "HomeShopUI", "KeepGridsUI", "LoadUI", "NewerRewardUI", "PlayerFateUI", "PlayerStatusUI",
    "ResourceDialogUI", "RoleDeckUI", "RoleDetailUI", "RoleGrowthUI", "RoleUpgradeUI", "RoundResultUI",
    "SettingUI", "ShopUI", "SkillDetailUI", "StartUI", "TalentMainUI", "TalentUpgradeUI", "TipMessageUI",
    "TraderUI", "WaittingUI",
]
# The game guide loads its pages by number from 1; how many there are is the
# guide screen's choice, these three are the placeholder pages.
GUIDE_PAGES = 3

UI_WIDGETS = [
    "UIRoot", "UIModelBG", "ItemView", "Role_Card", "HpBar_Division", "PlayerRoleBar", "EnemyRoleBar",
    "Info_Damage", "Info_Damage_Critical", "Info_Miss", "Info_Heal", "ResultResourceGroup",
    "ResultRandomRoleGroup", "ResultSelectRoleGroup", "ResultSelectRoleRewardGroup", "ResultAddHonorGroup",
    "ResultSelectEquipmentGroup",
]
CODE_EFFECTS = [
    "VFX_Death", "VFX_Born", "VFX_HealOnce", "VFX_BlinkStart", "VFX_BlinkEnd", "VFX_BuildMiss", "VFX_LevelUp",
    "VFX_PickUp", "Effect_BurnSpread", "Effect_PoisonSpread", "VFX_UI_FlyingItem_Coin", "VFX_UI_FlyingItem_Hp",
    "VFX_UI_FlyingItem_Interest", "VFX_UI_FlyingItem_Exp", "VFX_UI_FlyingItem_Equipment",
]
# Prefabs whose children the code looks up by name.
PREFAB_CHILDREN = {
    "Prefab/System/AudioManager": [("Audio", []), ("Music", [])],
    "Prefab/UI/UIArrow": [("Arrow", [])],
    # The result screens find the victory effect's glow by the path "Glow/Guangshu".
    "Prefab/VFX/Effect_UI_Victory01": [("Glow", [("Guangshu", [])])],
}
# Prefabs whose root carries components the code reads: the straight shots take
# their collision body from their view (a sphere, radius in thousandths of a cell).
PREFAB_COMPONENTS = {
    path: [{"type": "SCollisionComponent", "properties": {"Size": [300, 300, 300]}}]
    for path in ("Prefab/Projectile/PiercingArrow", "Prefab/Projectile/SoundWave", "Prefab/Projectile/ShadowWave")
}
CODE_PREFABS = (
    ["Prefab/UI/" + s for s in SCREENS]
    + ["Prefab/UI/" + w for w in UI_WIDGETS]
    + ["Prefab/UI/GameGuideSubPage%d" % (p + 1) for p in range(GUIDE_PAGES)]
    + ["Prefab/VFX/" + e for e in CODE_EFFECTS]
    + ["Prefab/Roles/Role_Base", "Prefab/System/AudioManager", "Prefab/System/Material",
       "Prefab/System/Reporter Variant"]
    + sorted(PREFAB_CHILDREN)
)
CODE_SOUNDS = [
    "UI_CommonOpen", "UI_CommonClose", "UI_Purchase", "UI_Refused", "UI_GetCoin", "UI_GetExp", "UI_Card_Move",
    "UI_CardArrived", "Battle_Start", "Battle_Win", "Battle_Lose", "Battle_Born", "Battle_Miss",
    "Battle_LevelUp", "Battle_Dodge", "Battle_Blink", "Battle_BurnSpread", "Battle_PoisonSpread",
]
MUSIC = ["Kings Trailer", "Paranomal_2"]
CODE_SPRITES = [
    "Common/icon_coin", "Common/icon_gem",
    "Common/scene_card_bottom_level02", "Common/scene_card_bottom_level03",
    "Common/scene_card_bottom_level04", "Common/scene_card_bottom_level05", "Common/role_card_frame",
    "Battle/scene_icon_coin", "Battle/scene_infor_equipment_bottom 1", "Battle/scene_infor_equipment_lock",
    # The shop's lock toggle while the shop is open (its locked form is the slot lock).
    "Battle/scene_shop_unlock",
    "Battle/board_cell_player", "Battle/board_cell_enemy",
    "Deck/card_level00", "Deck/card_level01", "Deck/card_level02", "Deck/card_level03", "Deck/card_level04",
    "Explore/level_icon_hp", "Explore/level_icon_baseincome", "Explore/level_icon_interest",
    "Explore/level_icon_exp",
    "Explore/level_map_icon_complete03", "Explore/level_map_icon_unknown", "Explore/level_map_icon_unknown_select",
    "Explore/level_map_icon_merchant", "Explore/level_map_icon_merchant_select",
    "Explore/level_map_icon_merchant02", "Explore/level_map_icon_merchant_select02",
    # The trader of roles: the shop front on its own colour.
    "Explore/level_map_icon_merchant03", "Explore/level_map_icon_merchant_select03",
    "Explore/level_map_icon_enemy", "Explore/level_map_icon_enemy_select",
    "Explore/level_map_icon_conversation", "Explore/level_map_icon_conversation_select",
    "Talent/talent_skill_line_lock", "Talent/talent_skill_line_unlock",
    # The result screens' title: a wing pair for a win and one for a loss, and the win's streaks of light.
    "Common/result_wing_win_l", "Common/result_wing_win_r", "Common/result_wing_lose_l",
    "Common/result_wing_lose_r", "Common/result_ray",
    # The dialogs' close mark and the cloud save's arrow from one save to the other.
    "Common/icon_close", "Common/icon_arrow",
    # The logo: a medallion with the game's book and two feathered wings beside it, above the name.
    "Common/logo_medal", "Common/logo_wing_l", "Common/logo_wing_r",
] + ["Effect/" + e for e in (
    # The fight's effects and shots, by kind (the battle view picks one by the effect's name).
    "fx_hit", "fx_fire", "fx_poison", "fx_heal", "fx_frost", "fx_thunder", "fx_smoke", "fx_shot")]
# Sprites drawn as one flat colour, without border, shape or label: the board's floors, whose
# placeholders should look like a plain board (the fight view tints and checkers them).
FLAT_SPRITES = {
    "Battle/board_cell_player": (77, 101, 130, 255),
    "Battle/board_cell_enemy": (130, 85, 86, 255),
}
# Without the tile art the fight's effects stay plain flashes: an orange one for every effect, a pale
# yellow one for a shot.
FLAT_SPRITES.update({"Effect/" + e: (255, 158, 51, 255) for e in (
    "fx_hit", "fx_fire", "fx_poison", "fx_heal", "fx_frost", "fx_thunder", "fx_smoke")})
FLAT_SPRITES["Effect/fx_shot"] = (255, 237, 140, 255)
# The bench card's frame, which the card tints by the role's rarity: white, so that without the tile art the
# card is the flat rarity colour it always was.
FLAT_SPRITES["Common/role_card_frame"] = (255, 255, 255, 255)
# Sprite sizes other than the 64 x 64 icon, by atlas or by atlas/prefix.
SPRITE_SIZES = [
    ("Chapter/", (256, 128)),
    ("Explore/level_map_icon_", (128, 128)),
    ("Common/scene_card_bottom_", (96, 128)),
    ("Common/role_card_frame", (96, 128)),
    ("Talent/talent_skill_line_", (32, 32)),
    ("Common/result_wing_", (192, 72)),
    ("Common/result_ray", (240, 32)),
    ("Common/icon_arrow", (128, 48)),
    ("Common/logo_medal", (128, 128)),
    ("Common/logo_wing_", (192, 72)),
]
ICON_SIZE = (64, 64)
ATLAS_WIDTH = 512


def fail(message):
    raise SystemExit("gen_placeholders: " + message)


# ---------------------------------------------------------------------------
# Paths
# ---------------------------------------------------------------------------
def is_safe_resource_path(path):
    """The packer's rule: "/"-separated segments, none empty, "." or "..";
    no backslash, colon or control byte; nothing leading or trailing."""
    if not isinstance(path, str) or path == "":
        return False
    if any(c in path for c in "\\:") or any(ord(c) < 0x20 or ord(c) == 0x7F for c in path):
        return False
    return all(seg not in ("", ".", "..") for seg in path.split("/"))


def checked(path, what):
    if not is_safe_resource_path(path):
        fail("refusing %s %r: not a safe resource path" % (what, path))
    return path


# ---------------------------------------------------------------------------
# Reading the tables
# ---------------------------------------------------------------------------
def read_tables():
    tables = {}
    if not os.path.isdir(CONFIG):
        fail("no table folder " + CONFIG)
    for name in sorted(os.listdir(CONFIG)):
        if name.endswith(".txt"):
            with open(os.path.join(CONFIG, name), encoding="utf-8", newline="") as f:
                tables[name[:-4]] = [line.split("|") for line in f.read().split("\n") if line != ""]
    return tables


def named(cell):
    cell = cell.strip()
    return cell if cell not in ("", "0") else None


def collect(tables):
    sprites, prefabs, sounds = set(), set(), set()
    for table, rows in tables.items():
        if table == "TextCfg":
            continue
        for row in rows:
            for i, cell in enumerate(row):
                # A resource path may sit in any list or record cell.
                for token in re.split(r"[,;]", cell):
                    if token.strip().startswith("Prefab/"):
                        prefabs.add(checked(token.strip(), "prefab of %s" % table))
            for cols, bucket in ((SPRITE_COLUMNS, sprites), (PREFAB_COLUMNS, prefabs), (SOUND_COLUMNS, sounds)):
                for i in cols.get(table, []):
                    value = named(row[i]) if i < len(row) else None
                    if value:
                        bucket.add(value)
            for i in MIXED_LIST_COLUMNS.get(table, []):
                if i < len(row):
                    for token in row[i].split(","):
                        token = named(token)
                        if token:
                            (prefabs if token.startswith("Prefab/") else sounds).add(token)
    return sprites, prefabs, sounds


def gather():
    sprites, prefabs, sounds = collect(read_tables())
    sprites |= set(CODE_SPRITES)
    prefabs |= set(CODE_PREFABS)
    sounds |= set(CODE_SOUNDS)
    sounds -= set(MUSIC)
    for s in sprites:
        if s.count("/") != 1:
            fail("sprite %r is not <atlas>/<sprite>" % s)
        checked("Atlases/" + s.split("/")[0], "atlas")
        if s.split("/")[1].strip() == "" or "\n" in s:
            fail("sprite %r has no name" % s)
    for p in prefabs:
        checked(p, "prefab")
    for c in sounds | set(MUSIC):
        checked("Audio/" + c, "clip")
    return sprites, prefabs, sounds


# ---------------------------------------------------------------------------
# Looks
# ---------------------------------------------------------------------------
def digest(name):
    return hashlib.sha256(name.encode("utf-8")).digest()


def hsv(h, s, v):
    i = int(h * 6) % 6
    f = h * 6 - int(h * 6)
    p, q, t = v * (1 - s), v * (1 - f * s), v * (1 - (1 - f) * s)
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i]
    return int(r * 255), int(g * 255), int(b * 255)


# 3 x 5 pixel letters, rows top to bottom, bits left to right.
FONT = {
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011", "D": "110101101101110",
    "E": "111100110100111", "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
    "I": "111010010010111", "J": "001001001101010", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010", "P": "110101110100100",
    "Q": "010101101110011", "R": "110101110101101", "S": "011100010001110", "T": "111010010010010",
    "U": "101101101101111", "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "Z": "111001010100111", "0": "111101101101111", "1": "010110010010111",
    "2": "110001010100111", "3": "110001010001110", "4": "101101111001001", "5": "111100110001110",
    "6": "011100111101111", "7": "111001010010010", "8": "111101111101111", "9": "111101111001110",
}
LABEL_PREFIXES = ["icon_Fate_", "icon_Talent_", "icon_Shop_", "level_map_icon_", "level_icon_", "icon_",
                  "scene_", "card_", "talent_"]


def label_of(sprite_name):
    rest = sprite_name
    for prefix in LABEL_PREFIXES:
        if rest.startswith(prefix):
            rest = rest[len(prefix):]
            break
    words = re.findall(r"[A-Z]+(?![a-z])|[A-Z]?[a-z]+|[0-9]+", rest)
    label = "".join(w if w.isdigit() else w[0] for w in words).upper()
    if len(label) < 2:
        label = re.sub(r"[^A-Za-z0-9]", "", rest)[:3].upper()
    return label[:4]


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = bytearray(width * height * 4)

    def put(self, x, y, rgba):
        if 0 <= x < self.width and 0 <= y < self.height:
            o = (y * self.width + x) * 4
            self.px[o:o + 4] = bytes(rgba)

    def png(self):
        raw = bytearray()
        row = self.width * 4
        for y in range(self.height):
            raw.append(0)
            raw += self.px[y * row:(y + 1) * row]

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

        ihdr = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


def inside_shape(shape, u, v):
    """u, v in [-1, 1] around the shape's centre."""
    if shape == 0:
        return u * u + v * v <= 1.0
    if shape == 1:
        return abs(u) + abs(v) <= 1.0
    if shape == 2:
        return v >= -1.0 and abs(u) <= (v + 1.0) / 2.0
    if shape == 3:
        return abs(u) <= 0.3 or abs(v) <= 0.3
    if shape == 4:
        return 0.45 <= u * u + v * v <= 1.0
    return abs(u) <= 0.75 and abs(v) <= 0.75


def draw_tile(canvas, x0, y0, w, h, key, sprite_name):
    if key in FLAT_SPRITES:
        for y in range(h):
            for x in range(w):
                canvas.put(x0 + x, y0 + y, FLAT_SPRITES[key])
        return
    d = digest(key)
    fill = hsv(d[0] / 256.0 + d[1] / 65536.0, 0.45 + d[2] / 640.0, 0.62 + d[3] / 900.0) + (255,)
    border = tuple(c // 2 for c in fill[:3]) + (255,)
    luminance = 0.3 * fill[0] + 0.59 * fill[1] + 0.11 * fill[2]
    ink = (16, 16, 16, 255) if luminance > 140 else (240, 240, 240, 255)
    shape = d[4] % 6
    bw = max(1, min(w, h) // 24)
    text = label_of(sprite_name)
    scale = max(1, min(w, h) // 32)
    text_h = 5 * scale + 2 * bw if min(w, h) >= 32 else 0
    # The shape sits above the label.
    sx0, sy0, sx1, sy1 = x0 + 3 * bw, y0 + 3 * bw, x0 + w - 3 * bw, y0 + h - 3 * bw - text_h
    cx, cy = (sx0 + sx1) / 2.0, (sy0 + sy1) / 2.0
    r = max(1.0, min(sx1 - sx0, sy1 - sy0) / 2.0)
    for y in range(h):
        for x in range(w):
            px, py = x0 + x, y0 + y
            colour = fill
            if x < bw or y < bw or x >= w - bw or y >= h - bw:
                colour = border
            elif inside_shape(shape, (px + 0.5 - cx) / r, (cy - py - 0.5) / r):
                colour = ink
            canvas.put(px, py, colour)
    if text_h:
        tx = x0 + 2 * bw
        ty = y0 + h - bw - 1 - 5 * scale
        for ch in text:
            bits = FONT.get(ch)
            if bits is None:
                continue
            if tx + 3 * scale > x0 + w - bw:
                break
            for i, bit in enumerate(bits):
                if bit == "1":
                    for yy in range(scale):
                        for xx in range(scale):
                            canvas.put(tx + (i % 3) * scale + xx, ty + (i // 3) * scale + yy, ink)
            tx += 4 * scale


def sprite_size(path):
    for prefix, size in SPRITE_SIZES:
        if path.startswith(prefix):
            return size
    return ICON_SIZE


def build_atlas(atlas, names):
    """Shelf packing in name order: rows of sprites, a new row when one is full."""
    rects, x, y, row_h, width = [], 0, 0, 0, 0
    for name in names:
        w, h = sprite_size(atlas + "/" + name)
        if x + w > ATLAS_WIDTH and x > 0:
            x, y, row_h = 0, y + row_h, 0
        rects.append((name, x, y, w, h))
        x += w
        row_h = max(row_h, h)
        width = max(width, x)
    canvas = Canvas(width, y + row_h)
    for name, rx, ry, w, h in rects:
        draw_tile(canvas, rx, ry, w, h, atlas + "/" + name, name)
    doc = {"sprites": [{"name": n, "x": rx, "y": ry, "width": w, "height": h} for n, rx, ry, w, h in rects]}
    return canvas.png(), (json.dumps(doc, indent=1, ensure_ascii=False) + "\n").encode("utf-8")


def node(name, children=()):
    return {"name": name, "active": True,
            "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
            "children": [node(n, c) for n, c in children]}


def build_prefab(path):
    name = path.rsplit("/", 1)[1]
    doc = {"format": 1, "root": node(name, PREFAB_CHILDREN.get(path, []))}
    if path in PREFAB_COMPONENTS:
        doc["root"]["components"] = PREFAB_COMPONENTS[path]
    text = json.dumps(doc, indent=1)
    # Number triples on one line: the files stay short and readable.
    text = re.sub(r"\[\s+([-0-9.]+),\s+([-0-9.]+),\s+([-0-9.]+)\s+\]", r"[\1, \2, \3]", text)
    return (text + "\n").encode("utf-8")


def wav_bytes(samples):
    """8-bit unsigned mono at SAMPLE_RATE, from floats in [-1, 1]."""
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(SAMPLE_RATE)
        w.writeframes(bytes(max(0, min(255, int(round(128 + 127 * s)))) for s in samples))
    return buf.getvalue()


def build_sound(name):
    """A tone, a chirp or a click, 0.06 to 0.25 s, fading out."""
    d = digest("Audio/" + name)
    kind = d[0] % 3
    length = 0.06 + (d[1] / 255.0) * 0.19
    freq = 260.0 + d[2] * 4.0
    n = int(length * SAMPLE_RATE)
    noise = int.from_bytes(d[4:8], "little") | 1
    out = []
    phase = 0.0
    for i in range(n):
        t = i / float(n)
        env = (1.0 - t) ** 2 * min(1.0, i / 40.0)
        if kind == 0:
            s = math.sin(phase)
            phase += 2 * math.pi * freq / SAMPLE_RATE
        elif kind == 1:
            s = math.sin(phase)
            phase += 2 * math.pi * freq * (1.0 + t) / SAMPLE_RATE
        else:
            noise = (noise * 1103515245 + 12345) & 0x7FFFFFFF
            s = (noise / float(0x3FFFFFFF) - 1.0) * (1.0 - t) ** 3
        out.append(0.6 * env * s)
    return wav_bytes(out)


def build_music(name):
    """A quiet four-note loop of 4 s: every note a whole number of cycles, so the
    loop ends where it starts."""
    d = digest("Audio/" + name)
    base = 110.0 * (1 + d[0] % 3)
    steps = [0, 4, 7, 12] if d[1] % 2 == 0 else [0, 3, 7, 10]
    note_len = SAMPLE_RATE  # one second each
    out = []
    for step in steps:
        cycles = round(base * 2 ** (step / 12.0))  # whole cycles per second
        for i in range(note_len):
            t = i / float(note_len)
            env = min(1.0, t * 20) * min(1.0, (1 - t) * 20)
            out.append(0.15 * env * math.sin(2 * math.pi * cycles * i / note_len))
    return wav_bytes(out)


# ---------------------------------------------------------------------------
# Writing
# ---------------------------------------------------------------------------
def read_manifest():
    """Previously written files: data-relative path -> sha256."""
    files = {}
    if os.path.exists(MANIFEST):
        with open(MANIFEST, encoding="utf-8") as f:
            for line in f:
                parts = line.rstrip("\n").split("\t")
                if len(parts) == 3 and parts[0] == "file":
                    files[parts[1]] = parts[2]
    return files


def sha(data):
    return hashlib.sha256(data).hexdigest()


def main():
    sprites, prefabs, sounds = gather()
    outputs = {}  # data-relative file -> bytes
    by_atlas = {}
    for s in sprites:
        atlas, name = s.split("/", 1)
        by_atlas.setdefault(atlas, []).append(name)
    for atlas, names in sorted(by_atlas.items()):
        png, doc = build_atlas(atlas, sorted(names))
        outputs["Atlases/%s.png" % atlas] = png
        outputs["Atlases/%s.atlas.json" % atlas] = doc
    for p in sorted(prefabs):
        outputs[p + ".prefab.json"] = build_prefab(p)
    for c in sorted(sounds):
        outputs["Audio/%s.wav" % c] = build_sound(c)
    for m in MUSIC:
        outputs["Audio/%s.wav" % m] = build_music(m)

    # The packer refuses two files whose paths differ only in case.
    lower = {}
    for rel in outputs:
        checked(rel, "file")
        if rel.lower() in lower:
            fail("%s and %s differ only in case" % (lower[rel.lower()], rel))
        lower[rel.lower()] = rel

    previous = read_manifest()
    written, kept, removed = 0, [], []
    recorded = {}
    for rel, data in sorted(outputs.items()):
        target = os.path.join(DATA, *rel.split("/"))
        if os.path.exists(target):
            with open(target, "rb") as f:
                current = f.read()
            if current == data:
                recorded[rel] = sha(data)
                continue
            if sha(current) != previous.get(rel):
                kept.append(rel)  # not ours, or changed by hand since
                continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        tmp = target + ".tmp"
        with open(tmp, "wb") as f:
            f.write(data)
        os.replace(tmp, target)
        recorded[rel] = sha(data)
        written += 1
    for rel, digest_hex in sorted(previous.items()):
        if rel in outputs:
            continue
        target = os.path.join(DATA, *rel.split("/"))
        if os.path.exists(target):
            with open(target, "rb") as f:
                if sha(f.read()) != digest_hex:
                    kept.append(rel)
                    continue
            os.remove(target)
            removed.append(rel)

    lines = ["# Written by scripts/gen_placeholders.py; do not edit.",
             "# <kind>\\t<name>: sprite <atlas>/<sprite>, prefab and clip resource paths;",
             "# file\\t<path under data/>\\t<sha256> for every file the script wrote."]
    lines += ["sprite\t" + s for s in sorted(sprites)]
    lines += ["prefab\t" + p for p in sorted(prefabs)]
    lines += ["clip\tAudio/" + c for c in sorted(sounds | set(MUSIC))]
    lines += ["file\t%s\t%s" % (rel, recorded[rel]) for rel in sorted(recorded)]
    with open(MANIFEST, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")

    print("gen_placeholders: %d sprites in %d atlases, %d prefabs, %d clips; %d files written, %d removed"
          % (len(sprites), len(by_atlas), len(prefabs), len(sounds) + len(MUSIC), written, len(removed)))
    for rel in kept:
        print("gen_placeholders: kept %s (not written by this script, or changed since)" % rel)
    return 0


if __name__ == "__main__":
    sys.exit(main())
