#!/usr/bin/env python3
"""Writes the five level maps (assets/Prefabs/Map/map01..map05.prefab) from the compact floor plan below.

The floor reads top to bottom in portrait: the forests with their huts and log piles, the log storage,
the peeling line, the peeled-log storage, the saw line, the product storages, the yard and the desk,
the halls, and the caves with the station. Each level's map opens more of the floor; places not yet
open carry scenery.

    python3 tools/mapgen/mapgen.py            # writes the maps into the repository's assets/
    python3 tools/mapgen/mapgen.py --check    # writes nothing; fails naming the first map that differs
"""
import json
import os
import sys

MAP_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Prefabs", "Map")

# The top edge leaves room over the huts for the HUD's counters, so the huts and forests show below them.
LEFT, RIGHT, TOP, BOTTOM = -7.5, 7.5, 18.6, -18.5
CAMERA_MAX_SIZE = 13.3   # the game camera's largest orthographic size: the floor's whole width in portrait
# The camera starts at the world's origin and is held at the top of its bounds: it opens on the huts and
# forests, with room above them for the HUD's top bar.
HUD_MARGIN = 2.5
MAP_Y = -(TOP + HUD_MARGIN)
CELL = 0.5
TREES_PER_FOREST = 10
FOREST_ROWS = [12.3, 8.9, 5.5]   # y of each row of two forests
FOREST_X = [-4.55, 4.55]
FOREST_TREES = {1: 20, 2: 30, 3: 40, 4: 50, 5: 60}   # the forest table's tree count of each level

GRASS, GRASS_DARK, ROAD, PAD = "#7DB65A", "#6A9F4B", "#D2C6A5", "#BFC3B8"
# The mine row: caves at the sides, the station in the middle, the rail below them both.
CAVE_X, MINE_Y, STATION_Y, RAIL_Y = 6.3, -17.25, -17.2, -18.05
CAVE_DOOR = 1.05    # from a cave's centre to where its cart stands
TRAIN_HALF = 2.55   # half the train car's length


def order(y):
    """Lower on the screen draws in front."""
    return int(500 - y * 10)


def sprite(name, x, y, w, h, color="#FFFFFF", sort=0, atlas="Common", size_px=None, active=True):
    # Sprites of the Common atlas are 100 pixels a unit; the scale makes w x h units.
    px = size_px or {"white": (8, 8), "log_pile": (140, 110), "crate": (96, 96), "building": (180, 170),
                     "circle": (64, 64), "badge": (64, 64), "pointer": (48, 42), "stump": (80, 70), "sapling": (80, 90),
                     "panel": (96, 96)}[name]
    o = {"name": name, "transform": {"position": [round(x, 3), round(y, 3)],
                                     "scale": [round(w * 100 / px[0], 3), round(h * 100 / px[1], 3)]},
         "components": [{"type": "SpriteRenderer",
                         "fields": {"sprite": f"Atlas/{atlas}:{name}", "color": color, "sortingOrder": sort}}]}
    if not active:
        o["active"] = False
    return o


def icon(name, x, y, s, sort):
    return {"name": name, "transform": {"position": [round(x, 3), round(y, 3)], "scale": s},
            "components": [{"type": "SpriteRenderer",
                            "fields": {"sprite": f"Atlas/Props:{name}", "sortingOrder": sort}}]}


def skeleton(asset, clip, sort, color=None):
    f = {"skeletonDataAsset": f"Skeletons/{asset}", "animationName": clip, "loop": True, "sortingOrder": sort}
    if color:
        f["color"] = color
    return {"name": "Body", "components": [{"type": "SkeletonAnimation", "fields": f}]}


def obj(name, x, y, comp, fields, children=(), sort=None):
    o = {"name": name, "transform": {"position": [round(x, 3), round(y, 3)]},
         "components": [{"type": comp, "fields": fields}]}
    if sort is not None:
        o["components"].append({"type": "SortingGroup", "fields": {"sortingOrder": sort}})
    if children:
        o["children"] = list(children)
    return o


# Machines -------------------------------------------------------------------------------------------
MACHINE_WORKERS = {"WoodPeel": ("PeelWorker", "m_peelWorker", "m_peelWorkerDy", "Audio/peeling_work"),
                   "CuttingMachineH": ("CutWorker", "m_cutWorker", "m_cutWorkerDy", "Audio/cutting_work"),
                   "CuttingMachineV": ("CutWorker", "m_cutWorker", "m_cutWorkerDy", "Audio/cutting_work")}
WORK_POINT = (0.0, -0.45)       # where the look skeletons stand: the workers' place at the machine


def effect(name, asset, clip, x, y, sort, loop=True, scale=None):
    o = {"name": name, "transform": {"position": [x, y]}, "active": False,
         "components": [{"type": "SkeletonAnimation",
                         "fields": {"skeletonDataAsset": f"Skeletons/{asset}", "animationName": clip, "loop": loop,
                                    "sortingOrder": sort}}]}
    if scale:
        o["transform"]["scale"] = scale
    return o


def machine_worker(name, comp, path, fixed, active):
    """A machine's worker: the walker at its root, the picture under a sorting anchor, the mood bubble above.
    The fixed worker stands behind the machine, the mobile one in front where it puts the logs down."""
    here = f"{path}/{name}"
    stand = [0.5, 0.42] if fixed else [0, 0]
    body = {"name": "Body", "transform": {"position": stand}, "components": [{"type": "SkeletonAnimation", "fields": {
        "skeletonDataAsset": f"Skeletons/{comp}", "animationName": "idle", "loop": True, "initialSkinName": "0",
        "sortingOrder": 0}}]}
    o = {"name": name, "transform": {"position": [WORK_POINT[0], WORK_POINT[1]], "scale": 0.8},
         "components": [{"type": comp, "fields": {"m_speed": 6.5, "m_IsFixedPos": fixed,
                                                  "m_sortGroup": f"{here}/Sort",
                                                  "m_SkeletonAnimation": f"{here}/Sort/Pic/Body",
                                                  "m_state_Animation": f"{here}/Mood"}},
                        {"type": "BoxCollider2D", "fields": {"size": [0.9, 1.6], "offset": [stand[0], 0.8 + stand[1]]}}],
         "children": [{"name": "Sort", "components": [{"type": "SortingGroup", "fields": {"sortingOrder": -3 if fixed else 0}}],
                       "children": [{"name": "Pic", "children": [body]}]},
                      effect("Mood", "MoodBubble", "sleep_1", stand[0], 2.1 + stand[1], 30)]}
    if not active:
        o["active"] = False
    return o


def countdown(path):
    """The construction countdown: a bar whose cover widens from the left, and the time left."""
    here = f"{path}/TimeDown"
    back = sprite("white", 0, 0, 1.7, 0.3, "#3B3F46", 40)
    fill = sprite("white", 0.5, 0, 1.0, 1.0, "#F2B33D", 41)
    mask = {"name": "Mask", "transform": {"position": [-0.8, 0], "scale": [1.6, 0.22]}, "children": [fill]}
    text = {"name": "Text", "transform": {"position": [0, 0.36]}, "components": [{"type": "TextMesh", "fields": {
        "text": "", "fontSize": 34, "fontStyle": "Bold", "alignment": "MiddleCenter", "color": "#FFFFFF",
        "horizontalOverflow": "Overflow", "verticalOverflow": "Overflow", "size": [220, 50],
        "pixelsPerUnit": 100, "sortingOrder": 42}}]}
    return {"name": "TimeDown", "transform": {"position": [0, 1.2]}, "active": False,
            "components": [{"type": "BuildTimeDown", "fields": {"m_maskTf": f"{here}/Mask", "m_text": f"{here}/Text"}}],
            "children": [back, mask, text]}


def reception_parts():
    """The desk's coin pile, beside it towards the road (clear of the visitors' spots), and its countdown
    over the roof."""
    return [{"template": "Prefabs/game/reception/ReceptionGoldArea.prefab", "name": "GoldArea",
             "transform": {"position": [2.65, -0.2]}},
            {"template": "Prefabs/game/reception/ReceptionTimeDown.prefab", "name": "TimeDown",
             "transform": {"position": [0, 2.0]}}]


def level_label(path):
    panel = sprite("white", 0, 0, 0.8, 0.4, "#2E3440", -1)
    return {"name": "Level", "transform": {"position": [-0.66, -0.56]}, "children": [panel],
            "components": [{"type": "TextMesh", "fields": {
                "text": "LV1", "fontSize": 34, "fontStyle": "Bold", "alignment": "MiddleCenter", "color": "#FFE08A",
                "horizontalOverflow": "Overflow", "verticalOverflow": "Overflow", "size": [80, 40],
                "pixelsPerUnit": 100, "sortingOrder": 35}}]}


def machine_object(comp, key, x, y, level, sort_id, asset):
    """A peeling machine or a saw with its four looks, effects, label, countdown and two workers."""
    path = f"Floor/{key}"
    worker, fixed_field, mobile_field, work_sound = MACHINE_WORKERS[comp]
    built = level > 0
    looks, shadows = [], []
    for i in range(1, 5):
        looks.append({"name": f"Look{i}", "transform": {"position": list(WORK_POINT)}, "active": level == i,
                      "components": [{"type": "SkeletonAnimation", "fields": {
                          "skeletonDataAsset": f"Skeletons/{asset}", "animationName": f"idle_lv{i}", "loop": False,
                          "sortingOrder": -2}}]})
        shade = sprite("circle", 0, WORK_POINT[1] + 0.05, 1.5 + 0.15 * i, 0.5 + 0.05 * i, "#00000040", -4,
                       active=level == i)
        shade["name"] = f"Shadow{i}"
        shadows.append(shade)
    lv0 = sprite("crate", 0, 0.1, 1.0, 1.0, "#E8C27A", 0, active=level == 0)
    lv0["name"] = "Lv0"
    fields = {"m_key": key, "m_Level": level, "m_sortId": sort_id, "m_saveArea_key": [f"{key}_res", f"{key}_pro"],
              "m_AudioSource": path, "m_audio_work": work_sound, "m_audio_build": "Audio/machine_build",
              "m_TimeDown": f"{path}/TimeDown", "m_gameObject_lv0": f"{path}/Lv0", "m_dialog_tf": f"{path}/Dialog",
              "m_shadowTf": f"{path}/Shadow", "m_SkeletonAnimation": [f"{path}/Look{i}" for i in range(1, 5)],
              "m_state_Animation": f"{path}/Bubble", "m_SkeletonAnimationBuinding": f"{path}/Build",
              "m_SkeletonAnimationLvUp": f"{path}/LvUp", "m_LevelText": f"{path}/Level",
              fixed_field: f"{path}/Fixed", mobile_field: f"{path}/Mobile"}
    children = [sprite("white", 0, 0, 2.2, 1.5, PAD, -5), lv0, {"name": "Shadow", "children": shadows}] + looks + [
        machine_worker("Fixed", worker, path, True, built),
        machine_worker("Mobile", worker, path, False, built),
        effect("Bubble", "MoodBubble", "chilun_1", 0.6, 1.0, 30),
        effect("Build", "BuildEffect", "yanwu", 0, 0.1, 25, scale=1.4),
        effect("LvUp", "LevelUpLight", "light", 0, 0.1, 26, loop=False, scale=1.4),
        level_label(path),
        countdown(path),
        {"name": "Dialog", "transform": {"position": [0, 2.3]}},
    ]
    if comp == "WoodPeel":
        empty = sprite("white", 0, 0, 1.8, 1.2, "#A9AFA0", -4, active=False)
        empty["name"] = "Empty"
        children.insert(2, empty)
        fields["m_gameObjectEmpty"] = f"{path}/Empty"
    o = obj(key, x, y, comp, fields, children, order(y))
    o["components"].append({"type": "AudioSource", "fields": {"loop": True, "volume": 0, "playOnAwake": False}})
    o["components"].append({"type": "BoxCollider2D", "fields": {"size": [2.2, 1.5]}})
    return o


class Map:
    def __init__(self, level):
        self.level = level
        self.blocked = []
        self.ground = []
        self.objects = []
        self.places = {"AdornTree": [], "NativeTree": []}

    def block(self, x, y, w, h):
        cx0 = int((x - w / 2 - LEFT) / CELL)
        cx1 = int((x + w / 2 - LEFT) / CELL) - 1
        cy0 = int((y - h / 2 - BOTTOM) / CELL)
        cy1 = int((y + h / 2 - BOTTOM) / CELL) - 1
        self.blocked.append([cx0, cy0, cx1, cy1])

    # Ground ---------------------------------------------------------------------------------------
    def lay_ground(self):
        g = self.ground
        g.append(sprite("white", 0, (TOP + BOTTOM) / 2, RIGHT - LEFT + 4, TOP - BOTTOM + 4, GRASS, 0))
        rows = self.forest_rows()
        for i, y in enumerate(FOREST_ROWS):
            if i < rows:
                for x in FOREST_X:
                    g.append(sprite("white", x, y + 0.3, 5.2, 3.1, GRASS_DARK, 1))
        g.append(sprite("white", 0, -2.0, 1.1, 32.0, ROAD, 2))          # the main road, north to south
        for y in (14.0, 4.05, 1.55, -1.45, -4.45, -7.45, -10.45, -13.3, -15.9):
            g.append(sprite("white", 0, y, 14.0, 0.7, ROAD, 2))

    def forests(self):
        return FOREST_TREES[self.level] // TREES_PER_FOREST

    def forest_rows(self):
        return (self.forests() + 1) // 2

    # Floor pieces ---------------------------------------------------------------------------------
    def hut(self, name, comp, key, x, y, tint):
        self.block(x, y + 0.2, 1.6, 1.0)
        body = sprite("building", 0, 0.45, 1.8, 1.7, tint, 0)
        door = {"name": "Door", "transform": {"position": [0, -0.5]}}
        self.objects.append(obj(name, x, y, comp, {"m_key": key, "m_Level": 1, "m_bothTf": f"Floor/{name}/Door"},
                                [body, door], order(y)))

    def forest(self, index, x, y, states):
        group = f"forest_{index:02d}"
        pile = f"tree_logArea_{index:02d}"
        trees = []
        for i in range(TREES_PER_FOREST):
            tx = x + (i % 5 - 2) * 1.0
            ty = y + (0.65 if i < 5 else -0.65)
            key = f"tree_{index:02d}_{i + 1:02d}"
            path = f"Floor/{group}/{key}/Body"
            trees.append(obj(key, tx - x, ty - y, "Tree",
                             {"m_key": key, "m_saveArea_key": [pile], "m_Tree_Group_Id": group,
                              "m_TreeState": states[i % len(states)], "m_lumberPos": [-0.45, -0.15],
                              "m_planterPos": [0.45, -0.15], "m_SkeletonAnimation": path},
                             [skeleton("Tree", "idle_level2", 0)], order(ty)))
            trees[-1]["transform"]["scale"] = 0.75
        self.objects.append(obj(group, x, y, "TreeGroup", {}, trees))
        self.single_pile(pile, -1.3 if x < 0 else 1.3, y, "ic_log", 0)

    def units(self, icon_name, sort, cols=4, rows=3, w=0.32, h=0.22):
        look = {"name": "Look0", "children": []}
        for r in range(rows):
            for c in range(cols):
                unit = icon(icon_name, (c - (cols - 1) / 2) * w, -0.15 + r * h, 0.32, sort + 1 + r)
                unit["active"] = False   # an empty pile until the storage is restored
                look["children"].append(unit)
        return look

    def pile_children(self, icon_name, sort):
        pad = sprite("white", 0, 0, 1.3, 0.9, PAD, sort - 2)
        full = sprite("badge", 0.45, 0.55, 0.35, 0.35, "#E0463C", sort + 8, active=False)
        full["name"] = "Full"
        return [pad, self.units(icon_name, sort), full]

    def pile_fields(self, key, kind, prefix):
        return {"m_key": key, "m_Level": 1, "m_saveAreaType": kind, "m_centerPos": [0, 0.2],
                "m_startPos": [-0.75, -0.1], "m_endPos": [0.75, -0.1],
                "m_wood_Groups": [f"{prefix}/Look0"], "m_warmTf": f"{prefix}/Full"}

    def single_pile(self, key, x, y, icon_name, kind, parent="Floor"):
        s = order(y)
        self.objects.append(obj(key, x, y, "BaseSaveArea", self.pile_fields(key, kind, f"{parent}/{key}"),
                                self.pile_children(icon_name, 0), s))

    def storage(self, key, x, y, icon_name, kind, piles):
        children = []
        for i in range(piles):
            name = f"pile_{i + 1}"
            px = (i - (piles - 1) / 2) * 1.45
            children.append(obj(name, px, 0, "BaseSaveArea",
                                self.pile_fields("", kind, f"Floor/{key}/{name}"),
                                self.pile_children(icon_name, 0), order(y)))
        self.objects.append(obj(key, x, y, "BaseSaveAreaGroup",
                                {"m_key": key, "m_Level": 1, "m_saveAreaType": kind, "m_isFinallyArea": True},
                                children))

    def machine(self, comp, key, x, y, level, sort_id, asset, in_icon, out_icon):
        inner = -1 if x < 0 else 1      # the side of the main road
        inp, out = f"{key}_res", f"{key}_pro"
        self.block(x, y + 0.1, 1.8, 1.0)
        self.objects.append(machine_object(comp, key, x, y, level, sort_id, asset))
        self.single_pile(inp, x - inner * 2.15, y, in_icon, 0)
        self.single_pile(out, x + inner * 2.05, y, out_icon, 0)

    def place(self, comp, key, x, y, tint, w=1.8, h=1.7, extra=None, fields_extra=None):
        self.block(x, y + 0.2, w * 0.85, h * 0.55)
        f = {"m_key": key, "m_Level": 1}
        f.update(fields_extra or {})
        kids = [sprite("building", 0, h * 0.25, w, h, tint, 0)] + (extra or [])
        self.objects.append(obj(key, x, y, comp, f, kids, order(y)))

    # The manager hall: a floor of two staggered rows of seven desks, one per manager the game can hire.
    # Each slot is a tappable desk with a free-seat sign and the point its figure stands on; every figure
    # patrols a short path in front of its desk, half of them walking it back and forth.
    HALL_LISTS = (("m_lumbers", ["510001"]), ("m_planters", ["510002"]), ("m_peels", ["510009", "510010"]),
                  ("m_cuts", ["510011", "510012", "510013", "510014"]),
                  ("m_porters", ["510003", "510004", "510005", "510006", "510007", "510008"]))
    HALL_PATHS = ([[0, 0], [0.26, -0.08], [-0.26, -0.08]], [[0, 0], [0.28, 0], [0.28, -0.14]],
                  [[0, 0], [-0.28, -0.06], [0.2, -0.14]], [[0, 0], [-0.26, 0], [-0.26, -0.14], [0.22, -0.1]])

    def manager_hall(self, x, y):
        key, w, h = "managerArea_01", 6.4, 1.9
        path = f"Floor/{key}"
        self.block(x, y + 0.75, w, 0.4)
        kids = [sprite("white", 0, 0, w, h, "#E9DCC3", 0), sprite("white", 0, h / 2 - 0.14, w, 0.28, "#7A5A9E", 1),
                sprite("white", 0, -h / 2 + 0.03, w, 0.06, "#B59F7E", 1)]
        ids = [i for _, group in self.HALL_LISTS for i in group]
        lists = {name: [] for name, _ in self.HALL_LISTS}
        for n, mid in enumerate(ids):
            row, col = n // 7, n % 7
            sx = -2.86 + 0.88 * col + (0.44 if row else 0.0)
            sy = 0.2 if row == 0 else -0.68
            slot = f"Slot_{mid}"
            desk = sprite("white", 0, 0.36, 0.62, 0.26, "#8B5E3C", 2)
            desk["name"] = "Desk"
            # A free desk shows a diamond: a tap offers its manager for diamonds.
            seat = {"name": "Free", "transform": {"position": [0, 0.12]}, "children": [
                sprite("circle", 0, 0, 0.36, 0.36, "#FFFFFFB0", 3),
                icon("ic_diamonds_s", 0, 0, 0.28, 4)]}
            kids.append({"name": slot, "transform": {"position": [round(sx, 3), round(sy, 3)]},
                         "components": [{"type": "ManagerRect", "fields": {"m_adornObj": f"{path}/{slot}/Free"}},
                                        {"type": "BoxCollider2D", "fields": {"size": [0.8, 0.8], "offset": [0, 0.2]}}],
                         "children": [desk, seat]})
            kids.append({"name": f"Stand_{mid}", "transform": {"position": [round(sx, 3), round(sy, 3)]}})
            group = next(name for name, g in self.HALL_LISTS if mid in g)
            lists[group].append({"id": mid, "m_target": f"{path}/Stand_{mid}",
                                 "m_managerRect": {"path": f"{path}/{slot}", "component": "ManagerRect"},
                                 "m_isPatrol": True, "m_isBacktrack": n % 2 == 1,
                                 "m_paths": self.HALL_PATHS[n % len(self.HALL_PATHS)]})
        fields = {"m_key": key, "m_Level": 1}
        fields.update(lists)
        self.objects.append(obj(key, x, y, "ManagerArea", fields, kids, order(y + 0.5)))

    def stroll_area(self, comp, key, figure, x, y, tint, tappable):
        """A global manager's little house, with its figure strolling in front of it."""
        path = f"Floor/{key}"
        self.block(x, y + 0.35, 1.2, 0.6)
        body = {"name": "Body", "transform": {"scale": 0.8}, "components": [{"type": "SkeletonAnimation", "fields": {
            "skeletonDataAsset": f"Skeletons/{figure}", "animationName": "idle", "loop": True}}]}
        comps = [{"type": figure, "fields": {"m_SkeletonAnimation": f"{path}/{figure}/Body"}},
                 {"type": "SortingGroup", "fields": {"sortingOrder": 5}}]
        if tappable:
            comps.append({"type": "BoxCollider2D", "fields": {"size": [0.8, 1.3], "offset": [0, 0.65]}})
        walker = {"name": figure, "transform": {"position": [-0.9, -0.75]}, "components": comps, "children": [body]}
        house = sprite("building", 0, 0.45, 1.5, 1.3, tint, 0)
        # The sign over the door: the auto orders' clipboard, or the coins earned while away.
        sign = (sprite("clipboard", 0.42, 0.4, 0.36, 0.36, "#FFFFFF", 1, size_px=(96, 96)) if tappable
                else icon("ic_coins_s", 0.42, 0.4, 0.4, 1))
        o = obj(key, x, y, comp, {"m_key": key, "m_Level": 1, "m_role": {"path": f"{path}/{figure}", "component": figure},
                                   "m_startPos": [-0.9, -0.75], "m_endPos": [0.9, -0.75]}, [house, sign, walker], order(y))
        if comp == "OfflineArea":
            o["active"] = False   # shown while the offline manager is owned
        self.objects.append(o)

    # The mine row: two caves at the sides, the station between them, and the rail the train and the
    # carts run on. The train stands at the station and leaves past the right edge.
    def mine_rail(self):
        g = self.ground
        left, right = -CAVE_X + CAVE_DOOR, RIGHT + 6.0
        mid, width = (left + right) / 2, right - left
        for dy in (-0.09, 0.09):
            g.append(sprite("white", mid, RAIL_Y + dy, width, 0.05, "#4A4038", 4))
        x = left + 0.2
        while x < right:
            g.append(sprite("white", x, RAIL_Y, 0.12, 0.34, "#8B6B4A", 3))
            x += 0.45

    def cave(self, key, x, mineral, sort_id):
        """A mineral cave, closed at level 0, with its sign, label, progress, full bubble, flag, track and
        the cart's path from its door to the end of the train."""
        y = MINE_Y
        self.block(x, y, 1.6, 0.9)
        path = f"Floor/{key}"
        side = 1 if x < 0 else -1          # the side the station is on
        door = side * CAVE_DOOR
        train_end = -side * (TRAIN_HALF + 0.5) - x   # beside the end of the train at the station
        closed = {"name": "Closed", "children": [
            sprite("building", 0, 0.35, 1.8, 1.4, "#6E6A66", 0),
            sprite("white", door * 0.2, 0.05, 0.7, 0.6, "#3A3430", 1),
            sprite("white", door * 0.2, 0.12, 0.8, 0.1, "#9C7A4E", 2),
            sprite("white", door * 0.2, -0.08, 0.8, 0.1, "#9C7A4E", 2)]}
        opened = {"name": "Open", "active": False, "children": [
            sprite("building", 0, 0.35, 1.8, 1.4, "#8C7B66", 0),
            sprite("circle", door * 0.2, 0.02, 0.75, 0.62, "#231C18", 1),
            icon("ic_iron" if mineral == 1 else "ic_copper", door * 0.2 - 0.55 * side, -0.2, 0.45, 2)]}
        sign = sprite("reddot", 0.0, 1.45, 0.6, 0.6, "#FFFFFF", 40, atlas="Hud", size_px=(48, 48), active=False)
        sign["name"] = "WaitSign"
        label = level_label(path)
        label["active"] = False
        label["transform"]["position"] = [-0.55, -0.35]
        text = lambda name, t, px: {"name": name, "transform": {"position": [px, 0]}, "components": [
            {"type": "TextMesh", "fields": {"text": t, "fontSize": 30, "fontStyle": "Bold", "alignment": "MiddleCenter",
                                            "color": "#FFFFFF", "horizontalOverflow": "Overflow",
                                            "verticalOverflow": "Overflow", "size": [60, 36], "pixelsPerUnit": 100,
                                            "sortingOrder": 42}}]}
        progress = {"name": "Order", "active": False, "transform": {"position": [0, 1.55]},
                    "children": [sprite("white", 0, 0, 1.2, 0.42, "#2E3440", 40), icon("ic_iron", -0.75, 0, 0.5, 41),
                                 text("TextLeft", "0", -0.28), text("Slash", "/", 0), text("TextRight", "0", 0.28)]}
        bubble = {"name": "FullBubble", "active": False, "transform": {"position": [0, 1.65]},
                  "components": [{"type": "MineFullBubble", "fields": {}},
                                 {"type": "BoxCollider2D", "fields": {"size": [1.0, 1.0], "offset": [0, 0.3]}}],
                  "children": [{"name": "skel", "components": [{"type": "SkeletonAnimation", "fields": {
                      "skeletonDataAsset": "Skeletons/MineBubble", "animationName": "tie", "loop": True,
                      "sortingOrder": 45}}]}]}
        flag = {"name": "Flag", "transform": {"position": [0.62, 0.95]}, "children": [
            dict(sprite("circle", 0, 0, 0.34, 0.34, "#9AA0A6", 20, active=False), name="None"),
            dict(icon("ic_iron", 0, 0, 0.55, 20), name="Iron", active=False),
            dict(icon("ic_copper", 0, 0, 0.55, 20), name="Copper", active=False)]}
        track_mid = (door + train_end) / 2
        track = {"name": "Track", "active": False, "transform": {"position": [track_mid, RAIL_Y - y]},
                 "children": [sprite("white", 0, dy, abs(train_end - door), 0.05, "#4A4038", -3) for dy in (-0.09, 0.09)]}
        fields = {"m_key": key, "m_Level": 0, "m_sortId": sort_id, "m_mineral": mineral,
                  "m_openObj": f"{path}/Open", "m_closeObj": f"{path}/Closed", "m_LevelText": f"{path}/Level",
                  "m_waitUnLockObj": f"{path}/WaitSign", "m_orderTf": f"{path}/Order",
                  "m_fullBubble": {"path": f"{path}/FullBubble", "component": "MineFullBubble"},
                  "m_trackObj": f"{path}/Track", "m_mineralFlag": f"{path}/Flag",
                  "m_miniCarStartPos": [door, RAIL_Y - y], "m_miniCarEndPos": [train_end, RAIL_Y - y],
                  "m_maxCarStartPos": [door, RAIL_Y - y], "m_maxCarEndPos": [train_end, RAIL_Y - y]}
        o = obj(key, x, y, "MineArea", fields, [track, closed, opened, flag, label, sign, progress, bubble], order(y))
        o["components"].append({"type": "BoxCollider2D", "fields": {"size": [1.8, 1.3], "offset": [0, 0.4]}})
        self.objects.append(o)

    def station(self, key, x, y):
        self.block(x, y + 0.2, 2.2, 0.6)
        sign = {"name": "Name", "transform": {"position": [0, 0.95]}, "children": [
            sprite("white", 0, 0, 1.2, 0.34, "#2E3440", 2), icon("ic_iron", -0.3, 0, 0.4, 3),
            icon("ic_copper", 0.3, 0, 0.4, 3)]}
        kids = [sprite("building", 0, 0.3, 2.6, 1.0, "#A05A4A", 0),
                sprite("white", 0, -0.12, 2.9, 0.14, "#6B3A30", 1), sign]
        fields = {"m_key": key, "m_Level": 1, "m_maxCarStartPos": [0, RAIL_Y - y],
                  "m_maxCarEndPos": [RIGHT + 5.0 - x, RAIL_Y - y]}
        o = obj(key, x, y, "TrainArea", fields, kids, order(y))
        o["components"].append({"type": "BoxCollider2D", "fields": {"size": [2.6, 1.0], "offset": [0, 0.3]}})
        self.objects.append(o)

    def yard(self, key, x, y):
        """The truck yard: a paved lot of three parking bays between the saw line's road and the desk's road.

        Trucks come in from the right along the desk's road, stop on it below their bay and slide up into
        it facing left; loaded ones leave to the left, past the desk, or south down the main road. Porters
        put the goods down at the top of each bay. The lot is ground: trucks and porters draw over it."""
        bays = (-1.85, 0.0, 1.85)
        g = self.ground
        g.append(sprite("white", x, y + 0.15, 6.0, 2.0, "#9EA19A", 3))
        g.append(sprite("white", x, y + 1.1, 6.0, 0.1, "#E8C547", 4))     # the kerb along the top
        for bx in (bays[0] - 0.925, bays[0] + 0.925, bays[1] + 0.925, bays[2] + 0.925):
            g.append(sprite("white", x + bx, y + 0.2, 0.07, 1.6, "#F4F1E6", 4))
        slots = [{"goodTargetPos": [bx, 0.95], "srcPos": [bx, -0.35], "downPos": [bx, -1.3],
                  "waitGuestPos": [-4.6, -1.35], "goOnPos": [-5.1, -0.9], "carDir": 1} for bx in bays]
        fields = {"m_key": key, "m_Level": 1, "m_truckInfos": slots,
                  "m_startPos": [[4.8, -1.05]], "m_endPos": [[-12.0, -1.6], [-3.4, -7.2]]}
        self.objects.append(obj(key, x, y, "TransportArea", fields, (), order(y)))

    def reception(self, x, y):
        """The desk: guests walk across the scene on the road below it, queue from its counter to the left
        (spot 0 at the counter) and leave to the left edge; special visitors stand at its right."""
        key = "reception_01"
        path = f"Floor/{key}"
        door = {"name": "Door", "transform": {"position": [0, -0.05]}, "children": [
            sprite("white", 0, 0, 0.5, 0.6, "#6B4A2E", 1),
            sprite("white", 0, 0, 0.56, 0.62, "#7A7F88", 1, active=False)]}
        # The tip bubble over the roof: the order icon of the HUD's order tip on a badge.
        order_icon = sprite("ic_muban_2", 0, 0, 0.42, 0.21, sort=41, atlas="OrderIcon", size_px=(96, 48))
        # Its pointer, shown and turned toward a guest offering an order while one walks in view.
        pointer = {"name": "Pointer", "active": False,
                   "children": [sprite("pointer", 0, -0.55, 0.48, 0.42, sort=39)]}
        tip = {"name": "Tip", "active": False,
               "children": [pointer, sprite("badge", 0, 0, 0.6, 0.6, "#F2B33D", 40), order_icon]}
        walk_y = -13.3 - y
        fields = {"m_TipTf": f"{path}/Tip", "m_DoorTf": f"{path}/Door",
                  "m_goldArea": {"path": f"{path}/GoldArea", "component": "ReceptionGoldArea"},
                  "m_TimeDown": {"path": f"{path}/TimeDown", "component": "ReceptionTimeDown"},
                  "m_tablePos": [0.3, -0.6], "m_doorPos": [0, -0.3],
                  "m_LeftPos": [[round(LEFT + 0.3 - x, 2), round(walk_y + d, 2)] for d in (0.15, -0.15)],
                  "m_RightPos": [[round(RIGHT - 0.3 - x, 2), round(walk_y + d, 2)] for d in (0.15, -0.15)],
                  "m_generalQueuePos": [[round(-0.45 - 0.62 * i, 2), -0.85] for i in range(6)],
                  # the sponsor and the buyer wait on the grass beside the desk, clear of the customers' way
                  "m_priorityQueuePos": [[1.3, 0.3], [1.95, 0.35]]}
        self.place("Reception", key, x, y, "#5B8BD0", extra=[door, tip] + reception_parts(), fields_extra=fields)
        self.objects[-1]["components"].append({"type": "BoxCollider2D", "fields": {"size": [1.6, 1.4], "offset": [0, 0.6]}})

    def scenery(self, x, y, native=False):
        """A scenery place: the camera culling lends it a pooled tree while it is near the view."""
        places = self.places["NativeTree" if native else "AdornTree"]
        places.append({"name": f"place_{len(places) + 1:02d}", "active": False,
                       "transform": {"position": [round(x, 2), round(y, 2)]},
                       "components": [{"type": "AdornFlag"}]})

    # The floor of a level -------------------------------------------------------------------------
    def build(self):
        lv = self.level
        self.lay_ground()
        self.hut("LumberHostel", "LumberHostel", "workerHostel_01", -4.6, 14.8, "#B5653B")
        self.hut("PlantHostel", "PlantHostel", "plantHostel_01", 4.6, 14.8, "#5E9E57")
        states = [2, 2, 2, 1, 2, 2, 0, 2, 2, 7]
        total = self.forests()
        n = 0
        for y in FOREST_ROWS:
            for x in FOREST_X:
                if n < total:
                    n += 1
                    self.forest(n, x, y, states if n == 1 else [2])
                else:
                    for k in range(3):
                        self.scenery(x - 1.8 + k * 1.8, y + (0.4 if k % 2 else -0.3), native=k == 1)
        self.storage("logStorage_01", 0, 2.8, "ic_log", 0, 3)
        # A new player builds the first peeling machine in the tutorial: it stands from the second level on.
        self.machine("WoodPeel", "woodPeel_01", -3.6, 0.05, 0 if lv == 1 else 1, 1, "WoodPeel", "ic_log",
                     "ic_peeled")
        self.machine("WoodPeel", "woodPeel_02", 3.6, 0.05, 0, 2, "WoodPeel", "ic_log", "ic_peeled")
        self.storage("peeledStorage_01", 0, -2.95, "ic_peeled", 2, 3)
        if lv >= 2:
            self.machine("CuttingMachineH", "cut_h_01", -3.6, -5.95, 0, 1, "CuttingMachineH", "ic_peeled", "ic_plank")
            self.machine("CuttingMachineV", "cut_v_01", 3.6, -5.95, 0, 2, "CuttingMachineV", "ic_peeled", "ic_strip")
            self.storage("plankStorage_01", -3.3, -8.95, "ic_plank", 3, 2)
            self.storage("stripStorage_01", 3.3, -8.95, "ic_strip", 4, 2)
        else:
            for x in (-4.5, -2.2, 2.2, 4.5):
                self.scenery(x, -5.8, native=x > 0)
            for x in (-4.0, 4.0):
                self.scenery(x, -8.8)
        # The yard is there from the first level: the first workers arrive at it by truck.
        self.yard("transportArea_01", 3.6, -12.0)
        self.reception(-3.6, -12.0)
        self.manager_hall(-4.0, -14.6)
        self.stroll_area("OfflineArea", "offline_area", "OfflineManager", 2.3, -14.5, "#A08CD8", False)
        self.stroll_area("MarketManagerArea", "market_manager_area", "MarketManager", 5.4, -14.5, "#FFE08A", True)
        if lv >= 3:
            self.mine_rail()
            self.cave("caveArea_01", -CAVE_X, 1, 1)
            self.cave("caveArea_02", CAVE_X, 2, 2)
            self.station("trainArea_01", 0, STATION_Y)
        else:
            for x in (-4.4, -2.0, 2.0, 4.4):
                self.scenery(x, -17.1, native=x < 0)

    def text(self):
        """The map template as written to its file."""
        nav = {"type": "NavigationGrid",
               "fields": {"width": int((RIGHT - LEFT) / CELL), "height": int((TOP - BOTTOM) / CELL),
                          "cellSize": CELL, "origin": [LEFT, BOTTOM + MAP_Y], "blocked": self.blocked}}
        # The scene root: the camera centre stays where the largest view still shows only the floor.
        half_width = CAMERA_MAX_SIZE * 0.5625
        control = {"type": "GameControl",
                   "fields": {"LTPos": [round(LEFT + half_width, 3), round(TOP + HUD_MARGIN - CAMERA_MAX_SIZE + MAP_Y, 3)],
                              "RBPos": [round(RIGHT - half_width, 3), round(BOTTOM + CAMERA_MAX_SIZE + MAP_Y, 3)],
                              "m_Decorations_Lock": "Floor",
                              "m_GamePrefabs": {"path": ".", "component": "GamePrefabs"}}}
        root = {
            "name": f"map{self.level:02d}",
            "transform": {"position": [0, MAP_Y]},
            "components": [nav, {"type": "GamePrefabs"}, control],
            "children": [
                {"name": "Ground", "children": self.ground},
                {"name": "Floor", "components": [{"type": "AreaGroup"}], "children": self.objects},
                {"name": "Scenery", "children": [
                    {"name": kind + "s", "components": [{"type": "AdornManager",
                                                         "fields": {"m_AdornType": 0 if kind == "AdornTree" else 1}}],
                     "children": places}
                    for kind, places in self.places.items()]},
                {"name": "LTPos", "transform": {"position": [LEFT, TOP]}},
                {"name": "RBPos", "transform": {"position": [RIGHT, BOTTOM]}},
            ],
        }
        return json.dumps(root, indent=1) + "\n"


def main(check=False):
    """Writes the five maps; with `check`, writes nothing and returns 1 at the first map whose file is
    missing or differs from what this script makes of the plan."""
    if not check:
        os.makedirs(MAP_DIR, exist_ok=True)
    for level in range(1, 6):
        m = Map(level)
        m.build()
        path, text = os.path.join(MAP_DIR, f"map{level:02d}.prefab"), m.text()
        if not check:
            with open(path, "w") as f:
                f.write(text)
        elif not os.path.exists(path) or open(path).read() != text:
            print(f"mapgen: out of date: {os.path.basename(path)} (run tools/mapgen/mapgen.py)")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main("--check" in sys.argv))
