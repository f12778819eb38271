// The speaker of the programs on a terminal: the bell is the terminal's
// bell; each tone is played as a square wave of its frequency and length on
// the sound output, which is opened at the first tone. Without an output
// (none given, none there, no permission, KRV_SOUND=off) tones are silent.
// Either way a tone returns at once: its time passes in the platform.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display.h"
#include "platform/sound_output.h"
#include "platform/speaker.h"

namespace krv {

class TerminalSpeaker : public Speaker {
 public:
  TerminalSpeaker(Display& display, std::unique_ptr<SoundOutput> output)
      : display_(display), output_(std::move(output)) {}
  void Tone(double hz, double ms) override;
  void Off() override {}
  void Bell() override { display_.Bell(); }

  // Whether tones are heard (known after the first tone).
  bool Audible() const { return ready_; }

 private:
  Display& display_;
  std::unique_ptr<SoundOutput> output_;
  bool tried_ = false;
  bool ready_ = false;
  std::vector<std::int16_t> samples_;
};

}  // namespace krv
