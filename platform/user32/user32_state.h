// USER32's state: the window tree and classes, the thread's queue, menus, images, the message
// boxes open now, the translation of the display's events and the stand-in for the user.
#pragma once

#include "platform/user32/dialogs/message_box_state.h"
#include "platform/user32/images/image_state.h"
#include "platform/user32/input/layer_events.h"
#include "platform/user32/menus/menu_state.h"
#include "platform/user32/messages/queue_state.h"
#include "platform/user32/paint/window_dc.h"
#include "platform/user32/user_stand_in.h"
#include "platform/user32/windows/window_state.h"

namespace quenkar::layer {

struct User32State {
  // Attaching puts `displayEvents` where the display reports to; detaching takes it back.
  User32State();
  ~User32State();
  User32State(const User32State&) = delete;
  User32State& operator=(const User32State&) = delete;

  WindowState windows;
  QueueState queue;
  MenuState menus;
  ImageState images;
  MessageBoxState messageBoxes;
  SpareDCs spareDCs;
  UserStandIn* standIn = nullptr;  // null: nobody acts for the user
  LayerEvents displayEvents;
};

User32State& User32();

}  // namespace quenkar::layer
