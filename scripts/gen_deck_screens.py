#!/usr/bin/env python3
"""Writes the units screen's template into data/Prefab/UI (Python 3 standard library).

Run it after changing a layout here and commit what it writes. The layout is at the
1920 x 1080 reference; the canvas keeps its height, so the screen is laid out to fit
a width of 1440 (1280 x 960) and to spread over 2400 x 1080.
"""
import os

from prefab_json import rect, image, binder, node, write_prefab

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Prefab", "UI")

BACK = [0.11, 0.13, 0.16, 1]
PANEL = [0.17, 0.2, 0.25, 1]
CELL = [0.24, 0.27, 0.33, 1]
BUTTON = [0.22, 0.36, 0.52, 1]
ACCENT = [0.85, 0.55, 0.2, 1]
GREEN = [0.3, 0.7, 0.35, 1]
GOLD = [0.95, 0.78, 0.3, 1]
MASK = [0.05, 0.05, 0.08, 0.72]
WHITE = [1, 1, 1, 1]
FONT = "Fonts/font_eu"


def stretch(left=0, bottom=0, right=0, top=0, pivot=(0.5, 0.5)):
    """Anchored to the parent's corners, inset by the four margins."""
    w, h = -(left + right), -(bottom + top)
    return {"type": "RectTransform", "properties": {
        "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": list(pivot), "sizeDelta": [w, h],
        "anchoredPosition": [left + w * pivot[0], bottom + h * pivot[1]]}}


def text(value="", size=30, align="MiddleCenter", color=WHITE, rich=False):
    return {"type": "Text", "properties": {"text": value, "fontSize": size, "alignment": align, "color": color,
                                           "raycastTarget": False, "font": FONT, "richText": rich}}


def fitted(component, least):
    """A text component that best fit may shrink down to `least` where a word is wider than its box."""
    component["properties"]["bestFitMinSize"] = least
    return component


def label(key, w, h, size=30, x=0, y=0):
    return node("Label", [rect(w, h, x, y), text("", size), binder(key)])


def button(name, key, w, h, x=0, y=0, anchor=(0.5, 0.5), color=BUTTON, size=30, children=None):
    kids = ([label(key, w, h, size)] if key else []) + (children or [])
    return node(name, [rect(w, h, x, y, amin=anchor), image(color, raycast=True), {"type": "Button"}], kids)


def toggle(name, key, w, h, x=0, y=0, on=False, anchor=(0.5, 0.5)):
    comps = [rect(w, h, x, y, amin=anchor), image(CELL, raycast=True), {"type": "Toggle", "properties": {"isOn": on}}]
    kids = [node("Checkmark", [stretch(4, 4, 4, 4), image(ACCENT)])]
    kids.append(node("Label", [rect(w - 10, h), text("", 20)] + ([binder(key)] if key else [])))
    return node(name, comps, kids)


def fate_item():
    item = toggle("FateItem", None, 132, 44)
    item["components"].append({"type": "RoleDeckFateItem", "references": {
        "nameTxt": "Frame/Templates/FateItem/Label", "toggle": "Frame/Templates/FateItem"}})
    return item


def role_item():
    base = "Frame/Templates/RoleItem/"
    bar = node("CardBar", [rect(108, 24, 0, -13), image([0.1, 0.1, 0.12, 1]), {"type": "ProgressBar", "references": {
        "fillRect": base + "DataGroup/CardBar", "bar": base + "DataGroup/CardBar/Fill",
        "valueTxt": base + "DataGroup/CardBar/Value"}}], [
        node("Fill", [rect(108, 24, -54, 0, pivot=(0, 0.5)), image(BUTTON)]),
        node("UpgradeBar", [stretch(), image(GREEN)], active=False),
        node("MaxBar", [stretch(), image(GOLD)], active=False),
        # 20, so the count reads at 10 px in a 960 x 540 window (the canvas keeps its height).
        node("Value", [stretch(), text("0/0", 20)]),
    ])
    children = [
        node("Frame", [stretch(), image(WHITE, "Common/scene_card_bottom_level02")]),
        # The cost and upgrade marks sit in the corners above the icon, so neither lies on its button.
        # The mask that marks a role of the edited deck (a tap takes it out) lies on the icon, inside its button,
        # so the cost, level and card count stay off it.
        node("IconBtn", [rect(88, 88, 0, 14), image(WHITE, "Role/icon_SwordMan", raycast=True),
                         {"type": "Button"}], [
            node("MaskBtn", [stretch(), image(MASK, raycast=True), {"type": "Button"}],
                 [node("Border", [rect(88, 6, 0, -41), image(ACCENT)])], active=False)]),
        node("Cost", [rect(30, 30, -44, 72), image(ACCENT)], [node("Text", [stretch(), text("1", 20)])]),
        node("UpgradeImg", [rect(24, 24, 46, 72), image(GREEN)], active=False),
        node("DataGroup", [rect(116, 52, 0, -56)], [node("Level", [rect(116, 24, 0, 13), text("", 20)]), bar]),
    ]
    refs = {"frameImg": base + "Frame", "iconImg": base + "IconBtn", "dataGroup": base + "DataGroup",
            "iconBtn": base + "IconBtn", "levelTxt": base + "DataGroup/Level", "cardBar": base + "DataGroup/CardBar",
            "barImg": base + "DataGroup/CardBar", "upgradeBarImg": base + "DataGroup/CardBar/UpgradeBar",
            "upgradeImg": base + "UpgradeImg", "maxBar": base + "DataGroup/CardBar/MaxBar",
            "maskBtn": base + "IconBtn/MaskBtn", "costTxt": base + "Cost/Text"}
    return node("RoleItem", [rect(120, 170), image(CELL), {"type": "RoleDeckRoleItem", "references": refs}], children)


def deck_item():
    base = "Frame/Templates/DeckItem/"
    children = [
        node("Name", [rect(360, 70, -60, 0), text("", 32, "MiddleLeft")]),
        button("RenameBtn", "UI_Deck_Rename", 120, 60, 190, 0, size=24),
        node("RenameField", [rect(380, 70, -50, 0), image([0.06, 0.07, 0.09, 1], raycast=True),
                             {"type": "InputField", "properties": {"characterLimit": 24}}], [
            node("Text", [rect(360, 60), text("", 30, "MiddleLeft")]),
            node("Placeholder", [rect(360, 60), text("", 30, "MiddleLeft", [0.6, 0.6, 0.65, 1])]),
        ], active=False),
    ]
    refs = {"clickBtn": base.rstrip("/"), "nameText": base + "Name", "renameDeckBtn": base + "RenameBtn",
            "renameField": base + "RenameField", "renamePlaceholder": base + "RenameField/Placeholder"}
    return node("DeckItem", [rect(520, 100), image(CELL, raycast=True), {"type": "Button"},
                             {"type": "RoleDeckItem", "references": refs}], children)


def card_item():
    base = "Frame/Templates/CardItem/"
    # Two to a row, so that the name reads at 10 px in a 960 x 540 window: one word of the longest language
    # ("Гоблин-пращник") fits a line, and a longer name wraps whole into the second.
    children = [
        node("Cost", [rect(34, 34, -111, 0), image(ACCENT)], [node("Text", [stretch(), text("1", 20)])]),
        node("Name", [rect(182, 50, 1, 0), text("", 20)]),
        node("Level", [rect(32, 40, 112, 0), text("1", 20, color=GOLD)]),
    ]
    refs = {"clickBtn": base.rstrip("/"), "nameText": base + "Name", "levelText": base + "Level",
            "costText": base + "Cost/Text"}
    return node("CardItem", [rect(264, 52), image(CELL, raycast=True), {"type": "Button"},
                             {"type": "RoleDeckCardItem", "references": refs}], children)


def rare_item():
    base = "Frame/Templates/RareItem/"
    # The count against the deck's minimum for the cost, "9 (min 8)": two lines where a language needs them.
    children = [node("Image", [rect(44, 44, 0, 24), image(WHITE, "Deck/card_level00")]),
                node("Text", [rect(100, 50, 0, -23), text("0", 20, rich=True)])]
    refs = {"rareText": base + "Text", "Image": base + "Image", "clickbtn": base.rstrip("/")}
    return node("RareItem", [rect(100, 100), image(CELL, raycast=True), {"type": "Button"},
                             {"type": "RoleDeckRareItem", "references": refs}], children)


def select_group():
    base = "Frame/SelectGroup/"
    children = [
        node("Bg", [rect(240, 273, 0, 92, pivot=(0.5, 1)), image([0.08, 0.09, 0.12, 1], raycast=True)]),
        # The cost's card frame lies behind the portrait, a rim around it: the frames are filled cards, and one
        # drawn over the portrait hid it for every role of cost 2 or more.
        node("Frame", [rect(110, 110, 0, 32), image(WHITE, "Common/scene_card_bottom_level02")]),
        node("IconBtn", [rect(100, 100, 0, 32), image(WHITE, "Role/icon_SwordMan", raycast=True), {"type": "Button"}]),
        node("Name", [rect(230, 36, 0, -40), text("", 26)]),
        node("Cost", [rect(120, 34, 0, -78)], [
            node("Icon", [rect(30, 30, -30, 0), image(WHITE, "Common/icon_coin")]),
            node("Text", [rect(60, 34, 20, 0), text("1", 24, "MiddleLeft")])]),
        button("InfoBtn", "UI_Deck_Info", 200, 50, 0, -125, size=26),
        # The label 3 before the gem, best fit holding "Улучшить" whole (at 20); the price ("2000" at 22) 4 past it.
        button("UpgradeBtn", None, 200, 50, 0, -205, color=ACCENT, children=[
            node("Label", [rect(108, 50, -46, 0), fitted(text("", 22), 20), binder("UI_Deck_Upgrade")]),
            node("Gem", [rect(22, 22, 25, 0), image(WHITE, "Common/icon_gem")]),
            node("Price", [rect(58, 50, 69, 0), text("0", 22, "MiddleLeft")])], ),
    ]
    children[-1]["active"] = False
    refs = {"frameImg": base + "Frame", "iconImg": base + "IconBtn", "nameTxt": base + "Name",
            "iconBtn": base + "IconBtn", "infoBtn": base + "InfoBtn", "upgradeBtn": base + "UpgradeBtn",
            "coinTxt": base + "Cost/Text", "bgRect": base + "Bg", "upgradeCostTxt": base + "UpgradeBtn/Price"}
    return node("SelectGroup", [rect(240, 10), {"type": "RoleDeckSelectGroup", "references": refs}], children)


def deck_panel():
    base = "Frame/DeckPanel/"
    deck_list = node("DeckList", [stretch()], [
        node("Title", [rect(500, 60, 0, -45, amin=(0.5, 1)), text("", 34), binder("UI_Deck_Title")]),
        node("ScrollView", [stretch(10, 130, 10, 90, pivot=(0.5, 1))], [
            node("Content", [rect(0, 800, 0, 0, amin=(0, 1), amax=(1, 1), pivot=(0.5, 1)),
                             {"type": "GridLayoutGroup", "properties": {"cellSize": [520, 100], "spacing": [0, 12],
                                                                        "columns": 1,
                                                                        "childAlignment": "UpperCenter"}}]),
        ]),
        button("AddDeckBtn", None, 480, 100, 0, 0, color=BUTTON, children=[
            node("Plus", [rect(60, 60, -150, 0), image(WHITE, "Common/icon_gem")]),
            node("Label", [rect(300, 80, 40, 0), text("", 30), binder("UI_Deck_Add")])]),
    ])
    card_list = node("DeckCardList", [stretch()], [
        node("CardTop", [rect(520, 100, 0, -65, amin=(0.5, 1))]),
        node("CardView", [rect(540, 560, 0, -400, amin=(0.5, 1))], [
            node("Content", [rect(0, 560, 0, 0, amin=(0, 1), amax=(1, 1), pivot=(0.5, 1)),
                             {"type": "GridLayoutGroup", "properties": {"cellSize": [264, 52], "spacing": [6, 6],
                                                                        "columns": 2,
                                                                        "childAlignment": "UpperCenter"}}]),
        ]),
        node("CardNum", [rect(520, 44, 0, -710, amin=(0.5, 1)), text("", 28)]),
        node("RareContent", [rect(540, 100, 0, -795, amin=(0.5, 1)),
                             {"type": "HorizontalLayoutGroup", "properties": {"spacing": 10}}]),
        node("RareSelect", [rect(106, 106), image([0, 0, 0, 0])], [
            node("Top", [rect(106, 4, 0, 51), image(GOLD)]), node("Bottom", [rect(106, 4, 0, -51), image(GOLD)]),
            node("Left", [rect(4, 106, -51, 0), image(GOLD)]), node("Right", [rect(4, 106, 51, 0), image(GOLD)])],
             active=False),
        button("SaveBtn", "UI_Deck_Save", 220, 80, -130, 60, anchor=(0.5, 0), color=ACCENT),
        button("ReturnBtn", "UI_Return", 220, 80, 130, 60, anchor=(0.5, 0)),
    ], active=False)
    refs = {"deckCardContent": base + "DeckCardList/CardView/Content", "deckCardItemTmpl": "Frame/Templates/CardItem",
            "deckItemTmpl": "Frame/Templates/DeckItem", "deckContent": base + "DeckList/ScrollView/Content",
            "deckList": base + "DeckList", "deckScrollView": base + "DeckList/ScrollView",
            "deckCardList": base + "DeckCardList", "saveDeckBtn": base + "DeckCardList/SaveBtn",
            "deckReturnBtn": base + "DeckCardList/ReturnBtn", "addDeckBtn": base + "DeckList/AddDeckBtn",
            "deckCardNum": base + "DeckCardList/CardNum", "rareItemTmpl": "Frame/Templates/RareItem",
            "rareContent": base + "DeckCardList/RareContent", "deckCardTop": base + "DeckCardList/CardTop",
            "rareItemSelect": base + "DeckCardList/RareSelect"}
    return node("DeckPanel", [rect(560, 960, -300, -40, amin=(1, 0.5)), image(PANEL, raycast=True),
                              {"type": "RoleDeckEditGroup", "references": refs}], [deck_list, card_list])


def role_deck_ui():
    children = [
        node("Title", [rect(400, 80, 220, -50, amin=(0, 1)), text("", 44), binder("UI_Home_Units")]),
        button("CloseBtn", "UI_Close", 180, 72, -110, -50, anchor=(1, 1)),
        node("FateBar", [rect(820, 160, 20, -96, amin=(0, 1), pivot=(0, 1))], [
            toggle("AllFateToggle", "UI_Deck_AllFates", 120, 44, 60, -26, on=True, anchor=(0, 1)),
            node("FateGrid", [rect(690, 156, 130, -4, amin=(0, 1), pivot=(0, 1)),
                              {"type": "GridLayoutGroup", "properties": {"cellSize": [132, 44], "spacing": [6, 6],
                                                                         "columns": 5,
                                                                         "childAlignment": "UpperLeft"}}]),
        ]),
        node("RoleView", [stretch(20, 20, 600, 266, pivot=(0.5, 1)), image([0.08, 0.09, 0.11, 1], raycast=True)], [
            node("RoleGrid", [rect(-20, 1200, 0, -10, amin=(0, 1), amax=(1, 1), pivot=(0.5, 1)),
                              {"type": "GridLayoutGroup", "properties": {"cellSize": [120, 170], "spacing": [10, 12],
                                                                         "childAlignment": "UpperCenter"}}]),
        ]),
        deck_panel(),
        select_group(),
        node("Templates", [rect(10, 10)], [fate_item(), role_item(), deck_item(), card_item(), rare_item()],
             active=False),
    ]
    frame = node("Frame", [stretch(), image(BACK, raycast=True)], children)
    refs = {"closeBtn": "Frame/CloseBtn", "allFateToggle": "Frame/FateBar/AllFateToggle",
            "fateGrid": "Frame/FateBar/FateGrid", "fateItemTmpl": "Frame/Templates/FateItem",
            "roleGrid": "Frame/RoleView/RoleGrid", "roleItemTmpl": "Frame/Templates/RoleItem",
            "selectGroup": "Frame/SelectGroup", "deckEditGroup": "Frame/DeckPanel"}
    comps = [stretch(), {"type": "RoleDeckUI", "properties": {"UIStack": "StackNormal", "UIType": "TypeNormal"},
                         "references": refs}]
    return {"format": 1, "root": node("RoleDeckUI", comps, [frame])}


def write(name, prefab):
    write_prefab(ROOT, name, prefab)


if __name__ == "__main__":
    write("RoleDeckUI", role_deck_ui())
