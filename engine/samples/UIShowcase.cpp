/*
 * Builds the window in one pass and leaves it running through click listeners. Node, AddImage,
 * AddText and AddButton put single pieces into the tree, and Build strings them together from the
 * canvas down: backdrop, window, list, progress bar, then the rows from kRowsData. What changes
 * after Build returns lives in a Progress object shared by the collect listeners, which redraw the
 * bar and its label through Show. The bar has to be made before the rows, because the row loop
 * reads the starting count from that object.
 */
#include "engine/samples/UIShowcase.h"

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIColorEffect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine::UI {

namespace {

constexpr Color kInk = Color::FromRGB(0x34485C);
constexpr Color kMuted = Color::FromRGB(0x7A8A99);
constexpr Color kPaper = Color::FromRGB(0xF6EEDF);
constexpr Color kRow = Color::FromRGB(0xFFFBF4);
constexpr Color kBanner = Color::FromRGB(0xF28A3A);

// Both atlases load when a Sprites is constructed, and either pointer may end up null. Get passes
// that on as a null sprite, so the builders run the same way with or without the art.
struct Sprites {
    std::shared_ptr<SpriteAtlas> common = SpriteAtlas::Load("Atlas/Common");
    std::shared_ptr<SpriteAtlas> props = SpriteAtlas::Load("Atlas/Props");
    std::shared_ptr<Sprite> Get(const std::shared_ptr<SpriteAtlas>& atlas, const std::string& name) const {
        return atlas ? atlas->GetSprite(name) : nullptr;
    }
};

// With equal anchors, size is the node's own size; with anchors apart, it is added to the span
// between them. So {0, 0} to {1, 1} with an empty size fills the parent, and a size of {-40, 0}
// inside the 700 wide banner gives 660. The pivot is the point of the node that position places.
RectTransform* Node(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 pivot, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Image* AddImage(RectTransform* rt, std::shared_ptr<Sprite> sprite, Color color,
                Image::Type type = Image::Type::Simple) {
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->SetSprite(std::move(sprite));
    img->SetType(type);
    img->SetColor(color);
    return img;
}

Text* AddText(RectTransform* rt, const std::string& s, int size, Color color, TextAnchor align,
              FontStyle style = FontStyle::Normal) {
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(align);
    t->SetFontStyle(style);
    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    // Labels let presses through, so a tap on a button's text lands on the image behind it.
    t->SetRaycastTarget(false);
    return t;
}

// The image comes first because the Button takes it as its target graphic. Both sit on rt's own
// object and the text on a child that fills it; Build relies on that layout when it fetches the
// Image with GetComponent and the Text with GetComponentInChildren.
Button* AddButton(RectTransform* rt, const Sprites& art, const std::string& label, Color tint, int fontSize) {
    Image* bg = AddImage(rt, art.Get(art.common, "button"), tint, Image::Type::Sliced);
    auto* b = rt->gameObject()->AddComponent<Button>();
    b->SetTargetGraphic(bg);
    b->SetTransition(Transition::Scale);
    b->SetPressedScale(0.92f);
    RectTransform* text = Node("Label", rt, {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
    AddText(text, label, fontSize, Color::White(), TextAnchor::MiddleCenter, FontStyle::Bold);
    return b;
}

struct Row {
    const char* name;
    const char* icon;
    const char* amount;
};
// An entry beyond kRows fails to compile, but a missing one leaves null pointers, from which the
// std::string parameters of Node and AddText cannot be built.
constexpr Row kRowsData[UIShowcase::kRows] = {
    {"Logs", "ic_log", "x 120"},           {"Peeled logs", "ic_peeled", "x 80"},
    {"Planks", "ic_plank", "x 64"},        {"Strips", "ic_strip", "x 48"},
    {"Iron ore", "ic_iron", "x 30"},       {"Copper ore", "ic_copper", "x 25"},
    {"Gold", "ic_coins_l", "1.5K"},        {"Diamonds", "ic_diamonds_l", "x 12"},
    {"Fame", "ic_star_zhimingdu", "x 40"}, {"Tickets", "ic_juan_1", "x 3"},
    {"Planks", "ic_plank", "x 200"},       {"Logs", "ic_log", "x 500"},
};
// Counts from zero into kRowsData: 6 is "Gold" and 11 the last "Logs". Moving entries there moves
// the lock to other goods.
constexpr bool IsLocked(int row) {
    return row == 6 || row == 11;
}
// The 2 is the number of rows IsLocked accepts, so both change together. 12 - 2 = 10 lets the bar
// fill exactly: 3 collected at the start plus the 7 rows still open.
constexpr int kCollectable = UIShowcase::kRows - 2;

}  // namespace

UIShowcase::Parts UIShowcase::Build() {
    Parts parts;
    Sprites art;
    if (!art.common || !art.props)
        Log::Warning("UIShowcase: placeholder atlases missing; drawing plain shapes");

    GameObject* canvasGo = GameObject::Create("UIShowcase");
    canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<Canvas>()->SetSortingOrder(10);
    auto* scaler = canvasGo->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    // Narrow screens fit the width, wider ones the height.
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    // The reference itself gives 1080 / 1920 = 0.5625 and follows the width; a 1536 x 2048 screen
    // gives 0.75 and follows the height.
    scaler->SetMatchWidthOrHeight(aspect <= 0.5729167f ? 0.0f : 1.0f);
    canvasGo->AddComponent<GraphicRaycaster>();
    parts.canvas = canvasGo;
    Transform* root = canvasGo->transform();

    // Behind the window: a dimmed screen that also brings the window back when it is closed.
    RectTransform* dim = Node("Dim", root, {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
    AddImage(dim, nullptr, {0.05f, 0.08f, 0.12f, 0.85f});
    // Sits on the backdrop, a sibling of the window, so it still takes clicks while the window is
    // inactive. With the window open, a click here changes nothing.
    auto* reopen = dim->gameObject()->AddComponent<Button>();
    reopen->SetTransition(Transition::None);

    RectTransform* window = Node("Window", root, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, -30}, {960, 1560});
    AddImage(window, art.Get(art.common, "panel"), kPaper, Image::Type::Sliced);
    parts.window = window->gameObject();
    Ref<GameObject> windowRef = window->gameObject();
    reopen->onClick().AddListener([windowRef] {
        if (GameObject* w = windowRef.Get()) w->SetActive(true);
    });

    RectTransform* banner = Node("Title", window, {.5f, 1}, {.5f, 1}, {.5f, .5f}, {0, -20}, {700, 130});
    AddImage(banner, art.Get(art.common, "panel"), kBanner, Image::Type::Sliced);
    RectTransform* titleText = Node("Text", banner, {0, 0}, {1, 1}, {.5f, .5f}, {0, 4}, {-40, 0});
    parts.title =
        AddText(titleText, "Warehouse Orders", 60, Color::White(), TextAnchor::MiddleCenter, FontStyle::Bold);

    RectTransform* close = Node("Close", window, {1, 1}, {1, 1}, {.5f, .5f}, {-20, -20}, {110, 110});
    AddImage(close, art.Get(art.common, "circle"), Color::FromRGB(0xE5533D));
    RectTransform* cross = Node("X", close, {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
    AddText(cross, "X", 56, Color::White(), TextAnchor::MiddleCenter, FontStyle::Bold);
    auto* closeButton = close->gameObject()->AddComponent<Button>();
    closeButton->SetTransition(Transition::Scale);
    // Closing deactivates the window without destroying it, so the count and the collected rows
    // are still there when it comes back.
    closeButton->onClick().AddListener([windowRef] {
        if (GameObject* w = windowRef.Get()) w->SetActive(false);
    });

    // The list: a masked viewport with a column of rows that fits its height.
    RectTransform* list = Node("List", window, {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
    // The list is inset from the window's edges: 960 - 40 - 40 = 880 wide and 1560 - 230 - 120 =
    // 1210 high. The 230 below leaves room for the progress bar and the count above it.
    list->SetOffsetMin({40, 230});
    list->SetOffsetMax({-40, -120});
    auto* scroll = list->gameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    parts.list = scroll;
    RectTransform* viewport = Node("Viewport", list, {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
    AddImage(viewport, nullptr, {1, 1, 1, 0});  // catches drags between rows
    viewport->gameObject()->AddComponent<RectMask2D>();
    // Anchored and pivoted at the top, so the column grows downwards as the fitter sets its
    // height. Twelve rows of 150 with 11 gaps of 16 make 1976 before padding, more than the 1210
    // of the list, hence the scrolling.
    RectTransform* content = Node("Content", viewport, {0, 1}, {1, 1}, {.5f, 1}, {}, {0, 0});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({8, 8, 12, 12});
    column->SetSpacing(16);
    column->SetChildForceExpandHeight(false);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(viewport);
    scroll->SetContent(content);

    // Progress: a bar below the list with its count.
    RectTransform* bar = Node("Progress", window, {.5f, 0}, {.5f, 0}, {.5f, .5f}, {0, 120}, {820, 64});
    AddImage(bar, art.Get(art.common, "bar_back"), Color::FromRGB(0xD8CCB8), Image::Type::Sliced);
    // The fill is a sliced bar stretched to the share done, so its rounded ends keep their shape.
    RectTransform* fill = Node("Fill", bar, {0, 0}, {1, 1}, {0, .5f}, {6, 0}, {-12, -12});
    Image* fillImage = AddImage(fill, art.Get(art.common, "bar_fill"), Color::White(), Image::Type::Sliced);
    parts.progressFill = fillImage;
    RectTransform* count = Node("Count", bar, {0, 1}, {1, 1}, {.5f, 0}, {0, 8}, {0, 56});
    parts.progressLabel = AddText(count, "", 40, kInk, TextAnchor::MiddleCenter, FontStyle::Bold);

    // Outlives Build: the collect listeners hold it by shared_ptr, and it reaches the widgets
    // through Refs that Show tests before use.
    struct Progress {
        // Rows 0 to 2 start out collected. The loop marks rows with i < done, so this has to stay
        // at 6 or less; from 7 on, locked row 6 would count as collected while still showing
        // "Locked".
        int done = 3;
        Ref<RectTransform> fill;
        Ref<Text> label;
        void Show() {
            if (RectTransform* f = fill.Get()) {
                // The bar's inner width is its width less 12; the fill spans its share of that.
                const float share = static_cast<float>(done) / kCollectable;
                // With 3 of 10 done the share is 0.3: the anchors span 0.3 * 820 = 246, and 246 -
                // 3.6 = 242.4 is 0.3 of the inner 808. The left edge stays 6 in from the bar.
                f->SetAnchorMax({share, 1.0f});
                f->SetSizeDelta({-12.0f * share, -12.0f});
            }
            if (Text* l = label.Get())
                l->SetText("Orders collected " + std::to_string(done) + "/" + std::to_string(kCollectable));
        }
    };
    auto progress = std::make_shared<Progress>();
    progress->fill = fill;
    progress->label = parts.progressLabel;
    progress->Show();

    for (int i = 0; i < kRows; ++i) {
        const Row& data = kRowsData[i];
        const bool locked = IsLocked(i);
        const bool collected = i < progress->done;
        RectTransform* row =
            Node("Row" + std::to_string(i), content, {0, 1}, {0, 1}, {.5f, .5f}, {}, {100, 150});
        row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(150);
        AddImage(row, art.Get(art.common, "panel"), kRow, Image::Type::Sliced);

        // Centred at 95 and 124 wide, the badge covers 33 to 157, which leaves a gap before the
        // texts at 180.
        RectTransform* badge = Node("Badge", row, {0, .5f}, {0, .5f}, {.5f, .5f}, {95, 0}, {124, 124});
        AddImage(badge, art.Get(art.common, "badge"), Color::FromRGB(0xEFE3CF));
        RectTransform* iconRt = Node("Icon", badge, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {96, 96});
        Image* icon = AddImage(iconRt, art.Get(art.props, data.icon), Color::White());
        icon->SetPreserveAspect(true);

        // Starts at 180 and is 440 narrower than the row, so 260 stay free on the right for the
        // button's 230 plus its margin of 24. The pivots put the name above the row's middle line
        // and the amount below it.
        RectTransform* name = Node("Name", row, {0, .5f}, {1, .5f}, {0, 0}, {180, 0}, {-440, 64});
        AddText(name, data.name, 44, kInk, TextAnchor::LowerLeft, FontStyle::Bold);
        RectTransform* amount = Node("Amount", row, {0, .5f}, {1, .5f}, {0, 1}, {180, -6}, {-440, 56});
        AddText(amount, locked ? "Unlocks at level 5" : data.amount, 36, kMuted, TextAnchor::UpperLeft);

        RectTransform* buttonRt = Node("Collect", row, {1, .5f}, {1, .5f}, {1, .5f}, {-24, 0}, {230, 100});
        Button* collect = AddButton(buttonRt, art,
                                    locked      ? "Locked"
                                    : collected ? "Done"
                                                : "Collect",
                                    Color::White(), 38);
        // Tested before collected, so a locked row never takes the "Done" look.
        if (locked) {
            icon->gameObject()->AddComponent<UIColorEffect>()->SetColorFactor(1.0f);
            buttonRt->gameObject()->AddComponent<UIColorEffect>()->SetColorFactor(1.0f);
            collect->SetInteractable(false);
        } else if (collected) {
            collect->SetInteractable(false);
            // The same grey the click listener sets, so rows collected at the start look like
            // those collected by hand.
            buttonRt->GetComponent<Image>()->SetColor(Color::FromRGB(0xB9C4CC));
        }
        Ref<Button> self = collect;
        Ref<Image> selfImage = buttonRt->GetComponent<Image>();
        Ref<Text> selfLabel = buttonRt->GetComponentInChildren<Text>();
        collect->onClick().AddListener([progress, self, selfImage, selfLabel] {
            Button* b = self.Get();
            // Guards the count: the first click turns interactable off, so a further one returns
            // here and done rises at most once for a row.
            if (!b || !b->interactable()) return;
            b->SetInteractable(false);
            if (Image* img = selfImage.Get()) img->SetColor(Color::FromRGB(0xB9C4CC));
            if (Text* l = selfLabel.Get()) l->SetText("Done");
            ++progress->done;
            progress->Show();
        });
    }
    return parts;
}

}  // namespace Engine::UI
