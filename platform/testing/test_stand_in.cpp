#include "platform/testing/test_stand_in.h"

#include <cstdio>

#include "platform/core/process.h"
#include "platform/user32/user32_state.h"

namespace quenkar::testing {

namespace {

template <class T>
std::optional<T> TakeFirst(std::deque<T>& queue) {
  if (queue.empty()) return std::nullopt;
  T first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

// USER32 attaches before this state does, so it is still there when this detaches.
TestStandIn::TestStandIn() {
  layer::User32().standIn = this;
}

TestStandIn::~TestStandIn() {
  layer::User32().standIn = nullptr;
}

bool TestStandIn::Idle() {
  if (!idleHook) return false;
  const auto idle = idleHook;  // the hook may replace itself, or reset the layer and this with it
  idle();
  return true;
}

std::optional<int> TestStandIn::MessageBoxAnswer() {
  return TakeFirst(messageBoxAnswers);
}

void TestStandIn::MessageBoxAnswerRefused(std::string error) {
  std::fprintf(stderr, "message box script: %s\n", error.c_str());
  refusedAnswers.push_back(std::move(error));
}

std::optional<layer::MenuScriptEntry> TestStandIn::MenuChoice() {
  return TakeFirst(menuChoices);
}

TestStandIn& StandIn() {
  return layer::DllState<TestStandIn>();
}

}  // namespace quenkar::testing
