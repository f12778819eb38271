// A stand-in companion program for the hand-off tests: started with
// "--handoff PATH" like the real companions, it takes the record, changes it
// as a companion would (the hot-and-cold program writes totalEntries and
// draws on the screen) and writes the record it would hand back, printing
// that file's path. It exits 3 when the record it got was not valid.
#include <cstdio>
#include <string>
#include <vector>

#include "suite/handoff.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  const auto path = krv::HandOffPath(args);
  krv::SharedState state;
  krv::Console screen;
  if (!path || !krv::ReadHandOffFile(*path, state, screen)) return 3;
  if (!state.startedByMain) return 4;
  state.totalEntries += 1;
  state.returningFromCompanion = true;
  screen.Put(25, 80, 'C', 0x4E);
  const auto back = krv::WriteHandOffFile(state, screen);
  if (!back) return 5;
  std::printf("%s\n", back->c_str());
  return 0;
}
