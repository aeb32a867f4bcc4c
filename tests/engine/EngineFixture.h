// Test fixture for engine tests: a fresh director with a running scene and a 60 fps clock the
// test steps by hand, plus printers so failures show points and rectangles.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "core/Node.h"
#include "core/Scene.h"
#include "director/Director.h"

namespace eng {
inline std::ostream& operator<<(std::ostream& os, Vec2 v) {
    return os << "(" << v.x << ", " << v.y << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "[" << r.origin.x << ", " << r.origin.y << " " << r.size.width << "x" << r.size.height
              << "]";
}
}  // namespace eng

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        auto& d = eng::Director::instance();
        d.reset();
        d.setWindowSize({768, 1024});
        scene = eng::Scene::create();
        d.runWithScene(scene);
    }
    void TearDown() override { eng::Director::instance().reset(); }

    // Steps whole 60 fps frames.
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().step(kFrame);
    }
    eng::NodePtr addNode(const std::string& name = {}) {
        auto n = eng::Node::create();
        n->setName(name);
        scene->addChild(n);
        return n;
    }

    eng::ScenePtr scene;
};

#define EXPECT_VEC2_NEAR(a, b, eps)            \
    do {                                       \
        eng::Vec2 va_ = (a), vb_ = (b);        \
        EXPECT_NEAR(va_.x, vb_.x, eps) << va_; \
        EXPECT_NEAR(va_.y, vb_.y, eps) << va_; \
    } while (0)
