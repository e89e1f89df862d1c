"""The JSON shapes the screen template generators share: a rectangle, an image,
a text binder, a node and a screen's root, and the writer of a template file
(Python 3 standard library).

A generator imports these and adds the widgets of its own screens.
"""
import json
import os


def rect(w, h, x=0, y=0, amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    amax = amax or amin
    return {"type": "RectTransform", "properties": {
        "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
        "sizeDelta": [w, h], "anchoredPosition": [x, y]}}


def stretch():
    return rect(0, 0, amin=(0, 0), amax=(1, 1))


def image(color, sprite=None, raycast=False):
    p = {"color": color, "raycastTarget": raycast}
    if sprite:
        p["sprite"] = sprite
    return {"type": "Image", "properties": p}


def fit_min(size):
    """The least size best fit may shrink a text of `size` to, so that its longest word stays whole on a line:
    two thirds of it, never under 20 (10 px in the smallest window, 960 x 540)."""
    return max(20, size * 2 // 3)


def binder(key):
    return {"type": "UITextBinder", "properties": {"textID": key}}


def node(name, components, children=None, active=True):
    return {"name": name, "active": active, "components": components, "children": children or []}


def screen(name, props, refs, children):
    comps = [stretch(), {"type": name, "properties": props, "references": refs}]
    return {"format": 1, "root": node(name, comps, children)}


def write_prefab(folder, name, doc):
    """Writes folder/<name>.prefab.json when its text changed; returns the path written, or None."""
    path = os.path.join(folder, name + ".prefab.json")
    data = json.dumps(doc, indent=1, ensure_ascii=False) + "\n"
    old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
    if old == data:
        return None
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(data)
    return path
