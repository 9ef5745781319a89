"""A rough model of an attentive player, used to judge the pacing of the balance tables.

Steady production rates per minute are computed from the tables and a few timing guesses about the scene
(walks, chops, machine clips); the player buys every upgrade that pays for itself within PAYBACK minutes,
and the expansion as soon as its price, condition and goods are met. The model ignores managers, events,
speed-ups and offline time, which all make the real game faster.
"""
import math

PAYBACK = 10.0         # minutes an upgrade may take to pay for itself
CHOP_WALK, CHOP_HIT, CHOP_FALL = 5.0, 1.0, 1.5
PLANT_WALK = 5.0
REGROW_EXTRA = 8.0     # seconds a felled spot waits for a planter on average
TRIP_FIXED, TRIP_MOVING = 4.0, 10.0     # porter trip: loading and unloading, walking at speed ratio 1
TRUCK_FIXED, TRUCK_MOVING = 6.0, 20.0

# What each map holds (scene data; the model's assumption): machines and the carrier kind of each route.
MAPS = {
    1: {"peel": 1, "plank": 0, "strip": 0, "routes": {1: "Carrier", 2: "Carrier", 3: "Carrier"}, "orders": False},
    2: {"peel": 1, "plank": 1, "strip": 0, "routes": {1: "Carrier", 2: "Carrier", 3: "Carrier", 4: "Carrier",
                                                      5: "Carrier"}, "orders": True},
    3: {"peel": 2, "plank": 1, "strip": 1, "routes": {1: "LogTruck", 2: "Carrier", 3: "Carrier", 4: "Carrier",
                                                      5: "Carrier"}, "orders": True},
    4: {"peel": 2, "plank": 2, "strip": 2, "routes": {1: "LogTruck", 2: "Carrier", 3: "Forklift", 4: "Forklift",
                                                      5: "Forklift"}, "orders": True},
    5: {"peel": 2, "plank": 2, "strip": 2, "routes": {1: "LogTruck", 2: "Carrier", 3: "Forklift", 4: "Forklift",
                                                      5: "Forklift"}, "orders": True},
}
PROP = {"plank": 101003, "strip": 101004}
LIMIT_FIELD = {"Carrier": "lvLimitCarrier", "Forklift": "limitForklift", "LogTruck": "lvLimitLogtruck"}


def big(text):
    return float(text)


class Player:
    def __init__(self, t):
        self.t = t
        self.gold = float(next(r for r in t["GlobalConfig"] if r["key"] == 10)["configValue"])
        self.fame = 0.0
        self.minutes = 0.0
        self.level = 1
        self.harvest = 1
        self.planter = 1
        self.routes = {1: 1, 2: 1, 3: 1}
        self.machines = {"peel": [1], "plank": [], "strip": []}
        self.trade = 0
        self.stock = {101002: 0.0, 101003: 0.0, 101004: 0.0}
        self.log = []
        self.firsts = []

    # --- tables ---
    def row(self, name, level):
        rows = self.t[name]
        return rows[max(1, min(level, len(rows))) - 1]

    def cut_row(self, kind, level):
        machine = self.t["Cutting"][0 if kind == "plank" else 1]
        return machine["infos"][max(1, min(level, len(machine["infos"]))) - 1], machine["brenlowValue"]

    def progression(self, level=None):
        return self.row("Progression", level or self.level)

    # --- production ---
    def rates(self, state=None):
        s = state or self.__dict__
        hold = self.hold()
        h, p = self.row("Harvest", s["harvest"]), self.row("Planter", s["planter"])
        trees = self.row("Forest", s["level"])["total"]
        tree = self.t["Tree"][0]
        hits = math.ceil(tree["hp"] / h["attackDamage"])
        chop = h["quantity"] * 60.0 / (CHOP_WALK + hits * CHOP_HIT + CHOP_FALL)
        plant = p["quantity"] * 60.0 / (PLANT_WALK + p["plantTime"])
        regrow = trees * 60.0 / (tree["growTime"] + p["plantTime"] + REGROW_EXTRA + hits * CHOP_HIT)
        felled = min(chop, plant, regrow)
        gold = felled * (big(h["goldValue"]) + big(p["goldValue"]))

        def route(r):
            kind = MAPS[s["level"]]["routes"].get(r)
            if not kind:
                return 0.0
            row = self.row(kind, s["routes"].get(r, 1))
            fixed, moving = (TRUCK_FIXED, TRUCK_MOVING) if kind == "LogTruck" else (TRIP_FIXED, TRIP_MOVING)
            return row["quantity"] * row["capacity"] * 60.0 / (fixed + moving / row["speedRatio"])

        logs = min(felled, route(1), route(2))
        peel_capacity = sum(60.0 / self.row("Peeling", lv)["peelSpeed"] for lv in s["machines"]["peel"])
        peeled = min(logs, peel_capacity, route(3))
        gold += sum(big(self.row("Peeling", lv)["goldValue"]) for lv in s["machines"]["peel"]) / \
            max(1, len(s["machines"]["peel"])) * peeled
        cut_capacity = {k: sum(60.0 / self.cut_row(k, lv)[0]["cutSpeed"] for lv in s["machines"][k])
                        for k in ("plank", "strip")}
        total_capacity = sum(cut_capacity.values())
        to_cut = min(peeled, route(4)) if total_capacity else 0.0
        cut = {k: (to_cut * cut_capacity[k] / total_capacity if total_capacity else 0.0) for k in cut_capacity}
        cut = {k: min(v, route(5) * (cut_capacity[k] / total_capacity)) if total_capacity else 0.0
               for k, v in cut.items()}
        loads_gold = {}
        for k in cut:
            levels = s["machines"][k]
            loads_gold[k] = sum(big(self.cut_row(k, lv)[0]["goldValue"]) for lv in levels) / max(1, len(levels))
            gold += cut[k] * loads_gold[k]
        fame = 0.0
        sold = {k: 0.0 for k in cut}
        if MAPS[s["level"]]["orders"] and sum(cut.values()) > 0:
            reception = self.row("Reception", s["level"])
            orders = self.t["BrenlowOrderRandom"]
            weight = sum(o["weight"] for o in orders)
            size = sum(o["weight"] * sum(o["brenlowNumRange"]) / 2.0 for o in orders) / weight
            fame_each = sum(o["weight"] * o["rewardFame"] for o in orders) / weight
            per_minute = 60.0 / reception["cooldown"]
            demand = per_minute * size
            made = sum(cut.values())
            share = min(1.0, demand / made)
            for k in cut:
                sold[k] = 0.0 if PROP[k] in hold else cut[k] * share
                gold += sold[k] * loads_gold[k] * 1.17   # about one order in six pays double
            fame = per_minute * min(1.0, made / demand) * fame_each
        return {"gold": gold, "fame": fame, "felled": felled, "peeled": peeled, "cut": cut, "sold": sold}

    def hold(self):
        """Goods the next expansion asks for and the stock lacks: the player keeps them instead of selling."""
        if self.level >= len(self.t["Progression"]):
            return set()
        nxt = self.progression(self.level + 1)
        return {int(e["key"]) for e in nxt["upgradePrice"]
                if int(e["key"]) in self.stock and self.stock[int(e["key"])] < float(e["value"])}

    # --- choices ---
    def upgrades(self):
        prog = self.progression()
        out = []
        if self.harvest < prog["lvLimitHarvest"]:
            out.append(("harvest", big(self.row("Harvest", self.harvest + 1)["priceValue"])))
        if self.planter < prog["lvLimitHarvest"]:
            out.append(("planter", big(self.row("Planter", self.planter + 1)["priceValue"])))
        kinds = {}
        for r, kind in MAPS[self.level]["routes"].items():
            if self.routes.get(r, 1) < prog[LIMIT_FIELD[kind]]:
                price = big(self.row(kind, self.routes.get(r, 1) + 1)["priceValue"])
                out.append((("route", r), price))
                kinds.setdefault(kind, []).append((r, price))
        # Routes in a chain limit each other: a player levels all routes of a kind together.
        for kind, routes in kinds.items():
            if len(routes) > 1:
                out.append((("routes",) + tuple(r for r, _ in routes), sum(p for _, p in routes)))
        for i, lv in enumerate(self.machines["peel"]):
            if lv < prog["lvLimitPeeling"]:
                out.append((("peel", i), big(self.row("Peeling", lv + 1)["priceValue"])))
        for k in ("plank", "strip"):
            for i, lv in enumerate(self.machines[k]):
                if lv < prog["lvLimitCutting"]:
                    out.append(((k, i), big(self.cut_row(k, lv + 1)[0]["priceValue"])))
        for k, count in (("peel", MAPS[self.level]["peel"]), ("plank", MAPS[self.level]["plank"]),
                         ("strip", MAPS[self.level]["strip"])):
            if len(self.machines[k]) < count:
                first = not self.machines[k]
                price = 0.0 if first else big((self.row("Peeling", 1) if k == "peel" else
                                               self.cut_row(k, 1)[0])["priceValue"])
                out.append((("build", k), price))
        return out

    def apply(self, choice, state):
        if choice == "harvest":
            state["harvest"] += 1
        elif choice == "planter":
            state["planter"] += 1
        elif choice[0] == "route":
            state["routes"][choice[1]] = state["routes"].get(choice[1], 1) + 1
        elif choice[0] == "routes":
            for r in choice[1:]:
                state["routes"][r] = state["routes"].get(r, 1) + 1
        elif choice[0] == "build":
            state["machines"][choice[1]].append(1)
        else:
            state["machines"][choice[0]][choice[1]] += 1

    def copy_state(self):
        return {"harvest": self.harvest, "planter": self.planter, "level": self.level,
                "routes": dict(self.routes), "machines": {k: list(v) for k, v in self.machines.items()}}

    def gain(self, choice):
        before = self.rates()["gold"]
        state = self.copy_state()
        self.apply(choice, state)
        return self.rates(state)["gold"] - before

    def lookahead(self, choice, cost, steps=20):
        """Best gain per gold over the next few levels of one upgrade; 0 when none pays back in time."""
        before = self.rates()["gold"]
        state = self.copy_state()
        total, best = 0.0, 0.0
        for i in range(steps):
            if i:
                price = self.price_of(choice, state)
                if price is None:
                    break
                total += price
            else:
                total += cost
            self.apply(choice, state)
            g = self.rates(state)["gold"] - before
            if g > 0 and total / g <= PAYBACK:
                best = max(best, g / total)
        return best

    def price_of(self, choice, state):
        prog = self.progression()
        if choice in ("harvest", "planter"):
            lv = state[choice]
            if lv >= prog["lvLimitHarvest"]:
                return None
            return big(self.row("Harvest" if choice == "harvest" else "Planter", lv + 1)["priceValue"])
        if choice[0] == "route":
            kind = MAPS[self.level]["routes"][choice[1]]
            lv = state["routes"].get(choice[1], 1)
            return None if lv >= prog[LIMIT_FIELD[kind]] else big(self.row(kind, lv + 1)["priceValue"])
        if choice[0] == "build":
            return None
        if choice[0] == "routes":
            total = 0.0
            for r in choice[1:]:
                price = self.price_of(("route", r), state)
                if price is None:
                    return None
                total += price
            return total
        kind, i = choice
        lv = state["machines"][kind][i]
        if kind == "peel":
            return None if lv >= prog["lvLimitPeeling"] else big(self.row("Peeling", lv + 1)["priceValue"])
        return None if lv >= prog["lvLimitCutting"] else big(self.cut_row(kind, lv + 1)[0]["priceValue"])

    def expansion_ready(self, rates):
        if self.level >= len(self.t["Progression"]):
            return None
        nxt = self.progression(self.level + 1)
        missing = []
        for cond in nxt["upgradeCondition"][:1]:
            if cond["key"] == "porter":
                need = int(cond["value"])
                for r, kind in MAPS[self.level]["routes"].items():
                    if kind == "Carrier" and self.routes.get(r, 1) < need:
                        missing.append(("route", r))
        price = {int(p["key"]): float(p["value"]) for p in nxt["upgradePrice"]}
        return nxt, missing, price

    def run(self, horizon=24 * 60):
        while self.minutes < horizon and self.level < len(self.t["Progression"]):
            rates = self.rates()
            nxt, missing, price = self.expansion_ready(rates)
            gold_price = price.get(100001, 0.0)
            goods_ok = all(self.stock.get(k, 0) >= v for k, v in price.items() if k in self.stock)
            fame_ok = self.fame >= price.get(100003, 0.0)
            if not missing and goods_ok and fame_ok and self.gold >= gold_price:
                self.gold -= gold_price
                self.level += 1
                self.log.append((self.minutes, self.level, rates["gold"]))
                for r, kind in MAPS[self.level]["routes"].items():
                    if self.level > 1 and MAPS[self.level - 1]["routes"].get(r) != kind:
                        self.routes[r] = 1   # a new carrier kind starts at level 1
                for k in self.stock:
                    self.stock[k] = 0.0
                continue
            # Buy what pays back fast (looking ahead to the next milestone), and what the condition needs.
            best, best_score, best_cost = None, 0.0, 0.0
            for choice, cost in self.upgrades():
                needed = choice in missing or (choice[0] == "routes" and any(("route", r) in missing for r in choice[1:]))
                if cost <= 0:
                    score = math.inf
                elif needed:
                    score = 1e9 / cost
                else:
                    score = self.lookahead(choice, cost)
                    if score <= 0:
                        continue
                if score > best_score:
                    best, best_score, best_cost = choice, score, cost
            if best is not None and self.gold >= best_cost:
                self.gold -= best_cost
                self.apply(best, self.__dict__)
                if len(self.firsts) < 3:
                    self.firsts.append((self.minutes, "level-up %d (%s)" % (len(self.firsts) + 1, best if isinstance(best, str) else best[0])))
                continue
            target = min(x for x in [gold_price if not missing else math.inf,
                                     best_cost if best is not None else math.inf] if x is not None)
            rate = max(rates["gold"], 1e-6)
            dt = max((target - self.gold) / rate, 0.25) if target < math.inf else 1.0
            # Goods and fame also take time; never step more than a minute at once.
            dt = min(dt, 1.0)
            self.minutes += dt
            self.gold += rate * dt
            self.fame += rates["fame"] * dt
            made = {101002: rates["peeled"] - sum(rates["cut"].values()), 101003: rates["cut"].get("plank", 0) -
                    rates["sold"].get("plank", 0), 101004: rates["cut"].get("strip", 0) - rates["sold"].get("strip", 0)}
            caps = {101002: self.progression()["capLimitPeeling"], 101003: self.progression()["capLimitBrenlow1"],
                    101004: self.progression()["capLimitBrenlow2"]}
            units = {101002: 1, 101003: self.t["Cutting"][0]["brenlowValue"], 101004: self.t["Cutting"][1]["brenlowValue"]}
            for k in self.stock:
                self.stock[k] = min(caps[k], self.stock[k] + max(0.0, made[k]) * units[k] * dt)
        return self.log


def short(x):
    for unit, size in (("B", 1e9), ("M", 1e6), ("K", 1e3)):
        if x >= size:
            return "%.1f%s" % (x / size, unit)
    return "%.0f" % x


def report(tables):
    p = Player(tables)
    start = p.rates()["gold"]
    log = p.run()
    print("pacing of a model player (see scripts/balance/pacing.py):")
    print("  start: %s gold/min" % short(start))
    for minutes, what in p.firsts:
        print("  %s after %4.1f min" % (what, minutes))
    for minutes, level, rate in log:
        print("  progression level %d after %5.1f min (income then %s gold/min)" % (level, minutes, short(rate)))
    if p.level < len(tables["Progression"]):
        print("  stuck at level %d after %.0f min" % (p.level, p.minutes))
