// The window and form records as constructed, and what their destructors leave behind.
#include <gtest/gtest.h>

#include "tests/support/toolkit_test.h"
#include "window/alignment.h"
#include "window/create_handle.h"
#include "window/window.h"
#include "window/window_properties.h"

namespace quenkar {
namespace {

using FormRecordTest = ToolkitTest;

// The constructor already makes the brush and both menus while Handle is still null, so a form
// owns system resources before it has any window. The default style lacks the WS_VISIBLE bit,
// 0x10000000, which agrees with Visible being false.
TEST_F(FormRecordTest, NewFormHasTheDocumentedDefaults) {
  TForm form;
  EXPECT_EQ(form.ClassName, "TForm");
  EXPECT_EQ(form.Style, 0x06CF0000u);
  EXPECT_EQ(form.ExStyle, 0x00010000u);
  EXPECT_EQ(form.BorderStyle, 3);
  EXPECT_EQ(form.Width, 300);
  EXPECT_EQ(form.Height, 250);
  EXPECT_EQ(form.Left, 0);
  EXPECT_EQ(form.Top, 0);
  EXPECT_FALSE(form.Visible);
  EXPECT_TRUE(form.Enabled);
  EXPECT_EQ(form.WindowState, 0);
  EXPECT_EQ(form.AlphaBlendValue, 254);
  EXPECT_EQ(form.Handle, nullptr);
  ASSERT_NE(form.BackgroundBrush, nullptr);
  EXPECT_EQ(Color(form), ::GetSysColor(COLOR_BTNFACE));
  // Canvas points back at the record that holds it, so the form's address matters from
  // construction on.
  EXPECT_EQ(form.Canvas.Owner, &form);
  EXPECT_NE(form.Menu.Handle, nullptr);
  EXPECT_NE(form.PopupMenu.Handle, nullptr);
}

TEST_F(FormRecordTest, VisibleFollowsWsVisibleInTheConstructorStyle) {
  struct Case {
    DWORD style;
    BOOL visible;
  };
  // The exact values matter: Visible is -1, not 1, when the style has WS_VISIBLE, while Enabled is
  // 1. A comparison of Visible with TRUE would fail for a visible record.
  for (const Case& c :
       {Case{WS_VISIBLE, -1}, Case{WS_VISIBLE | WS_CHILD, -1}, Case{WS_CHILD, 0}, Case{0, 0}}) {
    TWindow window(kPlainClassName, "", "", 0, 0, 10, 10, c.style, 0, nullptr);
    EXPECT_EQ(window.Visible, c.visible) << std::hex << c.style;
    EXPECT_EQ(window.Enabled, 1);
  }
}

// The constructor only notes the parent. ParentHandle stays null although the parent has a window
// by then, and ChildCount stays 0 until SetParent is called for the child.
TEST_F(FormRecordTest, ConstructingWithAParentDoesNotJoinItsChildren) {
  TForm parent;
  SetParent(parent, nullptr);
  TWindow child(kPlainClassName, "", "", 0, 0, 10, 10, WS_CHILD, 0, &parent);
  EXPECT_EQ(child.Parent, &parent);
  EXPECT_EQ(child.ParentHandle, nullptr);
  EXPECT_EQ(parent.ChildCount, 0);
}

TEST_F(FormRecordTest, DestroyingAFormWithoutAWindowDestroysNoWindow) {
  testing::StartJournal();
  { TForm form; }
  // Destroying a window sends it messages such as WM_DESTROY, so a journal free of Message entries
  // shows that none was destroyed. Entries of other kinds are let through.
  for (const auto& entry : testing::JournalEntries()) {
    EXPECT_NE(entry.kind, testing::JournalEntry::Kind::Message) << entry.message;
  }
}

TEST_F(FormRecordTest, DestroyingAFormDestroysItsWindowAndTooltip) {
  HWND window = nullptr;
  HWND tooltip = nullptr;
  {
    TForm form;
    SetParent(form, nullptr);
    window = form.Handle;
    tooltip = form.TooltipHandle;
    // Without these checks a null handle would pass the checks after the scope as well.
    ASSERT_TRUE(::IsWindow(window));
    ASSERT_TRUE(::IsWindow(tooltip));
  }
  EXPECT_FALSE(::IsWindow(window));
  EXPECT_FALSE(::IsWindow(tooltip));
}

// Every way a child record can die while its form lives: the form's children lose it, and the
// form's next resize realigns the rest (the sanitizers catch a walk over a dead record).
TEST_F(FormRecordTest, ChildDestroyedBeforeItsFormLeavesTheFormsChildren) {
  struct Case {
    const char* child;
    // Runs a child's whole life; the record is gone when it returns. A failed ASSERT_EQ inside
    // leaves only this function, so the caller's checks still run.
    void (*liveAndDie)(TForm& form);
  };
  const Case cases[] = {
      {"control",
       [](TForm& form) {
         TWindow control(kPlainClassName, "", "", 0, 0, 20, 10, WS_CHILD | WS_VISIBLE, 0, &form);
         control.Align = 3;
         SetParent(control, &form);
         ASSERT_EQ(form.ChildCount, 2);
       }},
      {"form",
       [](TForm& form) {
         TForm inner;
         // The child style has to be in place before SetParent creates the window.
         SetStyle(inner, WS_CHILD | WS_VISIBLE);
         inner.Align = 3;
         SetParent(inner, &form);
         ASSERT_EQ(form.ChildCount, 2);
       }},
      {"heap form released with its window",
       [](TForm& form) {
         auto* inner = new TForm;
         SetStyle(*inner, WS_CHILD | WS_VISIBLE);
         inner->Align = 3;
         SetParent(*inner, &form);
         ASSERT_EQ(form.ChildCount, 2);
         // The property marks a heap form that is released with its window. DestroyWindow
         // therefore ends the record too, and inner must be neither used nor deleted afterwards.
         ASSERT_TRUE(::SetPropA(inner->Handle, "TForm", inner));
         ::DestroyWindow(inner->Handle);
       }},
  };
  for (const Case& c : cases) {
    TForm form;
    SetParent(form, nullptr);
    SetVisible(form, TRUE);
    TWindow kept(kPlainClassName, "", "", 0, 0, 20, 10, WS_CHILD | WS_VISIBLE, 0, &form);
    kept.Align = 5;
    SetParent(kept, &form);
    c.liveAndDie(form);
    EXPECT_EQ(form.ChildCount, 1) << c.child;
    EXPECT_EQ(ChildAt(form, 0), &kept) << c.child;
    // The form starts 300 wide, so the new width changes its client area, and kept matches it only
    // if the realignment reached it.
    SetWidth(form, 400);
    EXPECT_EQ(kept.Width, ClientWidth(form)) << c.child;
  }
}

TEST_F(FormRecordTest, ControlOutlivingItsFormIsDestroyedQuietly) {
  auto* form = new TForm;
  SetParent(*form, nullptr);
  TWindow control(kPlainClassName, "", "", 0, 0, 20, 10, WS_CHILD | WS_VISIBLE, 0, form);
  SetParent(control, form);
  // Only its Parent field ties this record to the form: it is not among the children, so the form
  // cannot reach it through that list when it is deleted.
  TWindow unjoined(kPlainClassName, "", "", 0, 0, 20, 10, WS_CHILD, 0, form);
  delete form;
  EXPECT_FALSE(::IsWindow(control.Handle));
}

}  // namespace
}  // namespace quenkar
