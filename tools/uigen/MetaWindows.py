#!/usr/bin/env python3
"""Writes the templates of the meta windows (events, tasks, managers, collection book) into assets/.

    python3 tools/uigen/MetaWindows.py            # from the repository root
    python3 tools/uigen/MetaWindows.py --check    # fails when a written template differs

Edit the layouts here and run it again; the templates are its output and are not edited by hand.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uikit import (INK, WHITE, button, close_button, comp, frame, image, label, node, push_button, ref,  # noqa: E402
                   res_text, ribbon, stretch, text, top_info, window, write_all)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def bubble_event_window():
    c = "Container"
    kids = [
        ribbon(),
        node("Body", size=(740, 300), pos=(0, 110), comps=[image("Atlas/Dialog:inset", sliced=True)],
             kids=[label("Text", size=44, inset=(60, 40))]),
        push_button("Price", 460, 150, (0, -150), sprite="Atlas/Dialog:btn_diamond",
                    icon="Atlas/Props:ic_diamonds_l"),
        push_button("Video", 460, 150, (0, -150), key="GE_button_watch"),
        node("Decline", size=(420, 80), pos=(0, -290), comps=[image(color="#00000000", raycast=True), button(),
                                                              comp("TextUnderLine", targetText=ref(c + "/Decline/Text", "Text"))],
             kids=[label("Text", size=42, color="#8A6A4A", inset=(0, 0))]),
    ]
    fields = {
        "m_Container": c, "m_TitleText": ref(c + "/Ribbon/Title", "Text"), "m_DesText": ref(c + "/Body/Text", "Text"),
        "m_ADBtn": ref(c + "/Video", "Button"), "m_PropBtn": ref(c + "/Price", "Button"),
        "m_PropBtnText": ref(c + "/Price/Label", "Text"), "m_CloseBtn": ref(c + "/Decline", "Button"),
        "m_CloseText": ref(c + "/Decline/Text", "Text"), "unerline": ref(c + "/Decline", "TextUnderLine")}
    return window("UIBubbleEventWindow", fields, [frame(c, 860, 760, kids)])


def skeleton(name, asset, size, pos, unit, clip="", skin="", active=True):
    fields = {"skeletonDataAsset": asset, "unitSize": unit, "loop": True}
    if clip:
        fields["animationName"] = clip
    if skin:
        fields["initialSkinName"] = skin
    return node(name, size=size, pos=pos, active=active, comps=[comp("SkeletonGraphic", **fields)])


def event_window():
    c = "Container"
    stage = "Container/Stage"
    kids = [
        ribbon(width=720),
        node("Stage", size=(840, 440), pos=(0, 180), comps=[image("Atlas/Dialog:inset", sliced=True)], kids=[
            node("GrowBG", size=(300, 300), pos=(-230, 0), comps=[image("Atlas/Common:tree", preserve=True)]),
            skeleton("Visitor", "Skeletons/EventVisitor", (280, 400), (-230, -170), 290, "shayu", "shayu"),
            skeleton("Helicopter", "Skeletons/InstantGrow", (320, 260), (-230, -40), 260, "animation"),
            node("Speech", size=(470, 360), pos=(160, 0), comps=[image("Atlas/Common:panel", sliced=True)],
                 kids=[label("Text", size=42, inset=(50, 40))]),
        ]),
        # The offered gold; its icon goes with the text when the instant growth hides it.
        node("Coin", size=(420, 110), pos=(60, -100), comps=[text(70, "#9A7400", "MiddleLeft", bold=True)], kids=[
            node("Icon", size=(110, 110), pos=(-70, 0), anchor=(0, 0.5),
                 comps=[image("Atlas/Props:ic_coins_l", preserve=True)])]),
        push_button("Video", 500, 150, (0, -290), key="GE_button_watch"),
        push_button("Diamonds", 500, 150, (0, -290), sprite="Atlas/Dialog:btn_diamond",
                    icon="Atlas/Props:ic_diamonds_l"),
        close_button(),
    ]
    fields = {
        "m_Container": c, "m_TitleText": ref(c + "/Ribbon/Title", "Text"),
        "m_DialogText": ref(stage + "/Speech/Text", "Text"), "m_CoinText": ref(c + "/Coin", "Text"),
        "m_ADBtn": ref(c + "/Video", "Button"), "m_SkipBtn": ref(c + "/Diamonds", "Button"),
        "m_SkipBtnText": ref(c + "/Diamonds/Label", "Text"), "m_CloseBtn": ref(c + "/Close", "Button"),
        "skeleton": ref(stage + "/Visitor", "SkeletonGraphic"),
        "jiangyuAnim": ref(stage + "/Helicopter", "SkeletonGraphic"), "m_GrowBG": ref(stage + "/GrowBG", "Image")}
    return window("UIEventWindow", fields, [frame(c, 940, 940, kids, pos=(0, 40))])


def full_panel(name, fields, kids, color="#F4E3C3"):
    """A window that fills the screen with its own background (no dimming of what lies below)."""
    return stretch(name, comps=[image(color=color, raycast=True), {"type": name, "fields": fields}], kids=kids)


def top_root(extra=()):
    return node("TopRoot", size=(0, 180), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1),
                comps=[image(color="#34485C")], kids=[top_info()] + list(extra))


def grid(name, size, pos, cell, spacing, columns, anchor=(0.5, 1), pivot=(0.5, 1), kids=()):
    return node(name, size=size, pos=pos, anchor=anchor, pivot=pivot, kids=kids, comps=[comp(
        "GridLayoutGroup", cellSize=list(cell), spacing=list(spacing),
        padding={"left": 0, "right": 0, "top": 0, "bottom": 0}, constraint="FixedColumnCount",
        constraintCount=columns, childAlignment="UpperCenter")])


def task_window():
    info = "TopRoot/TopInfo"
    kids = [
        top_root(),
        node("Header", size=(1000, 260), pos=(0, -230), anchor=(0.5, 1), pivot=(0.5, 1), kids=[
            ribbon("task_title", width=640),
            label("Intro", "task_text_intro01", box=(900, 80), pos=(0, -60), size=42),
        ]),
        close_button(pos=(-90, -300)),
        grid("TaskList", (980, 1300), (0, -510), (980, 250), (0, 26), 1),
    ]
    fields = {
        "m_TopRoot": "TopRoot", "m_TopInfo": ref(info, "TopInfo"), "m_CloseBtn": ref("Close", "Button"),
        "m_TaskList": "TaskList", "m_GoldIcon": ref(info + "/Gold/Icon", "Image"),
        "m_DiamondIcon": ref(info + "/Diamond/Icon", "Image")}
    return full_panel("UITaskWindow", fields, kids)


def task_item():
    bar = node("Bar", size=(520, 50), pos=(-190, -50), comps=[image("Atlas/Common:bar_back", sliced=True)], kids=[
        stretch("Fill", comps=[image("Atlas/Common:bar_fill", filled="Horizontal")])])
    kids = [
        label("Desc", box=(600, 100), pos=(-150, 55), size=44, align="MiddleLeft", bold=True),
        bar,
        node("Done", size=(520, 50), pos=(-190, -50), comps=[image("Atlas/Common:bar_fill", sliced=True)]),
        label("Progress", box=(120, 60), pos=(135, -50), size=40, bold=True),  # between the bar and the button
        node("Gold", size=(70, 70), pos=(285, 60), comps=[image("Atlas/Props:ic_coins_s", preserve=True)]),
        node("Diamond", size=(70, 70), pos=(285, 60), comps=[image("Atlas/Props:ic_diamonds_s", preserve=True)]),
        label("Reward", box=(150, 70), pos=(400, 60), size=44, align="MiddleLeft", bold=True),
        push_button("Confirm", 260, 110, (330, -50), size=40),
    ]
    kids[-1]["components"][1] = button("QWButton")
    fields = {
        "m_TaskDesText": ref("Desc", "Text"), "m_RewardText": ref("Reward", "Text"),
        "m_ConfirmBtn": ref("Confirm", "QWButton"), "m_ConfirmText": ref("Confirm/Label", "Text"),
        "m_ProgressImg": ref("Bar/Fill", "Image"), "m_CompleteImg": ref("Done", "Image"),
        "m_ProgressText": ref("Progress", "Text"), "m_GoldIcon": ref("Gold", "Image"),
        "m_DiamondIcon": ref("Diamond", "Image")}
    return node("TaskItem", size=(980, 250), comps=[image("Atlas/Dialog:frame", sliced=True),
                                                     {"type": "TaskItem", "fields": fields}], kids=kids)


def manager_des_window():
    c = "Container"
    kids = [
        ribbon(width=720),
        node("Card", size=(300, 400), pos=(-240, -30), comps=[image(preserve=True)], kids=[
            stretch("Head", inset=(60, 80), pos=(0, -10), comps=[image(preserve=True)])]),
        node("Body", size=(420, 400), pos=(170, -30), comps=[image("Atlas/Dialog:inset", sliced=True)],
             kids=[label("Text", size=40, inset=(40, 40))]),
        close_button(),
    ]
    fields = {
        "m_Container": c, "m_CloseBtn": ref(c + "/Close", "Button"), "m_TitleText": ref(c + "/Ribbon/Title", "Text"),
        "m_DesText": ref(c + "/Body/Text", "Text"), "m_HeadBG": ref(c + "/Card", "Image"),
        "m_HeadIcon": ref(c + "/Card/Head", "Image")}
    return window("UIManagerDesWindow", fields, [frame(c, 900, 580, kids)])


def manual_window():
    info = "TopRoot/TopInfo"
    card = node("ManagerItem", size=(220, 300), comps=[image(raycast=True), button()], kids=[
        stretch("Head", inset=(70, 130), pos=(0, 30), comps=[image(preserve=True)]),
        stretch("Shadow", inset=(70, 130), pos=(0, 30), comps=[image(preserve=True)]),
        node("Level", size=(110, 50), pos=(-50, -20), anchor=(1, 1), comps=[image("Atlas/Common:panel", sliced=True)],
             kids=[label("Text", size=32, color=WHITE, inset=(10, 6), bold=True)]),
        label("Name", box=(180, 84), pos=(0, 62), anchor=(0.5, 0), size=28, bold=True),
    ])
    card_path = "Right/Scroll/ManagerItem"
    card["components"].append(comp(
        "ManualManagerItem", m_SelfBtn=ref(card_path, "Button"), m_SelfBG=ref(card_path, "Image"),
        m_HeadIcon=ref(card_path + "/Head", "Image"), m_UnlockIcon=ref(card_path + "/Shadow", "Image"),
        m_NameText=ref(card_path + "/Name", "Text"), m_LevelBG=ref(card_path + "/Level", "Image"),
        m_LevelText=ref(card_path + "/Level/Text", "Text")))
    kids = [
        top_root(),
        close_button(pos=(-90, -300)),
        node("Right", size=(1000, 1540), pos=(0, -230), anchor=(0.5, 1), pivot=(0.5, 1), kids=[
            node("Ribbon", size=(720, 160), anchor=(0.5, 1), comps=[image("Atlas/Dialog:ribbon")], kids=[
                label("Title", size=56, color=WHITE, inset=(140, 40), pos=(0, 10), bold=True)]),
            grid("Scroll", (980, 1260), (0, -130), (220, 300), (24, 20), 4, kids=[card]),
        ]),
        push_button("GetMore", 460, 140, (0, 110), key="collection_button_gohire", anchor=(0.5, 0)),
    ]
    fields = {
        "m_TopRoot": "TopRoot", "m_TopInfo": ref(info, "TopInfo"), "m_CloseBtn": ref("Close", "Button"),
        "m_GetMoreBtn": ref("GetMore", "Button"), "m_Right": "Right",
        "m_RightTitleText": ref("Right/Ribbon/Title", "Text"), "m_RightScroll": "Right/Scroll",
        "m_ManagerItem": card_path}
    return full_panel("UIManualWindow", fields, kids)


def counter(name, x, sprite, color, anchor=(0, 0.5)):
    return node(name, size=(320, 92), pos=(x, 0), anchor=anchor, pivot=(0, 0.5),
                comps=[image("Atlas/Common:panel", color="#2B3A4A", sliced=True)],
                kids=[node("Icon", size=(104, 104), pos=(6, 0), anchor=(0, 0.5), pivot=(0, 0.5),
                           comps=[image(sprite, preserve=True)]),
                      stretch("Text", inset=(140, 16), pos=(52, 0), comps=[text(50, color, bold=True)])])


def effect_row(k, y):
    path = "Container/Right/Effect%d" % k
    kids = [
        label("Title", box=(280, 110), pos=(-130, 0), size=38, align="MiddleLeft", bold=True),
        node("Num", size=(260, 110), pos=(150, 0), comps=[comp("RtlRow")], kids=[
            label("Current", box=(110, 90), pos=(-75, 0), size=40, color="#3F6922", bold=True),
            # The arrow goes with the next value, which hides when it equals the current one.
            node("Next", size=(110, 90), pos=(75, 0), comps=[text(40, "#9A7400", bold=True), comp("RtlRow")], kids=[
                label("Arrow", box=(40, 90), pos=(-75, 0), size=40, value=">")]),
        ]),
        node("Skin", size=(260, 110), pos=(150, 0), comps=[comp("RtlRow")], kids=[
            node("Origin", size=(110, 96), pos=(-70, 0), comps=[image(preserve=True)]),
            node("Target", size=(110, 96), pos=(70, 0), comps=[image(preserve=True)]),
        ]),
    ]
    fields = {
        "m_LeftTitleText": ref(path + "/Title", "Text"), "m_Num": path + "/Num",
        "m_CurrentValue": ref(path + "/Num/Current", "Text"), "m_NextValue": ref(path + "/Num/Next", "Text"),
        "m_Skin": path + "/Skin", "m_OriginIcon": ref(path + "/Skin/Origin", "Image"),
        "m_TarIcon": ref(path + "/Skin/Target", "Image")}
    return node("Effect%d" % k, size=(580, 120), pos=(0, y), comps=[comp("ManagerEffect", **fields), comp("RtlRow")],
                kids=kids)


def manager_window():
    c = "Container"
    right = c + "/Right"
    bonus_bg = lambda name, color: stretch(name, comps=[image("Atlas/Common:panel", color=color, sliced=True)])
    level_up = push_button("LvUp", 420, 150, (160, 100), icon="Atlas/Props:ic_juan_1", size=46)
    level_up["children"].append(label("Caption", "GE_text_upgrade", box=(300, 44), pos=(0, 98), size=34,
                                      color=INK, bold=True))
    kids = [
        node("Ribbon", size=(960, 160), anchor=(0.5, 1), comps=[image("Atlas/Dialog:ribbon")],
             kids=[label("Title", size=50, color=WHITE, inset=(230, 50), pos=(0, 10), bold=True)]),
        close_button(pos=(-70, -110)),
        node("Card", size=(300, 400), pos=(-340, 430), comps=[image(preserve=True)], kids=[
            stretch("Head", inset=(60, 80), pos=(0, -10), comps=[image(preserve=True)]),
            node("Detail", size=(84, 84), pos=(-20, -20), anchor=(1, 1),
                 comps=[image("Atlas/Common:badge", raycast=True), button()],
                 kids=[label("Text", size=44, color=INK, inset=(10, 10), bold=True, value="i")]),
        ]),
        node("Cards", size=(300, 60), pos=(-340, 180), kids=[
            node("Icon", size=(70, 70), pos=(-150, 0), comps=[image(preserve=True)]),
            node("Bar", size=(240, 50), pos=(30, 0), comps=[image("Atlas/Common:bar_back", sliced=True)], kids=[
                stretch("Fill", comps=[image("Atlas/Common:bar_fill", filled="Horizontal")]),
                stretch("Full", comps=[image("Atlas/Common:bar_fill", color="#FFC53D", sliced=True)]),
                label("Text", size=34, color=INK, inset=(10, 4), bold=True),
            ]),
        ]),
        node("Right", size=(620, 440), pos=(140, 440), kids=[
            bonus_bg("Single", "#FFFFFF"), bonus_bg("SingleMax", "#FFE9A8"),
            bonus_bg("Double", "#FFFFFF"), bonus_bg("DoubleMax", "#FFE9A8"),
            effect_row(0, 140), effect_row(1, 0), effect_row(2, -140),
        ]),
        level_up,
        # Over the level-up button while its price is not held: it dims the button and takes the tap.
        node("UnLvUp", size=(420, 150), pos=(160, 100), comps=[image(color="#00000059", raycast=True), button()]),
        push_button("MaxLevel", 420, 150, (160, 100), sprite="Atlas/Dialog:btn_plain", key="GE_label_maxlevel",
                    color=INK),
        label("SkinsTitle", "manager_label_skins", box=(700, 70), pos=(0, -40), size=48, bold=True),
        grid("Skins", (990, 700), (0, -90), (480, 330), (30, 24), 2, anchor=(0.5, 0.5), pivot=(0.5, 1)),
    ]
    fields = {
        "m_TopRoot": "TopRoot", "m_Container": c, "m_TicketNumText": ref("TopRoot/Tickets/Text", "Text"),
        "m_DiamondNumText": ref("TopRoot/Diamonds/Text", "Text"), "m_CloseBtn": ref(c + "/Close", "Button"),
        "m_CloseBtn2": ref("Backdrop", "Button"), "m_TitleText": ref(c + "/Ribbon/Title", "Text"),
        "m_HeadBG": ref(c + "/Card", "Image"), "m_HeadIcon": ref(c + "/Card/Head", "Image"),
        "m_DetailBtn": ref(c + "/Card/Detail", "Button"), "m_CardValueProcess": ref(c + "/Cards/Bar/Fill", "Image"),
        "m_CardValueMaxCover": ref(c + "/Cards/Bar/Full", "Image"),
        "m_CardProgressText": ref(c + "/Cards/Bar/Text", "Text"), "m_CardIcon": ref(c + "/Cards/Icon", "Image"),
        "m_LvUpBtn": ref(c + "/LvUp", "Button"), "m_LvUpBtnText": ref(c + "/LvUp/Label", "Text"),
        "m_UnLvUpBtn": ref(c + "/UnLvUp", "Button"), "m_MaxLevelBtn": ref(c + "/MaxLevel", "Button"),
        "m_ContentRoot": c + "/Skins", "m_DoubleEffectBG": ref(right + "/Double", "Image"),
        "m_DoubleEffectMaxBG": ref(right + "/DoubleMax", "Image"), "m_SingleEffectBG": ref(right + "/Single", "Image"),
        "m_SingleEffectMaxBG": ref(right + "/SingleMax", "Image"), "m_RightBG": right,
        "m_EffectList": [ref(right + "/Effect%d" % k, "ManagerEffect") for k in range(3)]}
    return stretch("UIManagerWindow", comps=[{"type": "UIManagerWindow", "fields": fields}], kids=[
        stretch("Backdrop", comps=[image(color="#000000A0", raycast=True), button()]),
        node("TopRoot", size=(0, 180), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1), kids=[
            counter("Tickets", 24, "Atlas/Props:ic_juan_1", "#CE93D8"),
            counter("Diamonds", 380, "Atlas/Props:ic_diamonds_l", "#4FC3F7")]),
        node(c, size=(1080, 1560), anchor=(0.5, 0), pivot=(0.5, 0),
             comps=[image("Atlas/Dialog:frame", sliced=True, raycast=True)], kids=kids),
    ])


def manager_skin_item():
    def price_icon(name, sprite):
        return node(name, size=(64, 64), pos=(40, 0), anchor=(0, 0.5), comps=[image(sprite, preserve=True)])
    unlock = push_button("Unlock", 280, 100, (70, -100), size=40)
    unlock["children"] = [price_icon("Card", "Atlas/Props:ic_juan_1"), price_icon("Diamond", "Atlas/Props:ic_diamonds_s"),
                          price_icon("Cash", "Atlas/Props:ic_coins_s"),
                          node("Label", size=(-90, -12), pos=(35, 0), anchor=(0, 0), anchor_max=(1, 1),
                               comps=[text(40, WHITE, bold=True)])]
    kids = [
        node("Head", size=(130, 190), pos=(-160, 20), comps=[image(preserve=True)]),
        label("EffectTitle", box=(290, 70), pos=(70, 100), size=34, align="MiddleLeft", bold=True),
        label("EffectValue", box=(290, 60), pos=(70, 35), size=44, color="#3F6922", align="MiddleLeft", bold=True),
        label("Effect", box=(290, 130), pos=(70, 65), size=34, align="MiddleLeft"),
        push_button("Use", 280, 100, (70, -100), key="manager_button_puton", size=40),
        push_button("TakeOff", 280, 100, (70, -100), sprite="Atlas/Dialog:btn_plain", key="manager_button_putoff",
                    size=40, color=INK),
        unlock,
    ]
    fields = {
        "m_HeadIcon": ref("Head", "Image"), "m_EffectText": ref("Effect", "Text"),
        "m_EffectTitleText": ref("EffectTitle", "Text"), "m_EffectValueText": ref("EffectValue", "Text"),
        "m_UseBtn": ref("Use", "Button"), "m_TakeOffBtn": ref("TakeOff", "Button"),
        "m_UnlockBtn": ref("Unlock", "Button"), "m_UnlockBtnText": ref("Unlock/Label", "Text"),
        "m_Card": ref("Unlock/Card", "Image"), "m_Diamond": ref("Unlock/Diamond", "Image"),
        "m_Cash": ref("Unlock/Cash", "Image")}
    return node("ManagerSkinItem", size=(480, 330), comps=[image("Atlas/Dialog:inset", sliced=True),
                                                           {"type": "ManagerSkinItem", "fields": fields}], kids=kids)


TEMPLATES = {
    "UI_Prefab/UIBubbleEventWindow.prefab": bubble_event_window,
    "UI_Prefab/UIEventWindow.prefab": event_window,
    "UI_Prefab/UITaskWindow.prefab": task_window,
    "UI_Item/TaskItem.prefab": task_item,
    "UI_Prefab/UIManagerDesWindow.prefab": manager_des_window,
    "UI_Prefab/UIManualWindow.prefab": manual_window,
    "UI_Prefab/UIMangerWindow.prefab": manager_window,
    "UI_Item/ManagerSkinItem.prefab": manager_skin_item,
}

if __name__ == "__main__":
    sys.exit(write_all({os.path.join(ROOT, path): build() for path, build in TEMPLATES.items()}, "MetaWindows.py",
                       "--check" in sys.argv))
