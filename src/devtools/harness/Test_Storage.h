#pragma once

#include <string>

#include "core/RecordRef.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/anim/StorageAnimContext.h"
#include "save/StorageDetailInfo.h"
#include "save/UIRegionType.h"

namespace Brenlow::UI {

// One storage area of the harness: its region, the goods it holds and its capacity, gray while locked.
// Storage requests are notices; the panel shows the new amounts and sends nothing back.
class Test_Storage : public Engine::Component {
public:
    std::string areaID;
    Engine::Ref<Engine::UI::Text> id;
    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::UI::Text> num;
    Engine::Ref<Engine::UI::Text> max;
    Engine::Ref<Engine::UI::Image> m_BG;  // the image on the panel's own object
    RecordRef<StorageDetailInfo> detailInfo;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("title", title);
        v("num", num);
        v("max", max);
    }

    void Awake() override;

    static constexpr float Width = 148.0f;
    static constexpr float Height = 54.0f;
    // A hidden panel below `parent`.
    static Test_Storage* Create(Engine::Transform* parent);

    void Init(const std::string& areaID);
    void ChagneState(const StorageAnimContext& context);
    // The region's word in the title; empty for regions without one.
    static std::string GetResNum(UIRegionType region);
    static std::string GetResName(int propID);

private:
    void ShowAmounts(const StorageDetailInfo* record);
};

}  // namespace Brenlow::UI
