#include "platform/testing/menus.h"

#include "platform/core/process.h"

namespace quenkar::testing {

using layer::MenuScriptEntry;

void ChooseMenuCommand(UINT command) {
  layer::GetProcess().menus.script.push_back({MenuScriptEntry::Kind::Command, command, {}});
}

void ChooseMenuPath(std::vector<std::size_t> path) {
  layer::GetProcess().menus.script.push_back({MenuScriptEntry::Kind::Path, 0, std::move(path)});
}

void CancelMenu() {
  layer::GetProcess().menus.script.push_back({MenuScriptEntry::Kind::Cancel, 0, {}});
}

}  // namespace quenkar::testing
