#include "kit/ParentalGateView.h"

#include <algorithm>
#include <array>
#include <random>

#include "actions/Actions.h"
#include "host/Host.h"
#include "kit/ModalDialogs.h"
#include "kit/VelkEffectLayer.h"
#include "layout/NodeLookup.h"
#include "nodes/Label.h"
#include "services/sound/VelkSoundManager.h"
#include "state/RunInstance.h"

namespace velk {
namespace {

namespace act = eng::act;

constexpr int kLowest = 2, kHighest = 9;
// How far the wrong answers lie from the right one.
constexpr std::array<int, 6> kNearMisses = {-3, -2, -1, 1, 2, 3};

// The gate's own sequence of sums, fresh at every run.
struct GateSums {
    std::minstd_rand draw{20270103u};
};

std::minstd_rand& sums() {
    return RunInstance<GateSums>::get([] { return std::make_shared<GateSums>(); })->draw;
}

int between(std::minstd_rand& draw, int low, int high) {
    return low + static_cast<int>(draw() % static_cast<unsigned>(high - low + 1));
}

bool hostGatesItself() {
    return eng::Host::invokeString(ParentalGateView::kHostQuery) == "true";
}

void click() {
    VelkSoundManager::getInstance()->onPlayEffect("click_btn.mp3");
}

std::string choiceName(int i) {
    return "choice" + std::to_string(i);
}

}  // namespace

void ParentalGateView::ask(std::function<void()> pass) {
    if (!pass) return;
    if (hostGatesItself()) return pass();
    VelkEffectLayer::getInstance()->addChild(create(std::move(pass)), kZ);
}

std::shared_ptr<ParentalGateView> ParentalGateView::create(std::function<void()> pass) {
    return createView<ParentalGateView>([&](ParentalGateView& gate) { gate.pass_ = std::move(pass); });
}

void ParentalGateView::onRun() {
    setName("ParentalGateView");
    setFixedTouchPriority(kTouchPriority);
    markModal(*this);
    addGrayLayer();
    openUI({kLayout, ALIGN_CENTER, SCALE_SMALL});
    askNewSum();
}

void ParentalGateView::askNewSum() {
    auto& draw = sums();
    const int a = between(draw, kLowest, kHighest), b = between(draw, kLowest, kHighest);
    answer_ = a + b;
    auto misses = kNearMisses;
    std::shuffle(misses.begin(), misses.end(), draw);
    std::array<int, kChoices> numbers = {answer_, answer_ + misses[0], answer_ + misses[1],
                                         answer_ + misses[2]};
    std::shuffle(numbers.begin(), numbers.end(), draw);

    auto ui = getUINode();
    if (auto sum = std::dynamic_pointer_cast<eng::Label>(eng::child(ui, "sum")))
        sum->setString(std::to_string(a) + " + " + std::to_string(b) + " = ?");
    for (int i = 0; i < kChoices; ++i) {
        auto button = eng::child(ui, choiceName(i + 1));
        if (auto number = std::dynamic_pointer_cast<eng::Label>(eng::child(button, "number")))
            number->setString(std::to_string(numbers[i]));
        button->setName(numbers[i] == answer_ ? "answer" : "choice");
    }
}

bool ParentalGateView::onTouchBegan(const eng::Touch& touch) {
    setClickNode(nullptr);
    if (closing_) return true;
    auto ui = getUINode();
    for (const auto& child : ui->getChildren()) {
        const std::string& name = child->getName();
        if ((name == "close" || name == "answer" || name == "choice") &&
            getIsClickNode(child.get(), touch.getLocation())) {
            setClickNode(child);
            break;
        }
    }
    return true;
}

void ParentalGateView::onTouchEnded(const eng::Touch&) {
    auto button = getClickNode();
    if (!button || closing_) return;
    click();
    const std::string name = button->getName();
    if (name == "answer") {
        auto pass = std::move(pass_);
        close();
        if (pass) pass();
    } else if (name == "choice") {
        // A wrong answer: the card shakes its head, then the gate goes.
        closing_ = true;
        const float step = kShakeSeconds / 8;
        getUINode()->runAction(act::sequence(act::moveBy(step, {-18, 0}), act::moveBy(2 * step, {36, 0}),
                                             act::moveBy(2 * step, {-36, 0}), act::moveBy(2 * step, {36, 0}),
                                             act::moveBy(step, {-18, 0})));
        runAction(act::sequence(act::delay(kShakeSeconds), act::call([this] { close(); })));
    } else {
        close();
    }
}

void ParentalGateView::close() {
    closing_ = true;
    auto keepAlive = self();  // until the caller returns
    removeFromParent();
}

}  // namespace velk
