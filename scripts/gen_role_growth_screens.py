#!/usr/bin/env python3
"""Writes the deck selection, role growth, role upgrade and new role templates into data/Prefab/UI
(Python 3 standard library).

Run it after changing a layout here and commit what it writes. Layouts are at the
1920 x 1080 reference; each screen's frame is centred so it stays inside 1280 x 960 and 2400 x 1080.
"""
import os

from prefab_json import rect, stretch, image, binder, node, screen, write_prefab

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Prefab", "UI")

PANEL = [0.13, 0.14, 0.19, 1]
INNER = [0.19, 0.2, 0.27, 1]
BUTTON = [0.22, 0.36, 0.52, 1]
ACCENT = [0.85, 0.55, 0.2, 1]
GOLD = [0.95, 0.78, 0.3, 1]
WHITE = [1, 1, 1, 1]
DIM = [0.8, 0.78, 0.72, 1]
ENTRY = [0.27, 0.29, 0.38, 1]
CLEAR = [0, 0, 0, 0]

# Property panel rows: (reference, property number for its label).
PROPERTY_ROWS = [("healthTxt", 1), ("attackTxt", 40), ("armorTxt", 41), ("dodgeTxt", 48),
                 ("criticalDmgTxt", 46), ("attackSpeedTxt", 11), ("attackRangeTxt", 10), ("criticalTxt", 45)]
STARS = 3
PROPERTY_ROW_STEP = 107


# The shadow the role's picture stands on: a dark tint of a soft streak.
PLINTH_SHADOW = [0.04, 0.04, 0.07, 0.75]

def text(value="", size=36, align="MiddleCenter", color=WHITE, rich=True):
    p = {"text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if not rich:
        p["richText"] = False
    return {"type": "Text", "properties": p}


def label(key, w, h, size=36, x=0, y=0, align="MiddleCenter", color=WHITE, name="Label"):
    return node(name, [rect(w, h, x, y), text("", size, align, color), binder(key)])


def button(name, key, w, h, x, y, color=BUTTON, size=36):
    children = [label(key, w, h, size)] if key else []
    return node(name, [rect(w, h, x, y), image(color, raycast=True), {"type": "Button", "properties": {}}], children)


def modal(name, refs, frame_w, frame_h, frame_children):
    frame = node("Frame", [rect(frame_w, frame_h), image(PANEL, raycast=True)], frame_children)
    return screen(name, {"UIStack": "StackTop", "UIType": "TypeModel"}, refs, [frame])


def deck_select_ui():
    entry = node("DeckItemTmpl", [rect(700, 80, 0, 0), image(ENTRY, raycast=True), {"type": "Button", "properties": {}},
                                  {"type": "DeckSelectDeckItem", "properties": {},
                                   "references": {"clickDeckBtn": ".", "deckNameText": "Name"}}], [
        node("Name", [rect(640, 70), text("", 34, rich=False)]),
    ], active=False)
    children = [
        label("UI_DeckSelect_Title", 800, 80, 44, 0, 410, name="Title"),
        node("List", [rect(760, 660, 0, 20), image(INNER)], [
            node("Content", [rect(720, 640, 0, 0), {"type": "VerticalLayoutGroup", "properties": {
                "spacing": 12, "childAlignment": "UpperCenter"}}]),
        ]),
        entry,
        node("SelectImg", [rect(720, 96), image(GOLD)], active=False),
        button("StartBattleBtn", "UI_DeckSelect_Start", 300, 90, 170, -390, ACCENT, 40),
        button("ReturnBtn", "UI_Return", 300, 90, -170, -390),
    ]
    refs = {"deckItemTmpl": "Frame/DeckItemTmpl", "deckContent": "Frame/List/Content", "selectImg": "Frame/SelectImg",
            "startBattleBtn": "Frame/StartBattleBtn", "returnBtn": "Frame/ReturnBtn"}
    return modal("DeckSelectUI", refs, 900, 940, children)


def stars_group(count, w=24, gap=4, y=0):
    left = -(count - 1) * (w + gap) / 2
    return [node("Star%d" % (i + 1), [rect(w, w, left + i * (w + gap), y), image(GOLD)]) for i in range(count)]


def role_view_tmpl():
    return node("RoleViewTmpl", [rect(140, 140), image(INNER, raycast=True), {"type": "Button", "properties": {}},
                                 {"type": "RoleView", "properties": {},
                                  "references": {"iconImg": "Icon", "nameTxt": "Name", "starsGroup": "Stars"}}], [
        node("Icon", [rect(110, 110, 0, 10), image(WHITE)]),
        node("Name", [rect(140, 30, 0, 85), text("", 22)], active=False),
        node("Stars", [rect(120, 24, 0, -55)], stars_group(STARS)),
    ], active=False)  # a template: the screen shows copies of it, one per star level


def skill_entry(name, x, with_name):
    children = [node("Icon", [rect(90, 90), image(WHITE)])]
    refs = {"iconImg": "Icon"}
    if with_name:
        children.append(node("Name", [rect(180, 40, 0, -70), text("", 24, color=DIM)]))
        refs["nameTxt"] = "Name"
    return node(name, [rect(100, 100, x, 0), image(INNER, raycast=True), {"type": "Button", "properties": {}},
                       {"type": "RoleDetailSkillItem", "properties": {}, "references": refs}], children)


def role_growth_ui():
    rows = []
    for i, (ref, number) in enumerate(PROPERTY_ROWS):
        # Two columns of four rows; the names are drawn about 14 px high at 960 x 540.
        x = -150 if i % 2 == 0 else 150
        y = (1.5 - i // 2) * PROPERTY_ROW_STEP
        rows.append(node("Row%d" % i, [rect(290, 95, x, y)], [
            # The name takes two lines where it needs them ("Sát thương chí mạng").
            label("Name_Property_%d" % number, 175, 90, 28, -52, 0, "MiddleLeft", DIM),
            node("Value", [rect(105, 90, 90, 0), text("-", 32, "MiddleRight")]),
        ]))
    property_refs = {ref: "Row%d/Value" % i for i, (ref, _) in enumerate(PROPERTY_ROWS)}
    effects = [node(n, [rect(10, 10)]) for n in ("effect_showStart", "effect_showLight", "effect_showEmbrace")]
    children = [
        button("CloseBtn", "UI_Close", 160, 70, 800, 445),
        node("StarColumn", [rect(200, 200, -760, 40)], [
            node("LevelSelect", [rect(170, 170), image(GOLD)]),
        ]),
        role_view_tmpl(),
        node("ModelArea", [rect(480, 820, -380, 0), image(INNER, raycast=True), {"type": "ModelRotationView"}], [
            # A soft shadow under the picture's feet (the result title's streak of light, darkened), where a
            # grey bar stood.
            node("Plinth", [rect(360, 64, 0, -284), image(PLINTH_SHADOW, "Common/result_ray")]),
            # The role's picture from the tile set stands on the plinth: the lobby draws no models.
            node("Portrait", [rect(400, 400, 0, -80), image(WHITE)], active=False),
            node("ModelPoint", [rect(10, 10, 0, -280)], effects),
        ]),
        node("Name", [rect(660, 80, 380, 430), text("", 46, "MiddleLeft")]),
        node("Cost", [rect(400, 70, 250, 340)], [
            label("UI_RoleGrowth_Cost", 220, 60, 30, -80, 0, "MiddleRight", DIM),
            node("Icon", [rect(50, 50, 60, 0), image(WHITE, "Common/icon_coin")]),
            node("Value", [rect(100, 60, 140, 0), text("0", 36, "MiddleLeft")]),
        ]),
        node("Radar", [rect(300, 300, 650, 200), image(INNER)], [
            node("Chart", [rect(260, 260), {"type": "RadarView", "properties": {"color": [0.45, 0.75, 0.95, 0.8]}}]),
        ]),
        # Between the model and the radar, under the cost and over the skills.
        node("Properties", [rect(610, 460, 185, 50), image(INNER),
                            {"type": "RolePropretyGroup", "properties": {}, "references": property_refs}], rows),
        node("Skills", [rect(900, 240, 380, -320), image(INNER),
                        {"type": "RoleSkillGroup", "properties": {},
                         "references": {"skillItem": "Skill", "fateItems": ["Fate1", "Fate2", "Fate3"],
                                        "skillDetailPoint": "DetailPoint"}}], [
            label("UI_RoleGrowth_Skill", 200, 40, 26, -340, 90, color=DIM, name="SkillLabel"),
            label("UI_RoleGrowth_Fates", 200, 40, 26, 120, 90, color=DIM, name="FateLabel"),
            skill_entry("Skill", -340, False),
            skill_entry("Fate1", -40, True),
            skill_entry("Fate2", 160, True),
            skill_entry("Fate3", 360, True),
            # A tip grows up and right from here: left of the skill's icon, so it stays clear of the row's fates
            # (a tap on one shows its own tip at once) and of the properties above the row.
            node("DetailPoint", [rect(10, 10, -860, -120)]),
        ]),
    ]
    refs = {"closeBtn": "Frame/CloseBtn", "nameTxt": "Frame/Name", "priceTxt": "Frame/Cost/Value",
            "propretyGroup": "Frame/Properties", "skillGroup": "Frame/Skills", "raderView": "Frame/Radar/Chart",
            "roleModelPoint": "Frame/ModelArea/ModelPoint", "rolePortrait": "Frame/ModelArea/Portrait",
            "modelRotatiionView": "Frame/ModelArea",
            "roleViewTmpl": "Frame/RoleViewTmpl", "roleLevelBtnGroup": "Frame/StarColumn",
            "levelSelect": "Frame/StarColumn/LevelSelect"}
    return modal("RoleGrowthUI", refs, 1800, 1000, children)


def star_x(star):
    return -110 + 260 * (star - 1)


def role_upgrade_ui():
    line_children = [node("Name", [rect(240, 50, -380, 0), text("", 28, "MiddleLeft", DIM)])]
    form_refs, to_refs = [], []
    for star in range(1, STARS + 1):
        bx = star_x(star)
        line_children.append(node("From%d" % star, [rect(110, 50, bx - 60, 0), text("-", 28)]))
        line_children.append(node("To%d" % star, [rect(110, 50, bx + 60, 0), text("-", 28, color=GOLD)]))
        form_refs.append("From%d" % star)
        to_refs.append("To%d" % star)
    line = node("LineTmpl", [rect(1000, 50), image(INNER),
                             {"type": "RoleUpgradePropertyLine", "properties": {},
                              "references": {"nameTxt": "Name", "formTxt": form_refs, "toTxt": to_refs}}],
                line_children, active=False)
    header = [node("Star%dHeader" % s, [rect(220, 30, star_x(s), 0)], stars_group(s)) for s in range(1, STARS + 1)]
    children = [
        label("UI_RoleUpgrade_Title", 700, 70, 42, 0, 350, name="Title"),
        button("CloseBtn", "UI_Close", 160, 70, 450, 350),
        node("FromLevel", [rect(200, 60, -150, 270), text("LV.1", 38)]),
        node("Arrow", [rect(60, 60, 0, 270), text(">", 38, color=GOLD)]),
        node("ToLevel", [rect(200, 60, 150, 270), text("LV.2", 38, color=GOLD)]),
        node("Header", [rect(1000, 40, 0, 205)], header),
        node("Grid", [rect(1000, 420, 0, -20), {"type": "VerticalLayoutGroup", "properties": {
            "spacing": 8, "childAlignment": "UpperCenter"}}]),
        line,
        node("Price", [rect(300, 70, -170, -320)], [
            node("Icon", [rect(56, 56, -60, 0), image(WHITE, "Common/icon_gem")]),
            node("Value", [rect(180, 60, 60, 0), text("0", 38, "MiddleLeft")]),
        ]),
        button("UpgradeBtn", "UI_RoleUpgrade_Upgrade", 300, 90, 170, -320, ACCENT, 40),
    ]
    refs = {"closeBtn": "Frame/CloseBtn", "fromLevelTxt": "Frame/FromLevel", "toLevelTxt": "Frame/ToLevel",
            "propertyGrid": "Frame/Grid", "lineTmpl": "Frame/LineTmpl", "priceTxt": "Frame/Price/Value",
            "upgradeBtn": "Frame/UpgradeBtn", "closeArea": "CloseArea"}
    # Not a modal: its own dimmed close area beneath the frame passes a press beside the popup on to the deck
    # or role it lands on, as the tips' do, so a press there closes the popup and does what it says.
    close_area = node("CloseArea", [stretch(), image([0, 0, 0, 0.5], raycast=True), {"type": "EventThroughView"}])
    frame = node("Frame", [rect(1100, 820), image(PANEL, raycast=True)], children)
    return screen("RoleUpgradeUI", {"UIStack": "StackTop", "UIType": "TypeNormal"}, refs, [close_area, frame])


def get_new_role_ui():
    children = [
        node("Title", [rect(500, 90, -587, 336, pivot=(0, 0.5)), text("", 56, "MiddleLeft", GOLD), binder("UI_NewRole_Title")]),
        node("Name", [rect(520, 80, -380, 172, pivot=(0, 0.5)), text("", 48, "MiddleLeft")]),
        node("RadarGroup", [rect(420, 420, -400, -150), image(INNER), {"type": "CanvasGroup", "properties": {}}], [
            node("Chart", [rect(360, 360), {"type": "RadarView", "properties": {"color": [0.45, 0.75, 0.95, 0.8]}}]),
        ]),
        node("ModelArea", [rect(560, 740, 430, 40), image(INNER, raycast=True), {"type": "ModelRotationView"}], [
            node("Plinth", [rect(420, 64, 0, -284), image(PLINTH_SHADOW, "Common/result_ray")]),
            # The role's picture from the tile set stands on the plinth: the lobby draws no models.
            node("Portrait", [rect(400, 400, 0, -80), image(WHITE)], active=False),
            node("ModelPoint", [rect(10, 10, 0, -280)]),
        ]),
        button("OkBtn", "UI_Confirm", 300, 90, 430, -405, ACCENT, 40),
    ]
    refs = {"titleTxt": "Frame/Title", "nameTxt": "Frame/Name", "radarGroup": "Frame/RadarGroup",
            "raderView": "Frame/RadarGroup/Chart", "modelRotatiionView": "Frame/ModelArea",
            "modelPoint": "Frame/ModelArea/ModelPoint", "rolePortrait": "Frame/ModelArea/Portrait",
            "okBtn": "Frame/OkBtn"}
    return modal("GetNewRoleUI", refs, 1600, 940, children)


def anchor_references(tree, path=""):
    """Parts inside a screen name their references from their own node ("." is the node itself);
    the template names every reference from its root, so each part's paths are prefixed here."""
    for comp in tree.get("components", []):
        refs = comp.get("references")
        if refs is None or not path:
            continue

        def full(r):
            return path if r == "." else path + "/" + r
        comp["references"] = {k: [full(x) for x in v] if isinstance(v, list) else full(v) for k, v in refs.items()}
    for child in tree.get("children", []):
        anchor_references(child, child["name"] if not path else path + "/" + child["name"])


def write(name, doc):
    anchor_references(doc["root"])
    write_prefab(ROOT, name, doc)


def main():
    write("DeckSelectUI", deck_select_ui())
    write("RoleGrowthUI", role_growth_ui())
    write("RoleUpgradeUI", role_upgrade_ui())
    write("GetNewRoleUI", get_new_role_ui())


if __name__ == "__main__":
    main()
