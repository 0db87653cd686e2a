// Menu commands firing their items, the reflection of control notifications, and the modal
// button rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/form_dispatcher.h"
#include "dispatch/private_messages.h"
#include "tests/support/toolkit_test.h"
#include "window/create_handle.h"
#include "window/window.h"
#include "window/window_properties.h"

namespace quenkar {
namespace {

// What the reflecting control heard, and what it answers.
std::vector<std::string>* gHeard = nullptr;
// A distinctive nonzero answer, so that finding it in the form's result shows that the control's
// reply was passed back.
constexpr LRESULT kControlAnswer = 0x5A5A;

// Stands in for a control that receives reflected messages. Each is noted as its offset from
// 0x8000, then wParam and lParam, so "3 0 77" is message 0x8003 with 0 and 77. FM_CREATED is
// excluded and takes default processing, which keeps it out of the expected lists.
LRESULT CALLBACK ReflectedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message >= FM_CTLCOLOR && message <= FM_OWNERDRAW && message != FM_CREATED) {
    if (gHeard) {
      gHeard->push_back(std::to_string(message - 0x8000) + " " + std::to_string(wParam) + " " +
                        std::to_string(lParam));
    }
    return kControlAnswer;
  }
  return ::DefWindowProcA(hwnd, message, wParam, lParam);
}

// Sets up a form and two control classes that share ReflectedProc. A test sends a message to the
// form and then reads from the heard list what arrived at the control.
class CommandTest : public ToolkitTest {
 protected:
  TForm form;
  std::vector<std::string> heard;

  void SetUp() override {
    ToolkitTest::SetUp();
    // The window procedure has no access to the fixture, so it reaches the list through this
    // pointer.
    gHeard = &heard;
    // A program's button class keeping its record in its last word, and a foreign class
    // keeping a word of its own there.
    for (const char* name : {"ProgramButton", "ForeignControl"}) {
      WNDCLASSEXA control{};
      control.cbSize = sizeof(control);
      control.lpszClassName = name;
      control.hInstance = ::GetModuleHandleA(nullptr);
      control.lpfnWndProc = ReflectedProc;
      // Room for two pointer-sized words. The last one, at offset sizeof(LONG_PTR), is where
      // Control and the modal test store the address of a record.
      control.cbWndExtra = 2 * sizeof(LONG_PTR);
      ASSERT_NE(::RegisterClassExA(&control), 0);
    }
    SetParent(form, nullptr);
  }
  // The heard member is destroyed before the form, because it is declared after it. Clearing the
  // pointer keeps messages sent while the form goes from reaching a dead list.
  void TearDown() override { gHeard = nullptr; }

  // A control record of the class, linked through its last word.
  HWND Control(TWindow& record) {
    // This must come first, because it gives the record the window handle used on the next line.
    SetParent(record, &form);
    ::SetWindowLongPtrA(record.Handle, sizeof(LONG_PTR), reinterpret_cast<LONG_PTR>(&record));
    return record.Handle;
  }
};

TEST_F(CommandTest, MenuCommandsFireTheirItem) {
  TMenuItem file;
  TMenuItem open;
  TMenuItem onlyInContext;
  TMenuItem inBoth;
  TMenuItem inBothContext;
  open.CommandId = 5;
  onlyInContext.CommandId = 6;
  inBoth.CommandId = 7;
  inBothContext.CommandId = 7;
  std::vector<std::string> clicks;
  open.OnClick = [&](TMenuItem&) { clicks.push_back("open"); };
  onlyInContext.OnClick = [&](TMenuItem&) { clicks.push_back("context"); };
  inBoth.OnClick = [&](TMenuItem&) { clicks.push_back("bar"); };
  inBothContext.OnClick = [&](TMenuItem&) { clicks.push_back("context twin"); };
  // Both items sit below the file item, so finding their commands means searching submenus and not
  // just the top level. Count is set by hand to match the two items.
  file.Items = {&open, &inBoth};
  file.Count = 2;
  Add(form.Menu, file);
  Add(form.PopupMenu, onlyInContext);
  Add(form.PopupMenu, inBothContext);
  struct Case {
    WPARAM wParam;
    std::vector<std::string> clicks;
  };
  // The low word of wParam is the command and the high word its source. A value such as
  // MAKEWPARAM(5, 1) carries the known command 5 but must not fire it, since only a high word of 0
  // means a menu.
  const Case cases[] = {
      {5, {"open"}},
      {6, {"context"}},  // only the context menu has it
      {7, {"bar"}},      // the bar wins
      {99, {}},
      {0xFFFF, {}},
      {MAKEWPARAM(5, 1), {}},  // an accelerator
      {MAKEWPARAM(5, 2), {}},
  };
  for (const Case& c : cases) {
    clicks.clear();
    // The form answers 0 whether or not an item was found.
    EXPECT_EQ(::SendMessageA(form.Handle, WM_COMMAND, c.wParam, 0), 0) << c.wParam;
    EXPECT_EQ(clicks, c.clicks) << c.wParam;
  }
}

TEST_F(CommandTest, NotificationsAreReflectedAndAnswered) {
  TWindow record("ForeignControl", "", "", 0, 0, 20, 20, WS_CHILD, 0, nullptr);
  const HWND control = Control(record);
  const LPARAM asLParam = reinterpret_cast<LPARAM>(control);
  // The code -12 becomes 4294967284 as an unsigned value, and that is what the reflected wParam
  // must show.
  NMHDR header{control, 3, static_cast<UINT>(-12)};
  const auto headerAddress = reinterpret_cast<LPARAM>(&header);
  // This structure has no window handle, so the control can be found only by its ID. The draw
  // structure below carries the handle instead.
  MEASUREITEMSTRUCT measure{ODT_BUTTON, static_cast<UINT>(record.ID), 0, 0, 0, 0};
  DRAWITEMSTRUCT draw{ODT_STATIC, 3, 0, ODA_DRAWENTIRE, 0, control, nullptr, {}, 0};
  // The menu variants name the same ID and the same window as the real control. Only the type
  // ODT_MENU tells them apart, and it must stop the reflection.
  MEASUREITEMSTRUCT menuMeasure{ODT_MENU, static_cast<UINT>(record.ID), 0, 0, 0, 0};
  DRAWITEMSTRUCT menuDraw{ODT_MENU, 0, 0, ODA_DRAWENTIRE, 0, control, nullptr, {}, 0};
  struct Case {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::string heard;  // empty: nothing reflected
    bool answered;      // the control's answer is the form's
  };
  const std::string dc = std::to_string(0x77);
  // Reflection rearranges some parameters. A command with notification 0x300 arrives with 768 as
  // wParam and the control's ID as lParam, and a scroll request is split into request and
  // position. Colour, measure and draw messages keep both parameters, while WM_NOTIFY passes the
  // code in place of the ID.
  const Case cases[] = {
      {WM_COMMAND, MAKEWPARAM(record.ID, 0x300), asLParam, "3 768 " + std::to_string(record.ID),
       true},
      {WM_NOTIFY, 3, headerAddress,
       "4 " + std::to_string(static_cast<UINT>(-12)) + " " + std::to_string(headerAddress), true},
      {WM_CTLCOLORBTN, 0x77, asLParam, "1 " + dc + " " + std::to_string(asLParam), true},
      {WM_CTLCOLORSTATIC, 0x77, asLParam, "1 " + dc + " " + std::to_string(asLParam), true},
      {WM_CTLCOLORSCROLLBAR, 0x77, asLParam, "1 " + dc + " " + std::to_string(asLParam), true},
      {WM_CTLCOLOREDIT, 0x77, asLParam, "1 " + dc + " " + std::to_string(asLParam), true},
      {WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 9), asLParam, "5 0 9", false},
      {WM_HSCROLL, MAKEWPARAM(SB_LINEUP, 9), asLParam, "6 0 9", false},
      {WM_MEASUREITEM, 4, reinterpret_cast<LPARAM>(&measure),
       "7 4 " + std::to_string(reinterpret_cast<LPARAM>(&measure)), false},
      {WM_DRAWITEM, 3, reinterpret_cast<LPARAM>(&draw),
       "7 3 " + std::to_string(reinterpret_cast<LPARAM>(&draw)), false},
      {WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&menuMeasure), "", false},
      {WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&menuDraw), "", false},
      {WM_NOTIFY, 0, 0, "", false},  // no header: nothing to reflect, no crash
  };
  for (const Case& c : cases) {
    heard.clear();
    const LRESULT result = ::SendMessageA(form.Handle, c.message, c.wParam, c.lParam);
    EXPECT_EQ(heard,
              c.heard.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.heard})
        << std::hex << c.message;
    // For scroll and owner-draw messages only the reflection is checked, not the form's result.
    if (c.answered) {
      EXPECT_EQ(result, kControlAnswer) << std::hex << c.message;
    }
  }
}

TEST_F(CommandTest, ModalButtonRule) {
  enum class Kind { Program, Standard, Foreign };
  struct Case {
    Kind kind;
    const char* baseClassName;
    BOOL modal;
    bool closes;
  };
  // The form closes only when ModalActive is set and the record's base class is "button" in any
  // mix of case. The whole name has to match, so "BUTTONS" does not count.
  const Case cases[] = {
      {Kind::Program, "BUTTON", TRUE, true},
      {Kind::Program, "Button", TRUE, true},
      {Kind::Program, "button", TRUE, true},
      {Kind::Standard, "Button", TRUE, true},
      {Kind::Program, "BUTTON", FALSE, false},  // outside a modal loop
      {Kind::Program, "BUTTONS", TRUE, false},
      {Kind::Program, "STATIC", TRUE, false},
      // No record, and a last word naming another live record: its data, not a record.
      {Kind::Foreign, "", TRUE, false},
  };
  for (const Case& c : cases) {
    TForm modal;
    SetParent(modal, nullptr);
    SetVisible(modal, TRUE);
    modal.ModalActive = c.modal;
    const char* className = c.kind == Kind::Standard ? "BUTTON" : "ProgramButton";
    TWindow button(className, c.baseClassName, "OK", 0, 0, 20, 20, WS_CHILD, 0, nullptr);
    HWND control = nullptr;
    // This window is created directly and has no record of its own. Its last word points at the
    // button record, which has no link to this window, so the address alone must not be taken as
    // proof.
    if (c.kind == Kind::Foreign) {
      control = ::CreateWindowExA(0, "ForeignControl", "", WS_CHILD, 0, 0, 9, 9, modal.Handle,
                                  reinterpret_cast<HMENU>(INT_PTR{77}), nullptr, nullptr);
      ::SetWindowLongPtrA(control, sizeof(LONG_PTR), reinterpret_cast<LONG_PTR>(&button));
    } else {
      SetParent(button, &modal);
      control = button.Handle;
      if (c.kind == Kind::Program) {
        ::SetWindowLongPtrA(control, sizeof(LONG_PTR), reinterpret_cast<LONG_PTR>(&button));
      }
    }
    ::SetPropA(control, "ModalResult", reinterpret_cast<HANDLE>(INT_PTR{6}));
    int closes = 0;
    modal.OnClose = [&](TForm&, std::int32_t& action) {
      ++closes;
      // Hiding keeps the window alive, so its visibility can still be checked after the click.
      action = kCloseHide;
    };
    // Drops what earlier cases and the setup left behind.
    heard.clear();
    const WORD id = static_cast<WORD>(::GetDlgCtrlID(control));
    ::SendMessageA(modal.Handle, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(control));
    const std::string name = std::string(className) + " " + c.baseClassName;
    EXPECT_EQ(closes, c.closes ? 1 : 0) << name;
    // The result 6 comes from the "ModalResult" property set on the control, and it stays 0 when
    // the rule does not apply.
    EXPECT_EQ(modal.ModalResult, c.closes ? 6 : 0) << name;
    EXPECT_EQ(::IsWindowVisible(modal.Handle), !c.closes) << name;
    // Reflected in every case, after the close; the standard button does not answer.
    if (c.kind != Kind::Standard) {
      // The middle 0 is BN_CLICKED, passed on as the notification code.
      EXPECT_EQ(heard, std::vector<std::string>{"3 0 " + std::to_string(id)}) << name;
    }
  }
}

}  // namespace
}  // namespace quenkar
