#include "platform/testing/message_boxes.h"

#include "platform/core/process.h"
#include "platform/testing/test_stand_in.h"
#include "platform/user32/user32_state.h"

namespace quenkar::testing {

namespace {

layer::MessageBoxState& Boxes() {
  return layer::User32().messageBoxes;
}

}  // namespace

void ScriptMessageBoxAnswer(int buttonId) {
  StandIn().messageBoxAnswers.push_back(buttonId);
}

void ScriptMessageBoxEscape() {
  // Escape shares the queue with button identifiers, so mixed answers keep their order.
  StandIn().messageBoxAnswers.push_back(layer::kEscapeAnswer);
}

const std::vector<MessageBoxRecord>& MessageBoxLog() {
  return Boxes().log;
}

const std::vector<std::string>& MessageBoxScriptErrors() {
  return StandIn().refusedAnswers;
}

HWND OpenMessageBox() {
  const auto& open = Boxes().open;
  // Boxes nest, and the last entry is the innermost.
  return open.empty() ? nullptr : open.back().box;
}

}  // namespace quenkar::testing
