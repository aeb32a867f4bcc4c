#include "layout/LayoutLoader.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Diagnostics.h"
#include "files/FileUtils.h"
#include "layout/LayoutFields.h"
#include "layout/LayoutRegistry.h"
#include "layout/Timeline.h"
#include "nodes/Label.h"
#include "nodes/Layer.h"
#include "nodes/ParticleSystem.h"
#include "nodes/ProgressBar.h"
#include "nodes/Sprite.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// The newest version accepted; a file with no version, or with 0, passes too.
constexpr int kFormatVersion = 1;
// Far deeper than any screen; it keeps a hostile file from exhausting the stack.
constexpr int kMostDepth = 128;

NodePtr makeNode(const LayoutFields&, Size) {
    return Node::create();
}

NodePtr makeSprite(const LayoutFields& f, Size) {
    auto picture = f.assetName("picture");
    auto sprite = picture ? Sprite::create(*picture) : Sprite::create();
    if (auto flip = f.boolPair("flip")) {
        sprite->setFlippedX((*flip)[0]);
        sprite->setFlippedY((*flip)[1]);
    }
    return sprite;
}

NodePtr makeLabel(const LayoutFields& f, Size) {
    auto label = Label::create(f.string("text").value_or(""), f.assetName("font").value_or(""),
                               f.number("fontSize", 1, 1000).value_or(32));
    if (auto c = f.rgba("textColor")) label->setTextColor(*c);
    return label;
}

// Without a size a colour layer covers the design rectangle (a dimming backdrop, a panel).
NodePtr makeLayerColor(const LayoutFields&, Size design) {
    // Opaque white is only the start: readNode() then applies the colour, size and opacity the
    // file gives.
    return LayerColor::create(Color4B{255, 255, 255, 255}, design.width, design.height);
}

NodePtr makeProgressBar(const LayoutFields& f, Size) {
    auto direction = ProgressBar::Direction::LeftToRight;
    if (auto d = f.string("direction")) {
        if (*d == "bottomToTop")
            direction = ProgressBar::Direction::BottomToTop;
        else if (*d != "leftToRight")
            f.fail("direction", "\"leftToRight\" or \"bottomToTop\"");
    }
    auto picture = f.assetName("picture");
    if (!picture) f.fail("picture", "given: a progress bar shows a picture");
    auto bar = ProgressBar::create(*picture, direction);
    bar->setPercentage(f.number("percent", 0, 100).value_or(100));
    return bar;
}

NodePtr makeParticle(const LayoutFields& f, Size) {
    auto file = f.assetName("particle");
    if (!file) f.fail("particle", "given: a particle node names its emitter file");
    return ParticleSystem::create(*file);
}

// One row per type name. A key that make reads must also be in keys or kNodeKeys, or
// reportUnknownKeys() would call it ignored although it is used.
struct NodeType {
    std::string_view name;
    Vec2 anchor;
    std::initializer_list<std::string_view> keys;  // read by this type only
    NodePtr (*make)(const LayoutFields&, Size designSize);
    bool swapsPictures = false;  // its key frames may name pictures
};

// The anchor applies when the file gives none: a sprite then gets (0.5, 0.5), a layerColor (0, 0).
// A new type needs a row here and a factory.
const NodeType kNodeTypes[] = {
    {"node", {0, 0}, {}, makeNode},
    {"sprite", {0.5f, 0.5f}, {"picture", "flip"}, makeSprite, true},
    {"label", {0.5f, 0.5f}, {"text", "font", "fontSize", "textColor"}, makeLabel},
    {"layerColor", {0, 0}, {}, makeLayerColor},
    {"progressBar", {0, 0}, {"picture", "percent", "direction"}, makeProgressBar},
    {"particle", {0.5f, 0.5f}, {"particle"}, makeParticle},
};

// Keys readNode() takes from a node of whatever type; a field added there has to be listed here as
// well.
const std::initializer_list<std::string_view> kNodeKeys = {
    "type",     "name",    "tag",     "position", "anchor", "size", "scale",
    "rotation", "opacity", "visible", "color",    "z",      "keys", "children"};

const NodeType* findType(std::string_view name) {
    for (const auto& t : kNodeTypes)
        if (t.name == name) return &t;
    return nullptr;
}

std::string typeNames() {
    std::string s;
    for (const auto& t : kNodeTypes) s += (s.empty() ? "" : ", ") + std::string(t.name);
    return s;
}

// A node's name in a node path; an unnamed one goes by its place ("#2", "#root").
std::string pathStep(const Json& j, const Json::json_pointer& at) {
    // This runs before readNode() has checked the value, so a non-object, or a name that is not a
    // string, must fall through to the place: at /root/children/2 the step is "#2".
    if (j.is_object()) {
        auto name = j.find("name");
        if (name != j.end() && name->is_string() && !name->get<std::string>().empty())
            return name->get<std::string>();
    }
    return "#" + (at.empty() ? std::string() : at.back());
}

// One file being read. Problems that make the tree unusable throw LayoutError; doubtful content
// is reported on the spot and skipped.
class Reader {
public:
    explicit Reader(std::string fileName) : file_(std::move(fileName)) {}

    NodePtr read(const Json& doc) {
        if (!doc.is_object())
            throw LayoutError("layout \"" + file_ + "\": the file must hold one JSON object");
        LayoutFields f(doc, file_, "the file", Json::json_pointer());
        f.reportUnknownKeys({"format", "version", "designSize", "timeline", "root"});
        if (auto format = f.string("format"); format && *format != "velk-layout")
            f.fail("format", "\"velk-layout\"");
        if (auto version = f.integer("version", 0); version && *version > kFormatVersion) {
            f.fail("version", "1 or less (this loader reads version 1)");
        }
        if (auto design = f.pair("designSize")) {
            if (design->x <= 0 || design->y <= 0) f.fail("designSize", "two sizes above 0");
            design_ = {design->x, design->y};
        }
        // readKeys() needs timeline_ while the nodes are being read, so the timeline is taken
        // first even when the file puts it after "root".
        if (auto* t = f.get("timeline")) {
            if (!t->is_object()) f.fail("timeline", "an object");
            readTimeline(*t);
        }
        auto* root = f.get("root");
        if (!root) throw LayoutError(f.message("", "there is no \"root\" node"));
        return readNode(*root, "", Json::json_pointer("/root"), 0);
    }

    const TimelinePtr& timeline() const { return timeline_; }

private:
    void readTimeline(const Json& t) {
        LayoutFields f(t, file_, "the timeline", Json::json_pointer("/timeline"));
        f.reportUnknownKeys({"frames"});
        auto frames = f.integer("frames", 0);
        if (!frames) f.fail("frames", "given: the timeline's length in frames");
        timeline_ = Timeline::create(*frames);
    }

    NodePtr readNode(const Json& j, const std::string& parentPath, const Json::json_pointer& at, int depth) {
        std::string step = pathStep(j, at);
        std::string path = parentPath.empty() ? step : parentPath + "/" + step;
        // Built before the object check so that the error can name the path and pointer; message()
        // does not look into the JSON value.
        LayoutFields f(j, file_, "node \"" + path + "\"", at);
        if (!j.is_object()) throw LayoutError(f.message("", "a node must be a JSON object"));
        // The root has depth 0, so depth 128 still passes and 129 throws, before any recursion
        // into that node's children.
        if (depth > kMostDepth) throw LayoutError(f.message("", "nodes are nested too deeply"));

        std::string typeName = f.string("type").value_or("node");
        const NodeType* type = findType(typeName);
        if (!type) f.fail("type", "one of " + typeNames());
        f.reportUnknownKeys(kNodeKeys, type->keys);

        // The factory runs first, so the shared fields below override what it set. "size" and
        // "color" have no default here: when they are absent, what the factory made stays, such as
        // a layerColor's design size.
        NodePtr node = type->make(f, design_);
        node->setName(f.string("name").value_or(""));
        node->setTag(f.integer("tag").value_or(Node::kNoTag));
        node->setAnchorPoint(f.pair("anchor").value_or(type->anchor));
        if (auto size = f.pair("size")) {
            if (size->x < 0 || size->y < 0) f.fail("size", "two sizes of 0 or more");
            node->setContentSize({size->x, size->y});
        }
        node->setPosition(f.pair("position").value_or(Vec2{}));
        auto scale = f.pair("scale").value_or(Vec2{1, 1});
        node->setScale(scale.x, scale.y);
        node->setRotation(f.number("rotation").value_or(0));
        // The range check keeps the rounded value within a byte: 127.5 becomes 128, 255 stays 255.
        node->setOpacity(static_cast<uint8_t>(std::lround(f.number("opacity", 0, 255).value_or(255))));
        node->setVisible(f.boolean("visible").value_or(true));
        if (auto c = f.rgb("color")) node->setColor(*c);
        node->setLocalZOrder(f.integer("z").value_or(0));

        if (auto* keys = f.array("keys")) readKeys(*keys, f, node, type);
        if (auto* children = f.array("children")) {
            for (size_t i = 0; i < children->size(); ++i) {
                // The child is complete, subtree included, before it is attached, and it is
                // attached with the z order it has just read.
                auto child = readNode((*children)[i], path, at / "children" / i, depth + 1);
                node->addChild(child, child->getLocalZOrder());
            }
        }
        return node;
    }

    void readKeys(const Json& keys, const LayoutFields& owner, const NodePtr& node, const NodeType* type) {
        std::vector<TimelineKey> parsed;
        for (size_t i = 0; i < keys.size(); ++i) {
            const Json& k = keys[i];
            LayoutFields f(k, file_, owner.what() + " key " + std::to_string(i),
                           owner.pointer() / "keys" / i);
            if (!k.is_object()) throw LayoutError(f.message("", "a key frame must be a JSON object"));
            f.reportUnknownKeys({"frame", "position", "scale", "rotation", "opacity", "visible", "picture"});
            TimelineKey key;
            auto frame = f.integer("frame", 0);
            if (!frame) f.fail("frame", "given: the frame the key sits on");
            key.frame = *frame;
            key.position = f.pair("position");
            key.scale = f.pair("scale");
            key.rotation = f.number("rotation");
            key.opacity = f.number("opacity", 0, 255);
            key.visible = f.boolean("visible");
            key.picture = f.assetName("picture");
            if (key.picture && !type->swapsPictures) {
                throw LayoutError(f.message(
                    "picture", "only sprites swap pictures, and this node is a " + std::string(type->name)));
            }
            if (timeline_ && key.frame > timeline_->getFrames()) {
                reportProblem(
                    ProblemKind::BrokenFile,
                    f.message("frame", "key frame " + std::to_string(key.frame) + " is past the timeline's " +
                                           std::to_string(timeline_->getFrames()) + " frames"));
            }
            parsed.push_back(std::move(key));
        }
        if (parsed.empty()) return;
        if (!timeline_) {
            reportProblem(ProblemKind::BrokenFile,
                          owner.message("keys", "key frames ignored: the layout has no \"timeline\""));
            return;
        }
        timeline_->addTrack(node, std::move(parsed));
    }

    std::string file_;
    // Used when the file gives no designSize; of the factories only makeLayerColor() reads it.
    Size design_{680, 1024};
    TimelinePtr timeline_;
};

// The standIn flag makes reportMissing() stay quiet for lookups below this node, so the cause has
// to be reported by the time this is called.
NodePtr standIn(const std::string& fileName) {
    auto empty = Node::create();
    LayoutRegistry::instance().record(empty, {fileName, nullptr, true});
    return empty;
}

}  // namespace

NodePtr LayoutLoader::load(std::string_view fileName) {
    auto& files = FileUtils::instance();
    std::string name(fileName);
    if (files.fullPathFor(fileName).empty()) {
        if (FileUtils::isInsideRoot(fileName))
            reportProblem(ProblemKind::MissingFile,
                          "layout \"" + name + "\" is not in the asset root or its search paths");
        else
            files.find(fileName, "layout");  // says why the name is refused
        return standIn(name);
    }
    // Reports by itself when the file cannot be read or is too large.
    auto text = files.readFile(fileName, kMaxFileBytes);
    if (!text) return standIn(name);
    return loadFromText(*text, fileName);
}

// A failure leaves the try block before record(), so a partial tree is dropped without a record.
// The order of the handlers counts: parse_error derives from Json::exception and would be caught
// by the general handler if that came first.
NodePtr LayoutLoader::loadFromText(std::string_view text, std::string_view fileName) {
    std::string name(fileName);
    try {
        Json doc = Json::parse(text);
        Reader reader(name);
        NodePtr root = reader.read(doc);
        LayoutRegistry::instance().record(root, {name, reader.timeline(), false});
        return root;
    } catch (const Json::parse_error& e) {
        // nlohmann's text starts with its own id ("[json.exception.parse_error.101] "): drop it.
        std::string what = e.what();
        if (auto close = what.find("] "); close != std::string::npos) what = what.substr(close + 2);
        reportProblem(ProblemKind::BrokenFile, "layout \"" + name + "\": not valid JSON at byte " +
                                                   std::to_string(e.byte) + ": " + what);
    } catch (const LayoutError& e) {
        reportProblem(ProblemKind::BrokenFile, e.what());
    } catch (const Json::exception& e) {
        // Library errors other than bad syntax end here, for example the out_of_range that parse()
        // throws for a number such as 1e999.
        reportProblem(ProblemKind::BrokenFile, "layout \"" + name + "\": " + e.what());
    }
    return standIn(name);
}

}  // namespace eng
