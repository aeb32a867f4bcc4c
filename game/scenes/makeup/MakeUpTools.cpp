#include "scenes/makeup/MakeUpTools.h"

#include <vector>

#include "kit/VelkBaseView.h"
#include "layout/NodeLookup.h"
#include "paint/VelkDrawManager.h"
#include "scenes/makeup/MakeUpLists.h"
#include "state/VelkData.h"

namespace velk {
namespace {

namespace makeup = catalogue::makeup;

// The tip of a brush tilted by -45 degrees: half way up the copy's diagonal, to the left.
constexpr float kHalfRoot2 = 0.70710677f;
constexpr WorkPoint kBrushTip{kHalfRoot2, 0, 0.5f * kHalfRoot2, 0};

bool isLipstick(std::string_view tool) {
    return tool.find(makeup::kLipstickPrefix) != std::string_view::npos;
}

// Paints under the brush tip as it moves, with a brushing sound while it is on its face layer;
// the drop ends the stroke.
class PaintEffect : public ToolEffect<MakeUpWork> {
public:
    bool onMoved(ToolContext<MakeUpWork>& context, const eng::Touch&, eng::Vec2 at) const override {
        auto* paint = VelkDrawManager::getInstance();
        paint->onDrawMoved(at);
        auto tool = context.getTool();
        auto stroke = tool ? getPaintStroke(tool->getName()) : std::nullopt;
        if (stroke && VelkBaseView::getIsClickNode(eng::child(context.cat, stroke->layer).get(), at))
            context.playEffect("shua.mp3");
        return true;
    }
    void onLetGo(ToolContext<MakeUpWork>&) const override { VelkDrawManager::getInstance()->onDrawEnd(); }
};

// The effect has no state, so one object serves the whole table. The table keeps its address, so
// it must live as long as the table does.
const PaintEffect kPaint;

std::vector<MakeUpTool> makeTools() {
    std::vector<MakeUpTool> tools;
    for (const auto& tool : makeup::kTools)
        if (!tool.copyPicture.empty())
            tools.push_back({.name = tool.name,
                             .copyPicture = tool.copyPicture,
                             .stopsJump = true,
                             .point = kBrushTip,
                             .effect = &kPaint});
    return tools;
}

}  // namespace

std::span<const MakeUpTool> getMakeUpTools() {
    // Built at the first call and not changed afterwards, which keeps the returned span valid.
    static const std::vector<MakeUpTool> tools = makeTools();
    return tools;
}

const makeup::Brush* findBrush(std::string_view tool) {
    for (const auto& brush : makeup::kBrushes)
        if (brush.tool == tool) return &brush;
    return nullptr;
}

std::string getTipPicture(const makeup::Brush& brush) {
    // For a brush whose list has the value 7 this finds the MAKEUP_JIEMAO1 record, and the call
    // below then reads getJieMao1. The record is used without a null test, so a list given to a
    // brush must have a row in kLists.
    const auto* list = findMakeUpList(brush.list->value);
    return catalogue::numbered(brush.tip, (VelkData::getInstance()->*list->stored)());
}

std::optional<PaintStroke> getPaintStroke(std::string_view tool) {
    if (const auto* brush = findBrush(tool)) {
        const auto* list = findMakeUpList(brush->list->value);
        int chosen = (VelkData::getInstance()->*list->stored)();
        return PaintStroke{brush->layer.name, std::string(brush->layer.canvas),
                           catalogue::numbered(brush->list->itemPicture, chosen)};
    }
    // No stored choice is involved here: the tool's name is also the file name of its paint
    // picture.
    if (isLipstick(tool))
        return PaintStroke{makeup::kLipLayer.name, std::string(makeup::kLipLayer.canvas),
                           std::string(makeup::kLipPaintFolder) + std::string(tool) + ".png"};
    return std::nullopt;
}

}  // namespace velk
