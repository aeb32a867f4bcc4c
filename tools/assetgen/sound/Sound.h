// A mono sound being synthesised: float samples at 44.1 kHz. A looping sound (the music)
// wraps whatever rings past its end back onto its start, so the loop point is seamless. The
// finished sound is handed to the encoder as 16-bit PCM, which first levels it by its role
// (an effect, or the music a little under the effects; see Loudness.h).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace assetgen {

class Sound {
public:
    static constexpr int kRate = 44100;
    enum class Role { Effect, Music };

    explicit Sound(double seconds, bool loops = false);

    Role role() const { return role_; }
    void setRole(Role role) { role_ = role; }

    size_t size() const { return samples_.size(); }
    double seconds() const { return static_cast<double>(samples_.size()) / kRate; }
    bool loops() const { return loops_; }
    float at(size_t i) const { return samples_[i]; }
    // Adds to the sample at `index`; past the end it wraps for a loop and is dropped otherwise.
    void add(long index, double value);
    // Scales the whole sound so its loudest sample is `peak` (0..1); silence stays silence.
    void normalize(double peak);
    // Every sample, to be reshaped whole (levelling).
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }
    // Little-endian signed 16-bit samples.
    std::string pcm16() const;
    // A mono 16-bit PCM WAV file of the sound.
    std::string wav() const;

private:
    std::vector<float> samples_;
    bool loops_;
    Role role_ = Role::Effect;
};

}  // namespace assetgen
