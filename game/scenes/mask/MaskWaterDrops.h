// The water drops on the groomed cat ("Cat"/"shuizhu"): the shower wets the fur with them and
// the towel and the hair dryer take them away again. A drop moves 1 (dry) -> 2 (just wetted) ->
// 255 (shown) -> 254 (just taken) -> 1; the drops named "lianshi" sit on the face and drip
// while they are wet.
#pragma once

#include "core/Math.h"
#include "core/Node.h"
#include "scenes/mask/MaskToolEffect.h"

namespace velk {

class MaskWaterDrops {
public:
    static constexpr const char* kFaceDrop = "lianshi";

    // Every dry drop under `at` (opacity below 2) is wetted; a drop already wet stays as it is.
    static void wet(const eng::NodePtr& drops, eng::Vec2 at);
    // Every fully shown drop under `at` fades away; with `sound` the panel's throttled rub sound.
    static void dry(MaskContext& context, eng::Vec2 at, bool sound);
};

}  // namespace velk
