/*
 * Checks one language's text table against the English one and returns the broken rules as plain
 * sentences, an empty list when none is broken. A caller picks a code from CheckedCodes, fetches
 * the texts with LoadRows and hands both to CheckRows. CheckRows compares the keys first, then
 * takes the texts one by one: it decodes the UTF-8 to code points, runs the rules common to all
 * languages, then those of the language's script, then the length limit. Last come the rows whose
 * wording is fixed. The row checks add to one shared list and carry on after a fault, so a single
 * run reports many at once.
 */
#include "support/LangTableCheck.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "engine/text/Utf8.h"
#include "lang/LangEN.h"
#include "lang/LangTables.h"
#include "lang/LangTextKey.h"

namespace LangTableCheck {

namespace {

// ---- Texts the tables share --------------------------------------------------------------------

// Each language's own name: the same text in every table.
const std::map<std::string, std::string>& LanguageNames() {
    // The value must match byte for byte, in every table that is checked. CheckCommonRow leaves
    // after comparing a name, because the same text in all tables would otherwise be reported as
    // untranslated.
    static const std::map<std::string, std::string> names = {
        {"setting_button_language_english", "English"},
        {"setting_button_language_jianzhong", "简体中文"},
        {"setting_button_language_korean", "한국어"},
        {"setting_button_language_japanese", "日本語"},
        {"setting_button_language_arabic", "العربية"},
        {"setting_button_language_french", "Français"},
        {"setting_button_language_german", "Deutsch"},
        {"setting_button_language_indonesian", "Bahasa Indonesia"},
        {"setting_button_language_portugese", "Português"},
        {"setting_button_language_russian", "Русский"},
        {"setting_button_language_italian", "Italiano"},
        {"setting_button_language_spanish", "Español"},
        {"setting_button_language_thai", "ไทย"},
        {"setting_button_language_turkish", "Türkçe"},
        {"setting_button_language_vietnamese", "Tiếng Việt"},
        {"setting_button_language_fanti", "繁體中文"},
    };
    return names;
}

// The script checks ask this to skip the names: "한국어" stands in the Russian table too and would
// break its rule on letters.
bool IsLanguageName(const std::string& key) {
    return LanguageNames().count(key) > 0;
}

// Rows besides the language names whose text is the English one; every other row is translated.
const std::set<std::string>& SameAsEnglish(const std::string& code) {
    // Being listed is an obligation, not a permission: CheckCommonRow reports a listed row that
    // differs from English just as it reports an unlisted row that equals it. If a listed row gets
    // a translation, its key has to leave this set in the same change.
    static const std::map<std::string, std::set<std::string>> same = {
        {"de", {"collection_label_manager"}},
        {"it",
         {"harvest_label_persecond", "planter_label_persecond", "planter_label_perminute",
          "TaskDesc_number_label"}},
        {"pt", {"planter_label_perminute"}},
        {"tr", {"GE_name_forklift"}},
    };
    // The result is a reference, so the empty set for codes without an entry has to outlive the
    // call; a plain local would leave the caller with a dangling reference.
    static const std::set<std::string> none;
    auto it = same.find(code);
    return it == same.end() ? none : it->second;
}

// The Hindi table translates only these rows and keeps the English text in all others.
bool IsHindiRow(const std::string& key) {
    // A family listed here is translated as a whole, so a new English key with such a prefix at
    // once needs Hindi text. "manage_" does not cover "manager_desc_offine", whose seventh
    // character is an "r", which is why "manager_" stands beside it.
    static const char* const prefixes[] = {"BuffName_",   "GachaDesc_", "ManagerDesc_", "ManagerName_",
                                           "collection_", "gacha_",     "manage_",      "manager_",
                                           "mine_",       "miner_",     "progress_"};
    // rfind with position 0 can match at the start of the key alone, so this is a prefix test that
    // does not search the rest of the string.
    for (const char* p : prefixes)
        if (key.rfind(p, 0) == 0) return true;
    // Families translated in part are listed key by key. A key missing both here and among the
    // prefixes must hold the English text. Adding or removing one also changes the number of Hindi
    // rows that CheckRows expects at its end.
    static const std::set<std::string> keys = {
        "Event_text_instantgrow01",
        "Event_title_pig",
        "Event_title_shark",
        "GE_label_reward",
        "GE_label_upgradetip",
        "GE_name_card",
        "GE_name_fame",
        "GE_name_gacha_free",
        "GE_name_gacha_normal",
        "GE_name_gacha_premium",
        "GE_name_logtruck",
        "GE_name_token",
        "GE_name_train",
        "GE_reset_redeem",
        "GE_text_gembuy",
        "GE_text_manager_hire",
        "GE_text_upgrade",
        "GE_tip_autoorder_finish",
        "GE_tip_coming_soon",
        "GE_tip_gorecruit",
        "GE_tip_miner",
        "GE_tip_norecruit",
        "GE_title_manager_hire",
        "offline_desc_manager",
        "reception_desc_automanager",
        "reception_desc_full",
        "reception_desc_remain",
        "reception_desc_timer",
        "reception_label_auto",
        "reception_label_manual",
        "shop_label_gacha",
        "shop_label_manager",
        "tutorial_bubble_01",
        "tutorial_bubble_02",
        "tutorial_bubble_03",
        "tutorial_carrier_01",
        "tutorial_gacha_01",
        "tutorial_gacha_02",
        "tutorial_gacha_03",
        "tutorial_manager_01",
        "tutorial_manager_02",
        "tutorial_mining_01",
        "tutorial_mining_02",
        "tutorial_mining_03",
        "tutorial_mining_04",
        "tutorial_mining_05",
        "tutorial_mining_06",
        "tutorial_mining_07",
        "tutorial_peeling_06",
        "tutorial_progression_01",
        "tutorial_progression_02",
        "tutorial_progression_03",
        "tutorial_progression_04",
        "tutorial_progression_05",
        "tutorial_reception_06",
        "tutorial_reception_07",
        "tutorial_reception_08",
        "tutorial_reception_09",
        "tutorial_reception_10",
        "tutorial_reception_11",
        "tutorial_task_05",
        "tutorial_task_06",
        "tutorial_task_07",
    };
    return keys.count(key) > 0;
}

// Where two zero-width spaces in a row stand; no other text holds one.
const std::map<std::pair<std::string, std::string>, std::string>& ZeroWidthRows() {
    // The key is the pair of language code and row key, and the value is the stretch of text in
    // which the pair of zero-width spaces must be found. When the value is empty, CheckCommonRow
    // checks the pair itself but not where it stands.
    static const std::map<std::pair<std::string, std::string>, std::string> rows = {
        {{"es", "ManagerDesc_510004"}, ""},
        {{"it", "tutorial_peeling_01"}, ""},
        {{"ru", "tutorial_bubble_02"}, "восстановлена \u200b\u200bи"},
        {{"ar", "tutorial_start_01"}, "\u200b\u200b(شاركي)"},
    };
    return rows;
}

// Exact compares the whole text, Holds accepts the wording anywhere in it, and Begins accepts it
// at the start. Holds and Begins pin a detail while leaving the rest of the sentence free to
// change.
enum class Match { Exact, Holds, Begins };

// One demand on one row of one language. A row can have several: the Chinese "Event_text_thirsty"
// must hold "{0}秒" and also "3倍", each as an entry of its own, and each is reported separately.
struct FixedRow {
    const char* code;
    const char* key;
    Match match;
    // UTF-8 bytes, compared as they stand. Trailing blanks, full-width marks and no-break spaces
    // count, so an entry ending in ": " fails a text that ends in ":".
    const char* text;
};

// Rows whose wording, order, numbers or characters are fixed.
const FixedRow kFixedRows[] = {
    {"tr", "GE_text_gembuy", Match::Exact, "{1} satın almak için {0} elmasını harcamak için onaylayın"},
    {"zh", "TaskDesc_02", Match::Exact, "将{0}升至{1}级"},
    {"zh-Hant", "TaskDesc_02", Match::Exact, "將{0}升至{1}級"},
    {"zh", "TaskDesc_03", Match::Exact, "累计生产{0}个{1}"},
    {"zh-Hant", "TaskDesc_03", Match::Exact, "累計生產{0}個{1}"},
    {"zh", "TaskDesc_number_label", Match::Exact, "{0}号{1}"},
    {"zh-Hant", "TaskDesc_number_label", Match::Exact, "{0}號{1}"},
    {"zh", "GE_text_gembuy", Match::Exact, "确认花费{0}钻石购买{1}"},
    {"zh-Hant", "GE_text_gembuy", Match::Exact, "確認花費{0}鉆石購買{1}"},
    {"zh", "progress_condition_01", Match::Exact, "所有{0}到达{1}级"},
    {"zh-Hant", "progress_condition_01", Match::Exact, "所有{0}到達{1}級"},
    {"zh", "offline_label_offlinetime", Match::Exact, "离线时间{0}（收益最多积累{1}小时）"},
    {"zh-Hant", "offline_label_offlinetime", Match::Exact, "離線時間{0}（收益最多積累{1}小時）"},
    {"zh", "forest_label_pertree", Match::Exact, "{0}/棵"},
    {"zh-Hant", "forest_label_pertree", Match::Exact, "{0}/棵"},
    {"zh", "harvest_label_persecond", Match::Exact, "{0}/秒"},
    {"zh", "planter_label_persecond", Match::Exact, "{0}/秒"},
    {"zh-Hant", "harvest_label_persecond", Match::Exact, "{0}/秒"},
    {"zh-Hant", "planter_label_persecond", Match::Exact, "{0}/秒"},
    {"zh", "peeling_label_perminute", Match::Exact, "{0}/分"},
    {"zh", "planter_label_perminute", Match::Exact, "{0}/分"},
    {"zh-Hant", "peeling_label_perminute", Match::Exact, "{0}/分"},
    {"zh-Hant", "planter_label_perminute", Match::Exact, "{0}/分"},
    {"zh", "planter_label_perhour", Match::Exact, "{0}/时"},
    {"zh-Hant", "planter_label_perhour", Match::Exact, "{0}/時"},
    {"zh", "forest_label_averagetime", Match::Exact, "当前平均生产时间:"},
    {"zh-Hant", "forest_label_averagetime", Match::Exact, "當前平均生產時間"},
    {"zh", "carrier_label_speed", Match::Exact, "搬运速度:"},
    {"zh-Hant", "carrier_label_speed", Match::Exact, "搬運速度:"},
    {"zh", "GE_tip_multiprofit", Match::Exact, "收益×{0}"},
    {"zh-Hant", "GE_tip_multiprofit", Match::Exact, "收益×{0}"},
    {"zh", "GE_label_capacityup", Match::Exact, "运输容量+{0}"},
    {"zh-Hant", "GE_label_capacityup", Match::Exact, "運輸容量+{0}"},
    {"zh", "forest_label_lumberjack", Match::Exact, "伐木工({0})"},
    {"zh-Hant", "forest_label_lumberjack", Match::Exact, "伐木工({0})"},
    {"zh", "forest_label_planting", Match::Exact, "种植工({0})"},
    {"zh-Hant", "forest_label_planting", Match::Exact, "種植工({0})"},
    {"zh", "offline_desc_manager", Match::Exact, "老板，当你离线时，我可以帮你经营工厂10小时！"},
    {"zh-Hant", "offline_desc_manager", Match::Exact, "老板，當你離線時，我可以幫你經營工廠10小時！"},
    {"zh", "manager_desc_offine", Match::Exact, "增加离线收益长达10小时"},
    {"zh-Hant", "manager_desc_offine", Match::Exact, "增加離線收益長達10小時"},
    {"zh", "tutorial_lumberjack_03", Match::Exact, "试试看将伐木工升级到lv5"},
    {"zh-Hant", "tutorial_lumberjack_03", Match::Exact, "試試看將伐木工升級到lv5"},
    {"zh", "Event_text_thirsty", Match::Holds, "{0}秒"},
    {"zh", "Event_text_thirsty", Match::Holds, "3倍"},
    {"zh-Hant", "Event_text_thirsty", Match::Holds, "{0}秒"},
    {"zh-Hant", "Event_text_thirsty", Match::Holds, "3倍"},
    {"zh", "GachaDesc_180001", Match::Holds, "1~2"},
    {"zh", "GachaDesc_180002", Match::Holds, "4~7"},
    {"zh", "GachaDesc_180003", Match::Holds, "11~16"},
    {"zh-Hant", "GachaDesc_180001", Match::Holds, "1~2"},
    {"zh-Hant", "GachaDesc_180002", Match::Holds, "4~7"},
    {"zh-Hant", "GachaDesc_180003", Match::Holds, "11~16"},
    {"zh", "miner_name_410001", Match::Exact, "铁矿矿工1"},
    {"zh", "miner_name_410002", Match::Exact, "铁矿矿工2"},
    {"zh", "miner_name_410003", Match::Exact, "铁矿矿工3"},
    {"zh", "miner_name_410004", Match::Exact, "铁矿矿工4"},
    {"zh-Hant", "miner_name_410001", Match::Exact, "鐵礦礦工1"},
    {"zh-Hant", "miner_name_410002", Match::Exact, "鐵礦礦工2"},
    {"zh-Hant", "miner_name_410003", Match::Exact, "鐵礦礦工3"},
    {"zh-Hant", "miner_name_410004", Match::Exact, "鐵礦礦工4"},
    {"zh", "miner_name_410005", Match::Exact, "铜矿矿工1"},
    {"zh", "miner_name_410006", Match::Exact, "铜矿矿工2"},
    {"zh", "miner_name_410007", Match::Exact, "铜矿矿工3"},
    {"zh", "miner_name_410008", Match::Exact, "铜矿矿工4"},
    {"zh-Hant", "miner_name_410005", Match::Exact, "銅礦礦工1"},
    {"zh-Hant", "miner_name_410006", Match::Exact, "銅礦礦工2"},
    {"zh-Hant", "miner_name_410007", Match::Exact, "銅礦礦工3"},
    {"zh-Hant", "miner_name_410008", Match::Exact, "銅礦礦工4"},
    {"zh", "reception_storage_230001", Match::Exact, "木板库存: "},
    {"zh-Hant", "reception_storage_230001", Match::Exact, "木板庫存:"},
    {"zh", "reception_storage_230002", Match::Exact, "木条库存: "},
    {"zh-Hant", "reception_storage_230002", Match::Exact, "木條庫存:"},
    {"zh", "reception_label_need", Match::Exact, "需求货物: "},
    {"zh-Hant", "reception_label_need", Match::Exact, "需求貨物:"},
    {"zh", "GE_tip_autoorder_finish", Match::Exact, "完成自动订单："},
    {"zh-Hant", "GE_tip_autoorder_finish", Match::Exact, "完成自動訂單："},
    {"zh", "lobby_label_loading", Match::Exact, "火速赶往中…"},
    {"zh-Hant", "lobby_label_loading", Match::Exact, "火速趕往中…"},
    {"ja", "TaskDesc_02", Match::Exact, "{0}をレベル{1}に上げます"},
    {"ja", "TaskDesc_03", Match::Exact, "{1}の{0}個の累積生産"},
    {"ja", "TaskDesc_number_label", Match::Exact, "No.{0}{1}"},
    {"ja", "GE_text_gembuy", Match::Exact, "{0}ダイヤモンドを使って買うことを確認する{1}"},
    {"ja", "progress_condition_01", Match::Exact, "すべての {0} がレベル {1} に到達"},
    {"ja", "offline_label_offlinetime", Match::Exact, "オフライン時間{0}（収益は最大{1}時間累積）"},
    {"ja", "forest_label_pertree", Match::Exact, "{0}/樹"},
    {"ja", "harvest_label_persecond", Match::Exact, "{0}/秒"},
    {"ja", "planter_label_persecond", Match::Exact, "{0}/秒"},
    {"ja", "peeling_label_perminute", Match::Exact, "{0}/分"},
    {"ja", "planter_label_perminute", Match::Exact, "{0}/分"},
    {"ja", "planter_label_perhour", Match::Exact, "{0}/時間"},
    {"ja", "forest_label_averagetime", Match::Exact, "現在の平均生産時間"},
    {"ja", "carrier_label_speed", Match::Exact, "運搬速度："},
    {"ja", "GE_tip_multiprofit", Match::Exact, "利益 × {0}"},
    {"ja", "GE_label_capacityup", Match::Exact, "配送容量+{0}"},
    {"ja", "forest_label_lumberjack", Match::Exact, "木こり({0})"},
    {"ja", "forest_label_planting", Match::Exact, "農人({0})"},
    {"ja", "offline_desc_manager", Match::Exact,
     "あなたがオフラインになったら、10時間工場を運営してあげましょう!"},
    {"ja", "manager_desc_offine", Match::Exact, "オフライン収益を10時間も増やす"},
    {"ja", "tutorial_lumberjack_03", Match::Exact, "木こりをlv5にアップグレードしてみてください"},
    {"ja", "Event_text_thirsty", Match::Holds, "{0}秒"},
    {"ja", "Event_text_thirsty", Match::Holds, "3倍"},
    {"ja", "GachaDesc_180001", Match::Holds, "1~2"},
    {"ja", "GachaDesc_180002", Match::Holds, "4～7"},
    {"ja", "GachaDesc_180003", Match::Holds, "11～16"},
    {"ja", "offline_button_doubleprofit", Match::Exact, "2倍収益"},
    {"ja", "miner_name_410001", Match::Exact, "鉄鉱夫 1"},
    {"ja", "miner_name_410002", Match::Exact, "鉄鉱夫 2"},
    {"ja", "miner_name_410003", Match::Exact, "鉄鉱夫 3"},
    {"ja", "miner_name_410004", Match::Exact, "鉄鉱夫 4"},
    {"ja", "miner_name_410005", Match::Exact, "銅鉱夫 1"},
    {"ja", "miner_name_410006", Match::Exact, "銅鉱夫 2"},
    {"ja", "miner_name_410007", Match::Exact, "銅鉱夫 3"},
    {"ja", "miner_name_410008", Match::Exact, "銅鉱夫 4"},
    {"ja", "GE_tip_autoorder_finish", Match::Exact, "完全な自動注文: "},
    {"ja", "lobby_label_loading", Match::Exact, "高速で向かっています…"},
    {"ja", "mine_text_train_arrival", Match::Exact, "電車が来る…"},
    {"ja", "mine_text_train_departure", Match::Exact, "電車が発車…"},
    {"ja", "mine_text_train_transporting", Match::Exact, "電車は移動中…"},
    {"ja", "progress_desc_onbuild", Match::Exact, "新工場建設中…"},
    {"ko", "TaskDesc_02", Match::Exact, "{0}을(를) 레벨 {1}까지 올리세요."},
    {"ko", "GE_text_manager_hire", Match::Begins, "{0}을(를) 고용하여"},
    {"ko", "TaskDesc_03", Match::Exact, "{1}개 {0}개 누적 생산"},
    {"ko", "TaskDesc_number_label", Match::Exact, "{0}번{1}"},
    {"ko", "GE_text_gembuy", Match::Exact, "{0} 다이아몬드 구입 확인 {1}"},
    {"ko", "progress_condition_01", Match::Exact, "모든 {0} 도달 수준 {1}"},
    {"ko", "offline_label_offlinetime", Match::Exact, "오프라인 시간 {0}(최대 {1}시간까지 누적된 수익)"},
    {"ko", "forest_label_pertree", Match::Exact, "{0}/개"},
    {"ko", "harvest_label_persecond", Match::Exact, "{0}/초"},
    {"ko", "planter_label_persecond", Match::Exact, "{0}/초"},
    {"ko", "peeling_label_perminute", Match::Exact, "{0}/분"},
    {"ko", "planter_label_perminute", Match::Exact, "{0}/분"},
    {"ko", "planter_label_perhour", Match::Exact, "{0}/시간"},
    {"ko", "forest_label_averagetime", Match::Exact, "현재 평균 생산 시간"},
    {"ko", "carrier_label_speed", Match::Exact, "운반 속도:"},
    {"ko", "GE_tip_multiprofit", Match::Exact, "이익 × {0}"},
    {"ko", "GE_label_capacityup", Match::Exact, "배송 용량+{0}"},
    {"ko", "forest_label_lumberjack", Match::Exact, "벌목공({0})"},
    {"ko", "forest_label_planting", Match::Exact, "재배공({0})"},
    {"ko", "offline_desc_manager", Match::Exact,
     "사장님, 오프라인에서는 10시간 동안 공장을 운영하는 것을 도울 수 있습니다!"},
    {"ko", "manager_desc_offine", Match::Exact, "10시간 동안 오프라인 수익 증가"},
    {"ko", "tutorial_lumberjack_03", Match::Exact, "벌목꾼을 lv5로 업그레이드하십시오."},
    {"ko", "Event_text_thirsty", Match::Holds, "{0}초"},
    {"ko", "Event_text_thirsty", Match::Holds, "3배"},
    {"ko", "GachaDesc_180001", Match::Holds, "1~2"},
    {"ko", "GachaDesc_180002", Match::Holds, "4~7"},
    {"ko", "GachaDesc_180003", Match::Holds, "11~16"},
    {"ko", "offline_button_doubleprofit", Match::Exact, "2배 수익"},
    {"ko", "miner_name_410001", Match::Exact, "철광석 광부 1"},
    {"ko", "miner_name_410002", Match::Exact, "철광석 광부 2"},
    {"ko", "miner_name_410003", Match::Exact, "철광석 광부 3"},
    {"ko", "miner_name_410004", Match::Exact, "철광석 광부 4"},
    {"ko", "miner_name_410005", Match::Exact, "구리 광부 1"},
    {"ko", "miner_name_410006", Match::Exact, "구리 광부 2"},
    {"ko", "miner_name_410007", Match::Exact, "구리 광부 3"},
    {"ko", "miner_name_410008", Match::Exact, "구리 광부 4"},
    {"ko", "GE_tip_autoorder_finish", Match::Exact, "자동 주문 완료: "},
    {"ko", "lobby_label_loading", Match::Exact, "로딩 중..."},
    {"ru", "GE_text_gembuy", Match::Exact, "подтверждение стоимости {0} покупки алмазов {1}"},
    // The cap in hours as an abbreviation, which reads right for any count.
    {"ru", "offline_label_offlinetime", Match::Exact, "Время автономной работы {0} (доход копится до {1} ч)"},
    {"ru", "TaskDesc_02", Match::Exact, "{0}: улучшить до уровня {1}"},
    {"ru", "TaskDesc_03", Match::Exact, "Всего произведено {0} {1}"},
    {"ru", "progress_condition_01", Match::Exact, "Каждый {0} на уровне {1}"},
    {"ru", "TaskDesc_number_label", Match::Exact, "№{0} {1}"},
    {"ru", "GE_tip_multiprofit", Match::Exact, "Прибыль × {0}"},
    {"ru", "GE_label_capacityup", Match::Exact, "Емкость +{0}"},
    {"ru", "planter_label_perminute", Match::Exact, "{0}/мин"},
    {"ru", "GE_tip_autoorder_finish", Match::Exact, "Завершить автоматический заказ: "},
    {"ru", "Event_text_shark_profit", Match::Exact, "Получить инвестиции в акул-миллионеров"},
    {"ru", "Event_text_pig_profit", Match::Exact, "Выполнить заказ Свиньи-босса"},
    {"ru", "GE_tip_coming_soon", Match::Exact, "Оставайтесь\u00a0с\u00a0нами"},
    {"ru", "offline_desc_manager", Match::Exact,
     "Босс, когда вы отключитесь, я помогу вам управлять фабрикой 10 часов!"},
    {"ru", "manager_desc_offine", Match::Exact, "Увеличение выручки до 10 часов"},
    {"ru", "tutorial_lumberjack_03", Match::Exact, "Попробуй прокачать дровосека до 5 уровня."},
    {"ru", "Event_text_thirsty", Match::Holds, "в 3 раза"},
    {"ru", "Event_text_thirsty", Match::Holds, "{0} с!"},  // seconds abbreviated: right for any count
    {"ru", "GachaDesc_180001", Match::Exact,
     "Бесплатный бокс: 1~2 карты, есть шанс получить немного жетонов"},
    {"ru", "GachaDesc_180002", Match::Holds, "4~7"},
    {"ru", "GachaDesc_180003", Match::Holds, "11~16"},
    {"ru", "tutorial_start_01", Match::Holds, "Шарки"},
    {"ru", "ManagerName_510001", Match::Exact, "Менеджер по лесозаготовкам Адам"},
    {"th", "forest_label_pertree", Match::Exact, "{0}/ต้น"},
    {"th", "harvest_label_persecond", Match::Exact, "{0}/วินาที"},
    {"th", "GE_label_capacityup", Match::Exact, "ความจุ +{0}"},
    {"th", "offline_label_offlinetime", Match::Exact, "เวลาออฟไลน์ {0} (รายได้สะสมสูงสุด {1} ชั่วโมง)"},
    {"th", "progress_condition_01", Match::Exact, "{0}ทุกคนถึงระดับ {1}"},
    {"th", "TaskDesc_number_label", Match::Exact, "หมายเลข {0} {1}"},
    {"th", "TaskDesc_07", Match::Exact, "เพาะเมล็ด{0}ต้น"},
    {"th", "GE_tip_multiprofit", Match::Exact, "กำไร × {0}"},
    {"th", "GE_tip_autoorder_finish", Match::Exact, "ดำเนินการสั่งซื้ออัตโนมัติ: "},
    {"th", "Event_text_pig_profit", Match::Exact, "ทำการสั่งซื้อ Boss Pig"},
    {"th", "Event_text_shark_profit", Match::Exact, "รับการลงทุนฉลามเศรษฐี"},
    {"th", "offline_desc_manager", Match::Exact, "หัวหน้าตอนคุณออฟไลน์ผมช่วยคุณทำงานโรงงานได้ 10 ชั่วโมง"},
    {"th", "manager_desc_offine", Match::Exact, "เพิ่มรายได้ออฟไลน์สูงสุด 10 ชั่วโมง"},
    {"th", "tutorial_lumberjack_03", Match::Exact, "คนตัดไม้ lv5"},
    {"th", "Event_text_thirsty", Match::Holds, "3 เท่า"},
    {"th", "Event_text_thirsty", Match::Holds, "{0} วินาที"},
    {"th", "GachaDesc_180001", Match::Exact, "กล่องฟรี:ไพ่ 1~2 ใบ มีโอกาสจั่วโทเค็นเล็กน้อย"},
    {"th", "GachaDesc_180002", Match::Holds, "4~7"},
    {"th", "GachaDesc_180003", Match::Holds, "11~16"},
    {"th", "ManagerName_510001", Match::Exact, "Adam . ผู้จัดการฝ่ายไม้"},
    {"th", "ManagerName_510002", Match::Exact, "ผู้จัดการฝ่ายปลูก Partton"},
    {"th", "ManagerName_510003", Match::Exact, "ผู้จัดการฝ่ายขนส่ง อดอล์ฟ"},
    {"th", "ManagerName_510004", Match::Exact, "ผู้จัดการฝ่ายขนส่ง Kevin"},
    {"th", "ManagerName_510005", Match::Exact, "ผู้จัดการฝ่ายขนส่ง Andy"},
    {"th", "ManagerName_510006", Match::Exact, "Cody ผู้จัดการฝ่ายขนส่ง"},
    {"th", "ManagerName_510007", Match::Exact, "ผู้จัดการฝ่ายขนส่ง อีธาน"},
    {"th", "ManagerName_510008", Match::Exact, "รอย ผู้จัดการฝ่ายขนส่ง"},
    {"th", "ManagerName_510009", Match::Exact, "ผู้จัดการปอกเปลือก Carter"},
    {"th", "ManagerName_510010", Match::Exact, "คริสผู้จัดการปอกเปลือก"},
    {"th", "ManagerName_510011", Match::Exact, "ผู้จัดการฝ่ายตัด Grove"},
    {"th", "ManagerName_510012", Match::Exact, "ผู้จัดการฝ่ายตัด Tomo"},
    {"th", "ManagerName_510013", Match::Exact, "ผู้จัดการฝ่ายตัด Morgan"},
    {"th", "ManagerName_510014", Match::Exact, "ผู้จัดการฝ่ายตัด Roland"},
    {"ar", "GE_text_gembuy", Match::Exact, "تأكيد على إنفاق {0} ماسة للشراء {1}"},
    // The hours named once, before the count, so that no count needs its own plural.
    {"ar", "offline_label_offlinetime", Match::Exact,
     "وقت عدم الاتصال بالإنترنت {0} (أقصى مدة لتراكم الأرباح بالساعات: {1})"},
    {"ar", "TaskDesc_02", Match::Exact, "رفع {0} للمستوى {1}"},
    {"ar", "planter_label_persecond", Match::Exact, "{0} / ثانية"},
    {"ar", "harvest_label_persecond", Match::Exact, "{0} / ثانية"},
    {"ar", "forest_label_pertree", Match::Exact, "{0} / شجرة"},
    {"ar", "planter_label_perhour", Match::Exact, "{0} / ساعة"},
    {"ar", "planter_label_perminute", Match::Exact, "{0} / دقيقة"},
    {"ar", "GE_tip_multiprofit", Match::Exact, "الربح × {0}"},
    {"ar", "GE_label_capacityup", Match::Exact, "السعة + {0}"},
    {"ar", "GachaDesc_180001", Match::Exact, "الصندوق المجاني:1~2 بطاقات ، فرصة لرسم القليل من الرموز"},
    {"ar", "GachaDesc_180002", Match::Holds, "4 ~ 7"},
    {"ar", "GachaDesc_180003", Match::Holds, "11 ~ 16"},
    {"ar", "offline_desc_manager", Match::Exact,
     "بوس، عندما تكون غير متصل، يمكنني مساعدتك في تشغيل المصنع لمدة 10 ساعات!"},
    {"ar", "tutorial_lumberjack_03", Match::Exact, "حاول ترقية الحطاب إلى المستوى 5"},
    {"ar", "Event_text_thirsty", Match::Begins, "اشترِ"},  // the KASRA of the imperative
    {"ar", "Event_text_thirsty", Match::Holds, "3"},
    {"ar", "Event_text_thirsty", Match::Holds, "بالثواني: {0}"},
    {"ar", "Event_text_shark_profit", Match::Exact, "احصل على استثمار من Shark Regal:"},
    {"hindi", "GE_text_gembuy", Match::Exact, "उस खर्च की पुष्टि करें {0} हीरे की खरीद {1}"},
    {"hindi", "progress_condition_01", Match::Exact, "सभी {0} पहुंच स्तर {1}"},
    {"hindi", "ManagerName_510005", Match::Exact, "परिवहन प्रबंधक Andy"},
    {"hindi", "GE_tip_autoorder_finish", Match::Exact, "पूर्ण स्वचालित आदेश: "},
    {"hindi", "offline_desc_manager", Match::Exact,
     "बॉस, जब आप ऑफलाइन हैं, मैं आपको 10 घंटे के लिए फैक्टरी चलाने की मदद कर सकता हूँ!"},
    {"hindi", "GachaDesc_180001", Match::Exact, "मुफ़्त बॉक्स: 1~2 कार्ड, थोड़ा टोकन खींचने का मौका"},
    {"hindi", "GachaDesc_180002", Match::Holds, "4 ~ 7"},
    {"hindi", "GachaDesc_180003", Match::Holds, "11 ~ 16"},
};

// Lets a traditional Chinese row with a fully fixed wording off the comparison with the simplified
// table. Holds and Begins do not count: "Event_text_thirsty" is pinned in part, so the rest of it
// still has to follow the simplified text.
bool HasExactFixedRow(const std::string& code, const std::string& key) {
    for (const FixedRow& f : kFixedRows)
        if (f.match == Match::Exact && f.code == code && f.key == key) return true;
    // Being pinned for another language does not help, since code and key must match in the same
    // entry.
    return false;
}

// Game values some texts state in words: every table names the same numbers there.
const std::map<std::string, std::vector<std::string>>& StatedNumbers() {
    // These are minimum demands: each listed number must occur, while further numbers in the text
    // are not faulted by this rule. The digits are kept as strings because they are compared with
    // the digit runs that Numbers cuts from a text.
    static const std::map<std::string, std::vector<std::string>> numbers = {
        {"offline_desc_manager", {"10"}},  {"manager_desc_offine", {"10"}},
        {"tutorial_lumberjack_03", {"5"}}, {"GachaDesc_180001", {"1", "2"}},
        {"GachaDesc_180002", {"4", "7"}},  {"GachaDesc_180003", {"11", "16"}},
        {"Event_text_thirsty", {"3"}},
    };
    return numbers;
}

// ---- Characters ----------------------------------------------------------------------------------

std::u32string Decode(const std::string& s, bool& ok) {
    // Turns UTF-8 into one element per code point, so that the checks can index characters and
    // look at neighbours. On a bad sequence it stops, clears `ok` and returns the part read so
    // far, so the result may be used only after `ok` has been tested.
    std::u32string out;
    ok = true;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    size_t i = 0;
    while (i < s.size()) {
        char32_t cp = 0;
        const size_t n = Engine::ReadUtf8(p + i, s.size() - i, cp);
        // A length of 0 has to end the loop: `i` would not advance, and the same bytes would be
        // read again without end.
        if (n == 0) {
            ok = false;
            return out;
        }
        out += cp;
        i += n;
    }
    return out;
}

// Four hex digits at least, more when needed: 0xA0 gives "U+00A0" and 0x1F600 gives "U+1F600".
// Even eight digits with the prefix and the terminator take 11 bytes, so the buffer cannot be too
// short.
std::string Hex(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

// Both ends belong to the range. The script tests below rely on that when they name the first and
// last character they accept.
bool InRange(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}
bool IsAsciiLetter(char32_t c) {
    return InRange(c, 'a', 'z') || InRange(c, 'A', 'Z');
}
bool IsAsciiDigit(char32_t c) {
    return InRange(c, '0', '9');
}
// Includes the blank at 0x20 and ends before the delete character at 0x7F. It also includes the
// letters, so checks that want ASCII punctuation alone rule letters out beside it or inspect them
// later through LatinRuns.
bool IsAsciiPrintable(char32_t c) {
    return InRange(c, 0x20, 0x7E);
}
// The signs × (0xD7) and ÷ (0xF7) lie in the middle of the accented letters and are taken out. The
// block from 0x1E00 holds precomposed letters Vietnamese needs, such as ế; without it, Vietnamese
// words would be cut apart and reported.
bool IsLatinLetter(char32_t c) {
    return IsAsciiLetter(c) || (InRange(c, 0xC0, 0x24F) && c != 0xD7 && c != 0xF7) ||
           InRange(c, 0x1E00, 0x1EFF);
}
// Covers the main block of Han characters and Extension A. The repetition mark 々 (0x3005) lies
// outside both, so the Japanese check lists it among its marks.
bool IsHan(char32_t c) {
    return InRange(c, 0x4E00, 0x9FFF) || InRange(c, 0x3400, 0x4DBF);
}
// Takes in consonants, vowels and most marks, but stops before 0x0E4D. The Thai digits from 0x0E50
// therefore stay outside, as does the separate circle from which SARA AM can be wrongly pieced
// together.
bool IsThai(char32_t c) {
    return InRange(c, 0x0E01, 0x0E4C);
}
// The signs drawn above or below a letter, which need something to sit on. Most of them count as
// IsThai as well, which is what allows a tone mark to follow a vowel mark.
bool IsThaiMark(char32_t c) {
    return c == 0x0E31 || InRange(c, 0x0E34, 0x0E3A) || InRange(c, 0x0E47, 0x0E4E);
}
// The gap from 0x063B to 0x0640 leaves out the stretching stroke (0x0640), so a word widened with
// it is reported. Presentation forms, which encode a letter by its shape in the word, lie outside
// too.
bool IsArabicLetter(char32_t c) {
    return InRange(c, 0x0621, 0x063A) || InRange(c, 0x0641, 0x064A);
}
// Three vowel signs are accepted: fathatan, kasra and shadda. Any other vowel sign falls through
// the Arabic check to its last line and is reported as a character outside plain Arabic.
bool IsArabicMark(char32_t c) {
    return c == 0x064B || c == 0x0650 || c == 0x0651;
}
// Letters, vowel signs and the virama, plus the danda that ends a sentence. Letters encoded
// together with their dot (0x0958 to 0x095F) are outside, so such a letter must be written as the
// base letter followed by 0x093C.
bool IsDevanagari(char32_t c) {
    return InRange(c, 0x0901, 0x094D) || c == 0x0964;
}
// The no-break space counts as a blank here, so the rules on leading and trailing blanks see it. A
// rule that demands one kind of space compares the character itself.
bool IsBlank(char32_t c) {
    return c == 0x20 || c == 0xA0;
}

// Decimal digits of other scripts: the tables write every number in ASCII digits.
bool IsOtherDigit(char32_t c) {
    // In order: Arabic-Indic, extended Arabic-Indic, Devanagari, Thai and full-width digits. They
    // need a test of their own because Numbers collects ASCII digits and would overlook a value
    // written in these.
    return InRange(c, 0x0660, 0x0669) || InRange(c, 0x06F0, 0x06F9) || InRange(c, 0x0966, 0x096F) ||
           InRange(c, 0x0E50, 0x0E59) || InRange(c, 0xFF10, 0xFF19);
}

// Controls and invisible format characters no table holds (the zero-width space is checked apart).
bool IsForbiddenFormat(char32_t c) {
    // The list holds joiners, direction marks, the soft hyphen, the byte order mark, the
    // replacement character that stands for lost text, and direction embeddings and isolates. The
    // controls below 0x20 include tab and line feed, so a text with a real line break is reported
    // as well.
    return c == 0x200C || c == 0x200D || c == 0x200E || c == 0x200F || c == 0x061C || c == 0x2060 ||
           c == 0x00AD || c == 0xFEFF || c == 0xFFFD || InRange(c, 0x202A, 0x202E) ||
           InRange(c, 0x2066, 0x2069) || c == 0x7F || c < 0x20;
}

std::string Utf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) Engine::AppendUtf8(out, c);
    return out;
}

// The placeholders of a text in order ("{0}" gives 0), or a fault for any other brace.
std::vector<int> Placeholders(const std::u32string& t, bool& stray) {
    // For "{1} ... {0}" the result is 1, 0, in the order of the text rather than sorted, since
    // CheckCommonRow also compares the order.
    std::vector<int> found;
    stray = false;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == U'{') {
            // Both following characters must exist before they are read. Anything but 0 or 1
            // between the braces is refused, so "{2}" sets `stray` and adds nothing to the result.
            if (i + 2 < t.size() && (t[i + 1] == U'0' || t[i + 1] == U'1') && t[i + 2] == U'}') {
                found.push_back(static_cast<int>(t[i + 1] - U'0'));
                // Skips the digit and the closing brace. Without the jump the loop would meet that
                // brace by itself and call a proper placeholder stray.
                i += 2;
            } else {
                stray = true;
            }
        } else if (t[i] == U'}') {
            stray = true;
        }
    }
    return found;
}

// The text with its placeholders taken out, so their digits count as no number.
std::u32string WithoutPlaceholders(const std::u32string& t) {
    std::u32string out;
    for (size_t i = 0; i < t.size(); ++i) {
        // Looser than Placeholders: any single character between the braces is accepted, because
        // the digit of a wrong placeholder should not be taken for a stated number either.
        if (t[i] == U'{' && i + 2 < t.size() && t[i + 2] == U'}') {
            // A blank takes the placeholder's place so that digits on both sides stay apart:
            // "1{0}2" gives the numbers 1 and 2, not 12.
            out += U' ';
            i += 2;
        } else {
            out += t[i];
        }
    }
    return out;
}

// The numbers a text states, as digit runs in order.
std::vector<std::string> Numbers(const std::u32string& t) {
    // Whatever is not an ASCII digit ends a run. "1~2" gives "1" and "2", and a decimal such as
    // "1.5" would give "1" and "5". Repeated numbers are kept, and leading zeros stay part of the
    // string.
    std::vector<std::string> out;
    std::string run;
    for (char32_t c : WithoutPlaceholders(t)) {
        if (IsAsciiDigit(c)) {
            run += static_cast<char>(c);
        } else if (!run.empty()) {
            out.push_back(run);
            run.clear();
        }
    }
    // A run that reaches the end of the text meets no character that would close it, so it is
    // added here; otherwise the 5 of "lv5" would be lost.
    if (!run.empty()) out.push_back(run);
    return out;
}

// Runs of Latin letters in a text.
std::vector<std::string> LatinRuns(const std::u32string& t) {
    // Digits and punctuation end a run, so "lv5" gives "lv" and "No.{0}{1}" gives "No". The
    // Chinese, Japanese and Korean checks compare whole runs with the few words they permit, which
    // is stricter than allowing single letters.
    std::vector<std::string> out;
    std::u32string run;
    for (char32_t c : t) {
        if (IsLatinLetter(c)) {
            run += c;
        } else if (!run.empty()) {
            out.push_back(Utf8(run));
            run.clear();
        }
    }
    if (!run.empty()) out.push_back(Utf8(run));
    return out;
}

std::string ConvertScript(const char* id, const std::string& text) {
    // Creates the ICU converter anew on every call and runs the text through it. ICU reports
    // problems through `status`, which has to hold a success value before the call, or ICU does
    // nothing.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(
        icu::Transliterator::createInstance(icu::UnicodeString(id), UTRANS_FORWARD, status));
    // The message comes back in place of a converted text. The callers compare the result with a
    // row's text, so a missing converter shows up as faults and does not let the rows pass
    // unchecked.
    if (U_FAILURE(status) || !t) return "<no transliterator " + std::string(id) + ">";
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
    t->transliterate(u);
    std::string out;
    u.toUTF8String(out);
    return out;
}

// Chooses the languages that go through CheckLatinRow. It also decides two rules elsewhere: these
// languages may put placeholders in another order than English, and their texts are held to the
// length limit.
bool IsLatinCode(const std::string& code) {
    static const std::set<std::string> latin = {"de", "es", "fr", "it", "pt", "id", "vi", "tr"};
    return latin.count(code) > 0;
}

bool StartsWith(const std::string& s, const char* p) {
    return s.rfind(p, 0) == 0;
}

// ---- One row -----------------------------------------------------------------------------------

struct Row {
    // The strings are references, so a Row is good for one pass of the loop in CheckRows and must
    // not be kept: the decoded texts it points to are locals of that pass.
    const std::string& code;
    const std::string& key;
    const std::string& text;
    // The same text as `text`, by code points. Rules on positions, neighbours and lengths use this
    // form, since a letter such as "é" takes two bytes in `text`; searches for whole words can use
    // either.
    const std::u32string& t;
    const std::string& en;
    const std::u32string& e;
    // The list CheckRows returns. Being a reference, it can grow through a const Row, so the
    // checks can take the row as const and still report.
    std::vector<std::string>& faults;

    // Puts the code and key before the rule, as in "fr GE_tip_coming_soon: no-break space out of
    // place", so a fault can be traced to its row without further context.
    void Fault(const std::string& rule) const { faults.push_back(code + " " + key + ": " + rule); }
    bool Has(char32_t c) const { return t.find(c) != std::u32string::npos; }
    // False for an empty text, unlike a bare `t.back()`, which needs at least one character.
    bool EndsInBlank() const { return !t.empty() && IsBlank(t.back()); }
};

// Rules that hold in every language. It must run before the script checks: those pass over some
// characters on the understanding that they were reported here.
void CheckCommonRow(const Row& r) {
    // Nothing below has a meaning for an empty text, and CheckRows stops after this check for the
    // same reason.
    if (r.t.empty()) {
        r.Fault("empty text");
        return;
    }
    if (IsBlank(r.t.front())) r.Fault("leading blank");
    for (char32_t c : r.t) {
        if (IsForbiddenFormat(c)) r.Fault("invisible or control character " + Hex(c));
        // An accented letter has to be one code point: "é" as U+00E9 passes, while "e" followed by
        // U+0301 is reported. The letter tests and the length count rely on that form.
        if (InRange(c, 0x0300, 0x036F)) r.Fault("combining mark " + Hex(c) + " (letters are precomposed)");
        if (IsOtherDigit(c)) r.Fault("digit " + Hex(c) + " (digits are ASCII)");
    }

    bool stray = false, strayEn = false;
    std::vector<int> mine = Placeholders(r.t, stray), english = Placeholders(r.e, strayEn);
    if (stray) r.Fault("brace outside a placeholder");
    // Sorted copies tell a missing, added or repeated placeholder apart from a mere change of
    // order, which has a rule of its own. With English 0, 1 the text order 1, 0 passes this step,
    // while 0, 0 does not.
    std::vector<int> mineSorted = mine, englishSorted = english;
    std::sort(mineSorted.begin(), mineSorted.end());
    std::sort(englishSorted.begin(), englishSorted.end());
    // Languages in Latin script stop at this comparison. The fixed Turkish "GE_text_gembuy" puts
    // {1} before {0}, and that is allowed there.
    if (mineSorted != englishSorted) {
        r.Fault("placeholders differ from English");
    } else if (!IsLatinCode(r.code)) {
        // Japanese and Korean name the product before the count; every other order is the English one.
        const bool reversed = (r.code == "ja" || r.code == "ko") && r.key == "TaskDesc_03";
        // With the English order 0, 1 the reversed order wanted is 1, 0, as in the fixed Japanese
        // row "{1}の{0}個の累積生産". For this one row the English order is itself a fault.
        const std::vector<int> want = reversed ? std::vector<int>(english.rbegin(), english.rend()) : english;
        if (mine != want) r.Fault("placeholder order differs from English");
    }

    auto name = LanguageNames().find(r.key);
    if (name != LanguageNames().end()) {
        if (r.text != name->second) r.Fault("language name must be \"" + name->second + "\"");
        return;
    }
    // Such a row is demanded to equal English a few lines below, so the rule on stated numbers can
    // leave it out.
    const bool hindiEnglishRow = r.code == "hindi" && !IsHindiRow(r.key);
    // True means the row must equal English and false means it must differ, so exactly one of the
    // two comparisons below applies to a row.
    const bool mayEqual = hindiEnglishRow || SameAsEnglish(r.code).count(r.key) > 0;
    if (mayEqual && r.text != r.en)
        r.Fault(hindiEnglishRow ? "English row must hold the English text" : "must be the same as English");
    // Catches a text copied over and left untranslated. A word that is rightly the same in both
    // languages has to be entered in SameAsEnglish.
    if (!mayEqual && r.text == r.en) r.Fault("same as English (untranslated)");

    // A zero-width space stands only in the rows that hold a pair of them.
    auto zw = ZeroWidthRows().find({r.code, r.key});
    // Counted over the whole text, so in a listed row a third zero-width space is a fault even if
    // two of them stand side by side as required.
    const size_t zwCount = std::count(r.t.begin(), r.t.end(), U'\u200b');
    if (zw == ZeroWidthRows().end()) {
        if (zwCount) r.Fault("zero-width space");
    } else if (zwCount != 2 || r.t.find(U"\u200b\u200b") == std::u32string::npos) {
        r.Fault("zero-width spaces: two in a row expected");
    } else if (!zw->second.empty() && r.text.find(zw->second) == std::string::npos) {
        r.Fault("zero-width spaces not at their place");
    }

    auto stated = StatedNumbers().find(r.key);
    if (stated != StatedNumbers().end() && !hindiEnglishRow) {
        const std::vector<std::string> numbers = Numbers(r.t);
        // Vietnamese writes the ten hours of these two rows as the word "mười". A digit in them is
        // therefore a fault, where other languages must show "10".
        if (r.code == "vi" && (r.key == "offline_desc_manager" || r.key == "manager_desc_offine")) {
            if (!numbers.empty() || r.text.find("mười") == std::string::npos)
                r.Fault("the 10 hours are spelled as a word");
        } else {
            for (const auto& n : stated->second)
                if (std::find(numbers.begin(), numbers.end(), n) == numbers.end())
                    r.Fault("states no number " + n);
        }
    }
}

// Checks the eight languages in Latin script: characters first, then the end of the text, the
// Vietnamese form of address, and the no-break spaces. The language names skip the character rule
// alone. For Vietnamese, "bạn" counts as a word when no Latin letter touches it on either side.
void CheckLatinRow(const Row& r) {
    // Punctuation beyond ASCII that these languages use: inverted marks, angle quotes, ordinal
    // signs, the ellipsis, the multiplication sign, dashes, curly and low quotes and the degree
    // sign. The set is shared, so a mark added for one language is accepted in all eight.
    static const std::set<char32_t> extra = {0xA1,   0xBF,   0xAB,   0xBB,   0xAA,   0xBA,   0x2026, 0xD7,
                                             0x2013, 0x2014, 0x2019, 0x201C, 0x201D, 0x201E, 0xB0};
    if (!IsLanguageName(r.key)) {
        for (char32_t c : r.t) {
            // The no-break space and the zero-width space pass here because other rules judge them
            // by row: the first one further down, the second in CheckCommonRow.
            if (IsAsciiPrintable(c) || IsLatinLetter(c) || c == 0xA0 || c == 0x200B || extra.count(c))
                continue;
            if (IsForbiddenFormat(c) || InRange(c, 0x0300, 0x036F)) continue;  // reported above
            r.Fault("character " + Hex(c) + " outside the Latin script");
        }
    }
    if (r.key == "GE_tip_coming_soon") {
        // One no-break space is enough for the first half, while a single ordinary blank anywhere
        // fails the second, so the words cannot be separated at a line end.
        if (!r.Has(0xA0) || r.Has(U' ')) r.Fault("words must be joined by no-break spaces");
    } else if (r.key == "GE_tip_autoorder_finish") {
        // This row must end in a blank whatever the English text does. French needs the no-break
        // kind, since its text ends after a colon and the rules below forbid it elsewhere only by
        // place.
        const char32_t want = r.code == "fr" ? 0xA0 : U' ';
        if (r.t.back() != want)
            r.Fault(r.code == "fr" ? "must end in a no-break space" : "must end in a blank");
    } else if (r.EndsInBlank() != (!r.e.empty() && IsBlank(r.e.back()))) {
        r.Fault(r.EndsInBlank() ? "trailing blank the English text lacks"
                                : "lacks the trailing blank of the English text");
    }
    // Vietnamese speaks to the player one way: as the boss, "sếp" (the staff call themselves "em").
    if (r.code == "vi")
        for (const char32_t* other : {U"bạn", U"Bạn"})
            for (size_t at = r.t.find(other); at != std::u32string::npos; at = r.t.find(other, at + 1))
                if ((at == 0 || !IsLatinLetter(r.t[at - 1])) &&
                    (at + 3 >= r.t.size() || !IsLatinLetter(r.t[at + 3])))
                    r.Fault("the player is called \"bạn\" here; the table calls the player \"sếp\"");
    // Outside French a no-break space is accepted in "GE_tip_coming_soon" alone. The return keeps
    // the other languages from the French spacing rules.
    if (r.code != "fr") {
        if (r.key != "GE_tip_coming_soon" && r.Has(0xA0)) r.Fault("no-break space");
        return;
    }
    // French: a no-break space before ":", "!" and "?", and between a value or number and the word after it.
    for (size_t i = 0; i < r.t.size(); ++i) {
        const char32_t c = r.t[i];
        // A mark that opens the text has nothing before it and is not examined.
        if ((c == U':' || c == U'!' || c == U'?') && i > 0) {
            const char32_t before = r.t[i - 1];
            // In a group of marks the first one alone needs the space: in "?!" the second follows
            // a mark and passes. A full stop before the mark is accepted as well, so an ellipsis
            // written in dots can run straight into "!".
            if (before != 0xA0 && before != U'!' && before != U'?' && before != U'.')
                r.Fault("no-break space expected before '" + Utf8(std::u32string(1, c)) + "'");
        }
        if (c != 0xA0) continue;
        const bool beforeMark =
            i + 1 < r.t.size() && (r.t[i + 1] == U':' || r.t[i + 1] == U'!' || r.t[i + 1] == U'?');
        // After a value or number the no-break space is permitted but not required: "{0}",
        // no-break space, word passes, and so does the same text with an ordinary blank.
        const bool afterValue = i > 0 && (r.t[i - 1] == U'}' || IsAsciiDigit(r.t[i - 1]));
        // Checks the opposite direction: a no-break space must have a reason at its place. The
        // first reason is a mark after it, the last one the trailing space demanded further up.
        const bool allowed = beforeMark || afterValue || r.key == "GE_tip_coming_soon" ||
                             (r.key == "GE_tip_autoorder_finish" && i + 1 == r.t.size());
        if (!allowed) r.Fault("no-break space out of place");
    }
}

// Serves both Chinese tables. `simplified` is the simplified text of the same key and is read for
// traditional Chinese alone; for "zh" the argument has no effect.
void CheckChineseRow(const Row& r, const std::string& simplified) {
    if (IsLanguageName(r.key)) return;
    // The full-width forms of ! , : ? ( and ), and the ideographic full stop. Their ASCII
    // counterparts are accepted only through the exceptions in the loop below.
    static const std::set<char32_t> fullWidth = {0xFF01, 0xFF0C, 0xFF1A, 0xFF1F, 0xFF08, 0xFF09, 0x3002};
    static const std::set<std::string> rates = {"forest_label_pertree",    "harvest_label_persecond",
                                                "planter_label_persecond", "peeling_label_perminute",
                                                "planter_label_perminute", "planter_label_perhour"};
    static const std::set<std::string> trailing = {"mine_text_train_arrival", "mine_text_train_departure",
                                                   "mine_text_train_transporting", "progress_desc_onbuild"};
    // Rows that may use the ASCII comma, as in a list of items. The loop also wants a blank after
    // it, so a comma between digits or at the end is still reported.
    const bool commaRow = StartsWith(r.key, "product_desc_") || r.key == "lobby_desc_comment";
    for (size_t i = 0; i < r.t.size(); ++i) {
        const char32_t c = r.t[i];
        // At the edges of the text the neighbour is 0, which matches none of the characters
        // tested. A rule that needs a neighbour therefore fails there without a bounds check of
        // its own.
        const char32_t prev = i ? r.t[i - 1] : 0, next = i + 1 < r.t.size() ? r.t[i + 1] : 0;
        // ASCII letters pass here although few are allowed: they are judged as whole runs after
        // the loop, which gives one fault for a word and not one for each letter.
        if (IsHan(c) || fullWidth.count(c) || IsAsciiDigit(c) || IsAsciiLetter(c) || c == U'{' || c == U'}')
            continue;
        if (c == U':') continue;
        if (c == 0x2026 && r.key == "lobby_label_loading") continue;
        if (c == 0xD7 && r.key == "GE_tip_multiprofit") continue;
        if (c == U'!' && r.key == "machine_desc_fastbuild") continue;
        if (c == U'.' && trailing.count(r.key)) continue;
        // The range sign counts between two digits and nowhere else: "1~2" passes, while "1 ~ 2"
        // is reported for the sign and for both blanks.
        if (c == U'~' && IsAsciiDigit(prev) && IsAsciiDigit(next)) continue;
        if (c == U'/' && rates.count(r.key)) continue;
        if ((c == U'(' || c == U')') &&
            (r.key == "forest_label_lumberjack" || r.key == "forest_label_planting"))
            continue;
        if (c == U'+' && r.key == "GE_label_capacityup") continue;
        if (c == U',' && commaRow && next == U' ') continue;
        // An ordinary blank is accepted after an ASCII colon or comma, which covers "木板库存: ".
        // Between Chinese characters, or after a full-width colon, it is a fault.
        if (c == U' ' && (prev == U':' || prev == U',')) continue;
        r.Fault("character '" + Utf8(std::u32string(1, c)) + "' " + Hex(c) +
                " not used in Chinese texts here");
    }
    // "app" is accepted in any row. "lv" is accepted in one row, where "lv5" yields exactly that
    // run; the comparison is case-sensitive, so "LV" would be reported.
    for (const std::string& run : LatinRuns(r.t))
        if (run != "app" && !(run == "lv" && r.key == "tutorial_lumberjack_03"))
            r.Fault("Latin letters \"" + run + "\"");
    if (r.code == "zh") {
        // Converting a text that is already simplified should leave it as it is, so any change
        // shows a traditional character in it.
        if (ConvertScript("Traditional-Simplified", r.text) != r.text) r.Fault("traditional characters");
        return;
    }
    // A fixed wording may differ from what the converter would give, so both comparisons below are
    // skipped for it. CheckRows still compares it with the fixed text.
    if (HasExactFixedRow(r.code, r.key)) return;  // written as it stands
    if (ConvertScript("Simplified-Traditional", r.text) != r.text)
        r.Fault("simplified characters in traditional");
    // Ties the two Chinese tables together: turned back to simplified, the text must equal the
    // "zh" row in full, punctuation included. Changing the wording of one table therefore means
    // changing the other, unless the row is fixed exactly.
    if (ConvertScript("Traditional-Simplified", r.text) != simplified)
        r.Fault("not the traditional form of the simplified text");
}

// Accepts Han characters, both kana scripts, the listed marks and printable ASCII, then judges
// ASCII letters by whole runs. Full-width letters and digits are not among them and are reported.
void CheckJapaneseRow(const Row& r) {
    if (IsLanguageName(r.key)) return;
    // Includes the long vowel mark ー, the middle dot and 々, which lie outside the letter ranges
    // tested below. The full-width tilde is here and the ASCII one passes as printable, so both
    // "4～7" and "1~2" are accepted.
    static const std::set<char32_t> marks = {0x3001, 0x3002, 0xFF01, 0xFF1F, 0xFF1A, 0xFF08, 0xFF09,
                                             0xFF5E, 0x2026, 0xD7,   0x30FC, 0x30FB, 0x3005};
    for (char32_t c : r.t) {
        if (IsHan(c) || InRange(c, 0x3041, 0x3096) || InRange(c, 0x30A1, 0x30FA) || marks.count(c) ||
            IsAsciiPrintable(c))
            continue;
        r.Fault("character " + Hex(c) + " outside Japanese script and punctuation");
    }
    // One permitted word for each key, with its case: "tomo" passes in its row and "Tomo" does
    // not. The map allows the word but does not demand it; a demand has to come from a fixed row.
    static const std::map<std::string, std::string> latin = {
        {"setting_label_music", "BGM"},   {"setting_label_sound", "SE"},    {"GE_label_maxlevel", "LvMAX"},
        {"marketing_desc_410001", "CD"},  {"TaskDesc_number_label", "No"},  {"GE_button_watch", "AD"},
        {"machine_desc_fastbuild", "AD"}, {"reception_recruit_desc", "AD"}, {"tutorial_lumberjack_03", "lv"},
        {"ManagerName_510012", "tomo"},
    };
    for (const std::string& run : LatinRuns(r.t)) {
        auto it = latin.find(r.key);
        if (it == latin.end() || it->second != run) r.Fault("Latin letters \"" + run + "\"");
    }
    if (r.EndsInBlank() && r.key != "GE_tip_autoorder_finish") r.Fault("trailing blank");
    if (r.Has(0xA0)) r.Fault("no-break space");
}

// Hangul must be in whole syllables (0xAC00 to 0xD7A3). Separate jamo are reported, as are Han
// characters and full-width marks, so an ellipsis has to be written as three full stops.
void CheckKoreanRow(const Row& r) {
    if (IsLanguageName(r.key)) return;
    for (char32_t c : r.t) {
        if (InRange(c, 0xAC00, 0xD7A3) || IsAsciiPrintable(c)) continue;
        if (c == 0xD7 && r.key == "GE_tip_multiprofit") continue;
        r.Fault("character " + Hex(c) + " (Korean texts use Hangul and ASCII punctuation)");
    }
    static const std::map<std::string, std::string> latin = {
        {"setting_label_music", "BGM"}, {"tutorial_lumberjack_03", "lv"}, {"ManagerName_510002", "Partton"}};
    for (const std::string& run : LatinRuns(r.t)) {
        auto it = latin.find(r.key);
        if (it == latin.end() || it->second != run) r.Fault("Latin letters \"" + run + "\"");
    }
    // A name put in before a particle gets both forms of it, which read right after any name.
    static const std::map<char32_t, char32_t> pairs = {
        {U'을', U'를'}, {U'이', U'가'}, {U'은', U'는'}, {U'와', U'과'}};
    static const std::set<char32_t> second = {U'를', U'가', U'는', U'과'};
    for (size_t i = 0; i + 1 < r.t.size(); ++i) {
        // Looks at the character directly after a closing brace. A particle behind a blank or
        // another word is not examined.
        if (r.t[i] != U'}') continue;
        const char32_t p = r.t[i + 1];
        auto pair = pairs.find(p);
        if (pair != pairs.end()) {
            // For "을" the four characters wanted are "을(를)". If the text ends earlier, `compare`
            // uses what is left, finds it shorter and reports the row.
            const std::u32string want = {p, U'(', pair->second, U')'};
            // The comparison starts at the particle itself, which is part of `want`; starting one
            // further on would reject correct texts.
            if (r.t.compare(i + 1, 4, want) != 0) r.Fault("particle after a name needs its pair form");
        } else if (second.count(p) || p == U'로' ||
                   (p == U'으' && i + 2 < r.t.size() && r.t[i + 2] == U'로')) {
            // Reached when the text starts with the second form, or with "로" or "으로". For these no
            // spelling right after a placeholder is accepted, so the sentence has to be worded
            // another way.
            r.Fault("particle after a name needs its pair form");
        }
    }
    if (r.EndsInBlank() && r.key != "GE_tip_autoorder_finish") r.Fault("trailing blank");
}

// Rules Russian and Thai share: how the texts that English ends in a blank end here.
void CheckValueLabelEnds(const Row& r) {
    // The one row that must keep a trailing blank. `t.back()` below needs a non-empty text, which
    // CheckRows ensures before it calls the language checks.
    if (r.key == "GE_tip_autoorder_finish") {
        if (!r.EndsInBlank()) r.Fault("must end in a blank");
    } else if (r.EndsInBlank()) {
        r.Fault("trailing blank");
    }
    if (StartsWith(r.key, "BuffName_") && r.t.back() != U':') r.Fault("boost label must end at its colon");
    if ((r.key == "Event_text_shark_profit" || r.key == "Event_text_pig_profit") &&
        (r.t.back() == U':' || r.EndsInBlank()))
        r.Fault("ends with neither colon nor blank");
    if (r.key == "tutorial_free_trial" && r.t.back() != U'!') r.Fault("must end at its exclamation mark");
    // The character loops of both languages pass over the ellipsis and leave it to this line, so a
    // text with several of them gets one fault.
    if (r.Has(0x2026)) r.Fault("ellipsis character (three full stops here)");
}

// Stricter than StatedNumbers: the text must state the same numbers as English, as often as
// English does. The order is free: 4, 7 equals 7, 4, but 4, 4 does not equal 4.
void CheckNumbersAsEnglish(const Row& r) {
    std::vector<std::string> mine = Numbers(r.t), english = Numbers(r.e);
    // The strings sort as text, so "10" comes before "5". That does no harm, since both lists are
    // sorted in the same way and are compared for equality alone.
    std::sort(mine.begin(), mine.end());
    std::sort(english.begin(), english.end());
    if (mine != english) r.Fault("numbers differ from English");
}

void CheckRussianRow(const Row& r) {
    if (IsLanguageName(r.key)) return;
    for (char32_t c : r.t) {
        // Has its own message because "ё" lies outside the range accepted below and would
        // otherwise be reported as a foreign character, with no hint that "е" is wanted.
        if (c == U'ё' || c == U'Ё') {
            r.Fault("letter ё (е stands in its place)");
            continue;
        }
        // 0x0410 to 0x044F is the Russian alphabet from А to я without "ё". ASCII letters are
        // excluded explicitly, which also catches a Latin "a" or "c" that looks like its Cyrillic
        // twin.
        if (InRange(c, 0x0410, 0x044F) || IsAsciiDigit(c) || (IsAsciiPrintable(c) && !IsAsciiLetter(c)))
            continue;
        // Each of these characters is tied to the one row that needs it: no-break space,
        // zero-width space, long dash, № and ×. Using one in a further row means adding that row
        // here.
        if ((c == 0xA0 && r.key == "GE_tip_coming_soon") || (c == 0x200B && r.key == "tutorial_bubble_02") ||
            (c == 0x2014 && r.key == "tutorial_cutting_01") ||
            (c == 0x2116 && r.key == "TaskDesc_number_label") || (c == 0xD7 && r.key == "GE_tip_multiprofit"))
            continue;
        if (c == 0x2026) continue;  // reported with the line ends
        r.Fault(IsLatinLetter(c) ? "Latin letter" : "character " + Hex(c) + " outside the Russian text form");
    }
    CheckValueLabelEnds(r);
    CheckNumbersAsEnglish(r);
}

void CheckThaiRow(const Row& r) {
    if (IsLanguageName(r.key)) return;
    // Rows that may hold Latin letters, among them the managers' names, some of which are kept in
    // Latin script. The permission covers any ASCII letter in the row, not particular words.
    const bool latinRow = r.key == "forest_label_pertree" || r.key == "tutorial_lumberjack_03" ||
                          r.key == "Event_text_pig_profit" || StartsWith(r.key, "ManagerName_");
    for (size_t i = 0; i < r.t.size(); ++i) {
        const char32_t c = r.t[i];
        // The character before may itself be a mark: in "ที่" the tone mark follows a vowel mark,
        // which follows the consonant. A mark after a blank, a digit or a brace, or at the start,
        // has nothing to sit on.
        if (IsThaiMark(c) && (i == 0 || !IsThai(r.t[i - 1]))) r.Fault("Thai mark without its letter");
        // The vowel ำ must be the single character 0x0E33. The pair 0x0E4D and 0x0E32 looks the
        // same on the screen but would not compare equal to it.
        if (c == 0x0E4D && i + 1 < r.t.size() && r.t[i + 1] == 0x0E32)
            r.Fault("SARA AM written in two parts");
        if (c == U' ' && i + 1 < r.t.size() && r.t[i + 1] == U' ') r.Fault("two blanks in a row");
        if (IsThai(c) || IsAsciiDigit(c) || (IsAsciiPrintable(c) && !IsAsciiLetter(c))) continue;
        if (IsAsciiLetter(c) && latinRow) continue;
        if (c == 0xD7 && r.key == "GE_tip_multiprofit") continue;
        if (c == 0x2026) continue;  // reported with the line ends
        r.Fault(IsAsciiLetter(c) ? "Latin letter" : "character " + Hex(c) + " outside the Thai text form");
    }
    CheckValueLabelEnds(r);
    CheckNumbersAsEnglish(r);
}

void CheckArabicRow(const Row& r) {
    if (IsLanguageName(r.key)) return;
    for (size_t i = 0; i < r.t.size(); ++i) {
        const char32_t c = r.t[i];
        // Marks are handled first because they are no letters and would be reported at the end.
        // One mark may follow another, which allows a shadda with a kasra on the same letter.
        if (IsArabicMark(c)) {
            if (i == 0 || !(IsArabicLetter(r.t[i - 1]) || IsArabicMark(r.t[i - 1])))
                r.Fault("vowel mark without its letter");
            continue;
        }
        if (c == 0x060C) {
            // The end of the text counts as a missing blank, so a text cannot end in an Arabic
            // comma. Whether a blank stands before the comma is not examined.
            if (i + 1 >= r.t.size() || r.t[i + 1] != U' ') r.Fault("Arabic comma without a blank after it");
            continue;
        }
        // The ASCII comma and question mark are printable ASCII and would pass the test below, so
        // they have to be caught before it.
        if (c == U',') {
            r.Fault("ASCII comma (the Arabic comma stands here)");
            continue;
        }
        if (c == U'?') {
            r.Fault("ASCII question mark (the Arabic one stands here)");
            continue;
        }
        if (IsArabicLetter(c) || c == 0x061F || IsAsciiDigit(c) || (IsAsciiPrintable(c) && !IsAsciiLetter(c)))
            continue;
        // The one row in which a name is written in Latin letters.
        if (IsAsciiLetter(c) && r.key == "Event_text_shark_profit") continue;
        if (c == 0xD7 || c == 0x2026 || c == 0x200B) continue;
        r.Fault(IsAsciiLetter(c) ? "Latin letter"
                                 : "letter or character " + Hex(c) + " outside plain Arabic");
    }
    if (r.EndsInBlank()) r.Fault("trailing blank");
    // Both sides are yes or no: a question mark that is missing and one that is added are faults,
    // while the number of question marks makes no difference.
    if (r.Has(U'؟') != (r.e.find(U'?') != std::u32string::npos))
        r.Fault("Arabic question mark exactly where English asks");
    CheckNumbersAsEnglish(r);
}

// For rows kept in English there is nothing to check here, and their Latin letters would fail the
// loop. For translated rows the character rule, the end rules and the comparison of numbers apply.
void CheckHindiRow(const Row& r) {
    if (!IsHindiRow(r.key)) return;  // held to the English text above
    for (char32_t c : r.t) {
        if (IsDevanagari(c) || IsAsciiDigit(c) || (IsAsciiPrintable(c) && !IsAsciiLetter(c))) continue;
        if (IsAsciiLetter(c) && r.key == "ManagerName_510005") continue;
        if (c == 0xA0 && r.key == "GE_tip_coming_soon") continue;
        r.Fault(IsAsciiLetter(c) ? "Latin letter"
                                 : "character " + Hex(c) + " outside the Devanagari text form");
    }
    // Exactly two no-break spaces and no ordinary blank. A translation of this row with another
    // number of words needs a change here.
    if (r.key == "GE_tip_coming_soon" && (std::count(r.t.begin(), r.t.end(), U'\u00a0') != 2 || r.Has(U' ')))
        r.Fault("three words joined by two no-break spaces");
    if (r.key == "GE_tip_autoorder_finish") {
        // An ordinary blank is demanded, whereas EndsInBlank would also accept a no-break space.
        if (r.t.back() != U' ') r.Fault("must end in a blank");
    } else if (r.EndsInBlank()) {
        r.Fault("trailing blank");
    }
    if (StartsWith(r.key, "BuffName_") && r.t.back() != U':') r.Fault("boost label must end at its colon");
    CheckNumbersAsEnglish(r);
}

// Translations stay close to the English length, so they fit the boxes laid out for it.
void CheckLength(const Row& r) {
    // The other scripts are left out, as their characters differ too much from Latin ones in width
    // and in meaning carried for a count to compare.
    if (!(IsLatinCode(r.code) || r.code == "ru") || IsLanguageName(r.key)) return;
    // Lengths are in code points. For an English text of 10 characters, 28 are allowed and 29 are
    // reported. The added 8 matters for short labels: a text of 2 characters may grow to 12, not
    // just to 4.
    if (r.t.size() > 2 * r.e.size() + 8)
        r.Fault("text of " + std::to_string(r.t.size()) + " characters, English " +
                std::to_string(r.e.size()));
}

}  // namespace

const std::vector<std::string>& CheckedCodes() {
    // English is absent because it is the measure for the others. A new language needs its code
    // here, a table in MakeTable and, for its script, a check called from CheckRows.
    static const std::vector<std::string> codes = {"de", "es",      "fr", "it", "pt", "id", "vi", "tr",
                                                   "zh", "zh-Hant", "ja", "ko", "ru", "th", "ar", "hindi"};
    return codes;
}

namespace {

// Gives the tables one common function type, so that the map in MakeTable can hold a pointer to
// the right instance for each class.
template <class T>
std::unique_ptr<Brenlow::Res::LangFileTable> Make() {
    return std::make_unique<T>();
}

std::unique_ptr<Brenlow::Res::LangFileTable> MakeTable(const std::string& code) {
    using namespace Brenlow::Res;
    using Factory = std::unique_ptr<LangFileTable> (*)();
    // Holds functions and not tables, so a lookup builds the one table asked for. "en" has to be
    // among them, since CheckRows loads it as the measure.
    static const std::map<std::string, Factory> tables = {
        {"en", Make<LangEN>}, {"de", Make<LangDE>},           {"es", Make<LangES>},
        {"fr", Make<LangFR>}, {"it", Make<LangIT>},           {"pt", Make<LangPT>},
        {"id", Make<LangID>}, {"vi", Make<LangVI>},           {"tr", Make<LangTR>},
        {"zh", Make<LangZH>}, {"zh-Hant", Make<LangZH_HANT>}, {"ja", Make<LangJA>},
        {"ko", Make<LangKO>}, {"ru", Make<LangRU>},           {"th", Make<LangTH>},
        {"ar", Make<LangAR>}, {"hindi", Make<LangHINDI>},
    };
    auto it = tables.find(code);
    // An unknown code gives null, which LoadRows turns into an empty list.
    return it == tables.end() ? nullptr : it->second();
}

}  // namespace

// Returns the texts in the order of LangTextKey::All. A key without a text is left out rather than
// given an empty one, so CheckRows can tell a missing row from an empty text. A text stored under
// a key outside that list does not appear at all.
Rows LoadRows(const std::string& code) {
    Rows rows;
    const auto table = MakeTable(code);
    if (!table) return rows;
    for (std::string_view key : LangTextKey::All) {
        const std::string* text = table->GetText(std::string(key));
        if (text) rows.emplace_back(std::string(key), *text);
    }
    return rows;
}

// `rows` is a parameter, so a caller can also pass altered rows and see which faults they bring.
// English is loaded from its own table in any case.
std::vector<std::string> CheckRows(const std::string& code, const Rows& rows) {
    std::vector<std::string> faults;
    const Rows english = LoadRows("en");
    std::map<std::string, std::string> en(english.begin(), english.end());
    std::map<std::string, std::string> mine;
    for (const auto& [key, text] : rows) {
        // When a key comes twice, `emplace` keeps the first text. The later one is reported as a
        // double but its content is not checked.
        if (!mine.emplace(key, text).second) faults.push_back(code + " " + key + ": key held twice");
        if (!en.count(key)) faults.push_back(code + " " + key + ": key English lacks");
    }
    for (const auto& [key, text] : en)
        if (!mine.count(key)) faults.push_back(code + " " + key + ": key missing");
    // Compares the number of rows as given, doubles included, so this can add a second fault to a
    // missing, added or doubled key. The "*" stands where a key would be, as the fault belongs to
    // the whole table.
    if (rows.size() != english.size())
        faults.push_back(code + " *: " + std::to_string(rows.size()) + " rows, " +
                         std::to_string(english.size()) + " expected");

    // Filled for traditional Chinese alone. If "zh" lacks a key, the lookup below gives an empty
    // text, and the traditional row is reported unless its wording is fixed exactly.
    std::map<std::string, std::string> simplified;
    if (code == "zh-Hant")
        for (const auto& [key, text] : LoadRows("zh")) simplified.emplace(key, text);

    for (const auto& [key, text] : mine) {
        auto e = en.find(key);
        // A key unknown to English was reported above, and without an English text there is
        // nothing to compare it with.
        if (e == en.end()) continue;
        bool ok = true, okEn = true;
        const std::u32string t = Decode(text, ok), et = Decode(e->second, okEn);
        if (!ok) {
            faults.push_back(code + " " + key + ": not valid UTF-8");
            // The row rules would work on a text cut off at the bad byte and report misleading
            // faults, so the decoding fault stands alone.
            continue;
        }
        // The order follows the fields of Row, and several neighbours have the same type, so a
        // swap of two arguments would compile. `faults` is bound by reference and receives the
        // results.
        const Row r{code, key, text, t, e->second, et, faults};
        CheckCommonRow(r);
        // The checks below read `t.back()`, which is undefined for an empty text; CheckCommonRow
        // has already reported it.
        if (t.empty()) continue;
        if (IsLatinCode(code)) CheckLatinRow(r);
        if (code == "zh" || code == "zh-Hant") CheckChineseRow(r, simplified[key]);
        if (code == "ja") CheckJapaneseRow(r);
        if (code == "ko") CheckKoreanRow(r);
        if (code == "ru") CheckRussianRow(r);
        if (code == "th") CheckThaiRow(r);
        if (code == "ar") CheckArabicRow(r);
        if (code == "hindi") CheckHindiRow(r);
        CheckLength(r);
    }

    // Runs after the row rules and independently of them, so a row can be reported both for its
    // characters and for its wording.
    for (const FixedRow& f : kFixedRows) {
        if (f.code != code) continue;
        auto it = mine.find(f.key);
        // A fixed row whose key the table lacks adds no fault of its own here.
        if (it == mine.end()) continue;
        const std::string& t = it->second;
        // `t == f.text` compares contents, since one side is a std::string. Holds is the remaining
        // case, so a new kind of match would be treated as Holds until it is added here and in the
        // message below.
        const bool ok = f.match == Match::Exact    ? t == f.text
                        : f.match == Match::Begins ? StartsWith(t, f.text)
                                                   : t.find(f.text) != std::string::npos;
        if (!ok)
            faults.push_back(code + " " + f.key + ": fixed row " +
                             (f.match == Match::Exact    ? "is \""
                              : f.match == Match::Begins ? "begins \""
                                                         : "holds \"") +
                             f.text + "\"");
    }
    if (code == "hindi") {
        // Counts the English keys that IsHindiRow accepts, so it tests the lists in that function
        // and not the Hindi texts. A misspelt key in the list matches no English row and lowers
        // the count; a new English key with a listed prefix raises it to 161.
        size_t translated = 0;
        for (const auto& [key, text] : en) translated += IsHindiRow(key);
        if (translated != 160)
            faults.push_back("hindi *: " + std::to_string(translated) + " Devanagari rows, 160 expected");
    }
    return faults;
}

}  // namespace LangTableCheck
