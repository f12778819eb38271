#include "ui/mouse.h"

#include "ui/rounding.h"

namespace krv {

void MouseCall(Platform& p, int& ax, int& bx, int& cx, int& dx, int enabled) {
  if (enabled != 1) {
    ax = bx = cx = dx = 0;
    return;
  }
  MouseCall(p, ax, bx, cx, dx);
}

void MouseCall(Platform& p, int& ax, int& bx, int& cx, int& dx) {
  p.Pump();
  p.mouse.Call(ax, bx, cx, dx);
}

int PixelToCell(int pixels) { return RoundHalfEven(pixels / 8.0 + 1.0); }

MouseState ReadMouse(Platform& p, int enabled) {
  int ax = 3, bx = 0, cx = 0, dx = 0;
  MouseCall(p, ax, bx, cx, dx, enabled);
  return MouseState{bx, PixelToCell(dx), PixelToCell(cx)};
}

namespace {
ButtonCount ButtonInfo(Platform& p, int function, int which, int enabled) {
  int ax = function, bx = which, cx = 0, dx = 0;
  MouseCall(p, ax, bx, cx, dx, enabled);
  return ButtonCount{ax, bx, PixelToCell(dx), PixelToCell(cx)};
}
}  // namespace

ButtonCount MousePresses(Platform& p, int which, int enabled) {
  return ButtonInfo(p, 5, which, enabled);
}

ButtonCount MouseReleases(Platform& p, int which, int enabled) {
  return ButtonInfo(p, 6, which, enabled);
}

void HideMouse(Platform& p, int enabled) {
  int ax = 2, bx = 0, cx = 0, dx = 0;
  MouseCall(p, ax, bx, cx, dx, enabled);
}

void ShowMouse(Platform& p, int enabled) {
  int ax = 1, bx = 0, cx = 0, dx = 0;
  MouseCall(p, ax, bx, cx, dx, enabled);
}

void StartMouse(Platform& p, int x, int y) {
  int ax = 0, bx = 0, cx = 0, dx = 0;
  MouseCall(p, ax, bx, cx, dx);
  ax = 1;
  MouseCall(p, ax, bx, cx, dx);
  ax = 10, bx = 0, cx = 28672, dx = 3844;
  MouseCall(p, ax, bx, cx, dx);
  ax = 4, bx = 0, cx = x, dx = y;
  MouseCall(p, ax, bx, cx, dx);
}

}  // namespace krv
