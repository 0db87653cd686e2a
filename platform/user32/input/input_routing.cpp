#include "platform/user32/input/input_routing.h"

#include "platform/user32/input/key_routing.h"
#include "platform/user32/input/mouse_routing.h"
#include "platform/user32/messages/message_filter.h"
#include "platform/user32/user32_state.h"

namespace quenkar::layer {

namespace {

bool IsKeyEvent(const InputEvent& event) {
  return event.kind == InputEvent::Kind::KeyDown || event.kind == InputEvent::Kind::KeyUp;
}

// Consecutive moves with nothing between them count as the last one.
InputEvent NextRawEvent() {
  auto& input = User32().queue.input;
  while (input.size() > 1 && input[0].kind == InputEvent::Kind::MouseMove &&
         input[1].kind == InputEvent::Kind::MouseMove)
    input.pop_front();
  InputEvent event = input.front();
  input.pop_front();
  return event;
}

}  // namespace

bool TakeInputMessage(MSG& msg, const MessageFilter& filter, bool remove) {
  QueueState& queue = User32().queue;
  while (true) {
    if (TakeFirstMatching(queue.converted, msg, filter, remove)) return true;
    if (queue.input.empty()) return false;
    const InputEvent event = NextRawEvent();
    // Conversion sends messages; their handlers may touch the queue, so look up again after.
    const auto converted = IsKeyEvent(event) ? ConvertKeyEvent(event) : ConvertMouseEvent(event);
    if (converted) User32().queue.converted.push_back(*converted);
  }
}

}  // namespace quenkar::layer
