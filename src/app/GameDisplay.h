// The display: chooses the back end, opens the window or full screen with every
// fallback, maps the logical screen onto it (bars, side pictures, viewport), shakes
// the screen and maps the pointer between device and logical positions.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/Display.h"

class TGameImage;

class TGameDisplay final : public TDisplay, public TService<TGameDisplay> {
 public:
  using TService<TGameDisplay>::Current;

  // Opens the window or full-screen mode (with every fallback) and the drawing state.
  void GraphicsCreate(int forceDX7);
  void SetWindowCoords();
  void CLSAllBuffers();
  void DisableVirtualResolution();
  void DoSetVirtualResolution(int clearAll);
  void OffsetOrigin(float x, float y);
  void RestoreOrigin();
  void ClearScreenshake();
  void SetScreenShake(float range, float delta, float counter);
  void DoScreenShake();
  // The side pictures in the bars of a wide display, drawn after the clear; none for an empty name.
  void DoDrawWidescreenBorders();
  void SetLeftBorderImage(const std::string& name);
  void SetRightBorderImage(const std::string& name);
  void SetDXDriver(int forceDX7);
  int SetDriver(int driver);
  void RestoreMouseCoords();
  int64_t GetActiveWindowSafe();
  void ToggleCustomMousePointer() override;
  void ToggleBorderless();
  int ToggleFullScreen() override;
  void ToggleWideScreen() override;
  void ToggleVSync();
  // The size to open: the desktop's for full screen and the borderless window, else the
  // largest whole multiple of the logical screen that fits the usable desktop.
  void ChooseOpenSize(bool fullScreen);
  // Full screen could not be had: the game stays in a window for the rest of the run, and
  // the player is told why once, after the window is open.
  void FullScreenFailed(const std::string& reason);
  void TellFullScreenFailure();
  // Lays the picture out again when the window changed size (the player or the window
  // manager resized it); true when it did.
  bool FollowWindowSize();
  // Puts the open window into the mode the settings ask for at once, keeping the context;
  // false when there is no window to switch.
  bool SwitchWindowMode();
  // Runs draw, drawing at logical (atX, atY), with the bars open to it when it is near
  // them (the pointer is drawn over the bars too).
  void DrawOverBars(void (*draw)(), int atX, int atY);

  int ForceWindowedMode = 0;
  std::string FullScreenFailure;
  int ToldFullScreenFailure = 0;
  int UseDesktopResolution = 0;
  int DrawWidescreenBorders = 0;
  std::shared_ptr<TGameImage> LeftBorderImage, RightBorderImage;
  int WindowedAspectRatio = 0;
  int Hertz = 60;
  int Depth = 0;
  int DesktopRefreshRate = 0, GameRefreshRate = 0;
  int64_t WindowHandle = 0;
  int WindowX = 0, WindowY = 0;
  int FirstTime = 1;
  int DriverDX7 = 0, DriverDX9 = 0;
  int AlwaysForceDX7 = 0;
  std::string DirectXVersion;
  int DesktopWidth = 0, DesktopHeight = 0;
  float VirtualRatioX = 1.0f, VirtualRatioY = 1.0f;
  float VR_virtualratio = 0, VR_graphicsratio = 0;
  float vxOff = 0, vyOff = 0;
  float screenShakeRange = 0, screenShakeDelta = 0, screenShakeCounter = 0;
  int screenshake_viewportx = 0, screenshake_viewporty = 0, screenshake_viewportw = 0, screenshake_viewporth = 0;
};

inline TGameDisplay& GameDisplay() { return *TGameDisplay::Current(); }
