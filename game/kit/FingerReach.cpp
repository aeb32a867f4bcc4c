#include "kit/FingerReach.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "director/Director.h"
#include "kit/VelkBaseView.h"

namespace velk::reach {
namespace {

// The node's box on screen, each side grown about its centre to at least `side` pixels; empty
// for a node shrunk to nothing, which no finger can press.
bool reaches(const eng::Node& node, eng::Vec2 at, float side, float& distance) {
    const eng::Size size = node.getContentSize();
    const eng::Vec2 a = node.convertToWorldSpace({0, 0}),
                    b = node.convertToWorldSpace({size.width, size.height});
    const float w = std::abs(b.x - a.x), h = std::abs(b.y - a.y);
    if (w <= 0 || h <= 0) return false;
    const eng::Vec2 centre{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const float halfW = std::max(w, side) / 2, halfH = std::max(h, side) / 2;
    if (std::abs(at.x - centre.x) > halfW || std::abs(at.y - centre.y) > halfH) return false;
    distance = (centre - at).length();
    return true;
}

}  // namespace

float fingerSide() {
    const eng::Size window = eng::Director::instance().getWindowSize();
    return std::min(window.width, window.height) / kPhoneWidthDp * kFingerDp;
}

eng::NodePtr nearestWithinReach(const std::vector<eng::NodePtr>& candidates, eng::Vec2 at) {
    const float side = fingerSide();
    eng::NodePtr nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& node : candidates) {
        float distance = 0;
        if (!VelkBaseView::getIsHittable(node.get()) || !reaches(*node, at, side, distance) ||
            distance >= best)
            continue;
        best = distance;
        nearest = node;
    }
    return nearest;
}

}  // namespace velk::reach
