#pragma once

// Text keys of the language tables, each holding the key itself.
struct LangTextKey {
    static constexpr const char* ui_GE_title_needgem = "GE_title_needgem";
    static constexpr const char* ui_GE_text_insufficient_gem = "GE_text_insufficient_gem";
    static constexpr const char* ui_GE_name_buy = "GE_name_buy";
    static constexpr const char* ui_GE_title_needcash = "GE_title_needcash";
    static constexpr const char* ui_GE_text_needcoin = "GE_text_needcoin";
    static constexpr const char* ui_Event_title_thirsty = "Event_title_thirsty";
    static constexpr const char* ui_Event_text_thirsty = "Event_text_thirsty";
    static constexpr const char* ui_Event_btn01_thirsty = "Event_btn01_thirsty";
};
