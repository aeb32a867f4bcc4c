#include "layout/Timeline.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "actions/Actions.h"
#include "core/Diagnostics.h"
#include "layout/LayoutRegistry.h"
#include "nodes/Sprite.h"

namespace eng {
namespace {

template <class T>
void addKey(Timeline::Channel<T>& channel, int frame, const std::optional<T>& value) {
    if (value) channel.keys.emplace_back(frame, *value);
}

// Frames summed from 1/60 s steps fall a hair short of whole numbers; a key counts as reached
// within this many frames, so a key on frame 30 shows on the 30th frame.
constexpr float kFrameTolerance = 1e-3f;

// The channel's value at a (fractional) frame, or nothing before its first key.
template <class T>
std::optional<T> valueAt(const Timeline::Channel<T>& channel, float frame) {
    const auto& keys = channel.keys;
    float reached = frame + kFrameTolerance;
    if (keys.empty() || reached < static_cast<float>(keys.front().first)) return std::nullopt;
    auto next = std::upper_bound(keys.begin(), keys.end(), reached,
                                 [](float f, const auto& key) { return f < static_cast<float>(key.first); });
    auto at = std::prev(next);
    if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, float>) {
        if (next != keys.end()) {
            float t = (frame - static_cast<float>(at->first)) / static_cast<float>(next->first - at->first);
            return at->second + (next->second - at->second) * std::clamp(t, 0.0f, 1.0f);
        }
    }
    return at->second;
}

// Per play of a timeline: what each keyed property was when the timeline first started, and what
// the timeline last wrote. Writing only changes leaves a node alone while its keys hold still, so
// game code may move or hide a node between keys without the timeline fighting it every frame.
template <class T>
struct ChannelState {
    std::optional<T> base;
    std::optional<T> written;
};

struct TrackState {
    ChannelState<Vec2> position, scale;
    ChannelState<float> rotation, opacity;
    ChannelState<bool> visible;
    ChannelState<std::string> picture;
};

// How each keyed property is read from and written to a node.
struct Position {
    static Vec2 get(Node& n) { return n.getPosition(); }
    static void set(Node& n, const Vec2& v) { n.setPosition(v); }
};
struct Scale {
    static Vec2 get(Node& n) { return {n.getScaleX(), n.getScaleY()}; }
    static void set(Node& n, const Vec2& v) { n.setScale(v.x, v.y); }
};
struct Rotation {
    static float get(Node& n) { return n.getRotation(); }
    static void set(Node& n, const float& v) { n.setRotation(v); }
};
struct Opacity {
    static float get(Node& n) { return n.getOpacity(); }
    static void set(Node& n, const float& v) {
        n.setOpacity(static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))));
    }
};
struct Visible {
    static bool get(Node& n) { return n.isVisible(); }
    static void set(Node& n, const bool& v) { n.setVisible(v); }
};
// Picture keys are only accepted on sprites when the layout is read.
struct Picture {
    static std::string get(Node& n) {
        auto* sprite = dynamic_cast<Sprite*>(&n);
        return sprite ? sprite->getPictureName() : std::string();
    }
    static void set(Node& n, const std::string& v) {
        if (auto* sprite = dynamic_cast<Sprite*>(&n)) sprite->setTexture(v);
    }
};

class TimelineAction : public IntervalAction {
public:
    explicit TimelineAction(std::shared_ptr<const Timeline> timeline)
        : IntervalAction(timeline->getDuration()),
          timeline_(std::move(timeline)),
          states_(timeline_->getTracks().size()) {}

    void update(float t) override {
        float frame = t * static_cast<float>(timeline_->getFrames());
        forEachChannel([frame](auto& channel, auto& state, Node& node, auto property) {
            auto v = valueAt(channel, frame);
            if (!v || v == state.written) return;
            property.set(node, *v);
            state.written = v;
        });
    }

protected:
    // Every play starts from the same state: a property whose first key comes after frame 0 gets
    // back the value it had when the timeline first started, then frame 0 shows at once.
    void begin() override {
        forEachChannel([](auto& channel, auto& state, Node& node, auto property) {
            if (channel.keys.empty()) return;
            if (!state.base)
                state.base = property.get(node);
            else if (channel.keys.front().first > 0)
                property.set(node, *state.base);
            state.written.reset();
        });
        update(0);
    }

private:
    template <class F>
    void forEachChannel(F&& f) {
        const auto& tracks = timeline_->getTracks();
        for (size_t i = 0; i < tracks.size(); ++i) {
            auto node = tracks[i].node.lock();
            if (!node) continue;
            auto& s = states_[i];
            const auto& t = tracks[i];
            f(t.position, s.position, *node, Position{});
            f(t.scale, s.scale, *node, Scale{});
            f(t.rotation, s.rotation, *node, Rotation{});
            f(t.opacity, s.opacity, *node, Opacity{});
            f(t.visible, s.visible, *node, Visible{});
            f(t.picture, s.picture, *node, Picture{});
        }
    }

    std::shared_ptr<const Timeline> timeline_;
    std::vector<TrackState> states_;
};

}  // namespace

std::shared_ptr<Timeline> Timeline::create(int frames) {
    return std::make_shared<Timeline>(frames);
}

void Timeline::addTrack(const NodePtr& node, std::vector<TimelineKey> keys) {
    if (!node || keys.empty()) return;
    std::stable_sort(keys.begin(), keys.end(),
                     [](const TimelineKey& a, const TimelineKey& b) { return a.frame < b.frame; });
    Track t;
    t.node = node;
    for (const auto& k : keys) {
        addKey(t.position, k.frame, k.position);
        addKey(t.scale, k.frame, k.scale);
        addKey(t.rotation, k.frame, k.rotation);
        addKey(t.opacity, k.frame, k.opacity);
        addKey(t.visible, k.frame, k.visible);
        addKey(t.picture, k.frame, k.picture);
    }
    tracks_.push_back(std::move(t));
}

ActionPtr Timeline::createAction(bool loop) const {
    auto once = std::make_shared<TimelineAction>(shared_from_this());
    return loop ? act::repeatForever(once) : once;
}

std::shared_ptr<const Timeline> Timeline::of(const Node& root) {
    auto* r = LayoutRegistry::instance().find(root);
    return r ? r->timeline : nullptr;
}

ActionPtr Timeline::play(const NodePtr& root, bool loop) {
    if (!root) return nullptr;
    auto timeline = of(*root);
    if (!timeline) {
        auto* r = LayoutRegistry::instance().find(*root);
        // A stand-in root (missing or broken file) was reported already.
        if (r && r->standIn) return nullptr;
        reportProblem(ProblemKind::Other,
                      r ? "layout \"" + r->fileName + "\" has no timeline to play"
                        : "\"" + root->getName() + "\" is not a loaded layout's root: no timeline to play");
        return nullptr;
    }
    return root->runAction(timeline->createAction(loop));
}

}  // namespace eng
