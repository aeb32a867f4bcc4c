#include "state/RandomDraw.h"

#include <cstdlib>
#include <utility>

namespace velk {
namespace {

std::function<long()>& source() {
    static std::function<long()> next;
    return next;
}

}  // namespace

long randomBelow(long n) {
    if (n <= 0) return 0;
    const long value = source() ? source()() : lrand48();
    return (value < 0 ? -value : value) % n;
}

void RandomSource::set(std::function<long()> next) {
    source() = std::move(next);
}

void RandomSource::reset() {
    source() = nullptr;
}

}  // namespace velk
