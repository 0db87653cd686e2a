#include "platform/display/open_display.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/display/headless_display.h"
#ifdef QUENKAR_HAVE_X11
#include "platform/display/x11/open_x11_display.h"
#endif

namespace quenkar::layer {

namespace {

enum class Choice { Automatic, Headless, X11 };

Choice Requested() {
  const char* forced = std::getenv("QUENKAR_DISPLAY");
  if (!forced || !*forced) return Choice::Automatic;
  if (std::strcmp(forced, "headless") == 0) return Choice::Headless;
  if (std::strcmp(forced, "x11") == 0) return Choice::X11;
  std::fprintf(stderr, "quenkar: QUENKAR_DISPLAY=%s is neither headless nor x11; ignored\n",
               forced);
  return Choice::Automatic;
}

// A program started with one of descriptors 0-2 closed would give it to the next file opened,
// the X socket among them, and text meant for stderr would then go to the X server. Opening
// fills the lowest free descriptor, so in this order each lands where it is missing.
void OpenMissingStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF)
      open("/dev/null", (fd == 0 ? O_RDONLY : O_WRONLY) | O_NOCTTY);
  }
}

std::unique_ptr<Display> HeadlessBecause(const char* reason) {
  std::fprintf(stderr,
               "quenkar: %s; windows go to the headless screen (set DISPLAY to show them, "
               "QUENKAR_DISPLAY=headless to silence this)\n",
               reason);
  return std::make_unique<HeadlessDisplay>();
}

[[noreturn]] void CannotUseX11(const char* name, const std::string& cause) {
  std::fprintf(stderr, "quenkar: cannot use the X server %s: %s\n", name, cause.c_str());
  std::exit(2);
}

}  // namespace

std::unique_ptr<Display> OpenDisplay() {
  OpenMissingStandardStreams();
  const Choice choice = Requested();
  if (choice == Choice::Headless) return std::make_unique<HeadlessDisplay>();
  const char* name = std::getenv("DISPLAY");
  const bool named = name && *name;
  if (!named && choice == Choice::Automatic) return HeadlessBecause("DISPLAY is not set");
#ifdef QUENKAR_HAVE_X11
  // A display that is named must work: quietly drawing where nobody looks helps nobody.
  std::string error;
  if (auto display = x11::OpenX11Display(name, error)) return display;
  CannotUseX11(named ? name : "(unset)", error);
#else
  if (choice == Choice::X11)
    CannotUseX11(named ? name : "(unset)", "this build has no X11 display");
  return HeadlessBecause("this build has no X11 display");
#endif
}

}  // namespace quenkar::layer
