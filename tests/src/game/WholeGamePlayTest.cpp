#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "engine/render/Camera.h"
#include "events/TutorialOperate.h"
#include "events/window/WindowID.h"
#include "game/GameManager.h"
#include "save/SaveInfoManager.h"
#include "save/TutorialStep.h"
#include "scene/BaseControl.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "scene/GamePresenter.h"
#include "scene/GestureControl.h"
#include "scene/Reception.h"
#include "scene/service/Guest.h"
#include "scene/service/ManagerRect.h"
#include "scene/service/ReceptionGoldArea.h"
#include "sim/ManagerHelper.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "sim/TrainHelper.h"
#include "support/FullLevelMap.h"
#include "support/GamePlayer.h"
#include "support/GameRun.h"
#include "support/ScenarioLength.h"
#include "support/Screenshot.h"
#include "support/TutorialPlayer.h"
#include "support/TutorialStepsOn.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/TaskItem.h"
#include "ui/production/UILevelWindowBase.h"

// The whole game played from a new save: the tutorial followed where it points, and between its steps the
// player's own play: the areas levelled up through their windows whenever the gold is there, the map
// expanded from the HUD once the next level's conditions are met. Only what shows on the screen is tapped.

namespace {

using namespace Brenlow::UI;
using Brenlow::Game::GameControl;
using TestSupport::GamePlayer;
using TestSupport::TutorialPlayer;

class WholeGame : public TestSupport::GameRun {
protected:
    // The longest a shown tutorial step may leave the player nothing to tap.
    static constexpr float StallSeconds = 12.0f;

    // A tenth of a second of play.
    void Frame() {
        GameRun::Frame();
        now += 0.1f;
        ++frames;
        Debuger::EnableDebugLog(false);  // a map's load turns the journal's debug lines back on
    }

    // The HUD's speed-up taken whenever it is ready, from the second map on (the first is played at its
    // own pace).
    void SpeedUp() {
        if (PlayerHelper::GetProgressionLevel() >= 2 &&
            GamePlayer::Find(WindowID::WindowID_Menu, "SpeedUp/Ready") &&
            player.TapButton(WindowID::WindowID_Menu, "SpeedUp"))
            ++speedUps;
    }

    // The game's windows shown over the map and the HUD.
    static std::vector<WindowID> WindowsOverTheMap() {
        std::vector<WindowID> shown;
        for (int id = 2; id <= static_cast<int>(WindowID::WindowID_Train); ++id) {
            const auto w = static_cast<WindowID>(id);
            if (w != WindowID::WindowID_MapLoading && GamePlayer::Shown(w)) shown.push_back(w);
        }
        return shown;
    }

    // What the player sees now, for a failure's message.
    std::string Screen() const {
        std::ostringstream s;
        UIManager* ui = UIManager::Find();
        s << "level " << PlayerHelper::GetProgressionLevel() << ", gold "
          << PropsHelper::GetGoldNum().ToString() << ", windows shown:";
        for (WindowID id : WindowsOverTheMap()) s << " " << ToString(id);
        s << (ui && ui->IsWindowShown(WindowID::WindowID_Menu) ? " and the HUD" : ", no HUD")
          << ", tutorial step " << ToString(TutorialPlayer::Running()) << ", " << static_cast<int>(now)
          << " s played, " << levelUps << " levels bought, " << machinesBuilt << " machines built, "
          << OrdersTaken() << " orders taken, " << pilesCollected << " coin piles collected, " << tasksClaimed
          << " tasks claimed, " << eventsAccepted << " events accepted, " << gachasWatched << " gachas, "
          << managersHired << " managers hired, " << cartsSent << " carts, " << trainsPaid << " paid, "
          << speedUps << " speed-ups; the next level asks:" << NextLevelAsks() << "; steps shown:";
        for (const std::string& step : steps) s << " " << step;
        return s.str();
    }

    // What the next level's expansion asks, each as had/needed.
    static std::string NextLevelAsks() {
        const ProgressionConfig* next =
            ConfigManager::I()->GetProgressionConfig(PlayerHelper::GetProgressionLevel() + 1);
        if (!next) return " nothing";
        std::ostringstream s;
        int porter = 0;
        for (const auto& [id, route] : *SaveInfoManager::I()->PorterInfo_Save())
            porter = std::max(porter, route.level);
        for (const StringKeyValue& c : next->upgradeCondition)
            if (c.key == "porter") s << " porter level " << porter << "/" << c.value;
        for (const StringKeyValue& price : next->upgradePrice) {
            const int id = std::stoi(price.key);
            const std::string had =
                id == PropsHelper::PROPID_GOLD      ? PropsHelper::GetGoldNum().ToString()
                : id == PropsHelper::PROPID_DIAMOND ? PropsHelper::GetDiamondNum().ToString()
                : id == PropsHelper::PROPID_FAME    ? std::to_string(PropsHelper::GetFame())
                                                    : std::to_string(PlayerHelper::StoredGoods(id));
            s << ", " << price.key << " " << had << "/" << price.value;
        }
        return s.str();
    }

    // The areas whose level window a tap on the map opens, in the order a player works through them.
    static std::vector<std::pair<std::string, WindowID>> Areas() {
        std::vector<std::pair<std::string, WindowID>> out;
        SaveInfoManager* save = SaveInfoManager::I();
        auto add = [&](auto* set, WindowID id) {
            if (set)
                for (const auto& [areaID, info] : *set) out.emplace_back(areaID, id);
        };
        add(save->HarvestInfo_Save(), WindowID::WindowID_Harvest);
        add(save->PlanterInfo_Save(), WindowID::WindowID_Planter);
        if (PorterInfoSet* porters = save->PorterInfo_Save())
            for (const auto& [areaID, info] : *porters)
                if (info.type == UIPorterType::Stevedore || info.type == UIPorterType::Forklift ||
                    info.type == UIPorterType::LogTruck)
                    out.emplace_back(areaID, WindowID::WindowID_Porter);
        add(save->PeelingInfo_Save(), WindowID::WindowID_Peeling);
        add(save->CuttingInfo_Save(), WindowID::WindowID_Cutting);
        return out;
    }

    // The gold the next expansion asks, once the rest of what its window lists is there (the porters'
    // level): the player then saves it up rather than spending it.
    static BigNum ExpansionReserve() {
        const ProgressionConfig* next =
            ConfigManager::I()->GetProgressionConfig(PlayerHelper::GetProgressionLevel() + 1);
        if (!next) return BigNum(0);
        int need = 0;
        for (const StringKeyValue& c : next->upgradeCondition)
            if (c.key == "porter") need = std::stoi(c.value);
        bool ready = false;
        for (const auto& [id, route] : *SaveInfoManager::I()->PorterInfo_Save())
            ready = ready || route.level >= need;
        if (!ready) return BigNum(0);
        for (const StringKeyValue& price : next->upgradePrice)
            if (price.key == "100001") return BigNum(std::string_view(price.value));
        return BigNum(0);
    }

    // Whether the player pays `price` now: out of what is left over the expansion's reserve, or when it
    // is small beside the reserve (a cheap level earns the reserve sooner than it delays it).
    static bool Affords(const BigNum& price) {
        const BigNum reserve = ExpansionReserve();
        const BigNum gold = PropsHelper::GetGoldNum();
        return gold >= price + reserve || (gold >= price && price * 50 <= reserve);
    }

    // What the player remembers of an area's window: the price it showed, and the progression level at
    // which it showed its top level (the next map lifts the cap).
    struct Seen {
        BigNum price{0};
        int maxedAt = 0;
        bool build = false;  // the price is a machine's build
    };

    // Whether the player, from what the area's window showed last time, expects to buy something there now.
    bool WorthOpening(const std::string& areaID) const {
        const auto it = seen.find(areaID);
        if (it == seen.end()) return true;
        if (it->second.maxedAt == PlayerHelper::GetProgressionLevel()) return false;
        return it->second.build ? PropsHelper::GetGoldNum() >= it->second.price : Affords(it->second.price);
    }

    // One turn of the player's own play: the next area whose window showed a price the gold now covers
    // opened from the map and levelled up as far as the gold allows (keeping what the expansion asks),
    // then closed; nothing when no area is worth a visit.
    void LevelUpNextArea() {
        const auto areas = Areas();
        size_t tries = 0;
        while (tries < areas.size() && !WorthOpening(areas[next % areas.size()].first)) ++next, ++tries;
        if (tries == areas.size()) return;
        const auto [areaID, window] = areas[next++ % areas.size()];
        if (!player.OpenArea(areaID, window)) return;
        // A machine not built yet is built once the gold for it is there (past the guide's own builds),
        // before any saving for the expansion: the expansion may ask for the goods only it makes.
        const bool build = GamePlayer::Find(window, "UnlockBtn") != nullptr;
        if (auto* w = UIManager::I()->GetGameWindowScript<UILevelWindowBase>(window);
            w && build && PlayerHelper::GetProgressionLevel() >= 2 &&
            PropsHelper::GetGoldNum() >= w->Price() && player.TapButton(window, "UnlockBtn")) {
            ++machinesBuilt;
            seen.erase(areaID);
            player.Wait(0.6f);
            player.Close(WindowID::WindowID_ADSkip);
            return;
        }
        for (int taps = 0; taps < 25; ++taps) {
            auto* w = UIManager::I()->GetGameWindowScript<UILevelWindowBase>(window);
            if (!w || w->IsMaxLevel() || !Affords(w->Price())) break;
            if (!player.TapButton(window, "LvUpBtn")) break;
            ++levelUps;
            player.Wait(0.3f);
        }
        // What the window shows now is what the player remembers of it.
        if (auto* w = UIManager::I()->GetGameWindowScript<UILevelWindowBase>(window))
            seen[areaID] = {w->Price(), w->IsMaxLevel() ? PlayerHelper::GetProgressionLevel() : 0, build};
        player.Close(window);
        // A machine bought goes to its construction and offers its skip: the player lets the time run.
        player.Close(WindowID::WindowID_ADSkip);
    }

    // The desk of the reception on this map, when it is built.
    static Brenlow::Game::Reception* Desk() {
        const ReceptionDetailInfo* info = SaveInfoManager::I()->GetReceptionAreaInfo();
        if (!info || info->level < 0 || !GameControl::instance) return nullptr;
        return dynamic_cast<Brenlow::Game::Reception*>(
            GameControl::instance->GetGamePresenter()->GetMapObject(info->areaID));
    }

    // The first order's customer while the guide asks for its taps.
    static Brenlow::Game::Guest* GuidedCustomer() {
        Engine::Transform* focus = Brenlow::Game::BaseControl::GetCameraFocusTarget();
        if (Brenlow::Game::BaseControl::GetTutorialID() != TutorialOperate::Opt_T8_2 || !focus)
            return nullptr;
        auto* guest = focus->gameObject()->GetComponent<Brenlow::Game::Guest>();
        return guest && guest->orderInfo ? guest : nullptr;
    }

    // The guests walking up with an order to offer.
    static std::vector<Engine::Ref<Brenlow::Game::Guest>> Offering(const Brenlow::Game::Reception& desk) {
        std::vector<Engine::Ref<Brenlow::Game::Guest>> offering;
        for (const auto& [id, data] : desk.guests())
            if (data.guest && data.guest->orderInfo && data.guest->gameObject()->activeInHierarchy())
                offering.emplace_back(data.guest);
        return offering;
    }

    // The reception as a player plays it: the view kept on the desk between other errands, every guest
    // who walks by with an order tapped until the tap meter takes it (while the desk has a free line),
    // and the coin pile collected once coins show on it.
    void WatchTheDesk() {
        Brenlow::Game::Reception* desk = Desk();
        if (!desk) return;
        // The walkway the guests cross, in front of the desk.
        const auto [start, end] = desk->GetRoutePosition();
        player.DragIntoView({desk->transform()->position().x, (start.y + end.y) * 0.5f, 0.0f});
    }

    // Whether the player goes about other errands now rather than watch the desk. Guests with an order
    // come by about once a cool-down and cross the view in a few seconds; the player learns the rhythm:
    // errands after a guest has come by, back at the desk a little before the next one is due. A watch
    // that sees nobody for longer than a cool-down starts the rhythm over (no guest was coming: nothing to
    // order, or the lines were full).
    bool ErrandTime() {
        Brenlow::Game::Reception* desk = Desk();
        const ReceptionConfig* reception =
            ConfigManager::I()->GetReceptionConfig(PlayerHelper::GetProgressionLevel());
        if (!desk || !reception || PlayerHelper::GetProgressionLevel() < 2 || FreeLines() <= 0 ||
            SavingGoods())
            return true;
        const float cooldown = static_cast<float>(reception->cooldown);
        const float since = now - lastGuestSeen;
        if (since < cooldown - 8.0f) return true;
        if (since > 2.0f * cooldown + 2.0f) {
            lastGuestSeen = now;
            return true;
        }
        return false;
    }

    // Whether the player holds back from taking orders: the next expansion's window asked for goods that
    // orders would use up, and the orders have already brought the fame it asks.
    static bool SavingGoods() {
        const ProgressionConfig* next =
            ConfigManager::I()->GetProgressionConfig(PlayerHelper::GetProgressionLevel() + 1);
        if (!next) return false;
        bool shortOfGoods = false, fameMet = true;
        for (const StringKeyValue& price : next->upgradePrice) {
            const int id = std::stoi(price.key);
            if (id == PropsHelper::PROPID_FAME)
                fameMet = PropsHelper::GetFame() >= std::stoi(price.value);
            else if (id != PropsHelper::PROPID_GOLD && id != PropsHelper::PROPID_DIAMOND)
                shortOfGoods = shortOfGoods || PlayerHelper::StoredGoods(id) < std::stoi(price.value);
        }
        return shortOfGoods && fameMet;
    }

    // The desk's lines not taken by an order in making.
    static int FreeLines() {
        const ReceptionConfig* reception =
            ConfigManager::I()->GetReceptionConfig(PlayerHelper::GetProgressionLevel());
        const OrderInfoSet* making = SaveInfoManager::I()->MakingOrderInfo_Save();
        return (reception ? reception->lineCap : 0) - (making ? static_cast<int>(making->size()) : 0);
    }

    // The guests offering an order that show in the view, each tapped where it is drawn at a person's pace
    // (a tap every 0.4 s) until its order is taken.
    void TapPassingGuests() {
        Brenlow::Game::Reception* desk = Desk();
        if (!desk) return;
        int free = SavingGoods() ? 0 : FreeLines();
        for (const auto& guest : Offering(*desk)) {
            if (!guest || !GamePlayer::InMapView(guest->transform()->position())) continue;
            lastGuestSeen = now;
            if (free <= 0) continue;
            const int before = OrdersTaken();
            Engine::Ref<Brenlow::Game::Guest> tapped = guest;
            if (player.TapGuestAtPace(*guest, 6, 0.4f, [&] { return !tapped || !tapped->orderInfo; }) == 0)
                continue;
            player.Wait(1.0f);  // it emerges, and is seated
            if (OrdersTaken() > before) --free;
        }
    }

    // The orders the desk has taken (seated) in this play.
    static int OrdersTaken() {
        return PlayerHelper::GetTarDataCount(PlayerHelper::Add_ReceiveOrder_SaveKey, 0);
    }

    void CollectTheCoinPile() {
        Brenlow::Game::Reception* desk = Desk();
        Brenlow::Game::ReceptionGoldArea* pile = desk ? desk->GetGoldArea() : nullptr;
        if (pile && pile->gameObject()->activeInHierarchy() && pile->ShownCoins() > 0 &&
            !pile->isAnimation() && player.TapOnMap(*pile)) {
            ++pilesCollected;
            player.Wait(1.0f);
        }
    }

    // The task window opened from the HUD while its button shows the red dot, the claim button of every
    // task shown done tapped.
    void ClaimTasks() {
        // A new player learns the task window from the first level's guide.
        if (PlayerHelper::GetProgressionLevel() == 1 && !Shown("Tul_14")) return;
        if (!GamePlayer::Find(WindowID::WindowID_Menu, "TaskBtn/RedDot")) return;
        if (!player.TapButton(WindowID::WindowID_Menu, "TaskBtn") || !player.WaitFor(WindowID::WindowID_Task))
            return;
        for (int claims = 0; claims < 8; ++claims) {
            auto* window = UIManager::I()->GetGameWindowScript<UIWindowBase>(WindowID::WindowID_Task);
            std::vector<TaskItem*> rows;
            if (window) window->gameObject()->GetComponentsInChildren<TaskItem>(rows);
            Engine::GameObject* claim = nullptr;
            for (TaskItem* row : rows) {
                Engine::Transform* done = row->transform()->Find("Done");
                Engine::Transform* confirm = row->transform()->Find("Confirm");
                if (done && confirm && done->gameObject()->activeInHierarchy() &&
                    player.Visible(*confirm->gameObject()))
                    claim = confirm->gameObject();
            }
            if (!claim) break;
            player.Tap(*claim);
            ++tasksClaimed;
            player.Wait(1.0f);
            DismissPopups();
            if (!GamePlayer::Shown(WindowID::WindowID_Task)) return;
        }
        player.Close(WindowID::WindowID_Task);
    }

    // An event taken when its HUD button shows: the window's video offer accepted.
    void AcceptEvent() {
        if (!player.TapButton(WindowID::WindowID_Menu, "EventBtn") ||
            !player.WaitFor(WindowID::WindowID_Event))
            return;
        if (player.TapButton(WindowID::WindowID_Event, "Video")) {
            ++eventsAccepted;
            player.Wait(1.0f);
        }
        player.Close(WindowID::WindowID_Event);
    }

    // A manager whose cards the gacha gave and whose desk in the hall stands empty, hired at its desk
    // for the diamonds it asks.
    void HireManager() {
        if (!GameControl::instance || PropsHelper::GetDiamondNum() < ManagerHelper::GetManagerUnlockPrice())
            return;
        Engine::GameObject* map = Brenlow::Game::GameLayer::instance->GetMap();
        std::vector<Brenlow::Game::ManagerRect*> desks;
        if (map) map->GetComponentsInChildren<Brenlow::Game::ManagerRect>(desks);
        for (Brenlow::Game::ManagerRect* desk : desks) {
            int id = 0;
            if (desk->IsShowManager() || !ParseId(desk->key(), id) || id == 0 ||
                ManagerHelper::HasManager(id) || ManagerHelper::GetManagerFragment(id) <= 0)
                continue;
            if (!player.TapOnMap(*desk) || !player.WaitFor(WindowID::WindowID_CommonTip)) continue;
            const size_t before = SaveInfoManager::I()->ManagerInfo_Save()->size();
            player.TapButton(WindowID::WindowID_CommonTip, "Confirm");
            player.Wait(1.0f);
            if (SaveInfoManager::I()->ManagerInfo_Save()->size() > before) ++managersHired;
            player.Close(WindowID::WindowID_CommonTip);
            return;
        }
    }

    static bool ParseId(const std::string& text, int& id) {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
        id = std::stoi(text);
        return true;
    }

    // The mine as a player runs it: a cave that waits for its opening tapped, the cave's window opened
    // from the map, its cart sent whenever the button takes a tap and its miner levelled up when the gold
    // is there; the train's window opened, its wait skipped with a video once it has left with its filled
    // order, and its reward collected.
    void PlayTheMine() {
        MineralCaveInfoSet* caves = SaveInfoManager::I()->MineralCaveInfo_Save();
        if (caves)
            for (MineralCaveDetailInfo& cave : *caves) {
                const std::string id = cave.areaID;
                // A cave whose conditions are met waits on the map for a tap that opens it.
                if (cave.waitTouchUnlock) {
                    Brenlow::Game::BaseRes* map =
                        GameControl::instance ? GameControl::instance->GetGamePresenter()->GetMapObject(id)
                                              : nullptr;
                    if (map && player.TapOnMap(*map)) player.Wait(1.0f);
                    continue;
                }
                if (cave.state != UIBuildingState::Unlock || cave.animState != MineralCaveAnimState::Free)
                    continue;
                if (!player.OpenArea(id, WindowID::WindowID_MineralCave)) continue;
                const int before = cartsSent;
                if (player.TapButton(WindowID::WindowID_MineralCave, "TramcarBtn")) player.Wait(0.5f);
                if (cave.animState != MineralCaveAnimState::Free) cartsSent = before + 1;
                player.Close(WindowID::WindowID_MineralCave);
            }
        TrainDetailInfoSet* trains = SaveInfoManager::I()->TrainDetailInfo_Save();
        if (trains)
            for (TrainDetailInfo& train : *trains) {
                const std::string id = train.areaID;
                if (train.state != UIBuildingState::Unlock || train.animState == TrainAnimState::Leave ||
                    train.animState == TrainAnimState::Back)
                    continue;
                if (!player.OpenArea(id, WindowID::WindowID_Train)) continue;
                const TrainAnimState before = train.animState;
                for (const char* button : {"RewardBtn", "ADBtn", "SkipBtn", "GetBtn"})
                    if (player.TapButton(WindowID::WindowID_Train, button)) {
                        player.Wait(0.5f);
                        break;
                    }
                if (before == TrainAnimState::Reward && train.animState != TrainAnimState::Reward)
                    ++trainsPaid;
                player.Close(WindowID::WindowID_Train);
                DismissPopups();
            }
    }

    // The HUD's expansion button; the expansion confirmed when its window offers it.
    bool TryExpansion() {
        if (!player.TapButton(WindowID::WindowID_Menu, "ExtensionBtn")) return false;
        if (!player.WaitFor(WindowID::WindowID_Extension)) return false;
        const int before = PlayerHelper::GetProgressionLevel();
        player.TapButton(WindowID::WindowID_Extension, "Confirm");
        player.Wait(1.0f);
        if (PlayerHelper::GetProgressionLevel() == before) {
            player.Close(WindowID::WindowID_Extension);
            return false;
        }
        seen.clear();  // a new map: its windows are looked at afresh
        // The next map behind the loading window.
        for (int i = 0; i < 600 && !(Restored() && GamePlayer::Shown(WindowID::WindowID_Menu)); ++i) Frame();
        return Restored() && GamePlayer::Shown(WindowID::WindowID_Menu);
    }

    // Dismisses what pops up over the play (tips, rewards, offline earnings, a worker's bubble offer) as a
    // player would.
    void DismissPopups() {
        // A worker's offer is taken with a video (the desktop's videos are granted at once).
        if (GamePlayer::Shown(WindowID::WindowID_BubbleEvent) &&
            player.TapButton(WindowID::WindowID_BubbleEvent, "Video"))
            player.Wait(1.0f);
        for (WindowID id :
             {WindowID::WindowID_NormalTip, WindowID::WindowID_Receive, WindowID::WindowID_CommonTip,
              WindowID::WindowID_Offline, WindowID::WindowID_BubbleEvent, WindowID::WindowID_Rate})
            if (GamePlayer::Shown(id)) player.Close(id);
        // The gacha's reveal skipped, then closed once its close button shows.
        if (GamePlayer::Shown(WindowID::WindowID_ManagerGacha)) {
            ++gachasWatched;
            for (int i = 0; i < 60 && GamePlayer::Shown(WindowID::WindowID_ManagerGacha); ++i) {
                if (!player.TapButton(WindowID::WindowID_ManagerGacha, "Close") &&
                    !player.TapButton(WindowID::WindowID_ManagerGacha, "SkipAll") &&
                    !player.TapButton(WindowID::WindowID_ManagerGacha, "Skip"))
                    player.Wait(0.3f);
                player.Wait(0.3f);
            }
        }
    }

    // Plays until the progression level reaches `level`; fails with the step, the screen and what was
    // expected when the tutorial stalls or the level does not come within `minutes` of play.
    void PlayToLevel(int level, float minutes) {
        Play(
            minutes, [level] { return PlayerHelper::GetProgressionLevel() >= level; },
            "level " + std::to_string(level));
    }
    // Plays on for `minutes`.
    void PlayFor(float minutes) {
        const float end = now + minutes * 60.0f;
        Play(
            minutes + 1.0f, [this, end] { return now >= end; }, "");
    }

    void Play(float minutes, const std::function<bool()>& done, const std::string& expected) {
        const float end = now + minutes * 60.0f;
        float idleSince = now, lastTap = -10.0f, lastOwnPlay = now, lastExpansion = now, lastMine = now;
        TutorialStep shown = TutorialStep::None;
        while (!done()) {
            if (now >= end) TestSupport::SaveScreenshot("whole_game_late");
            ASSERT_LT(now, end) << "expected " << expected << " within " << minutes << " minutes; "
                                << Screen();
            const TutorialStep running = TutorialPlayer::Running();
            if (running != shown) {
                shown = running;
                idleSince = now;
                if (running != TutorialStep::None) steps.push_back(ToString(running));
            }
            if (const auto tap = tutorial.Where()) {
                if (now - lastTap >= 0.6f) {
                    lastTap = idleSince = now;
                    const std::vector<WindowID> over = WindowsOverTheMap();
                    // A window that opened as the step began lies over the button it points at: the
                    // player closes it first.
                    if (tap->kind == TutorialPlayer::Tap::Kind::Button &&
                        GamePlayer::CoveredAt(tap->screen, tap->what) && !over.empty() && ++coveredTaps > 3) {
                        const WindowID top = over.back();
                        coveredTaps = 0;
                        player.Close(top);
                        continue;
                    }
                    // The customer whose tap meter the step asks for is tapped where it stands, a tap
                    // every 0.4 s, as the hand shows.
                    if (Brenlow::Game::Guest* customer = GuidedCustomer()) {
                        Engine::Ref<Brenlow::Game::Guest> guest(customer);
                        player.TapGuestAtPace(*guest, 6, 0.4f, [&] { return !guest || !guest->orderInfo; });
                        continue;
                    }
                    player.Tap(tap->screen);
                } else {
                    Frame();
                }
                continue;
            }
            if (GameManager::I()->IsInTutorial) {
                if (running != TutorialStep::None && now - idleSince > StallSeconds) {
                    TestSupport::SaveScreenshot("whole_game_stall");
                    FAIL() << "the tutorial left nothing to tap for " << StallSeconds << " s; " << Screen();
                }
                Frame();
                continue;
            }
            idleSince = now;
            DismissPopups();
            // Between errands nothing else is open: a window that a tap opened by mistake is closed.
            for (WindowID id : WindowsOverTheMap()) player.Close(id);
            const bool errands = ErrandTime();
            if (errands && now - lastExpansion > 30.0f) {
                lastExpansion = now;
                if (TryExpansion()) {
                    TestSupport::SaveScreenshot("whole_game_level_" +
                                                std::to_string(PlayerHelper::GetProgressionLevel()));
                    continue;
                }
            }
            if (now - lastOwnPlay > 5.0f) {
                lastOwnPlay = now;
                CollectTheCoinPile();
                if (errands) {
                    SpeedUp();
                    ClaimTasks();
                    AcceptEvent();
                    HireManager();
                    if (now - lastMine > 20.0f) {
                        lastMine = now;
                        PlayTheMine();
                    }
                    LevelUpNextArea();
                }
                WatchTheDesk();
                continue;
            }
            TapPassingGuests();
            Frame();
        }
    }

    // The player leaves for `hours` (the program quits on its saves, the clock runs on) and comes back to
    // the offline earnings' window, whose plain collect is tapped.
    void LeaveFor(float hours) {
        ASSERT_NO_FATAL_FAILURE(Restart(static_cast<int64_t>(hours * 3600.0f * 1000.0f)));
        for (int i = 0; i < 300 && !(Restored() && GamePlayer::Shown(WindowID::WindowID_Menu)); ++i) Frame();
        ASSERT_TRUE(Restored()) << "the map after the absence; " << Screen();
        const BigNum before = PropsHelper::GetGoldNum();
        ASSERT_TRUE(player.WaitFor(WindowID::WindowID_Offline, 10.0f))
            << "expected the offline earnings after " << hours << " h away; " << Screen();
        ASSERT_TRUE(player.TapButton(WindowID::WindowID_Offline, "CloseBtn")) << Screen();
        player.Wait(2.0f);
        offlineGold = PropsHelper::GetGoldNum() - before;
    }

    // The areas of this map that are not built and working, for the end of the whole road.
    static std::string Unbuilt() {
        std::ostringstream out;
        auto check = [&](const Brenlow::UI::BaseDetailInfo& info) {
            if (info.level < 1 || info.state != UIBuildingState::Unlock)
                out << " " << std::string(info.areaID);
        };
        SaveInfoManager* save = SaveInfoManager::I();
        auto each = [&](auto* set) {
            if (set)
                for (const auto& [id, info] : *set) check(info);
        };
        each(save->HarvestInfo_Save());
        each(save->PlanterInfo_Save());
        each(save->PorterInfo_Save());
        each(save->PeelingInfo_Save());
        each(save->CuttingInfo_Save());
        if (MineralCaveInfoSet* caves = save->MineralCaveInfo_Save())
            for (const MineralCaveDetailInfo& cave : *caves) check(cave);
        if (TrainDetailInfoSet* trains = save->TrainDetailInfo_Save())
            for (const TrainDetailInfo& train : *trains) check(train);
        return out.str();
    }

    bool Shown(const char* step) const { return std::find(steps.begin(), steps.end(), step) != steps.end(); }

    TestSupport::TutorialStepsOn stepsOn;
    TutorialPlayer tutorial;
    GamePlayer player{[this] { Frame(); }};
    float now = 0.0f;
    int64_t frames = 0;
    float lastGuestSeen = -1000.0f;
    std::map<std::string, Seen> seen;
    size_t next = 0;
    int levelUps = 0;
    int coveredTaps = 0;
    int speedUps = 0;
    int machinesBuilt = 0;
    int tasksClaimed = 0;
    int eventsAccepted = 0;
    int gachasWatched = 0;
    int managersHired = 0;
    int cartsSent = 0;
    int trainsPaid = 0;
    int pilesCollected = 0;
    BigNum offlineGold{0};
    std::vector<std::string> steps;
};

// The form that runs in CI: from a new save through the first level's tutorial and the player's own
// play to the first expansion, the second map's steps, orders taken at the reception until the fame and
// goods of the second expansion are there, then the third map's steps and five minutes of play there.
TEST_F(WholeGame, FromANewSaveToTheThirdLevel) {
    ASSERT_NO_FATAL_FAILURE(StartNewPlayer());
    ASSERT_NO_FATAL_FAILURE(PlayToLevel(2, 60.0f));
    const int boughtOnTheFirstMap = levelUps;
    TestSupport::SaveScreenshot("whole_game_second_map");
    ASSERT_NO_FATAL_FAILURE(PlayToLevel(3, 90.0f));
    ASSERT_NO_FATAL_FAILURE(PlayFor(5.0f));
    for (const char* step : {"Tul_1", "Tul_3", "Tul_6", "Tul_14", "Tul_13", "Tul_18", "Tul_15", "Tul_16",
                             "Tul_7", "Tul_8", "Tul_11", "Tul_19", "Tul_17", "Tul_21"})
        EXPECT_TRUE(Shown(step)) << step << " was not shown; " << Screen();
    EXPECT_GT(boughtOnTheFirstMap, 20) << Screen();
    // The second expansion asks 40 fame, which only orders bring.
    EXPECT_GE(OrdersTaken(), 10) << "guests' orders taken with taps; " << Screen();
    EXPECT_GT(pilesCollected, 0) << Screen();
}

// The whole road to the fifth level, too long for CI:
//   BRENLOW_FULL_SCENARIOS=1 build/debug/tests/game_tests --gtest_filter='WholeGame.*FifthLevel'
TEST_F(WholeGame, FromANewSaveToTheFifthLevel) {
    if (!TestSupport::FullScenarios()) GTEST_SKIP() << "the long form runs with BRENLOW_FULL_SCENARIOS=1";
    ASSERT_NO_FATAL_FAILURE(StartNewPlayer());
    ASSERT_NO_FATAL_FAILURE(PlayToLevel(2, 60.0f));
    ASSERT_NO_FATAL_FAILURE(PlayToLevel(3, 240.0f));
    ASSERT_NO_FATAL_FAILURE(PlayFor(10.0f));
    ASSERT_NO_FATAL_FAILURE(LeaveFor(2.0f));
    EXPECT_GT(offlineGold, BigNum(0)) << "the time away earned; " << Screen();
    ASSERT_NO_FATAL_FAILURE(PlayToLevel(4, 480.0f));
    ASSERT_NO_FATAL_FAILURE(PlayToLevel(5, 960.0f));
    ASSERT_NO_FATAL_FAILURE(PlayFor(10.0f));
    TestSupport::SaveScreenshot("whole_game_fifth_map");
    EXPECT_EQ(Unbuilt(), "") << "every area of the fifth map built; " << Screen();
    EXPECT_GT(OrdersTaken(), 0) << Screen();
    EXPECT_GT(pilesCollected, 0) << Screen();
    EXPECT_GT(tasksClaimed, 0) << Screen();
    EXPECT_GT(eventsAccepted, 0) << Screen();
    EXPECT_GT(gachasWatched, 0) << Screen();
    EXPECT_GT(cartsSent, 0) << Screen();
    EXPECT_GT(trainsPaid, 0) << Screen();
    EXPECT_FALSE(SaveInfoManager::I()->ManagerInfo_Save()->empty()) << "a manager at work; " << Screen();
}

}  // namespace
