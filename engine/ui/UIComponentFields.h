/*
 * Describes component fields to a visitor v by template key, object, getter and setter, so one
 * list can serve reading and writing alike. The functions nest as the classes do: ImageFields
 * starts with GraphicFields, and LineGroupFields with LayoutGroupFields. The second template
 * parameter keeps the caller's own type, while the accessors are named on the engine's class.
 * EnumNames overloads supply the strings for enum-valued fields.
 */
#pragma once

// The field lists of the UI components as templates write them, for the engine's own types and for
// types derived from them elsewhere (a game's button or scroll view reads its base's fields first):
//
//   ComponentRegistry::Register<MyButton>("MyButton", [](auto& v, MyButton& c) {
//       Engine::UI::SelectableFields(v, c);
//       v("pressSound", c.pressSound);
//   });

#include <span>
#include <type_traits>

#include "engine/json/EnumNames.h"
#include "engine/render/TemplateFieldTypes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

// Overloads are picked by the parameter's type alone; its value is not used, so it has no name.
// They are declared here so that a registration in another source file can resolve the enum fields
// of the lists below. The tables are defined once, in UIComponentTypes.cpp.
std::span<const EnumName<Transition>> EnumNames(Transition);
std::span<const EnumName<Image::Type>> EnumNames(Image::Type);
std::span<const EnumName<Image::FillMethod>> EnumNames(Image::FillMethod);
std::span<const EnumName<ScrollRect::MovementType>> EnumNames(ScrollRect::MovementType);

template <class V, class G>
void GraphicFields(V& v, G& c) {
    v.Property("color", c, &Graphic::color, &Graphic::SetColor);
    v.Property("raycastTarget", c, &Graphic::raycastTarget, &Graphic::SetRaycastTarget);
    // Decided at compile time from G. For a plain Graphic the branch is discarded, because the
    // MaskableGraphic accessors could not be applied to it; Text, which derives from
    // MaskableGraphic, gets the key.
    if constexpr (std::is_base_of_v<MaskableGraphic, G>)
        v.Property("maskable", c, &MaskableGraphic::maskable, &MaskableGraphic::SetMaskable);
}

template <class V, class S>
void SelectableFields(V& v, S& c) {
    v.Property("interactable", c, &Selectable::interactable, &Selectable::SetInteractable);
    v.Property("transition", c, &Selectable::transition, &Selectable::SetTransition);
    // The getter lambda declares no return type, so it returns the ColorBlock by value, not as a
    // reference into the component.
    v.Property(
        "colors", c, [](Selectable& s) { return s.colors(); },
        [](Selectable& s, const ColorBlock& b) { s.SetColors(b); });
    // Ref<Graphic> lets the visitor see a reference field. The setter unwraps it, and an empty Ref
    // reaches SetTargetGraphic as null.
    v.Property(
        "targetGraphic", c, [](Selectable& s) { return Ref<Graphic>(s.targetGraphic()); },
        [](Selectable& s, const Ref<Graphic>& g) { s.SetTargetGraphic(g.Get()); });
    v.Property("pressedScale", c, &Selectable::pressedScale, &Selectable::SetPressedScale);
    v.Property("scaleDuration", c, &Selectable::scaleDuration, &Selectable::SetScaleDuration);
}

template <class V, class L>
void LayoutGroupFields(V& v, L& c) {
    v.Property("padding", c, &LayoutGroup::padding, &LayoutGroup::SetPadding);
    v.Property("childAlignment", c, &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment);
}

// Shared by the horizontal and vertical groups, whose properties sit in their common base H. The
// grid group has its own spacing accessor and calls LayoutGroupFields directly.
template <class V, class L>
void LineGroupFields(V& v, L& c) {
    using H = HorizontalOrVerticalLayoutGroup;
    LayoutGroupFields(v, c);
    v.Property("spacing", c, &H::spacing, &H::SetSpacing);
    v.Property("childForceExpandWidth", c, &H::childForceExpandWidth, &H::SetChildForceExpandWidth);
    v.Property("childForceExpandHeight", c, &H::childForceExpandHeight, &H::SetChildForceExpandHeight);
    v.Property("childControlWidth", c, &H::childControlWidth, &H::SetChildControlWidth);
    v.Property("childControlHeight", c, &H::childControlHeight, &H::SetChildControlHeight);
    v.Property("childScaleWidth", c, &H::childScaleWidth, &H::SetChildScaleWidth);
    v.Property("childScaleHeight", c, &H::childScaleHeight, &H::SetChildScaleHeight);
    v.Property("reverseArrangement", c, &H::reverseArrangement, &H::SetReverseArrangement);
}

// A type derived from Image calls this alone: calling GraphicFields as well would visit the
// Graphic keys twice.
template <class V, class I>
void ImageFields(V& v, I& c) {
    GraphicFields(v, c);
    v.Property("sprite", c, &Image::sprite, &Image::SetSprite);
    v.Property("type", c, &Image::type, &Image::SetType);
    v.Property("preserveAspect", c, &Image::preserveAspect, &Image::SetPreserveAspect);
    v.Property("fillCenter", c, &Image::fillCenter, &Image::SetFillCenter);
    v.Property("fillMethod", c, &Image::fillMethod, &Image::SetFillMethod);
    v.Property("fillOrigin", c, &Image::fillOrigin, &Image::SetFillOrigin);
    v.Property("fillAmount", c, &Image::fillAmount, &Image::SetFillAmount);
    v.Property("fillClockwise", c, &Image::fillClockwise, &Image::SetFillClockwise);
    v.Property("pixelsPerUnitMultiplier", c, &Image::pixelsPerUnitMultiplier,
               &Image::SetPixelsPerUnitMultiplier);
}

// Calls no other list, so a type derived from ScrollRect gets just the keys below. content and
// viewport pass through Ref as targetGraphic does.
template <class V, class S>
void ScrollRectFields(V& v, S& c) {
    v.Property(
        "content", c, [](ScrollRect& s) { return Ref<RectTransform>(s.content()); },
        [](ScrollRect& s, const Ref<RectTransform>& r) { s.SetContent(r.Get()); });
    v.Property(
        "viewport", c, [](ScrollRect& s) { return Ref<RectTransform>(s.viewport()); },
        [](ScrollRect& s, const Ref<RectTransform>& r) { s.SetViewport(r.Get()); });
    v.Property("horizontal", c, &ScrollRect::horizontal, &ScrollRect::SetHorizontal);
    v.Property("vertical", c, &ScrollRect::vertical, &ScrollRect::SetVertical);
    v.Property("movementType", c, &ScrollRect::movementType, &ScrollRect::SetMovementType);
    v.Property("elasticity", c, &ScrollRect::elasticity, &ScrollRect::SetElasticity);
    v.Property("inertia", c, &ScrollRect::inertia, &ScrollRect::SetInertia);
    v.Property("decelerationRate", c, &ScrollRect::decelerationRate, &ScrollRect::SetDecelerationRate);
    v.Property("scrollSensitivity", c, &ScrollRect::scrollSensitivity, &ScrollRect::SetScrollSensitivity);
    v.Property("paging", c, &ScrollRect::paging, &ScrollRect::SetPaging);
    v.Property("pageChangeShare", c, &ScrollRect::pageChangeShare, &ScrollRect::SetPageChangeShare);
    v.Property("pageSnapSpeed", c, &ScrollRect::pageSnapSpeed, &ScrollRect::SetPageSnapSpeed);
}

}  // namespace Engine::UI
