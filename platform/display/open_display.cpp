#include "platform/display/open_display.h"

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

}  // namespace

std::unique_ptr<Display> OpenDisplay() {
  const Choice choice = Requested();
  if (choice == Choice::Headless) return std::make_unique<HeadlessDisplay>();
  const char* name = std::getenv("DISPLAY");
  const bool named = name && *name;
#ifdef QUENKAR_HAVE_X11
  if (named || choice == Choice::X11) {
    std::string error;
    if (auto display = x11::OpenX11Display(name, error)) return display;
    if (choice == Choice::X11) {
      std::fprintf(stderr, "quenkar: cannot use the X server %s: %s\n", named ? name : "(unset)",
                   error.c_str());
      std::exit(2);
    }
  }
#else
  if (choice == Choice::X11) {
    std::fprintf(stderr, "quenkar: this build has no X11 display\n");
    std::exit(2);
  }
  (void)named;
#endif
  return std::make_unique<HeadlessDisplay>();
}

}  // namespace quenkar::layer
