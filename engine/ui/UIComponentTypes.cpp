// The UI components, as templates name them ("Image", "Button", "VerticalLayoutGroup"..., and
// "RectTransform" as a transform type), with their serialized fields. Enums are written by name
// ("type": "Sliced", "alignment": "MiddleCenter"), sprites as "atlas path:sprite name"
// ("Atlas/Common:panel"), references as paths from the template's root.

#include <array>
#include <memory>
#include <span>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/json/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TemplateFieldTypes.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIColorEffect.h"
#include "engine/ui/UIComponentFields.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/private/Toggle.h"
#include "engine/ui/private/ToggleGroup.h"

namespace Engine::UI {

namespace {

// N is written out at each table and has to equal its number of rows. A larger N compiles but
// leaves default entries at the end of the span; a smaller one is a compile error. A fourth
// RenderMode row, for example, needs Names<RenderMode, 4>.
template <class E, size_t N>
using Names = std::array<EnumName<E>, N>;

}  // namespace

// The span only points at the table, so the array must be static: a plain local would be gone when
// the caller reads it. The same holds for the tables below.
std::span<const EnumName<RenderMode>> EnumNames(RenderMode) {
    // The outer braces open the std::array, the next ones its inner array, and the innermost hold
    // one name and value pair.
    static constexpr Names<RenderMode, 3> names{{{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                 {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                 {"WorldSpace", RenderMode::WorldSpace}}};
    return names;
}
// UIComponentFields.h declares this overload, so it has to stay outside the unnamed namespaces.
// With internal linkage, registrations in other source files that use SelectableFields could not
// link to it.
std::span<const EnumName<Transition>> EnumNames(Transition) {
    static constexpr Names<Transition, 3> names{
        {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}, {"Scale", Transition::Scale}}};
    return names;
}
// UIComponentFields.h does not declare this one, because its field is listed only in the
// CanvasScaler registration below. Moving that list to the shared header would mean declaring the
// overload there too.
std::span<const EnumName<CanvasScaler::ScaleMode>> EnumNames(CanvasScaler::ScaleMode) {
    using M = CanvasScaler::ScaleMode;
    static constexpr Names<M, 2> names{
        {{"ConstantPixelSize", M::ConstantPixelSize}, {"ScaleWithScreenSize", M::ScaleWithScreenSize}}};
    return names;
}
// The strings are separate from the enumerators: renaming an enumerator leaves templates readable,
// while changing a string breaks those that contain it.
std::span<const EnumName<Image::Type>> EnumNames(Image::Type) {
    using T = Image::Type;
    static constexpr Names<T, 4> names{
        {{"Simple", T::Simple}, {"Sliced", T::Sliced}, {"Tiled", T::Tiled}, {"Filled", T::Filled}}};
    return names;
}
std::span<const EnumName<Image::FillMethod>> EnumNames(Image::FillMethod) {
    using F = Image::FillMethod;
    static constexpr Names<F, 5> names{{{"Horizontal", F::Horizontal},
                                        {"Vertical", F::Vertical},
                                        {"Radial90", F::Radial90},
                                        {"Radial180", F::Radial180},
                                        {"Radial360", F::Radial360}}};
    return names;
}
std::span<const EnumName<ScrollRect::MovementType>> EnumNames(ScrollRect::MovementType) {
    using M = ScrollRect::MovementType;
    static constexpr Names<M, 3> names{
        {{"Unrestricted", M::Unrestricted}, {"Elastic", M::Elastic}, {"Clamped", M::Clamped}}};
    return names;
}
std::span<const EnumName<Slider::Direction>> EnumNames(Slider::Direction) {
    using D = Slider::Direction;
    static constexpr Names<D, 4> names{{{"LeftToRight", D::LeftToRight},
                                        {"RightToLeft", D::RightToLeft},
                                        {"BottomToTop", D::BottomToTop},
                                        {"TopToBottom", D::TopToBottom}}};
    return names;
}
std::span<const EnumName<ContentSizeFitter::FitMode>> EnumNames(ContentSizeFitter::FitMode) {
    using F = ContentSizeFitter::FitMode;
    static constexpr Names<F, 3> names{
        {{"Unconstrained", F::Unconstrained}, {"MinSize", F::MinSize}, {"PreferredSize", F::PreferredSize}}};
    return names;
}
std::span<const EnumName<GridLayoutGroup::Corner>> EnumNames(GridLayoutGroup::Corner) {
    using C = GridLayoutGroup::Corner;
    static constexpr Names<C, 4> names{{{"UpperLeft", C::UpperLeft},
                                        {"UpperRight", C::UpperRight},
                                        {"LowerLeft", C::LowerLeft},
                                        {"LowerRight", C::LowerRight}}};
    return names;
}
std::span<const EnumName<GridLayoutGroup::Axis>> EnumNames(GridLayoutGroup::Axis) {
    using A = GridLayoutGroup::Axis;
    static constexpr Names<A, 2> names{{{"Horizontal", A::Horizontal}, {"Vertical", A::Vertical}}};
    return names;
}
std::span<const EnumName<GridLayoutGroup::Constraint>> EnumNames(GridLayoutGroup::Constraint) {
    using C = GridLayoutGroup::Constraint;
    static constexpr Names<C, 3> names{{{"Flexible", C::Flexible},
                                        {"FixedColumnCount", C::FixedColumnCount},
                                        {"FixedRowCount", C::FixedRowCount}}};
    return names;
}
// None makes Toggle::Set change the graphic with a fade time of 0; Fade gives 0.1.
std::span<const EnumName<Toggle::ToggleTransition>> EnumNames(Toggle::ToggleTransition) {
    using T = Toggle::ToggleTransition;
    static constexpr Names<T, 2> names{{{"None", T::None}, {"Fade", T::Fade}}};
    return names;
}
std::span<const EnumName<InputField::ContentType>> EnumNames(InputField::ContentType) {
    using C = InputField::ContentType;
    static constexpr Names<C, 4> names{{{"Standard", C::Standard},
                                        {"IntegerNumber", C::IntegerNumber},
                                        {"DecimalNumber", C::DecimalNumber},
                                        {"Alphanumeric", C::Alphanumeric}}};
    return names;
}

namespace {

// Each call ties a template name to a C++ type and, where it has fields, to a lambda that visits
// them. The `auto& v` parameter makes the lambda generic, so one list can be instantiated for
// different visitor types. The key strings belong to the template format and need not match the
// accessor names.
void RegisterTypes() {
    // Anchors and pivot are visited before sizeDelta and anchoredPosition, so a visitor that
    // applies fields as it meets them has the former in place when it sets the latter.
    ComponentRegistry::Register<RectTransform>("RectTransform", [](auto& v, RectTransform& c) {
        v.Property("anchorMin", c, &RectTransform::anchorMin, &RectTransform::SetAnchorMin);
        v.Property("anchorMax", c, &RectTransform::anchorMax, &RectTransform::SetAnchorMax);
        v.Property("pivot", c, &RectTransform::pivot, &RectTransform::SetPivot);
        v.Property("sizeDelta", c, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
        v.Property("anchoredPosition", c, &RectTransform::anchoredPosition,
                   &RectTransform::SetAnchoredPosition);
    });
    ComponentRegistry::Register<Canvas>("Canvas", [](auto& v, Canvas& c) {
        v.Property("renderMode", c, &Canvas::renderMode, &Canvas::SetRenderMode);
        // The camera is a reference to another component, so it is exposed as Ref<Camera> and
        // unwrapped for the setter; an empty reference clears it to null. The lambdas capture
        // nothing and work only on the canvas passed in as k.
        v.Property(
            "worldCamera", c, [](Canvas& k) { return Ref<Camera>(k.worldCamera()); },
            [](Canvas& k, const Ref<Camera>& cam) { k.SetWorldCamera(cam.Get()); });
        v.Property("planeDistance", c, &Canvas::planeDistance, &Canvas::SetPlaneDistance);
        v.Property("sortingOrder", c, &Canvas::sortingOrder, &Canvas::SetSortingOrder);
        v.Property("overrideSorting", c, &Canvas::overrideSorting, &Canvas::SetOverrideSorting);
    });
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler", [](auto& v, CanvasScaler& c) {
        v.Property("uiScaleMode", c, &CanvasScaler::uiScaleMode, &CanvasScaler::SetUiScaleMode);
        v.Property("referenceResolution", c, &CanvasScaler::referenceResolution,
                   &CanvasScaler::SetReferenceResolution);
        v.Property("matchWidthOrHeight", c, &CanvasScaler::matchWidthOrHeight,
                   &CanvasScaler::SetMatchWidthOrHeight);
        v.Property("scaleFactor", c, &CanvasScaler::scaleFactor, &CanvasScaler::SetScaleFactor);
        v.Property("referencePixelsPerUnit", c, &CanvasScaler::referencePixelsPerUnit,
                   &CanvasScaler::SetReferencePixelsPerUnit);
    });
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup", [](auto& v, CanvasGroup& c) {
        v.Property("alpha", c, &CanvasGroup::alpha, &CanvasGroup::SetAlpha);
        v.Property("interactable", c, &CanvasGroup::interactable, &CanvasGroup::SetInteractable);
        v.Property("blocksRaycasts", c, &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
        v.Property("ignoreParentGroups", c, &CanvasGroup::ignoreParentGroups,
                   &CanvasGroup::SetIgnoreParentGroups);
    });
    // This type and RectMask2D are registered without a lambda: a template can name them but has
    // no fields to set on them. A first field would need a lambda like those of the other calls.
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    // G is Graphic itself here, so GraphicFields leaves out "maskable".
    ComponentRegistry::Register<Graphic>("Graphic", [](auto& v, Graphic& c) { GraphicFields(v, c); });
    ComponentRegistry::Register<Image>("Image", [](auto& v, Image& c) { ImageFields(v, c); });
    ComponentRegistry::Register<Text>("Text", [](auto& v, Text& c) {
        GraphicFields(v, c);
        // SetText is virtual, and a call through this member pointer still dispatches, so a
        // derived label's override receives the template's text.
        v.Property("text", c, &Text::text, &Text::SetText);
        v.Property("fontSize", c, &Text::fontSize, &Text::SetFontSize);
        v.Property("fontStyle", c, &Text::fontStyle, &Text::SetFontStyle);
        v.Property("alignment", c, &Text::alignment, &Text::SetAlignment);
        v.Property("supportRichText", c, &Text::supportRichText, &Text::SetSupportRichText);
        v.Property("lineSpacing", c, &Text::lineSpacing, &Text::SetLineSpacing);
        v.Property("horizontalOverflow", c, &Text::horizontalOverflow, &Text::SetHorizontalOverflow);
        v.Property("verticalOverflow", c, &Text::verticalOverflow, &Text::SetVerticalOverflow);
        v.Property("resizeTextForBestFit", c, &Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit);
        v.Property("resizeTextMinSize", c, &Text::resizeTextMinSize, &Text::SetResizeTextMinSize);
        v.Property("resizeTextMaxSize", c, &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize);
        v.Property("language", c, &Text::language, &Text::SetLanguage);
    });
    // Button adds no key of its own to those of SelectableFields.
    ComponentRegistry::Register<Button>("Button", [](auto& v, Button& c) { SelectableFields(v, c); });
    ComponentRegistry::Register<Toggle>("Toggle", [](auto& v, Toggle& c) {
        SelectableFields(v, c);
        // SetGraphic applies the current isOn_ to the graphic at once, and isOn is visited only
        // later. The alpha left here need not be final: OnEnable sets it again, without a fade,
        // from the state the toggle then has.
        v.Property(
            "graphic", c, [](Toggle& t) { return Ref<Graphic>(t.graphic()); },
            [](Toggle& t, const Ref<Graphic>& g) { t.SetGraphic(g.Get()); });
        // Toggle::SetGroup registers only an enabled toggle. On a disabled one it just stores the
        // group, and OnEnable later registers the toggle and, if it is on, turns the group's
        // others off.
        v.Property(
            "group", c, [](Toggle& t) { return Ref<ToggleGroup>(t.group()); },
            [](Toggle& t, const Ref<ToggleGroup>& g) { t.SetGroup(g.Get()); });
        v.Property("toggleTransition", c, &Toggle::toggleTransition, &Toggle::SetToggleTransition);
        // Bound to the setter without notification, as are the slider's value and the input
        // field's text, while a click goes through SetIsOn.
        v.Property("isOn", c, &Toggle::isOn, &Toggle::SetIsOnWithoutNotify);
    });
    // The members are not a field: each Toggle names its group, and Register fills the list from
    // that side. When allowSwitchOff is false, Toggle::Set refuses to turn off the last active
    // toggle.
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup", [](auto& v, ToggleGroup& c) {
        v.Property("allowSwitchOff", c, &ToggleGroup::allowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
    });
    ComponentRegistry::Register<Slider>("Slider", [](auto& v, Slider& c) {
        SelectableFields(v, c);
        v.Property(
            "fillRect", c, [](Slider& s) { return Ref<RectTransform>(s.fillRect()); },
            [](Slider& s, const Ref<RectTransform>& r) { s.SetFillRect(r.Get()); });
        v.Property(
            "handleRect", c, [](Slider& s) { return Ref<RectTransform>(s.handleRect()); },
            [](Slider& s, const Ref<RectTransform>& r) { s.SetHandleRect(r.Get()); });
        v.Property("direction", c, &Slider::direction, &Slider::SetDirection);
        // The limits and wholeNumbers come before value, and this order should stay. With a range
        // of 0 to 10 and a value of 7, a visitor that applies fields in order has set both limits
        // by the time 7 arrives.
        v.Property("minValue", c, &Slider::minValue, &Slider::SetMinValue);
        v.Property("maxValue", c, &Slider::maxValue, &Slider::SetMaxValue);
        v.Property("wholeNumbers", c, &Slider::wholeNumbers, &Slider::SetWholeNumbers);
        v.Property("value", c, &Slider::value, &Slider::SetValueWithoutNotify);
    });
    ComponentRegistry::Register<ScrollRect>("ScrollRect",
                                            [](auto& v, ScrollRect& c) { ScrollRectFields(v, c); });
    ComponentRegistry::Register<InputField>("InputField", [](auto& v, InputField& c) {
        SelectableFields(v, c);
        // The text must be a Text, whereas the placeholder below is a Ref<Graphic>, so it can be
        // any kind of graphic.
        v.Property(
            "textComponent", c, [](InputField& f) { return Ref<Text>(f.textComponent()); },
            [](InputField& f, const Ref<Text>& t) { f.SetTextComponent(t.Get()); });
        v.Property(
            "placeholder", c, [](InputField& f) { return Ref<Graphic>(f.placeholder()); },
            [](InputField& f, const Ref<Graphic>& g) { f.SetPlaceholder(g.Get()); });
        // The limit and content type are visited before text, so a visitor that applies fields in
        // order sets the text with both rules already in place.
        v.Property("characterLimit", c, &InputField::characterLimit, &InputField::SetCharacterLimit);
        v.Property("contentType", c, &InputField::contentType, &InputField::SetContentType);
        v.Property("caretBlinkRate", c, &InputField::caretBlinkRate, &InputField::SetCaretBlinkRate);
        v.Property("text", c, &InputField::text, &InputField::SetTextWithoutNotify);
    });
    // Horizontal and vertical groups accept the same keys; the direction comes from the class
    // named, not from a field.
    ComponentRegistry::Register<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup", [](auto& v, HorizontalLayoutGroup& c) { LineGroupFields(v, c); });
    ComponentRegistry::Register<VerticalLayoutGroup>(
        "VerticalLayoutGroup", [](auto& v, VerticalLayoutGroup& c) { LineGroupFields(v, c); });
    // Uses LayoutGroupFields, not LineGroupFields: a grid has no expand, control, scale or reverse
    // keys, and its "spacing" is bound to the grid's own accessor.
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup", [](auto& v, GridLayoutGroup& c) {
        LayoutGroupFields(v, c);
        v.Property("startCorner", c, &GridLayoutGroup::startCorner, &GridLayoutGroup::SetStartCorner);
        v.Property("startAxis", c, &GridLayoutGroup::startAxis, &GridLayoutGroup::SetStartAxis);
        v.Property("cellSize", c, &GridLayoutGroup::cellSize, &GridLayoutGroup::SetCellSize);
        v.Property("spacing", c, &GridLayoutGroup::spacing, &GridLayoutGroup::SetSpacing);
        v.Property("constraint", c, &GridLayoutGroup::constraint, &GridLayoutGroup::SetConstraint);
        v.Property("constraintCount", c, &GridLayoutGroup::constraintCount,
                   &GridLayoutGroup::SetConstraintCount);
    });
    // Both fields are of type FitMode and share its one name table.
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter", [](auto& v, ContentSizeFitter& c) {
        v.Property("horizontalFit", c, &ContentSizeFitter::horizontalFit,
                   &ContentSizeFitter::SetHorizontalFit);
        v.Property("verticalFit", c, &ContentSizeFitter::verticalFit, &ContentSizeFitter::SetVerticalFit);
    });
    // The size keys carry the names of the layout values that Text works out from its content;
    // here a template sets them directly.
    ComponentRegistry::Register<LayoutElement>("LayoutElement", [](auto& v, LayoutElement& c) {
        v.Property("ignoreLayout", c, &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout);
        v.Property("minWidth", c, &LayoutElement::minWidth, &LayoutElement::SetMinWidth);
        v.Property("minHeight", c, &LayoutElement::minHeight, &LayoutElement::SetMinHeight);
        v.Property("preferredWidth", c, &LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth);
        v.Property("preferredHeight", c, &LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight);
        v.Property("flexibleWidth", c, &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth);
        v.Property("flexibleHeight", c, &LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight);
        v.Property("layoutPriority", c, &LayoutElement::layoutPriority, &LayoutElement::SetLayoutPriority);
    });
    // SetColorFactor clamps, so 1.5 in a template is stored as 1. Without the key the factor stays
    // at its default of 1, which is full grey once the effect is enabled.
    ComponentRegistry::Register<UIColorEffect>("UIColorEffect", [](auto& v, UIColorEffect& c) {
        v.Property("colorFactor", c, &UIColorEffect::colorFactor, &UIColorEffect::SetColorFactor);
    });
    // Lists color itself and does not call GraphicFields, so "raycastTarget" and "maskable" are
    // not template keys for this type.
    ComponentRegistry::Register<SkeletonGraphic>("SkeletonGraphic", [](auto& v, SkeletonGraphic& c) {
        v.Property("color", c, &SkeletonGraphic::color, &SkeletonGraphic::SetColor);
        v.Property("unitSize", c, &SkeletonGraphic::unitSize, &SkeletonGraphic::SetUnitSize);
        v.Property("timeScale", c, &SkeletonGraphic::timeScale, &SkeletonGraphic::SetTimeScale);
        v.Property("initialSkinName", c, &SkeletonGraphic::initialSkinName,
                   &SkeletonGraphic::SetInitialSkinName);
        // Key and accessor differ here and for "loop": the template's animationName is
        // startingAnimation in code, and loop is startingLoop.
        v.Property("animationName", c, &SkeletonGraphic::startingAnimation,
                   &SkeletonGraphic::SetStartingAnimationName);
        v.Property("loop", c, &SkeletonGraphic::startingLoop, &SkeletonGraphic::SetStartingLoop);
        // The asset comes last, so a visitor that applies fields in order has already set the
        // skin, animation and loop when it arrives.
        v.Property("skeletonDataAsset", c, &SkeletonGraphic::skeletonDataAsset,
                   &SkeletonGraphic::SetSkeletonDataAsset);
    });
}

// Constructed during static initialisation, it hands the registry the address of RegisterTypes
// under the module name "ui". The function has internal linkage and is not called by name here, so
// removing this object would leave the types above unregistered.
const ComponentRegistry::Module kTypes("ui", &RegisterTypes);

}  // namespace

}  // namespace Engine::UI
