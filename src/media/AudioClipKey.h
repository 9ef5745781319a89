#pragma once

// The sound effects by key. BGM_lobby has no clip: the background music is the audio manager's own.
enum class AudioClipKey {
    GE_click = 0,
    GE_receive_coin = 1,
    reception_order_finished = 2,
    reception_click = 3,
    marketing_click = 4,
    BGM_lobby = 5,
    SE_fgm_award = 6,
    Se_Build = 7,
    SE_Carton = 8,
    Se_Diamond = 9,
    Se_Extension = 10,
    SE_Irongrating = 11,
    Se_Upgrade = 12,
    Se_Comeout = 13,
    Se_Mining = 14,
};

// The key's name, which is also the name of its clip ("Audio/GE_click"); "" for a value outside the enum.
inline const char* ToString(AudioClipKey key) {
    switch (key) {
        case AudioClipKey::GE_click:
            return "GE_click";
        case AudioClipKey::GE_receive_coin:
            return "GE_receive_coin";
        case AudioClipKey::reception_order_finished:
            return "reception_order_finished";
        case AudioClipKey::reception_click:
            return "reception_click";
        case AudioClipKey::marketing_click:
            return "marketing_click";
        case AudioClipKey::BGM_lobby:
            return "BGM_lobby";
        case AudioClipKey::SE_fgm_award:
            return "SE_fgm_award";
        case AudioClipKey::Se_Build:
            return "Se_Build";
        case AudioClipKey::SE_Carton:
            return "SE_Carton";
        case AudioClipKey::Se_Diamond:
            return "Se_Diamond";
        case AudioClipKey::Se_Extension:
            return "Se_Extension";
        case AudioClipKey::SE_Irongrating:
            return "SE_Irongrating";
        case AudioClipKey::Se_Upgrade:
            return "Se_Upgrade";
        case AudioClipKey::Se_Comeout:
            return "Se_Comeout";
        case AudioClipKey::Se_Mining:
            return "Se_Mining";
    }
    return "";
}
