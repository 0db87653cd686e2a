// CPU time a modal form's loop uses while nothing happens: ShowModal waits 10 s for a timer
// that hides the form. Reported as the counter cpu_ms (the goal: under 10 ms).
#include <benchmark/benchmark.h>
#include <time.h>

#include "platform/testing.h"
#include "window/create_handle.h"
#include "window/form_class.h"
#include "window/modal_form.h"
#include "window/window.h"

namespace quenkar {
namespace {

double CpuMilliseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void BM_ShowModalIdle(benchmark::State& state) {
  testing::ResetLayer();
  testing::SetVirtualClock(false);
  RegisterFormClass(kFormClassName);
  const auto idle = static_cast<UINT>(state.range(0));
  double cpu = 0;
  for (auto _ : state) {
    TForm form;
    SetParent(form, nullptr);
    ::SetTimer(form.Handle, 1, idle, [](HWND window, UINT, UINT_PTR id, DWORD) {
      ::KillTimer(window, id);
      ::ShowWindow(window, SW_HIDE);
    });
    const double before = CpuMilliseconds();
    benchmark::DoNotOptimize(ShowModal(form));
    cpu += CpuMilliseconds() - before;
  }
  state.counters["cpu_ms"] = cpu / double(state.iterations());
}

BENCHMARK(BM_ShowModalIdle)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quenkar
