#!/usr/bin/env python3
"""Writes the explore run's result and trader screens' templates into data/Prefab/UI
(Python 3 standard library): ExploreResultUI, EndlessResultUI and TraderUI.

Run it after changing a layout here and commit what it writes. Layouts are at the
1920 x 1080 reference; the panels stay inside 1280 x 960 and 2400 x 1080 too. The
trader's goods copy the shipped TraderItem template, so change that one first.
"""
import copy
import json
import os

from prefab_json import rect, stretch, image, binder, node, screen, write_prefab

UI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Prefab", "UI")

BACKDROP = [0, 0, 0, 0.6]
PANEL = [0.12, 0.13, 0.17, 1]
BLOCK = [0.18, 0.19, 0.25, 1]
BUTTON = [0.22, 0.36, 0.52, 1]
ACCENT = [0.85, 0.55, 0.2, 1]
GOLD = [0.96, 0.86, 0.55, 1]
WHITE = [1, 1, 1, 1]
CLEAR = [0, 0, 0, 0]
# The explore map's header height (gen_explore_map_screens.py), which the trader leaves in sight.
MAP_HEADER = 140
FONT = "Fonts/font_eu"


def text(value="", size=36, align="MiddleCenter", color=WHITE):
    return {"type": "Text", "properties": {"text": value, "fontSize": size, "alignment": align, "color": color,
                                           "raycastTarget": False, "font": FONT, "richText": False}}


def group():
    return {"type": "CanvasGroup", "properties": {}}


def label(name, key, w, h, x=0, y=0, size=36, align="MiddleCenter", color=WHITE):
    return node(name, [rect(w, h, x, y), text("", size, align, color), binder(key)])


def value(name, w, h, x=0, y=0, size=40, align="MiddleCenter", color=WHITE):
    return node(name, [rect(w, h, x, y), text("", size, align, color)])


def button(name, key, w, h, x, y, color=BUTTON, size=34):
    return node(name, [rect(w, h, x, y), image(color, raycast=True), {"type": "Button", "properties": {}}],
                [label("Label", key, w - 16, h, size=size)])


def based(n):
    """Marks a template root: the references of the components under it are written relative to it."""
    n["_base"] = True
    return n


def resolve(n, path="", base=""):
    """Rewrites every reference below the screen's root to the path from the root, as the prefab reads them."""
    if n.pop("_base", False):
        base = path
    for c in n.get("components", []):
        refs = c.get("references")
        if not refs or path == "":
            continue
        def full(r):
            if r in ("", "."):
                return base
            return base + "/" + r if base else r
        for k, v in refs.items():
            refs[k] = [full(r) for r in v] if isinstance(v, list) else full(v)
    for child in n.get("children", []):
        resolve(child, (path + "/" if path else "") + child["name"], base)


def write(name, data):
    resolve(data["root"])
    write_prefab(UI, name, data)


# --- the parts both result screens hold ---

def title(win_only):
    """The title: victory (with its effect point) and defeat, each with its wing pair, two win effects.

    Each wing pair stands in its title's group, so only the shown title's wings show; the wings are feathered
    and the win effects streaks of light (tile art shapes)."""
    def wings(kind, color):
        return [node("%sWing0" % kind, [rect(240, 90, -470, 0, pivot=(1, 0.5)),
                                        image(color, "Common/result_wing_%s_l" % kind.lower())]),
                node("%sWing1" % kind, [rect(240, 90, 470, 0, pivot=(0, 0.5)),
                                        image(color, "Common/result_wing_%s_r" % kind.lower())])]
    victory = node("VictoryGroup", [rect(700, 140)], wings("Win", WHITE) + [
        # Both banners are written by their screen: an endless run always ends lost ("Run over" with the
        # waves); an explore run is won at the map's end, its banner saying whether the final fight was won.
        node("Banner", [rect(940, 140), text("", 64, color=GOLD)] if win_only else
             [rect(700, 140), text("", 76, color=GOLD)]),
        node("effect_point", [rect(10, 10, 0, 0),
                              {"type": "EffectPoint", "properties": {"effectPath": "Prefab/VFX/Effect_UI_Victory01",
                                                                     "orderInLayer": 0}}]),
    ])
    children = [
        node("WinEffect0", [rect(300, 40, -420, 40), image(WHITE, "Common/result_ray")]),
        node("WinEffect1", [rect(300, 40, 420, 40), image(WHITE, "Common/result_ray")]),
    ]
    children.append(victory)
    if not win_only:
        children.append(node("DefeatGroup", [rect(700, 140), text("", 76, color=[0.85, 0.4, 0.4, 1]),
                                             binder("UI_BattleResult_Lose")], wings("Lose", WHITE), active=False))
    return node("Title", [rect(1400, 160, 0, 400)], children)


def reward_item(name, icon, x, key):
    # The label holds the longest of its languages' texts ("Kinh nghiệm", "Самоцветы") on one line with room
    # to spare: glyphs drawn at a small window's size run a few units wider than the layout measures them.
    return node(name, [rect(420, 80, x, 0)], [
        node("Icon", [rect(64, 64, -172, 0), image(WHITE, icon)]),
        label("Label", key, 210, 60, -33, 0, size=30),
        value("Value", 136, 60, 142, 0, size=40, color=GOLD),
    ])


def basic_rewards(extra=None):
    items = [reward_item("Exp", "Explore/level_icon_exp", -384, "UI_RunResult_Exp"),
             reward_item("Gem", "Common/icon_gem", 36, "UI_RunResult_Gem")]
    if extra:
        items.append(extra)
    return node("BasicRewards", [rect(1200, 90, 0, -17), image(BLOCK), group()], items)


def chip_template():
    return based(node("RoleChipTmpl", [rect(100, 100, -560, 0), image(WHITE, "Common/scene_card_bottom_level02"),
                                 {"type": "RoleChipView", "properties": {},
                                  "references": {"frameImg": ".", "iconImg": "Icon", "countTxt": "Count"}}], [
        node("Icon", [rect(80, 80, 0, 6), image(WHITE)]),
        node("Count", [rect(100, 34, 0, -34), text("", 26, color=GOLD)]),
    ], active=False))


def upgradable_template():
    # As wide as its longest text ("Улучшить!") needs at 20 (10 px in a 960 x 540 window), and still apart
    # from the next chip's mark (the chips stand 118 apart).
    return node("UpgradableTmpl", [rect(116, 34, -560, -68), image([0.2, 0.6, 0.3, 1])], [
        label("Label", "UI_RunResult_Upgradable", 116, 34, size=20),
    ], active=False)


def drop_group():
    # The blocks are drawn in order and stand where the entrance moves them (-17, -125, -255); each background
    # ends where the block above ends, so none lies over an earlier block's parts. The drops' background sits
    # below the group's centre to take the upgradable marks under the chips.
    return node("DropGroup", [rect(1200, 150, 0, -255), group()], [
        node("Back", [rect(1200, 140, 0, -15), image(BLOCK)]),
        # The title holds "Thẻ nhận được" on one line; the grid still takes eight chips.
        label("Title", "UI_RunResult_Drops", 240, 60, -470, 0, size=30),
        node("DropGrid", [rect(940, 110, 120, 8),
                          {"type": "HorizontalLayoutGroup", "properties": {"spacing": 18,
                                                                          "childAlignment": "MiddleLeft"}}]),
        label("NoDrop", "UI_RunResult_NoDrop", 940, 60, 120, 0, size=30),
        chip_template(),
        upgradable_template(),
    ])


def buttons():
    return node("ButtonGroup", [rect(1240, 110, 0, -420), group()], [
        button("RestartBtn", "UI_GameUP", 270, 96, -465, 0, color=ACCENT),
        button("BackLobbyBtn", "UI_BattleResult_Lobby", 270, 96, -155, 0),
        button("StatisticsBtn", "UI_RunResult_Statistics", 270, 96, 155, 0),
        button("EvaluateBtn", "UI_BattleResult_Store", 270, 96, 465, 0),
    ])


def statistics():
    rows = [("Hp", "ITEM_HP"), ("Level", "UI_RunResult_Level"), ("Coin", "UI_RunResult_Coin"),
            ("Income", "ITEM_Income"), ("Interest", "ITEM_Interest")]
    children = [label("Title", "UI_RunResult_Statistics", 640, 60, 0, 190, size=36, color=GOLD)]
    for i, (name, key) in enumerate(rows):
        y = 120 - i * 62
        children.append(label(name + "Label", key, 320, 56, -150, y, size=30, align="MiddleLeft"))
        children.append(value(name, 220, 56, 170, y, size=34, align="MiddleRight"))
    # The income's parts on two lines beneath the rows: one line overflows the panel at the widest pay.
    children.append(node("IncomeParts", [rect(660, 64, 0, -194), text("", 22, color=[0.8, 0.8, 0.8, 1])]))
    return based(node("StatisticsGroup", [rect(700, 460, 0, -30), image([0.08, 0.09, 0.12, 1], raycast=True),
                                    {"type": "ResultStatisticsGroup", "properties": {},
                                     "references": {"hpTxt": "Hp", "levelTxt": "Level", "coinTxt": "Coin",
                                                    "incomeTxt": "Income", "interestTxt": "Interest",
                                                    "incomePartsTxt": "IncomeParts"}}],
                children))


def shared_refs(prefix):
    p = prefix
    return {
        "victoryGroup": p + "Title/VictoryGroup",
        "winWings": [p + "Title/VictoryGroup/WinWing0", p + "Title/VictoryGroup/WinWing1"],
        "winEffects": [p + "Title/WinEffect0", p + "Title/WinEffect1", p + "Title/VictoryGroup/effect_point"],
        "frameGroup": p[:-1],
        "basicRewardGroup": p + "Body/BasicRewards",
        "rewardLines": p + "Body/RewardLines",
        "dropGroup": p + "Body/DropGroup",
        "buttonGroup": p + "ButtonGroup",
        "expTxt": p + "Body/BasicRewards/Exp/Value",
        "gemTxt": p + "Body/BasicRewards/Gem/Value",
        "restartBtn": p + "ButtonGroup/RestartBtn",
        "backToLobbyBtn": p + "ButtonGroup/BackLobbyBtn",
        "evaluateBtn": p + "ButtonGroup/EvaluateBtn",
        "statisticsBtn": p + "ButtonGroup/StatisticsBtn",
        "statisticsGroup": p + "StatisticsGroup",
        "dropGrid": p + "Body/DropGroup/DropGrid",
        "roleChipViewTmpl": p + "Body/DropGroup/RoleChipTmpl",
        "noDropTxt": p + "Body/DropGroup/NoDrop",
        "upgradableTmpl": p + "Body/DropGroup/UpgradableTmpl",
    }


def result_screen(name, win_only, reward_lines, extra_reward=None, panel_extra=None):
    body = node("Body", [rect(1300, 700, 0, 170)], [basic_rewards(extra_reward), reward_lines, drop_group()])
    panel_children = [title(win_only)] + (panel_extra or []) + [body, buttons(), statistics()]
    panel = node("Panel", [rect(1500, 1000), image(PANEL), group()], panel_children)
    frame = node("Frame", [stretch(), image(BACKDROP, raycast=True)], [panel])
    return frame


def explore_result():
    lines = []
    for i in range(3):
        lines.append(based(node("Line%d" % i, [rect(900, 40, 0, 42 - 42 * i), group(),
                                         {"type": "RewardLevelTxt",
                                          "properties": {"reachedSprite": "Explore/level_map_icon_complete03",
                                                         "unreachedSprite": "Explore/level_map_icon_unknown"},
                                          "references": {"text": "Text", "icon": "Icon", "canvasGroup": "."}}], [
            node("Icon", [rect(36, 36, -420, 0), image(WHITE, "Explore/level_map_icon_unknown")]),
            node("Text", [rect(800, 40, 20, 0), text("", 28, "MiddleLeft")]),
        ])))
    reward_lines = node("RewardLines", [rect(1200, 150, 0, -125), image(BLOCK), group()], lines)
    icons = node("LevelIcons", [rect(400, 80, 0, 300)], [
        node("Icon%d" % k, [rect(64, 64, -100 + 100 * k, 0), image(WHITE, "Explore/level_map_icon_complete03")])
        for k in range(3)])
    frame = result_screen("ExploreResultUI", False, reward_lines, panel_extra=[icons])
    refs = shared_refs("Frame/Panel/")
    refs.update({
        "titleTxt": "Frame/Panel/Title/VictoryGroup/Banner",
        "defeatGroup": "Frame/Panel/Title/DefeatGroup",
        "loseWings": ["Frame/Panel/Title/DefeatGroup/LoseWing0", "Frame/Panel/Title/DefeatGroup/LoseWing1"],
        "rewardLevelIcons": ["Frame/Panel/LevelIcons/Icon%d" % k for k in range(3)],
        "rewardLevelTxts": ["Frame/Panel/Body/RewardLines/Line%d" % i for i in range(3)],
    })
    return screen("ExploreResultUI", {"UIStack": "StackTop", "UIType": "TypeModelStay"}, refs, [frame])


def endless_result():
    wave = node("Wave", [rect(340, 80, 430, 0)], [
        label("Label", "UI_RunResult_Waves", 180, 60, -80, 0, size=30),
        value("Value", 140, 60, 100, 0, size=40, color=GOLD),
    ])
    star_view = based(node("RoleStarTmpl", [rect(90, 96, -560, 0), image(WHITE, "Common/scene_card_bottom_level02"),
                                      {"type": "RoleStarView", "properties": {},
                                       "references": {"frameImg": ".", "iconImg": "Icon", "startList": "Stars",
                                                      "starTmpl": "Star"}}], [
        node("Icon", [rect(72, 72, 0, 8), image(WHITE)]),
        node("Stars", [rect(90, 22, 0, -38), {"type": "HorizontalLayoutGroup", "properties": {"spacing": 2}}]),
        node("Star", [rect(20, 20), image(GOLD, "Explore/level_map_icon_complete03")], active=False),
    ], active=False))
    reward_lines = node("RewardLines", [rect(1200, 150, 0, -125), image(BLOCK), group()], [
        node("GemBonus", [rect(1100, 44, 0, 52), text("", 30, "MiddleLeft", GOLD)]),
        node("RoleGroup", [rect(1100, 100, 0, -22),
                           {"type": "HorizontalLayoutGroup", "properties": {"spacing": 14,
                                                                           "childAlignment": "MiddleLeft"}}]),
        star_view,
    ])
    frame = result_screen("EndlessResultUI", True, reward_lines, extra_reward=wave)
    refs = shared_refs("Frame/Panel/")
    refs.update({
        "waveTxt": "Frame/Panel/Body/BasicRewards/Wave/Value",
        "titleTxt": "Frame/Panel/Title/VictoryGroup/Banner",
        "exploreGemPercTxt": "Frame/Panel/Body/RewardLines/GemBonus",
        "roleGroup": "Frame/Panel/Body/RewardLines/RoleGroup",
        "roleStarViewTmpl": "Frame/Panel/Body/RewardLines/RoleStarTmpl",
    })
    return screen("EndlessResultUI", {"UIStack": "StackTop", "UIType": "TypeModelStay"}, refs, [frame])


def trader():
    item = json.load(open(os.path.join(UI, "TraderItem.prefab.json"), encoding="utf-8"))["root"]
    slots = []
    for i in range(5):
        slot = copy.deepcopy(item)
        slot["name"] = "Item%d" % i
        slot["components"][0]["properties"]["anchoredPosition"] = [-600 + 300 * i, -20]
        slot["components"][0]["properties"]["anchorMin"] = [0.5, 0.5]
        slot["components"][0]["properties"]["anchorMax"] = [0.5, 0.5]
        slots.append(based(slot))
    ad = node("ShowADGroup", [rect(420, 100, 420, -370)], [
        node("ShowRewardAdsBtn", [rect(420, 100), image(ACCENT, raycast=True), {"type": "Button", "properties": {}}], [
            node("Icon", [rect(56, 56, -160, 0), image(WHITE, "Battle/scene_icon_coin")]),
            label("Label", "UI_Trader_AdOffer", 316, 90, 34, 0, size=30),
        ]),
    ], active=False)
    # The trader stands over the explore map, whose header (140 high at the top) keeps the run's income,
    # interest, level, life and coins in sight and its Settings button in reach (to leave the run or give it
    # up at a trader as elsewhere): the panel, the screen's dimmed backdrop and a clear frame that keeps the
    # player's hand off the map's nodes all stay below the header.
    panel = node("Panel", [rect(1600, 900, 0, 0), image(PANEL)], [
        # The title stands high enough that a good's tip, rising from its picture, stays below its words.
        node("Title", [rect(1400, 80, 0, 405), text("", 54, color=GOLD)]),
        node("Desc", [rect(1400, 100, 0, 260), text("", 32)]),
        node("Goods", [rect(1560, 420, 0, -50)], slots),
        button("FinishBtn", "UI_Trader_Finish", 360, 100, -300, -370, color=BUTTON, size=38),
        ad,
    ])
    below_header = rect(0, -MAP_HEADER, 0, -MAP_HEADER // 2, amin=(0, 0), amax=(1, 1))
    frame = node("Frame", [below_header, image(CLEAR, raycast=True)], [panel])
    refs = {
        "titleTxt": "Frame/Panel/Title",
        "desTxt": "Frame/Panel/Desc",
        "showADGroup": "Frame/Panel/ShowADGroup",
        "items": ["Frame/Panel/Goods/Item%d" % i for i in range(5)],
        "finishBtn": "Frame/Panel/FinishBtn",
        "showRewardAdsBtn": "Frame/Panel/ShowADGroup/ShowRewardAdsBtn",
    }
    return screen("TraderUI", {"UIStack": "StackNormal", "UIType": "TypeModelStay", "backdropTop": MAP_HEADER},
                  refs, [frame])


if __name__ == "__main__":
    write("ExploreResultUI", explore_result())
    write("EndlessResultUI", endless_result())
    write("TraderUI", trader())
