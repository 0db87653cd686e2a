#include "platform/testing/menus.h"

#include "platform/core/process.h"
#include "platform/user32/user32_state.h"

namespace quenkar::testing {

using layer::MenuScriptEntry;

void ChooseMenuCommand(UINT command) {
  layer::User32().menus.script.push_back({MenuScriptEntry::Kind::Command, command, {}});
}

void ChooseMenuPath(std::vector<std::size_t> path) {
  layer::User32().menus.script.push_back({MenuScriptEntry::Kind::Path, 0, std::move(path)});
}

void CancelMenu() {
  layer::User32().menus.script.push_back({MenuScriptEntry::Kind::Cancel, 0, {}});
}

}  // namespace quenkar::testing
