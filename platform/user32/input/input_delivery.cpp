/*
 * Takes mouse and key events as they arrive, updates the asynchronous key state at once and
 * appends a timestamped event to the thread's input queue. No window is called here, so the
 * asynchronous state can run ahead of the messages still to be made from the queue.
 */
#include "platform/user32/input/input_delivery.h"
#include "platform/core/clock.h"
#include "platform/core/process.h"
#include "platform/user32/input/key_codes.h"
#include "platform/user32/user32_state.h"

namespace quenkar::layer {

namespace {

// Writes the given code and its GenericKey together so the two agree. Only bit 0x80, key down,
// changes; the mask keeps the index within 256 entries.
void RecordAsyncKey(UINT virtualKey, bool down) {
  auto& state = User32().queue.asyncKeyState;
  for (const UINT vk : {virtualKey, GenericKey(virtualKey)}) {
    if (down)
      state[vk & 0xFF] |= 0x80;
    else
      state[vk & 0xFF] &= ~0x80;
  }
}

}  // namespace

void DeliverMouseEvent(InputEvent::Kind kind, POINT point, MouseButton button, int wheelDelta) {
  // Key kinds are dropped because this call carries no virtual-key code for them.
  if (kind == InputEvent::Kind::KeyDown || kind == InputEvent::Kind::KeyUp) return;
  if (kind == InputEvent::Kind::ButtonDown || kind == InputEvent::Kind::ButtonUp)
    RecordAsyncKey(ButtonKey(button), kind == InputEvent::Kind::ButtonDown);
  InputEvent event;
  event.kind = kind;
  event.point = point;
  event.button = button;
  event.wheelDelta = wheelDelta;
  event.time = ClockNow();
  User32().queue.input.push_back(event);
}

void DeliverKeyEvent(UINT virtualKey, bool down, const KeyHardware& hardware) {
  // Codes outside 1 to 0xFE are ignored, with neither state nor queue touched.
  if (virtualKey == 0 || virtualKey > 0xFE) return;
  RecordAsyncKey(virtualKey, down);
  InputEvent event;
  event.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
  event.virtualKey = virtualKey;
  event.hardware = hardware;
  event.time = ClockNow();
  User32().queue.input.push_back(event);
}

void ForgetKeyPress(UINT virtualKey) {
  if (virtualKey == 0 || virtualKey > 0xFE) return;
  RecordAsyncKey(virtualKey, false);
  // Since no event is queued, nothing later would clear the synchronous state, so it is cleared
  // here too; the toggle bit stays.
  auto& state = User32().queue.keyState;
  for (const UINT vk : {virtualKey, GenericKey(virtualKey)}) state[vk & 0xFF] &= ~0x80;
}

}  // namespace quenkar::layer
