// What the layers below the screens may know of the change between screens: whether
// a fade runs (widgets take no input meanwhile) and how much of the picture it leaves
// visible (a sound started meanwhile starts that loud). The screen fade writes it as
// it runs, so the layers below read a value and never call up into the screens.
#pragma once

struct TScreenFadeState {
  bool Running = false;
  // 1 when no fade runs.
  float Visibility = 1.0f;
};

inline TScreenFadeState& ScreenFadeState() {
  static TScreenFadeState state;
  return state;
}

inline bool ScreenFading() { return ScreenFadeState().Running; }
inline float ScreenFadeVisibility() { return ScreenFadeState().Visibility; }
