/*
 * Fills a progress bar and its preview layer as shares of one maximum, hiding the preview or label
 * when there is nothing to show.
 */
#include "ui/framework/CMProgress.h"

#include "core/Debuger.h"
#include "engine/core/GameObject.h"

namespace Brenlow::UI {

void CMProgress::SetInfo(int cur, int max, int next, const std::string& des) {
    Debuger::LogFormat(1, "进度 cur={0} max={1} next={2}", cur, max, next);
    const float fmax = static_cast<float>(max);
    // Divided as floats: 3 of 10 fills 0.3, where integer division would give 0.
    if (auto* img = m_CurProgressImg.Get()) img->SetFillAmount(static_cast<float>(cur) / fmax);
    if (auto* img = m_NextProgressImg.Get()) {
        const bool show = cur < max && next > 0;
        img->gameObject()->SetActive(show);
        if (show) img->SetFillAmount(static_cast<float>(next) / fmax);
    }
    if (auto* text = m_ProgressText.Get()) {
        text->gameObject()->SetActive(!des.empty());
        if (!des.empty()) text->SetText(des);
    }
}

}  // namespace Brenlow::UI
