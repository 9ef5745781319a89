#!/usr/bin/env python3
"""Writes the templates of the machine window, the product detail window and the machine select window
into assets/UI_Prefab/, and their rows into assets/UI_Item/.

    python3 tools/uigen/machinewindows.py            # rewrites the five templates
    python3 tools/uigen/machinewindows.py --check    # fails when a written template differs

The three windows are panels that come down from the top of the screen over a dimmed backdrop: a ribbon
title, a close button, then their own content (the machine's level rows and its level-up; the product's
picture, description and its material, time and price rows; the list of machines to build with the tip
that says why one cannot be built).
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from areawindows import (BROWN, GREEN, OUT, WHITE, button, centered, close_button, image, label,  # noqa: E402
                         left_middle, node, rect, ref, stretch, text, top_center, top_left, top_right)
from uikit import write_all  # noqa: E402

ITEMS = OUT.parent / "UI_Item"


def panel(w, h, title_key=None, kids=()):
    ribbon = node("Ribbon", top_center(-40, 780, 140), [image("Atlas/Dialog:ribbon")],
                  [node("Title", centered(560, 90, 0, 8), [text(50, WHITE)] +
                        ([{"type": "ResText", "fields": {"ResName": title_key}}] if title_key else []))])
    return node("Container", centered(w, h), [image("Atlas/Dialog:frame", sliced=True, raycast=True)],
                [ribbon, close_button("Close", 20, 70)] + list(kids))


def window(name, fields, container):
    backdrop = node("Backdrop", stretch(), [image("Atlas/Common:white", "#00000080", raycast=True)])
    return node(name, stretch(), [{"type": name, "fields": fields}], [backdrop, container])


def grid(name, transform, cell, spacing, columns):
    return node(name, transform, [{"type": "GridLayoutGroup", "fields": {
        "cellSize": list(cell), "spacing": list(spacing), "constraint": "FixedColumnCount",
        "constraintCount": columns, "childAlignment": "UpperCenter"}}])


def price_button(name, transform, key, price_name="Price"):
    return node(name, transform, [image("Atlas/Dialog:btn_confirm", raycast=True, sliced=True), button("ColorTint")], [
        label("Label", centered(440, 50, 0, 30), key, 42, WHITE, "MiddleCenter"),
        node(price_name, centered(260, 64, 30, -28), [text(46, WHITE, "MiddleLeft", content="0")], [
            node("Icon", rect((0, 0.5), (0, 0.5), (1, 0.5), (60, 60), (-8, 0)),
                 [image("Atlas/Props:ic_coins_s", preserve=True)])]),
    ])


# ---- The machine window -----------------------------------------------------------------------------------


def machine_window():
    c = "Container"
    fields = {
        "m_Container": ref(c, "RectTransform"), "m_CloseBtn": ref(c + "/Close", "Button"),
        "m_TitleText": ref(c + "/Ribbon/Title", "Text"), "m_DesText": ref(c + "/Des", "Text"),
        "m_Scroll": c + "/Products", "m_UnlockBtn": ref(c + "/LvUpBtn", "Button"),
        "m_UnlockText": ref(c + "/LvUpBtn/Price", "Text"),
    }
    kids = [
        # Below the close button, which ends 180 from the top.
        grid("Products", top_center(200, 900, 700), (280, 340), (30, 20), 3),
        node("Des", top_center(920, 860, 80), [text(44, GREEN)]),
        price_button("LvUpBtn", top_center(1020, 520, 160), "GE_text_upgrade"),
    ]
    return window("UIMachineWindow", fields, panel(960, 1240, kids=kids))


def machine_product_item():
    fields = {
        "m_SelectedImg": ref("Selected", "Image"), "m_SelfBtn": ref("Hit", "Button"),
        "m_ProductIcon": ref("Icon", "Image"), "m_Effect": ref("Icon", "UIColorEffect"),
        "m_NameText": ref("Name", "Text"), "m_LockedIcon": ref("Locked", "Image"),
    }
    return node("MachineProductItem", centered(280, 340), [{"type": "MachineProductItem", "fields": fields}], [
        # The selection's rim shows around the card, behind it.
        node("Selected", stretch(-8), [image("Atlas/Dialog:btn_plain", "#FFFFFF00", sliced=True)]),
        node("Hit", stretch(), [image("Atlas/Dialog:inset", sliced=True, raycast=True), button()]),
        node("Icon", top_center(40, 200, 160), [image("Atlas/Product:product_320011", preserve=True),
                                                {"type": "UIColorEffect", "fields": {"colorFactor": 0}}]),
        node("Name", top_center(220, 240, 90), [text(40, BROWN)]),
        node("Locked", centered(110, 110, 0, 50), [image("Atlas/Common:circle", "#5D4037")],
             [node("Mark", stretch(), [text(64, WHITE, content="?")])]),
    ])


# ---- The product detail window ----------------------------------------------------------------------------


def part(w):
    """A part of a text-icon-text row, placed by its centre from the row's left (TITSizeFitter)."""
    return rect((0, 0.5), (0, 0.5), (0.5, 0.5), (w, 70), (w / 2, 0))


def tit_row(name, y, key, icon, value_name):
    p = "Container/" + name
    return node(name, top_center(y, 700, 80), [{"type": "TITSizeFitter", "fields": {
        "align": "Center", "space": 16, "text_l": ref(p + "/Label", "RectTransform"),
        "img": ref(p + "/Icon", "RectTransform"), "text_r": ref(p + "/" + value_name, "RectTransform")}}], [
        label("Label", part(260), key, 40, BROWN, "MiddleRight"),
        node("Icon", part(70), [image(icon, preserve=True)]),
        node(value_name, part(220), [text(44, GREEN, "MiddleLeft", content="0")]),
    ])


def product_detail_window():
    c = "Container"
    fields = {
        "m_Container": ref(c, "RectTransform"), "m_CloseBtn": ref(c + "/Close", "Button"),
        "m_TitleText": ref(c + "/Ribbon/Title", "Text"), "m_ProductIcon": ref(c + "/Picture/Icon", "Image"),
        "m_UIEffect": ref(c + "/Picture/Icon", "UIColorEffect"), "m_DesText": ref(c + "/Des", "Text"),
        "m_WoodTIT": ref(c + "/Wood", "TITSizeFitter"), "m_MakeTimeTIT": ref(c + "/Time", "TITSizeFitter"),
        "m_PriceTIT": ref(c + "/Price", "TITSizeFitter"), "m_WoodCostText": ref(c + "/Wood/Value", "Text"),
        "m_MakeTimeText": ref(c + "/Time/Value", "Text"), "m_PriceText": ref(c + "/Price/Value", "Text"),
    }
    kids = [
        node("Picture", top_center(130, 360, 260), [image("Atlas/Dialog:inset", "#FFF3D6", sliced=True)], [
            node("Icon", stretch(30), [image("Atlas/Product:product_320011", preserve=True),
                                       {"type": "UIColorEffect", "fields": {"colorFactor": 0}}])]),
        node("Des", top_center(410, 720, 120), [text(40, BROWN, bold=False)]),
        tit_row("Wood", 560, "product_label_material", "Atlas/Props:ic_plank", "Value"),
        tit_row("Time", 650, "product_label_time", "Atlas/Common:clipboard", "Value"),
        tit_row("Price", 740, "product_label_pricetag", "Atlas/Props:ic_coins_s", "Value"),
    ]
    return window("UIProductDetailWindow", fields, panel(820, 880, kids=kids))


# ---- The machine select window ----------------------------------------------------------------------------


def machine_select_window():
    c = "Container"
    fields = {
        "m_Container": ref(c, "RectTransform"), "m_CloseBtn": ref(c + "/Close", "Button"),
        "m_ScrollRect": c + "/Machines", "m_TipPanel": ref(c + "/Tip", "Image"),
        "m_TipText": ref(c + "/Tip/Text", "Text"),
    }
    kids = [
        # Below the close button, which ends 180 from the top.
        grid("Machines", top_center(190, 900, 900), (900, 260), (0, 24), 1),
        node("Tip", top_center(620, 820, 150), [image("Atlas/Common:panel", "#2B3A4AE0", sliced=True)],
             [node("Text", stretch(30), [text(42, WHITE)])], active=False),
    ]
    return window("UIMachineSelectWindow", fields, panel(960, 1140, "machine_title_build", kids))


def machine_select_item():
    fields = {
        "m_SelfBtn": ref("Hit", "Button"), "m_MachineIcon": ref("HeadBG/Icon", "Image"),
        "m_DesText": ref("Des", "Text"), "m_UnlockBtn": ref("UnlockBtn", "Button"),
        "m_UnlockText": ref("UnlockBtn/Price", "Text"), "m_LockedIcon": ref("Locked", "Image"),
        "m_MaxIcon": ref("Max", "Image"),
    }
    mark = lambda name, color, sign: node(name, top_right(40, 120, 110, 110), [image("Atlas/Common:circle", color)],
                                          [node("Mark", stretch(), [text(64, WHITE, content=sign)])])
    return node("MachineSelectItem", centered(900, 260), [{"type": "MachineSelectItem", "fields": fields}], [
        node("Hit", stretch(), [image("Atlas/Dialog:inset", sliced=True, raycast=True), button()]),
        node("HeadBG", top_left(24, 25, 210, 210), [image("Atlas/Common:panel", "#DCEFD0", sliced=True)],
             [node("Icon", stretch(16), [image("Atlas/Machines:machine_300001_lv1", preserve=True)])]),
        node("Des", top_left(260, 30, 600, 80), [text(46, BROWN, "MiddleLeft")]),
        price_button("UnlockBtn", top_left(260, 110, 420, 130), "GE_name_buy"),
        mark("Locked", "#8D6E63", "?"),
        mark("Max", "#43A047", "!"),
    ])


def main():
    templates = {
        OUT / "UIMachineWindow.prefab": machine_window(),
        OUT / "UIProductDetailWindow.prefab": product_detail_window(),
        OUT / "UIMachineSelectWindow.prefab": machine_select_window(),
        ITEMS / "MachineProductItem.prefab": machine_product_item(),
        ITEMS / "MachineSelectItem.prefab": machine_select_item(),
    }
    return write_all(templates, "machinewindows.py", "--check" in sys.argv)


if __name__ == "__main__":
    sys.exit(main())
