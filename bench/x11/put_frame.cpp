// Putting a full 1920x1080 frame into a window on Xvfb: through MIT-SHM against plain PutImage.
// The frame lives in the segment, as a window's surface does. Each iteration ends when the server
// has taken the frame (a round trip behind the put).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/x11/plain_window.h"
#include "platform/display/x11/x11_presenter.h"
#include "tests/e2e/x11_display/xvfb_server.h"

namespace quenkar::layer::x11 {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

e2e::XvfbServer& Server() {
  static e2e::XvfbServer server("1920x1080x24");
  return server;
}

void PutFrame(benchmark::State& state) {
  const bool shm = state.range(0) != 0;
  std::string error;
  auto connection = Connection::Open(Server().name().c_str(), error);
  if (!connection) {
    state.SkipWithError(("no X server: " + error).c_str());
    return;
  }
  xcb_connection_t* c = connection->get();
  const xcb_window_t window = MapPlainWindow(*connection, kWidth, kHeight);
  Presenter presenter(*connection, shm);
  if (presenter.usesShm() != shm) {
    state.SkipWithError("MIT-SHM is not available");
    return;
  }
  const std::shared_ptr<SharedImage> shared = presenter.Segment({kWidth, kHeight}, nullptr);
  Surface frame;
  frame.Resize(kWidth, kHeight, shared);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) frame.Row(y)[x] = std::uint32_t((x ^ y) & 0xFF) * 0x010101u;
  }
  for (auto _ : state) {
    presenter.Put(window, {kWidth, kHeight}, frame, {0, 0, kWidth, kHeight}, shared.get());
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(frame.pixels.size()) * 4);
  state.SetLabel(shm ? "MIT-SHM" : "PutImage");
  if (shared) shared->Disown();
  xcb_destroy_window(c, window);
  xcb_flush(c);
}
BENCHMARK(PutFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quenkar::layer::x11
