// Resizing the demo under a window manager on Xvfb: another client asks for a size, as a user's
// drag of a frame edge does, and the step lasts until the server shows the complete frame at
// that size (every band of the client area, at its middle and at its right edge). Sizes cycle;
// a step whose frame never comes within a second is lost.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/x11_display/xvfb_server.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs a window manager and the demo as child processes on a private Xvfb, finds the demo's form
// by its title and then drives it from a separate X connection. Each step sends a configure
// request and polls the root window's pixels until two client columns match the expected bands.
// The manager has to be up before the demo starts, and the form has to be found before the first
// step. Times of completed steps are sorted at the end for the median and 90th percentile.
constexpr int kSteps = 200;
// Compared byte for byte with WM_NAME, so the spelling must stay equal to the title the form sets.
constexpr const char* kTitle = "Wellcome to quenkar windows gui kx wrapper libary";
// The layer's own frame: 4-pixel borders, a caption and a menu bar of 19 pixels each.
constexpr int kFrameWidth = 8;
// 4 + 19 + 19 + 4 = 46; the client top below leaves out the bottom border, giving 42.
constexpr int kFrameHeight = 46;
constexpr int kClientLeft = 4;
constexpr int kClientTop = 42;

struct Size {
  int width;
  int height;
};
// Order matters: the previous frame must not pass for the new one. Neighbours differ in band
// height, or, where it repeats (370x250 to 620x300, and 400x520 back to 508x346), the new
// right-hand column lies beyond the old client area.
constexpr Size kSizes[] = {{508, 346}, {768, 606}, {428, 446}, {370, 250}, {620, 300}, {400, 520}};

pid_t Start(const std::vector<std::string>& command, const std::string& display, bool quiet) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QUENKAR_DISPLAY", "x11", 1);
    if (quiet) {
      std::FILE* null = std::freopen("/dev/null", "w", stderr);
      (void)null;
    }
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails; _exit ends the child without running the parent's exit
    // handlers or flushing its copied stdio buffers.
    _exit(127);
  }
  return pid;
}

void Stop(pid_t pid) {
  // A failed fork gives -1, and kill(-1) would signal every process this user may signal.
  if (pid <= 0) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

std::string WindowName(xcb_connection_t* c, xcb_window_t w) {
  // The length is in 32-bit units, so up to 1024 bytes are fetched; the value carries no
  // terminator, hence the explicit length below.
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 256), nullptr);
  std::string name;
  if (reply) {
    name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                std::size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
  }
  return name;
}

// The demo's form among the windows below `parent`, two levels deep (a manager's frame holds it).
xcb_window_t FindForm(xcb_connection_t* c, xcb_window_t parent, int depth = 2) {
  // A window can vanish between two requests; the null reply then just means nothing was found
  // there.
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr);
  if (!tree) return XCB_NONE;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  xcb_window_t found = XCB_NONE;
  for (int i = 0; i < xcb_query_tree_children_length(tree) && found == XCB_NONE; ++i) {
    if (WindowName(c, children[i]) == kTitle) {
      found = children[i];
    } else if (depth > 1) {
      found = FindForm(c, children[i], depth - 1);
    }
  }
  std::free(tree);
  return found;
}

bool WindowManagerRunning(xcb_connection_t* c, xcb_window_t root) {
  xcb_get_window_attributes_reply_t* a =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr);
  // X lets only one client at a time select substructure redirect on the root, so the bit shows
  // that a manager has taken over.
  const bool running = a && (a->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
  std::free(a);
  return running;
}

struct Origin {
  int x;
  int y;
};

// Screen position of the form's client area.
Origin ClientOrigin(xcb_connection_t* c, xcb_window_t root, xcb_window_t form) {
  xcb_translate_coordinates_reply_t* at =
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, form, root, 0, 0), nullptr);
  Origin origin{kClientLeft, kClientTop};
  if (at) {
    origin = {at->dst_x + kClientLeft, at->dst_y + kClientTop};
    std::free(at);
  }
  return origin;
}

// With 2-row bands, rows 0 and 1 are black and row 5 is in band 2: 256 - 2 = 254, giving 0xFEFF.
std::uint32_t Band(int row, int bandHeight) {
  const int band = row / bandHeight;
  return band == 0 ? 0u : std::uint32_t(256 - band) << 8 | 0xFF;
}

// The client column at `x` shows every band of a client area `height` rows high.
bool ColumnComplete(xcb_connection_t* c, xcb_window_t root, Origin origin, int x, int height) {
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      c,
      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, std::int16_t(origin.x + x),
                    std::int16_t(origin.y), 1, std::uint16_t(height), ~0u),
      nullptr);
  // The server refuses an area reaching off the screen, which counts as not complete yet.
  if (!image) return false;
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));
  // Rounding up keeps the band number at 255 or less: 300 rows give 2-row bands and 560 rows give
  // 3-row bands.
  const int bandHeight = (height + 255) / 256;
  bool complete = xcb_get_image_data_length(image) >= height * 4;
  for (int row = 0; complete && row < height; ++row) {
    complete = (pixels[row] & 0xFFFFFF) == Band(row, bandHeight);
  }
  std::free(image);
  return complete;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::string demo;
#ifdef QUENKAR_DEMO
  demo = QUENKAR_DEMO;
#endif
  if (argc > 1) demo = argv[1];
  if (demo.empty()) {
    std::printf("the demo is not built\n");
    return 0;
  }
  quenkar::e2e::XvfbServer server("1280x1024x24");
  if (server.name().empty()) {
    std::fprintf(stderr, "Xvfb is not available\n");
    return 1;
  }
  xcb_connection_t* c = xcb_connect(server.name().c_str(), nullptr);
  if (xcb_connection_has_error(c)) return 1;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;

  const pid_t manager = Start({"openbox", "--sm-disable"}, server.name(), true);
  // Waits up to 5 seconds (200 x 25 ms); without a manager the run goes on and only the printed
  // label changes.
  for (int i = 0; i < 200 && !WindowManagerRunning(c, root); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  const bool managed = WindowManagerRunning(c, root);
  const pid_t program = Start({demo}, server.name(), false);
  xcb_window_t form = XCB_NONE;
  for (int i = 0; i < 400 && form == XCB_NONE; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    form = FindForm(c, root);
  }
  if (form == XCB_NONE) {
    std::printf("the demo showed no form\n");
    Stop(program);
    Stop(manager);
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the first frame settles

  std::vector<double> steps;
  int lost = 0;
  for (int step = 0; step < kSteps; ++step) {
    const Size size = kSizes[step % std::size(kSizes)];
    const int clientWidth = size.width - kFrameWidth;
    const int clientHeight = size.height - kFrameHeight;
    const std::uint32_t values[] = {std::uint32_t(size.width), std::uint32_t(size.height)};
    const auto start = Clock::now();
    xcb_configure_window(c, form, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    xcb_flush(c);
    bool complete = false;
    while (!complete && Clock::now() - start < std::chrono::seconds(1)) {
      // Asked again on each poll, because the manager may move the form while resizing it.
      const Origin origin = ClientOrigin(c, root, form);
      complete = ColumnComplete(c, root, origin, clientWidth / 2, clientHeight) &&
                 ColumnComplete(c, root, origin, clientWidth - 1, clientHeight);
    }
    // Lost steps stay out of the times, so the percentiles cover completed steps only.
    if (!complete) {
      ++lost;
      continue;
    }
    steps.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  Stop(program);
  Stop(manager);
  xcb_disconnect(c);

  std::sort(steps.begin(), steps.end());
  const double median = steps.empty() ? -1 : steps[steps.size() / 2];
  // For 200 completed steps this is index 180 of the sorted times; the index stays in range even
  // for a single step.
  const double p90 = steps.empty() ? -1 : steps[steps.size() * 9 / 10];
  std::printf("resize %s: median %.2f ms a step, 90th percentile %.2f ms, %d of %d steps lost\n",
              managed ? "under openbox" : "without a window manager", median, p90, lost, kSteps);
  return 0;
}
