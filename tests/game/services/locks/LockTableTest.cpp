// The lock table and the padlocks: the table's order and its doubled pairs, what counts as a
// match for a tool and for a list icon, removing locks, and every lock back after a restart.
#include <map>
#include <utility>

#include "GameHarness.h"
#include "app/GameEntry.h"
#include "kit/VelkBaseView.h"
#include "kit/VelkMainLayer.h"
#include "services/locks/VelkLockManager.h"
#include "state/VelkData.h"

namespace velk::test {
namespace {

using Pair = std::pair<std::string, int>;

// A list icon as the locks see it: a name, a number and a lock flag on a node of known size.
class TestIcon : public VelkBaseView, public VelkLockManager::LockableIcon {
public:
    static std::shared_ptr<TestIcon> create(std::string name, int num) {
        auto icon = std::make_shared<TestIcon>();
        icon->name_ = std::move(name);
        icon->num_ = num;
        icon->setContentSize({100, 80});
        return icon;
    }
    std::string getIconName() const override { return name_; }
    int getIconNum() const override { return num_; }
    bool getIsLock() const override { return locked_; }
    void setIsLock(bool lock) override { locked_ = lock; }

private:
    std::string name_;
    int num_ = 0;
    bool locked_ = false;
};

eng::NodePtr toolNode(const std::string& name, int tag) {
    auto node = eng::Node::create();
    node->setName(name);
    node->setTag(tag);
    node->setContentSize({120, 90});
    return node;
}

size_t padlocks(const eng::Node& node) {
    size_t n = 0;
    for (auto& child : node.getChildren()) n += child->getName() == "lock";
    return n;
}

class LockTableTest : public ::testing::Test {
protected:
    GameHarness game;
    VelkLockManager* locks = VelkLockManager::getInstance();
};

TEST_F(LockTableTest, TheTableRunsGroupByGroupAndNumberByNumber) {
    const auto& table = locks->getLocks();
    ASSERT_EQ(table.size(), 134u);
    const std::pair<size_t, Pair> marks[] = {
        {0, {"meimao1", 2}},        {3, {"meimao4", 2}},     {8, {"boy", 2}},        {9, {"meimao1", 4}},
        {17, {"boy", 4}},           {18, {"xianglian", 2}},  {19, {"erhuan", 2}},    {23, {"erhuan", 6}},
        {24, {"toushi", 2}},        {35, {"yanjing", 8}},    {36, {"xie", 2}},       {65, {"xianglian", 10}},
        {66, {"lianyiqun", 2}},     {113, {"tongkong", 12}}, {114, {"xifaye2", 84}}, {119, {"wan1", 12}},
        {133, {"kouhong_12", 462}},
    };
    for (const auto& [index, pair] : marks) {
        EXPECT_EQ(table[index].name, pair.first) << "entry " << index;
        EXPECT_EQ(table[index].num, pair.second) << "entry " << index;
    }

    std::map<Pair, int> counts;
    for (const auto& entry : table) ++counts[{entry.name, entry.num}];
    std::map<Pair, int> doubled;
    for (const auto& [pair, n] : counts)
        if (n > 1) doubled[pair] = n;
    const std::map<Pair, int> expected = {
        {{"xianglian", 2}, 2}, {{"xianglian", 4}, 2}, {{"xianglian", 6}, 2},  {{"erhuan", 2}, 2},
        {{"erhuan", 4}, 2},    {{"erhuan", 6}, 2},    {{"lianyiqun", 2}, 2},  {{"lianyiqun", 4}, 2},
        {{"lianyiqun", 6}, 2}, {{"lianyiqun", 8}, 2}, {{"lianyiqun", 10}, 2},
    };
    EXPECT_EQ(doubled, expected);
}

TEST_F(LockTableTest, AToolIsLockedByItsExactNameAndTag) {
    struct Case {
        const char* name;
        int tag;
        size_t entries;  // one padlock each
    };
    const Case cases[] = {{"wan1", 12, 1},        {"wan1", 13, 0},  {"Wan1", 12, 0},  {"kouhong_12", 462, 1},
                          {"kouhong_12", 114, 0}, {"erhuan", 2, 2}, {"meimao", 2, 1}, {"boy", 6, 0}};
    for (const auto& c : cases) {
        auto node = toolNode(c.name, c.tag);
        locks->addNodeLock(node.get());
        EXPECT_EQ(locks->getNodeIsLock(node.get()), c.entries > 0) << c.name << " " << c.tag;
        EXPECT_EQ(padlocks(*node), c.entries) << c.name << " " << c.tag;
    }
    auto wan = toolNode("wan1", 12);
    locks->addNodeLock(wan.get());
    EXPECT_EQ(wan->getChildByName("lock")->getPosition(), (eng::Vec2{60, 18})) << "half across, a fifth up";

    locks->removeNodeLock(wan.get());
    EXPECT_FALSE(locks->getNodeIsLock(wan.get()));
    EXPECT_EQ(padlocks(*wan), 0u);
    EXPECT_EQ(locks->getLocks().size(), 133u);
    EXPECT_FALSE(locks->getNodeIsLock(nullptr));

    auto doubled = toolNode("erhuan", 4);
    locks->addNodeLock(doubled.get());
    locks->removeNodeLock(doubled.get());
    EXPECT_FALSE(locks->getNodeIsLock(doubled.get())) << "a node's lock goes with every entry it matches";
    EXPECT_EQ(padlocks(*doubled), 0u);
    EXPECT_EQ(locks->getLocks().size(), 131u);
}

TEST_F(LockTableTest, ADoubledItemNeedsTwoVideos) {
    auto first = TestIcon::create("erhuan", 2);
    locks->addIconLock(first.get());
    ASSERT_TRUE(first->getIsLock());
    EXPECT_EQ(first->getChildByName("lock")->getPosition(), (eng::Vec2{50, 32})) << "half across, 0.4 up";

    locks->removeIconLock(first.get());
    EXPECT_FALSE(first->getIsLock());
    EXPECT_EQ(padlocks(*first), 0u);
    auto rebuilt = TestIcon::create("erhuan", 2);
    locks->addIconLock(rebuilt.get());
    EXPECT_TRUE(rebuilt->getIsLock()) << "one of its two entries is left";

    locks->removeIconLock(rebuilt.get());
    auto again = TestIcon::create("erhuan", 2);
    locks->addIconLock(again.get());
    EXPECT_FALSE(again->getIsLock());
    EXPECT_EQ(padlocks(*again), 0u);
    EXPECT_EQ(locks->getLocks().size(), 132u);
}

TEST_F(LockTableTest, RemovingTheLockOfAnUnlockedIconStillClearsIt) {
    auto icon = TestIcon::create("toufa", 3);
    icon->setIsLock(true);
    icon->addChild(eng::Node::create(), 0, "lock");
    locks->removeIconLock(icon.get());
    EXPECT_FALSE(icon->getIsLock());
    EXPECT_EQ(padlocks(*icon), 0u);
    EXPECT_EQ(locks->getLocks().size(), 134u);
}

TEST_F(LockTableTest, AWatchedVideoUnlocksTheTappedListIcon) {
    auto icon = TestIcon::create("xie", 10);
    VelkMainLayer::getInstance()->addChild(icon);
    locks->addIconLock(icon.get());
    ASSERT_TRUE(icon->getIsLock());
    velk::onRewardVideoSuccess();
    locks->onClickIconLock(icon.get());
    EXPECT_EQ(VelkData::getInstance()->getOpenLock(), icon);
    velk::onRewardVideoClose();
    game.step(0.5f - GameHarness::kFrame);
    EXPECT_TRUE(icon->getIsLock()) << "a frame before the unlock, 0.5 s after the close";
    game.frames(1);
    EXPECT_FALSE(icon->getIsLock());
    EXPECT_EQ(padlocks(*icon), 0u);
    EXPECT_EQ(locks->getLocks().size(), 133u);
}

TEST_F(LockTableTest, ARestartLocksEverythingAgain) {
    auto wan = toolNode("wan1", 12);
    locks->removeNodeLock(wan.get());
    auto icon = TestIcon::create("xie", 10);
    locks->removeIconLock(icon.get());
    ASSERT_EQ(locks->getLocks().size(), 132u);

    game.restart();
    auto* fresh = VelkLockManager::getInstance();
    EXPECT_EQ(fresh->getLocks().size(), 134u);
    EXPECT_TRUE(fresh->getNodeIsLock(wan.get()));
    fresh->addIconLock(icon.get());
    EXPECT_TRUE(icon->getIsLock());
}

}  // namespace
}  // namespace velk::test
