// Layout tests: the engine fixture with the fixture layouts (tests/engine/fixtures/layout) as the
// asset root, Debian's Comic Neue folder as a search path for label fonts, and no problem
// reports or cached textures left from earlier tests.
#pragma once

#include <filesystem>
#include <string>

#include "EngineFixture.h"
#include "SourceTree.h"
#include "core/Diagnostics.h"
#include "files/FileUtils.h"
#include "render/TextureCache.h"

class LayoutTest : public EngineTest {
protected:
    static std::filesystem::path fixtureDir() { return sourceTree("tests/engine/fixtures/layout"); }

    void SetUp() override {
        EngineTest::SetUp();
        auto& files = eng::FileUtils::instance();
        files.reset();
        files.setAssetRoot(fixtureDir());
        files.addSearchPath((fixtureDir().parent_path() / "fonts").string());
        eng::TextureCache::instance().clear();
        eng::clearProblems();
    }
    void TearDown() override {
        eng::FileUtils::instance().reset();
        eng::TextureCache::instance().clear();
        eng::clearProblems();
        EngineTest::TearDown();
    }

    // Every report so far, one a line, for failure messages.
    static std::string reports() {
        std::string all;
        for (auto& m : eng::problemMessages()) all += m + "\n";
        return all;
    }
};
