// A layout file from the fuzzer: loaded, put on stage, its timeline (if any) played through
// to the end and once more looping, then taken off again.
#include "FuzzStage.h"
#include "layout/LayoutLoader.h"
#include "layout/Timeline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::startInput();
    auto root = eng::LayoutLoader::loadFromText(fuzz::text(data, size), "fuzz.csb");
    fuzz::stage().addChild(root);
    fuzz::stepFrames(2, 1.0f / 60.0f);
    if (auto timeline = eng::Timeline::of(*root)) {
        // Ten steps over the whole length, whatever it is, reach every key frame's span.
        const float step = timeline->getDuration() / 10 + 1.0f / 60.0f;
        eng::Timeline::play(root, false);
        fuzz::stepFrames(11, step);
        eng::Timeline::play(root, true);
        fuzz::stepFrames(11, step);
    }
    root->removeFromParent();
    return 0;
}
