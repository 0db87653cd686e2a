// MessageBoxA: a real modal dialog built from the layer's own Static and Button windows. The
// owner is disabled while the box runs its own message loop; an answer from the user's stand-in
// is delivered through that loop as the press of its button (or as Escape), and on a headless
// display a box nobody answered is answered by Enter once nothing else is left to do.
#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/call_trace.h"
#include "platform/core/out_of_memory.h"
#include "platform/display/display.h"
#include "platform/user32/dialogs/dialog_keyboard.h"
#include "platform/user32/dialogs/message_box_buttons.h"
#include "platform/user32/dialogs/message_box_layout.h"
#include "platform/user32/dialogs/open_message_boxes.h"
#include "platform/user32/messages/message_queue.h"
#include "platform/user32/messages/message_wait.h"
#include "platform/user32/user32_state.h"
#include "platform/user32/windows/window_tree.h"
#include "platform/win32/user32_dialogs.h"
#include "platform/win32/user32_images.h"
#include "platform/win32/user32_menus.h"
#include "platform/win32/user32_windows.h"

namespace quenkar::layer {

namespace {

constexpr int kTextId = 0xFFFF;
constexpr int kIconId = 20;

MessageBoxState& Boxes() {
  return User32().messageBoxes;
}

// The windows the box disables: its owner, or for a task-modal box without one every enabled
// top-level window. Windows that were disabled already stay as they are.
std::vector<HWND> WindowsToDisable(HWND owner, UINT flags) {
  std::vector<HWND> result;
  const auto enabled = [](HWND hwnd) {
    Window* window = FindWindowObject(hwnd);
    return window && !(window->style & WS_DISABLED);
  };
  if (owner) {
    if (enabled(owner)) result.push_back(owner);
  } else if (flags & MB_TASKMODAL) {
    for (HWND hwnd : User32().windows.topLevel)
      if (enabled(hwnd)) result.push_back(hwnd);
  }
  return result;
}

HWND CreateChild(HWND box, const char* className, const char* text, DWORD style, int id,
                 const RECT& rect) {
  return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                         Width(rect), Height(rect), box,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

// The system icon a box shows for its MB_ICON flags.
HICON IconFor(UINT flags) {
  switch (flags & MB_ICONMASK) {
    case MB_ICONHAND:
      return LoadIconA(nullptr, IDI_HAND);
    case MB_ICONQUESTION:
      return LoadIconA(nullptr, IDI_QUESTION);
    case MB_ICONEXCLAMATION:
      return LoadIconA(nullptr, IDI_EXCLAMATION);
    default:
      return LoadIconA(nullptr, IDI_ASTERISK);
  }
}

HWND CreateBox(HWND owner, const std::string& text, const std::string& caption, UINT flags,
               const MessageBoxButtonSet& set, int defaultButton) {
  const MessageBoxLayout layout =
      LayOutMessageBox(text, flags, set.buttons.size(), GetDisplay().WorkArea());
  const RECT& w = layout.window;
  HWND box = CreateWindowExA(layout.exStyle, "#32770", caption.c_str(), layout.style, w.left, w.top,
                             Width(w), Height(w), owner, nullptr, nullptr, nullptr);
  if (!box) return nullptr;
  if (layout.hasIcon) {
    HWND icon = CreateChild(box, "Static", "", SS_ICON, kIconId, layout.icon);
    SendMessageA(icon, STM_SETICON, reinterpret_cast<WPARAM>(IconFor(flags)), 0);
  }
  CreateChild(box, "Static", text.c_str(), SS_LEFT | SS_NOPREFIX, kTextId, layout.text);
  // Where Escape does nothing, neither does the close box.
  if (!set.escapeAnswer)
    EnableMenuItem(GetSystemMenu(box, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  for (size_t i = 0; i < set.buttons.size(); ++i) {
    const MessageBoxButton& button = set.buttons[i];
    const DWORD style = WS_TABSTOP | (i == 0 ? WS_GROUP : 0) |
                        (button.id == defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    CreateChild(box, "Button", button.label, style, button.id, layout.buttons[i]);
  }
  return box;
}

void ReportRefusedAnswer(std::string error) {
  if (UserStandIn* standIn = User32().standIn) standIn->MessageBoxAnswerRefused(std::move(error));
}

// Presses the stand-in's button, or Escape; an answer the box cannot give is refused, and
// the box then waits for another answer.
void DeliverScriptedAnswer(HWND box, int scripted) {
  OpenMessageBox* open = FindOpenMessageBox(box);
  if (!open) return;
  if (scripted == kEscapeAnswer) {
    if (open->escapeAnswer)
      PressDialogEscape(box);
    else
      ReportRefusedAnswer("Escape scripted for a box that Escape does not close");
    return;
  }
  const HWND button = GetDlgItem(box, scripted);
  if (button && std::count(open->buttons.begin(), open->buttons.end(), scripted))
    SendMessageA(button, BM_CLICK, 0, 0);
  else
    ReportRefusedAnswer("answer " + std::to_string(scripted) + " is not a button of the box");
}

// A window that does not validate gets WM_PAINT again and again. On a screen that means a busy
// loop as on Windows; on a headless one it must not keep the box from ever being idle.
bool IsStuckPaint(const MSG& msg) {
  if (msg.message != WM_PAINT) return false;
  Window* window = FindWindowObject(msg.hwnd);
  if (!window || window->updateRegion.Empty()) return false;
  MSG next;
  const MessageFilter urgent{nullptr, 0, 0, QS_ALLPOSTMESSAGE | QS_INPUT};
  return !RetrieveMessage(next, urgent, false);
}

bool Answered(HWND box) {
  OpenMessageBox* open = FindOpenMessageBox(box);
  return !open || open->answer || !FindWindowObject(box);
}

// The box's own loop. WM_QUIT ends it as a cancel and is put back for the loop outside.
void RunModalLoop(HWND box) {
  UserStandIn* standIn = User32().standIn;
  if (const std::optional<int> answer = standIn ? standIn->MessageBoxAnswer() : std::nullopt)
    DeliverScriptedAnswer(box, *answer);
  const bool headless = !GetDisplay().ReceivesInput();
  while (!Answered(box)) {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(msg.wParam));
        if (OpenMessageBox* open = FindOpenMessageBox(box)) open->answer = open->escapeAnswer;
        return;
      }
      if (!IsDialogMessageA(box, &msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
      if (!(headless && IsStuckPaint(msg))) continue;
    }
    // Nothing to do: a user at a real screen would answer some time; nobody sits at a headless
    // one, so Enter answers there (and the default button when even Enter cannot, say when a
    // handler disabled it), so that no box can hang a run.
    if (!headless && WaitForMessage({})) continue;
    PressDialogEnter(box);
    if (OpenMessageBox* open = FindOpenMessageBox(box); open && !open->answer)
      open->answer = open->defaultButton;
  }
}

int RunMessageBox(HWND hWnd, const std::string& text, const std::string& caption, UINT flags) {
  MessageBoxButtonSet set;
  if (!ButtonSetFor(flags, set)) return Fail(ERROR_INVALID_MSGBOX_STYLE, 0);
  Window* ownerWindow = hWnd ? TopLevelAncestor(FindWindowObject(hWnd)) : nullptr;
  const HWND owner = ownerWindow ? ownerWindow->handle : nullptr;
  const size_t logIndex = Boxes().log.size();
  Boxes().log.push_back({owner, text, caption, flags, 0});

  const std::vector<HWND> disabled = WindowsToDisable(owner, flags);
  for (HWND hwnd : disabled) EnableWindow(hwnd, FALSE);

  const int defaultButton = DefaultButtonFor(flags, set);
  int answer = 0;
  if (HWND box = CreateBox(owner, text, caption, flags, set, defaultButton)) {
    std::vector<int> ids;
    for (const MessageBoxButton& button : set.buttons) ids.push_back(button.id);
    Boxes().open.push_back({box, ids, defaultButton, set.escapeAnswer, 0});
    ShowWindow(box, SW_SHOWNORMAL);
    if (HWND button = GetDlgItem(box, defaultButton)) SetDialogFocus(box, button);
    RunModalLoop(box);
    if (OpenMessageBox* open = FindOpenMessageBox(box)) answer = open->answer;
    // Enabling the owner before the box goes lets activation return to it.
    for (HWND hwnd : disabled) EnableWindow(hwnd, TRUE);
    DestroyWindow(box);
    std::erase_if(Boxes().open, [&](const OpenMessageBox& open) { return open.box == box; });
  } else {
    for (HWND hwnd : disabled) EnableWindow(hwnd, TRUE);
  }
  Boxes().log[logIndex].answer = answer;
  return answer;
}

}  // namespace

}  // namespace quenkar::layer

using namespace quenkar::layer;

extern "C" {

int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) try {
  const EntryCall entryCall("MessageBoxA", hWnd, lpText, lpCaption, uType);
  if (hWnd && !ValidWindow(hWnd)) return 0;
  return RunMessageBox(hWnd, lpText ? lpText : "", lpCaption ? lpCaption : "Error", uType);
} catch (...) {
  return FailForLackOfMemory(0);
}
}
