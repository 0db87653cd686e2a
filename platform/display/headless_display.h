// A display without a screen: windows exist only in the layer's memory. Screen size, work area
// and DPI are settable so that tests can stage the environment.
#pragma once

#include "platform/display/display.h"

namespace quenkar::layer {

class HeadlessDisplay final : public Display {
 public:
  void Create(const DisplayWindow&) override {}
  void Destroy(HWND) override {}
  void Show(HWND, bool) override {}
  void Update(const DisplayWindow&) override {}
  void Raise(HWND) override {}
  void Present(HWND, const Surface&, const RECT&) override {}
  bool WaitForEvents(int timeoutMs) override;
  bool ReceivesInput() const override { return false; }

  SIZE ScreenSize() const override { return screen_; }
  RECT WorkArea() const override { return workArea_; }
  int Dpi() const override { return dpi_; }
  void SetCursorImage(const Surface&, const std::vector<bool>&, POINT) override {}

  void SetScreenSize(SIZE size) { screen_ = size; }
  void SetWorkArea(const RECT& area) { workArea_ = area; }
  void SetDpi(int dpi) { dpi_ = dpi; }

 private:
  SIZE screen_{1280, 1024};
  RECT workArea_{0, 0, 1280, 1024};
  int dpi_ = 96;
};

}  // namespace quenkar::layer
