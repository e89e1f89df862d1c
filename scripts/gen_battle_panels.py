#!/usr/bin/env python3
"""Writes the templates of the battle's role detail panel, fate panels, damage panel, bench bar and shop offer
into data/Prefab/UI
(Python 3 standard library).

Run it after changing a layout here and commit what it writes. Layouts are at the 1920 x 1080
reference; anchors keep them inside 1280 x 960 and 2400 x 1080 too.
"""
import os

from prefab_json import rect, stretch, image, binder, node, screen, write_prefab

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Prefab", "UI")

PANEL = [0.16, 0.18, 0.26, 1]
INSET = [0.10, 0.11, 0.16, 1]
BUTTON = [0.22, 0.36, 0.52, 1]
ACCENT = [0.85, 0.55, 0.2, 1]
LABEL = [0.75, 0.78, 0.85, 1]
WHITE = [1, 1, 1, 1]
STAR = [1, 0.82, 0.25, 1]
PIP_EMPTY = [0.35, 0.37, 0.45, 1]
CLEAR = [0, 0, 0, 0]


def text(value="", size=24, align="MiddleCenter", color=WHITE):
    return {"type": "Text", "properties": {"text": value, "fontSize": size, "alignment": align, "color": color,
                                           "raycastTarget": False, "richText": False}}


def label(name, key, w, h, x, y, size=22, align="MiddleLeft", color=LABEL):
    return node(name, [rect(w, h, x, y), text("", size, align, color), binder(key)])


def value(name, w, h, x, y, size=26, align="MiddleRight"):
    return node(name, [rect(w, h, x, y), text("", size, align)])


def button(name, key, w, h, x, y, color=BUTTON, size=26):
    return node(name, [rect(w, h, x, y), image(color, raycast=True), {"type": "Button", "properties": {}}],
                [label("Label", key, w - 12, h, 0, 0, size, "MiddleCenter", WHITE)])


# --- role detail panel ---

# The eight combat values: (reference, label key, column, row).
VALUES = [
    ("healthTxt", "Name_Property_1", 0, 0), ("attackTxt", "Name_Property_40", 0, 1),
    ("armorTxt", "Name_Property_41", 0, 2), ("dodgeTxt", "Name_Property_48", 0, 3),
    ("criticalTxt", "Name_Property_45", 1, 0), ("criticalDmgTxt", "Name_Property_46", 1, 1),
    ("attackSpeedTxt", "Name_Property_11", 1, 2), ("attackRangeTxt", "Name_Property_10", 1, 3),
]
SLOTS = 6
FATES = 3


def skill_entry(name, x, y, with_name):
    children = [node("Icon", [rect(72, 72, -60 if with_name else 0, 0), image(WHITE)])]
    refs = {"iconImg": name + "/Icon"}
    if with_name:
        children.append(node("Name", [rect(110, 60, 36, 0), text("", 20, "MiddleLeft")]))
        refs["nameTxt"] = name + "/Name"
    w = 200 if with_name else 88
    return node(name, [rect(w, 84, x, y), image(INSET, raycast=True), {"type": "Button", "properties": {}},
                       {"type": "RoleDetailSkillItem", "references": refs}], children), refs


def role_detail_ui():
    values = []
    refs = {}
    for ref, key, col, row in VALUES:
        lx = -190 + col * 300
        y = 250 - row * 52
        # Room for the longest label ("Critical Damage", "Критический урон") on one line, two at most.
        values.append(label(ref + "Label", key, 180, 48, lx - 5, y, size=20))
        values.append(value(ref, 100, 44, lx + 140, y))
        refs[ref] = "Frame/Values/" + ref
    card = node("Card", [rect(200, 250, -390, 150), image(WHITE, "Common/scene_card_bottom_level02")], [
        node("Icon", [rect(160, 160, 0, 20), image(WHITE)]),
        node("Stars", [rect(120, 28, 0, -92)], [
            node("Star%d" % i, [rect(26, 26, -34 + 34 * i, 0), image(STAR)]) for i in range(3)]),
    ])
    # Each element defence: its name above, the role's value below (a tap explains it).
    elements = []
    for i in range(5):
        # 92 high, between the values' last row and the skill row, to hold two lines of names at 20 (10 px
        # in a 960 x 540 window) above the value.
        element = node("Element%d" % i, [rect(150, 92, -200 + 158 * i, 8), image(INSET, raycast=True),
                                         {"type": "Button", "properties": {}}], [
            # Two lines for the longer names ("Electric Resistance", "Защита от молнии").
            label("Label", "Name_Property_%d" % (201 + i), 144, 52, 0, 16, 20, "MiddleCenter", LABEL),
            value("Value", 138, 30, 0, -28, 24, "MiddleCenter"),
        ])
        elements.append(element)
        refs.setdefault("elementValueTxts", []).append("Frame/Elements/Element%d/Value" % i)
    skill, _ = skill_entry("Skill", -390, -95, False)
    fates = [skill_entry("Fate%d" % i, -225 + 215 * i, -95, True)[0] for i in range(FATES)]
    # The first closed slot of a role of the player's can be bought: its mark, a "+" over the slot's frame, says
    # so (the frame alone read as one more empty slot).
    slots = [node("Slot%d" % i, [rect(120, 120, -340 + 136 * i, 0), image(INSET, raycast=True),
                                 {"type": "Button", "properties": {}},
                                 {"type": "EquipmentSlotItem", "references": {
                                     "iconImg": "Frame/Slots/Slot%d/Overlay" % i,
                                     "unlockMark": "Frame/Slots/Slot%d/UnlockMark" % i}}],
                  [node("Overlay", [rect(64, 64), image(WHITE)]),
                   node("UnlockMark", [rect(80, 80), text("+", 56, color=STAR)], active=False)])
             for i in range(SLOTS)]
    frame = node("Frame", [rect(1040, 660, -160, 10), image(PANEL, raycast=True)], [
        node("Name", [rect(320, 50, -340, 300), text("", 34, "MiddleLeft")]),
        card,
        node("Level", [rect(200, 40, -390, -10), text("", 28)]),
        node("Values", [rect(0, 0)], values),
        button("CallupBtn", "UI_Callup", 180, 70, 410, 230, ACCENT),
        button("SellBtn", "UI_RoleDetail_Sell", 180, 70, 410, 140),
        node("Elements", [rect(0, 0)], elements),
        skill,
        node("Fates", [rect(0, 0)], fates),
        # The mark of the slot last tapped: hidden until a slot is tapped, and drawn beneath the slots, so
        # it shows as a gold halo around the tapped one and covers no button.
        node("Select", [rect(132, 132, 0, -235), image([1, 0.85, 0.3, 1])], active=False),
        node("Slots", [rect(0, 0, 0, -235)], slots),
        # The tooltip's lower-left corner: just right of the panel, level with the skill row.
        node("SkillDetailPoint", [rect(0, 0, 530, -130)]),
    ])
    refs.update({
        "frameImg": "Frame/Card", "iconImg": "Frame/Card/Icon", "nameTxt": "Frame/Name",
        "starParent": "Frame/Card/Stars", "cardLevelTxt": "Frame/Level",
        "equipmentSlotParent": "Frame/Slots", "equipmentSelect": "Frame/Select",
        "skillDetailPoint": "Frame/SkillDetailPoint", "skillItem": "Frame/Skill",
        "fateItems": ["Frame/Fates/Fate%d" % i for i in range(FATES)],
        "elementBtns": ["Frame/Elements/Element%d" % i for i in range(5)],
        "callupBtn": "Frame/CallupBtn", "sellBtn": "Frame/SellBtn",
    })
    # The skill and fate entries' own references are paths from the panel's root.
    for entry in [skill] + fates:
        comp = entry["components"][3]
        comp["references"] = {k: ("Frame/" + v if entry is skill else "Frame/Fates/" + v)
                              for k, v in comp["references"].items()}
    props = {"UIStack": "StackNormal", "UIType": "TypeModel", "noSoundOnOpen": True}
    return screen("RoleDetailUI", props, refs, [frame])


# --- fate panels ---

ITEM_W, ITEM_H = 196, 54
PIPS = 4


def fate_item():
    pips = [node("Pip%d" % i, [rect(14, 8, -28 + 20 * i, -14), image(PIP_EMPTY)]) for i in range(PIPS)]
    full = [node("Full%d" % i, [rect(14, 8, -28 + 20 * i, -14), image(STAR)]) for i in range(PIPS)]
    base = "Frame/Item/"
    refs = {"icon": base + "Icon", "countTxt": base + "Count", "nameTxt": base + "Name",
            "levelList": [base + "Pips/Pip%d" % i for i in range(PIPS)],
            "levelListFull": [base + "Full/Full%d" % i for i in range(PIPS)]}
    return node("Item", [rect(ITEM_W, ITEM_H), image(INSET, raycast=True), {"type": "Button", "properties": {}},
                         {"type": "FateDetailItem", "references": refs}], [
        node("Icon", [rect(44, 44, -72, 0), image(WHITE)]),
        # 20: 10 px in a 960 x 540 window. The name has the whole upper row, 4 past the icon ("Chiến Binh" on
        # one line); the count stands right of the pips below it.
        node("Name", [rect(142, 26, 23, 11), text("", 20, "MiddleLeft")]),
        node("Count", [rect(54, 26, 67, -14), text("", 20, "MiddleRight")]),
        node("Pips", [rect(0, 0, -4, 0)], pips),
        node("Full", [rect(0, 0, -4, 0)], full),
    ])


def fate_ui(name, left):
    # A two-column strip under the top bar (and under the debug builds' corner button), from the panel's own
    # edge of the screen; more fates wrap below, down to fourteen above the damage panel, and the strip stays
    # clear of the shop, which starts further in.
    corner = (0, 1) if left else (1, 1)
    x = 20 if left else -20
    top = -223
    w, h = 2 * ITEM_W + 8, ITEM_H
    grid = {"type": "GridLayoutGroup", "properties": {
        "cellSize": [ITEM_W, ITEM_H], "spacing": [8, 6], "childAlignment": "UpperLeft" if left else "UpperRight",
        "columns": 2}}
    frame = node("Frame", [rect(w, h, x, top, amin=corner, pivot=corner), grid,
                           {"type": "CanvasGroup", "properties": {"alpha": 1}}], [fate_item()])
    # The toggle lies outside the faded frame, at the panel's inner edge.
    bx = x + w + 28 if left else x - w - 28
    hide = node("HideBtn", [rect(44, 96, bx, top - ITEM_H / 2, amin=corner), image(BUTTON, raycast=True),
                            {"type": "Button", "properties": {}}], [
        node("HideImg", [rect(10, 60, -8 if left else 8, 0), image(WHITE)]),
        node("ShowImg", [rect(10, 60, 8 if left else -8, 0), image(ACCENT[:3] + [0])]),
    ])
    refs = {"canvasGroup": "Frame", "fateItemTmpl": "Frame/Item", "hideBtn": "HideBtn",
            "hideImg": "HideBtn/HideImg", "showImg": "HideBtn/ShowImg"}
    props = {"UIStack": "StackNormal", "UIType": "TypeNormal", "noSoundOnOpen": True}
    return screen(name, props, refs, [frame, hide])


# --- damage panel ---

DAMAGE_FRAME_W, DAMAGE_FRAME_H = 380, 386
DAMAGE_ROW_H = 38
DAMAGE_STARS = 3
DAMAGE_TOGGLE = [0.2, 0.3, 0.5, 0.95]
DAMAGE_FILL = [0.95, 0.45, 0.25, 1]
DAMAGE_TRACK = [0.1, 0.1, 0.12, 0.9]


def damage_row():
    # The panel places each new row at its frame's own origin (local position 0), then
    # moves it down by whole rows. The row therefore shares the frame's anchor corner
    # and pivot (top left) and spans the frame's width: a row anchored anywhere else
    # would land half a row's width off the frame. The margins live inside the row.
    top_left = (0, 1)
    left = (0, 0.5)
    base = "Frame/Row/"
    # Two lines in the row: the role's own name and its total above, its stars and its bar below, so a long
    # name reads whole and the bar never runs under the number.
    stars = [node("Star%d" % i, [rect(12, 12, 18 + 16 * i, -13, amin=left), image(STAR)])
             for i in range(DAMAGE_STARS)]
    refs = {"nameTxt": base + "Name", "slider": base + "Bar", "fillRect": base + "Bar/Fill",
            "valueTxt": base + "Value", "starList": [base + "Stars/Star%d" % i for i in range(DAMAGE_STARS)]}
    return node("Row", [rect(DAMAGE_FRAME_W, DAMAGE_ROW_H, 0, 0, amin=top_left, pivot=top_left),
                        {"type": "DamageStatisticItem", "references": refs}], [
        node("Name", [rect(252, 24, 12, 5, amin=left, pivot=left), text("", 20, "MiddleLeft")]),
        node("Stars", [stretch()], stars),
        # The fill is stretched along the bar by the slider, from the left end to the fraction.
        node("Bar", [rect(304, 8, 64, -13, amin=left, pivot=left), image(DAMAGE_TRACK),
                     {"type": "Slider", "properties": {"minValue": 0, "maxValue": 1, "value": 0,
                                                       "interactable": False}}], [
            node("Fill", [stretch(), image(DAMAGE_FILL)]),
        ]),
        node("Value", [rect(100, 24, -12, 5, amin=(1, 0.5), pivot=(1, 0.5)), text("", 20, "MiddleRight")]),
    ])


DAMAGE_TOP = -125


def damage_toggle(name, arrow, x):
    at = (0, 0.5)
    return node(name, [rect(48, 96, x, DAMAGE_TOP, amin=at, pivot=(0, 1)),
                       image(DAMAGE_TOGGLE, "Battle/scene_infor_equipment_bottom 1", raycast=True),
                       {"type": "Button", "properties": {"interactable": True}}], [
        node("Arrow", [rect(44, 60), text(arrow, 36)]),
    ])


def damage_statistic_ui():
    # The frame hangs from the screen's left edge, its top left corner just below the middle, under the
    # fate strips at the top left.
    frame = node("Frame", [rect(DAMAGE_FRAME_W, DAMAGE_FRAME_H, 20, DAMAGE_TOP, amin=(0, 0.5), pivot=(0, 1)),
                           image([0.16, 0.18, 0.26, 1])], [damage_row()])
    props = {"noSoundOnOpen": True, "maxShowCount": 9, "startState": "Open"}
    refs = {"damageTmpl": "Frame/Row", "openBtn": "OpenBtn", "fadeBtn": "FadeBtn"}
    return screen("DamageStatisticUI", props, refs,
                  [frame, damage_toggle("OpenBtn", ">", 0), damage_toggle("FadeBtn", "<", 404)])


# --- bench bar ---

# The bench's fanned hand has two places. While the shop is open it stands at the bottom right, beside the
# board and above the speed and gear buttons, drawn at BENCH_SCALE: the board (seen from the shop's eye) fills
# the middle between the shop's row and the bottom buttons, and neither the hand nor its count covers a cell of
# it or a button. With the shop closed (the fight, and the wait before it) the board stands larger under the
# camera's usual eye and reaches the speed buttons' side: the hand moves to FIGHT_PLACE, smaller, in the corner
# right of the board's near rows, where it still takes a card dragged from the board or another bench card.
BENCH_SCALE = 0.7
BENCH_CELLS = 8
BENCH_CELL = (140, 150)
# Degrees between two cards on the hand's arc (radius 7000): about 105 apart, the cards slightly overlapping.
BENCH_STEP_ANGLE = 0.86
BENCH_SPACING = 105
# Where the hand's middle stands (from the bottom centre, at the reference size) and how large it is drawn.
SHOP_PLACE = (667, 210)
FIGHT_PLACE = (750, 175)
FIGHT_SCALE = 0.5
# The count is drawn at least 28 high in either place: 14 px in a 960 x 540 window (at 40 it read 10 px in the
# fight's smaller hand, smaller than its neighbours on the board).
COUNT_SIZE = 56


def keep_cell(i):
    base = "Bench/Row/Cell%d/" % i
    marker = lambda name, color: node(name, [stretch(), image(color)], active=False)
    return node("Cell%d" % i, [
        rect(BENCH_CELL[0], BENCH_CELL[1], (i - (BENCH_CELLS - 1) / 2) * BENCH_SPACING, 0),
        image([0.15, 0.18, 0.24, 0.85], raycast=True),
        {"type": "KeepGridHandler", "properties": {},
         "references": {"Nodes0": base + "Hover", "Nodes1": base + "Drop", "cardRoot": base + "Card"}}],
        [marker("Hover", [1, 0.9, 0.4, 0.35]), marker("Drop", [0.4, 0.9, 0.5, 0.35]),
         node("Card", [rect(120, 150)])])


def keep_grids_ui():
    row = node("Row", [rect(1240, 160, -60, 0),
                       {"type": "CustomCardGroup", "properties": {
                           "r": 7000, "maxAngel": 60, "maxChildAngel": BENCH_STEP_ANGLE, "center": [0, -7000],
                           "childSize": list(BENCH_CELL)}}],
               [keep_cell(i) for i in range(BENCH_CELLS)])
    cache = node("Cache", [rect(10, 10)], active=False)
    # The count "n/8" above the hand's left end, clear of the refresh button and the free coins offer.
    count = node("Count", [rect(180, 80, -410, 170),
                           {"type": "Text", "properties": {"text": "0/8", "fontSize": COUNT_SIZE,
                                                           "alignment": "MiddleCenter", "color": WHITE,
                                                           "raycastTarget": False}}])
    # The template places the hand as the shop shows it; the bar moves it to the fight's place and back.
    bench = node("Bench", [rect(1400, 180, SHOP_PLACE[0], SHOP_PLACE[1], amin=(0.5, 0))], [row, cache, count])
    bench["transform"] = {"scale": [BENCH_SCALE, BENCH_SCALE, 1]}
    # Only a place: its anchored position and scale are the hand's while the shop is closed.
    fight = node("FightPlace", [rect(1400, 180, FIGHT_PLACE[0], FIGHT_PLACE[1], amin=(0.5, 0))])
    fight["transform"] = {"scale": [FIGHT_SCALE, FIGHT_SCALE, 1]}
    refs = {"keepGridsParent": "Bench/Row", "keepGridsCache": "Bench/Cache", "cardsNum": "Bench/Count",
            "bench": "Bench", "fightPlace": "FightPlace"}
    return screen("KeepGridsUI", {}, refs, [bench, fight])


# --- the battle shop's offer item ---

OFFER_NAME_COLORS = [[0.85, 0.85, 0.85, 1], [0.35, 0.8, 0.35, 1], [0.3, 0.55, 1, 1], [0.75, 0.4, 1, 1],
                     [1, 0.65, 0.15, 1]]
OFFER_OWNED = [0.91015625, 0.86328125, 0.6875, 1]
OFFER_TEXT = 32


def offer_text(size, align="MiddleCenter", color=WHITE):
    return {"type": "Text", "properties": {"text": "", "fontSize": size, "color": color, "alignment": align,
                                           "raycastTarget": False, "font": "Fonts/font_eu", "richText": False}}


def offer_button(name, key, w, h, x, y, color, size, label_w, label_h):
    return node(name, [rect(w, h, x, y), image(color, raycast=True), {"type": "Button"}], [
        node("Label", [rect(label_w, label_h), offer_text(size), binder(key)])])


def shop_item():
    """One offer of the battle shop at 300 x 420 (the shop's slots scale it): the role's name and picture, the
    copies the player holds, its fates, the combine button, the price and the buy button."""
    # A role has up to three fates: three rows of 40 (a line of the offers' text) fill the fates' box between the
    # picture and the copies held, so a third fate's name no longer lies on "Owned".
    fate = node("FateItemTmpl", [rect(280, 40), image([0, 0, 0, 0.3], raycast=True), {"type": "Button"},
                                 {"type": "ShopFateItem", "references": {
                                     "icon": "Fates/FateItemTmpl/Icon", "nameTxt": "Fates/FateItemTmpl/Name",
                                     "btn": "Fates/FateItemTmpl"}}], [
        node("Icon", [rect(36, 36, -115, 0), image(WHITE)]),
        node("Name", [rect(220, 40, 26, 0), offer_text(OFFER_TEXT, "MiddleLeft")]),
    ], active=False)
    # Top to bottom: name; picture with the copies held beside it; fates; the combine button (shown for the copy
    # that completes a set); price and buy. Every text is drawn at least 32 high: about 10 px at 960 x 540 in the
    # shop's slots. The combine button has a full-width row of its own, as tall as the buy button and well
    # apart from it (27 high, about 8 px at 960 x 540), so it reads as a button of its own, not as the buy
    # button's caption, and a press a little low on it lands in the gap, not on the plain buy. The count sits
    # beside the picture to leave it that room; it is as wide as "Owned: 12" at the real font.
    children = [
        node("NameTxt", [rect(296, 40, 0, 186), offer_text(OFFER_TEXT)]),
        # The picture leaves the fates the room of three rows.
        node("DetailBtn", [rect(108, 108, -90, 108), image([0.1, 0.1, 0.14, 1], raycast=True), {"type": "Button"}],
             [node("Head", [rect(96, 96), image(WHITE)])]),
        node("Fates", [rect(280, 120, 0, -6), {"type": "VerticalLayoutGroup", "properties": {
            "spacing": 0, "childAlignment": "UpperCenter"}}], [fate]),
        node("Owned", [rect(176, 40, 60, 108)], [
            node("NumOwnedTxt", [rect(176, 40), offer_text(OFFER_TEXT, color=OFFER_OWNED)]),
        ], active=False),
        # Wide enough for "Купить и слить" at the real font.
        offer_button("UpgradeBtn", "UI_Shop_Upgrade", 280, 56, 0, -104, [0.22, 0.38, 0.62, 1], OFFER_TEXT,
                     270, 44),
        node("Price", [rect(110, 50, -85, -184)], [
            node("Coin", [rect(40, 40, -30, 0), image(WHITE, "Battle/scene_icon_coin")]),
            node("CoinTxt", [rect(60, 44, 25, 0), offer_text(OFFER_TEXT)]),
        ]),
        # Wide enough for "Купить" at the real font.
        offer_button("BuyBtn", "UI_Shop_Buy", 150, 50, 70, -184, [0.25, 0.55, 0.3, 1], OFFER_TEXT, 142, 44),
    ]
    refs = {"nameTxt": "NameTxt", "headImg": "DetailBtn/Head", "coinImg": "Price/Coin", "coinTxt": "Price/CoinTxt",
            "buyBtn": "BuyBtn", "upgradeBtn": "UpgradeBtn", "nodeBtn": "DetailBtn", "skillGroup": "Fates",
            "ownedGroup": "Owned", "numOwnedTxt": "Owned/NumOwnedTxt", "tmplFateItem": "Fates/FateItemTmpl"}
    root = node("ShopItem", [rect(300, 420), image([0.18, 0.17, 0.24, 1]),
                             {"type": "ShopItem", "properties": {"nameColors": OFFER_NAME_COLORS},
                              "references": refs}], children)
    return {"format": 1, "root": root}


def write(name, prefab):
    path = write_prefab(ROOT, name, prefab)
    if path:
        print("wrote", os.path.relpath(path))


def main():
    write("RoleDetailUI", role_detail_ui())
    write("PlayerFateUI", fate_ui("PlayerFateUI", True))
    write("EnemyFateUI", fate_ui("EnemyFateUI", False))
    write("DamageStatisticUI", damage_statistic_ui())
    write("KeepGridsUI", keep_grids_ui())
    write("ShopItem", shop_item())


if __name__ == "__main__":
    main()
