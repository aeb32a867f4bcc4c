#include "services/layouts/ScreenFit.h"

#include "core/Node.h"
#include "director/Director.h"

namespace velk::fit {

float fullScaleX(eng::Size window, eng::Size design) {
    return window.width / design.width;
}

float fullScaleY(eng::Size window, eng::Size design) {
    return window.height * (1.0f / design.height);
}

float bigScale(eng::Size window, eng::Size design) {
    float x = fullScaleX(window, design), y = fullScaleY(window, design);
    return x > y ? x : y;
}

float smallScale(eng::Size window, eng::Size design) {
    float x = fullScaleX(window, design), y = fullScaleY(window, design);
    return x > y ? y : x;
}

eng::Vec2 layoutScale(SCALETYPE rule, eng::Size window, eng::Vec2 ownScale, eng::Size design) {
    switch (rule) {
        case SCALE_BIG:
            return {bigScale(window, design), bigScale(window, design)};
        case SCALE_SMALL:
            return {smallScale(window, design), smallScale(window, design)};
        case SCALE_FULL:
            return {fullScaleX(window, design), fullScaleY(window, design)};
        case SCALE_FULL_X:
            return {fullScaleX(window, design), fullScaleX(window, design)};
        case SCALE_FULL_Y:
            return {fullScaleY(window, design), fullScaleY(window, design)};
    }
    return ownScale;
}

eng::Vec2 layoutPosition(ALIGNTYPE align, eng::Size window, eng::Vec2 scale, eng::Size design) {
    float W = window.width, H = window.height;
    float w = design.width * scale.x, h = design.height * scale.y;
    switch (align) {
        case ALIGN_CENTER:
            return {(W - w) / 2, (H - h) / 2};
        case ALIGN_LEFT_BOTTOM:
            return {0, 0};
        case ALIGN_LEFT_TOP:
            return {0, H - h};
        case ALIGN_LEFT_CENTER:
            return {0, (H - h) / 2};
        case ALIGN_TOP_CENTER:
            return {(W - w) / 2, H - h};
        case ALIGN_RIGHT_BOTTOM:
            return {W - w, 0};
        case ALIGN_RIGHT_TOP:
            return {W - w, H - h};
        case ALIGN_RIGHT_CENTER:
            return {W - w, (H - h) / 2};
        case ALIGN_BOTTOM_CENTER:
            return {(W - w) / 2, 0};
    }
    return {0, 0};
}

float nodeScaleX(const eng::Node* node) {
    float s = 1;
    for (const eng::Node* n = node; n; n = n->getParent()) s *= n->getScaleX();
    return s;
}

float nodeScaleY(const eng::Node* node) {
    float s = 1;
    for (const eng::Node* n = node; n; n = n->getParent()) s *= n->getScaleY();
    return s;
}

bool ancestorsVisible(const eng::Node* node) {
    if (!node) return false;
    for (const eng::Node* n = node->getParent(); n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

eng::Size window() {
    return eng::Director::instance().getWindowSize();
}

float fullScaleX() {
    return fullScaleX(window());
}

float fullScaleY() {
    return fullScaleY(window());
}

float bigScale() {
    return bigScale(window());
}

float smallScale() {
    return smallScale(window());
}

}  // namespace velk::fit
