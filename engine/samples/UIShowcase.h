#pragma once

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Image;
class ScrollRect;
class Text;

// A sample window made of the UI toolkit, for looking at it: a titled panel over a dimmed screen, a
// scrolling list of order rows (icon, name, amount, a collect button; locked rows greyed out) and a
// progress bar counting the collected orders. Collecting fills the bar; the close button hides the
// window and a tap on the screen behind brings it back.
struct UIShowcase {
    static constexpr int kRows = 12;

    struct Parts {
        GameObject* canvas = nullptr;
        GameObject* window = nullptr;
        ScrollRect* list = nullptr;
        Image* progressFill = nullptr;
        Text* progressLabel = nullptr;
        Text* title = nullptr;
    };
    // Builds it on a canvas of its own (a 1080 x 1920 reference) in the active scene.
    static Parts Build();
};

}  // namespace Engine::UI
