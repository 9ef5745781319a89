/*
 * Gives the rows of the language tables compile-time names, so a misspelled constant stops the
 * build where a misspelled string would become a failed lookup at run time. A constant is handed
 * to a table's GetText or HasText, which matches it against the keys of the file character by
 * character, capitals included. Count and All turn the same constants into a list that can be
 * walked. Nothing here changes at run time, so reads need no set-up and no locking. A new key has
 * to be entered in four places: as a constant, in All, in Count and in the table files.
 */
#pragma once

#include <array>
#include <string_view>

// The text keys, one constant per key, each holding the key itself (`ui_GE_text_confirm` holds
// "GE_text_confirm"). Every language table holds exactly these keys, in the order of `All`.
struct LangTextKey {
    // The constants are const char*, so == between two of them compares addresses; wrap one side
    // in std::string_view to compare the text. GetText and HasText take a std::string, so passing
    // a constant builds a temporary. The pointer that GetText returns refers to the table's own
    // row and not to that temporary, so it may be used after the call.
    static constexpr const char* ui_mine_label_cave_capacity = "mine_label_cave_capacity";
    // Its counterpart GE_button_watch stands more than 300 rows further down, and
    // manager_button_putoff and manager_button_puton are over 100 apart. Position follows the
    // tables and not the meaning, so search for a key's words before adding one: the row may exist
    // already.
    static constexpr const char* ui_GE_button_notwatch = "GE_button_notwatch";
    // The BuffName_ keys join two words, but not every pair exists. Planter and harvest have
    // worker, profit and speed; cutting and peeling have profit and speed; carrier has worker;
    // forklift and logtruck have capacity; porter has speed; machine has upgrade. A key put
    // together at run time can therefore miss: BuffName_cutting_worker is not a key.
    static constexpr const char* ui_BuffName_planter_worker = "BuffName_planter_worker";
    // Three spellings stand side by side: Task_ (text_unfinished, text_reward, btn_goto), task_
    // (title, text_intro01) and TaskDesc_. Lookup is by exact characters, so "Task_text_reward"
    // finds its row and "task_text_reward" does not.
    static constexpr const char* ui_Task_text_unfinished = "Task_text_unfinished";
    // The numbers 01 to 07 all exist but are listed as 07, 01, 02, 05, 06, 03, 04, with
    // GE_text_gembuy after 05. Reach a step by its number and not by taking the next entry of All:
    // the entry after tutorial_task_07 is tutorial_task_01.
    static constexpr const char* ui_tutorial_task_07 = "tutorial_task_07";
    static constexpr const char* ui_tutorial_task_01 = "tutorial_task_01";
    static constexpr const char* ui_tutorial_task_02 = "tutorial_task_02";
    static constexpr const char* ui_tutorial_task_05 = "tutorial_task_05";
    static constexpr const char* ui_GE_text_gembuy = "GE_text_gembuy";
    static constexpr const char* ui_tutorial_task_06 = "tutorial_task_06";
    static constexpr const char* ui_tutorial_task_03 = "tutorial_task_03";
    static constexpr const char* ui_tutorial_task_04 = "tutorial_task_04";
    static constexpr const char* ui_mine_text_maxlevel = "mine_text_maxlevel";
    static constexpr const char* ui_shop_label_gacha = "shop_label_gacha";
    static constexpr const char* ui_shop_title_shop = "shop_title_shop";
    // Adding "_none" to this key does not give the related one below, because the middle word
    // changes too, from label to tip.
    static constexpr const char* ui_shop_label_videoleft = "shop_label_videoleft";
    static constexpr const char* ui_shop_tip_videoleft_none = "shop_tip_videoleft_none";
    // Two titles, wait and order, stand beside a single description, skip_desc_video. Swapping
    // title for desc in a title key gives skip_desc_wait or skip_desc_order, and neither is a key.
    static constexpr const char* ui_skip_title_wait = "skip_title_wait";
    static constexpr const char* ui_skip_desc_video = "skip_desc_video";
    static constexpr const char* ui_skip_title_order = "skip_title_order";
    // This key begins with the whole of another one, gacha_button_skip. A table compares complete
    // keys and keeps them apart, but a text search or a replace on the shorter key also hits this
    // one.
    static constexpr const char* ui_gacha_button_skipall = "gacha_button_skipall";
    static constexpr const char* ui_gacha_label_new = "gacha_label_new";
    static constexpr const char* ui_reception_label_servingpage = "reception_label_servingpage";
    static constexpr const char* ui_GE_label_reward = "GE_label_reward";
    static constexpr const char* ui_Task_text_reward = "Task_text_reward";
    // The series starts at 02 here; tutorial_start_01 follows several rows later, right after
    // tutorial_finish_01. The first row met in a walk through All is thus not the one with the
    // lowest number.
    static constexpr const char* ui_tutorial_start_02 = "tutorial_start_02";
    static constexpr const char* ui_tutorial_start_03 = "tutorial_start_03";
    // Here the thing that is short comes before "insufficient". In GE_text_insufficient_gem,
    // manager_text_insufficient_card and manager_text_insufficient_token it comes after, so one
    // pattern does not fit all four.
    static constexpr const char* ui_mine_text_ore_insufficient = "mine_text_ore_insufficient";
    static constexpr const char* ui_collection_label_manager = "collection_label_manager";
    // The normalprofit, doubleprofit and tripleprofit buttons are entries 29, 255 and 291 of All,
    // counted from zero. They share a prefix and no fixed distance, so pick one by its constant
    // and never by an offset from another.
    static constexpr const char* ui_offline_button_normalprofit = "offline_button_normalprofit";
    // The Event_ keys follow no single pattern. Pig, shark, instantgrow and thirsty each have a
    // title; the texts of the first three end in 01, while that of thirsty has no number. Pig and
    // shark add a _profit text. The welcome and decline buttons name no event, but thirsty has a
    // button key of its own, Event_btn01_thirsty. Code that builds these keys from an event's name
    // needs a case for each difference.
    static constexpr const char* ui_Event_btn_welcome = "Event_btn_welcome";
    static constexpr const char* ui_reception_label_lumbertag = "reception_label_lumbertag";
    static constexpr const char* ui_mine_cave_copper = "mine_cave_copper";
    static constexpr const char* ui_tutorial_finish_01 = "tutorial_finish_01";
    static constexpr const char* ui_tutorial_start_01 = "tutorial_start_01";
    static constexpr const char* ui_setting_label_music = "setting_label_music";
    // The time units differ by prefix: planter has persecond, perminute and perhour, harvest has
    // just persecond and peeling just perminute. Changing the unit of a shown rate may therefore
    // need a new row in every table, as harvest_label_perminute does not exist.
    static constexpr const char* ui_peeling_label_perminute = "peeling_label_perminute";
    // Sixteen keys add a language to setting_button_language, and the bare key is a row of its
    // own. The endings are not the table codes of Lang: this one ends in indonesian where the code
    // is "id", so going from one to the other needs a mapping. Lang also has a code for Hindi,
    // which has no key here.
    static constexpr const char* ui_setting_button_language_indonesian = "setting_button_language_indonesian";
    static constexpr const char* ui_offline_desc_manager = "offline_desc_manager";
    static constexpr const char* ui_planter_label_persecond = "planter_label_persecond";
    static constexpr const char* ui_Event_title_pig = "Event_title_pig";
    static constexpr const char* ui_reception_label_proc_product = "reception_label_proc_product";
    static constexpr const char* ui_BuffName_machine_upgrade = "BuffName_machine_upgrade";
    static constexpr const char* ui_setting_button_language_jianzhong = "setting_button_language_jianzhong";
    static constexpr const char* ui_mine_tip_onclick_trainout = "mine_tip_onclick_trainout";
    // GE_tip_full, mine_text_full and reception_desc_full are three separate rows, and so are
    // GE_label_maxlevel and mine_text_maxlevel. Rewording one translation leaves the others as
    // they were, so a change meant for all of them must be made in each row.
    static constexpr const char* ui_GE_tip_full = "GE_tip_full";
    static constexpr const char* ui_mine_text_full = "mine_text_full";
    // The GE_name_ keys are spread over nearly the whole list, and some differ by little, such as
    // growingtree and growntree, or free and gacha_free. The compiler accepts either of two such
    // constants, so a mix-up shows up only as a wrong text on screen.
    static constexpr const char* ui_GE_name_lumber = "GE_name_lumber";
    // This key and manager_desc_offine end in "offine", while the keys that begin with offline_
    // have an l. The characters are the key: a lookup of manager_name_offline finds no row.
    // Changing the spelling means changing the string here and the row in every table in one step.
    static constexpr const char* ui_manager_name_offine = "manager_name_offine";
    static constexpr const char* ui_GE_tip_autoorder_finish = "GE_tip_autoorder_finish";
    // Exit has a title, a description and a button under lobby_, whereas comment has a description
    // and a button but no title. Code that fills a dialog from the shared ending finds no row for
    // lobby_title_comment.
    static constexpr const char* ui_lobby_title_exit = "lobby_title_exit";
    static constexpr const char* ui_reception_desc_remain = "reception_desc_remain";
    static constexpr const char* ui_BuffName_harvest_profit = "BuffName_harvest_profit";
    static constexpr const char* ui_setting_button_language_fanti = "setting_button_language_fanti";
    static constexpr const char* ui_reception_button_recruit = "reception_button_recruit";
    static constexpr const char* ui_setting_button_language_thai = "setting_button_language_thai";
    static constexpr const char* ui_reception_label_pricetag = "reception_label_pricetag";
    // Filtering All by "setting_button_" gives the language names along with service, comment,
    // policy and feedback. With "setting_button_language_", trailing underscore included, the
    // filter gives the sixteen language names and leaves out the bare setting_button_language.
    static constexpr const char* ui_setting_button_service = "setting_button_service";
    static constexpr const char* ui_lobby_button_stay = "lobby_button_stay";
    // Coin, gem and cash each have a GE_title_need key, but just coin has the matching
    // GE_text_need key. For gem there is GE_text_insufficient_gem, so the text cannot be found by
    // swapping title for text.
    static constexpr const char* ui_GE_title_needcoin = "GE_title_needcoin";
    static constexpr const char* ui_tutorial_speedup_01 = "tutorial_speedup_01";
    static constexpr const char* ui_GE_name_train = "GE_name_train";
    static constexpr const char* ui_shop_label_manager = "shop_label_manager";
    static constexpr const char* ui_manager_text_insufficient_card = "manager_text_insufficient_card";
    static constexpr const char* ui_GE_name_token = "GE_name_token";
    static constexpr const char* ui_Event_title_instantgrow = "Event_title_instantgrow";
    // The number alone does not name a row: 410001 to 410003 occur under marketing_name_,
    // marketing_desc_ and miner_name_. Keep the prefix with the number wherever a key is stored or
    // compared.
    static constexpr const char* ui_marketing_name_410003 = "marketing_name_410003";
    static constexpr const char* ui_marketing_name_410002 = "marketing_name_410002";
    static constexpr const char* ui_mine_button_load = "mine_button_load";
    static constexpr const char* ui_marketing_name_410001 = "marketing_name_410001";
    static constexpr const char* ui_mine_label_miner_speed = "mine_label_miner_speed";
    static constexpr const char* ui_planter_label_gold = "planter_label_gold";
    static constexpr const char* ui_Event_text_shark_profit = "Event_text_shark_profit";
    // Entry 73 of All shares its prefix with TaskDesc_01 to TaskDesc_13 but ends in a word. Code
    // that reads a number after "TaskDesc_" has to skip it, and a count of rows by that prefix
    // gives 14, not 13.
    static constexpr const char* ui_TaskDesc_number_label = "TaskDesc_number_label";
    // Nine numbers exist: 320011 to 320013, 320021 to 320023 and 320031 to 320033. Counting up by
    // one from 320011 leaves the keys after 320013, so a loop has to step the last two digits
    // separately or take its numbers from a list.
    static constexpr const char* ui_product_name_320023 = "product_name_320023";
    static constexpr const char* ui_setting_button_language_russian = "setting_button_language_russian";
    static constexpr const char* ui_product_name_320021 = "product_name_320021";
    static constexpr const char* ui_stats_label_treecount = "stats_label_treecount";
    static constexpr const char* ui_product_name_320022 = "product_name_320022";
    // The numbers 01 to 06 all exist, listed downwards with the tutorial_lumberjack_ rows in
    // between. tutorial_peeling_popup_01 begins with the same characters, so counting rows by the
    // prefix "tutorial_peeling_" gives 7 and not 6. The tutorial_cutting_ rows behave alike: five
    // numbered ones and a popup give 6.
    static constexpr const char* ui_tutorial_peeling_06 = "tutorial_peeling_06";
    static constexpr const char* ui_tutorial_peeling_05 = "tutorial_peeling_05";
    static constexpr const char* ui_tutorial_lumberjack_03 = "tutorial_lumberjack_03";
    static constexpr const char* ui_tutorial_peeling_04 = "tutorial_peeling_04";
    static constexpr const char* ui_tutorial_lumberjack_02 = "tutorial_lumberjack_02";
    static constexpr const char* ui_tutorial_lumberjack_01 = "tutorial_lumberjack_01";
    static constexpr const char* ui_tutorial_peeling_03 = "tutorial_peeling_03";
    static constexpr const char* ui_tutorial_peeling_02 = "tutorial_peeling_02";
    static constexpr const char* ui_tutorial_peeling_01 = "tutorial_peeling_01";
    static constexpr const char* ui_mine_cave_iron = "mine_cave_iron";
    static constexpr const char* ui_forest_label_deploy = "forest_label_deploy";
    // Numbers 300001 to 300003 have a name and no description under the same number;
    // machine_desc_fastbuild is a single row that belongs to no number.
    static constexpr const char* ui_machine_name_300002 = "machine_name_300002";
    // Arrival, departure and transporting share the prefix mine_text_train_, but
    // mine_text_order_delivered does not. A filter on that prefix therefore gives three rows and
    // misses the delivered one.
    static constexpr const char* ui_mine_text_train_arrival = "mine_text_train_arrival";
    static constexpr const char* ui_machine_name_300001 = "machine_name_300001";
    static constexpr const char* ui_GE_name_factory = "GE_name_factory";
    static constexpr const char* ui_setting_button_language_turkish = "setting_button_language_turkish";
    static constexpr const char* ui_machine_name_300003 = "machine_name_300003";
    static constexpr const char* ui_GE_name_peeling = "GE_name_peeling";
    static constexpr const char* ui_stats_label_treetype = "stats_label_treetype";
    static constexpr const char* ui_tutorial_planter_01 = "tutorial_planter_01";
    static constexpr const char* ui_GE_text_upgrade = "GE_text_upgrade";
    static constexpr const char* ui_tutorial_planter_02 = "tutorial_planter_02";
    static constexpr const char* ui_forest_label_pertree = "forest_label_pertree";
    static constexpr const char* ui_Event_text_pig_profit = "Event_text_pig_profit";
    static constexpr const char* ui_product_name_320031 = "product_name_320031";
    static constexpr const char* ui_product_name_320032 = "product_name_320032";
    static constexpr const char* ui_product_name_320033 = "product_name_320033";
    static constexpr const char* ui_reception_button_reward = "reception_button_reward";
    // The _label_ endings vary by prefix. Planter, harvest and peeling have speed, next and gold;
    // cutting has speed and produce; carrier has just speed, and machine just next. A panel shared
    // between them cannot assume that swapping the prefix gives a key: cutting_label_next does not
    // exist.
    static constexpr const char* ui_cutting_label_speed = "cutting_label_speed";
    static constexpr const char* ui_product_label_pricetag = "product_label_pricetag";
    static constexpr const char* ui_reception_desc_timer = "reception_desc_timer";
    static constexpr const char* ui_GE_name_coin = "GE_name_coin";
    static constexpr const char* ui_reception_label_storage_percentage = "reception_label_storage_percentage";
    static constexpr const char* ui_offline_title_welcomeback = "offline_title_welcomeback";
    static constexpr const char* ui_GE_name_growingtree = "GE_name_growingtree";
    static constexpr const char* ui_machine_popup_limit = "machine_popup_limit";
    static constexpr const char* ui_manager_order_rent = "manager_order_rent";
    // 230001 and 230002 return under reception_storage_, so the same number leads to two rows with
    // different texts. Swapping the prefix works in both directions for these two numbers.
    static constexpr const char* ui_cutting_name_230002 = "cutting_name_230002";
    static constexpr const char* ui_GE_title_needgem = "GE_title_needgem";
    static constexpr const char* ui_setting_button_language_vietnamese = "setting_button_language_vietnamese";
    static constexpr const char* ui_Event_btn_decline = "Event_btn_decline";
    static constexpr const char* ui_cutting_name_230001 = "cutting_name_230001";
    static constexpr const char* ui_machine_title_build = "machine_title_build";
    static constexpr const char* ui_setting_button_language = "setting_button_language";
    static constexpr const char* ui_GE_tip_miner = "GE_tip_miner";
    static constexpr const char* ui_BuffName_cutting_profit = "BuffName_cutting_profit";
    static constexpr const char* ui_reception_desc_noguest = "reception_desc_noguest";
    // The ending prior occurs with desc, button and label. The middle word is the one thing that
    // separates the three rows, so a wrong one still compiles and shows another row's text.
    static constexpr const char* ui_reception_desc_prior = "reception_desc_prior";
    static constexpr const char* ui_GE_name_logtruck = "GE_name_logtruck";
    // Numbers 410001 to 410008 all exist here, while the marketing_ keys stop at 410003. 410004 is
    // thus a valid miner name, but marketing_name_410004 is not a key.
    static constexpr const char* ui_miner_name_410007 = "miner_name_410007";
    static constexpr const char* ui_forest_label_planting = "forest_label_planting";
    static constexpr const char* ui_miner_name_410008 = "miner_name_410008";
    static constexpr const char* ui_tutorial_peeling_popup_01 = "tutorial_peeling_popup_01";
    static constexpr const char* ui_miner_name_410003 = "miner_name_410003";
    static constexpr const char* ui_Event_title_thirsty = "Event_title_thirsty";
    static constexpr const char* ui_miner_name_410004 = "miner_name_410004";
    static constexpr const char* ui_miner_name_410005 = "miner_name_410005";
    static constexpr const char* ui_miner_name_410006 = "miner_name_410006";
    static constexpr const char* ui_miner_name_410001 = "miner_name_410001";
    static constexpr const char* ui_miner_name_410002 = "miner_name_410002";
    static constexpr const char* ui_setting_title = "setting_title";
    static constexpr const char* ui_task_title = "task_title";
    static constexpr const char* ui_GE_tip_multiprofit = "GE_tip_multiprofit";
    static constexpr const char* ui_Event_text_pig01 = "Event_text_pig01";
    static constexpr const char* ui_GE_name_reception = "GE_name_reception";
    static constexpr const char* ui_gacha_text_congrats = "gacha_text_congrats";
    static constexpr const char* ui_GE_name_track = "GE_name_track";
    static constexpr const char* ui_setting_button_language_korean = "setting_button_language_korean";
    static constexpr const char* ui_GE_text_manager_hire = "GE_text_manager_hire";
    static constexpr const char* ui_GE_name_wood = "GE_name_wood";
    // The second tip is listed before the first, with a button key between them.
    // mine_tip_cant_unlock has no number and is not part of this pair.
    static constexpr const char* ui_mine_tip_locked_02 = "mine_tip_locked_02";
    static constexpr const char* ui_mine_button_speedup_transport = "mine_button_speedup_transport";
    static constexpr const char* ui_mine_tip_locked_01 = "mine_tip_locked_01";
    static constexpr const char* ui_BuffName_harvest_worker = "BuffName_harvest_worker";
    static constexpr const char* ui_planter_label_perhour = "planter_label_perhour";
    static constexpr const char* ui_product_label_material = "product_label_material";
    // The number has two digits, and 01 to 13 all exist. "TaskDesc_" + std::to_string(12) gives
    // this key, but the same code with 9 gives TaskDesc_9, which is not a key; it has to be padded
    // to TaskDesc_09. Try such code with a number below ten, because 10 to 13 work without the
    // padding.
    static constexpr const char* ui_TaskDesc_12 = "TaskDesc_12";
    // An ending of 01 does not promise an 02. This key stands alone, and so do tutorial_finish_01,
    // tutorial_speedup_01 and the two tutorial popup keys. A loop that shows steps until a lookup
    // fails stops after one step for them.
    static constexpr const char* ui_progress_condition_01 = "progress_condition_01";
    static constexpr const char* ui_TaskDesc_13 = "TaskDesc_13";
    static constexpr const char* ui_TaskDesc_10 = "TaskDesc_10";
    static constexpr const char* ui_TaskDesc_11 = "TaskDesc_11";
    // In reception_recruit_title and reception_recruit_desc the kind of text stands last, while in
    // lobby_title_exit it is in the middle. In setting_title, task_title and planter_title nothing
    // follows it either. Splitting a key at its underscores therefore does not give the kind at a
    // fixed place.
    static constexpr const char* ui_reception_recruit_title = "reception_recruit_title";
    static constexpr const char* ui_Event_title_shark = "Event_title_shark";
    static constexpr const char* ui_tutorial_manager_02 = "tutorial_manager_02";
    static constexpr const char* ui_tutorial_manager_01 = "tutorial_manager_01";
    static constexpr const char* ui_TaskDesc_09 = "TaskDesc_09";
    static constexpr const char* ui_TaskDesc_07 = "TaskDesc_07";
    static constexpr const char* ui_TaskDesc_08 = "TaskDesc_08";
    static constexpr const char* ui_TaskDesc_05 = "TaskDesc_05";
    static constexpr const char* ui_mine_tip_load_onclick_trainfull = "mine_tip_load_onclick_trainfull";
    static constexpr const char* ui_TaskDesc_06 = "TaskDesc_06";
    static constexpr const char* ui_TaskDesc_03 = "TaskDesc_03";
    static constexpr const char* ui_TaskDesc_04 = "TaskDesc_04";
    static constexpr const char* ui_TaskDesc_01 = "TaskDesc_01";
    static constexpr const char* ui_TaskDesc_02 = "TaskDesc_02";
    static constexpr const char* ui_marketing_desc_410002 = "marketing_desc_410002";
    static constexpr const char* ui_marketing_desc_410003 = "marketing_desc_410003";
    static constexpr const char* ui_GE_name_lumberjack = "GE_name_lumberjack";
    static constexpr const char* ui_GE_label_maxlevel = "GE_label_maxlevel";
    static constexpr const char* ui_marketing_desc_410001 = "marketing_desc_410001";
    static constexpr const char* ui_reception_desc_full = "reception_desc_full";
    static constexpr const char* ui_forest_label_averagetime = "forest_label_averagetime";
    static constexpr const char* ui_GE_name_planter = "GE_name_planter";
    static constexpr const char* ui_GE_name_free = "GE_name_free";
    static constexpr const char* ui_lobby_label_loading = "lobby_label_loading";
    static constexpr const char* ui_setting_button_language_spanish = "setting_button_language_spanish";
    static constexpr const char* ui_tutorial_unlock_not = "tutorial_unlock_not";
    static constexpr const char* ui_harvest_label_next = "harvest_label_next";
    static constexpr const char* ui_manager_button_gogacha = "manager_button_gogacha";
    static constexpr const char* ui_GE_label_capacityup = "GE_label_capacityup";
    static constexpr const char* ui_BuffName_harvest_speed = "BuffName_harvest_speed";
    // Numbers 180001 to 180003 have a description, but there is no GachaName_ key for them, unlike
    // the managers, whose names and descriptions share their numbers.
    static constexpr const char* ui_GachaDesc_180003 = "GachaDesc_180003";
    static constexpr const char* ui_BuffName_cutting_speed = "BuffName_cutting_speed";
    static constexpr const char* ui_GachaDesc_180002 = "GachaDesc_180002";
    static constexpr const char* ui_GachaDesc_180001 = "GachaDesc_180001";
    static constexpr const char* ui_BuffName_carrier_worker = "BuffName_carrier_worker";
    static constexpr const char* ui_GE_name_fame = "GE_name_fame";
    static constexpr const char* ui_tutorial_cutting_popup_01 = "tutorial_cutting_popup_01";
    static constexpr const char* ui_lobby_button_comment = "lobby_button_comment";
    static constexpr const char* ui_BuffName_peeling_profit = "BuffName_peeling_profit";
    // Numbers 510001 to 510014 exist without a gap both here and under ManagerDesc_, so a number
    // that has a name has a description too. The two families are listed in different orders: for
    // 510014 they stand at 199 and 318 in All, 119 apart, but for 510001 at 231 and 349, 118
    // apart. Go from name to description by the number in the key and not by an offset.
    static constexpr const char* ui_ManagerName_510014 = "ManagerName_510014";
    static constexpr const char* ui_progress_desc_cantbuild = "progress_desc_cantbuild";
    static constexpr const char* ui_GE_reset_redeem = "GE_reset_redeem";
    static constexpr const char* ui_ManagerName_510012 = "ManagerName_510012";
    static constexpr const char* ui_GE_tip_norecruit = "GE_tip_norecruit";
    static constexpr const char* ui_ManagerName_510013 = "ManagerName_510013";
    static constexpr const char* ui_ManagerName_510010 = "ManagerName_510010";
    static constexpr const char* ui_ManagerName_510011 = "ManagerName_510011";
    // Numbers 01 to 11 all exist, listed in three groups: 06 down to 01, 09 down to 07, then 11
    // and 10. The leading zero makes sorting by text the same as sorting by number; without it, 10
    // would sort before 2. Keep two digits when a step is added.
    static constexpr const char* ui_tutorial_reception_06 = "tutorial_reception_06";
    static constexpr const char* ui_tutorial_reception_05 = "tutorial_reception_05";
    static constexpr const char* ui_tutorial_reception_04 = "tutorial_reception_04";
    static constexpr const char* ui_tutorial_reception_03 = "tutorial_reception_03";
    static constexpr const char* ui_tutorial_reception_02 = "tutorial_reception_02";
    static constexpr const char* ui_tutorial_reception_01 = "tutorial_reception_01";
    static constexpr const char* ui_BuffName_forklift_capacity = "BuffName_forklift_capacity";
    static constexpr const char* ui_manager_button_putoff = "manager_button_putoff";
    static constexpr const char* ui_manager_label_skins = "manager_label_skins";
    static constexpr const char* ui_Event_text_instantgrow01 = "Event_text_instantgrow01";
    static constexpr const char* ui_Event_btn01_thirsty = "Event_btn01_thirsty";
    static constexpr const char* ui_tutorial_reception_09 = "tutorial_reception_09";
    static constexpr const char* ui_tutorial_reception_08 = "tutorial_reception_08";
    static constexpr const char* ui_tutorial_reception_07 = "tutorial_reception_07";
    static constexpr const char* ui_GE_title_manager_hire = "GE_title_manager_hire";
    static constexpr const char* ui_reception_label_ongoing = "reception_label_ongoing";
    static constexpr const char* ui_ManagerName_510009 = "ManagerName_510009";
    static constexpr const char* ui_reception_button_refuse = "reception_button_refuse";
    static constexpr const char* ui_ManagerName_510007 = "ManagerName_510007";
    static constexpr const char* ui_ManagerName_510008 = "ManagerName_510008";
    static constexpr const char* ui_ManagerName_510005 = "ManagerName_510005";
    static constexpr const char* ui_ManagerName_510006 = "ManagerName_510006";
    static constexpr const char* ui_ManagerName_510003 = "ManagerName_510003";
    static constexpr const char* ui_ManagerName_510004 = "ManagerName_510004";
    static constexpr const char* ui_ManagerName_510001 = "ManagerName_510001";
    static constexpr const char* ui_ManagerName_510002 = "ManagerName_510002";
    static constexpr const char* ui_collection_button_gohire = "collection_button_gohire";
    // The number follows the word with no underscore, as in Event_text_pig01 and
    // Event_text_shark01. Cutting at the last underscore gives "intro01" here, where the same cut
    // on tutorial_task_01 gives "01".
    static constexpr const char* ui_task_text_intro01 = "task_text_intro01";
    static constexpr const char* ui_GE_name_growntree = "GE_name_growntree";
    static constexpr const char* ui_planter_label_next = "planter_label_next";
    static constexpr const char* ui_tutorial_reception_11 = "tutorial_reception_11";
    static constexpr const char* ui_tutorial_reception_10 = "tutorial_reception_10";
    static constexpr const char* ui_stats_label_orders = "stats_label_orders";
    static constexpr const char* ui_reception_button_giveup = "reception_button_giveup";
    static constexpr const char* ui_mine_text_train_departure = "mine_text_train_departure";
    static constexpr const char* ui_BuffName_logtruck_capacity = "BuffName_logtruck_capacity";
    static constexpr const char* ui_progress_button_build = "progress_button_build";
    // Numbers 01 to 05 are listed as 04, 05, 02, 03, 01, and tutorial_free_trial stands between 02
    // and 03. Rows next to each other here need not be shown one after the other.
    static constexpr const char* ui_tutorial_cutting_04 = "tutorial_cutting_04";
    static constexpr const char* ui_tutorial_cutting_05 = "tutorial_cutting_05";
    static constexpr const char* ui_stats_label_forestlevel = "stats_label_forestlevel";
    static constexpr const char* ui_tutorial_cutting_02 = "tutorial_cutting_02";
    static constexpr const char* ui_tutorial_free_trial = "tutorial_free_trial";
    static constexpr const char* ui_tutorial_cutting_03 = "tutorial_cutting_03";
    static constexpr const char* ui_tutorial_cutting_01 = "tutorial_cutting_01";
    static constexpr const char* ui_tutorial_carrier_01 = "tutorial_carrier_01";
    static constexpr const char* ui_stats_label_assets = "stats_label_assets";
    static constexpr const char* ui_tutorial_carrier_02 = "tutorial_carrier_02";
    static constexpr const char* ui_GE_text_insufficient_gem = "GE_text_insufficient_gem";
    static constexpr const char* ui_offline_button_doubleprofit = "offline_button_doubleprofit";
    static constexpr const char* ui_stats_popup_illegalname = "stats_popup_illegalname";
    static constexpr const char* ui_tutorial_forklift_03 = "tutorial_forklift_03";
    static constexpr const char* ui_GE_label_capacity = "GE_label_capacity";
    static constexpr const char* ui_tutorial_forklift_02 = "tutorial_forklift_02";
    static constexpr const char* ui_tutorial_forklift_01 = "tutorial_forklift_01";
    static constexpr const char* ui_BuffName_planter_profit = "BuffName_planter_profit";
    static constexpr const char* ui_GE_name_gacha_normal = "GE_name_gacha_normal";
    static constexpr const char* ui_GE_name_card = "GE_name_card";
    static constexpr const char* ui_offline_label_offlinetime = "offline_label_offlinetime";
    static constexpr const char* ui_harvest_label_speed = "harvest_label_speed";
    static constexpr const char* ui_peeling_label_gold = "peeling_label_gold";
    static constexpr const char* ui_setting_label_sound = "setting_label_sound";
    static constexpr const char* ui_setting_button_language_french = "setting_button_language_french";
    // Everything after the first word equals GE_text_exchange_cash, yet the two are separate rows.
    // A replace on "text_exchange_cash" across the tables would change both.
    static constexpr const char* ui_shop_text_exchange_cash = "shop_text_exchange_cash";
    static constexpr const char* ui_reception_label_waitingpage = "reception_label_waitingpage";
    static constexpr const char* ui_BuffName_planter_speed = "BuffName_planter_speed";
    static constexpr const char* ui_machine_label_next = "machine_label_next";
    static constexpr const char* ui_manager_name_order = "manager_name_order";
    static constexpr const char* ui_machine_desc_fastbuild = "machine_desc_fastbuild";
    static constexpr const char* ui_setting_button_language_italian = "setting_button_language_italian";
    static constexpr const char* ui_reception_label_storage_lumber = "reception_label_storage_lumber";
    static constexpr const char* ui_setting_button_language_arabic = "setting_button_language_arabic";
    static constexpr const char* ui_stats_label_plantspeed = "stats_label_plantspeed";
    static constexpr const char* ui_reception_button_prior = "reception_button_prior";
    // reception_storage_ with a number is not the same prefix as reception_label_storage_, whose
    // rows end in a word, percentage or lumber. A search for "storage" finds both kinds.
    static constexpr const char* ui_reception_storage_230002 = "reception_storage_230002";
    static constexpr const char* ui_reception_storage_230001 = "reception_storage_230001";
    static constexpr const char* ui_tutorial_bubble_01 = "tutorial_bubble_01";
    static constexpr const char* ui_tutorial_bubble_02 = "tutorial_bubble_02";
    static constexpr const char* ui_tutorial_bubble_03 = "tutorial_bubble_03";
    // The prefix is manage_ here, while the name that goes with the ending order is
    // manager_name_order. Swapping name for desc in that key gives manager_desc_order, which is
    // not a key; the swap does work for manager_name_offine.
    static constexpr const char* ui_manage_desc_order = "manage_desc_order";
    static constexpr const char* ui_tutorial_unlock_free = "tutorial_unlock_free";
    static constexpr const char* ui_GE_name_cash = "GE_name_cash";
    static constexpr const char* ui_reception_label_need = "reception_label_need";
    static constexpr const char* ui_GE_text_exchange_cash = "GE_text_exchange_cash";
    static constexpr const char* ui_reception_label_manual = "reception_label_manual";
    static constexpr const char* ui_offline_button_tripleprofit = "offline_button_tripleprofit";
    static constexpr const char* ui_GE_title_order = "GE_title_order";
    static constexpr const char* ui_machine_popup_locked = "machine_popup_locked";
    static constexpr const char* ui_manager_desc_offine = "manager_desc_offine";
    static constexpr const char* ui_Task_btn_goto = "Task_btn_goto";
    // The descriptions begin with 510008, 510007 and 510009 and are scattered from here on, the
    // last being 510001. To show them in number order, build each key from its number; a walk
    // through All with a filter on the prefix gives the order of the tables instead.
    static constexpr const char* ui_ManagerDesc_510008 = "ManagerDesc_510008";
    static constexpr const char* ui_product_label_time = "product_label_time";
    static constexpr const char* ui_ManagerDesc_510007 = "ManagerDesc_510007";
    static constexpr const char* ui_peeling_label_next = "peeling_label_next";
    static constexpr const char* ui_GE_name_logyard = "GE_name_logyard";
    static constexpr const char* ui_GE_name_forklift = "GE_name_forklift";
    static constexpr const char* ui_ManagerDesc_510009 = "ManagerDesc_510009";
    static constexpr const char* ui_ManagerDesc_510004 = "ManagerDesc_510004";
    static constexpr const char* ui_ManagerDesc_510003 = "ManagerDesc_510003";
    static constexpr const char* ui_ManagerDesc_510006 = "ManagerDesc_510006";
    static constexpr const char* ui_ManagerDesc_510005 = "ManagerDesc_510005";
    static constexpr const char* ui_ManagerDesc_510011 = "ManagerDesc_510011";
    static constexpr const char* ui_ManagerDesc_510010 = "ManagerDesc_510010";
    static constexpr const char* ui_ManagerDesc_510013 = "ManagerDesc_510013";
    static constexpr const char* ui_ManagerDesc_510012 = "ManagerDesc_510012";
    static constexpr const char* ui_manager_text_insufficient_token = "manager_text_insufficient_token";
    static constexpr const char* ui_GE_name_carrier = "GE_name_carrier";
    static constexpr const char* ui_GE_tip_coming_soon = "GE_tip_coming_soon";
    static constexpr const char* ui_reception_label_auto = "reception_label_auto";
    static constexpr const char* ui_Event_text_thirsty = "Event_text_thirsty";
    static constexpr const char* ui_BuffName_porter_speed = "BuffName_porter_speed";
    static constexpr const char* ui_reception_label_proc_gold = "reception_label_proc_gold";
    static constexpr const char* ui_ManagerDesc_510014 = "ManagerDesc_510014";
    static constexpr const char* ui_reception_recruit_desc = "reception_recruit_desc";
    static constexpr const char* ui_harvest_label_persecond = "harvest_label_persecond";
    static constexpr const char* ui_GE_tip_gorecruit = "GE_tip_gorecruit";
    static constexpr const char* ui_manager_button_puton = "manager_button_puton";
    static constexpr const char* ui_peeling_label_speed = "peeling_label_speed";
    static constexpr const char* ui_product_name_320012 = "product_name_320012";
    static constexpr const char* ui_product_name_320013 = "product_name_320013";
    static constexpr const char* ui_GE_button_watch = "GE_button_watch";
    static constexpr const char* ui_planter_title = "planter_title";
    static constexpr const char* ui_product_name_320011 = "product_name_320011";
    // The series runs downwards from 05 to 01, with four other keys between 03 and 02. A step
    // inserted in the middle would need the later numbers changed in the constants, in All and in
    // each table; a step added at the end needs just a new 06.
    static constexpr const char* ui_tutorial_progression_05 = "tutorial_progression_05";
    static constexpr const char* ui_tutorial_progression_04 = "tutorial_progression_04";
    static constexpr const char* ui_tutorial_progression_03 = "tutorial_progression_03";
    static constexpr const char* ui_setting_button_language_japanese = "setting_button_language_japanese";
    static constexpr const char* ui_progress_desc_onbuild = "progress_desc_onbuild";
    static constexpr const char* ui_setting_label_vibrate = "setting_label_vibrate";
    static constexpr const char* ui_GE_name_buy = "GE_name_buy";
    static constexpr const char* ui_tutorial_progression_02 = "tutorial_progression_02";
    static constexpr const char* ui_tutorial_progression_01 = "tutorial_progression_01";
    static constexpr const char* ui_stats_label_addition = "stats_label_addition";
    static constexpr const char* ui_mine_text_train_transporting = "mine_text_train_transporting";
    static constexpr const char* ui_mine_text_order_delivered = "mine_text_order_delivered";
    static constexpr const char* ui_GE_title_needcash = "GE_title_needcash";
    static constexpr const char* ui_setting_button_comment = "setting_button_comment";
    static constexpr const char* ui_reception_label_prior = "reception_label_prior";
    static constexpr const char* ui_setting_button_policy = "setting_button_policy";
    static constexpr const char* ui_progress_desc_need = "progress_desc_need";
    static constexpr const char* ui_gacha_button_skip = "gacha_button_skip";
    static constexpr const char* ui_progress_desc_expecting = "progress_desc_expecting";
    static constexpr const char* ui_ManagerDesc_510002 = "ManagerDesc_510002";
    static constexpr const char* ui_ManagerDesc_510001 = "ManagerDesc_510001";
    static constexpr const char* ui_lobby_desc_exit = "lobby_desc_exit";
    static constexpr const char* ui_harvest_label_gold = "harvest_label_gold";
    static constexpr const char* ui_stats_label_lifetime = "stats_label_lifetime";
    static constexpr const char* ui_mine_button_getreward = "mine_button_getreward";
    static constexpr const char* ui_stats_label_planting = "stats_label_planting";
    static constexpr const char* ui_GE_text_needcoin = "GE_text_needcoin";
    static constexpr const char* ui_Event_text_shark01 = "Event_text_shark01";
    static constexpr const char* ui_GE_name_gem = "GE_name_gem";
    static constexpr const char* ui_tutorial_gacha_02 = "tutorial_gacha_02";
    static constexpr const char* ui_tutorial_gacha_03 = "tutorial_gacha_03";
    static constexpr const char* ui_setting_button_language_german = "setting_button_language_german";
    static constexpr const char* ui_setting_button_language_english = "setting_button_language_english";
    static constexpr const char* ui_planter_label_speed = "planter_label_speed";
    static constexpr const char* ui_setting_button_feedback = "setting_button_feedback";
    static constexpr const char* ui_BuffName_peeling_speed = "BuffName_peeling_speed";
    static constexpr const char* ui_GE_name_gacha_free = "GE_name_gacha_free";
    // The nine numbers are the same as under product_name_, so swapping name for desc always gives
    // a key: product_name_320031 leads to product_desc_320031. The swap also holds for the three
    // marketing numbers, but not for machine, miner or cutting, which have no numbered
    // descriptions.
    static constexpr const char* ui_product_desc_320031 = "product_desc_320031";
    static constexpr const char* ui_GE_name_marketing = "GE_name_marketing";
    static constexpr const char* ui_cutting_label_produce = "cutting_label_produce";
    static constexpr const char* ui_product_desc_320033 = "product_desc_320033";
    static constexpr const char* ui_product_desc_320032 = "product_desc_320032";
    static constexpr const char* ui_progress_text_condition = "progress_text_condition";
    static constexpr const char* ui_tutorial_gacha_01 = "tutorial_gacha_01";
    static constexpr const char* ui_stats_label_profit = "stats_label_profit";
    static constexpr const char* ui_lobby_desc_comment = "lobby_desc_comment";
    static constexpr const char* ui_GE_text_confirm = "GE_text_confirm";
    static constexpr const char* ui_GE_name_forest = "GE_name_forest";
    static constexpr const char* ui_carrier_label_speed = "carrier_label_speed";
    static constexpr const char* ui_product_desc_320023 = "product_desc_320023";
    static constexpr const char* ui_product_desc_320022 = "product_desc_320022";
    static constexpr const char* ui_product_desc_320021 = "product_desc_320021";
    static constexpr const char* ui_reception_desc_automanager = "reception_desc_automanager";
    static constexpr const char* ui_reception_desc_autonogoods = "reception_desc_autonogoods";
    static constexpr const char* ui_reception_button_skipwait = "reception_button_skipwait";
    static constexpr const char* ui_reception_desc_noorder = "reception_desc_noorder";
    static constexpr const char* ui_mine_tip_cant_unlock = "mine_tip_cant_unlock";
    static constexpr const char* ui_GE_label_upgradetip = "GE_label_upgradetip";
    static constexpr const char* ui_lobby_button_exit = "lobby_button_exit";
    static constexpr const char* ui_forest_label_lumberjack = "forest_label_lumberjack";
    // Numbers 01 to 07 all exist, listed as 07, 06, 03, 02, 05, 04 and 01, with two other keys
    // before the last. Whether the series is complete can be checked by number, not by looking at
    // neighbouring rows.
    static constexpr const char* ui_tutorial_mining_07 = "tutorial_mining_07";
    static constexpr const char* ui_tutorial_mining_06 = "tutorial_mining_06";
    static constexpr const char* ui_tutorial_mining_03 = "tutorial_mining_03";
    static constexpr const char* ui_tutorial_mining_02 = "tutorial_mining_02";
    static constexpr const char* ui_tutorial_mining_05 = "tutorial_mining_05";
    static constexpr const char* ui_tutorial_mining_04 = "tutorial_mining_04";
    static constexpr const char* ui_forest_button_autodeploy = "forest_button_autodeploy";
    static constexpr const char* ui_GE_title_tip = "GE_title_tip";
    static constexpr const char* ui_tutorial_mining_01 = "tutorial_mining_01";
    static constexpr const char* ui_product_desc_320013 = "product_desc_320013";
    static constexpr const char* ui_product_desc_320012 = "product_desc_320012";
    static constexpr const char* ui_product_desc_320011 = "product_desc_320011";
    // The ending is portugese, whereas the constant in Lang is named Portuguese. Neither is made
    // from the other, and a lookup with Lang's spelling finds no row, so copy the key as it stands
    // when a table is written.
    static constexpr const char* ui_setting_button_language_portugese = "setting_button_language_portugese";
    static constexpr const char* ui_lobby_button_speedup = "lobby_button_speedup";
    static constexpr const char* ui_planter_label_perminute = "planter_label_perminute";
    static constexpr const char* ui_GE_name_gacha_premium = "GE_name_gacha_premium";
    // The last constant is entry 405 of All, one below Count, because entries are counted from
    // zero. A key added after it goes at the same place in All and in each table file. Make sure
    // that the file does not hold the key yet: Parse refuses a table with a repeated key, and the
    // whole language is then left empty.
    static constexpr const char* ui_GE_tip_notsaved = "GE_tip_notsaved";

    // Kept by hand: 406 constants stand above and 406 names in All. A 407th name without raising
    // this number does not compile. Raising it without adding a name does compile and leaves an
    // empty string_view as the last entry. A constant missing from All is not noticed by the
    // compiler. Count and the constants must stay above All, whose declaration can use just the
    // names declared before it. The entries of All are string_views, so wrap one in std::string
    // before passing it to GetText or HasText.
    static constexpr size_t Count = 406;
    // Every key, in the order the tables list them.
    static constexpr std::array<std::string_view, Count> All = {
        ui_mine_label_cave_capacity,
        ui_GE_button_notwatch,
        ui_BuffName_planter_worker,
        ui_Task_text_unfinished,
        ui_tutorial_task_07,
        ui_tutorial_task_01,
        ui_tutorial_task_02,
        ui_tutorial_task_05,
        ui_GE_text_gembuy,
        ui_tutorial_task_06,
        ui_tutorial_task_03,
        ui_tutorial_task_04,
        ui_mine_text_maxlevel,
        ui_shop_label_gacha,
        ui_shop_title_shop,
        ui_shop_label_videoleft,
        ui_shop_tip_videoleft_none,
        ui_skip_title_wait,
        ui_skip_desc_video,
        ui_skip_title_order,
        ui_gacha_button_skipall,
        ui_gacha_label_new,
        ui_reception_label_servingpage,
        ui_GE_label_reward,
        ui_Task_text_reward,
        ui_tutorial_start_02,
        ui_tutorial_start_03,
        ui_mine_text_ore_insufficient,
        ui_collection_label_manager,
        ui_offline_button_normalprofit,
        ui_Event_btn_welcome,
        ui_reception_label_lumbertag,
        ui_mine_cave_copper,
        ui_tutorial_finish_01,
        ui_tutorial_start_01,
        ui_setting_label_music,
        ui_peeling_label_perminute,
        ui_setting_button_language_indonesian,
        ui_offline_desc_manager,
        ui_planter_label_persecond,
        ui_Event_title_pig,
        ui_reception_label_proc_product,
        ui_BuffName_machine_upgrade,
        ui_setting_button_language_jianzhong,
        ui_mine_tip_onclick_trainout,
        ui_GE_tip_full,
        ui_mine_text_full,
        ui_GE_name_lumber,
        ui_manager_name_offine,
        ui_GE_tip_autoorder_finish,
        ui_lobby_title_exit,
        ui_reception_desc_remain,
        ui_BuffName_harvest_profit,
        ui_setting_button_language_fanti,
        ui_reception_button_recruit,
        ui_setting_button_language_thai,
        ui_reception_label_pricetag,
        ui_setting_button_service,
        ui_lobby_button_stay,
        ui_GE_title_needcoin,
        ui_tutorial_speedup_01,
        ui_GE_name_train,
        ui_shop_label_manager,
        ui_manager_text_insufficient_card,
        ui_GE_name_token,
        ui_Event_title_instantgrow,
        ui_marketing_name_410003,
        ui_marketing_name_410002,
        ui_mine_button_load,
        ui_marketing_name_410001,
        ui_mine_label_miner_speed,
        ui_planter_label_gold,
        ui_Event_text_shark_profit,
        ui_TaskDesc_number_label,
        ui_product_name_320023,
        ui_setting_button_language_russian,
        ui_product_name_320021,
        ui_stats_label_treecount,
        ui_product_name_320022,
        ui_tutorial_peeling_06,
        ui_tutorial_peeling_05,
        ui_tutorial_lumberjack_03,
        ui_tutorial_peeling_04,
        ui_tutorial_lumberjack_02,
        ui_tutorial_lumberjack_01,
        ui_tutorial_peeling_03,
        ui_tutorial_peeling_02,
        ui_tutorial_peeling_01,
        ui_mine_cave_iron,
        ui_forest_label_deploy,
        ui_machine_name_300002,
        ui_mine_text_train_arrival,
        ui_machine_name_300001,
        ui_GE_name_factory,
        ui_setting_button_language_turkish,
        ui_machine_name_300003,
        ui_GE_name_peeling,
        ui_stats_label_treetype,
        ui_tutorial_planter_01,
        ui_GE_text_upgrade,
        ui_tutorial_planter_02,
        ui_forest_label_pertree,
        ui_Event_text_pig_profit,
        ui_product_name_320031,
        ui_product_name_320032,
        ui_product_name_320033,
        ui_reception_button_reward,
        ui_cutting_label_speed,
        ui_product_label_pricetag,
        ui_reception_desc_timer,
        ui_GE_name_coin,
        ui_reception_label_storage_percentage,
        ui_offline_title_welcomeback,
        ui_GE_name_growingtree,
        ui_machine_popup_limit,
        ui_manager_order_rent,
        ui_cutting_name_230002,
        ui_GE_title_needgem,
        ui_setting_button_language_vietnamese,
        ui_Event_btn_decline,
        ui_cutting_name_230001,
        ui_machine_title_build,
        ui_setting_button_language,
        ui_GE_tip_miner,
        ui_BuffName_cutting_profit,
        ui_reception_desc_noguest,
        ui_reception_desc_prior,
        ui_GE_name_logtruck,
        ui_miner_name_410007,
        ui_forest_label_planting,
        ui_miner_name_410008,
        ui_tutorial_peeling_popup_01,
        ui_miner_name_410003,
        ui_Event_title_thirsty,
        ui_miner_name_410004,
        ui_miner_name_410005,
        ui_miner_name_410006,
        ui_miner_name_410001,
        ui_miner_name_410002,
        ui_setting_title,
        ui_task_title,
        ui_GE_tip_multiprofit,
        ui_Event_text_pig01,
        ui_GE_name_reception,
        ui_gacha_text_congrats,
        ui_GE_name_track,
        ui_setting_button_language_korean,
        ui_GE_text_manager_hire,
        ui_GE_name_wood,
        ui_mine_tip_locked_02,
        ui_mine_button_speedup_transport,
        ui_mine_tip_locked_01,
        ui_BuffName_harvest_worker,
        ui_planter_label_perhour,
        ui_product_label_material,
        ui_TaskDesc_12,
        ui_progress_condition_01,
        ui_TaskDesc_13,
        ui_TaskDesc_10,
        ui_TaskDesc_11,
        ui_reception_recruit_title,
        ui_Event_title_shark,
        ui_tutorial_manager_02,
        ui_tutorial_manager_01,
        ui_TaskDesc_09,
        ui_TaskDesc_07,
        ui_TaskDesc_08,
        ui_TaskDesc_05,
        ui_mine_tip_load_onclick_trainfull,
        ui_TaskDesc_06,
        ui_TaskDesc_03,
        ui_TaskDesc_04,
        ui_TaskDesc_01,
        ui_TaskDesc_02,
        ui_marketing_desc_410002,
        ui_marketing_desc_410003,
        ui_GE_name_lumberjack,
        ui_GE_label_maxlevel,
        ui_marketing_desc_410001,
        ui_reception_desc_full,
        ui_forest_label_averagetime,
        ui_GE_name_planter,
        ui_GE_name_free,
        ui_lobby_label_loading,
        ui_setting_button_language_spanish,
        ui_tutorial_unlock_not,
        ui_harvest_label_next,
        ui_manager_button_gogacha,
        ui_GE_label_capacityup,
        ui_BuffName_harvest_speed,
        ui_GachaDesc_180003,
        ui_BuffName_cutting_speed,
        ui_GachaDesc_180002,
        ui_GachaDesc_180001,
        ui_BuffName_carrier_worker,
        ui_GE_name_fame,
        ui_tutorial_cutting_popup_01,
        ui_lobby_button_comment,
        ui_BuffName_peeling_profit,
        ui_ManagerName_510014,
        ui_progress_desc_cantbuild,
        ui_GE_reset_redeem,
        ui_ManagerName_510012,
        ui_GE_tip_norecruit,
        ui_ManagerName_510013,
        ui_ManagerName_510010,
        ui_ManagerName_510011,
        ui_tutorial_reception_06,
        ui_tutorial_reception_05,
        ui_tutorial_reception_04,
        ui_tutorial_reception_03,
        ui_tutorial_reception_02,
        ui_tutorial_reception_01,
        ui_BuffName_forklift_capacity,
        ui_manager_button_putoff,
        ui_manager_label_skins,
        ui_Event_text_instantgrow01,
        ui_Event_btn01_thirsty,
        ui_tutorial_reception_09,
        ui_tutorial_reception_08,
        ui_tutorial_reception_07,
        ui_GE_title_manager_hire,
        ui_reception_label_ongoing,
        ui_ManagerName_510009,
        ui_reception_button_refuse,
        ui_ManagerName_510007,
        ui_ManagerName_510008,
        ui_ManagerName_510005,
        ui_ManagerName_510006,
        ui_ManagerName_510003,
        ui_ManagerName_510004,
        ui_ManagerName_510001,
        ui_ManagerName_510002,
        ui_collection_button_gohire,
        ui_task_text_intro01,
        ui_GE_name_growntree,
        ui_planter_label_next,
        ui_tutorial_reception_11,
        ui_tutorial_reception_10,
        ui_stats_label_orders,
        ui_reception_button_giveup,
        ui_mine_text_train_departure,
        ui_BuffName_logtruck_capacity,
        ui_progress_button_build,
        ui_tutorial_cutting_04,
        ui_tutorial_cutting_05,
        ui_stats_label_forestlevel,
        ui_tutorial_cutting_02,
        ui_tutorial_free_trial,
        ui_tutorial_cutting_03,
        ui_tutorial_cutting_01,
        ui_tutorial_carrier_01,
        ui_stats_label_assets,
        ui_tutorial_carrier_02,
        ui_GE_text_insufficient_gem,
        ui_offline_button_doubleprofit,
        ui_stats_popup_illegalname,
        ui_tutorial_forklift_03,
        ui_GE_label_capacity,
        ui_tutorial_forklift_02,
        ui_tutorial_forklift_01,
        ui_BuffName_planter_profit,
        ui_GE_name_gacha_normal,
        ui_GE_name_card,
        ui_offline_label_offlinetime,
        ui_harvest_label_speed,
        ui_peeling_label_gold,
        ui_setting_label_sound,
        ui_setting_button_language_french,
        ui_shop_text_exchange_cash,
        ui_reception_label_waitingpage,
        ui_BuffName_planter_speed,
        ui_machine_label_next,
        ui_manager_name_order,
        ui_machine_desc_fastbuild,
        ui_setting_button_language_italian,
        ui_reception_label_storage_lumber,
        ui_setting_button_language_arabic,
        ui_stats_label_plantspeed,
        ui_reception_button_prior,
        ui_reception_storage_230002,
        ui_reception_storage_230001,
        ui_tutorial_bubble_01,
        ui_tutorial_bubble_02,
        ui_tutorial_bubble_03,
        ui_manage_desc_order,
        ui_tutorial_unlock_free,
        ui_GE_name_cash,
        ui_reception_label_need,
        ui_GE_text_exchange_cash,
        ui_reception_label_manual,
        ui_offline_button_tripleprofit,
        ui_GE_title_order,
        ui_machine_popup_locked,
        ui_manager_desc_offine,
        ui_Task_btn_goto,
        ui_ManagerDesc_510008,
        ui_product_label_time,
        ui_ManagerDesc_510007,
        ui_peeling_label_next,
        ui_GE_name_logyard,
        ui_GE_name_forklift,
        ui_ManagerDesc_510009,
        ui_ManagerDesc_510004,
        ui_ManagerDesc_510003,
        ui_ManagerDesc_510006,
        ui_ManagerDesc_510005,
        ui_ManagerDesc_510011,
        ui_ManagerDesc_510010,
        ui_ManagerDesc_510013,
        ui_ManagerDesc_510012,
        ui_manager_text_insufficient_token,
        ui_GE_name_carrier,
        ui_GE_tip_coming_soon,
        ui_reception_label_auto,
        ui_Event_text_thirsty,
        ui_BuffName_porter_speed,
        ui_reception_label_proc_gold,
        ui_ManagerDesc_510014,
        ui_reception_recruit_desc,
        ui_harvest_label_persecond,
        ui_GE_tip_gorecruit,
        ui_manager_button_puton,
        ui_peeling_label_speed,
        ui_product_name_320012,
        ui_product_name_320013,
        ui_GE_button_watch,
        ui_planter_title,
        ui_product_name_320011,
        ui_tutorial_progression_05,
        ui_tutorial_progression_04,
        ui_tutorial_progression_03,
        ui_setting_button_language_japanese,
        ui_progress_desc_onbuild,
        ui_setting_label_vibrate,
        ui_GE_name_buy,
        ui_tutorial_progression_02,
        ui_tutorial_progression_01,
        ui_stats_label_addition,
        ui_mine_text_train_transporting,
        ui_mine_text_order_delivered,
        ui_GE_title_needcash,
        ui_setting_button_comment,
        ui_reception_label_prior,
        ui_setting_button_policy,
        ui_progress_desc_need,
        ui_gacha_button_skip,
        ui_progress_desc_expecting,
        ui_ManagerDesc_510002,
        ui_ManagerDesc_510001,
        ui_lobby_desc_exit,
        ui_harvest_label_gold,
        ui_stats_label_lifetime,
        ui_mine_button_getreward,
        ui_stats_label_planting,
        ui_GE_text_needcoin,
        ui_Event_text_shark01,
        ui_GE_name_gem,
        ui_tutorial_gacha_02,
        ui_tutorial_gacha_03,
        ui_setting_button_language_german,
        ui_setting_button_language_english,
        ui_planter_label_speed,
        ui_setting_button_feedback,
        ui_BuffName_peeling_speed,
        ui_GE_name_gacha_free,
        ui_product_desc_320031,
        ui_GE_name_marketing,
        ui_cutting_label_produce,
        ui_product_desc_320033,
        ui_product_desc_320032,
        ui_progress_text_condition,
        ui_tutorial_gacha_01,
        ui_stats_label_profit,
        ui_lobby_desc_comment,
        ui_GE_text_confirm,
        ui_GE_name_forest,
        ui_carrier_label_speed,
        ui_product_desc_320023,
        ui_product_desc_320022,
        ui_product_desc_320021,
        ui_reception_desc_automanager,
        ui_reception_desc_autonogoods,
        ui_reception_button_skipwait,
        ui_reception_desc_noorder,
        ui_mine_tip_cant_unlock,
        ui_GE_label_upgradetip,
        ui_lobby_button_exit,
        ui_forest_label_lumberjack,
        ui_tutorial_mining_07,
        ui_tutorial_mining_06,
        ui_tutorial_mining_03,
        ui_tutorial_mining_02,
        ui_tutorial_mining_05,
        ui_tutorial_mining_04,
        ui_forest_button_autodeploy,
        ui_GE_title_tip,
        ui_tutorial_mining_01,
        ui_product_desc_320013,
        ui_product_desc_320012,
        ui_product_desc_320011,
        ui_setting_button_language_portugese,
        ui_lobby_button_speedup,
        ui_planter_label_perminute,
        ui_GE_name_gacha_premium,
        ui_GE_tip_notsaved,
    };
};
