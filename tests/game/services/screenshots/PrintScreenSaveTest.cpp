// Saving and mailing the picture: the file the host names is written once per picture, as a
// real PNG of the scene without the navigation buttons, and the host hears the request 0.2 s
// later; a host that gives no usable path gets nothing written and nothing breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "TempFolder.h"
#include "director/Director.h"
#include "host/Host.h"
#include "kit/buttons/NavigationSteps.h"
#include "render/Image.h"
#include "services/screenshots/PrintScreenSession.h"
#include "services/screenshots/VelkPrintScreenManager.h"

namespace velk::test {
namespace {

TEST(PrintScreenSave, EachButtonWritesThePictureOfTheSceneAndCallsItsHostMethodAfterAFifthOfASecond) {
    struct Case {
        const char* button;
        const char* method;
        Calls atOnce;
    };
    for (const Case& c : {Case{"photo", "savePrintScreen", {"getSDPictures"}},
                          Case{"email", "sendEmailPrintScreen", {"hasParentalGate", "getSDPictures"}}}) {
        SCOPED_TRACE(c.button);
        PrintScreenSession session;
        auto& game = session.game;
        const eng::Vec2 settings = GameHarness::centreOf(*game.node("settings/mainbtn_set_on"));
        ASSERT_FALSE(sameColour(game.pixelAt(settings), kView)) << "the button is on screen";
        session.open();
        game.takeHostCalls();

        session.press(c.button);
        EXPECT_EQ(game.takeHostCalls(), c.atOnce);
        const int frames = framesUntil(game, [&] { return game.hostCallCount(c.method) > 0; });
        EXPECT_EQ(frames, 12) << "0.2 s after the press";
        EXPECT_EQ(game.takeHostCalls(), Calls{c.method});

        const auto path = game.host().lastPicture();
        auto picture = eng::Image::loadPng(path);
        ASSERT_TRUE(picture) << path;
        EXPECT_EQ(picture->width(), 768);
        EXPECT_EQ(picture->height(), 1024);
        EXPECT_PRED2(sameColour, pixelOf(*picture, {200, 500}), kView);
        EXPECT_PRED2(sameColour, pixelOf(*picture, {600, 700}), kBackground);
        EXPECT_PRED2(sameColour, pixelOf(*picture, PrintScreenSession::kEffectSquare + eng::Vec2{30, 30}),
                     kEffect);
        EXPECT_PRED2(sameColour, pixelOf(*picture, settings), kView) << "no navigation button in the picture";
        EXPECT_PRED2(sameColour, pixelOf(*picture, {200, 100}), kView) << "nor the overlay's own buttons";
    }
}

TEST(PrintScreenSave, PhotoThenEmailWritesTheFileOnceAndCallsTheHostTwiceInOrder) {
    PrintScreenSession session;
    auto& game = session.game;
    session.open();
    game.takeHostCalls();

    session.press("photo");
    const auto path = game.host().lastPicture();
    game.frames(1);
    eng::Director::instance().finishBackgroundWork();  // the file is written on another thread
    ASSERT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
    session.press("email");  // well within the first request's 0.2 s
    game.step(0.3f);
    EXPECT_EQ(game.takeHostCalls(),
              (Calls{"getSDPictures", "hasParentalGate", "savePrintScreen", "sendEmailPrintScreen"}));
    EXPECT_FALSE(std::filesystem::exists(path)) << "the second request reuses the file";
    EXPECT_TRUE(VelkPrintScreenManager::getInstance()->getIsSaved());
}

TEST(PrintScreenSave, EachOpeningTakesANewPictureIntoTheSameCapture) {
    PrintScreenSession session;
    auto& game = session.game;
    session.open();
    session.press("photo");
    game.step(0.3f);
    const auto first = game.host().lastPicture();
    const auto capture = VelkPrintScreenManager::getInstance()->getCapture();
    session.press("close");

    constexpr eng::Color4B kYellow{255, 220, 0, 255};
    session.paintView(kYellow);
    session.open();
    EXPECT_EQ(VelkPrintScreenManager::getInstance()->getCapture(), capture);
    EXPECT_FALSE(VelkPrintScreenManager::getInstance()->getIsSaved());
    game.takeHostCalls();
    session.press("email");
    game.step(0.3f);
    EXPECT_EQ(game.takeHostCalls(), (Calls{"hasParentalGate", "getSDPictures", "sendEmailPrintScreen"}));
    const auto second = game.host().lastPicture();
    ASSERT_NE(second, first);
    auto older = eng::Image::loadPng(first), newer = eng::Image::loadPng(second);
    ASSERT_TRUE(older && newer);
    EXPECT_PRED2(sameColour, pixelOf(*older, {200, 500}), kView);
    EXPECT_PRED2(sameColour, pixelOf(*newer, {200, 500}), kYellow);
}

// A host whose picture path is empty (it lacks "getSDPictures") or cannot be written.
class PathHost : public eng::Host {
public:
    explicit PathHost(std::string path) : path_(std::move(path)) {}
    void call(const std::string& method) override { calls.push_back(method); }
    std::string callString(const std::string& method) override {
        calls.push_back(method);
        return method == "getSDPictures" ? path_ : "";
    }
    Calls calls;

private:
    std::string path_;
};

TEST(PrintScreenSave, WithoutAUsablePathNothingIsWrittenItIsSaidOnceAndTheNextPressAsksAgain) {
    struct Case {
        const char* what;
        std::string path;
        std::string report;
    };
    const TempFolder scratch;
    const auto missingFolder = scratch / "no-such-folder" / "picture.png";
    for (const Case& c : {Case{"no path", "", "the host gave no path"},
                          Case{"no such folder", missingFolder.string(),
                               "could not be written to " + missingFolder.string()}}) {
        SCOPED_TRACE(c.what);
        PrintScreenSession session;
        auto& game = session.game;
        game.allowProblems();
        auto host = std::make_shared<PathHost>(c.path);
        eng::Host::install(host);
        session.open();
        host->calls.clear();

        session.press("photo");
        game.step(0.3f);
        session.press("photo");
        game.step(0.3f);
        EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "getSDPictures"), 2);
        EXPECT_FALSE(std::filesystem::exists(missingFolder));
        auto problems = game.problems();
        EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                                [&](const std::string& p) { return p.find(c.report) != p.npos; }),
                  1)
            << testing::PrintToString(problems);
        EXPECT_TRUE(session.overlay()) << "the overlay is still there and works";
    }
}

}  // namespace
}  // namespace velk::test
