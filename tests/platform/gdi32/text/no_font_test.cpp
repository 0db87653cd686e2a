// A machine without a single font: text is blank, one line says which package mends it, and
// message boxes keep the size of their words.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/geometry.h"
#include "platform/user32/dialogs/message_box_layout.h"
#include "platform/win32.h"

namespace quenkar::layer {
namespace {

namespace fs = std::filesystem;

// Runs in a child started afresh, so that fontconfig reads the empty configuration first.
void DrawAndLayOutWithoutFonts() {
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  RECT rect{0, 0, 100, 100};
  if (DrawTextA(dc, "blank", -1, &rect, DT_CALCRECT) != 0) std::_Exit(10);
  TextOutA(dc, 0, 0, "blank", 5);
  DeleteDC(dc);
  const MessageBoxLayout box = LayOutMessageBox("Quit ?", MB_YESNO, 2, {0, 0, 1280, 1024});
  if (Width(box.window) > 300 || Height(box.window) > 150) std::_Exit(11);
  if (Width(box.text) < 6 * 6) std::_Exit(12);  // room for the words when fonts come back
  std::_Exit(0);
}

TEST(NoFont, OneLineNamesThePackageAndMessageBoxesStaySmall) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path config = fs::temp_directory_path() / ("no-fonts-" + std::to_string(getpid()));
  std::ofstream(config) << "<fontconfig/>\n";
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  EXPECT_EXIT(DrawAndLayOutWithoutFonts(), ::testing::ExitedWithCode(0),
              "^quenkar: no usable font is installed[^\n]*fonts-dejavu-core\n$");
  unsetenv("FONTCONFIG_FILE");
  fs::remove(config);
}

}  // namespace
}  // namespace quenkar::layer
