/*
 * Converts raw input events into messages only when a retrieval asks for them. TakeInputMessage
 * looks first among the messages already converted, then converts one raw event at a time and
 * looks again, until one passes the filter or no raw input is left. A message the filter refuses
 * stays in the converted queue, in order, for a later retrieval.
 */
#include "platform/user32/input_routing.h"

#include "platform/user32/message_filter.h"

namespace quenkar::layer {

namespace {

bool IsKeyEvent(const InputEvent& event) {
  return event.kind == InputEvent::Kind::KeyDown || event.kind == InputEvent::Kind::KeyUp;
}

// Consecutive moves with nothing between them count as the last one.
InputEvent NextRawEvent() {
  auto& input = GetProcess().queue.input;
  // Only neighbours merge, so a button or key keeps its place: move A, move B, button down, move C
  // leaves B, button down, C.
  while (input.size() > 1 && input[0].kind == InputEvent::Kind::MouseMove &&
         input[1].kind == InputEvent::Kind::MouseMove)
    input.pop_front();
  InputEvent event = input.front();
  input.pop_front();
  return event;
}

bool TakeConverted(MSG& msg, const MessageFilter& filter, bool remove) {
  auto& converted = GetProcess().queue.converted;
  for (auto it = converted.begin(); it != converted.end();) {
    // The window may have been destroyed since the conversion; its messages are dropped even when
    // only peeking.
    if (!FindWindowObject(it->hwnd)) {
      it = converted.erase(it);
      continue;
    }
    if (FilterTakesWindow(filter, it->hwnd) && FilterTakesMessage(filter, it->message)) {
      msg = *it;
      if (remove && it == converted.begin())
        converted.pop_front();
      else if (remove)
        converted.erase(it);
      return true;
    }
    ++it;
  }
  return false;
}

}  // namespace

bool TakeInputMessage(MSG& msg, const MessageFilter& filter, bool remove) {
  QueueState& queue = GetProcess().queue;
  while (true) {
    if (TakeConverted(msg, filter, remove)) return true;
    if (queue.input.empty()) return false;
    const InputEvent event = NextRawEvent();
    // Conversion sends messages; their handlers may touch the queue, so look up again after.
    const auto converted = IsKeyEvent(event) ? ConvertKeyEvent(event) : ConvertMouseEvent(event);
    if (converted) GetProcess().queue.converted.push_back(*converted);
  }
}

}  // namespace quenkar::layer
