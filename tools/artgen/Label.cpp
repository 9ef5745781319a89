#include "tools/artgen/Label.h"

namespace ArtGen {

void DrawLabel(Canvas&, const std::string&, const Palette&) {}

}  // namespace ArtGen
