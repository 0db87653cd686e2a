// Someone acting for the user where nobody sits at the screen. USER32 asks it at the points where
// it would otherwise wait for a person: a message loop with nothing to do, a message box
// waiting for its answer, a popup menu waiting for a choice. Tests install one
// (platform/testing/); without one USER32 behaves as with nobody there.
#pragma once

#include <optional>
#include <string>

#include "platform/user32/menus/menu_script.h"

namespace quenkar::layer {

class UserStandIn {
 public:
  virtual ~UserStandIn() = default;

  // A retrieval found nothing to deliver; the stand-in may post, inject input or move the clock.
  // False when it had nothing to do there.
  virtual bool Idle() = 0;

  // A message box starts its loop: the button identifier to press (or kEscapeAnswer), if any.
  virtual std::optional<int> MessageBoxAnswer() = 0;
  // The box could not take the answer given; it then waits for another.
  virtual void MessageBoxAnswerRefused(std::string error) = 0;

  // A popup menu's loop starts: what to choose, if anything.
  virtual std::optional<MenuScriptEntry> MenuChoice() = 0;
};

}  // namespace quenkar::layer
