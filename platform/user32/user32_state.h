// USER32's state: the window tree and classes, the thread's queue, menus, images and the
// message boxes open now.
#pragma once

#include <functional>

#include "platform/user32/dialogs/message_box_state.h"
#include "platform/user32/images/image_state.h"
#include "platform/user32/menus/menu_state.h"
#include "platform/user32/messages/queue_state.h"
#include "platform/user32/windows/window_state.h"

namespace quenkar::layer {

struct User32State {
  WindowState windows;
  QueueState queue;
  MenuState menus;
  ImageState images;
  MessageBoxState messageBoxes;
  // Called when a retrieval finds nothing to do: tests act there as a user would.
  std::function<void()> idleHook;
};

User32State& User32();

}  // namespace quenkar::layer
