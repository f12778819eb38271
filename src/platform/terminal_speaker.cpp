#include "platform/terminal_speaker.h"

#include "platform/square_wave.h"

namespace krv {

void TerminalSpeaker::Tone(double hz, double ms) {
  if (!tried_) {
    // Once only: a missing device is not looked for again at every tone.
    tried_ = true;
    ready_ = output_ != nullptr && output_->Open();
  }
  if (!ready_) return;
  samples_.clear();
  AppendSquareWave(hz, ms, output_->Rate(), samples_);
  output_->Play(samples_);
}

}  // namespace krv
