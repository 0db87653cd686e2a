// The demo's paint in its X11 window on Xvfb against the same paint on the headless screen plus
// one put of its client area into a plain window, in one process: what the window adds to the
// paint should be the put and no more.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/x11/plain_window.h"
#include "demo/demo.h"
#include "platform/display/display.h"
#include "platform/display/x11/open_x11_display.h"
#include "platform/display/x11/x11_presenter.h"
#include "platform/testing.h"
#include "platform/user32/paint/present_damage.h"
#include "platform/user32/windows/window_lookup.h"
#include "tests/e2e/x11_display/xvfb_server.h"
#include "window/form_class.h"
#include "window/window.h"

namespace quenkar {
namespace {

e2e::XvfbServer& Server() {
  static e2e::XvfbServer server("1280x1024x24");
  return server;
}

// Runs what is queued, the display's events included, and hands the damage to the display.
void Settle() {
  for (int round = 0; round < 20; ++round) {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
    layer::PresentDamage();
  }
}

std::unique_ptr<TForm> StartForm() {
  RegisterFormClass(kFormClassName);
  auto form = std::make_unique<TForm>();
  StartDemo(*form);
  Settle();
  return form;
}

void PaintOnce(TForm& form) {
  ::InvalidateRect(form.Handle, nullptr, FALSE);
  ::UpdateWindow(form.Handle);
  layer::PresentDamage();
}

void BM_PaintInTheWindow(benchmark::State& state) {
  std::string error;
  auto display = layer::x11::OpenX11Display(Server().name().c_str(), error);
  if (!display) {
    state.SkipWithError(("no X server: " + error).c_str());
    return;
  }
  layer::ResetProcess(std::move(display));
  auto form = StartForm();
  for (auto _ : state) PaintOnce(*form);
  form.reset();
  testing::ResetLayer();  // the X11 display goes before its server
}

void BM_HeadlessPaintPlusOnePut(benchmark::State& state) {
  std::string error;
  auto connection = layer::x11::Connection::Open(Server().name().c_str(), error);
  if (!connection) {
    state.SkipWithError(("no X server: " + error).c_str());
    return;
  }
  xcb_connection_t* c = connection->get();
  const xcb_window_t window = layer::x11::MapPlainWindow(*connection, 370, 250);
  layer::x11::Presenter presenter(*connection, true);
  std::unique_ptr<layer::x11::SharedImage> shared;

  testing::ResetLayer();
  auto form = StartForm();
  const layer::Window& object = *layer::FindWindowObject(form->Handle);
  RECT client = object.clientRect;
  client = {client.left - object.windowRect.left, client.top - object.windowRect.top,
            client.right - object.windowRect.left, client.bottom - object.windowRect.top};
  for (auto _ : state) {
    PaintOnce(*form);
    presenter.Put(window, {370, 250}, *object.surface, client, shared);
  }
  shared.reset();
  xcb_destroy_window(c, window);
  xcb_flush(c);
}

BENCHMARK(BM_PaintInTheWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessPaintPlusOnePut)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quenkar
