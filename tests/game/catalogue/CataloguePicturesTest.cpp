// Every picture the activity catalogues name is in the generated pack: the tools' panel pictures
// and carried copies, every icon and worn item of every item list, the cats' per-cat pictures,
// the dresses' back parts, the makeup's face layers, brush tips and lipsticks. A name the game
// and the generator spell differently, or a picture the generator stops making, fails here
// rather than as a missing picture in the middle of a game.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "GameHarness.h"
#include "catalogue/CatCatalogue.h"
#include "catalogue/DressUpCatalogue.h"
#include "catalogue/FeedingCatalogue.h"
#include "catalogue/MakeupCatalogue.h"
#include "catalogue/SpaCatalogue.h"
#include "files/FileUtils.h"

namespace velk::test {
namespace {

namespace cat = catalogue;

std::vector<std::string> toolPictures(std::span<const cat::Tool> tools) {
    std::vector<std::string> pictures;
    for (const auto& tool : tools)
        for (auto picture : {tool.picture, tool.copyPicture})
            if (!picture.empty()) pictures.emplace_back(picture);
    return pictures;
}

// Icons from the list's first number, worn items from 1 (icon 0, where a list has one, empties
// the slot and wears nothing).
std::vector<std::string> listPictures(std::span<const cat::ItemList> lists) {
    std::vector<std::string> pictures;
    for (const auto& list : lists)
        for (int n = list.first; n <= list.last; ++n) {
            pictures.push_back(cat::numbered(list.iconPicture, n));
            if (!list.itemPicture.empty() && n >= 1) pictures.push_back(cat::numbered(list.itemPicture, n));
        }
    return pictures;
}

std::vector<std::string> catPictures() {
    std::vector<std::string> pictures;
    for (int n = 1; n <= 3; ++n)
        for (auto stem : {cat::cats::kBody, cat::cats::kDressBody, cat::cats::kTail})
            pictures.push_back(cat::numbered(stem, n));
    for (int n = 0; n <= 12; ++n) pictures.push_back(cat::dressup::dressBackPicture(n));
    return pictures;
}

std::vector<std::string> makeupPictures() {
    namespace makeup = cat::makeup;
    std::vector<std::string> pictures;
    for (const auto& layer : makeup::kFaceLayers) pictures.emplace_back(layer.canvas);
    for (const auto& brush : makeup::kBrushes)
        for (int n = brush.list->first; n <= brush.list->last; ++n)
            pictures.push_back(cat::numbered(brush.tip, n));
    for (int n = 1; n <= 13; ++n) {
        const std::string name = std::string(makeup::kLipstickPrefix) + std::to_string(n) + ".png";
        pictures.push_back(std::string(makeup::kLipstickFolder) + name);
        pictures.push_back(std::string(makeup::kLipPaintFolder) + name);
    }
    return pictures;
}

TEST(CataloguePictures, EveryPictureACatalogueNamesIsInThePack) {
    GameHarness game;
    auto& files = eng::FileUtils::instance();
    const struct {
        std::string_view catalogue;
        std::vector<std::string> pictures;
    } catalogues[] = {
        {"spa tools", toolPictures(cat::spa::kTools)},
        {"makeup tools", toolPictures(cat::makeup::kTools)},
        {"dress-up tools", toolPictures(cat::dressup::kTools)},
        {"feeding tools", toolPictures(cat::feeding::kTools)},
        {"makeup lists", listPictures(cat::makeup::kLists)},
        {"dress-up lists", listPictures(cat::dressup::kLists)},
        {"cats and dresses", catPictures()},
        {"makeup face", makeupPictures()},
    };
    for (const auto& [name, pictures] : catalogues) {
        EXPECT_FALSE(pictures.empty()) << name;
        for (const auto& picture : pictures) EXPECT_TRUE(files.exists(picture)) << name << ": " << picture;
    }
}

}  // namespace
}  // namespace velk::test
