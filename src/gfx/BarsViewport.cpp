#include "gfx/BarsViewport.h"

#include <cmath>

#include "gfx/Draw.h"

namespace {
struct TKeptViewport {
  int x = 0, y = 0, w = 0, h = 0;
  float originX = 0, originY = 0;
} kept;
}  // namespace

void ResetVRViewport() {
  GetViewport(kept.x, kept.y, kept.w, kept.h);
  GetOrigin(kept.originX, kept.originY);
  // Rounded up: a scaled virtual width is rarely whole, and its last drawable column
  // must be cleared and covered too.
  SetViewport(0, 0, int(std::ceil(VirtualResolutionWidth())), int(std::ceil(VirtualResolutionHeight())));
  SetOrigin(0, 0);
}

void RestoreVRViewPort() {
  SetViewport(kept.x, kept.y, kept.w, kept.h);
  SetOrigin(kept.originX, kept.originY);
}

void CLSWidescreen() {
  ResetVRViewport();
  Cls();
  RestoreVRViewPort();
}
