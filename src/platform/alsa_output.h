// Sound through ALSA: one PCM device opened in non-blocking mode, so that
// playing never holds up the screen. Errors are never printed (ALSA's own
// messages are silenced): without a device, or without permission to use it,
// the tones are simply not heard.
#pragma once

#include <alsa/asoundlib.h>

#include <string>

#include "platform/sound_output.h"

namespace krv {

class AlsaOutput : public SoundOutput {
 public:
  explicit AlsaOutput(std::string device = "default") : device_(std::move(device)) {}
  ~AlsaOutput() override;
  AlsaOutput(const AlsaOutput&) = delete;
  AlsaOutput& operator=(const AlsaOutput&) = delete;

  bool Open() override;
  int Rate() const override { return rate_; }
  void Play(const std::vector<std::int16_t>& samples) override;

  static constexpr int kRequestedRate = 48000;
  // Silence put before a tone that starts from quiet, so that the tones that
  // follow it closely join on without a gap.
  static constexpr double kLeadInMs = 20;

 private:
  std::string device_;
  snd_pcm_t* pcm_ = nullptr;
  int rate_ = kRequestedRate;
};

}  // namespace krv
