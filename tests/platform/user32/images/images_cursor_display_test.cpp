// The display hears about every cursor change (the picture, which pixels show, the hot spot), about
// ShowCursor's hiding and about MessageBeep.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/process.h"
#include "platform/display/display.h"
#include "platform/testing.h"
#include "tests/platform/user32/images/images_fixture.h"

namespace quenkar::test_support {
namespace {

struct CursorSeen {
  int calls = 0;
  layer::Surface image;
  std::vector<bool> opaque;
  POINT hotSpot{-1, -1};
  int beeps = 0;
};

// A display that only remembers the last cursor image it was given.
class CursorDisplay final : public layer::Display {
 public:
  explicit CursorDisplay(CursorSeen& seen) : seen_(seen) {}
  void Create(const layer::DisplayWindow&) override {}
  void Destroy(HWND) override {}
  void Show(HWND, bool) override {}
  void Update(const layer::DisplayWindow&) override {}
  void Raise(HWND) override {}
  void Present(HWND, const layer::Surface&, const RECT&) override {}
  bool WaitForEvents(int) override { return false; }
  bool ReceivesInput() const override { return true; }
  SIZE ScreenSize() const override { return {640, 480}; }
  RECT WorkArea() const override { return {0, 0, 640, 480}; }
  int Dpi() const override { return 96; }
  void SetCursorImage(const layer::Surface& image, const std::vector<bool>& opaque,
                      POINT hotSpot) override {
    ++seen_.calls;
    seen_.image = image;
    seen_.opaque = opaque;
    seen_.hotSpot = hotSpot;
  }
  void Beep() override { ++seen_.beeps; }

 private:
  CursorSeen& seen_;
};

TEST(ImagesCursorDisplay, ReceivesEachNewCursorAndAnEmptyImageToHide) {
  CursorSeen seen;
  layer::ResetProcess(std::make_unique<CursorDisplay>(seen));
  HCURSOR arrow = GetCursor();
  EXPECT_EQ(seen.calls, 1);  // the starting arrow
  EXPECT_EQ(seen.image.width, 32);
  EXPECT_EQ(seen.hotSpot.x, 0);
  EXPECT_TRUE(seen.opaque[0]);    // the tip's outline
  EXPECT_FALSE(seen.opaque[31]);  // top-right corner
  EXPECT_EQ(seen.image.pixels[0], 0u);

  HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
  SetCursor(cross);
  EXPECT_EQ(seen.calls, 2);
  EXPECT_EQ(seen.hotSpot.x, 15);
  SetCursor(cross);  // no change, no call
  EXPECT_EQ(seen.calls, 2);
  SetCursor(nullptr);
  EXPECT_EQ(seen.calls, 3);
  EXPECT_EQ(seen.image.width, 0);
  SetCursor(arrow);
  EXPECT_EQ(seen.calls, 4);
  testing::ResetLayer();  // the display refers to `seen`, which dies here
}

TEST(ImagesCursorDisplay, ShowCursorCountsAndHidesBelowZero) {
  CursorSeen seen;
  layer::ResetProcess(std::make_unique<CursorDisplay>(seen));
  GetCursor();
  EXPECT_EQ(ShowCursor(FALSE), -1);
  EXPECT_EQ(seen.image.width, 0);  // hidden
  EXPECT_EQ(ShowCursor(FALSE), -2);
  SetCursor(LoadCursorA(nullptr, IDC_CROSS));  // stays hidden while the count is negative
  EXPECT_EQ(seen.image.width, 0);
  EXPECT_EQ(ShowCursor(TRUE), -1);
  EXPECT_EQ(seen.image.width, 0);
  EXPECT_EQ(ShowCursor(TRUE), 0);
  EXPECT_EQ(seen.image.width, 32);
  EXPECT_EQ(seen.hotSpot.x, 15);  // the cross chosen while hidden
  EXPECT_EQ(ShowCursor(TRUE), 1);
  EXPECT_TRUE(MessageBeep(MB_ICONASTERISK));
  EXPECT_TRUE(MessageBeep(0xFFFFFFFF));
  EXPECT_EQ(seen.beeps, 2);
  testing::ResetLayer();
}

}  // namespace
}  // namespace quenkar::test_support
