#!/usr/bin/env python3
"""Writes the explore map screen's and the chapter selection's templates into data/Prefab/UI
(Python 3 standard library).

Run it after changing a layout here and commit what it writes. Layouts are at the 1920 x 1080
reference; the canvas is never narrower than 1920 (at 1280 x 960 it matches the width and grows
taller), so the header is placed from the top corners and the map fills whatever height there is.
"""
import os

from prefab_json import rect, stretch, image, binder, node, screen, write_prefab

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Prefab", "UI")

MAP_BACK = [0.16, 0.2, 0.16, 1]
HEADER = [0.1, 0.11, 0.14, 1]
PANEL = [0.12, 0.13, 0.17, 1]
CARD = [0.2, 0.22, 0.3, 1]
BUTTON = [0.22, 0.36, 0.52, 1]
LINE = [0.96, 0.88, 0.62, 0.5]
GOLD = [1, 0.82, 0.3, 1]
WHITE = [1, 1, 1, 1]
CLEAR = [1, 1, 1, 0]
BAR_BACK = [0.1, 0.1, 0.12, 0.9]
CAPTION = [0.8, 0.82, 0.88, 1]


def text(value="", size=36, align="MiddleCenter", color=WHITE):
    return {"type": "Text", "properties": {"text": value, "fontSize": size, "alignment": align,
                                           "color": color, "raycastTarget": False, "richText": False}}


def slider(name, w, h, x, y, fill, anchor):
    return node(name, [rect(w, h, x, y, amin=anchor), image(BAR_BACK),
                       {"type": "Slider", "properties": {"minValue": 0, "maxValue": 1, "value": 1,
                                                         "interactable": False}}], [
        node("Fill", [stretch(), image(fill)]),
    ])


CONTENT = "Frame/MapView/MapContent"


# What each node's picture means, in the order of the legend.
LEGEND = [
    ("Explore/level_map_icon_enemy", "UI_Map_NormalBattle"),
    ("Explore/level_map_icon_conversation", "UI_Map_Dialogue"),
    ("Explore/level_map_icon_merchant", "UI_Map_ItemTrader"),
    ("Explore/level_map_icon_merchant02", "UI_Map_EquipTrader"),
    ("Explore/level_map_icon_merchant03", "UI_Map_RoleTrader"),
    ("Explore/level_map_icon_unknown", "UI_UnknownEvent"),
]
LEGEND_HEIGHT = 56
# Each entry as wide as its longest language's name needs (the traders' run to two words in Russian and
# Vietnamese, "Торговец снаряжением"), with its icon's 64 before the name.
LEGEND_ENTRIES = [230, 230, 380, 380, 380, 250]


def legend():
    """A strip along the map's bottom edge, below the lowest nodes (which keep a margin of 150 to
    their centres), naming each kind of node by its picture."""
    entries = []
    x = 20
    for i, (icon, key) in enumerate(LEGEND):
        entries += [
            node("Icon%d" % i, [rect(44, 44, x + 22, 0, amin=(0, 0.5)), image(WHITE, icon)]),
            node("Name%d" % i, [rect(LEGEND_ENTRIES[i] - 64, 40, x + 56, 0, amin=(0, 0.5), pivot=(0, 0.5)),
                                text("", 24, "MiddleLeft"), binder(key)]),
        ]
        x += LEGEND_ENTRIES[i]
    width = x
    return node("Legend", [rect(width, LEGEND_HEIGHT, 0, 0, amin=(0, 0), pivot=(0, 0)), image(HEADER)], entries)


def explore_map_ui():
    top_left, top_right = (0, 1), (1, 1)
    # Items and the content share the content's lower-left corner as their anchor.
    corner = (0, 0)
    edge = node("EdgeTmpl", [rect(100, 6, amin=corner, pivot=(0, 0.5)), image(LINE),
                             {"type": "ExploreMapEdgeItem", "properties": {}, "references": {"itemImg": CONTENT + "/EdgeTmpl"}}],
                active=False)
    item = node("NodeTmpl", [rect(150, 150, amin=corner), image(CLEAR, raycast=True), {"type": "Button"},
                             {"type": "ExploreMapNodeItem", "properties": {},
                              "references": {"iconImg": CONTENT + "/NodeTmpl/Icon", "iconBtn": CONTENT + "/NodeTmpl",
                                             "iconName": CONTENT + "/NodeTmpl/Name"}}], [
        node("Icon", [rect(100, 100), image([1, 1, 1, 0.5], "Explore/level_map_icon_enemy")]),
        # Below its own node's picture (a name over the picture's gold rim read gold on gold, in Chinese most),
        # on one line: a node of the bottom lane stands 150 above the view's foot, and the legend drawn over
        # the map leaves room for one line there, so the longest name ("Торговец снаряжением") must fit it.
        node("Name", [rect(260, 30, 0, -77), text("", 20, color=GOLD)], active=False),
    ], active=False)
    current = node("CurrentItem", [rect(170, 170, amin=corner), image([1, 0.9, 0.4, 0.35])], active=False)
    content = node("MapContent", [rect(0, 0, amin=(0, 0), amax=(0, 1), pivot=(0, 0))], [edge, item, current])
    view = node("MapView", [stretch(), image(MAP_BACK, raycast=True), {"type": "RectMask2D"}], [content])

    def stat(name, icon, x, w, caption):
        # The icon with its name under it, so the header reads without knowing the pictures.
        return node(name, [rect(w, 100, x, -70, amin=top_left, pivot=(0, 0.5))], [
            node("Icon", [rect(60, 60, 36, 12, amin=(0, 0.5)), image(WHITE, icon)]),
            # Wide enough for the longest language's name ("Проценты"), and 12 px high at 960 x 540 (at 20 it
            # stood on the 10 px floor, its capitals 7 px).
            node("Caption", [rect(150, 30, 36, -38, amin=(0, 0.5)), text("", 24, color=CAPTION), binder(caption)]),
        ])

    income = stat("Income", "Explore/level_icon_baseincome", 40, 220, "ITEM_Income")
    income["children"].append(node("Value", [rect(130, 80, 150, 0, amin=(0, 0.5)), text("0", 44, "MiddleLeft")]))
    interest = stat("Interest", "Explore/level_icon_interest", 260, 330, "ITEM_Interest")
    interest["children"] += [
        node("Value", [rect(120, 80, 140, 0, amin=(0, 0.5)), text("0%", 44, "MiddleLeft")]),
        node("Gold", [rect(120, 80, 260, 0, amin=(0, 0.5)), text("(0)", 36, "MiddleLeft", GOLD)]),
    ]
    level = stat("Level", "Explore/level_icon_exp", 600, 460, "UI_RunResult_Level")
    level["children"] += [
        node("Value", [rect(70, 80, 110, 0, amin=(0, 0.5)), text("1", 44)]),
        slider("ExpSlider", 260, 26, 290, 10, [0.35, 0.6, 1, 1], (0, 0.5)),
        node("Exp", [rect(260, 40, 290, -28, amin=(0, 0.5)), text("0/0", 28)]),
    ]
    hp = stat("Hp", "Explore/level_icon_hp", 1080, 400, "ITEM_HP")
    hp["children"] += [
        slider("HpSlider", 220, 26, 200, 10, [0.85, 0.25, 0.25, 1], (0, 0.5)),
        node("Value", [rect(220, 40, 200, -28, amin=(0, 0.5)), text("0", 30)]),
    ]
    coin = stat("Coin", "Battle/scene_icon_coin", 1500, 200, "ITEM_Coin")
    coin["children"].append(node("Value", [rect(110, 80, 140, 0, amin=(0, 0.5)), text("0", 44, "MiddleLeft")]))
    setting = node("SettingBtn", [rect(170, 90, -105, -70, amin=top_right), image(BUTTON, raycast=True),
                                  {"type": "Button"}], [
        node("Label", [rect(170, 90), text("", 28), binder("UI_Setting_Title")]),
    ])
    # The header covers the top margin that the nodes keep clear of.
    header = node("Header", [rect(0, 140, 0, 0, amin=(0, 1), amax=(1, 1), pivot=(0.5, 1)), image(HEADER)],
                  [income, interest, level, hp, coin, setting])
    frame = node("Frame", [stretch()], [view, legend(), header])
    content_path = CONTENT
    refs = {
        "mapContent": content_path,
        "nodeTmpl": content_path + "/NodeTmpl",
        "edgeTmpl": content_path + "/EdgeTmpl",
        "currentItem": content_path + "/CurrentItem",
        "incomeTxt": "Frame/Header/Income/Value",
        "interestTxt": "Frame/Header/Interest/Value",
        "interestGoleTxt": "Frame/Header/Interest/Gold",
        "expSlider": "Frame/Header/Level/ExpSlider",
        "levelTxt": "Frame/Header/Level/Value",
        "expTxt": "Frame/Header/Level/Exp",
        "hpSlider": "Frame/Header/Hp/HpSlider",
        "hpTxt": "Frame/Header/Hp/Value",
        "coinTxt": "Frame/Header/Coin/Value",
        "settingBtn": "Frame/Header/SettingBtn",
    }
    return screen("ExploreMapUI", {"UIStack": "StackNormal", "UIType": "TypeNormal"}, refs, [frame])


def chapter_card():
    # The chapter's stars are the game's star mark (the result screens' and the lobby's), not turned squares.
    stars = [node("S%d" % i, [rect(44, 44, -60 + 60 * i, 0), image(GOLD, "Explore/level_map_icon_complete03")])
             for i in range(3)]
    # Reference paths start at the screen's root.
    at = "Frame/ItemTmpl"
    refs = {"titleGroup": at + "/Title", "nameTxt": at + "/Title/Name", "itemBtn": at, "iconImg": at + "/Icon",
            "starGroup": at + "/Stars", "starItems": [at + "/Stars/S0", at + "/Stars/S1", at + "/Stars/S2"],
            "newTxt": at + "/New", "lockedGroup": at + "/Lock", "unlockTxt": at + "/Lock/Level"}
    return node("ItemTmpl", [rect(480, 420), image(CARD, raycast=True), {"type": "Button"},
                             {"type": "ChapterSelectItem", "properties": {}, "references": refs}], [
        node("Icon", [rect(440, 220, 0, 80), image(WHITE)]),
        node("Title", [rect(440, 80, 0, -80)], [
            node("Name", [rect(440, 80), text("", 34)]),
        ]),
        node("Stars", [rect(200, 60, 0, -160)], stars),
        node("New", [rect(120, 50, 170, 170), text("", 30, color=GOLD), binder("UI_Chapter_New")]),
        node("Lock", [rect(440, 200, 0, -100)], [
            node("Icon", [rect(64, 64, 0, 40), image(WHITE, "Battle/scene_infor_equipment_lock")]),
            node("Label", [rect(440, 50, 0, -20), text("", 32), binder("UI_Lock")]),
            node("Level", [rect(440, 44, 0, -70), text("", 28, color=GOLD)]),
        ]),
    ], active=False)


def chapter_select_ui():
    frame = node("Frame", [rect(1700, 820), image(PANEL, raycast=True)], [
        node("Title", [rect(1200, 90, 0, 350), text("", 52, color=GOLD), binder("UI_ChapterSelect_Title")]),
        node("CloseBtn", [rect(200, 80, -120, -60, amin=(1, 1)), image(BUTTON, raycast=True), {"type": "Button"}], [
            node("Label", [rect(200, 80), text("", 32), binder("UI_Close")]),
        ]),
        node("Grid", [rect(1600, 560, 0, -40), {"type": "GridLayoutGroup", "properties": {
            "cellSize": [480, 420], "spacing": [40, 40], "columns": 3}}]),
        chapter_card(),
    ])
    refs = {"closeBtn": "Frame/CloseBtn", "grid": "Frame/Grid", "itemTmpl": "Frame/ItemTmpl"}
    return screen("ChapterSelectUI", {"UIStack": "StackNormal", "UIType": "TypeModel"}, refs, [frame])


def write(name, doc):
    path = write_prefab(ROOT, name, doc)
    if path:
        print("wrote", path)


def main():
    write("ExploreMapUI", explore_map_ui())
    write("ChapterSelectUI", chapter_select_ui())


if __name__ == "__main__":
    main()
