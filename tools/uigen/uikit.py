"""Small builders for window templates in the engine's JSON template form (docs/Assets.md).

    root = window("UIFooWindow", {"m_Container": "Container"}, [dialog_frame("Container", 900, 700, [...])])
    write(root, "assets/UI_Prefab/UIFooWindow.prefab")

Sizes and positions are canvas units of the 1080 x 1920 reference screen; anchors default to the parent's
centre. Texts name a key (shown by ResText in the current language) or start empty for the code to fill.
"""

import json
import os

INK = "#6B4423"       # body text on the light dialog frame
WHITE = "#FFFFFF"


def node(name, size=(0, 0), pos=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), comps=(),
         kids=(), active=True):
    n = {
        "name": name,
        "layer": 5,
        "transform": {"type": "RectTransform", "fields": {
            "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}},
    }
    if not active:
        n["active"] = False
    if comps:
        n["components"] = list(comps)
    if kids:
        n["children"] = list(kids)
    return n


def stretch(name, inset=(0, 0), pos=(0, 0), comps=(), kids=(), active=True):
    """Fills the parent, `inset` smaller in width and height."""
    return node(name, size=(-inset[0], -inset[1]), pos=pos, anchor=(0, 0), anchor_max=(1, 1), comps=comps,
                kids=kids, active=active)


def image(sprite=None, color=None, sliced=False, raycast=False, preserve=False, filled=None):
    f = {"raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    if color:
        f["color"] = color
    if sliced:
        f["type"] = "Sliced"
    if preserve:
        f["preserveAspect"] = True
    if filled:
        f.update({"type": "Filled", "fillMethod": filled, "fillAmount": 1})
    return {"type": "Image", "fields": f}


def text(size=46, color=INK, align="MiddleCenter", bold=False, fit=True, value=""):
    f = {"text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if bold:
        f["fontStyle"] = "Bold"
    if fit:
        f.update({"resizeTextForBestFit": True, "resizeTextMinSize": max(12, size // 2),
                  "resizeTextMaxSize": size})
    return {"type": "Text", "fields": f}


def res_text(key):
    return {"type": "ResText", "fields": {"ResName": key}}


def button(kind="Button"):
    return {"type": kind, "fields": {"transition": "Scale", "pressedScale": 0.92}}


def comp(kind, **fields):
    return {"type": kind, "fields": fields}


def ref(path, component):
    return {"path": path, "component": component}


def label(name, key=None, size=46, color=INK, inset=(24, 12), pos=(0, 0), bold=False, align="MiddleCenter",
          box=None, anchor=(0.5, 0.5), active=True, value=""):
    """A text: filling its parent (less `inset`), or a `box` of its own at `pos`."""
    comps = [text(size, color, align, bold, value=value)]
    if key:
        comps.append(res_text(key))
    if box:
        return node(name, size=box, pos=pos, anchor=anchor, comps=comps, active=active)
    return stretch(name, inset=inset, pos=pos, comps=comps, active=active)


def window(name, fields, kids, dim=True):
    """A full-screen window root with its component; `dim` darkens what lies below and takes its touches."""
    comps = []
    if dim:
        comps.append(image(color="#000000A0", raycast=True))
    comps.append({"type": name, "fields": fields})
    return stretch(name, comps=comps, kids=kids)


def frame(name, w, h, kids, pos=(0, 0)):
    """The dialog body: the light frame with a ribbon title on top."""
    return node(name, size=(w, h), pos=pos, comps=[image("Atlas/Dialog:frame", sliced=True, raycast=True)],
                kids=kids)


def ribbon(title_key=None, width=680):
    # The title stays on the ribbon's plate, the middle 77% of its width, clear of its folds and rims; a
    # long one takes two lines at 35 and more.
    return node("Ribbon", size=(width, 160), anchor=(0.5, 1), comps=[image("Atlas/Dialog:ribbon")],
                kids=[label("Title", title_key, size=50, color=WHITE, inset=(round(width * 0.23) + 24, 60),
                            pos=(0, 9), bold=True)])


def close_button(name="Close", pos=(-30, -30)):
    return node(name, size=(120, 120), pos=pos, anchor=(1, 1),
                comps=[image("Atlas/Dialog:btn_close", raycast=True, preserve=True), button()])


def push_button(name, w, h, pos, sprite="Atlas/Dialog:btn_confirm", key=None, label_name="Label", size=50,
                icon=None, anchor=(0.5, 0.5), active=True, color=WHITE):
    """A wide button with a label, and an icon at its left when given."""
    kids = []
    if icon:
        kids.append(node("Icon", size=(h - 36, h - 36), pos=(24 + (h - 36) / 2, 0), anchor=(0, 0.5),
                         comps=[image(icon, preserve=True)]))
        kids.append(node(label_name, size=(-(h + 12), -16), pos=((h - 12) / 2, 0), anchor=(0, 0),
                         anchor_max=(1, 1), comps=[text(size, color, bold=True)] + ([res_text(key)] if key else [])))
    else:
        kids.append(label(label_name, key, size=size, color=color, inset=(32, 16), bold=True))
    return node(name, size=(w, h), pos=pos, anchor=anchor, comps=[image(sprite, sliced=True, raycast=True),
                                                                   button()], kids=kids, active=active)


def top_info(name="TopInfo", root="TopRoot/TopInfo"):
    """The gold, diamond and fame counters, as the HUD carries them."""
    def counter(kind, x, sprite, color):
        number = text(41, color, bold=True)
        number["fields"]["resizeTextMinSize"] = 29  # seven tenths of its size at the least
        return node(kind, size=(320, 92), pos=(x, 0), anchor=(0, 0.5), pivot=(0, 0.5),
                    comps=[image("Atlas/Common:panel", color="#2B3A4A", sliced=True)],
                    kids=[node("Icon", size=(104, 104), pos=(6, 0), anchor=(0, 0.5), pivot=(0, 0.5),
                               comps=[image(sprite)]),
                          # Clear of the icon and the panel's rim while it pops (TopInfo::PopScale): the
                          # widest amounts ("239.078,0K") fit at 29.
                          stretch("Text", inset=(146, 16), pos=(52, 0), comps=[number])])

    fields = {
        "m_GoldText": ref(root + "/Gold/Text", "Text"), "m_DiamondText": ref(root + "/Diamond/Text", "Text"),
        "m_FameText": ref(root + "/Fame/Text", "Text"), "m_GoldIcon": root + "/Gold/Icon",
        "m_DiamondIcon": root + "/Diamond/Icon", "m_FameIcon": root + "/Fame"}
    return stretch(name, comps=[comp("TopInfo", **fields)], kids=[
        counter("Gold", 24, "Atlas/Props:ic_coins_l", "#FFD54F"),
        counter("Diamond", 380, "Atlas/Props:ic_diamonds_l", "#4FC3F7"),
        counter("Fame", 736, "Atlas/Props:ic_star_zhimingdu", "#FFB74D")])


def dumps(root):
    return json.dumps(root, indent=1, ensure_ascii=False) + "\n"


def write(root, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(root))


def write_all(templates, script, check=False):
    """Writes each template tree to its path (templates: path -> tree); with `check`, writes nothing and
    names those whose file is missing or differs. Returns the exit status: 1 when any is out of date.

        sys.exit(write_all({OUT / "UIFooWindow.prefab": foo_window()}, "foowindows.py", "--check" in sys.argv))
    """
    stale = []
    for path, tree in templates.items():
        written = dumps(tree)
        if not check:
            write(tree, str(path))
        elif not os.path.exists(path) or open(path, encoding="utf-8").read() != written:
            stale.append(os.path.basename(path))
    if stale:
        print("uigen: out of date:", ", ".join(stale), f"(run tools/uigen/{script})")
        return 1
    return 0
