#!/usr/bin/env python3
"""Writes the templates of the reception window and its order row into assets/, and those of the older
reception window, which nothing in play opens, and its row.

    python3 tools/uigen/orderwindows.py            # rewrites the templates
    python3 tools/uigen/orderwindows.py --check    # fails when a written template differs

The reception slides in from the bottom like the area windows: two tabs (the orders, the sales manager),
the planks and strips in stock, then either the scrolling list of order rows with the free-lines card at
its end, or the sales manager's panel. Every child of the panel hangs from its top edge, so the banner
strip added at the bottom moves nothing.
"""

import sys
from pathlib import Path

from areawindows import (BROWN, GREEN, WHITE, button, centered, close_button, image, left_middle, node, rect,
                         ref, res_text, stretch, text, top_center, top_left, top_right)
from uikit import write_all

ROOT = Path(__file__).resolve().parents[2]

# Tall enough for three orders and the free-lines card without scrolling, and for the sales manager's
# offer buttons.
PANEL_HEIGHT = 1400
LIST_Y = 270
ROW_W, ROW_H = 980, 250
# Product slots of each kind on a row: the goods an order may carry (OrderInfo::MaxProductLines).
SLOTS = 2
RED = "#C62828"


def label(name, transform, key, size=40, color=BROWN, align="MiddleCenter", active=True):
    return node(name, transform, [text(size, color, align), res_text(key)], active=active)


def value(name, transform, size=44, color=BROWN, align="MiddleLeft", content="", least=None):
    return node(name, transform, [text(size, color, align, content=content, least=least)])


def icon(name, transform, sprite, active=True):
    return node(name, transform, [image(sprite, preserve=True)], active=active)


# ---- Product slots ------------------------------------------------------------------------------------


def wanted_slot(path, x):
    """A wanted good: its icon and the count."""
    return node(path.rsplit("/", 1)[1], left_middle(x, 210, 110),
                [image("Atlas/Dialog:inset", "#FFF3D6", sliced=True),
                 {"type": "OrderItemProp", "fields": {"m_Icon": ref(path + "/Icon", "Image"),
                                                      "m_PropNumText": ref(path + "/Num", "Text")}}],
                [icon("Icon", left_middle(10, 100, 70), "Atlas/OrderIcon:ic_muban_2"),
                 value("Num", left_middle(116, 86, 80), 44, BROWN, "MiddleLeft", "0", least=22)])


def making_slot(path, transform, width=350):
    """A good in production: its icon, a bar and "made/wanted"; greyed while another order goes first."""
    bar_w = width - 110
    return node(path.rsplit("/", 1)[1], transform,
                [{"type": "OrderMakingItemProp", "fields": {
                    "m_Icon": ref(path + "/Icon", "Image"),
                    "m_ProcessImg": ref(path + "/Bar/Fill", "Image"),
                    "m_DisableImg": ref(path + "/Bar/Grey", "Image"),
                    "m_DisableProcessImg": ref(path + "/Bar/Grey/Fill", "Image"),
                    "m_ProcessText": ref(path + "/Bar/Text", "Text")}}],
                [icon("Icon", left_middle(0, 96, 64), "Atlas/OrderIcon:ic_muban_2"),
                 node("Bar", left_middle(106, bar_w, 54), [image("Atlas/Common:bar_back", "#1B2D48", sliced=True)], [
                     node("Fill", stretch(5), [image("Atlas/Common:white", "#43A047", filled=True)]),
                     node("Grey", stretch(), [image("Atlas/Common:bar_back", "#8A8A8A", sliced=True)],
                          [node("Fill", stretch(5), [image("Atlas/Common:white", "#BDBDBD", filled=True)])],
                          active=False),
                     node("Text", stretch(), [text(34, WHITE, content="0/0", least=18)])])])


# ---- The order row --------------------------------------------------------------------------------------


def order_row():
    fields = {
        "m_HeadIcon": ref("HeadBG/Head", "Image"),
        "m_MakingImg": ref("HeadBG/Making", "Image"),
        "m_NeedLabel": "Need",
        "m_OrderMaking": "OrderMaking",
        "m_FameIcon": ref("Values/FameIcon", "Image"),
        "m_OrderPopularityText": ref("Values/Fame", "Text"),
        "m_OrderTotalValueText": ref("Values/Gold", "Text"),
        "m_RewardBtn": ref("RewardBtn", "Button"),
        "m_MultipleBG": ref("MultipleBG", "Image"),
        "m_MultipleTip": ref("MultipleTip", "Image"),
        "m_MultipleText": ref("MultipleTip/Text", "Text"),
        "orderItems": [ref(f"Need/Slot{i}", "OrderItemProp") for i in range(1, SLOTS + 1)],
        "orderMakingItems": [ref(f"OrderMaking/Slot{i}", "OrderMakingItemProp") for i in range(1, SLOTS + 1)],
    }
    head = node("HeadBG", left_middle(20, 200, 200), [image("Atlas/Dialog:inset", "#DCEFD0", sliced=True)], [
        node("Head", stretch(14), [image("Atlas/Character:head_500001", preserve=True)]),
        node("Making", rect((1, 0), (1, 0), (1, 0), (76, 76), (10, -10)), [image("Atlas/Common:gear")],
             active=False)])
    values = node("Values", top_left(245, 22, 560, 66), [], [
        icon("GoldIcon", left_middle(0, 60, 60), "Atlas/Props:ic_coins_s"),
        value("Gold", left_middle(66, 250, 66), 46, "#8D5A00", content="+0"),
        node("FameIcon", left_middle(330, 60, 60), [image("Atlas/Props:ic_star_zhimingdu_s", preserve=True)]),
        value("Fame", left_middle(396, 160, 66), 46, "#E65100", content="+0")])
    need = node("Need", top_left(245, 104, 715, 124), [], [
        label("Label", left_middle(0, 250, 110), "reception_label_need", 36, BROWN, "MiddleLeft")] +
        [wanted_slot(f"Need/Slot{i}", 262 + (i - 1) * 226) for i in range(1, SLOTS + 1)], active=False)
    making = node("OrderMaking", top_left(245, 104, 715, 124), [], [
        making_slot(f"OrderMaking/Slot{i}", left_middle((i - 1) * 362, 350, 110)) for i in range(1, SLOTS + 1)],
        active=False)
    reward = node("RewardBtn", rect((1, 0), (1, 0), (1, 0), (400, 124), (-24, 22)),
                  [image("Atlas/Dialog:btn_confirm", raycast=True, sliced=True), button()],
                  [label("Label", stretch(16), "reception_button_reward", 44, WHITE)], active=False)
    tip = node("MultipleTip", top_right(24, 20, 200, 62), [image("Atlas/Dialog:ribbon")],
               [value("Text", stretch(8), 34, WHITE, "MiddleCenter", "x2", least=18)], active=False)
    tip_bg = node("MultipleBG", top_right(24, 20, 200, 62), [image("Atlas/Common:panel", "#FFE0B2", sliced=True)],
                  active=False)
    return node("OrderItem3", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (ROW_W, ROW_H), (0, 0)),
                [image("Atlas/Dialog:frame", sliced=True, raycast=True),
                 {"type": "OrderItem3", "fields": fields}],
                [head, values, tip_bg, tip, need, making, reward])


# ---- The window ------------------------------------------------------------------------------------------


def tab(name, x, key):
    return node(name, top_left(x, 28, 330, 112),
                [image("Atlas/Dialog:btn_plain", "#9C7A52", sliced=True, raycast=True), button()],
                [node("BG", stretch(), [image("Atlas/Dialog:btn_confirm", sliced=True)]),
                 label("Label", stretch(20), key, 46, WHITE)])


RTL_ROW = {"type": "RtlRow", "fields": {}}


def stock(name, x, sprite, key):
    """A good's icon, label and count, read in the language's direction (RtlRow mirrors them for Arabic, the
    count keeping to its label)."""
    return node(name, left_middle(x, 480, 80), [{"type": "RtlRow", "fields": {"beside": "Num"}}], [
        icon("Icon", left_middle(0, 80, 44), sprite),
        label("Label", left_middle(90, 270, 70), key, 36, BROWN, "MiddleLeft"),
        value("Num", left_middle(376, 104, 70), 44, GREEN, "MiddleLeft", "0")])


def order_list(c):
    path = c + "/ManualOrder/List/Viewport/Content"
    empty = node("EmptyBtn", centered(ROW_W, ROW_H), [image("Atlas/Dialog:inset", "#FFF8EA", sliced=True, raycast=True),
                                                      button()],
                 [node("Plus", left_middle(40, 130, 130), [image("Atlas/Common:circle", "#9C7A52")],
                       [node("Text", stretch(), [text(90, WHITE, content="+")])]),
                  value("Text", left_middle(200, 740, 160), 44, BROWN, "MiddleLeft", least=22)])
    full = node("Max", centered(ROW_W, ROW_H), [image("Atlas/Dialog:inset", "#EDE3D2", sliced=True)],
                [label("Text", stretch(40), "reception_desc_full", 46, "#8A6F4D")], active=False)
    content = node("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)),
                   [{"type": "GridLayoutGroup", "fields": {
                       "cellSize": [ROW_W, ROW_H], "spacing": [0, 16],
                       "padding": {"left": 0, "right": 0, "top": 8, "bottom": 16},
                       "constraint": "FixedColumnCount", "constraintCount": 1, "childAlignment": "UpperCenter"}},
                    {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}],
                   [empty, full])
    scroll = node("List", stretch(), [image("Atlas/Common:white", "#00000000", raycast=True),
                                      {"type": "ScrollRect", "fields": {
                                          "content": path, "viewport": c + "/ManualOrder/List/Viewport",
                                          "horizontal": False, "vertical": True, "movementType": "Elastic"}}],
                  [node("Viewport", stretch(), [{"type": "RectMask2D"},
                                                {"type": "Graphic", "fields": {"color": [0, 0, 0, 0],
                                                                               "raycastTarget": True}}],
                        [content])])
    # Below the free-lines card while no order is listed: there is nothing to collect yet, and more
    # customers come.
    list_h = PANEL_HEIGHT - LIST_Y - 40
    card_bottom = 8 + ROW_H + 16
    no_order = node("NoOrder", top_left(0, card_bottom, ROW_W, list_h - card_bottom), [], [
        node("Icon", top_center(160, 220, 220), [image("Atlas/Common:clipboard", preserve=True)]),
        label("Text", top_center(420, 820, 160), "reception_desc_noorder", 44, "#8A6F4D")], active=False)
    return node("ManualOrder", top_left(50, LIST_Y, ROW_W, list_h),
                [{"type": "ManualOrder", "fields": {}}], [scroll, no_order])


def auto_order(c):
    p = c + "/AutoOrder"
    fields = {
        "m_DialogText": ref(p + "/Bubble/Text", "Text"),
        "m_Making": p + "/Making",
        "m_prop": ref(p + "/Making/Prop", "OrderMakingItemProp"),
        "m_OrderPopularityText": ref(p + "/Making/Fame", "Text"),
        "m_OrderTotalValueText": ref(p + "/Making/Gold", "Text"),
        "m_BtnList": p + "/BtnList",
        "m_BuyBtn": ref(p + "/BtnList/BuyBtn", "Button"),
        "m_BuyBtnText": ref(p + "/BtnList/BuyBtn/Price", "Text"),
        "m_TempHireBtn": ref(p + "/BtnList/TempHireBtn", "Button"),
        "m_TempHireBtnText": ref(p + "/BtnList/TempHireBtn/Label", "Text"),
        "m_ADBtn": ref(p + "/ADBtn", "Button"),
    }

    def video_button(name, y, key=None, sprite="Atlas/Dialog:btn_confirm", lead="Atlas/Dialog:ic_video",
                     text_name="Label"):
        kids = [icon("Icon", left_middle(34, 90, 90), lead)]
        comps = [text(46, WHITE, "MiddleCenter", least=22)] + ([res_text(key)] if key else [])
        kids.append(node(text_name, rect((0, 0), (1, 1), (0.5, 0.5), (-170, -24), (56, 0)), comps))
        return node(name, top_center(y, 640, 150), [image(sprite, raycast=True, sliced=True), button("ColorTint")],
                    kids)

    figure = node("Figure", top_left(30, 40, 300, 420), [image("Atlas/Reception:salesman", preserve=True)])
    name_tag = node("Name", top_left(0, 466, 360, 80), [image("Atlas/Dialog:ribbon")],
                    [label("Text", rect((0, 0), (1, 1), (0.5, 0.5), (-150, -24), (0, 4)), "manager_name_order", 36,
                           WHITE)])
    bubble = node("Bubble", top_left(360, 70, 600, 330), [image("Atlas/Tutorial:speech", sliced=True)],
                  [value("Text", stretch(40), 42, BROWN, "MiddleCenter", least=22)])
    making = node("Making", top_left(40, 580, 920, 300), [image("Atlas/Dialog:inset", "#FFF3D6", sliced=True)], [
        label("Title", top_left(30, 20, 860, 60), "reception_label_ongoing", 40, BROWN, "MiddleLeft"),
        making_slot(p + "/Making/Prop", top_left(30, 96, 520, 80), 520),
        icon("GoldIcon", top_left(30, 200, 60, 60), "Atlas/Props:ic_coins_s"),
        value("Gold", top_left(100, 196, 360, 68), 46, "#8D5A00", content="+0"),
        icon("FameIcon", top_left(500, 200, 60, 60), "Atlas/Props:ic_star_zhimingdu_s"),
        value("Fame", top_left(570, 196, 300, 68), 46, "#E65100", content="+0")], active=False)
    buy = node("BuyBtn", top_center(0, 640, 150), [image("Atlas/Dialog:btn_diamond", raycast=True, sliced=True),
                                                   button("ColorTint")],
               [label("Label", left_middle(30, 290, 110), "GE_name_buy", 48, WHITE),
                icon("Icon", left_middle(340, 80, 80), "Atlas/Props:ic_diamonds_s"),
                value("Price", left_middle(430, 190, 110), 48, WHITE, "MiddleLeft", "0", least=24)])
    rent = video_button("TempHireBtn", 180)
    btns = node("BtnList", top_left(40, 600, 920, 340), [], [buy, rent], active=False)
    skip = video_button("ADBtn", 640, key="reception_button_skipwait")
    skip["active"] = False
    return node("AutoOrder", top_left(40, LIST_Y, 1000, PANEL_HEIGHT - LIST_Y - 40),
                [{"type": "AutoOrder", "fields": fields}], [figure, name_tag, bubble, making, btns, skip],
                active=False)


def reception_window():
    c = "Container"
    fields = {
        "m_Container": c,
        "m_CloseBtn": ref(c + "/Close", "Button"),
        "m_CloseBtn2": ref("Backdrop", "Button"),
        "m_LeftBtn": ref(c + "/Tabs/Left", "Button"),
        "m_RightBtn": ref(c + "/Tabs/Right", "Button"),
        "m_LeftBG": c + "/Tabs/Left/BG",
        "m_RightBG": c + "/Tabs/Right/BG",
        "m_PlankNumText": ref(c + "/Stock/Plank/Num", "Text"),
        "m_StripNumText": ref(c + "/Stock/Strip/Num", "Text"),
        "m_ManualOrder": c + "/ManualOrder",
        "m_QueueScroll": c + "/ManualOrder/List/Viewport/Content",
        "m_EmptyBtn": ref(c + "/ManualOrder/List/Viewport/Content/EmptyBtn", "Button"),
        "m_EmptyBtnText": ref(c + "/ManualOrder/List/Viewport/Content/EmptyBtn/Text", "Text"),
        "m_Max": c + "/ManualOrder/List/Viewport/Content/Max",
        "m_NoOrder": c + "/ManualOrder/NoOrder",
        "autoOrder": ref(c + "/AutoOrder", "AutoOrder"),
    }
    tabs = node("Tabs", stretch(), [], [tab("Left", 40, "reception_label_manual"),
                                        tab("Right", 390, "reception_label_auto")])
    stock_row = node("Stock", top_left(40, 164, 1000, 86), [image("Atlas/Dialog:inset", "#FFF3D6", sliced=True),
                                                             RTL_ROW], [
        stock("Plank", 20, "Atlas/Props:ic_plank", "reception_storage_230001"),
        stock("Strip", 510, "Atlas/Props:ic_strip", "reception_storage_230002")])
    container = node(c, rect((0, 0), (1, 0), (0.5, 0), (0, PANEL_HEIGHT), (0, 0)),
                     [image("Atlas/Dialog:frame", sliced=True, raycast=True)],
                     [tabs, close_button(), stock_row, order_list(c), auto_order(c)])
    backdrop = node("Backdrop", stretch(), [image("Atlas/Common:white", "#00000033", raycast=True),
                                            button("ColorTint")])
    return node("UIReception2Window", stretch(), [{"type": "UIReception2Window", "fields": fields}],
                [backdrop, container])


# ---- The older reception window -----------------------------------------------------------------------

OLD_W = 970
OLD_SPECIAL, OLD_WAITING = 280, 435
OLD_PANEL_HEIGHT = 1500


def older_row():
    """A row of the older window: 280 high while in production or finished, 435 while the guest waits."""
    fields = {
        "waiting": [OLD_W, OLD_WAITING], "special": [OLD_W, OLD_SPECIAL],
        "m_HeadIcon": ref("HeadBG/Head", "Image"),
        "m_MakingImg": ref("HeadBG/Making", "Image"),
        "m_OrderTotalValueText": ref("Value/Gold", "Text"),
        "m_NeedLabel": "Need",
        "m_OrderList": "OrderList",
        "m_CountDownCover": ref("CountDown", "Image"),
        "m_CountDownProcessImg": ref("CountDown/Fill", "Image"),
        "m_CountDownText": ref("CountDown/Text", "Text"),
        "m_RewardBtn": ref("RewardBtn", "Button"),
        "m_CancelBtn": ref("CancelBtn", "Button"),
        "m_PriorityBtn": ref("PriorityBtn", "Button"),
        "orderItems": [ref(f"Need/Slot{i}", "OrderItemProp") for i in range(1, SLOTS + 1)],
        "orderMakingItems": [ref(f"OrderList/Slot{i}", "OrderMakingItemProp") for i in range(1, SLOTS + 1)],
    }
    head = node("HeadBG", top_left(20, 30, 200, 200), [image("Atlas/Dialog:inset", "#DCEFD0", sliced=True)], [
        node("Head", stretch(14), [image("Atlas/Character:head_500001", preserve=True)]),
        node("Making", rect((1, 0), (1, 0), (1, 0), (76, 76), (10, -10)), [image("Atlas/Common:gear")],
             active=False)])
    value_line = node("Value", top_left(245, 30, 500, 66), [], [
        icon("GoldIcon", left_middle(0, 60, 60), "Atlas/Props:ic_coins_s"),
        value("Gold", left_middle(66, 420, 66), 46, "#8D5A00", content="0")])
    need = node("Need", top_left(245, 112, 700, 124), [], [
        label("Label", left_middle(0, 250, 110), "reception_label_need", 36, BROWN, "MiddleLeft")] +
        [wanted_slot(f"Need/Slot{i}", 262 + (i - 1) * 226) for i in range(1, SLOTS + 1)], active=False)
    making = node("OrderList", top_left(245, 112, 700, 124), [], [
        making_slot(f"OrderList/Slot{i}", left_middle((i - 1) * 352, 340, 110), 340) for i in range(1, SLOTS + 1)],
        active=False)
    countdown = node("CountDown", top_left(20, 256, 930, 64), [image("Atlas/Common:bar_back", "#1B2D48", sliced=True)],
                     [node("Fill", stretch(5), [image("Atlas/Common:white", "#FFA726", filled=True)]),
                      node("Text", stretch(), [text(38, WHITE, content="00 : 00", least=20)])], active=False)
    cancel = node("CancelBtn", top_left(20, 340, 440, 80),
                  [image("Atlas/Dialog:btn_plain", "#F3B0A8", raycast=True, sliced=True), button()],
                  [label("Label", stretch(12), "reception_button_refuse", 40, "#7A1F16")], active=False)
    priority = node("PriorityBtn", top_left(490, 340, 460, 80),
                    [image("Atlas/Dialog:btn_diamond", raycast=True, sliced=True), button()],
                    [label("Label", stretch(12), "reception_button_prior", 40, WHITE)], active=False)
    reward = node("RewardBtn", rect((1, 0), (1, 0), (1, 0), (400, 110), (-24, 24)),
                  [image("Atlas/Dialog:btn_confirm", raycast=True, sliced=True), button()],
                  [label("Label", stretch(16), "reception_button_reward", 44, WHITE)], active=False)
    return node("OrderItem2", rect((0.5, 1), (0.5, 1), (0.5, 1), (OLD_W, OLD_SPECIAL), (0, 0)),
                [image("Atlas/Dialog:frame", sliced=True, raycast=True), {"type": "OrderItem2", "fields": fields}],
                [head, value_line, need, making, countdown, cancel, priority, reward])


def older_window():
    c = "Container"
    content = c + "/List/Viewport/Content"
    fields = {
        "m_Container": c,
        "m_CloseBtn": ref(c + "/Close", "Button"),
        "m_PlankNumText": ref(c + "/Stock/Plank/Num", "Text"),
        "m_StripNumText": ref(c + "/Stock/Strip/Num", "Text"),
        "m_QueueScroll": content,
        "m_Empty": c + "/Empty",
        "m_RecruitBtn": ref(c + "/RecruitBtn", "Button"),
    }
    stock_row = node("Stock", top_left(40, 164, 1000, 86), [image("Atlas/Dialog:inset", "#FFF3D6", sliced=True),
                                                             RTL_ROW], [
        stock("Plank", 20, "Atlas/Props:ic_plank", "reception_storage_230001"),
        stock("Strip", 510, "Atlas/Props:ic_strip", "reception_storage_230002")])
    rows = node("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)),
                [{"type": "VerticalLayoutGroup", "fields": {
                    "spacing": 16, "padding": {"left": 0, "right": 0, "top": 8, "bottom": 16},
                    "childAlignment": "UpperCenter", "childControlWidth": False, "childControlHeight": False,
                    "childForceExpandWidth": False, "childForceExpandHeight": False}},
                 {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}])
    list_h = OLD_PANEL_HEIGHT - LIST_Y - 230
    scroll = node("List", top_left(45, LIST_Y, 990, list_h),
                  [image("Atlas/Common:white", "#00000000", raycast=True),
                   {"type": "ScrollRect", "fields": {"content": content, "viewport": c + "/List/Viewport",
                                                     "horizontal": False, "vertical": True,
                                                     "movementType": "Elastic"}}],
                  [node("Viewport", stretch(), [{"type": "RectMask2D"},
                                                {"type": "Graphic", "fields": {"color": [0, 0, 0, 0],
                                                                               "raycastTarget": True}}], [rows])])
    empty = node("Empty", top_left(50, LIST_Y + 20, ROW_W, ROW_H), [image("Atlas/Dialog:inset", "#EDE3D2", sliced=True)],
                 [label("Text", stretch(40), "reception_desc_noguest", 46, "#8A6F4D")], active=False)
    recruit = node("RecruitBtn", top_center(OLD_PANEL_HEIGHT - 190, 640, 150),
                   [image("Atlas/Dialog:btn_confirm", raycast=True, sliced=True), button("ColorTint")],
                   [icon("Icon", left_middle(34, 90, 90), "Atlas/Dialog:ic_video"),
                    node("Label", rect((0, 0), (1, 1), (0.5, 0.5), (-170, -24), (56, 0)),
                         [text(46, WHITE, "MiddleCenter", least=22), res_text("reception_button_recruit")])])
    container = node(c, rect((0, 0), (1, 0), (0.5, 0), (0, OLD_PANEL_HEIGHT), (0, 0)),
                     [image("Atlas/Dialog:frame", sliced=True, raycast=True)],
                     [label("Title", top_left(40, 40, 700, 100), "GE_name_reception", 56, BROWN, "MiddleLeft"),
                      close_button(), stock_row, scroll, empty, recruit])
    backdrop = node("Backdrop", stretch(), [image("Atlas/Common:white", "#00000033", raycast=True)])
    return node("UIReceptionWindow", stretch(), [{"type": "UIReceptionWindow", "fields": fields}],
                [backdrop, container])

TEMPLATES = {
    "assets/UI_Prefab/UIReception2Window.prefab": reception_window,
    "assets/UI_Item/OrderItem3.prefab": order_row,
    "assets/UI_Prefab/UIReceptionWindow.prefab": older_window,
    "assets/UI_Item/OrderItem2.prefab": older_row,
}


def main():
    return write_all({ROOT / relative: build() for relative, build in TEMPLATES.items()}, "orderwindows.py",
                     "--check" in sys.argv)


if __name__ == "__main__":
    sys.exit(main())
