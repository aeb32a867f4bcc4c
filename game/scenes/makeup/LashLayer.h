// The three lash brushes paint one shared lash layer, and a brush lays its whole picture where it
// passes, clear pixels included: left alone, a lash brush carried over lashes another brush laid
// would wipe them. So before a lash stroke its picture takes the layer's paint wherever the
// picture is clear and the spot is not its own kind's alone (no other kind's style paints there):
// lashes of the other brushes stay, while a new style of the brush's own lashes still replaces
// its old one where only that kind paints.
#pragma once

#include "catalogue/MakeupCatalogue.h"
#include "render/Image.h"

namespace velk {

// Fills `source`, the picture of a stroke of the lash brush painting `lashes`, from `canvas`, the
// lash layer, as above. A picture of another size than the layer is left as it is.
void keepOtherLashes(eng::Image& source, const eng::Image& canvas, const catalogue::ItemList& lashes);

// The lash list of a brush, or null when the brush paints something else.
const catalogue::ItemList* lashListOf(const catalogue::makeup::Brush& brush);

}  // namespace velk
