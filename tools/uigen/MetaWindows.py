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


TEMPLATES = {
    "UI_Prefab/UIBubbleEventWindow.prefab": bubble_event_window,
    "UI_Prefab/UIEventWindow.prefab": event_window,
}

if __name__ == "__main__":
    for path, build in TEMPLATES.items():
        write(build(), os.path.join(ROOT, path))
        print("wrote assets/" + path)
