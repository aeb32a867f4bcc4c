#include "kit/ModalDialogs.h"

#include <memory>
#include <vector>

#include "state/RunInstance.h"

namespace velk {
namespace {

struct OpenDialogs {
    int count = 0;
    std::vector<std::function<void(bool)>> listeners;
};

OpenDialogs& state() {
    return *RunInstance<OpenDialogs>::get([] { return std::make_shared<OpenDialogs>(); });
}

void tell(OpenDialogs& dialogs) {
    for (const auto& listener : dialogs.listeners) listener(dialogs.count > 0);
}

void opened() {
    auto& dialogs = state();
    if (++dialogs.count == 1) tell(dialogs);
}

void closed() {
    auto& dialogs = state();
    if (dialogs.count == 0) return;
    if (--dialogs.count == 0) tell(dialogs);
}

// An empty child whose stage life is its dialog's.
class ModalMark : public eng::Node {
public:
    void onEnter() override {
        eng::Node::onEnter();
        opened();
    }
    void onExit() override {
        closed();
        eng::Node::onExit();
    }
};

}  // namespace

bool ModalDialogs::anyOpen() {
    return state().count > 0;
}

void ModalDialogs::addListener(std::function<void(bool)> listener) {
    state().listeners.push_back(std::move(listener));
}

void markModal(eng::Node& dialog) {
    auto mark = std::make_shared<ModalMark>();
    mark->setName("modal");
    dialog.addChild(mark);
}

}  // namespace velk
