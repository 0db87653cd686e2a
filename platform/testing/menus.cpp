#include "platform/testing/menus.h"

#include "platform/testing/test_stand_in.h"

namespace quenkar::testing {

using layer::MenuScriptEntry;

void ChooseMenuCommand(UINT command) {
  StandIn().menuChoices.push_back({MenuScriptEntry::Kind::Command, command, {}});
}

void ChooseMenuPath(std::vector<std::size_t> path) {
  StandIn().menuChoices.push_back({MenuScriptEntry::Kind::Path, 0, std::move(path)});
}

void CancelMenu() {
  StandIn().menuChoices.push_back({MenuScriptEntry::Kind::Cancel, 0, {}});
}

}  // namespace quenkar::testing
