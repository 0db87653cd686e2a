// Where the layer's pixels go. The headless display keeps everything in memory for tests; the X11
// display shows real windows. Nothing above this interface knows which one runs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/surface.h"
#include "platform/win32/base.h"

namespace quenkar::layer {

// What a display needs to know of a top-level window.
struct DisplayWindow {
  HWND hwnd = nullptr;
  RECT rect{};           // screen coordinates of the whole window
  bool popup = false;    // layer popups (menus, tooltips) get no window-manager treatment
  HWND owner = nullptr;  // owner window, or null
  std::string title;     // Windows-1252 bytes
  BYTE opacity = 255;    // layered windows: 0 transparent .. 255 opaque
  bool minimized = false;
  bool maximized = false;
  // The big icon (WM_SETICON), 0x00RRGGBB pixels with a 1-bit transparency mask; empty for none.
  Surface icon;
  std::vector<bool> iconOpaque;
  // The window region (SetWindowRgn) as rectangles in window coordinates; none for the whole
  // rectangle.
  std::optional<std::vector<RECT>> shape;
};

class Display {
 public:
  virtual ~Display() = default;

  virtual void Create(const DisplayWindow& window) = 0;
  virtual void Destroy(HWND hwnd) = 0;
  virtual void Show(HWND hwnd, bool visible) = 0;
  virtual void Update(const DisplayWindow& window) = 0;  // rectangle, owner, title or shape changed
  virtual void Raise(HWND hwnd) = 0;                     // to the top of the z-order
  // The layer made `hwnd` the active window: where there is a keyboard focus, it goes there.
  virtual void Activate(HWND /*hwnd*/) {}
  // Memory that `hwnd`'s surface of `size` can live in so that it is shown without a copy, or
  // null: the surface keeps memory of its own. It is the memory lent before while that has room;
  // when it is new, the display stops reading the old.
  virtual std::shared_ptr<LentPixels> LendPixels(HWND /*hwnd*/, SIZE /*size*/) { return nullptr; }
  // Pixels of `surface` inside `damage` (window coordinates) changed.
  virtual void Present(HWND hwnd, const Surface& surface, const RECT& damage) = 0;
  // Waits until input arrives or `timeoutMs` passes (-1: no limit); delivers input to the layer.
  // Returns false when the display is gone.
  virtual bool WaitForEvents(int timeoutMs) = 0;
  // Whether input can ever arrive from outside. The headless screen has none but what tests
  // inject, so waiting for it would never end.
  virtual bool ReceivesInput() const = 0;
  // True when nothing else shows minimised windows (no window manager, no task bar), so the
  // layer keeps them on screen as their captions.
  virtual bool KeepsMinimizedWindowsOnScreen() const { return false; }

  virtual SIZE ScreenSize() const = 0;
  virtual RECT WorkArea() const = 0;
  virtual int Dpi() const = 0;
  // A cursor image for the pointer, 0x00RRGGBB pixels with a 1-bit transparency mask.
  virtual void SetCursorImage(const Surface& image, const std::vector<bool>& opaque,
                              POINT hotSpot) = 0;
  // The system's beep (MessageBeep); a screen without sound stays silent.
  virtual void Beep() {}
};

// The process's display: chosen at first use (see open_display.h), dropped by a reset.
Display& GetDisplay();

// Resets the process (ResetProcess in process.h) and puts it on `display`: tests start here.
void ResetProcess(std::unique_ptr<Display> display);

}  // namespace quenkar::layer
