// The tooltip control's tools through its messages, without the pointer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/testing.h"
#include "platform/win32.h"
#include "tests/support/layer_fixture.h"

namespace {

// Creates an owner window, a child that serves as the tool, and a tip with no tools yet. Each test
// adds tools with Info and Send and reads them back through messages.
class TooltipTools : public ::testing::Test {
 protected:
  void SetUp() override {
    quenkar::test_support::RegisterTestClass({.name = "TipOwner", .procedure = DefWindowProcA});
    owner = CreateWindowExA(0, "TipOwner", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                            nullptr, nullptr, nullptr);
    child = CreateWindowExA(0, "TipOwner", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, owner,
                            reinterpret_cast<HMENU>(3), nullptr, nullptr);
    tip = CreateWindowExA(0, TOOLTIPS_CLASSA, "", TTS_ALWAYSTIP, 0, 0, 0, 0, child, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(tip, nullptr);
  }

  // Describes the same tool on each call, since hwnd and uId identify it, so a fresh structure can
  // query what another one added. Text and lParam start at zero, and size selects the structure
  // version.
  TOOLINFOA Info(UINT size = TTTOOLINFOA_V2_SIZE) {
    TOOLINFOA info{};
    info.cbSize = size;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(child);
    return info;
  }

  LRESULT Send(UINT message, TOOLINFOA* info, WPARAM wParam = 0) {
    return SendMessageA(tip, message, wParam, reinterpret_cast<LPARAM>(info));
  }

  HWND owner = nullptr, child = nullptr, tip = nullptr;
};

TEST_F(TooltipTools, IsAHiddenTopmostToolWindowPopupOwnedByTheTopLevelWindow) {
  EXPECT_FALSE(IsWindowVisible(tip));
  // Creation passed only TTS_ALWAYSTIP and no extended style, so the popup, tool window and
  // topmost bits come from the control itself.
  EXPECT_TRUE(GetWindowLongA(tip, GWL_STYLE) & WS_POPUP);
  EXPECT_TRUE(GetWindowLongA(tip, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(GetWindowLongA(tip, GWL_EXSTYLE) & WS_EX_TOPMOST);
  // The child was passed as parent, but a popup is owned by a top-level window, so the owner is
  // the child's top-level ancestor.
  EXPECT_EQ(GetWindow(tip, GW_OWNER), owner);
  EXPECT_EQ(GetWindowLongPtrA(tip, 0), 0);
  ASSERT_TRUE(DestroyWindow(owner));
  EXPECT_FALSE(IsWindow(tip));
}

TEST_F(TooltipTools, AddCopiesTheTextAndGetWritesItBack) {
  char text[] = "Save the file";
  TOOLINFOA info = Info();
  info.lpszText = text;
  info.lParam = 99;
  ASSERT_TRUE(Send(TTM_ADDTOOLA, &info));
  // If the control had kept the pointer, the query below would return "changed".
  std::strcpy(text, "changed");
  EXPECT_EQ(Send(TTM_GETTOOLCOUNT, nullptr), 1);

  char buffer[32];
  // The filler shows how far the control writes: the 13 characters and the terminator use indexes
  // 0 to 13, so index 14 must still hold '#'.
  std::memset(buffer, '#', sizeof buffer);
  TOOLINFOA query = Info();
  query.lpszText = buffer;
  ASSERT_TRUE(Send(TTM_GETTOOLINFOA, &query));
  EXPECT_STREQ(buffer, "Save the file");
  EXPECT_EQ(buffer[14], '#');  // the text and its terminator, nothing more
  EXPECT_EQ(query.uFlags, UINT{TTF_IDISHWND | TTF_SUBCLASS});
  EXPECT_EQ(query.lParam, 99);
}

TEST_F(TooltipTools, UpdateReplacesTheTextAndUnknownToolsAreIgnored) {
  TOOLINFOA info = Info();
  info.lpszText = const_cast<char*>("old");
  Send(TTM_ADDTOOLA, &info);
  info.lpszText = const_cast<char*>("new text");
  EXPECT_EQ(Send(TTM_UPDATETIPTEXTA, &info), 0);
  TOOLINFOA other = Info();
  // No tool has this uId. The message returns 0 either way, so the proof is in the later checks:
  // the first tool keeps "new text" and the count stays 1.
  other.uId = 12345;
  other.lpszText = const_cast<char*>("nobody");
  EXPECT_EQ(Send(TTM_UPDATETIPTEXTA, &other), 0);
  char buffer[16] = {};
  TOOLINFOA query = Info();
  query.lpszText = buffer;
  // TTM_GETTEXTA takes the buffer size in wParam. With 16 bytes the whole text fits; with 4 it is
  // cut to "new" and the terminator.
  EXPECT_EQ(Send(TTM_GETTEXTA, &query, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "new text");
  char small[4] = {};
  query.lpszText = small;
  Send(TTM_GETTEXTA, &query, sizeof small);
  EXPECT_STREQ(small, "new");
  EXPECT_EQ(Send(TTM_GETTOOLCOUNT, nullptr), 1);
}

TEST_F(TooltipTools, SizesBelowVersionOneAndNullPointersAreRefused) {
  // Each of these is below the V1 size of 56, the last by a single byte.
  for (const UINT size : {0u, 40u, 44u, static_cast<UINT>(TTTOOLINFOA_V1_SIZE) - 1}) {
    TOOLINFOA info = Info(size);
    info.lpszText = const_cast<char*>("x");
    EXPECT_FALSE(Send(TTM_ADDTOOLA, &info)) << size;
  }
  EXPECT_FALSE(Send(TTM_ADDTOOLA, nullptr));
  EXPECT_FALSE(Send(TTM_GETTOOLINFOA, nullptr));
  EXPECT_EQ(Send(TTM_UPDATETIPTEXTA, nullptr), 0);
  // Still zero, so none of the refused calls left a tool behind.
  EXPECT_EQ(Send(TTM_GETTOOLCOUNT, nullptr), 0);
  // Version 1 has no lParam: it is neither read nor written.
  TOOLINFOA v1 = Info(TTTOOLINFOA_V1_SIZE);
  v1.lpszText = const_cast<char*>("v1");
  v1.lParam = 7;
  ASSERT_TRUE(Send(TTM_ADDTOOLA, &v1));
  // The tool was added as V1, so the 7 lying beyond its 56 bytes was not stored, and a larger V3
  // query reads 0.
  TOOLINFOA query = Info(TTTOOLINFOA_V3_SIZE);
  query.lpszText = nullptr;
  ASSERT_TRUE(Send(TTM_GETTOOLINFOA, &query));
  EXPECT_EQ(query.lParam, 0);
  EXPECT_EQ(query.lpszText, nullptr);  // NULL stays NULL
  TOOLINFOA missing = Info();
  missing.uId = 1;
  EXPECT_FALSE(Send(TTM_GETTOOLINFOA, &missing));
}

TEST_F(TooltipTools, CallbackAndResourceTextsAreNeverWrittenThrough) {
  TOOLINFOA callback = Info();
  // This value is a marker asking for the text to be fetched later, not an address, so it must be
  // stored as it is and never read as a string.
  callback.lpszText = LPSTR_TEXTCALLBACKA;
  Send(TTM_ADDTOOLA, &callback);
  TOOLINFOA query = Info();
  query.lpszText = LPSTR_TEXTCALLBACKA;  // not a buffer: nothing may be written through it
  ASSERT_TRUE(Send(TTM_GETTOOLINFOA, &query));
  EXPECT_EQ(query.lpszText, LPSTR_TEXTCALLBACKA);
  // A resource number in a pointer is no buffer either. The control must replace the pointer with
  // the stored marker and not write to address 5.
  query.lpszText = MAKEINTRESOURCEA(5);
  ASSERT_TRUE(Send(TTM_GETTOOLINFOA, &query));
  EXPECT_EQ(query.lpszText, LPSTR_TEXTCALLBACKA);
}

TEST_F(TooltipTools, DeleteRemovesTheFirstOfTwoEqualTools) {
  TOOLINFOA info = Info();
  info.lpszText = const_cast<char*>("first");
  Send(TTM_ADDTOOLA, &info);
  info.lpszText = const_cast<char*>("second");
  Send(TTM_ADDTOOLA, &info);
  // Adding the same hwnd and uId twice is allowed, and lookups find the older entry.
  EXPECT_EQ(Send(TTM_GETTOOLCOUNT, nullptr), 2);
  char buffer[16] = {};
  TOOLINFOA query = Info();
  query.lpszText = buffer;
  Send(TTM_GETTOOLINFOA, &query);
  EXPECT_STREQ(buffer, "first");
  // info still carries "second", but a tool is matched by hwnd and uId and not by its text, so the
  // older entry goes.
  Send(TTM_DELTOOLA, &info);
  Send(TTM_GETTOOLINFOA, &query);
  EXPECT_STREQ(buffer, "second");
}

TEST_F(TooltipTools, DelaysAndColoursHaveWindowsDefaults) {
  EXPECT_EQ(SendMessageA(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 500);
  EXPECT_EQ(SendMessageA(tip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 5000);
  EXPECT_EQ(SendMessageA(tip, TTM_GETDELAYTIME, TTDT_RESHOW, 0), 100);
  // The automatic setting derives the other delays from one value: auto-pop is ten times it, 2000,
  // and reshow a fifth, 40. The defaults 500, 5000 and 100 have the same ratios.
  SendMessageA(tip, TTM_SETDELAYTIME, TTDT_AUTOMATIC, 200);
  EXPECT_EQ(SendMessageA(tip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 2000);
  EXPECT_EQ(SendMessageA(tip, TTM_GETDELAYTIME, TTDT_RESHOW, 0), 40);
  // A value of -1 restores the default of the chosen delay.
  SendMessageA(tip, TTM_SETDELAYTIME, TTDT_INITIAL, -1);
  EXPECT_EQ(SendMessageA(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 500);
  EXPECT_EQ(static_cast<COLORREF>(SendMessageA(tip, TTM_GETTIPBKCOLOR, 0, 0)),
            GetSysColor(COLOR_INFOBK));
  EXPECT_EQ(static_cast<COLORREF>(SendMessageA(tip, TTM_GETTIPTEXTCOLOR, 0, 0)),
            GetSysColor(COLOR_INFOTEXT));
  SendMessageA(tip, TTM_SETTIPBKCOLOR, 0x123456, 0);
  EXPECT_EQ(SendMessageA(tip, TTM_GETTIPBKCOLOR, 0, 0), 0x123456);
}

TEST_F(TooltipTools, UnknownMessagesGoToDefaultProcessing) {
  // These numbers lie above WM_APP, outside the control's own messages. The lParam of 2 is no
  // valid address, so handling one as a structure message would fault.
  for (const UINT message : {0x8001u, 0x8004u, 0x8007u}) {
    EXPECT_EQ(SendMessageA(tip, message, 1, 2), 0);
  }
}

}  // namespace
