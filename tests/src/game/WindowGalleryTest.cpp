/*
 * Drives game windows from one table: Pages() pairs a window id with an opener, and Visit() runs
 * the openers of one group, looping over the languages. The fixture first boots and builds the
 * map, then the openers fill in or read the save and ask UIManager or the facade for the window,
 * and WindowKit steps, checks and pictures what came up. The save is shared by the pages of a test
 * and the language passes, so an opener has to work again on what its earlier runs left there. Two
 * further tests stand apart: one follows label and value rows through language switches, the other
 * compares the table with the WindowID enum.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/StartupFailure.h"
#include "engine/core/GameObject.h"
#include "engine/io/WallClock.h"
#include "engine/ui/Text.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "events/window/CommonTipWindowContextData.h"
#include "events/window/ManagerGachaWindowContextData.h"
#include "events/window/OfflineWindowContextData.h"
#include "events/window/WindowID.h"
#include "game/BuildConfig.h"
#include "lang/GlobalManager.h"
#include "lang/LangTextManager.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "sim/EventHelper.h"
#include "sim/ManagerHelper.h"
#include "sim/ProductionEventHelper.h"
#include "sim/PropsHelper.h"
#include "sim/SaveHelper.h"
#include "support/EngineTest.h"
#include "support/FullLevelMap.h"
#include "support/WindowKit.h"
#include "ui/area/ADSKipWindowContextData.h"
#include "ui/area/ForestWindowContextData.h"
#include "ui/area/SkipOrderWaitWindowContextData.h"
#include "ui/framework/DiamondUseWindowContextData.h"
#include "ui/framework/MapLoadingWindowContextData.h"
#include "ui/framework/NormalTipWindowContextData.h"
#include "ui/framework/ReceiveWindowContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"
#include "ui/hud/UIMenuWindow.h"
#include "ui/meta/ManagerDesWindowContextData.h"
#include "ui/meta/ManagerWindowContextData.h"
#include "ui/meta/RateWindowContext.h"
#include "ui/meta/SkipBuildWindowContextData.h"
#include "ui/production/MachineWindowContextData.h"
#include "ui/production/ProductDetailWindowContextData.h"
#include "ui/production/UILevelWindowBase.h"

// The window gallery: every window of the game opened on a fully built fourth-level map (every kind of
// area, caves and trains too), as the game asks for it, once in each language whose table ships; each laid
// out without a fault (texts fit, nothing off the screen, no lost sprite, no text key showing) and read
// without a stumble, as drawn and with every button held down (no glyphs running into others or into an
// icon, no text below 24 px or 70% of its size, 3:1 contrast at least, no word broken inside, no glyph
// past the frame behind it, no placeholder left, nothing drawn over a control). Pictures in English,
// Arabic, Japanese, Thai, German, Russian and Chinese go to the build's window_shots/gallery/.

namespace {

using namespace Brenlow::UI;

// Visit() skips a code whose Lang/<code>.json is absent, so a code may be listed before its table
// exists. The order is the order of the visits: a page ends in the last available language and the
// next page starts again from the first.
constexpr const char* kCodes[] = {"en", "de", "es",      "fr", "it", "pt", "id", "vi",
                                  "tr", "zh", "zh-Hant", "ja", "ko", "ru", "th", "ar"};
constexpr int kLoggingManager = 510001;

enum class Group { Production, Service, Meta, Dialogs };

// One picture of the gallery: the window and how the game asks for it (run once per language, so what it
// sets up is set up the same each time).
struct Page {
    Group group;
    // Names the page in failure traces and starts its picture's file name: "harvest" in "de" is
    // saved as gallery/harvest_de. Two pages with the same name would write to the same picture.
    std::string shot;
    // Has to be the window that open really leads to, since Visit() looks the window up by this id
    // and closes it by this id. Several pages may share one, as the three tips do.
    WindowID id;
    std::function<void()> open;
    bool stays = false;  // the HUD: shown all the time, never closed
};

SaveInfoManager& save() {
    return *SaveInfoManager::I();
}

// Gives the key of the first entry, for sets that iterate as key and value. A null or empty set
// gives an empty id, which ShowArea() reports as a failure; ShowFor() passes it on unchecked.
template <class Set>
std::string FirstArea(Set* set) {
    return set && !set->empty() ? set->begin()->first : std::string();
}

// Takes the first porter of one of these three types and passes over those of other types. With
// none on the map the id is empty and ShowArea() fails the page.
std::string Porter() {
    for (const auto& [id, info] : *save().PorterInfo_Save())
        if (info.type == UIPorterType::Stevedore || info.type == UIPorterType::Forklift ||
            info.type == UIPorterType::LogTruck)
            return id;
    return "";
}

std::string Reception() {
    ReceptionDetailInfo* info = save().GetReceptionAreaInfo();
    return info ? info->areaID : "";
}

// Unlike FirstArea(), this takes element 0 and reads the id from the element itself, as Train()
// does.
std::string Cave() {
    MineralCaveInfoSet* caves = save().MineralCaveInfo_Save();
    return caves && !caves->empty() ? (*caves)[0].areaID : "";
}

std::string Train() {
    TrainDetailInfoSet* trains = save().TrainDetailInfo_Save();
    return trains && !trains->empty() ? (*trains)[0].areaID : "";
}

// The machine windows belong to a machine slot, a kind no map places; the gallery gives one.
std::string MachineSlot() {
    if (!save().MachineInfo_Save()) save().MachineInfo_Save(MachineInfoSet{});
    // Overwrites the slot rather than keeping an old one, so both machine pages start from the
    // same values in each language, whatever the previous opening changed.
    save().MachineInfo_Save()->insert_or_assign("machine_01", MachineDetailInfo("machine_01", 2, 300002));
    return "machine_01";
}

// Call this from inside an opener, after Visit() has set the language. A text fetched while the
// table is being built would stay in one language for the whole run.
std::string Text(const char* key) {
    return LangTextManager::GetText(key);
}

// Without a record the window is asked for by id alone; otherwise the record travels as the
// contextData of a ShowWindowData.
void Show(WindowID id, std::shared_ptr<BaseWindowContextData> record = nullptr) {
    if (!record) return UIManager::I()->ShowWindow(id);
    ShowWindowData data;
    data.contextData = std::move(record);
    UIManager::I()->ShowWindow(id, data);
}

// A tap on the area as the scene hands it to the facade.
void ShowArea(AreaType type, const std::string& areaID) {
    // Both checks are EXPECTs, so an empty id is still handed to the facade and the log shows the
    // missing area as well as the facade's answer.
    EXPECT_FALSE(areaID.empty()) << "the map has no area of type " << static_cast<int>(type);
    EXPECT_TRUE(UIOutManager::I()->ShowAreaWindow(type, BaseAreaContextData(areaID))) << areaID;
}

template <class Record>
std::function<void()> ShowFor(WindowID id, std::function<std::string()> area) {
    // The area comes as a function and is asked for at each opening. The table may be built before
    // any map exists, so an id taken at that point could be empty or stale.
    return [=] { Show(id, std::make_shared<Record>(BaseAreaContextData(area()))); };
}

std::function<void()> Tip(CommonTipStyle style, const char* title, const char* content, std::string button) {
    // Copies the arguments into the opener, which outlives this call. For title and content only
    // the pointers are copied, so they must point to text that lives as long as the table, as
    // string literals do.
    return [=] {
        auto record = std::make_shared<CommonTipWindowContextData>();
        record->commonTipStyle = style;
        record->title = Text(title);
        record->content = Text(content);
        // An empty button means the translated confirm text; anything else is shown as given, so
        // "120" stays "120" in all languages.
        record->buttonText = button.empty() ? Text("GE_text_confirm") : button;
        Show(WindowID::WindowID_CommonTip, record);
    };
}

std::function<void()> Receive(ReceiveType type, std::string content, std::vector<ReceiveInfo> infos = {}) {
    // A fresh record is made per opening from the captured copies, so a change to one record does
    // not reach the next language's window.
    return [=] {
        auto record = std::make_shared<ReceiveWindowContextData>();
        record->receiveType = type;
        record->content = content;
        record->receiveInfos = infos;
        Show(WindowID::WindowID_Receive, record);
    };
}

// The HUD's speed-up button shown in a state, its timers set as the game sets them.
void SpeedUpIs(SpeedUpBtn::SpeedUpState state) {
    using S = SpeedUpBtn::SpeedUpState;
    // Ends a speed-up still running from the previous language or page by taking off all the time
    // it has left. The menu_speeding page, for one, leaves such a speed-up behind for the next
    // call.
    if (SaveHelper::IsSpeedUp()) SaveHelper::MinusSpeedUpTime(SaveHelper::GetSpeedUpRemainingTime());
    // The common starting point: Ready stops here, while SpeedUp and CoolDown each go one call
    // further from it.
    SaveHelper::StartSpeedUpPrepare(true);
    if (state == S::SpeedUp) SaveHelper::StartSpeedUp();
    if (state == S::CoolDown) SaveHelper::StartSpeedUpPrepare(false);
    // Only looks the HUD up and never opens it, so it must already be there from the map's start.
    // The ASSERT leaves just this function; the null check is needed because the next lines use
    // the pointer.
    auto* hud = UIManager::I()->GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu);
    ASSERT_NE(hud, nullptr);
    // The timers were changed through SaveHelper and not through the button, so the button is
    // refreshed before its state is compared.
    hud->GetSpeedUpBtn()->RefreshShow(false);
    EXPECT_EQ(hud->GetSpeedUpBtn()->State(), state);
}

const std::vector<Page>& Pages() {
    using G = Group;
    using W = WindowID;
    // Built once, on the first call, and visited in this order. Building it must not touch the
    // save or the UI, because NameEveryWindow calls Pages() without a map; that work belongs
    // inside the lambdas.
    static const std::vector<Page> pages = {
        {G::Production, "harvest", W::WindowID_Harvest,
         [] { ShowArea(AreaType::Harvest, FirstArea(save().HarvestInfo_Save())); }},
        {G::Production, "planter", W::WindowID_Planter,
         [] { ShowArea(AreaType::Planter, FirstArea(save().PlanterInfo_Save())); }},
        {G::Production, "forest", W::WindowID_Forest,
         ShowFor<ForestWindowContextData>(W::WindowID_Forest,
                                          [] { return FirstArea(save().ForestInfo_Save()); })},
        {G::Production, "porter", W::WindowID_Porter, [] { ShowArea(AreaType::Porter, Porter()); }},
        {G::Production, "peeling", W::WindowID_Peeling,
         [] { ShowArea(AreaType::Peeling, FirstArea(save().PeelingInfo_Save())); }},
        {G::Production, "cutting", W::WindowID_Cutting,
         [] { ShowArea(AreaType::Cutting, FirstArea(save().CuttingInfo_Save())); }},
        {G::Production, "machine", W::WindowID_Machine,
         ShowFor<MachineWindowContextData>(W::WindowID_Machine, MachineSlot)},
        {G::Production, "machine_select", W::WindowID_MachineSelect,
         ShowFor<MachineWindowContextData>(W::WindowID_MachineSelect, MachineSlot)},
        {G::Production, "product_detail", W::WindowID_ProductDetail,
         [] {
             auto record = std::make_shared<ProductDetailWindowContextData>();
             record->id = 320011;
             record->unlock = true;
             Show(W::WindowID_ProductDetail, record);
         }},
        {G::Production, "mineral_cave", W::WindowID_MineralCave,
         [] { ShowArea(AreaType::MineralCave, Cave()); }},
        {G::Production, "train", W::WindowID_Train, [] { ShowArea(AreaType::Train, Train()); }},

        {G::Service, "reception", W::WindowID_Reception, [] { ShowArea(AreaType::Reception, Reception()); }},
        {G::Service, "manager", W::WindowID_Manager,
         [] {
             // This opener runs once per language on the same save, so the manager is added only
             // the first time.
             if (!ManagerHelper::HasManager(kLoggingManager))
                 ManagerHelper::AddManager(kLoggingManager, false);
             auto record = std::make_shared<ManagerWindowContextData>();
             record->ID = kLoggingManager;
             record->areaID = "managerArea_01";
             Show(W::WindowID_Manager, record);
         }},
        {G::Service, "manager_description", W::WindowID_ManagerDes,
         [] {
             // As the collection's card of a hired manager opens it.
             const auto* config = ManagerHelper::GetManagerConfig(kLoggingManager);
             // Leaves only this lambda, before the config is used. No window opens then, and
             // Visit() fails the page in turn.
             ASSERT_NE(config, nullptr);
             auto record = std::make_shared<ManagerDesWindowContextData>();
             // The record carries finished strings, not keys, so they are looked up here, after
             // the language has been set.
             record->TitleStr = LangTextManager::GetText(config->nameKey);
             record->DesStr = LangTextManager::GetText(config->descKey);
             record->HeadIconRes = config->resChara;
             record->HeadBGRes = config->resCardBack;
             Show(W::WindowID_ManagerDes, record);
         }},
        {G::Service, "event_sponsor", W::WindowID_Event,
         [] {
             // The id is looked up first because the opener is repeated; without the check the
             // save would gain another copy of the event with each language.
             if (!EventHelper::FindEvent("gallery-sponsor")) {
                 EventDetailInfo sponsor;
                 sponsor.id = "gallery-sponsor";
                 sponsor.eventID = 610001;
                 sponsor.type = UIEventType::richsponsor;
                 sponsor.state = UIEventState::Start;
                 sponsor.endTime = 9'999'999'999;
                 sponsor.duration = 120;
                 save().EventDetailInfo_Save()->push_back(sponsor);
             }
             // Only the id is handed over, so the event has to be in the save before this call.
             UIOutManager::I()->ShowSpecialEventWindow("gallery-sponsor");
         }},
        {G::Service, "bubble_event", W::WindowID_BubbleEvent,
         [] {
             // A thirsty worker's bubble as the scene hands it over: the rule fills in the drink's seconds.
             if (!EventHelper::FindEvent("gallery-thirsty")) {
                 EventDetailInfo thirsty;
                 thirsty.id = "gallery-thirsty";
                 thirsty.eventID = 610010;
                 thirsty.type = UIEventType::thirsty;
                 thirsty.state = UIEventState::Start;
                 thirsty.areaID = FirstArea(save().HarvestInfo_Save());
                 thirsty.duration = 40;
                 thirsty.endTime = 40;
                 save().EventDetailInfo_Save()->push_back(thirsty);
             }
             SpecialEventAnimContext bubble;
             bubble.id = "gallery-thirsty";
             bubble.eventType = UIEventType::thirsty;
             bubble.state = UIEventState::Start;
             // No window is asked for here: the bubble names the saved event by its id, and
             // ChangeEvent() is what has to bring the window up.
             ProductionEventHelper::ChangeEvent(bubble);
         }},
        {G::Service, "skip_order_wait", W::WindowID_SkipOrderWait,
         [] {
             auto record = std::make_shared<SkipOrderWaitWindowContextData>();
             record->areaID = Reception();
             Show(W::WindowID_SkipOrderWait, record);
         }},
        {G::Service, "speed_up_skip", W::WindowID_ADSkip,
         [] {
             auto record = std::make_shared<ADSKipWindowContextData>();
             record->type = 1;
             Show(W::WindowID_ADSkip, record);
         }},
        {G::Service, "skip_build", W::WindowID_SkipBuildWindow,
         [] {
             auto area = std::make_shared<BaseAreaContextData>(FirstArea(save().PeelingInfo_Save()));
             Show(W::WindowID_SkipBuildWindow,
                  std::make_shared<SkipBuildWindowContextData>(area, AreaType::Peeling));
         }},
        // A machine under construction offers its build skip from a tap on it.
        {G::Service, "build_skip", W::WindowID_ADSkip,
         [] {
             const std::string id = FirstArea(save().PeelingInfo_Save());
             // A reference into the save, so the two assignments change the saved machine itself.
             // It stays under construction afterwards; this page is the last of its group, behind
             // skip_build, which uses the same area.
             PeelingDetailInfo& machine = *save().PeelingInfo_Save()->TryGet(id);
             machine.state = UIBuildingState::Build;
             // Worked out anew at each opening, because Visit() moves the clock on between
             // languages: the end is again 600 ahead of the present, and the machine is still
             // being built when tapped.
             machine.buildOverTime = TimeUtility::GetCurrentTimestamp() + 600;
             // The same call opens the Peeling window on the "peeling" page; with the machine in
             // the Build state it has to lead to the ADSkip window instead.
             ShowArea(AreaType::Peeling, id);
         }},

        // The HUD in each state of its speed-up button: ready (pulsing), speeding up, cooling down.
        {G::Meta, "menu", W::WindowID_Menu, [] { SpeedUpIs(SpeedUpBtn::SpeedUpState::Ready); }, true},
        {G::Meta, "menu_speeding", W::WindowID_Menu, [] { SpeedUpIs(SpeedUpBtn::SpeedUpState::SpeedUp); },
         true},
        {G::Meta, "menu_cooling", W::WindowID_Menu, [] { SpeedUpIs(SpeedUpBtn::SpeedUpState::CoolDown); },
         true},
        {G::Meta, "shop", W::WindowID_Shop, [] { Show(W::WindowID_Shop); }},
        {G::Meta, "task", W::WindowID_Task, [] { Show(W::WindowID_Task); }},
        {G::Meta, "manual", W::WindowID_Manual, [] { Show(W::WindowID_Manual); }},
        {G::Meta, "extension", W::WindowID_Extension, [] { Show(W::WindowID_Extension); }},
        {G::Meta, "setting", W::WindowID_Setting, [] { Show(W::WindowID_Setting); }},
        {G::Meta, "language", W::WindowID_Language, [] { Show(W::WindowID_Language); }},
        {G::Meta, "share", W::WindowID_Share, [] { Show(W::WindowID_Share); }},
        {G::Meta, "rate", W::WindowID_Rate,
         [] { Show(W::WindowID_Rate, std::make_shared<RateWindowContext>([] {})); }},
        {G::Meta, "exit", W::WindowID_Exit, [] { Show(W::WindowID_Exit); }},
        {G::Meta, "cheats", W::WindowID_Test, [] { Show(W::WindowID_Test); }},
        {G::Meta, "offline", W::WindowID_Offline,
         [] {
             auto record = std::make_shared<OfflineWindowContextData>();
             // 3 hours and 25 minutes in seconds: 10800 + 1500 = 12300.
             record->offlineTime = 3 * 3600 + 25 * 60;
             Show(W::WindowID_Offline, record);
         }},
        {G::Meta, "manager_gacha", W::WindowID_ManagerGacha,
         [] {
             auto record = std::make_shared<ManagerGachaWindowContextData>();
             record->gachaID = 180001;
             Show(W::WindowID_ManagerGacha, record);
         }},

        {G::Dialogs, "tip", W::WindowID_CommonTip,
         Tip(CommonTipStyle::Default, "GE_title_tip", "GE_text_insufficient_gem", "")},
        {G::Dialogs, "tip_diamond", W::WindowID_CommonTip,
         Tip(CommonTipStyle::Diamond, "GE_title_tip", "GE_text_insufficient_gem", "120")},
        {G::Dialogs, "tip_convert", W::WindowID_CommonTip,
         Tip(CommonTipStyle::Convert, "GE_text_exchange_cash", "GE_text_insufficient_gem", "40")},
        {G::Dialogs, "diamond_use", W::WindowID_DiamondUse,
         [] {
             Show(W::WindowID_DiamondUse,
                  std::make_shared<DiamondUseWindowContextData>(BigNum(250), nullptr, nullptr));
         }},
        {G::Dialogs, "receive_cash", W::WindowID_Receive, Receive(ReceiveType::Cash_lv2, "+ 1.5M")},
        {G::Dialogs, "receive_diamonds", W::WindowID_Receive, Receive(ReceiveType::Diamond_lv3, "+ 80")},
        {G::Dialogs, "receive_more", W::WindowID_Receive,
         Receive(
             ReceiveType::More, "",
             {{ReceiveInfo::InfoType::Cash, BigNum(150000)}, {ReceiveInfo::InfoType::Diamond, BigNum(20)}})},
        {G::Dialogs, "normal_tip", W::WindowID_NormalTip,
         [] {
             auto record = std::make_shared<NormalTipWindowContextData>();
             record->tipStr = Text("tutorial_unlock_not");
             Show(W::WindowID_NormalTip, record);
         }},
        {G::Dialogs, "map_loading", W::WindowID_MapLoading,
         [] { Show(W::WindowID_MapLoading, std::make_shared<MapLoadingWindowContextData>()); }},
    };
    return pages;
}

class WindowGallery : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The order matters: the base class provides the runtime the map is made from, and the
        // windows need the built map. A failed ASSERT here makes GoogleTest skip the test body but
        // still run TearDown().
        EngineTest::SetUp();
        StartupFailure::Reset();
        map = std::make_unique<TestSupport::FullLevelMap>(*runtime, 4);
        ASSERT_TRUE(map->Boot()) << "map04 did not come up";
        std::string why;
        ASSERT_TRUE(map->BuildEverything(&why)) << why;
        kit = std::make_unique<TestSupport::WindowKit>(*UIManager::I());
        // The caves' opening tips go first.
        UIManager::I()->CloseWindowDirectly(WindowID::WindowID_NormalTip);
        kit->Step(2);
        ASSERT_FALSE(UIManager::I()->IsAnyWindowShowed()) << ToString(UIManager::I()->CurrentID());
    }
    void TearDown() override {
        // Undone in reverse: the kit, then the map, then the base class with the runtime the map
        // was given. Resetting a pointer that SetUp() never filled does nothing, so a
        // half-finished SetUp() can be torn down too.
        kit.reset();
        map.reset();
        // Must come before the next line, since SetLanguage() writes _curLanguage as well. The
        // other way round, a restored language of 22 would be replaced by English again.
        if (auto en = LangTextManager::IdOf("en")) GlobalManager::SetLanguage(*en);
        BuildConfig::_curLanguage = languageBefore;
        Engine::WallClock::UseSystem();
        StartupFailure::Reset();
        EngineTest::TearDown();
    }

    // Each page of the group opened in every language, laid out, pictured and closed again.
    void Visit(Group group) {
        UIManager* ui = UIManager::I();
        for (const Page& page : Pages()) {
            if (page.group != group) continue;
            // With the language's trace below, this puts page and code on each failure, which the
            // shared checks could not tell by themselves.
            SCOPED_TRACE(page.shot);
            for (const char* code : kCodes) {
                SCOPED_TRACE(code);
                if (!std::filesystem::exists(std::filesystem::path(BRENLOW_ASSET_ROOT) / "Lang" /
                                             (std::string(code) + ".json")))
                    continue;
                GlobalManager::SetLanguage(*LangTextManager::IdOf(code));
                Engine::WallClock::Advance(1000);  // past the click throttle
                page.open();
                // At most 20 steps, so a window that never finishes loading ends in the ASSERT
                // below instead of hanging the test.
                for (int i = 0; i < 20 && ui->IsLoading(); ++i) kit->Step();
                kit->Wait(0.6f);  // the entrance slides and fades
                UIWindowBase* w = ui->GetGameWindow(page.id).Get();
                // The checks below dereference the window, so a missing one ends the visit, and
                // the group's remaining pages and languages are not opened. Layout and reading
                // faults are only EXPECTs and let the visit go on.
                ASSERT_TRUE(UIWindowBase::IsAlive(w) && ui->IsWindowShown(page.id))
                    << ToString(page.id) << " did not open";
                EXPECT_THAT(kit->CheckLayout(*w), ::testing::IsEmpty());
                EXPECT_THAT(kit->CheckReading(*w), ::testing::IsEmpty());
                {
                    SCOPED_TRACE("buttons held down");
                    kit->HoldButtons(*w, true);
                    EXPECT_THAT(kit->CheckReading(*w), ::testing::IsEmpty());
                    // Released before the screenshot, so the pictures show the buttons at rest.
                    kit->HoldButtons(*w, false);
                }
                const std::string c = code;
                if (c == "en" || c == "ar" || c == "ja" || c == "th" || c == "de" || c == "ru" || c == "zh") {
                    EXPECT_FALSE(kit->Screenshot("gallery/" + page.shot + "_" + c).empty());
                }
                // The window stays open into the next language and page, so these pages also show
                // whether an open window follows a language change.
                if (page.stays) continue;
                ui->CloseWindowDirectly(page.id);
                kit->Step(2);
            }
        }
    }

    std::unique_ptr<TestSupport::FullLevelMap> map;
    std::unique_ptr<TestSupport::WindowKit> kit;

private:
    // Read when the fixture is constructed, before SetUp() runs, so it holds the language from
    // before the map came up.
    int languageBefore = BuildConfig::_curLanguage;
};

// One test per group gives each group a newly built map, and a window that fails to open stops
// only its own group.
TEST_F(WindowGallery, ProductionWindows) {
    Visit(Group::Production);
}

TEST_F(WindowGallery, ServiceWindows) {
    Visit(Group::Service);
}

TEST_F(WindowGallery, MetaWindows) {
    Visit(Group::Meta);
}

TEST_F(WindowGallery, Dialogs) {
    Visit(Group::Dialogs);
}

// A label and its value read in the language's direction: the label first, left of its value in English,
// right of it in Arabic; the row switches back and forth with the language while the window is open.
TEST_F(WindowGallery, LabelAndValueRowsReadInTheLanguagesDirection) {
    UIManager* ui = UIManager::I();
    ShowArea(AreaType::Harvest, FirstArea(save().HarvestInfo_Save()));
    for (int i = 0; i < 20 && ui->IsLoading(); ++i) kit->Step();
    kit->Wait(0.6f);
    UIWindowBase* w = ui->GetGameWindow(WindowID::WindowID_Harvest).Get();
    ASSERT_TRUE(UIWindowBase::IsAlive(w));
    // Goes into Arabic and out of it twice, from English and from German, and never reopens the
    // window, so a row that is only arranged on opening would fail.
    for (const char* code : {"en", "ar", "de", "ar", "en"}) {
        SCOPED_TRACE(code);
        GlobalManager::SetLanguage(*LangTextManager::IdOf(code));
        kit->Step(2);
        for (const char* row : {"Container/GoldRow", "Container/SpeedRow"}) {
            SCOPED_TRACE(row);
            Engine::GameObject* label = nullptr;
            Engine::GameObject* value = nullptr;
            std::vector<Engine::UI::Text*> texts;
            // Collected again after each switch, so no text pointer is kept across a language
            // change.
            w->gameObject()->GetComponentsInChildren<Engine::UI::Text>(texts);
            for (Engine::UI::Text* t : texts) {
                // Joins the last three names of the text's path, such as
                // "Container/GoldRow/Label". Label and Value occur in both rows, so the object's
                // own name would not tell them apart.
                const std::string path = t->gameObject()->parent()->parent()->name() + "/" +
                                         t->gameObject()->parent()->name() + "/" + t->gameObject()->name();
                if (path == std::string(row) + "/Label") label = t->gameObject();
                if (path == std::string(row) + "/Value") value = t->gameObject();
            }
            ASSERT_TRUE(label && value);
            const Engine::Rect l = TestSupport::WindowKit::ScreenRect(*label);
            const Engine::Rect v = TestSupport::WindowKit::ScreenRect(*value);
            // For example, a label at x 100 and 200 wide ends at 300, so a value at 320 passes in
            // the other languages. In Arabic the places swap: value from 100 to 300, label at 320.
            // Touching edges pass, overlapping ones do not.
            if (std::string(code) == "ar") {
                EXPECT_GE(l.x, v.x + v.width) << "the label stands right of its value";
            } else {
                EXPECT_LE(l.x + l.width, v.x) << "the label stands left of its value";
            }
        }
    }
}

// Every window of the game has a page.
TEST(WindowGalleryPages, NameEveryWindow) {
    // A set, since several pages may show the same window and one is enough to cover it.
    std::set<WindowID> paged;
    for (const Page& p : Pages()) paged.insert(p.id);
    // The value passed in only selects the enum. A window added to WindowID fails here until it
    // gets a page, and as an EXPECT this lists all the missing ones in one run.
    for (const auto& n : EnumNames(WindowID{}))
        if (n.value != WindowID::WindowID_Invaild) {
            EXPECT_TRUE(paged.count(n.value)) << n.name;
        }
}

}  // namespace
