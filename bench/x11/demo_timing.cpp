// Start-up and idle cost of the demo on Xvfb, against the minimal XCB program that shows the
// same frame. Start-up runs from fork to the moment the server shows every band of the client
// area; idle CPU is the demo's processor time over ten seconds after its first frame, and idle
// memory its resident and proportional set sizes after them.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/e2e/x11_display/xvfb_server.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 7;
constexpr double kRssGoalMegabytes = 6.0;
constexpr double kPssGoalMegabytes = 3.0;
constexpr int kClientHeight = 204;

struct Placement {
  int column;  // screen x of the sampled column, inside the client area
  int top;     // screen y of the client area's first row
};

Placement DemoPlacement(const xcb_screen_t& screen) {
  const int left = (screen.width_in_pixels - 370) / 2;
  const int top = (screen.height_in_pixels - 250) / 2;
  return {left + 4 + 181, top + 42};
}

std::uint32_t Band(int row) {
  return row == 0 ? 0u : std::uint32_t(256 - row) << 8 | 0xFF;
}

bool FrameComplete(xcb_connection_t* c, const xcb_screen_t& screen, Placement where) {
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      c,
      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen.root, std::int16_t(where.column),
                    std::int16_t(where.top), 1, kClientHeight, ~0u),
      nullptr);
  if (!image) return false;
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));
  bool complete = xcb_get_image_data_length(image) >= kClientHeight * 4;
  for (int row = 0; complete && row < kClientHeight; ++row) {
    complete = (pixels[row] & 0xFFFFFF) == Band(row);
  }
  std::free(image);
  return complete;
}

pid_t Start(const std::string& program, const std::string& display) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QUENKAR_DISPLAY", "x11", 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

void Stop(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// Milliseconds from fork to the complete frame; negative when it never came.
double TimeToFirstFrame(const std::string& program, const std::string& display, xcb_connection_t* c,
                        const xcb_screen_t& screen, pid_t* keep = nullptr) {
  const Placement where = DemoPlacement(screen);
  const auto start = Clock::now();
  const pid_t pid = Start(program, display);
  double ms = -1;
  while (Clock::now() - start < std::chrono::seconds(20)) {
    if (FrameComplete(c, screen, where)) {
      ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  if (keep && ms >= 0) {
    *keep = pid;
    return ms;
  }
  Stop(pid);
  // The next run must not see this frame.
  while (FrameComplete(c, screen, where)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return ms;
}

// Processor time of every thread of `pid` in nanoseconds (scheduler statistics).
double CpuNanoseconds(pid_t pid) {
  double total = 0;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream stat(task.path() / "schedstat");
    double onCpu = 0;
    if (stat >> onCpu) total += onCpu;
  }
  return total;
}

// Resident and proportional set sizes of `pid` in kilobytes; -1 when they cannot be read. PSS
// shares each page among the processes mapping it, so it depends on what else runs.
std::pair<long, long> MemoryKilobytes(pid_t pid) {
  std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
  long rss = -1, pss = -1;
  std::string line;  // the first names the mappings; then "Key:   value kB"
  while (std::getline(rollup, line)) {
    if (line.starts_with("Rss:")) rss = std::strtol(line.c_str() + 4, nullptr, 10);
    if (line.starts_with("Pss:")) pss = std::strtol(line.c_str() + 4, nullptr, 10);
  }
  return {rss, pss};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? -1 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // figures show as they come, even when piped
  std::string demo;
#ifdef QUENKAR_DEMO
  demo = QUENKAR_DEMO;
#endif
  if (argc > 1) demo = argv[1];
  quenkar::e2e::XvfbServer server;
  if (server.name().empty()) {
    std::fprintf(stderr, "Xvfb is not available\n");
    return 1;
  }
  xcb_connection_t* c = xcb_connect(server.name().c_str(), nullptr);
  if (xcb_connection_has_error(c)) return 1;
  const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(c)).data;

  std::vector<double> baseline, ours;
  for (int run = 0; run < kRuns; ++run) {
    baseline.push_back(TimeToFirstFrame(QUENKAR_MINIMAL_WINDOW, server.name(), c, screen));
    if (!demo.empty()) ours.push_back(TimeToFirstFrame(demo, server.name(), c, screen));
  }
  std::printf("first frame, minimal XCB program: %.1f ms (median of %d)\n", Median(baseline),
              kRuns);
  if (demo.empty()) {
    std::printf("the demo is not built: no comparison\n");
    return 0;
  }
  std::printf("first frame, demo:                %.1f ms (median of %d), ratio %.2f\n",
              Median(ours), kRuns, Median(ours) / Median(baseline));

  pid_t pid = -1;
  if (TimeToFirstFrame(demo, server.name(), c, screen, &pid) < 0) {
    std::printf("the demo showed no frame\n");
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));  // start-up work settles
  const double before = CpuNanoseconds(pid);
  std::this_thread::sleep_for(std::chrono::seconds(10));
  const double after = CpuNanoseconds(pid);
  const auto [rss, pss] = MemoryKilobytes(pid);
  Stop(pid);
  std::printf("idle demo: %.2f ms of CPU over 10 s\n", (after - before) / 1e6);
  const auto verdict = [](double megabytes, double goal) {
    return megabytes <= goal ? "met" : "NOT met";
  };
  std::printf(
      "idle demo: %.2f MB RSS (goal at most %.1f: %s), %.2f MB PSS (goal at most %.1f: %s)\n",
      rss / 1024.0, kRssGoalMegabytes, verdict(rss / 1024.0, kRssGoalMegabytes), pss / 1024.0,
      kPssGoalMegabytes, verdict(pss / 1024.0, kPssGoalMegabytes));
  std::printf(
      "(PSS shares each page among the processes mapping it: compare it on a quiet machine)\n");
  xcb_disconnect(c);
  return 0;
}
