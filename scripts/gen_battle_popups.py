#!/usr/bin/env python3
"""Writes the templates of the battle's pop-up texts (damage, critical damage, miss, heal) into
data/Prefab/UI (Python 3 standard library).

Run it after changing a look here and commit what it writes. Each pop-up's root follows its role;
the text is a child, so that several pop-ups over one role can stand in rows: every kind's text
rectangle has the same height, one row, tall enough for the largest of the four fonts.
"""
import os

from prefab_json import rect, node, write_prefab

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Prefab", "UI")

ROW_HEIGHT = 48
# name: (font size, colour)
POPUPS = {
    "Info_Damage": (30, [1, 1, 1, 1]),
    "Info_Damage_Critical": (40, [1, 0.8, 0.2, 1]),
    "Info_Miss": (28, [0.75, 0.75, 0.8, 1]),
    "Info_Heal": (30, [0.4, 1, 0.45, 1]),
}


def popup(name, size, color):
    label = {"type": "Text", "properties": {
        "text": "", "fontSize": size, "color": color, "alignment": "MiddleCenter", "raycastTarget": False,
        "font": "Fonts/font_eu", "overflow": "Overflow"}}
    root = node(name, [rect(200, ROW_HEIGHT), {"type": "PopInfo", "references": {"infoTxt": "Text"}}], [
        node("Text", [rect(200, ROW_HEIGHT), label]),
    ])
    return {"format": 1, "root": root}


def main():
    for name, (size, color) in POPUPS.items():
        path = write_prefab(ROOT, name, popup(name, size, color))
        if path:
            print("wrote", path)


if __name__ == "__main__":
    main()
