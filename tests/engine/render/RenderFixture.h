// Fixture for drawing tests: a fresh director (EngineTest) drawing into a small headless display
// opened for each test, with helpers that draw a frame, read pixels in window coordinates (y up)
// and print colours, so a failure shows what was on screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "EngineFixture.h"
#include "display/Display.h"
#include "render/Image.h"
#include "render/Texture.h"

namespace eng {
inline std::ostream& operator<<(std::ostream& os, Color4B c) {
    return os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace eng

// Colours match when every channel is within `tol`.
inline ::testing::AssertionResult colorNear(eng::Color4B actual, eng::Color4B expected, int tol) {
    auto off = [tol](int a, int b) { return std::abs(a - b) > tol; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a)) {
        return ::testing::AssertionFailure()
               << "got " << ::testing::PrintToString(actual) << ", expected "
               << ::testing::PrintToString(expected) << " (within " << tol << ")";
    }
    return ::testing::AssertionSuccess();
}

// A picture of one colour.
inline eng::Image solidImage(int w, int h, eng::Color4B c) {
    eng::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, c);
    return img;
}

inline eng::TexturePtr solidTexture(int w, int h, eng::Color4B c, std::string name = {}) {
    return eng::Texture::fromImage(solidImage(w, h, c), std::move(name));
}

// The pixel of `img` at window point (x, y), y counted up from the bottom row.
inline eng::Color4B pixelAt(const eng::Image& img, int x, int y) {
    return img.pixel(x, img.height() - 1 - y);
}

class RenderTest : public EngineTest {
protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        EngineTest::SetUp();
        openDisplay(kSize, kSize, driver());
    }
    void TearDown() override {
        display.reset();
        EngineTest::TearDown();
    }
    // The render driver the display asks for; parameterised suites draw with both backends.
    virtual std::string driver() const { return "opengles2"; }

    void openDisplay(int w, int h, const std::string& renderDriver) {
        eng::DisplayOptions o;
        o.size = {static_cast<float>(w), static_cast<float>(h)};
        o.headless = true;
        o.renderDriver = renderDriver;
        display = eng::Display::open(o);
        ASSERT_NE(display, nullptr) << "cannot open a headless " << w << "x" << h << " display";
    }
    bool software() const { return display && display->renderer().isSoftware(); }

    // Draws the running scene and returns what is on screen.
    eng::Image drawFrame() {
        auto img = display->screenshot();
        EXPECT_TRUE(img.has_value());
        return img ? std::move(*img) : eng::Image{};
    }

    std::unique_ptr<eng::Display> display;
};

// The same tests on OpenGL ES 2 and on SDL's software renderer, the fallback without EGL.
class RenderBackendTest : public RenderTest, public ::testing::WithParamInterface<std::string> {
protected:
    std::string driver() const override { return GetParam(); }
};

#define INSTANTIATE_RENDER_BACKENDS(suite)                                                \
    INSTANTIATE_TEST_SUITE_P(Backends, suite, ::testing::Values("opengles2", "software"), \
                             [](const auto& info) { return info.param; })
