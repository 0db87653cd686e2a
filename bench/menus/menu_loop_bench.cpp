// A drop-down of 20 entries on the headless display: from the call that opens it to its first
// complete frame (created, laid out, painted, presented), and one hot-tracking move across its
// entries (the highlight moved, two entries repainted). And a move of the pointer from one menu
// bar entry to the next while no menu is open (hit test, cursor, the hot entry redrawn).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/testing.h"
#include "platform/user32/paint/present_damage.h"
#include "platform/win32.h"

namespace {

benchmark::State* running = nullptr;
int moves = 0;
RECT entries[20];
HMENU menu = nullptr;

// Opening: the menu's first wait ends it, right after its first frame is presented.
LRESULT CALLBACK OpenOnce(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ENTERIDLE) {
    quenkar::layer::PresentDamage();
    EndMenu();
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Tracking: each wait moves the pointer to the next entry; the time until the loop waits again
// is the move's.
std::chrono::steady_clock::time_point moved;

LRESULT CALLBACK TrackAcross(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_ENTERIDLE) return DefWindowProcA(hwnd, message, wParam, lParam);
  benchmark::State& state = *running;
  if (moves == 0) {
    for (UINT i = 0; i < 20; ++i) GetMenuItemRect(hwnd, menu, i, &entries[i]);
  } else {
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - moved).count());
  }
  if (!state.KeepRunning()) {
    EndMenu();
    return 0;
  }
  const RECT& r = entries[moves++ % 20];
  quenkar::testing::MoveMouse({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  moved = std::chrono::steady_clock::now();
  return 0;
}

HWND Owner(WNDPROC procedure) {
  quenkar::testing::ResetLayer();
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = procedure;
  wc.lpszClassName = "MenuBenchOwner";
  RegisterClassExA(&wc);
  const HWND owner = CreateWindowExA(0, "MenuBenchOwner", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                     0, 400, 300, nullptr, nullptr, nullptr, nullptr);
  menu = CreatePopupMenu();
  for (int i = 0; i < 20; ++i) {
    const std::string text = "Entry &" + std::to_string(i) + "\tCtrl+" + std::to_string(i);
    AppendMenuA(menu, MF_STRING | (i % 5 == 0 ? MF_CHECKED : 0), UINT_PTR(100 + i), text.c_str());
  }
  return owner;
}

void OpenDropDown(benchmark::State& state) {
  const HWND owner = Owner(OpenOnce);
  for (auto _ : state) TrackPopupMenuEx(menu, TPM_RETURNCMD, 50, 40, owner, nullptr);
  DestroyMenu(menu);
}
BENCHMARK(OpenDropDown)->Unit(benchmark::kMicrosecond);

void HotTrackMove(benchmark::State& state) {
  const HWND owner = Owner(TrackAcross);
  running = &state;
  moves = 0;
  TrackPopupMenuEx(menu, TPM_RETURNCMD, 50, 40, owner, nullptr);
  running = nullptr;
  DestroyMenu(menu);
}
BENCHMARK(HotTrackMove)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BarHoverMove(benchmark::State& state) {
  const HWND owner = Owner(DefWindowProcA);
  HMENU bar = CreateMenu();
  for (const char* title : {"&File", "&Edit", "&View", "&Insert", "F&ormat", "&Help"})
    AppendMenuA(bar, MF_STRING, 0, title);
  SetMenu(owner, bar);
  RECT titles[6];
  for (UINT i = 0; i < 6; ++i) GetMenuItemRect(owner, bar, i, &titles[i]);
  MSG msg;
  int next = 0;
  for (auto _ : state) {
    const RECT& r = titles[next++ % 6];
    quenkar::testing::MoveMouse({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  }
  SetMenu(owner, nullptr);
  DestroyMenu(bar);
  DestroyMenu(menu);
}
BENCHMARK(BarHoverMove)->Unit(benchmark::kMicrosecond);

}  // namespace
