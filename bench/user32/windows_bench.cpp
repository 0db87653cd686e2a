// Window costs against their baselines: SendMessageA against a direct call of the same
// procedure, and creating and destroying many windows at two counts to show linear growth, with
// what they leave behind in the handle table and on the heap.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <vector>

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

ATOM RegisterBenchClass(const char* name, WNDPROC procedure) {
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
  RegisterBenchClass("Immediate", Immediate);
  HWND hwnd = CreateWindowExA(0, "Immediate", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                              nullptr);
  LPARAM value = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(hwnd);
    benchmark::DoNotOptimize(value = SendMessageA(hwnd, WM_USER, 0, value + 1));
  }
}
BENCHMARK(SendMessageToImmediateProcedure);

// What a window leaves behind: live handles, the handle table's slots and the heap bytes in use.
struct Footprint {
  static Footprint Now() {
    const auto& handles = quenkar::layer::GetProcess().handles;
    return {double(handles.LiveCount()), double(handles.SlotCount()), double(mallinfo2().uordblks)};
  }
  double live, slots, heapBytes;
};

// Reports how far the footprint moved from `before` to now, and the windows made per second.
void ReportFootprint(benchmark::State& state, const Footprint& before, int count) {
  const Footprint after = Footprint::Now();
  state.counters["live_handles_change"] = after.live - before.live;
  state.counters["table_slots_change"] = after.slots - before.slots;
  state.counters["heap_bytes_change"] = after.heapBytes - before.heapBytes;
  state.counters["windows_per_s"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
}

// A fresh layer with the one-time objects made (the desktop, the system's caption icon), so
// that what stays behind after the timed loop is only what the windows left.
HWND PrepareForm() {
  quenkar::testing::ResetLayer();
  RegisterBenchClass("Plain", Default);
  GetDesktopWindow();
  DestroyWindow(CreateWindowExA(0, "Plain", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                nullptr, nullptr, nullptr));
  return CreateWindowExA(0, "Plain", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                         nullptr, nullptr);
}

// Creates `count` windows and destroys them again; `topLevel` makes pop-ups instead of the
// controls of one form.
void CreateAndDestroy(benchmark::State& state, bool topLevel) {
  const int count = static_cast<int>(state.range(0));
  HWND form = PrepareForm();
  std::vector<HWND> windows(count);
  const Footprint before = Footprint::Now();
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      windows[i] = CreateWindowExA(0, "Plain", "", topLevel ? WS_POPUP : WS_CHILD, i % 100, 0, 20,
                                   10, topLevel ? nullptr : form, nullptr, nullptr, nullptr);
    }
    for (int i = count - 1; i >= 0; --i) DestroyWindow(windows[i]);
  }
  ReportFootprint(state, before, count);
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
  DestroyWindow(PrepareForm());
  const Footprint before = Footprint::Now();
  for (auto _ : state) {
    HWND form = CreateWindowExA(0, "Plain", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                nullptr, nullptr, nullptr);
    for (int i = 0; i < count; ++i)
      CreateWindowExA(0, "Plain", "", WS_CHILD, i % 100, 0, 20, 10, form, nullptr, nullptr,
                      nullptr);
    DestroyWindow(form);
  }
  ReportFootprint(state, before, count + 1);
}
BENCHMARK(DestroyFormWithControls)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
