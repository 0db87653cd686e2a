// Closing a form: the close actions, the order of what happens, and heap forms released with
// their window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/form_dispatcher.h"
#include "tests/support/toolkit_test.h"
#include "window/create_handle.h"
#include "window/window.h"
#include "window/window_properties.h"
#include "window/window_record.h"

namespace quenkar {
namespace {

using JournalEntry = testing::JournalEntry;

// Tests how closing a form plays out, by sending WM_CLOSE or destroying the window and then
// looking at the window and the recorded events. Watch joins the form's slots and the message
// journal into one list, so their relative order can be compared. The heap tests tie a record to
// its window with the "TForm" property, after which the record is released along with the window.
// They keep the window handle in a local variable, because the form pointer is dead once that has
// happened.
class CloseTest : public ToolkitTest {
 protected:
  // What happened during the close, in order: slot calls and the messages of the form window.
  std::vector<std::string> events;

  void Watch(TForm& form) {
    form.OnHide = [this](TForm& f) {
      events.push_back("OnHide state " + std::to_string(f.WindowState));
    };
    form.OnShow = [this](TForm&) { events.push_back("OnShow"); };
    // The observer holds references to the form and to this fixture, so TearDown has to remove it
    // before the fixture goes.
    testing::SetJournalObserver([this, &form](const JournalEntry& entry) {
      // Messages of other windows are left out. The Handle field must keep its value until the
      // close returns, or the last expected event would be dropped by this test.
      if (entry.hwnd != form.Handle) return;
      if (entry.kind == JournalEntry::Kind::Message) {
        if (entry.message == WM_CLOSE) events.push_back("WM_CLOSE");
        if (entry.message == WM_DESTROY) events.push_back("WM_DESTROY");
        if (entry.message == WM_NCDESTROY) events.push_back("WM_NCDESTROY");
      } else if (entry.kind == JournalEntry::Kind::Result && entry.message == WM_CLOSE) {
        events.push_back("WM_CLOSE returns");
      }
    });
  }

  void TearDown() override { testing::SetJournalObserver(nullptr); }
};

TEST_F(CloseTest, ActionOneHidesThenDestroysBeforeTheCloseReturns) {
  TForm form;
  SetParent(form, nullptr);
  SetVisible(form, TRUE);
  const HWND window = form.Handle;
  Watch(form);
  ::SendMessageA(window, WM_CLOSE, 0, 0);
  // WindowState is already 0 when OnHide runs, and the window is gone before the sender gets
  // control back.
  EXPECT_EQ(events, (std::vector<std::string>{"WM_CLOSE", "OnHide state 0", "WM_DESTROY",
                                              "WM_NCDESTROY", "WM_CLOSE returns"}));
  EXPECT_FALSE(::IsWindow(window));
  EXPECT_EQ(form.WindowState, 0);
}

TEST_F(CloseTest, OtherActions) {
  struct Case {
    std::int32_t action;
    bool alive;
    bool visible;
    bool iconic;
    std::vector<std::string> slots;
  };
  // Action 0 keeps the window as it is, 2 minimises it and 3 hides it. Only the hiding and
  // destroying actions call OnHide.
  const Case cases[] = {
      {0, true, true, false, {}},
      {2, true, true, true, {}},
      {3, true, false, false, {"OnHide state 0"}},
      {7, false, false, false, {"OnHide state 0"}},  // any other value acts as 1
  };
  for (const Case& c : cases) {
    // The list belongs to the fixture, so the events of the previous case must be cleared.
    events.clear();
    TForm form;
    SetParent(form, nullptr);
    SetVisible(form, TRUE);
    const HWND window = form.Handle;
    form.OnClose = [&](TForm&, std::int32_t& action) {
      // The slot is handed 1, so a handler that leaves the action alone lets the window be
      // destroyed.
      EXPECT_EQ(action, 1);
      action = c.action;
    };
    form.OnHide = [this](TForm& f) {
      events.push_back("OnHide state " + std::to_string(f.WindowState));
    };
    ::SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(::IsWindow(window) != 0, c.alive) << c.action;
    // Visibility and the minimised state mean something only while the window exists.
    if (c.alive) {
      EXPECT_EQ(::IsWindowVisible(window) != 0, c.visible) << c.action;
      EXPECT_EQ(::IsIconic(window) != 0, c.iconic) << c.action;
    }
    EXPECT_EQ(events, c.slots) << c.action;
  }
}

TEST_F(CloseTest, HeapFormIsReleasedOnceWithItsWindow) {
  auto* form = new TForm;
  SetParent(*form, nullptr);
  const HWND window = form->Handle;
  // The property names the heap record that goes with the window. The test therefore has no delete
  // of its own, which would release the record twice.
  ASSERT_TRUE(::SetPropA(window, "TForm", form));
  // Sanitizers catch a second release or a later read of the record.
  ::SendMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(::IsWindow(window));
  EXPECT_TRUE(testing::MessageBoxLog().empty());  // no "Unlinked object." for later messages
}

// DestroyWindow sends no WM_CLOSE, so the release must depend on the window's destruction and not
// on the close action.
TEST_F(CloseTest, HeapFormDestroyedDirectlyIsReleasedOnce) {
  auto* form = new TForm;
  SetParent(*form, nullptr);
  const HWND window = form->Handle;
  ASSERT_TRUE(::SetPropA(window, "TForm", form));
  ::DestroyWindow(window);
  EXPECT_FALSE(::IsWindow(window));
}

// The sanitizers catch a second release, a later read of the record and a form never released.
TEST_F(CloseTest, HeapFormIsReleasedOnceWhicheverWayItsWindowGoes) {
  struct Case {
    const char* route;
    void (*destroy)(TForm* form);
  };
  // The two routes run in opposite directions. DestroyHandle starts at the window and takes the
  // record with it, while delete starts at the record, whose window must go without deleting the
  // record again.
  const Case cases[] = {
      {"DestroyHandle", [](TForm* form) { DestroyHandle(*form); }},
      {"deleted by its creator", [](TForm* form) { delete form; }},
  };
  for (const Case& c : cases) {
    auto* form = new TForm;
    SetParent(*form, nullptr);
    const HWND window = form->Handle;
    ASSERT_TRUE(::SetPropA(window, "TForm", form));
    c.destroy(form);
    EXPECT_FALSE(::IsWindow(window)) << c.route;
  }
  EXPECT_TRUE(testing::MessageBoxLog().empty());
}

TEST_F(CloseTest, RecreatedHeapFormLivesOnInItsNewWindow) {
  auto* form = new TForm;
  SetParent(*form, nullptr);
  const HWND first = form->Handle;
  ASSERT_TRUE(::SetPropA(first, "TForm", form));
  // The first window is destroyed here, yet the record must survive it. The property has to move
  // to the second window, or the final close would leave the record unreleased.
  RecreateHandle(*form);
  EXPECT_FALSE(::IsWindow(first));
  const HWND second = form->Handle;
  ASSERT_TRUE(::IsWindow(second));
  EXPECT_EQ(FormOfWindow(second), form);
  EXPECT_EQ(::GetPropA(second, "TForm"), form);
  ::SendMessageA(second, WM_CLOSE, 0, 0);
  EXPECT_FALSE(::IsWindow(second));
}

}  // namespace
}  // namespace quenkar
