#!/usr/bin/env python3
"""Writes the home screens' templates into data/Prefab/UI (Python 3 standard library).

Run it after changing a layout here and commit what it writes. Layouts are at the
1920 x 1080 reference; anchors keep them inside 1280 x 960 and 2400 x 1080 too.
"""
import os

from prefab_json import rect, stretch, image, binder, node, write_prefab, fit_min

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Prefab", "UI")

PANEL = [0.12, 0.13, 0.17, 1]
# The home screen's own colours: a dusk violet, told apart from the loading screen's near-black.
HOME_BACK = [0.15, 0.12, 0.25, 1]
HOME_PANEL = [0.22, 0.17, 0.34, 1]
BUTTON = [0.22, 0.36, 0.52, 1]
ACCENT = [0.85, 0.55, 0.2, 1]
WHITE = [1, 1, 1, 1]
GOLD = [1, 0.82, 0.3, 1]


def text(value="", size=36, align="MiddleCenter", color=WHITE):
    # Best fit: where a language's word is wider than the box at this size (Russian "Настройки" in the
    # currency bar's button), the text shrinks until the word stands whole on a line.
    props = {"text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if fit_min(size) < size:
        props["bestFitMinSize"] = fit_min(size)
    return {"type": "Text", "properties": props}


def label(key, w, h, size=36, x=0, y=0, align="MiddleCenter"):
    return node("Label", [rect(w, h, x, y), text("", size, align), binder(key)])


# Wide enough for the longest language's word (Russian "Закрыть"); kept to the right edge it had at 120.
CLOSE_W = 180


def button(name, key, w, h, x, y, anchor=(0.5, 0.5), color=BUTTON, icon=None, size=36, kind="Button",
           icon_size=None):
    children = []
    if icon:
        # The icon 12 in from the left edge, the label from 6 past it to 6 before the right edge: letters that
        # fill the label's box stay clear of the picture.
        side = icon_size or h - 24
        left = -w / 2 + 12 + side + 6
        children.append(node("Icon", [rect(side, side, -w / 2 + 12 + side / 2, 0), image(WHITE, icon)]))
        children.append(label(key, w / 2 - 6 - left, h, size, (left + w / 2 - 6) / 2))
    elif key:
        children.append(label(key, w, h, size))
    comp = {"type": kind, "properties": {}}
    return node(name, [rect(w, h, x, y, amin=anchor), image(color, raycast=True), comp], children)


def screen(name, props, refs, children, components=None):
    comps = [stretch(), {"type": name, "properties": props, "references": refs}] + (components or [])
    return {"format": 1, "root": node(name, comps, children)}


# The lobby's bottom row: its labels' one size and its icons' side.
BAR, BAR_ICON = 26, 70


def start_ui():
    top_left, top_right = (0, 1), (1, 1)
    bottom = (0.5, 0)
    children = [
        node("Background", [stretch(), image(HOME_BACK)]),
        # The player's panel: "Player" over the account level, which opens the chapters ("Lv.3", the experience
        # bar and "120/300"). A tap tells what the level does; a debug build's long press opens the debug panel.
        node("PlayerBtn", [rect(420, 120, 240, -90, amin=top_left), image(HOME_PANEL, raycast=True),
                           {"type": "LongTouchButton", "properties": {}}, {"type": "Button", "properties": {}}], [
            node("Label", [rect(400, 50, 0, 30), text("", 32), binder("UI_Home_Player")]),
            node("LevelBar", [rect(400, 50, 0, -28), {
                "type": "CommonPlayerLevelBar", "references": {
                    "levelTxt": "PlayerBtn/LevelBar/Level", "expTxt": "PlayerBtn/LevelBar/Exp",
                    "expSlider": "PlayerBtn/LevelBar/Slider"}}], [
                node("Level", [rect(100, 46, -148, 0), text("", 30)]),
                node("Slider", [rect(160, 22, -8, 0), image([0.1, 0.1, 0.14, 1]),
                                {"type": "Slider", "properties": {"minValue": 0, "maxValue": 1, "value": 0,
                                                                  "interactable": False}}], [
                    node("Fill", [stretch(), image([0.35, 0.6, 1, 1])]),
                ]),
                node("Exp", [rect(120, 46, 138, 0), text("", 28)]),
            ]),
        ]),
        # The explore stars have a star of their own (the gems' counter shows the gem).
        node("StarGroup", [rect(360, 90, 650, -90, amin=top_left), image(HOME_PANEL)], [
            node("Icon", [rect(64, 64, -130, 0), image(GOLD, "Explore/level_map_icon_complete03")]),
            node("Label", [rect(200, 80, 10, 0), text("", 30), binder("UI_Home_ExploreStars")]),
            node("Value", [rect(90, 80, 130, 0), text("0", 40)]),
        ]),
        button("RankBtn", "UI_Home_Rank", 220, 90, -560, -90, top_right),
        button("ContactBtn", "UI_Home_Contact", 220, 90, -320, -90, top_right),
        node("ModeGroup", [rect(1200, 420, 0, 40)], [
            # The art leaves a line between it and the button: the saved run (Explore), the mode's motto (Endless).
            node("Explore", [rect(560, 400, -310, 0), image(HOME_PANEL)], [
                node("Art", [rect(440, 200, 0, 92), image(WHITE, "Chapter/Chapter_1")]),
                # Two lines for the saved run where a language needs them ("Run in progress: Chapter 1: Misty
                # Forest, step 3").
                node("Run", [rect(540, 66, 0, -44), text("", 24, color=GOLD)], active=False),
                button("ExploreBtn", "UI_Home_Explore", 400, 100, 0, -130, color=ACCENT, size=44),
                button("ExploreHelp", "UI_Home_Help", 70, 70, 240, 160, size=40),
            ]),
            node("Endless", [rect(560, 400, 310, 0), image(HOME_PANEL)], [
                node("Art", [rect(440, 200, 0, 92), image(WHITE, "Chapter/Chapter_3")]),
                # The card's motto; a saved run's line takes its place (the endless button resumes that run).
                node("Wave", [rect(520, 40, 0, -57), text("", 28), binder("UI_Home_EndlessWave")]),
                node("Run", [rect(540, 40, 0, -57), text("", 28, color=GOLD)], active=False),
                button("EndlessBtn", "UI_Home_Endless", 400, 100, 0, -130, color=ACCENT, size=44),
                button("EndlessHelp", "UI_Home_Help", 70, 70, 240, 160, size=40),
            ]),
        ]),
        node("SideGroup", [rect(320, 400, -200, 40, amin=(1, 0.5))], [
            button("NewPackBtn", "UI_Home_NewPack", 300, 110, 0, 120, icon="Shop/icon_Shop_Pack_Middle", size=32),
            node("AdGroup", [rect(300, 110, 0, -20)], [
                button("AdBtn", "UI_Home_AdPack", 300, 110, 0, 0, color=ACCENT, icon="Shop/icon_Shop_Pack_Middle",
                       size=32),
            ]),
        ]),
        # One size for the whole row in every language, so no label stands smaller than its neighbours: 26
        # holds the longest word ("Самоцветы") whole beside a 70 px icon.
        node("BottomBar", [rect(0, 150, 0, 75, amin=(0, 0), amax=(1, 0)), image(HOME_PANEL)], [
            button("UnitsBtn", "UI_Home_Units", 250, 110, -675, 0, bottom, icon="Role/icon_SwordMan", size=BAR,
                   icon_size=BAR_ICON),
            button("TalentsBtn", "UI_Home_Talents", 250, 110, -405, 0, bottom, icon="Talent/icon_Talent_Attack",
                   size=BAR, icon_size=BAR_ICON),
            button("StoreBtn", "UI_Home_Store", 250, 110, -135, 0, bottom, icon="Shop/icon_Shop_Coin_Large",
                   size=BAR, icon_size=BAR_ICON),
            button("BackpackBtn", "UI_Home_Backpack", 250, 110, 135, 0, bottom, size=BAR),
            button("CoinBtn", "UI_Home_Coin", 250, 110, 405, 0, bottom, icon="Common/icon_coin", size=BAR,
                   icon_size=BAR_ICON),
            button("GemBtn", "UI_Home_Gem", 250, 110, 675, 0, bottom, icon="Common/icon_gem", size=BAR,
                   icon_size=BAR_ICON),
        ]),
        button("RuneBtn", "UI_Home_Rune", 220, 90, -800, -90, top_right),
        currency_bar(),
    ]
    # Bottom-bar buttons are placed from the bar's centre.
    for b in children[7]["children"]:
        b["components"][0]["properties"]["anchorMin"] = [0.5, 0.5]
        b["components"][0]["properties"]["anchorMax"] = [0.5, 0.5]
    refs = {
        "contactBtn": "ContactBtn", "newPackBtn": "SideGroup/NewPackBtn", "adGroup": "SideGroup/AdGroup",
        "rankBtn": "RankBtn", "adBtn": "SideGroup/AdGroup/AdBtn", "playerBtn": "PlayerBtn",
        "playerInfoBtn": "PlayerBtn",
        "endlessWaveText": "ModeGroup/Endless/Wave", "exploreStarText": "StarGroup/Value",
        "exploreRunText": "ModeGroup/Explore/Run", "endlessRunText": "ModeGroup/Endless/Run",
        "endlessHelp": "ModeGroup/Endless/EndlessHelp", "exploreHelp": "ModeGroup/Explore/ExploreHelp",
        "exploreBtn": "ModeGroup/Explore/ExploreBtn", "endlessBtn": "ModeGroup/Endless/EndlessBtn",
        "unitsBtn": "BottomBar/UnitsBtn", "talentsBtn": "BottomBar/TalentsBtn", "storeBtn": "BottomBar/StoreBtn",
        "backpackBtn": "BottomBar/BackpackBtn", "coinBtn": "BottomBar/CoinBtn", "gemBtn": "BottomBar/GemBtn",
        "runeBtn": "RuneBtn",
    }
    return screen("StartUI", {"UIStack": "StackNormal", "UIType": "TypeNormal"}, refs, children)


def tab(name, key, w, h, x, y, icon=None):
    inner = [node("Back", [stretch(), image(PANEL)]), label(key, w - 20, h, 32)]
    if icon:
        # The label from 6 past the icon to 6 before the right edge ("Бесконечный" clear of its picture).
        inner.append(node("Icon", [rect(48, 48, -w / 2 + 36, 0), image(WHITE, icon)]))
        inner[1]["components"][0]["properties"]["sizeDelta"] = [w - 72, h]
        inner[1]["components"][0]["properties"]["anchoredPosition"] = [30, 0]
    return node(name, [rect(w, h, x, y), image([0, 0, 0, 0], raycast=True), {"type": "Toggle", "properties": {}}],
                [node("Inner", [stretch()], inner)])


def game_guide_ui():
    main_keys = ["UI_Guide_Tab_Basics", "UI_Guide_Tab_Explore", "UI_Guide_Tab_Endless", "UI_Guide_Tab_Roles"]
    icons = ["Talent/icon_Talent_Attack", "Chapter/Chapter_1", "Chapter/Chapter_3", "Role/icon_SwordMan"]
    sub_keys = ["UI_Guide_Sub_Board", "UI_Guide_Sub_Shop", "UI_Guide_Sub_Fates"]
    main_tabs = [tab("Tab%d" % i, k, 300, 90, -480 + 320 * i, 0, icons[i]) for i, k in enumerate(main_keys)]
    sub_tabs = [tab("Sub%d" % i, k, 260, 70, -290 + 290 * i, 0) for i, k in enumerate(sub_keys)]
    frame = node("Frame", [rect(1500, 900), image(PANEL, raycast=True), {"type": "CanvasGroup", "properties": {}}], [
        node("Title", [rect(800, 80, 0, 400), text("", 44), binder("UI_Guide_Title")]),
        button("CloseBtn", "UI_Close", CLOSE_W, 70, 660 - (CLOSE_W - 120) // 2, 400),
        node("Tabs", [rect(1300, 90, 0, 300)], main_tabs),
        node("ContentRoot1", [rect(1400, 620, 0, -90), image([0.09, 0.1, 0.13, 1])], [
            node("Viewport", [stretch()], [
                node("Content", [rect(0, 620, 0, 0, amin=(0, 1), amax=(1, 1), pivot=(0.5, 1))], [
                    node("Desc", [rect(-80, 560, 0, -20, amin=(0, 1), amax=(1, 1), pivot=(0.5, 1)),
                                  text("", 32, "UpperLeft")]),
                ]),
            ]),
        ], active=False),
        node("ContentRoot2", [rect(1400, 620, 0, -90)], [
            node("SubTabs", [rect(900, 70, 0, 270)], sub_tabs),
            node("Content2", [rect(1400, 520, 0, -50)]),
        ]),
    ])
    refs = {
        "closeBtn": "Frame/CloseBtn",
        "toggleList": ["Frame/Tabs/Tab%d" % i for i in range(len(main_keys))],
        "subToggleList": ["Frame/ContentRoot2/SubTabs/Sub%d" % i for i in range(len(sub_keys))],
        "scrollContentDesc": "Frame/ContentRoot1/Viewport/Content/Desc",
        "scrollContent": "Frame/ContentRoot1/Viewport/Content",
        "contentRoot1": "Frame/ContentRoot1", "contentRoot2": "Frame/ContentRoot2",
        "content2": "Frame/ContentRoot2/Content2",
    }
    props = {"UIStack": "StackNormal", "UIType": "TypeModel",
             "selected": [1, 0.85, 0.35, 1], "noSelected": [0.75, 0.75, 0.78, 1],
             "descTextIdList": ["", "UI_Guide_Desc_Explore", "UI_Guide_Desc_Endless", "UI_Guide_Desc_Roles"]}
    return screen("GameGuideUI", props, refs, [frame])


def guide_sub_page(number, icon):
    key = "UI_Guide_Page_%d" % number
    return {"format": 1, "root": node("GameGuideSubPage%d" % number, [stretch()], [
        node("Art", [rect(256, 256, -450, 0), image(WHITE, icon)]),
        node("Text", [rect(800, 480, 180, 0), text("", 32, "UpperLeft"), binder(key)]),
    ])}


def contact_us_ui():
    frame = node("Frame", [rect(1000, 640), image(PANEL, raycast=True), {"type": "CanvasGroup", "properties": {}}], [
        node("Title", [rect(800, 80, 0, 260), text("", 44), binder("UI_Home_Contact")]),
        button("CloseBtn", "UI_Close", CLOSE_W, 70, 420 - (CLOSE_W - 120) // 2, 260),
        node("WcGroup", [rect(900, 200, 0, 60), image([0.18, 0.2, 0.26, 1])], [
            node("Text", [rect(860, 180), text("", 32), binder("UI_Contact_Group")]),
        ]),
        button("FbGoBtn", "UI_Contact_Community", 520, 100, 0, -180, color=ACCENT, size=36),
    ])
    refs = {"closeBtn": "Frame/CloseBtn", "wcGroup": "Frame/WcGroup", "fbGoBtn": "Frame/FbGoBtn"}
    return screen("ContactUsUI", {"UIStack": "StackNormal", "UIType": "TypeModel"}, refs, [frame])


def slider(name, key, y):
    # The switch shows its off-state image in plain white, so that image is a faint veil (its alpha
    # group), never a solid block; the screen colours the track and writes the state beside it.
    track = node(name, [rect(200, 70, 220, y), image([0.3, 0.3, 0.36, 1], raycast=True), {"type": "Button", "properties": {}},
                        {"type": "SliderButton", "references": {
                            "handler": "Frame/%s/Handle" % name, "closeImg": "Frame/%s/Off" % name,
                            "leftPos": "Frame/%s/Left" % name, "rightPos": "Frame/%s/Right" % name}}], [
        node("Off", [stretch(), image(WHITE), {"type": "CanvasGroup", "properties": {"alpha": 0.12}}]),
        node("Left", [rect(10, 10, -65, 0)]),
        node("Right", [rect(10, 10, 65, 0)]),
        node("Handle", [rect(66, 66, 65, 0), image([0.92, 0.92, 0.95, 1])]),
    ])
    return [node(name + "Label", [rect(400, 70, -150, y), text("", 36, "MiddleLeft"), binder(key)]), track,
            node(name + "State", [rect(140, 70, 400, y), text("", 32, "MiddleLeft")])]


def setting_ui():
    children = [
        node("Title", [rect(800, 80, 0, 320), text("", 44), binder("UI_Setting_Title")]),
        button("CloseBtn", "UI_Close", CLOSE_W, 70, 420 - (CLOSE_W - 120) // 2, 320),
        button("GiftSpot", None, 90, 90, -420, 320, color=[0, 0, 0, 0]),
    ]
    children += slider("MusicSlider", "UI_Setting_Music", 180)
    children += slider("AudioSlider", "UI_Setting_Sound", 80)
    children += slider("ColorSlider", "UI_Setting_ColorAssist", -20)
    children += [
        button("RestartBtn", None, 360, 90, -200, -200, color=ACCENT),
        button("ReturnLobbyBtn", "UI_Setting_ReturnLobby", 360, 90, 200, -200),
        node("IosDetailGroup", [rect(800, 90, 0, -300)], [
            button("PrivacyBtn", "UI_Setting_Privacy", 360, 80, -200, 0),
            button("ServiceBtn", "UI_Setting_Terms", 360, 80, 200, 0),
        ]),
    ]
    children[-3]["children"].append(node("Label", [rect(360, 90), text("", 36)]))
    frame = node("Frame", [rect(1000, 760), image(PANEL, raycast=True), {"type": "CanvasGroup", "properties": {}}],
                 children)
    refs = {
        "musicSliderButton": "Frame/MusicSlider", "audioSliderButton": "Frame/AudioSlider",
        "colorSliderButton": "Frame/ColorSlider", "restartBtn": "Frame/RestartBtn",
        "restartTxt": "Frame/RestartBtn/Label", "returnLobbyBtn": "Frame/ReturnLobbyBtn",
        "iosDetailGroup": "Frame/IosDetailGroup", "iosPrivacyBtn": "Frame/IosDetailGroup/PrivacyBtn",
        "iosServiceBtn": "Frame/IosDetailGroup/ServiceBtn", "restartButton": "Frame/RestartBtn",
        "returnLobbyButton": "Frame/ReturnLobbyBtn", "giftSpot": "Frame/GiftSpot", "closeBtn": "Frame/CloseBtn",
        "musicStateTxt": "Frame/MusicSliderState", "audioStateTxt": "Frame/AudioSliderState",
        "colorStateTxt": "Frame/ColorSliderState",
    }
    return screen("SettingUI", {"UIStack": "StackNormal", "UIType": "TypeModel"}, refs, [frame])


def hlayout(spacing):
    return {"type": "HorizontalLayoutGroup", "properties": {"spacing": spacing, "childAlignment": "MiddleCenter"}}


def currency_bar():
    """The lobby's top bar: the gem count and the settings, cloud save and guide buttons."""
    return node("CurrencyBar", [rect(620, 90, -330, -200, amin=(1, 1)), image(HOME_PANEL), {
        "type": "CommonCurrencyBar", "references": {
            "gemCountTxt": "CurrencyBar/Gems/Value", "settingBtn": "CurrencyBar/SettingBtn",
            "cloudBtn": "CurrencyBar/CloudBtn", "gameGuidBtn": "CurrencyBar/GuideBtn",
            "guidPop": "CurrencyBar/GuidePop"}}], [
        # Every button stands inside the bar (620 wide: x from -310 to 310), the guide's 5 px from its edge.
        node("Gems", [rect(180, 80, -215, 0)], [
            node("Icon", [rect(56, 56, -55, 0), image(WHITE, "Common/icon_gem")]),
            node("Value", [rect(110, 70, 35, 0), text("0", 34, "MiddleLeft")]),
        ]),
        # One size for the three in every language: 22 holds "Настройки" and "Hướng dẫn" whole on a line.
        button("SettingBtn", "UI_Home_Settings", 130, 70, -35, 0, size=22),
        button("CloudBtn", "UI_Home_Cloud", 130, 70, 105, 0, size=22),
        button("GuideBtn", "UI_Home_Guide", 130, 70, 240, 0, size=22),
        # Under the guide button, its right edge on the bar's, so it stays in the window; two lines of room.
        node("GuidePop", [rect(320, 84, 150, -92), image(ACCENT)], [
            node("Label", [rect(308, 78), text("", 24), binder("UI_Home_GuidePop")]),
        ], active=False),
    ])


def cloud_save_ui():
    check = node("AutoBackupBtn", [rect(440, 80, 0, -235), image(BUTTON, raycast=True),
                                   {"type": "Button", "properties": {}}], [
        node("Box", [rect(56, 56, -170, 0), image([0.1, 0.1, 0.14, 1])], [
            node("CheckMark", [rect(40, 40), image(ACCENT)]),
        ]),
        node("Label", [rect(340, 80, 40, 0), text("", 34, "MiddleLeft"), binder("UI_Cloud_AutoBackup")]),
    ])
    common = node("CommonNode", [stretch()], [
        button("SaveBtn", "UI_Cloud_Save", 440, 120, -250, 70, color=ACCENT, size=38),
        button("ReadBtn", "UI_Cloud_Read", 440, 120, 250, 70, color=ACCENT, size=38),
        button("RevertBtn", "UI_Revoke", 440, 90, 0, -100, size=34),
        check,
    ])
    # The countdown stands on the yes button it unlocks, right of the label ("OK 3", "OK 2", "OK 1", then
    # "OK"): beside the button a bare number told the player nothing.
    yes_button = button("YesBtn", "UI_Confirm", 320, 90, 200, -225, color=ACCENT)
    yes_button["children"] = [label("UI_Confirm", 200, 90), node("TimeLeft", [rect(60, 80, 120, 0), text("", 36)])]
    confirm = node("WarringNode", [stretch()], [
        node("FromIcon", [rect(150, 150, -250, 170), image(WHITE)]),
        # The arrow from the save that is read to the one it replaces: a drawn arrow, not a bar and a box.
        node("Arrow", [rect(220, 82, 0, 170), image(WHITE, "Common/icon_arrow")]),
        node("ToIcon", [rect(150, 150, 250, 170), image(WHITE)]),
        node("Question", [rect(940, 60, 0, 40), text("", 40)]),
        node("Warning", [rect(940, 90, 0, -40), text("", 30, color=[1, 0.55, 0.5, 1])]),
        node("SaveTime", [rect(940, 50, 0, -115), text("", 28, color=[0.8, 0.8, 0.85, 1])]),
        button("CancelBtn", "UI_Cancel", 320, 90, -200, -225),
        yes_button,
    ], active=False)
    frame = node("Frame", [rect(1100, 720), image(PANEL, raycast=True), {"type": "CanvasGroup", "properties": {}}], [
        node("Title", [rect(800, 80, 0, 305), text("", 44), binder("UI_Cloud_Title")]),
        button("CloseBtn", "UI_Close", CLOSE_W, 70, 470 - (CLOSE_W - 120) // 2, 305),
        common,
        confirm,
    ])
    refs = {
        "warringText1": "Frame/WarringNode/Question", "warringText2": "Frame/WarringNode/Warning",
        "arrow_cloud_to_local": "Frame/WarringNode/Arrow", "commonNode": "Frame/CommonNode",
        "warringNode": "Frame/WarringNode", "timeLeft": "Frame/WarringNode/YesBtn/TimeLeft",
        "cloudDataSaveTime": "Frame/WarringNode/SaveTime", "revertBtn": "Frame/CommonNode/RevertBtn",
        "saveBtn": "Frame/CommonNode/SaveBtn", "readBtn": "Frame/CommonNode/ReadBtn", "closeBtn": "Frame/CloseBtn",
        "cancelBtn": "Frame/WarringNode/CancelBtn", "yesBtn": "Frame/WarringNode/YesBtn",
        "from_icon": "Frame/WarringNode/FromIcon", "to_icon": "Frame/WarringNode/ToIcon",
        "autoBackupCheckMark": "Frame/CommonNode/AutoBackupBtn/Box/CheckMark",
        "autoBackupBtn": "Frame/CommonNode/AutoBackupBtn",
    }
    # No cloud or device picture of their own yet: the spirit stands in for the cloud, a book for the save here.
    props = {"UIStack": "StackNormal", "UIType": "TypeModel",
             "cloud_img": "Fate/icon_Fate_Spirit", "local_image": "Shop/icon_Shop_Pack_Small"}
    return screen("CloudSaveUI", props, refs, [frame])


def newer_reward_ui():
    item = node("RewardItemTmpl", [rect(190, 290, 0, -400), image(HOME_PANEL), {
        "type": "NewerRewardItem", "references": {
            "image": "Frame/RewardItemTmpl/Icon", "numTxt": "Frame/RewardItemTmpl/Num",
            "desc": "Frame/RewardItemTmpl/Desc", "starContent": "Frame/RewardItemTmpl/Stars",
            "starTmpl": "Frame/RewardItemTmpl/StarTmpl"}}], [
        node("Icon", [rect(120, 120, 0, 60), image(WHITE)]),
        node("Stars", [rect(170, 30, 0, -18), hlayout(4)]),
        node("StarTmpl", [rect(26, 26, 0, -18), image(ACCENT)], active=False),
        node("Num", [rect(170, 44, 0, -62), text("", 34)]),
        node("Desc", [rect(184, 56, 0, -116), text("", 22)]),
    ], active=False)
    frame = node("Frame", [rect(1360, 760), image(PANEL, raycast=True), {"type": "CanvasGroup", "properties": {}}], [
        # The title carries the help's count ("1 of 2"): the screen writes it.
        node("Title", [rect(900, 80, 0, 320), text("", 44)]),
        node("Tip", [rect(1200, 90, 0, 225), text("", 32), binder("UI_Newer_Tip")]),
        node("RewardContent", [rect(1300, 300, 0, 20), hlayout(20)]),
        item,
        button("ClaimBtn", "UI_Newer_Claim", 380, 100, 0, -290, color=ACCENT, size=40),
    ])
    refs = {"title": "Frame/Title", "tip": "Frame/Tip", "button": "Frame/ClaimBtn", "rewardItemTmpl": "Frame/RewardItemTmpl",
            "rewardContent": "Frame/RewardContent"}
    # The claim is the only way out: a press beside the panel must not close it while the round waits.
    return screen("NewerRewardUI", {"UIStack": "StackNormal", "UIType": "TypeModelStay"}, refs, [frame])


def write(name, doc):
    path = write_prefab(ROOT, name, doc)
    if path:
        print("wrote", path)


def main():
    write("StartUI", start_ui())
    write("GameGuideUI", game_guide_ui())
    write("ContactUsUI", contact_us_ui())
    write("SettingUI", setting_ui())
    write("CloudSaveUI", cloud_save_ui())
    write("NewerRewardUI", newer_reward_ui())
    for number, icon in ((1, "Fate/icon_Fate_Beast"), (2, "Shop/icon_Shop_Coin_Large"), (3, "Fate/icon_Fate_Assassin")):
        write("GameGuideSubPage%d" % number, guide_sub_page(number, icon))


if __name__ == "__main__":
    main()
