// Modal forms: what ends the loop, the windows disabled and enabled again around it, nesting, the
// activation given back, a quit message kept, and a loop that sleeps while nothing happens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "application/application.h"
#include "tests/support/toolkit_test.h"
#include "window/create_handle.h"
#include "window/modal_form.h"
#include "window/window.h"
#include "window/window_properties.h"
#include "window/window_record.h"

namespace quenkar {
namespace {

constexpr char kButtonClass[] = "ModalTestButton";

std::vector<std::function<void()>> actions;

// Runs action wParam: the tests post them before ShowModal, so that they run inside its loop.
LRESULT CALLBACK DriverProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_USER) return ::DefWindowProcA(window, message, wParam, lParam);
  const auto action = actions.at(wParam);
  action();
  return 0;
}

class ModalFormTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    actions.clear();
    ASSERT_NE(RegisterTestClass("ModalTestDriver", DriverProcedure), 0);
    driver = ::CreateWindowExA(0, "ModalTestDriver", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                               nullptr);
    // The program's button: the standard button with one more word for its record.
    WNDCLASSEXA button{};
    button.cbSize = sizeof button;
    ASSERT_TRUE(::GetClassInfoExA(nullptr, "BUTTON", &button));
    button.lpszClassName = kButtonClass;
    button.cbWndExtra += static_cast<int>(sizeof(LONG_PTR));
    ASSERT_NE(::RegisterClassExA(&button), 0);
    for (TForm* form : {&main, &dialog}) SetParent(*form, nullptr);
    SetVisible(main, TRUE);
    ::SetActiveWindow(main.Handle);
  }

  // Runs inside the next modal loop, in the order posted.
  void Later(std::function<void()> action) {
    actions.push_back(std::move(action));
    ::PostMessageA(driver, WM_USER, actions.size() - 1, 0);
  }

  // A button of `form` whose click returns `result` from a modal loop; its last word names its
  // record.
  static void AddButton(TWindow& button, TForm& form, std::int32_t result) {
    SetParent(button, &form);
    const LONG last = static_cast<LONG>(::GetClassLongA(button.Handle, GCL_CBWNDEXTRA));
    ::SetWindowLongPtrA(button.Handle, last - static_cast<LONG>(sizeof(LONG_PTR)),
                        reinterpret_cast<LONG_PTR>(&button));
    ::SetPropA(button.Handle, "ModalResult", reinterpret_cast<HANDLE>(INT_PTR{result}));
  }
  void Click(const TWindow& button, TForm& form) {
    ::SendMessageA(form.Handle, WM_COMMAND, MAKEWPARAM(button.ID, BN_CLICKED),
                   reinterpret_cast<LPARAM>(button.Handle));
  }

  HWND driver = nullptr;
  TForm main, dialog;
};

TEST_F(ModalFormTest, AFormAlreadyVisibleReturnsZeroAndTouchesNothing) {
  SetVisible(dialog, TRUE);
  dialog.ModalResult = 5;
  EXPECT_EQ(ShowModal(dialog), 0);
  EXPECT_TRUE(::IsWindowEnabled(main.Handle));
  EXPECT_EQ(dialog.ModalActive, 0);
}

TEST_F(ModalFormTest, AButtonsModalResultEndsTheLoopAndTheCloseDestroysTheWindow) {
  TWindow ok(kButtonClass, "BUTTON", "OK", 0, 0, 50, 20, WS_CHILD | WS_VISIBLE, 0, nullptr);
  AddButton(ok, dialog, 2);
  HWND window = dialog.Handle;
  BOOL activeInside = 0, mainEnabledInside = 1;
  Later([&] {
    activeInside = dialog.ModalActive;
    mainEnabledInside = ::IsWindowEnabled(main.Handle);
    Click(ok, dialog);
  });
  EXPECT_EQ(ShowModal(dialog), 2);
  EXPECT_TRUE(activeInside);
  EXPECT_FALSE(mainEnabledInside);
  EXPECT_FALSE(::IsWindow(window));
  EXPECT_EQ(dialog.ModalActive, 0);
  EXPECT_TRUE(::IsWindowEnabled(main.Handle));
  EXPECT_EQ(::GetActiveWindow(), main.Handle);
}

TEST_F(ModalFormTest, HidingOrDestroyingEndsTheLoopWithTheResultAsItStands) {
  const std::vector<std::pair<const char*, std::function<void(TForm&)>>> endings = {
      {"Visible false", [](TForm& form) { SetVisible(form, FALSE); }},
      {"SW_HIDE", [](TForm& form) { ::ShowWindow(form.Handle, SW_HIDE); }},
      {"DestroyWindow", [](TForm& form) { ::DestroyWindow(form.Handle); }},
  };
  for (const auto& [name, end] : endings) {
    TForm form;
    SetParent(form, nullptr);
    Later([&, end = end] { end(form); });
    EXPECT_EQ(ShowModal(form), 0) << name;  // a fresh form's result
    form.ModalResult = 4;
    if (!::IsWindow(form.Handle)) SetParent(form, nullptr);
    Later([&, end = end] { end(form); });
    EXPECT_EQ(ShowModal(form), 4) << name;  // not reset by the loop
  }
}

TEST_F(ModalFormTest, CloseActionZeroKeepsTheLoopGoingWithTheNewResult) {
  TWindow ok(kButtonClass, "BUTTON", "OK", 0, 0, 50, 20, WS_CHILD | WS_VISIBLE, 0, nullptr);
  AddButton(ok, dialog, 1);
  int closes = 0;
  dialog.OnClose = [&](TForm&, std::int32_t& action) {
    if (++closes == 1) action = 0;
  };
  std::int32_t resultAfterRefusal = 0;
  BOOL visibleAfterRefusal = FALSE;
  Later([&] { Click(ok, dialog); });
  Later([&] {
    resultAfterRefusal = dialog.ModalResult;
    visibleAfterRefusal = ::IsWindowVisible(dialog.Handle);
    dialog.ModalResult = 7;
    SetVisible(dialog, FALSE);
  });
  EXPECT_EQ(ShowModal(dialog), 7);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(resultAfterRefusal, 1);
  EXPECT_TRUE(visibleAfterRefusal);
}

// Each modal form enables again exactly the windows it disabled: the inner one its outer form,
// the outer one the main form; a window disabled before stays so.
TEST_F(ModalFormTest, NestedModalFormsEnableWhatTheyDisabled) {
  TForm inner, idle;
  SetParent(inner, nullptr);
  SetParent(idle, nullptr);
  SetEnabled(idle, FALSE);
  BOOL outerEnabledInInner = TRUE, mainEnabledAfterInner = TRUE, outerEnabledAfterInner = FALSE;
  std::int32_t innerResult = -1;
  Later([&] {
    Later([&] {
      outerEnabledInInner = ::IsWindowEnabled(dialog.Handle);
      SetVisible(inner, FALSE);
    });
    innerResult = ShowModal(inner);
    mainEnabledAfterInner = ::IsWindowEnabled(main.Handle);
    outerEnabledAfterInner = ::IsWindowEnabled(dialog.Handle);
    SetVisible(dialog, FALSE);
  });
  ShowModal(dialog);
  EXPECT_EQ(innerResult, 0);
  EXPECT_FALSE(outerEnabledInInner);
  EXPECT_TRUE(outerEnabledAfterInner);
  EXPECT_FALSE(mainEnabledAfterInner);
  EXPECT_TRUE(::IsWindowEnabled(main.Handle));
  EXPECT_FALSE(::IsWindowEnabled(idle.Handle));
  EXPECT_EQ(::GetActiveWindow(), main.Handle);
}

// Taken by the loop, the quit message is posted again when the loop has ended, so Run ends.
TEST_F(ModalFormTest, AQuitMessageTheLoopTakesStillEndsRun) {
  Later([] { ::PostQuitMessage(6); });
  Later([&] { SetVisible(dialog, FALSE); });
  ShowModal(dialog);
  MSG message{};
  ASSERT_TRUE(::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(message.message, UINT{WM_QUIT});
  EXPECT_EQ(message.wParam, 6u);
  EXPECT_EQ(quenkar::Run(Application), 0);
}

// With nothing queued but a timer, the loop sleeps until the timer is due: a loop that polled
// would find the queue empty again and again.
TEST_F(ModalFormTest, TheLoopWaitsForTheNextMessageInsteadOfPolling) {
  int emptyQueue = 0;
  testing::SetIdleHook([&] {
    if (++emptyQueue == 1000) SetVisible(dialog, FALSE);  // ends a polling loop, too late
  });
  ::SetTimer(dialog.Handle, 1, 1000,
             [](HWND window, UINT, UINT_PTR, DWORD) { ::ShowWindow(window, SW_HIDE); });
  ShowModal(dialog);
  testing::SetIdleHook(nullptr);
  EXPECT_LT(emptyQueue, 10);
}

// A form released with its window is released after the loop, once its result has been read.
TEST_F(ModalFormTest, AHeapFormReleasedWithItsWindowOutlivesTheLoop) {
  auto* heap = new TForm;
  SetParent(*heap, nullptr);
  ::SetPropA(heap->Handle, kHeapFormProperty, heap);
  TWindow ok(kButtonClass, "BUTTON", "OK", 0, 0, 50, 20, WS_CHILD | WS_VISIBLE, 0, nullptr);
  AddButton(ok, *heap, 3);
  Later([&] { Click(ok, *heap); });
  EXPECT_EQ(ShowModal(*heap), 3);  // and the sanitizer sees no use after the release
}

TEST_F(ModalFormTest, AFormWithoutAWindowGetsOneAndRunsModally) {
  TForm unborn;
  HWND inside = nullptr;
  Later([&] {
    inside = unborn.Handle;
    unborn.ModalResult = 9;
    SetVisible(unborn, FALSE);
  });
  EXPECT_EQ(ShowModal(unborn), 9);
  EXPECT_NE(inside, nullptr);
}

}  // namespace
}  // namespace quenkar
