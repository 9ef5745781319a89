#!/usr/bin/env python3
"""Writes the window templates of the area windows and the expansion window into assets/UI_Prefab/.

    python3 tools/uigen/areawindows.py            # rewrites the seven templates
    python3 tools/uigen/areawindows.py --check    # fails when a written template differs

The area windows (lumberjacks, planters, porters, peeling and cutting machines, forest) share one panel
that slides in from the bottom of the screen: a header with the area's picture, title and close button,
two or three value rows, the level bar, the milestone panel and the lower block with the level-up offer.
Every child of the panel hangs from its top edge, so the panel may shrink from the top (the milestone
panel going) or grow at the bottom (the banner strip) without moving its content apart.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from uikit import write_all  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "UI_Prefab"

BROWN = "#6B4423"
GREEN = "#2E7D32"
WHITE = "#FFFFFF"


# ---- Building blocks ------------------------------------------------------------------------------------


def rect(amin, amax, pivot, size, pos):
    return {"type": "RectTransform",
            "fields": {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
                       "sizeDelta": list(size), "anchoredPosition": list(pos)}}


def top_left(x, y, w, h):
    return rect((0, 1), (0, 1), (0, 1), (w, h), (x, -y))


def top_right(x, y, w, h):
    return rect((1, 1), (1, 1), (1, 1), (w, h), (-x, -y))


def top_center(y, w, h, x=0):
    return rect((0.5, 1), (0.5, 1), (0.5, 1), (w, h), (x, -y))


def centered(w, h, x=0, y=0):
    return rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (w, h), (x, y))


def left_middle(x, w, h):
    return rect((0, 0.5), (0, 0.5), (0, 0.5), (w, h), (x, 0))


def right_middle(x, w, h):
    return rect((1, 0.5), (1, 0.5), (1, 0.5), (w, h), (-x, 0))


def stretch(inset=0):
    return rect((0, 0), (1, 1), (0.5, 0.5), (-2 * inset, -2 * inset), (0, 0))


def node(name, transform, components=(), children=(), active=True):
    n = {"name": name, "layer": 5, "transform": transform, "components": list(components),
         "children": list(children)}
    if not active:
        n["active"] = False
    return n


def image(sprite, color=WHITE, sliced=False, raycast=False, preserve=False, filled=False):
    f = {"sprite": sprite, "color": color, "raycastTarget": raycast}
    if sliced:
        f["type"] = "Sliced"
    if preserve:
        f["preserveAspect"] = True
    if filled:
        f.update({"type": "Filled", "fillMethod": "Horizontal", "fillAmount": 1})
    return {"type": "Image", "fields": f}


def text(size, color=BROWN, align="MiddleCenter", bold=True, content="", least=None):
    f = {"text": content, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False,
         "resizeTextForBestFit": True, "resizeTextMinSize": least or max(18, size // 2),
         "resizeTextMaxSize": size}
    if bold:
        f["fontStyle"] = "Bold"
    return {"type": "Text", "fields": f}


RTL_ROW = {"type": "RtlRow", "fields": {}}


def res_text(key):
    return {"type": "ResText", "fields": {"ResName": key}}


def button(transition="Scale"):
    return {"type": "Button", "fields": {"transition": transition, "pressedScale": 0.94}}


def ref(path, component=None):
    return {"path": path, "component": component} if component else path


def label(name, transform, key, size=40, color=BROWN, align="MiddleLeft", active=True):
    return node(name, transform, [text(size, color, align), res_text(key)], active=active)


def value(name, transform, size=44, color=GREEN, align="MiddleRight", content=""):
    return node(name, transform, [text(size, color, align, content=content)])


def close_button(name="Close", x=24, y=24):
    return node(name, top_right(x, y, 110, 110), [image("Atlas/Dialog:btn_close", raycast=True), button()])


# ---- The area panel ---------------------------------------------------------------------------------------

PANEL_HEIGHT = 875
ROW_Y = [130, 190, 250]
BAR_Y = 320
EFFECT_Y = 395
DOWN_Y = 515
DOWN_H = 330


def value_row(name, y, key, value_name="Value"):
    """A label and its value, read in the language's direction (RtlRow mirrors them for Arabic)."""
    return node(name, top_left(270, y, 770, 56), [RTL_ROW], [
        label("Label", left_middle(0, 420, 56), key, 38),
        value(value_name, right_middle(0, 340, 56)),
    ])


def level_bar():
    return node("Progress", top_left(40, BAR_Y, 1000, 56),
                [image("Atlas/Common:bar_back", "#1B2D48", sliced=True),
                 {"type": "CMProgress", "fields": {
                     "m_CurProgressImg": ref("Container/Progress/Cur", "Image"),
                     "m_NextProgressImg": ref("Container/Progress/Next", "Image"),
                     "m_ProgressText": ref("Container/Progress/Text", "Text")}}],
                [node("Next", stretch(5), [image("Atlas/Common:white", "#558B58", filled=True)]),
                 node("Cur", stretch(5), [image("Atlas/Common:white", "#2E7D32", filled=True)]),
                 node("Text", stretch(), [text(36, WHITE, content="LV1/LV10")])])


def effect_panel(kind):
    """The milestone panel: its text, then per kind the crew icon and gain, the carrier's icon with the
    count or the capacity gain, or the machine's skin now and at the milestone."""
    children = [label("Text", left_middle(24, 500, 90), "GE_label_upgradetip", 40)]
    children[0]["components"] = [text(40, BROWN, "MiddleLeft")]  # written by the window
    if kind in ("harvest", "planter"):
        icon = "Atlas/Porter:porter_Stevedore" if kind == "harvest" else "Atlas/Common:sapling"
        children += [node("Icon", left_middle(600, 90, 90), [image(icon, preserve=True)]),
                     value("Text2", left_middle(710, 250, 90), 52, GREEN, "MiddleLeft", "+1")]
    elif kind == "porter":
        children += [node("OriginIcon", left_middle(560, 90, 90), [image("Atlas/Porter:porter_Stevedore",
                                                                          preserve=True)]),
                     value("Text2", left_middle(670, 250, 90), 52, GREEN, "MiddleLeft", "+1"),
                     value("Text3", left_middle(560, 410, 90), 44, GREEN, "MiddleLeft")]
    else:
        sprite = {"peeling": "Atlas/Peeling:bu_bpj_lv1_ui", "cutting": "Atlas/Plank:bu_qiege_muban_lv1_ui"}[kind]
        children += [node("OriginIcon", left_middle(560, 130, 100), [image(sprite, preserve=True)]),
                     node("Arrow", left_middle(700, 80, 90), [text(60, GREEN, content=">")]),
                     node("UpIcon", left_middle(790, 130, 100), [image(sprite, preserve=True)])]
    return node("EffectRoot", top_left(40, EFFECT_Y, 1000, 110),
                [image("Atlas/Dialog:inset", "#FFF3D6", sliced=True), RTL_ROW], children)


def price_line(text_name):
    """A price with its coin; the coin is a child of the text so that both hide together."""
    return node(text_name, centered(260, 70, 30, -28), [text(48, WHITE, "MiddleLeft", content="0")], [
        node("Coin", rect((0, 0.5), (0, 0.5), (1, 0.5), (64, 64), (-6, 0)),
             [image("Atlas/Props:ic_coins_s", preserve=True)])])


def down_root(kind, next_key):
    offer = node("DownBG", stretch(), [RTL_ROW], [
        label("NextLabel", top_left(60, 10, 380, 60), next_key, 38),
        value("NextLevel", top_left(440, 10, 580, 60), 42, GREEN, "MiddleLeft"),
        node("LvUpBtn", top_center(100, 560, 170),
             [image("Atlas/Dialog:btn_confirm", raycast=True, sliced=True), button("Scale"),
              {"type": "PressingBtn", "fields": {"selfBtn": ref("Container/DownRoot/DownBG/LvUpBtn", "Button")}}],
             [label("Label", centered(500, 60, 0, 36), "GE_text_upgrade", 44, WHITE, "MiddleCenter"),
              price_line("Price")]),
    ])
    children = [offer,
                node("MaxLevelBtn", top_center(100, 560, 170),
                     [image("Atlas/Dialog:btn_plain", sliced=True)],
                     [label("Label", stretch(16), "GE_label_maxlevel", 52, BROWN, "MiddleCenter")])]
    if kind in ("peeling", "cutting"):
        children.append(node("UnlockBtn", top_center(100, 560, 170),
                             [image("Atlas/Dialog:btn_confirm", raycast=True, sliced=True), button("Scale")],
                             [label("Label", centered(500, 60, 0, 36), "GE_name_buy", 44, WHITE, "MiddleCenter"),
                              price_line("Price"),
                              label("Free", centered(500, 70, 0, -28), "tutorial_unlock_free", 44, "#FFF59D",
                                    "MiddleCenter")]))
    return node("DownRoot", top_left(0, DOWN_Y, 1080, DOWN_H), [], children)


AREAS = {
    # name: (window class, head sprite, rows, next-level label)
    "harvest": ("UIHarvestWindow", "Atlas/Porter:porter_Stevedore",
                [("GoldRow", "harvest_label_gold", "m_GoldText"), ("SpeedRow", "harvest_label_speed", "m_SpeedText")],
                "harvest_label_next"),
    "planter": ("UIPlanterWindow", "Atlas/Common:sapling",
                [("GoldRow", "planter_label_gold", "m_GoldText"), ("SpeedRow", "planter_label_speed", "m_SpeedText")],
                "planter_label_next"),
    "porter": ("UIPorterWindow", "Atlas/Porter:porter_Stevedore",
               [("SpeedRow", "carrier_label_speed", "m_SpeedText"), ("CapacityRow", "GE_label_capacity", "m_CapcityText")],
               "harvest_label_next"),
    "peeling": ("UIPeelingWindow", "Atlas/Peeling:bu_bpj_lv1_ui",
                [("GoldRow", "peeling_label_gold", "m_GoldText"), ("SpeedRow", "peeling_label_speed", "m_SpeedText")],
                "peeling_label_next"),
    "cutting": ("UICuttingWindow", "Atlas/Plank:bu_qiege_muban_lv1_ui",
                [("GoldRow", "peeling_label_gold", "m_GoldText"), ("SpeedRow", "cutting_label_speed", "m_SpeedText")],
                "peeling_label_next"),
}


def area_window(kind):
    cls, head, rows, next_key = AREAS[kind]
    c = "Container"
    fields = {
        "m_Container": c,
        "m_CloseBtn": ref(c + "/Close", "Button"),
        "m_CloseBtn2": ref("Backdrop", "Button"),
        "m_TitleText": ref(c + "/Title", "Text"),
        "m_HeadIcon": ref(c + "/HeadBG/Icon", "Image"),
        "m_CMProgress": ref(c + "/Progress", "CMProgress"),
        "m_DownBG": c + "/DownRoot/DownBG",
        "m_NextLevelText": ref(c + "/DownRoot/DownBG/NextLevel", "Text"),
        "m_LvUpBtn": ref(c + "/DownRoot/DownBG/LvUpBtn", "Button"),
        "m_LvUpText": ref(c + "/DownRoot/DownBG/LvUpBtn/Price", "Text"),
        "m_PressingLvUpBtn": ref(c + "/DownRoot/DownBG/LvUpBtn", "PressingBtn"),
        "m_MaxLevelBtn": c + "/DownRoot/MaxLevelBtn",
        "m_EffectRoot": c + "/EffectRoot",
        "m_EffectText": ref(c + "/EffectRoot/Text", "Text"),
        "m_DownRoot": ref(c + "/DownRoot", "RectTransform"),
    }
    row_nodes = []
    for i, (name, key, field) in enumerate(rows):
        row_nodes.append(value_row(name, ROW_Y[i], key))
        fields[field] = ref(f"{c}/{name}/Value", "Text")
    if kind == "porter":
        fields["m_CapcityLabel"] = c + "/CapacityRow"
    if kind in ("harvest", "planter", "porter"):
        fields["m_EffectText2"] = ref(c + "/EffectRoot/Text2", "Text")
    if kind == "porter":
        fields["m_EffectText3"] = ref(c + "/EffectRoot/Text3", "Text")
    if kind in ("porter", "peeling", "cutting"):
        fields["m_EffectOriginIcon"] = ref(c + "/EffectRoot/OriginIcon", "Image")
    if kind in ("peeling", "cutting"):
        fields["m_EffectUpIcon"] = ref(c + "/EffectRoot/UpIcon", "Image")
        fields["m_UnlockBtn"] = ref(c + "/DownRoot/UnlockBtn", "Button")
        fields["m_UnlockText"] = ref(c + "/DownRoot/UnlockBtn/Price", "Text")
        fields["m_UnlockFreeLabel"] = c + "/DownRoot/UnlockBtn/Free"
    extra = []
    if kind == "cutting":
        fields["m_PlankIcon"] = c + "/ProduceRow/Plank"
        fields["m_StripIcon"] = c + "/ProduceRow/Strip"
        extra.append(node("ProduceRow", top_left(270, ROW_Y[2], 770, 56), [RTL_ROW], [
            label("Label", left_middle(0, 420, 56), "cutting_label_produce", 38),
            node("Plank", right_middle(0, 56, 56), [image("Atlas/Props:ic_plank", preserve=True)]),
            node("Strip", right_middle(0, 56, 56), [image("Atlas/Props:ic_strip", preserve=True)], active=False),
        ]))
    container = node(c, rect((0, 0), (1, 0), (0.5, 0), (0, PANEL_HEIGHT), (0, 0)),
                     [image("Atlas/Dialog:frame", sliced=True, raycast=True)],
                     [node("HeadBG", top_left(40, 30, 210, 210), [image("Atlas/Dialog:inset", sliced=True)],
                           [node("Icon", stretch(16), [image(head, preserve=True)])]),
                      node("Title", top_left(270, 30, 640, 90), [text(56, BROWN, "MiddleLeft", least=30)]),
                      close_button()] + row_nodes + extra +
                     [level_bar(), effect_panel(kind), down_root(kind, next_key)])
    backdrop = node("Backdrop", stretch(), [image("Atlas/Common:white", "#00000033", raycast=True),
                                            button("ColorTint")])
    return node(cls, stretch(), [{"type": cls, "fields": fields}], [backdrop, container])


# ---- The forest -------------------------------------------------------------------------------------------


def forest_window():
    c = "Container"
    fields = {
        "m_Container": c,
        "m_CloseBtn": ref(c + "/Close", "Button"),
        "m_AutoBtn": ref(c + "/AutoBtn", "Button"),
        "m_ADIcon": c + "/AutoBtn/ADIcon",
        "m_CountDownText": ref(c + "/AutoBtn/CountDown", "Text"),
        "m_AssigningSlider": ref(c + "/Assign/Slider", "Slider"),
        "m_CutWorkerNumText": ref(c + "/Assign/CutWorkers", "Text"),
        "m_PlantWorkerNumText": ref(c + "/Assign/PlantWorkers", "Text"),
        "m_TreeText": ref(c + "/TreeRow/Value", "Text"),
        "m_PlantingText": ref(c + "/PlantingRow/Value", "Text"),
        "m_TotalHarvestText": ref(c + "/WorkerRow/Value", "Text"),
        "m_AvgText": ref(c + "/Kind/Average", "Text"),
        "m_TreeIcon": ref(c + "/Kind/Tree", "Image"),
        "m_LeftBtn": ref(c + "/Kind/Left", "Button"),
        "m_RightBtn": ref(c + "/Kind/Right", "Button"),
    }
    slider = node("Slider", top_left(0, 0, 960, 60),
                  [{"type": "Slider", "fields": {"fillRect": c + "/Assign/Slider/FillArea/Fill",
                                                 "handleRect": c + "/Assign/Slider/HandleArea/Handle",
                                                 "minValue": 0, "maxValue": 1, "value": 0}}],
                  [node("Background", stretch(), [image("Atlas/Common:bar_back", "#1B2D48", sliced=True,
                                                        raycast=True)]),
                   node("FillArea", stretch(6), [], [
                       node("Fill", rect((0, 0), (0, 1), (0.5, 0.5), (0, 0), (0, 0)),
                            [image("Atlas/Common:white", "#43A047")])]),
                   node("HandleArea", rect((0, 0), (1, 1), (0.5, 0.5), (-60, 0), (0, 0)), [], [
                       node("Handle", rect((0, 0), (0, 1), (0.5, 0.5), (90, 30), (0, 0)),
                            [image("Atlas/Common:circle", "#FFC53D", raycast=True)])])])
    arrow = lambda name, t, pos: node(name, pos, [image("Atlas/Dialog:btn_plain", raycast=True, sliced=True),
                                                  button()], [node("Text", stretch(), [text(64, BROWN, content=t)])])
    kind = node("Kind", top_left(40, 540, 1000, 170), [image("Atlas/Dialog:inset", "#FFF3D6", sliced=True)], [
        arrow("Left", "<", left_middle(16, 110, 130)),
        node("Tree", left_middle(140, 130, 150), [image("Atlas/TreeType:tree_201001", preserve=True)]),
        node("Average", left_middle(290, 570, 150), [text(36, BROWN, "MiddleLeft", least=20)]),
        arrow("Right", ">", right_middle(16, 110, 130)),
    ])
    auto = node("AutoBtn", top_center(730, 600, 150),
                [image("Atlas/Dialog:btn_diamond", raycast=True, sliced=True), button("ColorTint")],
                [node("ADIcon", left_middle(30, 90, 90), [image("Atlas/Dialog:ic_video", preserve=True)]),
                 label("Label", centered(420, 70, 40, 0), "forest_button_autodeploy", 46, WHITE, "MiddleCenter"),
                 node("CountDown", left_middle(20, 130, 70), [text(40, "#FFF59D", content="0:00:00")],
                      active=False)])
    container = node(c, rect((0, 0), (1, 0), (0.5, 0), (0, 910), (0, 0)),
                     [image("Atlas/Dialog:frame", sliced=True, raycast=True)],
                     [node("HeadBG", top_left(40, 30, 210, 210), [image("Atlas/Dialog:inset", sliced=True)],
                           [node("Icon", stretch(16), [image("Atlas/Common:tree", preserve=True)])]),
                      label("Title", top_left(270, 30, 640, 90), "GE_name_forest", 56),
                      close_button(),
                      value_row("TreeRow", ROW_Y[0], "GE_name_growntree"),
                      value_row("PlantingRow", ROW_Y[1], "GE_name_growingtree"),
                      value_row("WorkerRow", ROW_Y[2], "GE_name_lumberjack"),
                      label("Assigning", top_left(60, 320, 960, 60), "forest_label_deploy", 40),
                      # The slider and its two ends, mirrored in a right-to-left language.
                      node("Assign", top_left(60, 400, 960, 126), [RTL_ROW], [
                          slider,
                          value("CutWorkers", top_left(0, 70, 470, 56), 38, BROWN, "MiddleLeft"),
                          value("PlantWorkers", top_left(490, 70, 470, 56), 38, BROWN, "MiddleRight")]),
                      kind, auto])
    return node("UIForestWindow", stretch(), [{"type": "UIForestWindow", "fields": fields}], [
        node("Backdrop", stretch(), [image("Atlas/Common:white", "#00000033", raycast=True)]), container])


# ---- The expansion ----------------------------------------------------------------------------------------


def counter(name, x, sprite, color):
    return node(name, rect((0, 0.5), (0, 0.5), (0, 0.5), (320, 92), (x, 0)),
                [image("Atlas/Common:panel", "#2B3A4A", sliced=True)],
                [node("Icon", rect((0, 0.5), (0, 0.5), (0, 0.5), (104, 104), (6, 0)), [image(sprite)]),
                 node("Text", rect((0, 0), (1, 1), (0.5, 0.5), (-146, -16), (52, 0)),
                      [text(41, color, content="0", least=29)])])


def cost_cell(name, sprite):
    return node(name, centered(400, 96), [image("Atlas/Dialog:inset", sliced=True),
                                          {"type": "IconNumItem", "fields": {
                                              "Icon": ref(f"Panel/Costs/{name}/Icon", "Image"),
                                              "NumText": ref(f"Panel/Costs/{name}/Num", "Text")}}],
                [node("Icon", left_middle(12, 80, 80), [image(sprite, preserve=True)]),
                 node("Num", left_middle(100, 290, 80), [text(40, BROWN, "MiddleLeft", content="0/0", least=20)])],
                active=False)


def condition(name, y):
    return node(name, top_center(y, 840, 70), [RTL_ROW, {"type": "ConditionItem", "fields": {
        "done": f"Panel/{name}/Done", "undone": f"Panel/{name}/Undone",
        "contentText": ref(f"Panel/{name}/Text", "Text")}}],
        [node("Done", left_middle(0, 60, 60), [image("Atlas/Dialog:ic_done")]),
         node("Undone", left_middle(0, 60, 60), [image("Atlas/Dialog:btn_close")], active=False),
         node("Text", left_middle(80, 760, 64), [text(38, BROWN, "MiddleLeft", least=20)])], active=False)


def extension_window():
    cells = [("Gold", "Atlas/Props:ic_coins_l"), ("Diamond", "Atlas/Props:ic_diamonds_l"),
             ("Fame", "Atlas/Props:ic_star_zhimingdu"), ("PeeledLog", "Atlas/Props:ic_peeled"),
             ("Plank", "Atlas/Props:ic_plank"), ("Strip", "Atlas/Props:ic_strip")]
    fields = {
        "m_TopRoot": ref("TopRoot", "RectTransform"),
        "m_TopInfo": ref("TopRoot/TopInfo", "TopInfo"),
        "m_CloseBtn": ref("Panel/Close", "Button"),
        "require1": ref("Panel/Require1", "ConditionItem"),
        "require2": ref("Panel/Require2", "ConditionItem"),
        "m_Costs": "Panel/Costs",
        "gold": ref("Panel/Costs/Gold", "IconNumItem"),
        "diamond": ref("Panel/Costs/Diamond", "IconNumItem"),
        "fame": ref("Panel/Costs/Fame", "IconNumItem"),
        "peeledLog": ref("Panel/Costs/PeeledLog", "IconNumItem"),
        "plank": ref("Panel/Costs/Plank", "IconNumItem"),
        "strip": ref("Panel/Costs/Strip", "IconNumItem"),
        "m_Locked": "Panel/Locked",
        "m_ConfirmBtn": ref("Panel/Confirm", "Button"),
        "mapList": [ref(f"Panel/Map/Map{n}", "Image") for n in range(1, 6)],
    }
    top = node("TopRoot", rect((0, 1), (1, 1), (0.5, 1), (0, 180), (0, 0)), [], [
        node("Bar", stretch(), [image("Atlas/Common:white", "#1B2D48B0")]),
        node("TopInfo", stretch(), [{"type": "TopInfo", "fields": {
            "m_GoldText": ref("TopRoot/TopInfo/Gold/Text", "Text"),
            "m_DiamondText": ref("TopRoot/TopInfo/Diamond/Text", "Text"),
            "m_FameText": ref("TopRoot/TopInfo/Fame/Text", "Text"),
            "m_GoldIcon": "TopRoot/TopInfo/Gold/Icon", "m_DiamondIcon": "TopRoot/TopInfo/Diamond/Icon",
            "m_FameIcon": "TopRoot/TopInfo/Fame"}}],
             [counter("Gold", 24, "Atlas/Props:ic_coins_l", "#FFD54F"),
              counter("Diamond", 380, "Atlas/Props:ic_diamonds_l", "#4FC3F7"),
              counter("Fame", 736, "Atlas/Props:ic_star_zhimingdu", "#FFB74D")])])
    panel = node("Panel", centered(960, 1480, 0, -70), [image("Atlas/Dialog:frame", sliced=True, raycast=True)], [
        node("Ribbon", top_center(-40, 640, 140), [image("Atlas/Dialog:ribbon", preserve=True)],
             [label("Title", centered(520, 90, 0, 8), "progress_button_build", 56, WHITE, "MiddleCenter")]),
        close_button("Close", 20, 20),
        node("Map", top_center(136, 840, 440), [image("Atlas/Dialog:inset", "#DCEFD0", sliced=True)],  # below the close
             [node(f"Map{n}", stretch(20), [image(f"Atlas/Extension:map_{n}", preserve=True)], active=n == 1)
              for n in range(1, 6)]),
        label("ConditionTitle", top_center(590, 840, 60), "progress_text_condition", 42),
        condition("Require1", 660),
        condition("Require2", 735),
        label("CostTitle", top_center(820, 840, 60), "progress_desc_need", 42),
        node("Costs", top_center(890, 840, 330),
             [{"type": "GridLayoutGroup", "fields": {"cellSize": [410, 96], "spacing": [20, 20],
                                                     "constraint": "FixedColumnCount", "constraintCount": 2}}],
             [cost_cell(n, s) for n, s in cells]),
        node("Locked", top_center(890, 840, 330), [image("Atlas/Dialog:inset", sliced=True)],
             [label("Text", stretch(30), "progress_desc_expecting", 46, BROWN, "MiddleCenter")], active=False),
        node("Confirm", top_center(1270, 560, 160), [image("Atlas/Dialog:btn_confirm", raycast=True, sliced=True),
                                                     button("ColorTint")],
             [label("Label", stretch(20), "progress_button_build", 52, WHITE, "MiddleCenter")]),
    ])
    return node("UIExtensionWindow", stretch(),
                [image("Atlas/Common:white", "#000000A0", raycast=True), {"type": "CanvasGroup", "fields": {}},
                 {"type": "UIExtensionWindow", "fields": fields}], [top, panel])


def main():
    templates = {AREAS[k][0]: area_window(k) for k in AREAS}
    templates["UIForestWindow"] = forest_window()
    templates["UIExtensionWindow"] = extension_window()
    return write_all({OUT / f"{name}.prefab": tree for name, tree in templates.items()}, "areawindows.py",
                     "--check" in sys.argv)


if __name__ == "__main__":
    sys.exit(main())
