/*
 * Drives the tab control through window messages and checks its items, geometry, selection, text
 * copying and painting. The fixture creates a parent window whose procedure logs the code of each
 * WM_NOTIFY and answers TCN_SELCHANGING with refuseChange, so a test can veto a click. The log and
 * the answer are file-wide because the window procedure is a plain callback that receives no
 * fixture pointer. SetUp resets both before it creates the windows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/win32.h"
#include "tests/support/layer_fixture.h"

namespace {

std::vector<UINT> notifications;
// The parent's answer to TCN_SELCHANGING: nonzero refuses the change of tab, zero allows it.
LRESULT refuseChange = 0;

LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    notifications.push_back(header->code);
    return header->code == TCN_SELCHANGING ? refuseChange : 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

class TabControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log and the answer outlive a fixture, so without this reset the codes from one test
    // would appear in the next.
    notifications.clear();
    refuseChange = 0;
    quenkar::test_support::RegisterTestClass({.name = "TabParent", .procedure = ParentProc});
    parent = CreateWindowExA(0, "TabParent", "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr,
                             nullptr, nullptr, nullptr);
    tabs = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, parent,
                           reinterpret_cast<HMENU>(7), nullptr, nullptr);
    ASSERT_NE(tabs, nullptr);
  }

  // Returns the control's own answer, which is the index where the item landed, or -1 when it was
  // refused.
  LRESULT Insert(int index, const char* text) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    // pszText is not const because the same field serves as the output buffer of TCM_GETITEMA.
    item.pszText = const_cast<char*>(text);
    return SendMessageA(tabs, TCM_INSERTITEMA, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(&item));
  }

  std::string TextOf(int index) {
    // The starting text exposes a control that reports success without writing: the result would
    // then be "unchanged" and not an empty string.
    char buffer[32] = "unchanged";
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    if (!SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(index),
                      reinterpret_cast<LPARAM>(&item))) {
      return "<none>";
    }
    return buffer;
  }

  RECT ItemRect(int index, BOOL* ok = nullptr) {
    // No item has an edge at -1, so a caller can tell a rectangle the control left alone from one
    // it filled in.
    RECT rect{-1, -1, -1, -1};
    const BOOL result = static_cast<BOOL>(SendMessageA(
        tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect)));
    if (ok) *ok = result;
    return rect;
  }

  HWND parent = nullptr;
  HWND tabs = nullptr;
};

TEST_F(TabControlTest, IsAChildWithAZeroLastWord) {
  char name[32] = {};
  GetClassNameA(tabs, name, sizeof name);
  EXPECT_STREQ(name, "SysTabControl32");
  EXPECT_EQ(GetClassLongA(tabs, GCL_CBWNDEXTRA), static_cast<DWORD>(sizeof(LONG_PTR)));
  EXPECT_EQ(GetWindowLongPtrA(tabs, 0), 0);
}

TEST_F(TabControlTest, InsertPlacesItemsAndTheFirstBecomesTheSelection) {
  // An empty control has no selection, which reads as -1; the first insertion moves it to 0
  // without any TCM_SETCURSEL.
  EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), -1);
  EXPECT_EQ(Insert(0, "one"), 0);
  EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(Insert(5, "three"), 1);  // beyond the end appends
  EXPECT_EQ(Insert(1, "two"), 1);
  // The cast to WPARAM makes -1 a huge index, yet it must be refused and not appended the way 5
  // was.
  EXPECT_EQ(Insert(-1, "never"), -1);
  EXPECT_EQ(SendMessageA(tabs, TCM_INSERTITEMA, 0, 0), -1);
  EXPECT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 3);
  // The order grows from one, to one and three, to one, two and three, because inserting at 1
  // pushes "three" up to index 2.
  EXPECT_EQ(TextOf(0), "one");
  EXPECT_EQ(TextOf(1), "two");
  EXPECT_EQ(TextOf(2), "three");
  EXPECT_EQ(TextOf(3), "<none>");
}

TEST_F(TabControlTest, ItemRectsFollowEachOtherFromTwoTwo) {
  BOOL ok = TRUE;
  const RECT none = ItemRect(0, &ok);
  EXPECT_FALSE(ok);  // no items: FALSE and the rectangle untouched
  EXPECT_EQ(none.left, -1);
  Insert(0, "First");
  Insert(1, "Second tab");
  const RECT first = ItemRect(0, &ok);
  ASSERT_TRUE(ok);
  const RECT second = ItemRect(1, &ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(first.left, 2);
  EXPECT_EQ(first.top, 2);
  EXPECT_GT(first.right, first.left + 12);  // text plus 6 pixels on each side
  EXPECT_GT(first.bottom, first.top + 6);
  EXPECT_EQ(second.left, first.right);
  EXPECT_EQ(second.top, first.top);
  EXPECT_EQ(second.bottom, first.bottom);
  // Without a fixed width each tab is sized by its own text, so the longer label must give the
  // wider tab.
  EXPECT_GT(second.right - second.left, first.right - first.left);
  ItemRect(2, &ok);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(SendMessageA(tabs, TCM_GETITEMRECT, 0, 0));  // null RECT
}

TEST_F(TabControlTest, FixedSizesAndPaddingChangeTheGeometry) {
  Insert(0, "A");
  // The low word is the horizontal padding, 10, and the high word the vertical, 5.
  SendMessageA(tabs, TCM_SETPADDING, 0, MAKELPARAM(10, 5));
  const RECT padded = ItemRect(0);
  // Asks for a width of 50 and a height of 30. The control lacks TCS_FIXEDWIDTH, so only the
  // height takes effect and the width still follows text and padding.
  SendMessageA(tabs, TCM_SETITEMSIZE, 0, MAKELPARAM(50, 30));
  const RECT sized = ItemRect(0);
  EXPECT_EQ(sized.bottom - sized.top, 30);
  EXPECT_EQ(sized.right - sized.left,
            padded.right - padded.left);  // width fixed only with TCS_FIXEDWIDTH
  RECT display{0, 0, 300, 200};
  SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  EXPECT_EQ(display.left, 4);
  // The tabs start at y = 2 and are 30 high, and 2 more pixels separate them from the page, so the
  // display area starts at 34.
  EXPECT_EQ(display.top, 2 + 30 + 2);
  // TRUE converts the other way, from display area to window rectangle, so top goes from 34 back
  // to 0 and right returns to 300.
  SendMessageA(tabs, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&display));
  EXPECT_EQ(display.top, 0);
  EXPECT_EQ(display.right, 300);
}

TEST_F(TabControlTest, SelectionByMessageAndByClickAsksTheParent) {
  Insert(0, "one");
  Insert(1, "two");
  // TCM_SETCURSEL returns the previous selection, here 0. An index out of range gives -1 and
  // leaves the selection at 1.
  EXPECT_EQ(SendMessageA(tabs, TCM_SETCURSEL, 1, 0), 0);
  EXPECT_EQ(SendMessageA(tabs, TCM_SETCURSEL, 9, 0), -1);
  EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 1);
  EXPECT_TRUE(notifications.empty());  // TCM_SETCURSEL notifies nobody

  const RECT first = ItemRect(0);
  const LPARAM inFirst = MAKELPARAM(first.left + 3, first.top + 3);
  // With a nonzero answer the click on tab 0 is vetoed and the selection stays at 1. The same
  // click succeeds once the answer is 0.
  refuseChange = 1;
  SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, inFirst);
  EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 1);
  refuseChange = 0;
  SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, inFirst);
  EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 0);
  // The refused click produces TCN_SELCHANGING alone; the accepted one produces it again, followed
  // by TCN_SELCHANGE.
  const std::vector<UINT> expected = {TCN_SELCHANGING, TCN_SELCHANGING, TCN_SELCHANGE};
  EXPECT_EQ(notifications, expected);
}

TEST_F(TabControlTest, DeletingKeepsTheSelectionOnItsItem) {
  Insert(0, "a");
  Insert(1, "b");
  Insert(2, "c");
  SendMessageA(tabs, TCM_SETCURSEL, 2, 0);
  EXPECT_TRUE(SendMessageA(tabs, TCM_DELETEITEM, 0, 0));
  // Removing "a" shifts "c" from index 2 to 1, and the selection follows it. Deleting index 1 then
  // removes "c" itself, which leaves nothing selected although "b" remains.
  EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 1);
  EXPECT_FALSE(SendMessageA(tabs, TCM_DELETEITEM, 5, 0));
  EXPECT_TRUE(SendMessageA(tabs, TCM_DELETEITEM, 1, 0));
  EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), -1);
  EXPECT_TRUE(SendMessageA(tabs, TCM_DELETEALLITEMS, 0, 0));
  EXPECT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 0);
}

TEST_F(TabControlTest, ItemTextIsCopiedAndReadBackWithinTheBuffer) {
  char text[] = "Settings";
  Insert(0, text);
  // Had the control kept the caller's pointer, the text would now read back as "Xettings".
  text[0] = 'X';
  char small[4] = "abc";
  TCITEMA item{};
  item.mask = TCIF_TEXT | TCIF_PARAM;
  item.pszText = small;
  item.cchTextMax = sizeof small;
  ASSERT_TRUE(SendMessageA(tabs, TCM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  // Four bytes hold three characters and the terminator, so "Settings" is cut to "Set".
  EXPECT_STREQ(small, "Set");
  // pszText still points at "Set", but the mask now names only the parameter. The set call must
  // therefore leave the text alone, which the later TextOf check confirms.
  item.mask = TCIF_PARAM;
  item.lParam = 42;
  ASSERT_TRUE(SendMessageA(tabs, TCM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  item.lParam = 0;
  ASSERT_TRUE(SendMessageA(tabs, TCM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  EXPECT_EQ(item.lParam, 42);
  EXPECT_EQ(TextOf(0), "Settings");
  EXPECT_FALSE(SendMessageA(tabs, TCM_GETITEMA, 0, 0));
}

TEST_F(TabControlTest, PaintsRaisedTabsOverTheButtonFace) {
  Insert(0, "First");
  Insert(1, "Second");
  ShowWindow(parent, SW_SHOW);
  // Painting has to finish before pixels are read, and UpdateWindow delivers a pending WM_PAINT at
  // once without waiting for a message loop.
  UpdateWindow(tabs);
  const RECT second = ItemRect(1);  // not selected: drawn at its reported rectangle
  const RECT client{0, 0, 300, 200};
  EXPECT_EQ(quenkar::testing::ClientPixel(tabs, 150, 150), GetSysColor(COLOR_BTNFACE));
  // The first item inserted holds the selection, so this tab has the plain raised look: highlight
  // along the top, shadow down the right side. The offsets of 3 keep the samples away from the
  // corners.
  EXPECT_EQ(quenkar::testing::ClientPixel(tabs, second.left + 3, second.top),
            GetSysColor(COLOR_3DHILIGHT));
  EXPECT_EQ(quenkar::testing::ClientPixel(tabs, second.right - 1, second.top + 3),
            GetSysColor(COLOR_3DSHADOW));
  // The page below the tabs has the same raised frame, with shadow in its last column, x = 299,
  // and highlight in column 0.
  EXPECT_EQ(quenkar::testing::ClientPixel(tabs, client.right - 1, 150),
            GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(quenkar::testing::ClientPixel(tabs, 0, 150), GetSysColor(COLOR_3DHILIGHT));
}

TEST_F(TabControlTest, DestroyingTheControlForgetsItsState) {
  Insert(0, "a");
  ASSERT_TRUE(DestroyWindow(tabs));
  // The handle no longer names a window, so the message reaches no control and the count is 0
  // although one item had been inserted.
  EXPECT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 0);
}

}  // namespace
