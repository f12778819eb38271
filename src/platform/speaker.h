// The PC speaker and the console bell, as a device.
//
// A device only starts a tone and returns at once; the programs sound tones
// through the platform's speaker (Platform::speaker), which lets each tone's
// time pass through the platform's one waiting point, so that a tone has
// played to its end when the call returns.
#pragma once

namespace krv {

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Starts a tone of hz lasting ms and returns without waiting.
  virtual void Tone(double hz, double ms) = 0;
  // Switches the speaker off (each tone ends by itself after its length).
  virtual void Off() = 0;
  // The console bell.
  virtual void Bell() = 0;
};

}  // namespace krv
