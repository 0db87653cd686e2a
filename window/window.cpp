#include "window/window.h"

#include "window/live_records.h"
#include "window/window_properties.h"
#include "window/window_record.h"

namespace quenkar {

TWindow::TWindow(const std::string& className, const std::string& baseClassName,
                 const std::string& caption, std::int32_t left, std::int32_t top,
                 std::int32_t width, std::int32_t height, DWORD style, DWORD exStyle,
                 TWindow* parent)
    : ClassName(className),
      BaseClassName(baseClassName),
      ExStyle(exStyle),
      Style(style),
      Caption(caption),
      Left(left),
      Top(top),
      Width(width),
      Height(height) {
  Enabled = 1;
  Visible = (Style & WS_VISIBLE) ? -1 : 0;
  // Joining the parent's children is the Parent setter's work.
  Parent = parent;
  RegisterRecord(*this);
}

TWindow::~TWindow() {
  // A control destroyed before its form leaves the form's children, which the form's next
  // realignment would otherwise still walk; children outliving it forget their parent.
  ForgetRecord(*this);
  if (Handle && ::IsWindow(Handle)) ::DestroyWindow(Handle);
  if (TooltipHandle && ::IsWindow(TooltipHandle)) ::DestroyWindow(TooltipHandle);
  if (BackgroundBrush) ::DeleteObject(BackgroundBrush);
}

TForm::TForm() : TWindow(kFormClassName, "", "", 0, 0, 0, 0, 0, 0, nullptr), Canvas(nullptr) {
  WindowState = SW_HIDE;
  BorderStyle = 3;
  AlphaBlendValue = 254;
  SetExStyle(*this, WS_EX_CONTROLPARENT);
  SetStyle(*this, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
  SetWidth(*this, 300);
  SetHeight(*this, 250);
  SetEnabled(*this, 1);
  SetColor(*this, ::GetSysColor(COLOR_BTNFACE));
  Canvas.Owner = this;
  RegisterForm(*this);
}

TForm::~TForm() {
  // A window that default processing already destroyed may have left its handle here; it is
  // destroyed only while it is still this form's window. A heap form deleted by its creator is
  // being released already, so its window must not release it again.
  if (Handle) {
    if (FormOfWindow(Handle) == this) {
      KeepPastWindow(Handle, *this);
      ::DestroyWindow(Handle);
    }
    Handle = nullptr;
  }
  ForgetForm(*this);
}

}  // namespace quenkar
