// What the application offers programs besides its message loop: pumping one message, the
// executable's name, the title, and help.
#pragma once

#include <cstdint>
#include <string>

#include "application/application.h"
#include "platform/win32.h"

namespace quenkar {

// The window that owns help requests and whose text is the title; nothing in the toolkit sets it.
HWND Handle(const TApplication& application);
void SetHandle(TApplication& application, HWND handle);
std::string HelpFile(const TApplication& application);
void SetHelpFile(TApplication& application, const std::string& helpFile);

// The text of Handle's window, not kept in the record; empty text and no effect without Handle.
std::string Title(const TApplication& application);
void SetTitle(TApplication& application, const std::string& title);

// WinHelpA on HelpFile for Handle; nothing without Handle.
void HelpCommand(TApplication& application, UINT command, ULONG_PTR data);
void HelpContext(TApplication& application, ULONG_PTR context);
// Runs the help macro JumpID("", "topic"); where help cannot run it, opens the contents.
void HelpJump(TApplication& application, const std::string& topic);

// The executable's file name up to its first dot.
std::string ExeName(const TApplication& application);

// Handles at most one waiting message. A quit message it takes is posted again at once, so that
// the program's request to quit still ends Run, unless its window has WS_EX_APPWINDOW: then the
// process ends with status -1.
void ProcessMessages(TApplication& application);

}  // namespace quenkar
