// Window costs against their baselines: SendMessageA against a direct call of the same
// procedure, and creating and destroying many windows at two counts to show linear growth.
#include <benchmark/benchmark.h>

#include "platform/core/process.h"
#include "platform/testing.h"
#include "platform/win32.h"

namespace {

LRESULT CALLBACK Immediate(HWND, UINT, WPARAM, LPARAM lParam) {
  return lParam;
}

LRESULT CALLBACK Default(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

ATOM RegisterClass(const char* name, WNDPROC procedure) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = procedure;
  wc.lpszClassName = name;
  return RegisterClassExA(&wc);
}

void DirectCall(benchmark::State& state) {
  WNDPROC volatile procedure = Immediate;
  HWND hwnd = reinterpret_cast<HWND>(0x100001);
  LPARAM value = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(hwnd);
    benchmark::DoNotOptimize(value = procedure(hwnd, WM_USER, 0, value + 1));
  }
}
BENCHMARK(DirectCall);

void SendMessageToImmediateProcedure(benchmark::State& state) {
  quenkar::testing::ResetLayer();
  RegisterClass("Immediate", Immediate);
  HWND hwnd = CreateWindowExA(0, "Immediate", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                              nullptr);
  LPARAM value = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(hwnd);
    benchmark::DoNotOptimize(value = SendMessageA(hwnd, WM_USER, 0, value + 1));
  }
}
BENCHMARK(SendMessageToImmediateProcedure);

// Creates `count` windows and destroys them again; `topLevel` makes pop-ups instead of the
// controls of one form.
void CreateAndDestroy(benchmark::State& state, bool topLevel) {
  const int count = static_cast<int>(state.range(0));
  quenkar::testing::ResetLayer();
  RegisterClass("Plain", Default);
  HWND form = CreateWindowExA(0, "Plain", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                              nullptr, nullptr);
  std::vector<HWND> windows(count);
  GetDesktopWindow();
  const std::size_t liveBefore = quenkar::layer::GetProcess().handles.LiveCount();
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      windows[i] = CreateWindowExA(0, "Plain", "", topLevel ? WS_POPUP : WS_CHILD, i % 100, 0, 20,
                                   10, topLevel ? nullptr : form, nullptr, nullptr, nullptr);
    }
    for (int i = count - 1; i >= 0; --i) DestroyWindow(windows[i]);
  }
  const std::size_t liveAfter = quenkar::layer::GetProcess().handles.LiveCount();
  state.counters["live_handles_change"] =
      static_cast<double>(liveAfter) - static_cast<double>(liveBefore);
  state.counters["windows_per_s"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
}

void CreateAndDestroyControls(benchmark::State& state) {
  CreateAndDestroy(state, false);
}
BENCHMARK(CreateAndDestroyControls)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void CreateAndDestroyPopups(benchmark::State& state) {
  CreateAndDestroy(state, true);
}
BENCHMARK(CreateAndDestroyPopups)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A form destroyed with all its controls at once.
void DestroyFormWithControls(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  quenkar::testing::ResetLayer();
  RegisterClass("Plain", Default);
  GetDesktopWindow();
  const std::size_t liveBefore = quenkar::layer::GetProcess().handles.LiveCount();
  for (auto _ : state) {
    HWND form = CreateWindowExA(0, "Plain", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                nullptr, nullptr, nullptr);
    for (int i = 0; i < count; ++i)
      CreateWindowExA(0, "Plain", "", WS_CHILD, i % 100, 0, 20, 10, form, nullptr, nullptr,
                      nullptr);
    DestroyWindow(form);
  }
  state.counters["live_handles_change"] =
      static_cast<double>(quenkar::layer::GetProcess().handles.LiveCount()) -
      static_cast<double>(liveBefore);
}
BENCHMARK(DestroyFormWithControls)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
