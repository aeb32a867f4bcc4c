// The makeup panel's tools as the panel drags them: every brush and lipstick of the catalogue
// that has a carried picture, each painting one face layer of the cat with the picture of the
// item chosen for it. The carried copy is tilted 45 degrees, so the brush works at its tip, up
// and to the left of the finger. A node that is not here (a box, a jar) is never picked up.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/MakeupCatalogue.h"
#include "kit/ToolTable.h"

namespace velk {

struct MakeUpWork {};

using MakeUpTool = PanelTool<MakeUpWork>;

inline constexpr float kCopyRotation = -45.0f;
inline constexpr int kBrushRadius = 25;

std::span<const MakeUpTool> getMakeUpTools();

// One stroke of a painting tool: the layer under the cat's face, its canvas, and the picture
// that the brush lays on it.
struct PaintStroke {
    std::string_view layer;
    std::string canvas;
    std::string source;
};

// The stroke of `tool` for the choice stored now; empty for a tool that does not paint.
std::optional<PaintStroke> getPaintStroke(std::string_view tool);
// The brush of that name, or null (lipsticks have no brush tip).
const catalogue::makeup::Brush* findBrush(std::string_view tool);
// The tip picture of the brush for the choice stored now.
std::string getTipPicture(const catalogue::makeup::Brush& brush);

}  // namespace velk
