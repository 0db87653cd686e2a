// A toolkit program for the end-to-end test of menus and controls: a form with a menu bar (File
// with a cascade, Edit), a context menu, a check box, a push button, a radio group and a scroll
// bar. It tells the test what a user would see, one line on stdout at a time:
//   bar NAME X Y       the middle of a bar entry, from the top-left corner of the form's window
//   edge NAME X Y      the top edge of a bar entry, in the middle, likewise
//   icon X Y           the middle of the caption icon, likewise
//   thumb X Y          a point on the scroll bar's thumb at position 0, likewise
//   radioA X Y         the middle of the first radio button, likewise
//   open MENU N X Y    an entry of an open drop-down, in screen coordinates, while it is open
//   click NAME         a menu entry's OnClick ran
//   check N, radio NAME, scroll REQUEST POSITION, iconic, close
// Drop-downs are reported from a timer, which runs inside the menu loop too.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "application/application.h"
#include "menus/main_menu.h"
#include "menus/menu_item.h"
#include "menus/popup_menu.h"
#include "window/create_handle.h"
#include "window/form_class.h"
#include "window/form_properties.h"
#include "window/window.h"
#include "window/window_properties.h"

namespace {

using namespace quenkar;

constexpr UINT_PTR kWatch = 1;
constexpr UINT kWatchMs = 30;
constexpr std::int32_t kScrollMax = 100;
constexpr std::int32_t kScrollPage = 10;

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

RECT WindowRect(HWND hwnd) {
  RECT rect{};
  ::GetWindowRect(hwnd, &rect);
  return rect;
}

// "NAME X Y": the middle of a screen rectangle, from the top-left corner of the form's window.
void SayPlace(const std::string& name, const RECT& rect, HWND form) {
  const RECT window = WindowRect(form);
  Say(name + " " + std::to_string((rect.left + rect.right) / 2 - window.left) + " " +
      std::to_string((rect.top + rect.bottom) / 2 - window.top));
}

// One entry of a menu, whose OnClick tells the test.
struct Entry {
  Entry(const std::string& caption, const std::string& name, std::int32_t command) {
    SetCaption(item, caption);
    item.CommandId = command;
    item.OnClick = [name](TMenuItem&) { Say("click " + name); };
  }
  TMenuItem item;
};

// A menu whose drop-down the watch reports while it is open.
struct WatchedMenu {
  std::string name;
  HMENU handle = nullptr;
  bool shown = false;
};

struct Program {
  TForm form;
  Entry file{"&File", "File", 0};
  Entry open{"&Open...", "Open", 101};
  Entry fileLine{"-", "-", 0};
  Entry recent{"&Recent", "Recent", 0};
  Entry first{"&First", "First", 111};
  Entry second{"&Second", "Second", 112};
  Entry exitLine{"-", "-", 0};
  Entry exit{"E&xit", "Exit", 102};
  Entry edit{"&Edit", "Edit", 0};
  Entry copy{"&Copy", "Copy", 201};
  Entry greyed{"&Greyed", "Greyed", 202};
  Entry paste{"&Paste", "Paste", 203};
  Entry contextOne{"Context &One", "Context One", 301};
  Entry contextTwo{"Context &Two", "Context Two", 302};
  TWindow check{"BUTTON", "BUTTON", "&Check", 20,
                20,       120,      24,       WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
                0,        nullptr};
  TWindow push{"BUTTON", "BUTTON", "&Push", 160,
               20,       90,       26,      WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
               0,        nullptr};
  TWindow radioA{"BUTTON",   "BUTTON",
                 "Radio &A", 20,
                 60,         120,
                 24,         WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON,
                 0,          nullptr};
  TWindow radioB{"BUTTON", "BUTTON", "Radio &B", 20,
                 90,       120,      24,         WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON,
                 0,        nullptr};
  TWindow scroll{"SCROLLBAR", "SCROLLBAR", "", 20,
                 140,         300,         20, WS_CHILD | WS_VISIBLE | WS_GROUP | SBS_HORZ,
                 0,           nullptr};
  std::vector<WatchedMenu> watched;
  LRESULT checkState = -1;
  std::string radio;
};

void BuildMenus(Program& p) {
  Add(p.recent.item, p.first.item);
  Add(p.recent.item, p.second.item);
  for (Entry* entry : {&p.open, &p.fileLine, &p.recent, &p.exitLine, &p.exit})
    Add(p.file.item, entry->item);
  p.exit.item.OnClick = [&p](TMenuItem&) { ::SendMessageA(p.form.Handle, WM_CLOSE, 0, 0); };
  SetCheckMark(p.copy.item, 1);
  for (Entry* entry : {&p.copy, &p.greyed, &p.paste}) Add(p.edit.item, entry->item);
  SetEnabled(p.greyed.item, 0);
  Add(p.form.Menu, p.file.item);
  Add(p.form.Menu, p.edit.item);
  Add(p.form.PopupMenu, p.contextOne.item);
  Add(p.form.PopupMenu, p.contextTwo.item);
  p.watched = {{"File", p.file.item.SubMenu},
               {"Recent", p.recent.item.SubMenu},
               {"Edit", p.edit.item.SubMenu},
               {"Context", p.form.PopupMenu.Handle},
               {"System", ::GetSystemMenu(p.form.Handle, FALSE)}};
}

void PlaceControls(Program& p) {
  for (TWindow* control : {&p.check, &p.push, &p.radioA, &p.radioB, &p.scroll})
    SetParent(*control, &p.form);
  SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, kScrollMax, kScrollPage, 0, 0};
  ::SetScrollInfo(p.scroll.Handle, SB_CTL, &info, TRUE);
}

// "open MENU N X Y" for each entry of a drop-down that has just opened.
void ReportOpenMenus(Program& p) {
  for (WatchedMenu& menu : p.watched) {
    RECT rect{};
    const bool shown = ::GetMenuItemRect(p.form.Handle, menu.handle, 0, &rect) != FALSE;
    if (shown && !menu.shown) {
      for (int i = 0; ::GetMenuItemRect(p.form.Handle, menu.handle, static_cast<UINT>(i), &rect);
           ++i) {
        Say("open " + menu.name + " " + std::to_string(i) + " " +
            std::to_string((rect.left + rect.right) / 2) + " " +
            std::to_string((rect.top + rect.bottom) / 2));
      }
    }
    menu.shown = shown;
  }
}

void ReportControls(Program& p) {
  const LRESULT state = ::SendMessageA(p.check.Handle, BM_GETCHECK, 0, 0);
  if (state != p.checkState) Say("check " + std::to_string(state));
  p.checkState = state;
  std::string radio = "none";
  if (::SendMessageA(p.radioA.Handle, BM_GETCHECK, 0, 0) == BST_CHECKED) radio = "A";
  if (::SendMessageA(p.radioB.Handle, BM_GETCHECK, 0, 0) == BST_CHECKED) radio = "B";
  if (radio != p.radio) Say("radio " + radio);
  p.radio = radio;
}

// At position 0 the thumb begins just after the left arrow button.
void ReportThumb(Program& p) {
  RECT thumb = WindowRect(p.scroll.Handle);
  thumb.left += ::GetSystemMetrics(SM_CXHSCROLL) + 2;
  thumb.right = thumb.left + 8;
  SayPlace("thumb", thumb, p.form.Handle);
}

// Moves the thumb as the request asks, as a program must: the control only reports.
void OnScroll(Program& p, UINT request, std::int32_t position) {
  std::int32_t now = ::GetScrollPos(p.scroll.Handle, SB_CTL);
  switch (request) {
    case SB_LINELEFT:
      now -= 1;
      break;
    case SB_LINERIGHT:
      now += 1;
      break;
    case SB_PAGELEFT:
      now -= kScrollPage;
      break;
    case SB_PAGERIGHT:
      now += kScrollPage;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      now = position;
      break;
    default:
      return;
  }
  ::SetScrollPos(p.scroll.Handle, SB_CTL, now, TRUE);
  Say("scroll " + std::to_string(request) + " " +
      std::to_string(::GetScrollPos(p.scroll.Handle, SB_CTL)));
}

void ReportPlaces(Program& p) {
  const std::array<const char*, 2> names{"File", "Edit"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    RECT rect{};
    if (!::GetMenuItemRect(p.form.Handle, p.form.Menu.Handle, static_cast<UINT>(i), &rect))
      continue;
    SayPlace(std::string("bar ") + names[i], rect, p.form.Handle);
    SayPlace(std::string("edge ") + names[i], {rect.left, rect.top, rect.right, rect.top},
             p.form.Handle);
  }
  // The small icon sits at the caption's left end, inside the frame.
  const int frame = ::GetSystemMetrics(SM_CXFRAME);
  const int caption = ::GetSystemMetrics(SM_CYCAPTION);
  const int icon = ::GetSystemMetrics(SM_CXSMICON);
  Say("icon " + std::to_string(frame + 1 + icon / 2) + " " +
      std::to_string(::GetSystemMetrics(SM_CYFRAME) + caption / 2));
  ReportThumb(p);
  SayPlace("radioA", WindowRect(p.radioA.Handle), p.form.Handle);
}

}  // namespace

int main() {
  RegisterFormClass(kFormClassName);
  Program p;
  p.form.Width = 420;
  p.form.Height = 280;
  SetParent(p.form, nullptr);
  SetCaption(p.form, "Menus e2e");
  BuildMenus(p);
  PlaceControls(p);
  p.form.OnTimer = [&p](TForm&, UINT, LPARAM) {
    ReportOpenMenus(p);
    ReportControls(p);
  };
  p.form.OnScroll = [&p](TForm&, UINT request, std::int32_t& position) {
    OnScroll(p, request, position);
  };
  p.form.OnResize = [](TForm& form) {
    if (::IsIconic(form.Handle)) Say("iconic");
  };
  p.form.OnClose = [](TForm&, std::int32_t&) {
    Say("close");
    ::PostQuitMessage(0);
  };
  SetVisible(p.form, TRUE);
  ReportPlaces(p);
  ::SetTimer(p.form.Handle, kWatch, kWatchMs, nullptr);
  Say("ready");
  return Run(Application);
}
