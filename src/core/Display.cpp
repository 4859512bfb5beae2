#include "core/Display.h"

#include "core/Globals.h"
#include "platform/Window.h"

bool TDisplay::DeviceToLogical(int deviceX, int deviceY, int& x, int& y, bool keepOnScreen) const {
  return Layout.DeviceToLogical(deviceX, deviceY, x, y, keepOnScreen);
}

bool TDisplay::PixelExact() const { return Layout.PixelExact(); }

void TDisplay::PictureRect(int& x, int& y, int& w, int& h) const {
  const bool scaled = UsingVirtualResolution != 0;
  const float scale = scaled ? Layout.Scale : 1.0f;
  x = Near(scaled ? Layout.vxOff * scale : 0.0f);
  y = Near(scaled ? Layout.vyOff * scale : 0.0f);
  w = Near(float(ScreenWidth) * scale);
  h = Near(float(ScreenHeight) * scale);
}

void TDisplay::DoMoveMouse(int x, int y) {
  int dx, dy;
  Layout.LogicalToDevice(x, y, dx, dy);
  PlatformWarpMouse(dx, dy);
}

void TDisplay::SetClientCoords() { PlatformWindowPosition(ClientX, ClientY); }

int TDisplay::NeedsCLSWidescreen() const { return UsingVirtualResolution && Layout.HasBars() ? 1 : 0; }
