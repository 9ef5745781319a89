#!/usr/bin/env python3
"""Writes the templates of the meta windows (events, tasks, managers, collection book) into assets/.

    python3 tools/uigen/MetaWindows.py          # from the repository root

Edit the layouts here and run it again; the templates are its output and are not edited by hand.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uikit import (INK, WHITE, button, close_button, comp, frame, image, label, node, push_button, ref,  # noqa: E402
                   res_text, ribbon, stretch, text, top_info, window, write)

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
        node("Coin", size=(420, 110), pos=(60, -100), comps=[text(70, "#E0A800", "MiddleLeft", bold=True)], kids=[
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
        label("Progress", box=(160, 60), pos=(150, -50), size=40, bold=True),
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
        node("Card", size=(300, 400), pos=(-240, 20), comps=[image(preserve=True)], kids=[
            stretch("Head", inset=(60, 80), pos=(0, -10), comps=[image(preserve=True)])]),
        node("Body", size=(420, 400), pos=(170, 20), comps=[image("Atlas/Dialog:inset", sliced=True)],
             kids=[label("Text", size=40, inset=(40, 40))]),
        close_button(),
    ]
    fields = {
        "m_Container": c, "m_CloseBtn": ref(c + "/Close", "Button"), "m_TitleText": ref(c + "/Ribbon/Title", "Text"),
        "m_DesText": ref(c + "/Body/Text", "Text"), "m_HeadBG": ref(c + "/Card", "Image"),
        "m_HeadIcon": ref(c + "/Card/Head", "Image")}
    return window("UIManagerDesWindow", fields, [frame(c, 900, 640, kids)])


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


TEMPLATES = {
    "UI_Prefab/UIBubbleEventWindow.prefab": bubble_event_window,
    "UI_Prefab/UIEventWindow.prefab": event_window,
    "UI_Prefab/UITaskWindow.prefab": task_window,
    "UI_Item/TaskItem.prefab": task_item,
    "UI_Prefab/UIManagerDesWindow.prefab": manager_des_window,
    "UI_Prefab/UIManualWindow.prefab": manual_window,
}

if __name__ == "__main__":
    for path, build in TEMPLATES.items():
        write(build(), os.path.join(ROOT, path))
        print("wrote assets/" + path)
