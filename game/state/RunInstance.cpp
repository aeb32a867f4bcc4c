#include "state/RunInstance.h"

#include <vector>

namespace velk {
namespace {

std::vector<std::function<void()>>& drops() {
    static std::vector<std::function<void()>> list;
    return list;
}

}  // namespace

void RunInstances::atEndOfRun(std::function<void()> drop) {
    drops().push_back(std::move(drop));
}

void RunInstances::endRun() {
    // Taken first: a destructor may reach for an instance again, which then belongs to the next run.
    auto list = std::move(drops());
    drops().clear();
    for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)();
}

}  // namespace velk
