// Per-run single instances. The game's managers and root layers are reached through a static
// getInstance() and live for the whole run. A process can see more than one run — an Android
// activity re-created while the library stays loaded, or one test after another — and each run
// must start from fresh objects, so every such instance is made here and all of them are dropped
// together by RunInstances::endRun(), newest first.
//
// getInstance() of a class must be defined in a source file of the game library, so that the
// instance lives in the library and not in each binary that includes the header.
#pragma once

#include <functional>
#include <memory>

namespace velk {

class RunInstances {
public:
    // `drop` runs at the end of the current run.
    static void atEndOfRun(std::function<void()> drop);
    static void endRun();
};

template <class T>
class RunInstance {
public:
    // The run's instance, made by `make` (returning std::shared_ptr<T>) on first use.
    template <class Make>
    static T* get(Make make) {
        auto& slot = holder();
        if (!slot) {
            slot = make();
            RunInstances::atEndOfRun([] { holder().reset(); });
        }
        return slot.get();
    }

private:
    static std::shared_ptr<T>& holder() {
        static std::shared_ptr<T> instance;
        return instance;
    }
};

}  // namespace velk
