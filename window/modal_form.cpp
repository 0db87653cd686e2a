#include "window/modal_form.h"

#include "application/quit_message.h"
#include "window/create_handle.h"
#include "window/live_records.h"
#include "window/window_properties.h"
#include "window/window_record.h"

namespace quenkar {
namespace {

// Only a word that names a live record of this very window counts as a toolkit record.
BOOL CALLBACK CollectThreadWindow(HWND window, LPARAM list) {
  if (TWindow* record = RecordOfControl(window); record && list)
    Add(*reinterpret_cast<TList*>(list), record);
  return TRUE;
}

TList ThreadWindows() {
  TList windows;
  ::EnumThreadWindows(::GetCurrentThreadId(), CollectThreadWindow,
                      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// The form's own loop: every message of the thread is dispatched from here until the form is no
// longer visible. When nothing waits, the thread sleeps until something arrives. Returns whether
// it took a quit message, and which.
bool RunModalLoop(TForm& form, MSG& quit) {
  bool quitTaken = false;
  MSG message{};
  do {
    if (!::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::WaitMessage();
      continue;
    }
    if (message.message == WM_QUIT) {
      quitTaken = true;
      quit = message;
    }
    ::DispatchMessageA(&message);
    ::TranslateMessage(&message);
  } while (Visible(form));
  return quitTaken;
}

// A heap form released with its window would be gone in the middle of the loop; it is kept while
// the loop runs, and released afterwards if its window went meanwhile.
class HeapFormHold {
 public:
  explicit HeapFormHold(TForm& form)
      : form_(form), window_(form.Handle), held_(IsReleasedWithWindow(form.Handle, form)) {
    if (held_) KeepPastWindow(window_, form_);
  }
  void Release() {
    if (!held_) return;
    if (::IsWindow(window_)) {
      ::SetPropA(window_, kHeapFormProperty, &form_);
    } else {
      delete &form_;
    }
  }

 private:
  TForm& form_;
  HWND window_;
  bool held_;
};

}  // namespace

TList DisableOtherWindows(TForm& form) {
  TList disabled;
  const TList windows = ThreadWindows();
  for (std::int32_t i = 0; i < windows.Count; ++i) {
    auto* record = static_cast<TWindow*>(windows.Items[i]);
    if (record == &WindowOf(form) || !::IsWindowEnabled(record->Handle)) continue;
    SetEnabled(*record, FALSE);
    Add(disabled, record);
  }
  return disabled;
}

void EnableOtherWindows(TForm& form, const TList& disabled) {
  for (std::int32_t i = 0; i < disabled.Count; ++i) {
    auto* record = static_cast<TWindow*>(disabled.Items[i]);
    if (record != &WindowOf(form) && IsLiveRecord(record)) SetEnabled(*record, TRUE);
  }
}

std::int32_t ShowModal(TForm& form) {
  HWND previouslyActive = ::GetActiveWindow();
  if (!form.Handle) {
    form.Visible = FALSE;  // created hidden, shown below like any other
    SetParent(form, Parent(form));
    if (!form.Handle) return 0;
  }
  if (Visible(form)) return 0;
  HeapFormHold hold(form);
  SetVisible(form, TRUE);
  const TList disabled = DisableOtherWindows(form);
  form.ModalActive = TRUE;
  MSG quit{};
  const bool quitTaken = RunModalLoop(form, quit);
  EnableOtherWindows(form, disabled);
  form.ModalActive = FALSE;
  const std::int32_t result = form.ModalResult;
  hold.Release();
  ::SetActiveWindow(previouslyActive);
  if (quitTaken) PostQuitAgain(quit);
  return result;
}

}  // namespace quenkar
