#include "GameHarness.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "app/GameEntry.h"
#include "audio/PullAudioOutput.h"
#include "core/Diagnostics.h"
#include "director/Director.h"
#include "display/Display.h"
#include "nodes/Sprite.h"
#include "platform/GameLaunch.h"
#include "storage/Settings.h"

namespace velk::test {
namespace {

// Empty parts are dropped, so "/map//mask/" gives "map" and "mask", and "/" gives no names.
std::vector<std::string> splitPath(std::string_view path) {
    std::vector<std::string> names;
    size_t start = 0;
    // Runs once more when start equals the size; find() then yields npos, nothing is added, and
    // start passes the size, which ends the loop.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) names.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// Matches from the last name upwards: for "map/mask" the node must be "mask" and its parent "map".
// Ancestors above the first name are not compared, so a path may begin at any depth; running out
// of parents before names is a mismatch.
bool fits(const eng::Node& node, const std::vector<std::string>& names) {
    const eng::Node* at = &node;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!at || at->getName() != *it) return false;
        at = at->getParent();
    }
    return true;
}

// Drawing order: children below z 0, the node, the other children.
void collect(const eng::NodePtr& node, const std::vector<std::string>& names,
             std::vector<eng::NodePtr>& out) {
    const auto& kids = node->getChildren();
    size_t i = 0;
    // Stops at the first child with z 0 or more, so the result is drawing order only while
    // getChildren() is sorted by z.
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) collect(kids[i], names, out);
    if (fits(*node, names)) out.push_back(node);
    for (; i < kids.size(); ++i) collect(kids[i], names, out);
}

// One hidden ancestor is enough to make a node count as hidden. Opacity and position are not
// considered.
bool shown(const eng::Node& node) {
    for (const eng::Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

void dumpNode(const eng::Node& n, int depth, std::ostringstream& out) {
    auto box = n.getWorldBoundingBox();
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << n.typeName() << " \"" << n.getName() << "\"";
    if (n.getTag() != eng::Node::kNoTag) out << " tag " << n.getTag();
    if (!n.isVisible()) out << " hidden";
    if (n.getOpacity() != 255) out << " opacity " << int(n.getOpacity());
    out << " [" << box.origin.x << ", " << box.origin.y << " " << box.size.width << " x " << box.size.height
        << "]";
    if (auto* sprite = dynamic_cast<const eng::Sprite*>(&n); sprite && !sprite->getPictureName().empty())
        out << " " << sprite->getPictureName();
    out << "\n";
    for (auto& c : n.getChildren()) dumpNode(*c, depth + 1, out);
}

// The pack the build wrote: $VELK_ASSETS, else the "assets" folder of the build tree this test
// program was built in (<build>/tests/game_tests).
std::filesystem::path assetPack() {
    if (const char* env = std::getenv("VELK_ASSETS"); env && *env) return env;
    std::error_code ec;
    // If the link cannot be read, the error code keeps this from throwing and the launch gets an
    // empty assets path.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path().parent_path() / "assets";
}

// Tests the start of the message. Only reports of these kinds can fail a test unasked; the
// destructor passes over others.
bool isAssetProblem(const std::string& message) {
    return message.starts_with("missing file") || message.starts_with("missing node") ||
           message.starts_with("broken file");
}

}  // namespace

GameHarness::GameHarness(HarnessOptions options) : options_(std::move(options)) {
    // Tests never want a real sound device; SDL reads this when the audio engine opens.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    dataDir_ = options_.dataDir;
    // The optional member keeps the temporary folder alive as long as the harness, so restart()
    // finds the same files.
    if (dataDir_.empty()) dataDir_ = ownDataDir_.emplace().path();
    host_ = std::make_shared<RecordingHost>(dataDir_ / "pictures");
    // Cleared before the display opens and the game launches, so reports from an earlier test are
    // dropped while those from both of these steps count.
    eng::clearProblems();
    if (options_.pixels) {
        eng::DisplayOptions display;
        display.size = options_.window;
        display.headless = true;
        display_ = eng::Display::open(display);
        if (!display_) ADD_FAILURE() << "no headless display: " << ::testing::PrintToString(problems());
    }
    launch();
}

GameHarness::~GameHarness() {
    stopGame();
    eng::Host::install(nullptr);
    display_.reset();
    eng::Director::instance().reset();
    // Read after the teardown above, so that problems reported while the game stops are judged as
    // well.
    auto reports = problems();
    // Each expected part must occur somewhere in some report; one report may satisfy several
    // parts.
    for (auto& part : expected_) {
        bool met =
            std::any_of(reports.begin(), reports.end(), [&](auto& r) { return r.find(part) != r.npos; });
        if (!met) ADD_FAILURE() << "expected a problem report containing \"" << part << "\"";
    }
    // allowProblems() lifts only this check. An expected report that never came has already failed
    // the test above.
    if (!allowAll_) {
        for (auto& r : reports) {
            bool wanted =
                std::any_of(expected_.begin(), expected_.end(), [&](auto& p) { return r.find(p) != r.npos; });
            if (isAssetProblem(r) && !wanted) ADD_FAILURE() << "the game met a problem: " << r;
        }
    }
    eng::clearProblems();
}

void GameHarness::launch() {
    srand48(options_.seed);
    eng::Audio::instance().clearLog();
    LaunchOptions launch;
    launch.window = options_.window;
    launch.dataDir = dataDir_;
    launch.assetsDir = assetPack();
    launch.host = host_;
    // Sounds are decoded as on a phone (a broken one is reported); nothing pulls the mix.
    launch.audioOutput = std::make_shared<eng::PullAudioOutput>();
    if (!launchGame(launch))
        ADD_FAILURE() << "the game did not start: " << ::testing::PrintToString(problems());
}

// Keeps the folder, host, display and seed. Problem reports carry over too, because this class
// clears them only on construction and destruction.
void GameHarness::restart() {
    launch();
}

void GameHarness::frames(int n) {
    auto& director = eng::Director::instance();
    for (int i = 0; i < n; ++i) director.step(kFrame);
}

void GameHarness::step(float seconds) {
    // A time under half a frame runs nothing: step(0.005f) is 0.3 of a frame and rounds to 0.
    frames(static_cast<int>(std::lround(seconds / kFrame)));
}

double GameHarness::time() const {
    return eng::Director::instance().getTotalTime();
}

eng::Scene& GameHarness::scene() const {
    // Lets callers hold a valid reference when no scene is running. It is one object for the whole
    // process, so nodes added to it would stay for later calls.
    static eng::Scene empty;
    auto* running = eng::Director::instance().getRunningScene();
    return running ? *running : empty;
}

std::vector<eng::NodePtr> GameHarness::findAll(std::string_view path) const {
    std::vector<eng::NodePtr> out;
    auto names = splitPath(path);
    auto root = eng::Director::instance().getRunningScenePtr();
    // An empty name list must stop here, since fits() would accept every node for it.
    if (names.empty() || !root) return out;
    collect(root, names, out);
    return out;
}

eng::NodePtr GameHarness::find(std::string_view path) const {
    auto all = findAll(path);
    // For a shown A drawn before a hidden B, the walk skips B and answers A; if both are hidden,
    // the fallback is B, the last drawn.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (shown(**it)) return *it;
    return all.empty() ? nullptr : all.back();
}

eng::NodePtr GameHarness::node(std::string_view path) const {
    if (auto found = find(path)) return found;
    ADD_FAILURE() << "no node \"" << path << "\" in the running scene:\n" << dump();
    auto placeholder = eng::Node::create();
    placeholder->setName(std::string(path));
    return placeholder;
}

eng::Vec2 GameHarness::centreOf(const eng::Node& node) {
    return node.getWorldBoundingBox().center();
}

std::string GameHarness::dump(const eng::Node* root) const {
    std::ostringstream out;
    dumpNode(root ? *root : scene(), 0, out);
    return out.str();
}

void GameHarness::touchDown(eng::Vec2 at, int id) {
    eng::Director::instance().touchBegan(id, at);
}
void GameHarness::touchMove(eng::Vec2 at, int id) {
    eng::Director::instance().touchMoved(id, at);
}
void GameHarness::touchUp(eng::Vec2 at, int id) {
    eng::Director::instance().touchEnded(id, at);
}

void GameHarness::touchCancel(eng::Vec2 at, int id) {
    eng::Director::instance().touchCancelled(id, at);
}

void GameHarness::tapAt(eng::Vec2 at, int id) {
    touchDown(at, id);
    // Without this frame, down and up would wait in the queue together and be delivered in the
    // same step.
    frames(1);
    touchUp(at, id);
    frames(1);
}

void GameHarness::tap(std::string_view path) {
    tapAt(centreOf(*node(path)));
}

void GameHarness::dragAt(eng::Vec2 from, eng::Vec2 to, float seconds, int id) {
    touchDown(from, id);
    frames(1);
    // At least one step, so a drag of 0 seconds still sends a move. For 0.25 s this is 15 moves,
    // the last at 15/15 of the way, and with the frames for down and up the drag takes 17 frames.
    int steps = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    for (int i = 1; i <= steps; ++i) {
        touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), id);
        frames(1);
    }
    touchUp(to, id);
    frames(1);
}

void GameHarness::drag(std::string_view path, eng::Vec2 to, float seconds) {
    // The start point is measured once, before the touch. For a missing path, node() records the
    // failure and the drag starts from the placeholder's centre.
    dragAt(centreOf(*node(path)), to, seconds);
}

void GameHarness::backKey() {
    auto& director = eng::Director::instance();
    director.keyPressed(eng::KeyCode::Back);
    director.keyReleased(eng::KeyCode::Back);
    frames(1);
}

Calls GameHarness::takeHostCalls() {
    Calls out = std::move(host_->calls());
    // A moved-from vector has no guaranteed content, so it is cleared to make the next take begin
    // empty.
    host_->calls().clear();
    return out;
}

size_t GameHarness::hostCallCount(std::string_view method) const {
    // Counts exact names, and only calls since the last takeHostCalls(), which empties the same
    // list.
    return static_cast<size_t>(std::count(hostCalls().begin(), hostCalls().end(), method));
}

const std::vector<eng::Audio::LogEntry>& GameHarness::sounds() const {
    return eng::Audio::instance().log();
}

std::vector<std::string> GameHarness::sounds(std::string_view action) const {
    std::vector<std::string> names;
    for (auto& e : sounds())
        if (e.action == action) names.push_back(e.name);
    return names;
}

void GameHarness::clearSounds() {
    eng::Audio::instance().clearLog();
}

nlohmann::json GameHarness::state() const {
    return describeState();
}

int GameHarness::savedInteger(const std::string& key) const {
    // Opening the folder again before reading makes the answer come from the file; savedBool()
    // does likewise.
    eng::Settings::instance().open(dataDir_);
    return eng::Settings::instance().getInteger(key);
}

bool GameHarness::savedBool(const std::string& key) const {
    eng::Settings::instance().open(dataDir_);
    return eng::Settings::instance().getBool(key);
}

eng::Image GameHarness::screenshot() {
    if (!display_) {
        ADD_FAILURE() << "screenshot() needs HarnessOptions::pixels";
        return {};
    }
    auto image = display_->screenshot();
    if (!image) ADD_FAILURE() << "the frame's pixels could not be read";
    return image ? std::move(*image) : eng::Image{};
}

eng::Color4B GameHarness::pixelAt(eng::Vec2 at) {
    auto image = screenshot();
    // Window y runs up while image rows run down: in an image 1024 high, y 0 is row 1023 and y
    // 1023 is row 0. Fractions are cut off, and the point must lie inside the window.
    return image.pixel(static_cast<int>(at.x), image.height() - 1 - static_cast<int>(at.y));
}

void GameHarness::loseContext() {
    if (!display_) {
        ADD_FAILURE() << "loseContext() needs HarnessOptions::pixels";
        return;
    }
    display_->renderer().forgetTextures();
}

std::vector<std::string> GameHarness::problems() const {
    return eng::problemMessages();
}

}  // namespace velk::test
