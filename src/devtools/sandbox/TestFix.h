/*
 * Declares the widget references and the row index that the click handler works with.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/TITSizeFitter.h"

// Steps the text-image-text row fitter through four sample rows, one per click.
class TestFix : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> text_l;
    Engine::Ref<Engine::UI::Text> text_r;
    Engine::Ref<Engine::UI::Button> btn;
    Engine::Ref<Brenlow::UI::TITSizeFitter> fix;
    // Row the next click shows: starting at 1 gives the order 1, 2, 3, 0 and round again.
    int changed = 1;

    template <class V>
    void Fields(V& v) {
        v("text_l", text_l);
        v("text_r", text_r);
        v("btn", btn);
        v("fix", fix);
    }

    void Awake() override;
    void BtnOnClick();
};
