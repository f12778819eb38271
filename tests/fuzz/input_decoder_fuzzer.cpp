// Feeds arbitrary bytes, with arbitrary gaps between them, to the terminal
// input decoder and checks what comes out: every event is well formed, key
// codes are in the toolkit's form, mouse cells lie on the screen, and nothing
// stays pending once the time-outs have run out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/input_decoder.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckEvent(const krv::InputEvent& e) {
  using Kind = krv::InputEvent::Kind;
  switch (e.kind) {
    case Kind::kKey:
    case Kind::kAltChord:
      Check(e.key.size() == 1 ? e.key[0] != '\0' : e.key.size() == 2 && e.key[0] == '\0');
      break;
    case Kind::kMousePress:
    case Kind::kMouseRelease:
      Check(e.button >= 0 && e.button <= 2);
      [[fallthrough]];
    case Kind::kMouseMove:
      Check(e.row >= 1 && e.row <= 25 && e.col >= 1 && e.col <= 80);
      break;
    default:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  krv::InputDecoder decoder;
  std::vector<krv::InputEvent> out;
  double now = 0;
  // Bytes below 0x08 in odd positions are read as pauses, so that ESC timing
  // and split sequences are explored too.
  for (std::size_t i = 0; i < size; ++i) {
    if (i % 2 == 1 && data[i] < 0x08) {
      now += data[i] * 20.0;
      decoder.Expire(now, out);
      continue;
    }
    decoder.Feed(data[i], now, out);
  }
  now += 10000;
  decoder.Expire(now, out);
  Check(!decoder.Pending());
  for (const auto& e : out) CheckEvent(e);
  return 0;
}
