// The text of the scene, as templates name it.

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/TemplateFieldTypes.h"
#include "engine/text/TextMesh.h"

namespace Engine {

namespace {

// Describes TextMesh to the registry as a list of named properties. The strings are the names that
// templates use, so they are independent of the C++ names, and changing one changes what a
// template has to say.
void RegisterTypes() {
    // The visitor is a template parameter, so this one list serves whatever visitor type offers
    // Property.
    ComponentRegistry::Register<TextMesh>("TextMesh", [](auto& v, TextMesh& c) {
        SortingFields(v, c);
        // Each property pairs a member to read with a setter, so that a write can go through the
        // setter and not straight to a field.
        v.Property("text", c, &TextMesh::text, &TextMesh::SetText);
        v.Property("fontSize", c, &TextMesh::fontSize, &TextMesh::SetFontSize);
        v.Property("fontStyle", c, &TextMesh::fontStyle, &TextMesh::SetFontStyle);
        v.Property("color", c, &TextMesh::color, &TextMesh::SetColor);
        v.Property("alignment", c, &TextMesh::alignment, &TextMesh::SetAlignment);
        v.Property("supportRichText", c, &TextMesh::supportRichText, &TextMesh::SetSupportRichText);
        v.Property("lineSpacing", c, &TextMesh::lineSpacing, &TextMesh::SetLineSpacing);
        v.Property("horizontalOverflow", c, &TextMesh::horizontalOverflow, &TextMesh::SetHorizontalOverflow);
        v.Property("verticalOverflow", c, &TextMesh::verticalOverflow, &TextMesh::SetVerticalOverflow);
        v.Property("language", c, &TextMesh::language, &TextMesh::SetLanguage);
        v.Property("size", c, &TextMesh::size, &TextMesh::SetSize);
        v.Property("pivot", c, &TextMesh::pivot, &TextMesh::SetPivot);
        v.Property("pixelsPerUnit", c, &TextMesh::pixelsPerUnit, &TextMesh::SetPixelsPerUnit);
        v.Property("outlineColor", c, &TextMesh::outlineColor, &TextMesh::SetOutlineColor);
        v.Property("outlineWidth", c, &TextMesh::outlineWidth, &TextMesh::SetOutlineWidth);
    });
}

// Constructing this object during static initialization hands RegisterTypes to the registry;
// nothing else here refers to that function.
const ComponentRegistry::Module kTypes("text", &RegisterTypes);

}  // namespace

}  // namespace Engine
