// A layout's timeline: key frames at 60 frames a second for nodes of one loaded tree. Each node's
// track holds, per property, the keys that set it: position, scale, rotation and opacity move
// linearly between two keys, visibility and a sprite's picture change at their key's frame.
// Before a property's first key the node keeps its own value, after the last key the last value
// holds; every round of a loop starts from the values the nodes had when the play began. Tracks hold their
// nodes weakly, so a timeline never keeps a node alive; a node that is gone is skipped. Playing is an action
// run on the layout's root, so it pauses and stops with it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actions/Action.h"
#include "core/Math.h"
#include "core/Node.h"

namespace eng {

struct TimelineKey {
    int frame = 0;
    std::optional<Vec2> position;
    std::optional<Vec2> scale;
    std::optional<float> rotation;
    std::optional<float> opacity;
    std::optional<bool> visible;
    std::optional<std::string> picture;
};

class Timeline : public std::enable_shared_from_this<Timeline> {
public:
    static constexpr float kFramesPerSecond = 60.0f;

    template <class T>
    struct Channel {
        std::vector<std::pair<int, T>> keys;  // sorted by frame
    };
    struct Track {
        std::weak_ptr<Node> node;
        Channel<Vec2> position, scale;
        Channel<float> rotation, opacity;
        Channel<bool> visible;
        Channel<std::string> picture;
    };

    static std::shared_ptr<Timeline> create(int frames);
    explicit Timeline(int frames) : frames_(frames < 0 ? 0 : frames) {}

    // Keys in any order; two keys on one frame: the later one in `keys` wins.
    void addTrack(const NodePtr& node, std::vector<TimelineKey> keys);

    int getFrames() const { return frames_; }
    float getDuration() const { return static_cast<float>(frames_) / kFramesPerSecond; }
    const std::vector<Track>& getTracks() const { return tracks_; }

    // An action for the layout's root playing from frame 0, once (it ends after getDuration())
    // or looping (frame getFrames() is frame 0 again) until stopped.
    ActionPtr createAction(bool loop) const;

    // The timeline recorded for a loaded layout's root, or null.
    static std::shared_ptr<const Timeline> of(const Node& root);
    // Runs the recorded timeline on `root` and returns the action; a layout without one is
    // reported and null is returned.
    static ActionPtr play(const NodePtr& root, bool loop);

private:
    int frames_;
    std::vector<Track> tracks_;
};

using TimelinePtr = std::shared_ptr<Timeline>;

}  // namespace eng
