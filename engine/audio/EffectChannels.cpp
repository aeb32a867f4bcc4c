#include "audio/EffectChannels.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace eng {
namespace {

// Enough for every effect a busy scene starts at once; past it a new effect stays silent
// rather than cut one that is sounding.
constexpr int kMaxChannels = 64;
constexpr int kFirstChannels = 16;

std::array<std::atomic<uint32_t>, kMaxChannels> finished;

void SDLCALL channelFinished(int channel) {
    if (channel >= 0 && channel < kMaxChannels) finished[channel].fetch_add(1, std::memory_order_release);
}

}  // namespace

void EffectChannels::attach() {
    for (auto& f : finished) f.store(0);
    started_.assign(kMaxChannels, 0);
    plays_.clear();
    Mix_AllocateChannels(kFirstChannels);
    Mix_ChannelFinished(channelFinished);
    attached_ = true;
}

void EffectChannels::detach() {
    if (!attached_) return;
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    plays_.clear();
    attached_ = false;
}

int EffectChannels::startOn(Mix_Chunk* chunk, bool loop) {
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    const int allocated = Mix_AllocateChannels(-1);
    if (channel < 0 && allocated < kMaxChannels) {
        Mix_AllocateChannels(std::min(allocated * 2, kMaxChannels));
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    return channel;
}

bool EffectChannels::play(int id, Mix_Chunk* chunk, bool loop) {
    if (!attached_ || !chunk) return false;
    std::erase_if(plays_, [this](const auto& entry) { return !playing(entry.first); });
    const int channel = startOn(chunk, loop);
    if (channel < 0 || channel >= kMaxChannels) return false;
    plays_[id] = {channel, ++started_[channel]};
    return true;
}

bool EffectChannels::playing(int id) const {
    auto it = plays_.find(id);
    return it != plays_.end() &&
           finished[it->second.channel].load(std::memory_order_acquire) < it->second.number;
}

void EffectChannels::stop(int id) {
    // Only the latest play on a channel can still be sounding, so halting it never cuts another id.
    if (playing(id)) Mix_HaltChannel(plays_[id].channel);
    plays_.erase(id);
}

void EffectChannels::stopAll() {
    if (attached_) Mix_HaltChannel(-1);
    plays_.clear();
}

}  // namespace eng
