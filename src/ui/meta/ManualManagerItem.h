#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brenlow::UI {

struct ManagerConfig;

// One manager's card in the collection book: a hired manager shows its name and level in the colours
// of its group; one not hired a dark silhouette and "???". A tap opens the description of a hired manager
// and the short "locked" tip otherwise.
class ManualManagerItem : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Button> m_SelfBtn;
    Engine::Ref<Engine::UI::Image> m_SelfBG;
    Engine::Ref<Engine::UI::Image> m_HeadIcon;
    Engine::Ref<Engine::UI::Image> m_UnlockIcon;
    Engine::Ref<Engine::UI::Text> m_NameText;
    Engine::Ref<Engine::UI::Image> m_LevelBG;
    Engine::Ref<Engine::UI::Text> m_LevelText;

    int id = 0;
    bool unlock = false;
    const ManagerConfig* _config = nullptr;

    template <class V>
    void Fields(V& v) {
        v("m_SelfBtn", m_SelfBtn);
        v("m_SelfBG", m_SelfBG);
        v("m_HeadIcon", m_HeadIcon);
        v("m_UnlockIcon", m_UnlockIcon);
        v("m_NameText", m_NameText);
        v("m_LevelBG", m_LevelBG);
        v("m_LevelText", m_LevelText);
    }

    void Awake() override;

    void Show(int managerID, bool hired);
    void OnClick();

    // The group's colours by its word ("famu", "boupi", "qiege", "banyun"); none for any other word.
    static std::optional<Engine::Color> GetTextColor(const std::string& group);
    static std::optional<Engine::Color> GetShadowColor(const std::string& group);
    static std::optional<Engine::Color> GetLvBGColor(const std::string& group);
    // The group word of a card background name: its second "_"-separated piece; empty without one.
    static std::string GroupOf(const std::string& resCardBack);
};

}  // namespace Brenlow::UI
