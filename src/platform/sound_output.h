// Where tones are heard: sound samples (mono, 16-bit) played without ever
// waiting for the device.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace krv {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Opens the device; false when there is none or it cannot be used.
  virtual bool Open() = 0;
  // The sample rate the device plays at (after Open).
  virtual int Rate() const = 0;
  // Queues samples behind what is playing and returns at once; what the
  // device cannot take now is dropped.
  virtual void Play(const std::vector<std::int16_t>& samples) = 0;
};

// The user's sound output: ALSA's default device, or none when the
// environment variable KRV_SOUND is "off".
std::unique_ptr<SoundOutput> SystemSoundOutput();

}  // namespace krv
