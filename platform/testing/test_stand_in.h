// The user's stand-in that the test interface drives: the idle hook, the scripted message-box
// answers and the menu choices, dropped with the rest of the layer at each reset.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/user32/user_stand_in.h"

namespace quenkar::testing {

class TestStandIn final : public layer::UserStandIn {
 public:
  // Installs itself as USER32's stand-in; detaching the process takes it back.
  TestStandIn();
  ~TestStandIn() override;
  TestStandIn(const TestStandIn&) = delete;
  TestStandIn& operator=(const TestStandIn&) = delete;

  bool Idle() override;
  std::optional<int> MessageBoxAnswer() override;
  void MessageBoxAnswerRefused(std::string error) override;
  std::optional<layer::MenuScriptEntry> MenuChoice() override;

  std::function<void()> idleHook;
  std::deque<int> messageBoxAnswers;
  std::vector<std::string> refusedAnswers;
  std::deque<layer::MenuScriptEntry> menuChoices;
};

// The stand-in of this process, made and installed on first use.
TestStandIn& StandIn();

}  // namespace quenkar::testing
