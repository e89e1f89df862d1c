#!/usr/bin/env python3
"""Writes the honor panel of the battle HUD into data/Prefab/UI/PlayerStatusUI.prefab.json
(Python 3 standard library).

The panel stands on the HUD's "Frame/UpGroup/HonorInfoGroup" node, just under the top band:
the honor button with its new-honor mark, the pop-up list (its own canvas and raycaster, for
the panel's tap-outside test) and the hidden entry template that the list copies. The rest of
the HUD template is kept as it is; only that node is replaced.

Run it after changing the panel here and commit what it writes. Layouts are at the 1920 x 1080
reference.
"""
import json
import os

from prefab_json import rect, image, binder, node, write_prefab

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Prefab", "UI")
HUD = "PlayerStatusUI"
PANEL_PATH = ["Frame", "UpGroup", "HonorInfoGroup"]

BUTTON = [0.22, 0.36, 0.52, 1]
LIST = [0.12, 0.13, 0.2, 1]
ENTRY = [0.2, 0.22, 0.3, 1]
ALERT = [0.95, 0.25, 0.2, 1]
WHITE = [1, 1, 1, 1]
ACCENT = [0.95, 0.78, 0.3, 1]

ENTRY_W = 520
ENTRY_H = 84


def text(value="", size=22, align="MiddleLeft", color=WHITE):
    return {"type": "Text", "properties": {"text": value, "fontSize": size, "alignment": align, "color": color,
                                           "raycastTarget": False, "richText": False}}


def honor_panel():
    base = "/".join(PANEL_PATH)
    refs = {
        "newAlert": base + "/HonorBtn/NewAlert",
        "honorBtn": base + "/HonorBtn",
        "honorList": base + "/HonorList",
        "honorInfoContent": base + "/HonorList/Content",
        "honorInfoItemTmpl": base + "/HonorInfoItemTmpl",
        "graphicRaycaster": base + "/HonorList",
    }
    honor_btn = node("HonorBtn", [rect(170, 44, -115, 0), image(BUTTON, raycast=True),
                                  {"type": "Button", "properties": {}}], [
        node("Label", [rect(160, 40), text("", 24, "MiddleCenter"), binder("UI_Honor")]),
        node("NewAlert", [rect(20, 20, 78, 16), image(ALERT)], active=False),
    ])
    # The list hangs below the band; its own canvas lets the panel raycast it alone.
    honor_list = node("HonorList", [rect(ENTRY_W + 40, 420, 80, -240), image(LIST, raycast=True),
                                    {"type": "Canvas", "properties": {}},
                                    {"type": "GraphicRaycaster", "properties": {}}], [
        node("Content", [rect(ENTRY_W + 20, 400), {"type": "VerticalLayoutGroup", "properties": {
            "spacing": 8, "childAlignment": "UpperCenter"}}]),
    ], active=False)
    entry = node("HonorInfoItemTmpl", [rect(ENTRY_W, ENTRY_H), image(ENTRY),
                                       {"type": "HonorInfoItem", "references": {
                                           "desc": base + "/HonorInfoItemTmpl/Desc",
                                           "reward": base + "/HonorInfoItemTmpl/Reward"}}], [
        node("Desc", [rect(ENTRY_W - 24, 46, 0, 14), text("", 20)]),
        node("Reward", [rect(ENTRY_W - 24, 30, 0, -24), text("", 20, color=ACCENT)]),
    ], active=False)
    # The node keeps the place the HUD gave it: under the band's left end.
    place = rect(400, 40, 220, -22, amin=(0, 0), pivot=(0.5, 1))
    return node("HonorInfoGroup", [place, {"type": "HonorInfoGroup", "references": refs}],
                [honor_btn, honor_list, entry])


def main():
    path = os.path.join(ROOT, HUD + ".prefab.json")
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    parent = doc["root"]
    for name in PANEL_PATH[:-1]:
        parent = next(child for child in parent["children"] if child["name"] == name)
    index = next(i for i, child in enumerate(parent["children"]) if child["name"] == PANEL_PATH[-1])
    parent["children"][index] = honor_panel()
    written = write_prefab(ROOT, HUD, doc)
    print("wrote " + written if written else HUD + " is up to date")


if __name__ == "__main__":
    main()
