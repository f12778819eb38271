// Owns the terminal while a program runs: puts it into the mode the
// programs need and always gives it back.
//
// Set-up: the user's locale (UTF-8, for the CP437 glyphs), ncursesw in raw
// mode without echo, without its own key decoding (the bytes go to our
// decoder), on the normal screen rather than the alternate one, so that the
// last screen stays on the terminal after the program has ended; mouse
// reporting on (any-motion tracking, SGR form); the kitty keyboard protocol
// where the terminal speaks it (kitty_keyboard.h), off again whenever the
// terminal is given back or lent out.
//
// Restoring happens at normal exit (destructor or exit()), on SIGINT,
// SIGTERM and SIGHUP, and on a crash signal (restore, then the signal's
// default action). Only one session exists at a time.
#pragma once

namespace krv {

class TerminalSession {
 public:
  // Ends the process with a message on stderr when the terminal cannot be
  // used (no TERM, unknown terminal type).
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // The terminal in its normal mode for another program (the command shell,
  // an outside program) ...
  void Suspend();
  // ... and back in ours; everything is drawn afresh at the next flush.
  void Resume();
  // For a program that takes our place: the terminal's modes are restored
  // and the screen is left exactly as it is, for that program to draw over.
  void HandOff();
  // Gives the terminal back (idempotent).
  void Restore();

  bool Active() const { return active_; }
  // Goes up whenever what the terminal shows can no longer be trusted (after
  // Resume); the display compares it with the value it last saw.
  int Generation() const { return generation_; }

 private:
  void Enter();
  bool active_ = false;
  bool suspended_ = false;
  int generation_ = 0;
};

}  // namespace krv
