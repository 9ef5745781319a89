#!/usr/bin/env python3
"""Writes the game's balance tables (assets/Configs/*.json) from the curves below, and prints the pacing
that a simple model of a player predicts for them.

    python3 scripts/balance/make_configs.py            # write the tables and print the pacing
    python3 scripts/balance/make_configs.py --pacing   # print the pacing only

docs/DataDesign.md explains the curves. Edit the numbers here, not the JSON: the JSON is generated.
"""
import json
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "Configs")

GOLD, DIAMOND, FAME, TICKET, IRON, COPPER = 100001, 100002, 100003, 100004, 100005, 100006
LOG, PEELED, PLANK, STRIP = 101001, 101002, 101003, 101004
PLANK_MACHINE, STRIP_MACHINE = 230001, 230002
FIRST_TREE = 201001
PROGRESSION_LEVELS = 5


def nice(x):
    """Rounds an amount to three significant digits so that prices read well (12300, not 12345)."""
    x = float(x)
    if x < 1000:
        return int(round(x))
    digits = int(math.floor(math.log10(x))) + 1
    step = 10 ** (digits - 3)
    return int(round(x / step) * step)


def rising(values):
    """Keeps a curve strictly rising after rounding, so that every level-up gains something."""
    out = []
    for v in values:
        out.append(max(v, out[-1] + 1) if out else v)
    return out


def curve(base, growth, count, first=1):
    return rising([nice(base * growth ** (n - first)) for n in range(first, first + count)])


def stages(count, bounds):
    """Window stages: bands of levels shown as one progress bar."""
    rows = []
    for level in range(1, count + 1):
        for stage, (lo, hi) in enumerate(bounds, start=1):
            if lo <= level <= hi:
                rows.append((stage, lo, hi))
                break
    return rows


def step_at(level, steps, start):
    """The value of a stepped curve: `start`, raised to each (level, value) step once the level is reached."""
    value = start
    for at, v in steps:
        if level >= at:
            value = v
    return value


def prices(count, base, growth, first_price="0"):
    """Price of reaching each level: level 1 is `first_price` (a construction, or free), then geometric."""
    return [first_price] + [str(p) for p in curve(base, growth, count - 1)]


# --- production areas -------------------------------------------------------------------------------------

AREA_LEVELS = 100
AREA_STAGES = [(1, 10), (11, 25), (26, 45), (46, 70), (71, 100)]
TOOL_STEPS = [(20, 1), (45, 2), (75, 3)]        # crews: tool looks
SKIN_STEPS = [(25, 1), (50, 2), (80, 3)]        # machines: skins
HARVEST_CREW = [(5, 3), (10, 4), (18, 5), (26, 6), (35, 7), (45, 8), (60, 9), (80, 10)]
PLANTER_CREW = [(8, 3), (20, 4), (40, 5), (65, 6)]

GOLD_GROWTH = 1.16             # gold of one felled tree, planting, peeled log or cut, per level
CREW_PRICE_GROWTH = 1.18
MACHINE_PRICE_GROWTH = 1.185
PORTER_PRICE_GROWTH = 1.2
HARVEST_GOLD = curve(4, GOLD_GROWTH, AREA_LEVELS)
PLANTER_GOLD = curve(2, GOLD_GROWTH, AREA_LEVELS)
PEELING_GOLD = curve(6, GOLD_GROWTH, AREA_LEVELS)
PLANK_GOLD = curve(40, GOLD_GROWTH, AREA_LEVELS)   # one cut: 4 planks
STRIP_GOLD = curve(75, GOLD_GROWTH, AREA_LEVELS)   # one cut: 6 strips


def effect_row(value_now, value_before, key):
    return key if value_now != value_before else ""


def harvest_rows():
    rows, price = [], prices(AREA_LEVELS, 30, CREW_PRICE_GROWTH)
    for n, (stage, lo, hi) in enumerate(stages(AREA_LEVELS, AREA_STAGES), start=1):
        crew, tool = step_at(n, HARVEST_CREW, 2), dict(TOOL_STEPS).get(n, 0)
        rows.append({
            "level": n, "stage": stage, "minLevel": lo, "maxLevel": hi,
            "priceType": GOLD, "priceValue": price[n - 1], "goldValue": str(HARVEST_GOLD[n - 1]),
            "attackDamage": 10 + (n - 1) // 2, "attackSpeed": round(1.0 + 0.01 * (n - 1), 2), "quantity": crew,
            "effectTypeKey": "tool" if tool else effect_row(crew, step_at(n - 1, HARVEST_CREW, 2), "worker"),
            "effectValue": tool,
            "descCurrentValue": "harvest_label_gold", "descNextLevel": "harvest_label_next",
        })
    return rows


def planter_rows():
    rows, price = [], prices(AREA_LEVELS, 25, CREW_PRICE_GROWTH)
    for n, (stage, lo, hi) in enumerate(stages(AREA_LEVELS, AREA_STAGES), start=1):
        crew, tool = step_at(n, PLANTER_CREW, 2), dict(TOOL_STEPS).get(n, 0)
        rows.append({
            "level": n, "stage": stage, "minLevel": lo, "maxLevel": hi,
            "priceType": GOLD, "priceValue": price[n - 1], "goldValue": str(PLANTER_GOLD[n - 1]),
            "plantTime": max(3, 8 - (n - 1) // 20), "quantity": crew,
            "effectTypeKey": "tool" if tool else effect_row(crew, step_at(n - 1, PLANTER_CREW, 2), "worker"),
            "effectValue": tool,
            "descCurrentValue": "planter_label_gold", "descNextLevel": "planter_label_next",
        })
    return rows


def machine_speed(n):
    return round(1.0 + 0.02 * (n - 1), 2)


def peel_seconds(n):
    return round(3.0 + 6.0 / machine_speed(n), 2)   # walk and load, then the machine's own work


def cut_seconds(n):
    return round(3.0 + 8.0 / machine_speed(n), 2)


def peeling_rows():
    rows, price = [], prices(AREA_LEVELS, 20, MACHINE_PRICE_GROWTH, first_price="15000")
    for n, (stage, lo, hi) in enumerate(stages(AREA_LEVELS, AREA_STAGES), start=1):
        skin = dict(SKIN_STEPS).get(n, 0)
        rows.append({
            "level": n, "stage": stage, "minLevel": lo, "maxLevel": hi,
            "priceType": GOLD, "priceValue": price[n - 1], "buildTime": 30 if n == 1 else 0,
            "speedRatio": machine_speed(n), "peelSpeed": peel_seconds(n), "goldValue": str(PEELING_GOLD[n - 1]),
            "effectTypeKey": "skin" if skin else "", "effectValue": skin,
            "descCurrentValueKey": "peeling_label_gold", "descNextLevelKey": "peeling_label_next",
        })
    return rows


def cutting_rows():
    machines = []
    for mid, product, units, gold, build, second, base, unlock in (
            (PLANK_MACHINE, PLANK, 4, PLANK_GOLD, 60, "250000", 150, 2),
            (STRIP_MACHINE, STRIP, 6, STRIP_GOLD, 90, "2500000", 280, 3)):
        price = prices(AREA_LEVELS, base, MACHINE_PRICE_GROWTH, first_price=second)
        infos = []
        for n, (stage, lo, hi) in enumerate(stages(AREA_LEVELS, AREA_STAGES), start=1):
            skin = dict(SKIN_STEPS).get(n, 0)
            infos.append({
                "level": n, "stage": stage, "minLevel": lo, "maxLevel": hi,
                "priceType": GOLD, "priceValue": price[n - 1], "speedRatio": machine_speed(n),
                "cutSpeed": cut_seconds(n), "goldValue": str(gold[n - 1]),
                "effectTypeKey": "skin" if skin else "", "effectValue": skin,
            })
        machines.append({
            "id": mid, "nameKey": "cutting_name_%d" % mid, "unlockTypeKey": 2, "unlockValue": unlock,
            "buildTime": build, "brenlowType": product, "brenlowValue": units, "infos": infos,
        })
    return machines


def porter_rows(count, bands, base_price, growth, speed_step, capacity, quantity, skins, first_price="0"):
    rows, price = [], prices(count, base_price, growth, first_price)
    for n, (stage, lo, hi) in enumerate(stages(count, bands), start=1):
        ratio = round(1.0 + speed_step * (n - 1), 3)
        cap, crew, skin = capacity(n), quantity(n), dict(skins).get(n, 0)
        key = "skin" if skin else ("capacity" if n > 1 and cap != capacity(n - 1) else
                                   ("worker" if n > 1 and crew != quantity(n - 1) else ""))
        rows.append({
            "level": n, "stage": stage, "minLevel": lo, "maxLevel": hi, "priceType": GOLD,
            "priceValue": price[n - 1], "speedRatio": ratio, "speed": "%.1fm/s" % (4.0 * ratio),
            "capacity": cap, "quantity": crew, "effectTypeKey": key, "effectValue": skin,
        })
    return rows


PORTER_STAGES = [(1, 10), (11, 20), (21, 30), (31, 40), (41, 50)]
TRUCK_STAGES = [(1, 10), (11, 20), (21, 30), (31, 40)]


def carrier_rows():
    return porter_rows(50, PORTER_STAGES, 35, PORTER_PRICE_GROWTH, 0.03,
                       lambda n: step_at(n, [(20, 3), (40, 4)], 2),
                       lambda n: step_at(n, [(5, 2), (12, 3), (22, 4), (35, 5)], 1), [(20, 1), (40, 2)])


def forklift_rows():
    return porter_rows(50, PORTER_STAGES, 2000, PORTER_PRICE_GROWTH, 0.03,
                       lambda n: 4 + 2 * ((n - 1) // 5),
                       lambda n: step_at(n, [(10, 2), (25, 3)], 1), [(20, 1), (40, 2)])


def logtruck_rows():
    return porter_rows(40, TRUCK_STAGES, 50000, PORTER_PRICE_GROWTH, 0.025,
                       lambda n: 8 + 4 * ((n - 1) // 4),
                       lambda n: step_at(n, [(15, 2), (30, 3)], 1), [(15, 1), (30, 2)])


# --- progression --------------------------------------------------------------------------------------------

def kv(key, value):
    return {"key": str(key), "value": str(value)}


PROGRESSION = [
    # level, porter condition, price, limits (harvest, carrier, track, logtruck, peeling, forklift, cutting),
    # capacities (forest pile, log yard, peeled logs, planks, strips), areas removed
    (1, None, [], (15, 10, 1, 0, 15, 0, 0), (20, 40, 40, 40, 60), []),
    (2, 5, [(GOLD, 2500), (PEELED, 20)], (35, 20, 1, 0, 35, 15, 25), (40, 80, 80, 150, 200), []),
    (3, 12, [(GOLD, 250000), (FAME, 40), (PLANK, 100)], (60, 30, 1, 20, 60, 25, 50), (60, 150, 150, 300, 450),
     ["porterArea_01"]),
    (4, 20, [(GOLD, 50000000), (FAME, 150), (STRIP, 300)], (80, 40, 1, 30, 80, 40, 75),
     (80, 250, 250, 1200, 900), ["porterArea_03", "porterArea_04", "porterArea_05"]),
    (5, 30, [(GOLD, 8000000000), (FAME, 700), (PLANK, 1000)], (100, 50, 1, 40, 100, 50, 100),
     (100, 400, 400, 2000, 1500), []),
]


def progression_rows():
    rows = []
    for level, porter, price, limits, caps, removed in PROGRESSION:
        rows.append({
            "level": level,
            "upgradeCondition": [kv("porter", porter)] if porter else [],
            "upgradePrice": [kv(p, v) for p, v in price],
            "lvLimitHarvest": limits[0], "lvLimitCarrier": limits[1], "lvLimitTrack": limits[2],
            "lvLimitLogtruck": limits[3], "lvLimitPeeling": limits[4], "limitForklift": limits[5],
            "lvLimitCutting": limits[6],
            "capLimitHarvest": caps[0], "capLimitTrack": caps[1], "capLimitPeeling": caps[2],
            "capLimitBrenlow1": caps[3], "capLimitBrenlow2": caps[4],
            "removeArea": removed,
        })
    return rows


def reception_rows():
    rows = []
    for level, desk, line, cap, per, cooldown in ((1, 1, 1, 3, 2, 15), (2, 1, 2, 3, 2, 30), (3, 2, 3, 4, 2, 25),
                                                  (4, 2, 3, 5, 3, 20), (5, 3, 4, 6, 3, 15)):
        rows.append({"level": level, "desk": desk, "lineCap": line, "guestCap": cap, "guestPer": per,
                     "cooldown": cooldown, "effectTypeKey": "", "effectValue": 0, "resKey": "reception_lv%d" % level})
    return rows


def forest_rows():
    return [{"level": n, "total": 10 + 10 * n, "growRatio": round(1.0 + 0.1 * (n - 1), 1), "condition": ""}
            for n in range(1, PROGRESSION_LEVELS + 1)]


def tree_rows():
    # Growth always takes the first kind's time; the other kinds differ in the forest window only.
    kinds = [(40, 30), (60, 40), (80, 50), (100, 60), (120, 75)]
    return [{"id": FIRST_TREE + i, "hp": hp, "woodRatio": round(1.0 + 0.25 * i, 2), "woodType": LOG,
             "growTime": grow, "descKey": ""} for i, (hp, grow) in enumerate(kinds)]


# --- customers ----------------------------------------------------------------------------------------------

def character_rows():
    rows = []
    for kind in range(9):
        for skin in range(1, 7):
            cid = 500001 + 100 * kind + (skin - 1)
            rows.append({"id": cid, "resKey": "head_%d" % cid, "resSkinKey": str(skin), "type": kind, "level": kind + 1})
    return rows


def order_rows():
    # Orders are always drawn from group 2; size is counted in cutting cycles, so a bigger machine level makes
    # every order worth more without new rows.
    templates = [
        (700001, 1, [1, 3], [2, 4], 1.0, 1, 40, 240),
        (700002, 2, [2, 6], [4, 8], 1.0, 2, 30, 300),
        (700003, 3, [4, 9], [8, 14], 1.1, 3, 15, 360),
        (700004, 2, [1, 9], [3, 5], 1.2, 2, 10, 120),
        (700005, 4, [6, 9], [15, 25], 1.3, 5, 5, 480),
    ]
    return [{"id": i, "progressionLimit": 2, "orderLevel": lvl, "charLevelRange": chars, "brenlowNumRange": num,
             "rewardRatio": ratio, "rewardFame": fame, "weight": weight, "limitMin": 0, "limitMax": 0,
             "waitTime": wait} for i, lvl, chars, num, ratio, fame, weight, wait in templates]


def order_multiple_rows():
    one_time = [10000, 0, 3000, 0, 0, 5000, 0, 0, 0, 5000]   # the first order always pays double
    loop = [1500, 1500, 1500, 2500, 1500, 1500, 1500, 2500, 1500, 3000]
    return ([{"id": i + 1, "sequence": s} for i, s in enumerate(one_time)],
            [{"id": i + 1, "sequence": s} for i, s in enumerate(loop)])


# --- tasks --------------------------------------------------------------------------------------------------

def task_rows():
    H, P, PE, CU, PO = 1, 2, 4, 9, 8
    t = []

    def add(prog, key, kind, infos, jump, reward_type, reward):
        t.append({"id": 900001 + len(t), "progLimit": prog, "taskDescKey": key, "taskType": kind,
                  "taskInfos": [str(x) for x in infos], "jumpTarget": [str(x) for x in jump],
                  "rewardType": reward_type, "rewardValue": str(reward)})

    add(1, "TaskDesc_02", "levelup", [H, "workerHostel_01", 3], [H, "workerHostel_01"], 1, 100)
    add(1, "TaskDesc_06", "make", [LOG, 10], [H, "workerHostel_01"], 1, 150)
    add(1, "TaskDesc_01", "build", [PE, "woodPeel_01", 1], [PE, "woodPeel_01"], 2, 10)
    add(1, "TaskDesc_07", "make", [FIRST_TREE, 15], [P, "plantHostel_01"], 1, 200)
    add(1, "TaskDesc_02", "levelup", [PO, "porterArea_01", 3], [PO, "porterArea_01"], 1, 250)
    add(1, "TaskDesc_08", "make", [PEELED, 20], [PE, "woodPeel_01"], 1, 400)
    add(1, "TaskDesc_02", "levelup", [P, "plantHostel_01", 5], [P, "plantHostel_01"], 1, 500)
    add(1, "TaskDesc_02", "levelup", [PE, "woodPeel_01", 5], [PE, "woodPeel_01"], 2, 10)
    add(1, "TaskDesc_13", "progress", [2], [0, ""], 2, 20)
    add(2, "TaskDesc_01", "build", [CU, "cut_h_01", 1], [CU, "cut_h_01"], 1, 2000)
    add(2, "TaskDesc_09", "make", [PLANK, 40], [CU, "cut_h_01"], 1, 4000)
    add(2, "TaskDesc_11", "orderdone", [5], [6, "reception_01"], 2, 15)
    add(2, "TaskDesc_02", "levelup", [H, "workerHostel_01", 20], [H, "workerHostel_01"], 1, 8000)
    add(2, "TaskDesc_12", "orderup", [2], [6, "reception_01"], 2, 10)
    add(2, "TaskDesc_02", "levelup", [CU, "cut_h_01", 10], [CU, "cut_h_01"], 1, 20000)
    add(2, "TaskDesc_13", "progress", [3], [0, ""], 2, 30)
    add(3, "TaskDesc_01", "build", [CU, "cut_v_01", 1], [CU, "cut_v_01"], 1, 400000)
    add(3, "TaskDesc_10", "make", [STRIP, 120], [CU, "cut_v_01"], 1, 800000)
    add(3, "TaskDesc_01", "build", [PE, "woodPeel_02", 1], [PE, "woodPeel_02"], 2, 20)
    add(3, "TaskDesc_11", "orderdone", [20], [6, "reception_01"], 1, 1500000)
    add(3, "TaskDesc_02", "levelup", [PO, "porterArea_01", 10], [PO, "porterArea_01"], 2, 20)
    add(3, "TaskDesc_13", "progress", [4], [0, ""], 2, 40)
    add(4, "TaskDesc_01", "build", [CU, "cut_h_02", 1], [CU, "cut_h_02"], 1, 40000000)
    add(4, "TaskDesc_01", "build", [CU, "cut_v_02", 1], [CU, "cut_v_02"], 1, 60000000)
    add(4, "TaskDesc_02", "levelup", [PE, "woodPeel_01", 60], [PE, "woodPeel_01"], 2, 30)
    add(4, "TaskDesc_11", "orderdone", [50], [6, "reception_01"], 1, 150000000)
    add(4, "TaskDesc_13", "progress", [5], [0, ""], 2, 50)
    add(-1, "TaskDesc_02", "levelup", [H, "workerHostel_01", 90], [H, "workerHostel_01"], 2, 50)
    add(-1, "TaskDesc_09", "make", [PLANK, 5000], [CU, "cut_h_01"], 2, 50)
    add(-1, "TaskDesc_11", "orderdone", [200], [6, "reception_01"], 2, 100)
    return t


# --- events -------------------------------------------------------------------------------------------------

def event_rows():
    e = [
        # id, kind, infos, duration, pause
        (610001, "richsponsor", ["5", str(DIAMOND), "10", "3"], 120, 0),   # 5 minutes of revenue
        (610002, "bossbuyall", ["3", str(DIAMOND), "10", "3"], 120, 0),    # 3 times the stock's price
        (610003, "instantgrow", ["0", str(DIAMOND), "5", "3"], 90, 0),
        (610004, "rest", ["1"], 30, 1),
        (610005, "sleep", ["2"], 30, 1),
        (610006, "stuck", ["4"], 25, 1),
        (610007, "stuck", ["9"], 25, 1),
        (610008, "whistle", ["8"], 20, 0),
        (610009, "daydream", ["8"], 25, 1),
        (610010, "thirsty", ["1", str(DIAMOND), "5", "30"], 40, 0),
        (610011, "thirsty", ["8", "0", "0", "30"], 40, 0),
        (610015, "stuck", ["4"], 0, 1),   # the tutorial bubble on the first peeling machine
    ]
    return [{"id": i, "eventType": k, "eventInfos": infos, "duration": d, "isPause": p} for i, k, infos, d, p in e]


def detail(event, weight, condition=""):
    return {"conditionType": "", "conditionValue": [condition], "eventId": event, "weight": weight}


def event_random_rows():
    return [
        {"id": 1, "triggerType": "overall", "triggerValue": ["300"], "eventNum": 1,
         "infos": [detail(610001, 50), detail(610002, 30, "20"), detail(610003, 20, "10")]},
        {"id": 2, "triggerType": "bubbleall", "triggerValue": ["45", "3"], "eventNum": 0,
         "infos": [detail(610004, 20), detail(610005, 15), detail(610006, 15), detail(610007, 10),
                   detail(610008, 10), detail(610009, 10), detail(610010, 10), detail(610011, 10)]},
    ]


# --- managers -----------------------------------------------------------------------------------------------

MANAGERS = [
    # id, area, group word, kind, area switch
    (510001, "workerHostel_01", "famu", "harvest", 0),
    (510002, "plantHostel_01", "famu", "planter", 0),
    (510003, "porterArea_01", "banyun", "carrier+logtruck", 2),
    (510004, "porterArea_02", "banyun", "carrier", 0),
    (510005, "porterArea_03", "banyun", "carrier+forklift", 2),
    (510006, "porterArea_04", "banyun", "carrier+forklift", 2),
    (510007, "porterArea_05", "banyun", "carrier+forklift", 2),
    (510008, "porterArea_06", "banyun", "forklift", 0),
    (510009, "woodPeel_01", "boupi", "peeling", 0),
    (510010, "woodPeel_02", "boupi", "peeling", 0),
    (510011, "cut_v_01", "qiege", "cutting", 0),
    (510012, "cut_v_02", "qiege", "cutting", 0),
    (510013, "cut_h_01", "qiege", "cutting", 0),
    (510014, "cut_h_02", "qiege", "cutting", 0),
]
MANAGER_LEVELS = 10
CARDS = [1, 5, 10, 20, 30, 50, 80, 120, 160, 200]
TOKENS = [0, 1, 2, 4, 6, 10, 15, 20, 30, 40]
CASH = [10, 15, 20, 30, 40, 50, 65, 80, 100, 120]
SPEED = [5, 10, 15, 20, 25, 30, 35, 40, 45, 50]


def buff(kind, value, label):
    return {"type": kind, "value": str(value), "labelKey": label}


def manager_buffs(kind, n):
    i = n - 1
    if kind in ("harvest", "planter"):
        return [buff("cash", CASH[i], "BuffName_%s_profit" % kind), buff("speed", SPEED[i], "BuffName_%s_speed" % kind),
                buff("worker", 1 + (n >= 4) + (n >= 8), "BuffName_%s_worker" % kind)]
    if kind in ("peeling", "cutting"):
        rows = [buff("cash", CASH[i], "BuffName_%s_profit" % kind), buff("speed", SPEED[i], "BuffName_%s_speed" % kind)]
        if n >= 6:   # from level 6 the manager gives the machine its best look
            rows.append(buff("machine", 3, "BuffName_machine_upgrade"))
        return rows
    if kind == "carrier":
        return [buff("speed", SPEED[i], "BuffName_porter_speed"), buff("worker", 1 + (n >= 5), "BuffName_carrier_worker")]
    if kind == "forklift":
        return [buff("speed", SPEED[i], "BuffName_porter_speed"), buff("capacity", 2 * n, "BuffName_forklift_capacity")]
    if kind == "logtruck":
        return [buff("speed", SPEED[i], "BuffName_porter_speed"), buff("capacity", 4 * n, "BuffName_logtruck_capacity")]
    raise ValueError(kind)


def manager_rows():
    rows = []
    for mid, area, word, kind, switch in MANAGERS:
        # A route whose carrier kind changes with the map has level rows per kind (area sub id = porter kind).
        subs = {"carrier+logtruck": [(1, "carrier"), (4, "logtruck")],
                "carrier+forklift": [(1, "carrier"), (2, "forklift")]}.get(kind, [(0, kind)])
        infos = [{"areaSubId": sub, "level": n, "cardValue": str(CARDS[n - 1]), "tokenValue": str(TOKENS[n - 1]),
                  "buffs": manager_buffs(k, n)} for sub, k in subs for n in range(1, MANAGER_LEVELS + 1)]
        skin = 520001 + 2 * (mid - 510001)
        rows.append({"id": mid, "nameKey": "ManagerName_%d" % mid, "descKey": "ManagerDesc_%d" % mid,
                     "resChara": "manager_%d" % mid, "resCardBack": "card_%s" % word, "resIcon": "icon_%d" % mid,
                     "skins": [skin, skin + 1], "areaKey": area, "areaSwitch": switch, "infos": infos})
    return rows


def skin_rows():
    rows = []
    for index, (mid, area, word, kind, switch) in enumerate(MANAGERS):
        skin = 520001 + 2 * index
        machine = kind in ("peeling", "cutting")
        crew = kind in ("harvest", "planter")
        # The first skin is bought with gold and adds profit (crews, machines) or speed (porters);
        # the second costs diamonds (machines: a new outfit) or tickets (everybody else: more speed).
        first = buff("cash", 10, "BuffName_%s_profit" % kind) if crew or machine else \
            buff("speed", 10, "BuffName_porter_speed")
        second = buff("outfit", "outfit_%d" % mid, "") if machine else \
            buff("speed", 20, "BuffName_%s_speed" % kind if crew else "BuffName_porter_speed")
        gold_price = {"famu": 20000, "banyun": 50000, "boupi": 200000, "qiege": 2000000}[word]
        # A skin is a look of its manager and is named by the manager's own text: no window shows a skin's
        # name, and the language tables hold names for the managers only.
        rows.append({"id": skin, "nameKey": "ManagerName_%d" % mid, "resChara": "manager_%d_skin1" % mid,
                     "managerId": mid, "priceType": GOLD, "priceValue": str(gold_price), "buffs": [first]})
        rows.append({"id": skin + 1, "nameKey": "ManagerName_%d" % mid,
                     "resChara": "manager_%d_skin2" % mid, "managerId": mid,
                     "priceType": DIAMOND if machine else TICKET, "priceValue": "300" if machine else "30",
                     "buffs": [second]})
    return rows


def item_rows():
    rows = [
        {"id": GOLD, "itemType": 1, "itemNameKey": "GE_name_coin", "itemDescKey": "", "itemIconKey": "ic_coins_s"},
        {"id": DIAMOND, "itemType": 2, "itemNameKey": "GE_name_gem", "itemDescKey": "", "itemIconKey": "ic_diamonds_s"},
        {"id": FAME, "itemType": 3, "itemNameKey": "GE_name_fame", "itemDescKey": "", "itemIconKey": "ic_star_zhimingdu_s"},
        {"id": TICKET, "itemType": 7, "itemNameKey": "GE_name_token", "itemDescKey": "", "itemIconKey": "ic_juan_2"},
        {"id": IRON, "itemType": 5, "itemNameKey": "mine_cave_iron", "itemDescKey": "", "itemIconKey": "ic_iron"},
        {"id": COPPER, "itemType": 5, "itemNameKey": "mine_cave_copper", "itemDescKey": "", "itemIconKey": "ic_copper"},
        {"id": LOG, "itemType": 6, "itemNameKey": "GE_name_lumber", "itemDescKey": "", "itemIconKey": "ic_log"},
        {"id": PEELED, "itemType": 6, "itemNameKey": "GE_name_wood", "itemDescKey": "", "itemIconKey": "ic_peeled"},
        {"id": PLANK, "itemType": 6, "itemNameKey": "cutting_name_230001", "itemDescKey": "", "itemIconKey": "ic_plank"},
        {"id": STRIP, "itemType": 6, "itemNameKey": "cutting_name_230002", "itemDescKey": "", "itemIconKey": "ic_strip"},
    ]
    for mid, *_ in MANAGERS:
        rows.append({"id": mid, "itemType": 8, "itemNameKey": "ManagerName_%d" % mid, "itemDescKey": "",
                     "itemIconKey": "icon_%d" % mid})
    return rows


# Gacha groups: 11 first-level managers, 12 all managers x1, 13 all managers x2, 21-23 tickets.
EARLY_MANAGERS = [510001, 510002, 510003, 510004, 510005, 510009]
ALL_MANAGERS = [m[0] for m in MANAGERS]


def gacha_rows():
    pool = []

    def group(gid, items):
        for item, value, weight in items:
            pool.append({"id": len(pool) + 1, "gachaGroup": gid, "itemId": item, "itemValue": str(value), "weight": weight})

    group(11, [(m, 1, 10) for m in EARLY_MANAGERS])
    group(12, [(m, 1, 10 if m in EARLY_MANAGERS else 6) for m in ALL_MANAGERS])
    group(13, [(m, 2, 10 if m in EARLY_MANAGERS else 6) for m in ALL_MANAGERS])
    group(21, [(TICKET, 1, 1)])
    group(22, [(TICKET, 3, 1)])
    group(23, [(TICKET, 8, 1)])
    boxes = [
        # "1~2 cards, chance to draw a little tokens"
        (180001, [([11], 60), ([11, 11], 30), ([11, 21], 10)]),
        # "4~7 cards, a few tokens"
        (180002, [([12, 12, 13, 22], 40), ([12, 13, 13, 22], 35), ([13, 13, 13, 12, 22], 25)]),
        # "11~16 cards, many tokens"
        (180003, [([13, 13, 13, 13, 13, 12, 23], 45), ([13, 13, 13, 13, 13, 13, 12, 23], 35),
                  ([13, 13, 13, 13, 13, 13, 13, 13, 23], 20)]),
    ]
    step1 = []
    for box, outcomes in boxes:
        for groups, weight in outcomes:
            step1.append({"id": len(step1) + 1, "gachaId": box, "gachaGroups": groups, "weight": weight})
    return step1, pool


# --- mine and trains ----------------------------------------------------------------------------------------

def cave_rows():
    caves = []
    for cid, key, mineral, unlock, miners, cap0, price0 in (
            (400001, "mine_cave_iron", IRON, [kv(2, 3)], [410001, 410002, 410003, 410004], 100, 500000),
            (400002, "mine_cave_copper", COPPER, [kv(2, 4), kv(1, 5)], [410005, 410006, 410007, 410008], 150, 50000000)):
        infos = [{"level": n, "mineralCap": str(nice(cap0 * 1.5 ** (n - 1))), "priceType": GOLD,
                  "priceValue": "0" if n == 1 else str(nice(price0 * 2.2 ** (n - 2)))} for n in range(1, 11)]
        caves.append({"id": cid, "nameKey": key, "unlockPrice": unlock, "mineralId": mineral, "minerGroup": miners,
                      "infos": infos})
    return caves


def miner_rows():
    rows = []
    for index, mid in enumerate(range(410001, 410009)):
        copper = index >= 4
        slot = index % 4
        unlock_price = (250000 if not copper else 25000000) * (4 ** slot)
        infos = []
        for n in range(1, 21):
            price = unlock_price if n == 1 else nice(unlock_price * 0.2 * 1.25 ** (n - 2))
            infos.append({"level": n, "digAtk": str((2 + slot) * n), "priceType": GOLD if slot < 3 or n > 1 else DIAMOND,
                          "priceValue": str(price if slot < 3 or n > 1 else 200)})
        rows.append({"id": mid, "nameKey": "miner_name_%d" % mid, "resChara": "miner_%d" % (slot + 1), "infos": infos})
    return rows


def train_rows():
    orders = [
        (800001, [(IRON, 30)], [(DIAMOND, 5)]),
        (800002, [(IRON, 50)], [(DIAMOND, 8), (TICKET, 1)]),
        (800003, [(IRON, 80)], [(DIAMOND, 12), (TICKET, 2)]),
        (800004, [(IRON, 60), (COPPER, 40)], [(DIAMOND, 15), (TICKET, 2)]),
        (800005, [(IRON, 90), (COPPER, 60)], [(DIAMOND, 20), (TICKET, 3)]),
        (800006, [(IRON, 120), (COPPER, 100)], [(DIAMOND, 30), (TICKET, 5)]),
    ]
    order_rows_ = [{"id": i, "needsInfos": [{"type": t, "value": v} for t, v in needs],
                    "rewardInfos": [{"type": t, "value": v} for t, v in rewards]} for i, needs, rewards in orders]
    draws = [(1, 1, [800001, 800002], 10), (1, 2, [800002, 800003], 15), (1, 3, [800003], 20),
             (2, 1, [800004, 800005], 15), (2, 2, [800005], 20), (2, 3, [800005, 800006], 30)]
    random_rows = [{"id": 850001 + i, "cavesLimit": caves, "orderSeq": seq, "needsGroup": group, "stayTime": -1,
                    "elapsedTime": away} for i, (caves, seq, group, away) in enumerate(draws)]
    return order_rows_, random_rows


# --- furniture machines -------------------------------------------------------------------------------------

def machine_rows():
    machines, products = [], []
    for m in range(3):
        mid = 300001 + m
        infos = []
        for n in range(1, 4):
            pid = 320000 + 10 * (m + 1) + n
            infos.append({"level": n, "priceValue": str(nice(50000 * 10 ** m * 4 ** (n - 1))), "productId": pid,
                          "resKey": "machine_%d_lv%d" % (mid, n), "descKey": "product_desc_%d" % pid})
            products.append({"id": pid, "pricetagValue": str(nice(500 * 10 ** m * 3 ** (n - 1))),
                             "costTime": 60 * (m + 1) * n, "lumberType": PLANK if n % 2 else STRIP,
                             "lumberValue": 5 * (m + 1) * n, "resKey": "product_%d" % pid,
                             "descKey": "product_desc_%d" % pid, "nameKey": "product_name_%d" % pid})
        machines.append({"id": mid, "nameKey": "machine_name_%d" % mid, "unlockTypeKey": 1 if m else 0,
                         "unlockValue": mid - 1 if m else 0, "buildTime": 120 * (m + 1), "infos": infos})
    return machines, products


# --- global values ------------------------------------------------------------------------------------------

GLOBALS = [
    (1, "speed-up multiplier", "2"),
    (2, "speed-up length, seconds", "180"),
    (3, "cool-down between speed-ups, minutes", "10"),
    (6, "capacity of machine input and output piles", "6"),
    (7, "diamonds of the first run", "50"),
    (8, "diamond price of serving an order first", "5"),
    (9, "completed orders that are collected at once", "5"),
    (10, "gold of the first run", "200"),
    (11, "trees of each forest with the tutorial hit points", "3"),
    (12, "tutorial hit points", "10"),
    (13, "factor on the revenue per minute", "1"),
    (14, "most diamonds charged for a gold shortfall", "200"),
    (15, "offline earnings cap without the offline manager, minutes", "120"),
    (16, "diamond price of tripled offline earnings", "20"),
    (17, "minutes away before the offline window opens", "5"),
    (18, "factor on the offline earnings", "0.3"),
    (20, "cool-down between automatic orders, seconds", "90"),
    (21, "diamond price of the auto-order manager", "300"),
    (22, "value factor of an automatic order", "1.2"),
    (23, "size of an automatic order, percent of the fullest product pile", "25"),
    (24, "fame of an automatic order", "2"),
    (27, "factor on the cave's offline production", "0.5"),
    (28, "diamonds per started hour to skip a train's wait", "10"),
    (29, "diamond price of hiring a manager in the manager hall", "500"),
]


def tables():
    one_time, loop = order_multiple_rows()
    step1, step2 = gacha_rows()
    train_orders, train_random = train_rows()
    machines, products = machine_rows()
    return {
        "GlobalConfig": [{"key": k, "configName": n, "configValue": v} for k, n, v in GLOBALS],
        "Progression": progression_rows(),
        "Harvest": harvest_rows(),
        "Planter": planter_rows(),
        "Tree": tree_rows(),
        "Forest": forest_rows(),
        "Peeling": peeling_rows(),
        "Cutting": cutting_rows(),
        "BrenlowOrderRandom": order_rows(),
        "Reception": reception_rows(),
        "Character": character_rows(),
        "Forklift": forklift_rows(),
        "Carrier": carrier_rows(),
        "LogTruck": logtruck_rows(),
        "Task": task_rows(),
        "EventRandom": event_random_rows(),
        "Event": event_rows(),
        "Manager": manager_rows(),
        "ManagerSkin": skin_rows(),
        "SeqRecruitOneTime": one_time,
        "SeqRecruitLoop": loop,
        "Item": item_rows(),
        "GachaStep1": step1,
        "GachaStep2": step2,
        "Caves": cave_rows(),
        "Miner": miner_rows(),
        "TrainOrders": train_orders,
        "TrainRandom": train_random,
        "Machine": machines,
        "Product": products,
    }


def write(all_tables):
    os.makedirs(OUT, exist_ok=True)
    for name, rows in all_tables.items():
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            # One row per line: small diffs when a curve changes.
            f.write("[\n" + ",\n".join(json.dumps(r, ensure_ascii=False, separators=(",", ":")) for r in rows) + "\n]\n")


if __name__ == "__main__":
    t = tables()
    if "--pacing" not in sys.argv:
        write(t)
        print("wrote %d tables to %s" % (len(t), os.path.relpath(OUT, ROOT)))
    import pacing
    pacing.report(t)
