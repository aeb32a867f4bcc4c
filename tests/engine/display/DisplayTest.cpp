/*
 * Checks that an open display and the director agree on the renderer in use and the window size,
 * that window points map to game pixels, and that a saved or drawn frame holds the expected
 * colours. The display and scene come from the render fixture. Tests that need the display gone,
 * or another in its place, reset the fixture's pointer first.
 */
#include <stdlib.h>

#include <cmath>

#include "TempFolder.h"
#include "core/Diagnostics.h"
#include "nodes/Layer.h"
#include "render/RenderFixture.h"

namespace {

class DisplayTest : public RenderTest {};

TEST_F(DisplayTest, InstallsItselfInTheDirectorAndTakesItselfOut) {
    auto& d = eng::Director::instance();
    EXPECT_EQ(d.getRenderer(), &display->renderer());
    EXPECT_EQ(display->renderer().driverName(), "opengles2");
    EXPECT_FALSE(display->renderer().isSoftware());
    EXPECT_EQ(d.getWindowSize(), eng::Size(kSize, kSize));
    EXPECT_EQ(scene->getContentSize(), eng::Size(kSize, kSize));
    EXPECT_EQ(display->renderer().outputSize(), eng::Size(kSize, kSize));
    // Headless frames draw only on request.
    const auto drawn = d.drawnFrames();
    frames(3);
    EXPECT_EQ(d.drawnFrames(), drawn);

    // The director holds a plain pointer to the display's renderer, so closing the display must
    // clear it or it would dangle.
    display.reset();
    EXPECT_EQ(d.getRenderer(), nullptr);
}

TEST_F(DisplayTest, ResizeChangesTheGameSize) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(display->window());
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = 48;
    e.window.data2 = 80;
    display->handleEvent(e);
    EXPECT_EQ(eng::Director::instance().getWindowSize(), eng::Size(48, 80));
    EXPECT_EQ(scene->getContentSize(), eng::Size(48, 80));
    EXPECT_EQ(display->size(), eng::Size(48, 80));
    // Another window's events are not ours.
    e.window.windowID += 1;
    e.window.data1 = 10;
    display->handleEvent(e);
    EXPECT_EQ(display->size(), eng::Size(48, 80));
}

TEST_F(DisplayTest, WindowPointsMapToGamePixelsWithYUp) {
    EXPECT_VEC2_NEAR(display->windowToGame(0, 0), eng::Vec2(0, kSize), 1e-4);
    // Window y runs down and game y runs up: with a side of 64, window y 48 becomes 64 - 48 = 16,
    // and the normalized 0.25 below becomes 64 - 16 = 48.
    EXPECT_VEC2_NEAR(display->windowToGame(16, 48), eng::Vec2(16, 16), 1e-4);
    EXPECT_VEC2_NEAR(display->normalizedToGame(0.5f, 0.25f), eng::Vec2(32, 48), 1e-4);
}

TEST_F(DisplayTest, ScreenshotSavesTheFrame) {
    scene->addChild(eng::LayerColor::create({10, 20, 30, 255}));
    TempFolder folder;
    auto path = folder.path() / "screenshot.png";
    ASSERT_TRUE(display->saveScreenshot(path));
    auto img = eng::Image::loadPng(path);
    ASSERT_TRUE(img.has_value());
    EXPECT_EQ(img->width(), kSize);
    EXPECT_TRUE(colorNear(img->pixel(3, 60), {10, 20, 30, 255}, 0));
}

TEST_F(DisplayTest, UnusableSizesAreRefused) {
    display.reset();
    // NaN fails every ordered comparison, so a plain "side <= 0" check would let it through.
    for (float side : {0.0f, -5.0f, NAN, 1e9f}) {
        eng::clearProblems();
        eng::DisplayOptions o;
        o.size = {side, 64};
        o.headless = true;
        EXPECT_EQ(eng::Display::open(o), nullptr) << side;
        EXPECT_EQ(eng::problemCount(), 1u) << side;
    }
}

TEST_F(DisplayTest, FallsBackToTheSoftwareRendererWithoutEgl) {
    display.reset();
    // SDL loads EGL from this library; one that is not there is a machine without EGL.
    setenv("SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so", 1);
    openDisplay(kSize, kSize, "opengles2");
    // The variable is process-wide, so it goes as soon as the display is open; displays opened
    // later must find EGL again.
    unsetenv("SDL_VIDEO_EGL_DRIVER");
    EXPECT_TRUE(display->renderer().isSoftware()) << display->renderer().driverName();
    scene->addChild(eng::LayerColor::create({0, 200, 0, 255}));
    EXPECT_TRUE(colorNear(pixelAt(drawFrame(), 5, 5), {0, 200, 0, 255}, 0));
}

}  // namespace
