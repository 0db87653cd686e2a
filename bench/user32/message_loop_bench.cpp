// PostMessageA + GetMessageA + DispatchMessageA round trips, one message at a time and in
// batches, against a window procedure that returns at once.
#include <benchmark/benchmark.h>

#include "platform/win32.h"

namespace {

// Both benchmarks post WM_APP to one shared window and then take as many messages as they posted
// on the same thread, so GetMessageA finds one waiting instead of blocking. The window procedure
// answers WM_APP with its wParam and leaves everything else, the creation messages included, to
// DefWindowProcA.
LRESULT CALLBACK Counting(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_APP) return static_cast<LRESULT>(wParam);
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND BenchWindow() {
  // The static initializer runs on the first call only, so the class is registered once and both
  // benchmarks reuse the window.
  static HWND hwnd = [] {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = Counting;
    wc.lpszClassName = "QueueBench";
    RegisterClassExA(&wc);
    return CreateWindowExA(0, "QueueBench", "", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                           nullptr, nullptr);
  }();
  return hwnd;
}

void BM_PostGetDispatch(benchmark::State& state) {
  HWND hwnd = BenchWindow();
  MSG msg;
  for (auto _ : state) {
    PostMessageA(hwnd, WM_APP, 1, 0);
    GetMessageA(&msg, nullptr, 0, 0);
    benchmark::DoNotOptimize(DispatchMessageA(&msg));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PostGetDispatch);

void BM_PostGetDispatchBatch(benchmark::State& state) {
  HWND hwnd = BenchWindow();
  const auto batch = state.range(0);
  MSG msg;
  for (auto _ : state) {
    for (int64_t i = 0; i < batch; ++i) PostMessageA(hwnd, WM_APP, 1, 0);
    for (int64_t i = 0; i < batch; ++i) {
      GetMessageA(&msg, nullptr, 0, 0);
      benchmark::DoNotOptimize(DispatchMessageA(&msg));
    }
  }
  // With Arg(1000), 3 iterations count as 3000 items, which makes the rate comparable with the
  // unbatched run.
  state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_PostGetDispatchBatch)->Arg(1000);

}  // namespace
