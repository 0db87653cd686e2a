// A message box on the headless screen looks like a classic Windows one: caption and close
// button, icon, text and buttons on the face colour. SAVE_MESSAGE_BOX=path keeps a screenshot.
#include <cstdlib>

#include "tests/support/gdi_fixture.h"

namespace quenkar::test_support {
namespace {

// What the idle hook reads off the screen while the box is open, for the checks made after it has
// closed.
struct Seen {
  bool open = false;
  RECT window{};
  COLORREF caption = 0, face = 0, closeFace = 0;
  int iconInk = 0, textInk = 0, buttonInk = 0;
  COLORREF defaultFrame = 0, otherEdge = 0;
};

// Counts pixels in a screen rectangle that differ from the face colour.
int InkIn(const RECT& r) {
  int ink = 0;
  // The right and bottom edges are exclusive, as in GetWindowRect. Each comparison adds 1 for a
  // pixel of another colour.
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      ink += testing::ScreenPixel(x, y) != GetSysColor(COLOR_3DFACE);
  return ink;
}

RECT ScreenRectOf(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return r;
}

TEST(MessageBoxLook, ShowsCaptionIconTextAndButtons) {
  Seen seen;
  testing::SetIdleHook([&] {
    HWND box = testing::OpenMessageBox();
    // Measures once only, on the first idle run that finds a box.
    if (!box || seen.open) return;
    seen.open = true;
    if (const char* path = std::getenv("SAVE_MESSAGE_BOX")) testing::SaveScreenBitmap(path);
    seen.window = ScreenRectOf(box);
    const RECT& w = seen.window;
    const int frame = GetSystemMetrics(SM_CXDLGFRAME);
    // One pixel inside the dialog frame, at the left end of the caption bar, clear of its text and
    // button.
    seen.caption = testing::ScreenPixel(w.left + frame + 1, w.top + frame + 1);
    RECT client{};
    GetClientRect(box, &client);
    POINT origin{0, 0};
    ClientToScreen(box, &origin);
    seen.face = testing::ScreenPixel(origin.x + 2, origin.y + 2);
    seen.iconInk = InkIn(ScreenRectOf(GetDlgItem(box, 20)));
    const RECT yes = ScreenRectOf(GetDlgItem(box, IDYES));
    const RECT no = ScreenRectOf(GetDlgItem(box, IDNO));
    seen.buttonInk = InkIn(yes) + InkIn(no);
    // The corner pixel tells the two buttons apart: the default one has an extra dark frame around
    // it, the other starts with its light edge.
    seen.defaultFrame = testing::ScreenPixel(yes.left, yes.top);
    seen.otherEdge = testing::ScreenPixel(no.left, no.top);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      char name[16] = {};
      GetClassNameA(child, name, sizeof name);
      // Both the icon and the text are "Static" children; the style picks out the text.
      if (std::string(name) == "Static" && !(GetWindowLongA(child, GWL_STYLE) & SS_ICON))
        seen.textInk = InkIn(ScreenRectOf(child));
    }
  });
  EXPECT_EQ(MessageBoxA(nullptr, "Do you want to save the changes?", "Confirm",
                        MB_YESNO | MB_ICONQUESTION),
            IDYES);
  // The hook refers to the local `seen`, so it has to be removed before this test ends.
  testing::SetIdleHook({});
  ASSERT_TRUE(seen.open);
  EXPECT_EQ(seen.caption, GetSysColor(COLOR_ACTIVECAPTION));
  EXPECT_EQ(seen.face, GetSysColor(COLOR_3DFACE));
  // Lower bounds and not exact counts, so small changes in the drawing do not break the test.
  EXPECT_GT(seen.iconInk, 200);
  EXPECT_GT(seen.textInk, 100);
  EXPECT_GT(seen.buttonInk, 300);
  EXPECT_EQ(seen.defaultFrame, GetSysColor(COLOR_WINDOWFRAME));
  EXPECT_EQ(seen.otherEdge, GetSysColor(COLOR_3DHIGHLIGHT));
}

}  // namespace
}  // namespace quenkar::test_support
