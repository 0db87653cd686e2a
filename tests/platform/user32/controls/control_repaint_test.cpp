// Static and Button controls on a shown window draw themselves anew when their text, enabled
// state or check changes: afterwards they look like a control made in that state.
#include <functional>

#include "tests/support/gdi_fixture.h"
#include "tests/support/layer_fixture.h"

namespace quenkar::test_support {
namespace {

// In the host's coordinates. The host is a popup without border or caption, so its window and
// client origins coincide and the same numbers serve for placing a control and for reading its
// pixels.
constexpr RECT kPlace{10, 10, 110, 40};

// WM_PAINT arrives only when a queue is read, so invalidated controls stay undrawn until this loop
// dispatches it. Run it before reading pixels.
void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

class ControlRepaint : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(RegisterTestClass({.name = "ControlHost",
                                 .procedure = DefWindowProcA,
                                 .background = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1)}),
              0);
    host_ = CreateWindowExA(0, "ControlHost", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 60, nullptr,
                            nullptr, nullptr, nullptr);
    ASSERT_NE(host_, nullptr);
  }

  // Pumps before returning, so the control has had its chance to paint and Pixels() can follow
  // directly.
  HWND Control(const char* className, const char* text, DWORD style) {
    HWND control = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, kPlace.left,
                                   kPlace.top, kPlace.right - kPlace.left,
                                   kPlace.bottom - kPlace.top, host_, nullptr, nullptr, nullptr);
    Pump();
    return control;
  }

  // Row by row, 100 x 30 = 3000 colours. The order is fixed, so two results can be compared as
  // whole vectors.
  std::vector<COLORREF> Pixels() const {
    std::vector<COLORREF> out;
    for (int y = kPlace.top; y < kPlace.bottom; ++y)
      for (int x = kPlace.left; x < kPlace.right; ++x)
        out.push_back(testing::WindowPixel(host_, x, y));
    return out;
  }

  HWND host_ = nullptr;
};

// The change is applied to a control made with the text "Text" and the given style. The final text
// and style must describe the state it ends in, because a second control is created from them as
// the reference.
struct RepaintCase {
  const char* name;
  const char* className;
  DWORD style;
  std::function<void(HWND)> change;
  const char* finalText;
  DWORD finalStyle;
};

TEST_F(ControlRepaint, ChangedControlsLookLikeControlsMadeThatWay) {
  const RepaintCase cases[] = {
      {"push button text", "Button", BS_PUSHBUTTON, [](HWND c) { SetWindowTextA(c, "Other"); },
       "Other", BS_PUSHBUTTON},
      {"check box text", "Button", BS_AUTOCHECKBOX, [](HWND c) { SetWindowTextA(c, "Other"); },
       "Other", BS_AUTOCHECKBOX},
      {"static text", "Static", SS_LEFT, [](HWND c) { SetWindowTextA(c, "Other"); }, "Other",
       SS_LEFT},
      {"push button disabled", "Button", BS_PUSHBUTTON, [](HWND c) { EnableWindow(c, FALSE); },
       "Text", BS_PUSHBUTTON | WS_DISABLED},
      {"static disabled", "Static", SS_LEFT, [](HWND c) { EnableWindow(c, FALSE); }, "Text",
       SS_LEFT | WS_DISABLED},
  };
  for (const RepaintCase& c : cases) {
    SCOPED_TRACE(c.name);
    HWND control = Control(c.className, "Text", c.style);
    const std::vector<COLORREF> before = Pixels();
    c.change(control);
    Pump();
    const std::vector<COLORREF> changed = Pixels();
    // Both controls use the same place, so the first has to go, and the host repaint there, before
    // the reference is made.
    DestroyWindow(control);
    Pump();
    HWND made = Control(c.className, c.finalText, c.finalStyle);
    const std::vector<COLORREF> madeThatWay = Pixels();
    DestroyWindow(made);
    Pump();
    // Without this check, a change that has no visible effect at all would pass the comparison
    // below.
    EXPECT_NE(changed, before);
    EXPECT_EQ(changed, madeThatWay);
  }
}

TEST_F(ControlRepaint, ACheckShowsAtOnce) {
  HWND box = Control("Button", "Check", BS_AUTOCHECKBOX);
  const std::vector<COLORREF> unchecked = Pixels();
  // Nothing here invalidates the box: the message itself has to cause the repaint that Pump()
  // dispatches.
  SendMessageA(box, BM_SETCHECK, BST_CHECKED, 0);
  Pump();
  EXPECT_NE(Pixels(), unchecked);
  SendMessageA(box, BM_SETCHECK, BST_UNCHECKED, 0);
  Pump();
  // Exact equality also shows that no trace of the mark is left behind.
  EXPECT_EQ(Pixels(), unchecked);
}

}  // namespace
}  // namespace quenkar::test_support
