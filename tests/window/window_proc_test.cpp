// The toolkit's window procedure when a handler runs out of memory: no exception leaves it (a
// Windows program's window procedure has nobody above it to catch one), the message answers 0,
// and the form goes on.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/failing_allocations.h"
#include "tests/support/toolkit_test.h"
#include "window/create_handle.h"
#include "window/form_class.h"
#include "window/window.h"

namespace quenkar {
namespace {

constexpr std::size_t kLarge = std::size_t{32} << 20;  // allocations this large fail

class WindowProcTest : public ToolkitTest {
 protected:
  TForm form;

  void SetUp() override {
    ToolkitTest::SetUp();
    SetParent(form, nullptr);
    ASSERT_NE(form.Handle, nullptr);
  }
};

TEST_F(WindowProcTest, AHandlerThatRunsOutOfMemoryAnswersZeroAndTheFormGoesOn) {
  int presses = 0;
  form.OnMouseDown = [&](TForm&, std::int32_t, std::int32_t, std::int32_t, UINT) {
    ++presses;
    std::vector<char> buffer(std::size_t{1} << 30);
    buffer.back() = 1;
  };
  std::vector<UINT> keys;
  form.OnKeyDown = [&](TForm&, std::uint16_t key, UINT) { keys.push_back(key); };
  {
    const FailingAllocations failing(kLarge);
    // Called directly, as Windows calls it: the layer's own guard is not in the way.
    EXPECT_EQ(WindowProc(form.Handle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4)), 0);
    EXPECT_EQ(WindowProc(form.Handle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6)), 0);
    EXPECT_EQ(WindowProc(form.Handle, WM_KEYDOWN, 'A', 0), 0);
  }
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(keys, std::vector<UINT>{'A'});
  EXPECT_TRUE(IsWindow(form.Handle));
}

}  // namespace
}  // namespace quenkar
