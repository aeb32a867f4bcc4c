// The store through the real binary: cat 2's store opened from the carousel with saved coins, a
// round of whack-a-mole from its game button, the purchase on "yes", and the next launch, where
// cat 2 is chosen and combed. The coins are seeded in the settings file (a blind scripted player
// cannot be counted on to earn a whole price: a struck bomb ends its game early).
#include <fstream>
#include <string>

#include "Playthrough.h"

namespace velk::playthrough {
namespace {

namespace fs = std::filesystem;

constexpr int kSeededCoins = 120;

int number(const Dump& d, const char* path) {
    return std::stoi(d.node(path).value("text", std::string("-1")));
}

class Store : public Playthrough {};

TEST_F(Store, CoinsBuyCatTwoWhichTheNextLaunchGrooms) {
    fs::create_directories(dataDir());
    std::ofstream(dataDir() / "settings.txt")
        << "#velk-settings 1\ncoin=" << kSeededCoins
        << "\nopenMapStep3=false\nopenMapStep4=false\nrewardVideoStepNum=0\n#end 4\n";
    ASSERT_NO_FATAL_FAILURE(play("store-buy-cat-two.txt", {.folder = "buy"}));
    ASSERT_NO_FATAL_FAILURE(play("store-groom-cat-two.txt", {.folder = "next-launch"}));

    auto store = dump("buy/store.json");
    for (const char* button : {"video/see", "buy/buy", "buy/minigame", "bg/close"})
        EXPECT_TRUE(store.shown(button)) << store.file() << ": " << button;
    EXPECT_EQ(number(store, "buy/num"), kSeededCoins);
    EXPECT_EQ(number(store, "buy/max"), 120);
    EXPECT_EQ(number(store, "video/num"), 0);
    EXPECT_EQ(number(store, "video/max"), 6);
    EXPECT_TRUE(dump("buy/whack.json").shown("tu1")) << "the game button led to whack-a-mole";

    const int earned = number(dump("buy/whack-result.json"), "coin");
    const int coins = kSeededCoins + earned;
    EXPECT_EQ(state("buy/whack-result-state.json")["values"]["CoinNum"], coins);
    EXPECT_EQ(number(dump("buy/store-again.json"), "buy/num"), coins) << "the panel shows the coins won";
    auto bought = state("buy/bought-state.json")["values"];
    EXPECT_EQ(bought["OpenMapStep3"], true);
    EXPECT_EQ(bought["CoinNum"], coins - 120);
    EXPECT_EQ(dump("buy/bought.json").find("lock"), nullptr) << "the store and its padlock are gone";

    EXPECT_EQ(dump("next-launch/carousel.json").find("lock"), nullptr) << "a bought cat has no store";
    auto dirty = dump("next-launch/dirty.json");
    EXPECT_TRUE(dirty.shown("Cat")) << dirty.file();
    EXPECT_EQ(dirty.node("Cat/mao").value("picture", ""), "1hl/MAO/mao_2.png") << dirty.file();
    auto combed = dump("next-launch/combed.json");
    ASSERT_FALSE(combed.all("zaluan/shuye/shuye").empty()) << combed.file();
    for (const auto& leaf : combed.all("zaluan/shuye/shuye"))
        EXPECT_EQ(leaf.node->value("opacity", -1), 1) << combed.file() << ": every leaf combed out";
    auto values = state("next-launch/combed-state.json")["values"];
    EXPECT_EQ(values["CatType"], 2);
    EXPECT_EQ(values["CoinNum"], coins - 120) << "the coins spent stay spent";
}

}  // namespace
}  // namespace velk::playthrough
