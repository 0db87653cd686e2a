// The classic greeter, run headless: its menu comes from its class and its resource list, Alt+F
// then H chooses Hello, which loads the greeting from the string table; Alt+F then X exits.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "platform/win32.h"

namespace {

std::string Title(HWND hwnd) {
  char text[64] = {};
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

void ChooseByKeys(char menu, char entry) {
  quenkar::testing::PressKey(VK_MENU);
  quenkar::testing::TapKey(static_cast<UINT>(menu));
  quenkar::testing::ReleaseKey(VK_MENU);
  quenkar::testing::TapKey(static_cast<UINT>(entry));
}

TEST(ClassicGreeter, ChoosesItsResourceMenuAndLoadsItsStrings) {
  quenkar::testing::ResetLayer();
  HWND window = nullptr;
  std::string firstTitle, menuText, greetedTitle;
  int idle = 0;
  quenkar::testing::SetIdleHook([&] {
    switch (idle++) {
      case 0: {
        window = GetActiveWindow();
        firstTitle = Title(window);
        char text[32] = {};
        GetMenuStringA(GetSubMenu(GetMenu(window), 0), 0, text, sizeof text, MF_BYPOSITION);
        menuText = text;
        ChooseByKeys('F', 'H');
        break;
      }
      case 1:
        greetedTitle = Title(window);
        ChooseByKeys('F', 'X');
        break;
      default:
        PostQuitMessage(3);  // only if Exit failed to end the program
    }
  });
  const int exitCode = WinMain(GetModuleHandleA(nullptr), nullptr, const_cast<char*>(""), SW_SHOW);
  quenkar::testing::SetIdleHook(nullptr);

  EXPECT_EQ(firstTitle, "Greeter");
  EXPECT_EQ(menuText, "&Hello");
  EXPECT_EQ(greetedTitle, "Hello from the string table");
  EXPECT_EQ(exitCode, 0);
  EXPECT_FALSE(IsWindow(window));
}

}  // namespace
