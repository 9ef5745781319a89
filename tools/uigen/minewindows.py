#!/usr/bin/env python3
"""Writes the templates of the train window and the mineral cave window into assets/UI_Prefab/.

    python3 tools/uigen/minewindows.py            # rewrites both templates
    python3 tools/uigen/minewindows.py --check    # fails when a written template differs

The train window is the area panel that slides in from below: the train's head and title, the order's
lines (ore icon, fill bar, count) in the middle, the state captions and countdown in the same place while
the train is away, the reward box with the order's rewards and below it the one button of the state (load,
skip by video or diamonds, claim). The cave window fills the screen: the top bar with gold and diamonds,
the cave's title, the digging stage (miners at their places, the cart at the tunnel on the left, which
clips it as it rolls away), the cave panel (fill bar, cart button, capacity gain and level-up price) and
the scrolling list of miners below it.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from areawindows import (BROWN, GREEN, OUT, WHITE, button, centered, close_button, image, label,  # noqa: E402
                         left_middle, node, rect, ref, res_text, stretch, text, top_center, top_left, top_right)
from uikit import write_all  # noqa: E402

GOLD = "#FFD54F"


def skeleton(name, transform, asset, unit, clip="", skin="", color=None, active=True):
    fields = {"skeletonDataAsset": asset, "unitSize": unit, "loop": True}
    if clip:
        fields["animationName"] = clip
    if skin:
        fields["initialSkinName"] = skin
    if color:
        fields["color"] = color
    return node(name, transform, [{"type": "SkeletonGraphic", "fields": fields}], active=active)


def line_group(kind, spacing, align="UpperCenter"):
    return {"type": kind, "fields": {"spacing": spacing, "childAlignment": align,
                                     "childControlWidth": False, "childControlHeight": False,
                                     "childForceExpandWidth": False, "childForceExpandHeight": False}}


def wide_button(name, transform, sprite, key=None, icon=None, active=True, content=""):
    """A button with a label, and an icon at its left when given."""
    kids = []
    if icon:
        kids.append(node("Icon", left_middle(28, 96, 96), [image(icon, preserve=True)]))
        kids.append(node("Label", rect((0, 0), (1, 1), (0.5, 0.5), (-160, -20), (56, 0)),
                         [text(48, WHITE, content=content)] + ([res_text(key)] if key else [])))
    else:
        kids.append(node("Label", stretch(16), [text(50, WHITE, content=content)] + ([res_text(key)] if key else [])))
    return node(name, transform, [image(sprite, raycast=True, sliced=True), button()], kids, active=active)


# ---- The train window -------------------------------------------------------------------------------------

TRAIN_PANEL = 1010


def train_order_item():
    """One order line, laid out by the order panel's vertical group."""
    p = "Container/Order/RequireRoot/TrainOrderItem"
    star = node("Star", centered(60, 60), [image("Atlas/Dialog:sparkle", preserve=True)], active=False)
    return node("TrainOrderItem", rect((0.5, 1), (0.5, 1), (0.5, 1), (960, 120), (0, 0)), [
        {"type": "TrainOrderItem", "fields": {
            "m_ProgressValue": ref(p + "/Bar/Fill", "Image"), "m_ProgressMaxCover": ref(p + "/Bar/Full", "Image"),
            "m_ProgressText": ref(p + "/Bar/Text", "Text"), "m_EffectBG": p + "/Glow",
            "m_TieIcon": p + "/Iron", "m_TongIcon": p + "/Copper", "m_TwinkleAnim": ref(p + "/Twinkle", "TwinkleAnim")}},
    ], [
        node("Glow", stretch(-10), [image("Atlas/Common:white", "#FFE08A", sliced=False)], active=False),
        node("BG", stretch(), [image("Atlas/Dialog:inset", sliced=True)]),
        node("Iron", left_middle(24, 100, 100), [image("Atlas/Props:ic_iron", preserve=True)]),
        node("Copper", left_middle(24, 100, 100), [image("Atlas/Props:ic_copper", preserve=True)], active=False),
        node("Bar", left_middle(150, 780, 64), [image("Atlas/Common:bar_back", "#1B2D48", sliced=True)], [
            node("Fill", stretch(5), [image("Atlas/Common:white", "#FFB300", filled=True)]),
            node("Full", stretch(5), [image("Atlas/Common:white", "#43A047")], active=False),
            node("Text", stretch(), [text(42, WHITE, content="0/0")]),
        ]),
        node("Twinkle", left_middle(74, 10, 10), [{"type": "TwinkleAnim", "fields": {
            "m_Item1": ref(p + "/Twinkle/Star", "RectTransform"), "m_Star": "Atlas/Dialog:sparkle"}}], [star]),
    ], active=False)


def prop_item():
    p = "Container/DownBG/Rewards/PropItem"
    return node("PropItem", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (300, 110), (0, 0)), [
        image("Atlas/Common:panel", "#FFF3D6", sliced=True),
        {"type": "PropItem", "fields": {"m_Icon": ref(p + "/Icon", "Image"), "m_NumText": ref(p + "/Num", "Text")}},
    ], [
        node("Icon", left_middle(14, 86, 86), [image("Atlas/Props:ic_diamonds_s", preserve=True)]),
        node("Num", left_middle(110, 176, 86), [text(52, BROWN, "MiddleLeft", content="0")]),
    ], active=False)


def train_window():
    c = "Container"
    fields = {
        "m_Container": c,
        "m_CloseBtn": ref(c + "/Close", "Button"),
        "m_CloseBtn2": ref("Backdrop", "Button"),
        "m_RequireRoot": ref(c + "/Order/RequireRoot", "RectTransform"),
        "m_TrainOrderItem": ref(c + "/Order/RequireRoot/TrainOrderItem", "TrainOrderItem"),
        "m_DownBG": ref(c + "/DownBG", "Image"),
        "m_GiftEffect": ref(c + "/DownBG/Gift", "Image"),
        "m_RewardRoot": c + "/DownBG/Rewards",
        "m_PropItem": ref(c + "/DownBG/Rewards/PropItem", "PropItem"),
        "m_LeaveLabel": ref(c + "/Order/LeaveLabel", "Text"),
        "m_RewardLabel": ref(c + "/Order/RewardLabel", "Text"),
        "m_WaitLabel": ref(c + "/Order/WaitLabel", "Text"),
        "m_CountDownText": ref(c + "/Order/CountDown", "Text"),
        "m_GetBtn": ref(c + "/GetBtn", "Button"),
        "m_ADBtn": ref(c + "/ADBtn", "Button"),
        "m_SkipBtn": ref(c + "/SkipBtn", "Button"),
        "m_SkipNumText": ref(c + "/SkipBtn/Label", "Text"),
        "m_RewardBtn": ref(c + "/RewardBtn", "Button"),
    }
    order = node("Order", top_left(40, 260, 1000, 300), [image("Atlas/Dialog:inset", "#FFF3D6", sliced=True)], [
        node("RequireRoot", stretch(), [line_group("VerticalLayoutGroup", 20, "MiddleCenter")],
             [train_order_item()]),
        node("WaitLabel", top_center(24, 940, 70), [text(46, BROWN)], active=False),
        label("LeaveLabel", top_center(104, 940, 60), "mine_text_train_transporting", 40, BROWN, "MiddleCenter",
              active=False),
        label("RewardLabel", top_center(130, 940, 120), "mine_text_order_delivered", 52, GREEN, "MiddleCenter",
              active=False),
        node("CountDown", top_center(170, 600, 110), [text(90, "#E65100", content="00:00:00")], active=False),
    ])
    # The reward box is the reward row alone (the tutorial's frame for the rewards); the state's one button
    # stands below it.
    down = node("DownBG", top_left(40, 580, 1000, 210), [image("Atlas/Dialog:inset", sliced=True, raycast=True)], [
        label("Title", top_center(12, 900, 60), "GE_label_reward", 42, BROWN, "MiddleCenter"),
        node("Gift", top_center(20, 960, 190), [image("Atlas/Dialog:light", "#FFE082")], active=False),
        node("Rewards", top_center(80, 900, 110), [line_group("HorizontalLayoutGroup", 30, "MiddleCenter")],
             [prop_item()]),
    ])
    buttons = [
        wide_button("GetBtn", top_center(820, 560, 150), "Atlas/Dialog:btn_confirm", "mine_button_load", active=False),
        wide_button("ADBtn", top_center(820, 600, 150), "Atlas/Dialog:btn_confirm", "mine_button_speedup_transport",
                    icon="Atlas/Dialog:ic_video", active=False),
        wide_button("SkipBtn", top_center(820, 560, 150), "Atlas/Dialog:btn_diamond", icon="Atlas/Props:ic_diamonds_l",
                    active=False, content="0"),
        wide_button("RewardBtn", top_center(820, 560, 150), "Atlas/Dialog:btn_confirm", "mine_button_getreward",
                    active=False),
    ]
    container = node(c, rect((0, 0), (1, 0), (0.5, 0), (0, TRAIN_PANEL), (0, 0)),
                     [image("Atlas/Dialog:frame", sliced=True, raycast=True)],
                     [node("HeadBG", top_left(40, 30, 210, 210), [image("Atlas/Dialog:inset", "#CFE8F7", sliced=True)],
                           [skeleton("Train", rect((0.5, 0), (0.5, 0), (0.5, 0), (190, 150), (0, 40)),
                                     "Skeletons/TrainHead", 95, "idle")]),
                      label("Title", top_left(270, 30, 640, 90), "GE_name_train", 56),
                      close_button(),
                      order, down] + buttons)
    backdrop = node("Backdrop", stretch(), [image("Atlas/Common:white", "#00000033", raycast=True),
                                            button("ColorTint")])
    return node("UITrainWindow", stretch(), [{"type": "UITrainWindow", "fields": fields}], [backdrop, container])


# ---- The mineral cave window ------------------------------------------------------------------------------

STAGE_W, STAGE_H = 1000, 520
SLOTS_X = [470, 600, 730, 860]  # the miners' places, from the stage's left
FLOOR_Y = 70                     # the figures' feet, from the stage's bottom
CART_X = 170                     # the cart at rest, before the tunnel on the left


def bottom_left(x, y, w, h, pivot=(0.5, 0)):
    return rect((0, 0), (0, 0), pivot, (w, h), (x, y))


def top_info(path):
    def counter(kind, x, sprite, color):
        return node(kind, rect((0, 0.5), (0, 0.5), (0, 0.5), (320, 92), (x, 0)),
                    [image("Atlas/Common:panel", "#2B3A4A", sliced=True)],
                    [node("Icon", rect((0, 0.5), (0, 0.5), (0, 0.5), (104, 104), (6, 0)), [image(sprite)]),
                     node("Text", rect((0, 0), (1, 1), (0.5, 0.5), (-146, -16), (52, 0)),
                          [text(41, color, content="0", least=29)])])
    return node("TopInfo", stretch(), [{"type": "TopInfo", "fields": {
        "m_GoldText": ref(path + "/Gold/Text", "Text"), "m_DiamondText": ref(path + "/Diamond/Text", "Text"),
        "m_FameText": ref(path + "/Fame/Text", "Text"), "m_GoldIcon": path + "/Gold/Icon",
        "m_DiamondIcon": path + "/Diamond/Icon", "m_FameIcon": path + "/Fame"}}],
        [counter("Gold", 24, "Atlas/Props:ic_coins_l", GOLD),
         counter("Diamond", 380, "Atlas/Props:ic_diamonds_l", "#4FC3F7"),
         dict(counter("Fame", 736, "Atlas/Props:ic_star_zhimingdu", "#FFB74D"), active=False)])


def miner_figure(name, color):
    p = "Stage/Workers/" + name
    return node(name, bottom_left(SLOTS_X[0], FLOOR_Y, 200, 260), [
        {"type": "MinerAnim", "fields": {"m_Selft": ref(p, "RectTransform"), "m_Anim": ref(p + "/Body", "SkeletonGraphic")}},
    ], [skeleton("Body", rect((0.5, 0), (0.5, 0), (0.5, 0), (200, 260), (0, 0)), "Skeletons/Miner", 190, "idle",
                 skin="1", color=color)], active=False)


def stage():
    s = "Stage"
    slots = [node(f"Place{i + 1}", bottom_left(x, FLOOR_Y, 10, 10)) for i, x in enumerate(SLOTS_X)]
    return node(s, top_center(330, STAGE_W, STAGE_H), [
        image("Atlas/Common:white", "#5D4330", raycast=False),
        {"type": "RectMask2D"},
        {"type": "MinerAnimController", "fields": {
            "m_TramcarPos": s + "/CartPoint", "m_PosList": [s + f"/Places/Place{i + 1}" for i in range(len(SLOTS_X))],
            "m_WorkerRoot": s + "/Workers", "m_MonkeyAnim": ref(s + "/Workers/Monkey", "MinerAnim"),
            "m_GorillaAnim": ref(s + "/Workers/Gorilla", "MinerAnim"),
            "m_TramcarAnim": ref(s + "/Cart", "SkeletonGraphic")}},
    ], [
        node("Rock", rect((1, 0), (1, 1), (1, 0.5), (150, 0), (0, 0)), [image("Atlas/Common:panel", "#7B6A5C", sliced=True)]),
        node("Tunnel", rect((0, 0), (0, 0), (0, 0), (120, 300), (0, FLOOR_Y - 10)), [image("Atlas/Common:panel", "#241810", sliced=True)]),
        node("Floor", rect((0, 0), (1, 0), (0.5, 0), (0, FLOOR_Y + 10), (0, 0)), [image("Atlas/Common:white", "#3B2A1E")]),
        node("Rails", rect((0, 0), (0, 0), (0, 0), (420, 14), (0, FLOOR_Y - 4)), [image("Atlas/Common:white", "#9E9E9E")]),
        node("Places", stretch(), [], slots),
        node("CartPoint", bottom_left(CART_X + 170, FLOOR_Y, 10, 10)),
        skeleton("Cart", bottom_left(CART_X, FLOOR_Y, 260, 180), "Skeletons/CaveCart", 200, "che_kong"),
        node("Workers", stretch(), [], [miner_figure("Gorilla", None), miner_figure("Monkey", "#FFD9B0")]),
    ])


def miner_item():
    p = "Body/MinerList/Viewport/Content/MinerItem"
    fields = {
        "m_SelfRT": ref(p, "RectTransform"), "m_HeadIcon": ref(p + "/HeadBG/Head", "Image"),
        "m_HeadShadow": ref(p + "/HeadBG/Shadow", "Image"), "m_NameText": ref(p + "/Name", "Text"),
        "m_AbilityText": ref(p + "/Ability", "Text"), "m_UnlockBtn": ref(p + "/UnlockBtn", "Button"),
        "m_UnlockBtnText": ref(p + "/UnlockBtn/Label", "Text"), "m_UnlockPropIcon": ref(p + "/UnlockBtn/Icon", "Image"),
        "m_NextLevel": p + "/NextLevel", "m_LvUpBtn": ref(p + "/NextLevel/LvUpBtn", "PressingBtn"),
        "m_LvUpText": ref(p + "/NextLevel/LvUpBtn/Price", "Text"), "m_LvUpIcon": ref(p + "/NextLevel/LvUpBtn/Price/Icon", "Image"),
        "m_NextLevelText": ref(p + "/NextLevel/NextText", "Text"), "m_LevelText": ref(p + "/NextLevel/Level", "Text"),
        "m_LeveMax": p + "/LevelMax", "m_LevelMaxText": ref(p + "/LevelMax/Level", "Text"),
    }
    lvup = node("LvUpBtn", top_center(270, 560, 160), [
        image("Atlas/Dialog:btn_confirm", raycast=True, sliced=True), button("ColorTint"),
        {"type": "PressingBtn", "fields": {"selfBtn": ref(p + "/NextLevel/LvUpBtn", "Button")}}], [
        label("Label", centered(500, 60, 0, 38), "GE_text_upgrade", 44, WHITE, "MiddleCenter"),
        node("Price", centered(260, 70, 34, -30), [text(48, WHITE, "MiddleLeft", content="0")], [
            node("Icon", rect((0, 0.5), (0, 0.5), (1, 0.5), (64, 64), (-8, 0)), [image("Atlas/Props:ic_coins_s", preserve=True)])]),
    ])
    return node("MinerItem", rect((0.5, 1), (0.5, 1), (0.5, 1), (1000, 490), (0, 0)), [
        image("Atlas/Dialog:frame", sliced=True),
        {"type": "MinerItem", "fields": fields},
    ], [
        node("HeadBG", top_left(30, 30, 210, 210), [image("Atlas/Dialog:inset", "#D7CCC8", sliced=True)], [
            node("Head", stretch(14), [image("Atlas/Miner:miner_1", preserve=True)]),
            node("Shadow", stretch(14), [image("Atlas/Miner:miner_1", "#000000D0", preserve=True)], active=False),
        ]),
        node("Name", top_left(270, 36, 480, 70), [text(50, BROWN, "MiddleLeft")]),  # clear of the level
        node("Ability", top_left(270, 112, 700, 60), [text(38, "#5D4037", "MiddleLeft", bold=False)]),
        node("UnlockBtn", top_left(270, 172, 400, 80), [image("Atlas/Dialog:btn_confirm", raycast=True, sliced=True),
                                                        button("ColorTint")], [
            node("Icon", left_middle(20, 60, 60), [image("Atlas/Props:ic_coins_s", preserve=True)]),
            node("Label", rect((0, 0), (1, 1), (0.5, 0.5), (-110, -12), (40, 0)), [text(46, WHITE, content="0")]),
        ], active=False),
        node("NextLevel", rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0)), [], [
            node("Level", top_right(30, 36, 200, 70), [text(48, "#E65100", "MiddleRight", content="LV1")]),
            node("NextText", top_left(270, 185, 700, 60), [text(38, GREEN, "MiddleLeft")]),
            lvup,
        ]),
        node("LevelMax", rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0)), [], [
            node("Level", top_right(30, 36, 200, 70), [text(48, "#E65100", "MiddleRight", content="LV1")]),
            node("MaxBtn", top_center(250, 560, 130), [image("Atlas/Dialog:btn_plain", sliced=True)],
                 [label("Label", stretch(16), "mine_text_maxlevel", 46, BROWN, "MiddleCenter")]),
        ], active=False),
    ], active=False)


def cave_panel():
    p = "Body/CaveLevel"
    progress = node("Progress", top_left(30, 30, 620, 80), [image("Atlas/Common:bar_back", "#1B2D48", sliced=True), {
        "type": "ProgressItem", "fields": {"m_ProgressValue": ref(p + "/Progress/Fill", "Image"),
                                           "m_ProgressMax": ref(p + "/Progress/Full", "Image"),
                                           "m_ProgressText": ref(p + "/Progress/Text", "Text")}}], [
        node("Fill", stretch(6), [image("Atlas/Common:white", "#FFB300", filled=True)]),
        node("Full", stretch(6), [image("Atlas/Common:white", "#43A047")], active=False),
        node("Text", stretch(), [text(44, WHITE, content="0/0")]),
        node("Iron", left_middle(-40, 90, 90), [image("Atlas/Props:ic_iron", preserve=True)], active=False),
        node("Copper", left_middle(-40, 90, 90), [image("Atlas/Props:ic_copper", preserve=True)], active=False),
    ])
    next_level = node("NextLevel", rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0)), [], [
        node("NextText", top_left(30, 150, 560, 90), [text(42, GREEN, "MiddleLeft")]),
        node("LvUpBtn", top_right(30, 130, 360, 150), [image("Atlas/Dialog:btn_confirm", raycast=True, sliced=True),
                                                       button("ColorTint")], [
            label("Label", centered(320, 56, 0, 38), "GE_text_upgrade", 42, WHITE, "MiddleCenter"),
            node("Price", centered(220, 64, 30, -28), [text(46, WHITE, "MiddleLeft", content="0")], [
                node("Icon", rect((0, 0.5), (0, 0.5), (1, 0.5), (60, 60), (-8, 0)),
                     [image("Atlas/Props:ic_coins_s", preserve=True)])]),
        ]),
    ])
    level_max = node("LevelMax", top_left(30, 130, 940, 110), [image("Atlas/Dialog:btn_plain", sliced=True)],
                     [label("Label", stretch(16), "mine_text_maxlevel", 46, BROWN, "MiddleCenter")], active=False)
    return node("CaveLevel", rect((0.5, 1), (0.5, 1), (0.5, 1), (1000, 310), (0, 0)),
                [image("Atlas/Dialog:frame", sliced=True)], [
        progress,
        node("TramcarBtn", top_right(30, 20, 300, 100), [image("Atlas/Dialog:btn_confirm", raycast=True, sliced=True),
                                                        button("ColorTint")],
             [label("Label", stretch(16), "mine_button_load", 44, WHITE, "MiddleCenter")]),
        next_level, level_max])


def cave_window():
    top = "TopRoot"
    content = "Body/MinerList/Viewport/Content"
    fields = {
        "m_TopRoot": ref(top, "RectTransform"), "m_TopInfo": ref(top + "/TopInfo", "TopInfo"),
        "m_TitleText": ref("Ribbon/Title", "Text"), "m_CloseBtn": ref("Close", "Button"),
        "m_TramcarBtn": ref("Body/CaveLevel/TramcarBtn", "Button"),
        "m_TieCover": ref("Body/CaveLevel/Progress/Iron", "Image"),
        "m_TongCover": ref("Body/CaveLevel/Progress/Copper", "Image"),
        "m_ProgressItem": ref("Body/CaveLevel/Progress", "ProgressItem"),
        "m_CaveLevelRT": ref("Body/CaveLevel", "RectTransform"),
        "m_NextLevel": "Body/CaveLevel/NextLevel",
        "m_LvUpBtn": ref("Body/CaveLevel/NextLevel/LvUpBtn", "Button"),
        "m_LvUpText": ref("Body/CaveLevel/NextLevel/LvUpBtn/Price", "Text"),
        "m_PropIcon": ref("Body/CaveLevel/NextLevel/LvUpBtn/Price/Icon", "Image"),
        "m_NextLevelText": ref("Body/CaveLevel/NextLevel/NextText", "Text"),
        "m_LeveMax": "Body/CaveLevel/LevelMax",
        "m_MinerListRT": ref("Body/MinerList", "RectTransform"),
        "m_MinerListRoot": content,
        "m_BannerSpace": ref(content + "/BannerSpace", "RectTransform"),
        "m_MinerItem": ref(content + "/MinerItem", "MinerItem"),
        "m_MinerAnimController": ref("Stage", "MinerAnimController"),
    }
    top_root = node(top, rect((0, 1), (1, 1), (0.5, 1), (0, 160), (0, 0)), [image("Atlas/Common:white", "#34485C")],
                    [top_info(top + "/TopInfo")])
    miner_list = node("MinerList", rect((0.5, 1), (0.5, 1), (0.5, 1), (1000, 700), (0, 0)), [
        {"type": "ScrollRect", "fields": {"content": content, "viewport": "Body/MinerList/Viewport",
                                          "horizontal": False, "vertical": True, "movementType": "Elastic"}}], [
        node("Viewport", stretch(), [{"type": "RectMask2D"}, {"type": "Graphic", "fields": {
            "color": [0, 0, 0, 0], "raycastTarget": True}}], [
            node("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)), [
                line_group("VerticalLayoutGroup", 20),
                {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}],
                [miner_item(), node("BannerSpace", rect((0.5, 1), (0.5, 1), (0.5, 1), (1000, 0), (0, 0)), active=False)]),
        ]),
    ])
    body = node("Body", rect((0.5, 1), (0.5, 1), (0.5, 1), (1000, 1030), (0, -870)),
                [line_group("VerticalLayoutGroup", 20)], [cave_panel(), miner_list])
    # The title stays on the ribbon's plate, which spans four fifths of it.
    ribbon = node("Ribbon", top_center(170, 640, 140), [image("Atlas/Dialog:ribbon")],
                  [node("Title", centered(460, 90, 0, 8), [text(56, WHITE, least=40)])])
    return node("UIMineralCaveWindow", stretch(), [image("Atlas/Common:white", "#F4E3C3", raycast=True),
                                                   {"type": "UIMineralCaveWindow", "fields": fields}],
                [top_root, ribbon, close_button("Close", 30, 180), stage(), body])


def main():
    templates = {"UITrainWindow": train_window(), "UIMineralCaveWindow": cave_window()}
    return write_all({OUT / f"{name}.prefab": tree for name, tree in templates.items()}, "minewindows.py",
                     "--check" in sys.argv)


if __name__ == "__main__":
    sys.exit(main())
