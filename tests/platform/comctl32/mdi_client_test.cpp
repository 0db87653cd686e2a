/*
 * Checks that the MDI client class can be created under any letter case of its name when a
 * CLIENTCREATESTRUCT is passed, and that creation fails without one.
 */
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "platform/win32.h"
#include "tests/support/layer_fixture.h"

namespace {

HWND Parent() {
  quenkar::test_support::RegisterTestClass({.name = "MdiParent", .procedure = DefWindowProcA});
  return CreateWindowExA(0, "MdiParent", "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr,
                         nullptr, nullptr);
}

TEST(MdiClient, AcceptsItsCreationStructureUnderAnyCaseOfItsName) {
  const HWND parent = Parent();
  CLIENTCREATESTRUCT client{nullptr, 0xFF00};
  for (const char* name : {"MDICLIENT", "MDIClient", "mdiclient"}) {
    const HWND mdi = CreateWindowExA(0, name, "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, parent,
                                     reinterpret_cast<HMENU>(0xCAC), nullptr, &client);
    ASSERT_NE(mdi, nullptr) << name;
    EXPECT_EQ(GetParent(mdi), parent);
    EXPECT_EQ(GetClassLongA(mdi, GCL_CBWNDEXTRA), static_cast<DWORD>(sizeof(LONG_PTR)));
    EXPECT_EQ(GetWindowLongPtrA(mdi, 0), 0);
    // A class background may be a system colour index plus one in place of a brush handle, and
    // that form is expected here.
    EXPECT_EQ(GetClassLongPtrA(mdi, GCLP_HBRBACKGROUND), COLOR_APPWORKSPACE + 1);
  }
}

TEST(MdiClient, RefusesCreationWithoutItsStructure) {
  const HWND parent = Parent();
  // The class name and parent are valid, so the null creation parameter at the end is what makes
  // this fail.
  EXPECT_EQ(CreateWindowExA(0, "MDICLIENT", "", WS_CHILD, 0, 0, 100, 100, parent, nullptr, nullptr,
                            nullptr),
            nullptr);
}

}  // namespace
