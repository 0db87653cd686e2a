// The demo's paint in its X11 window on Xvfb against the same paint on the headless screen plus
// one copy of its client area into a shared-memory segment and its put into a plain window, in
// one process: what the window adds to the paint should be the put and no more.
#include <benchmark/benchmark.h>

#include <algorithm>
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

void CopyArea(const layer::Surface& from, const RECT& area, layer::Surface& to) {
  if (layer::LentPixels* lent = to.pixels.lent()) lent->FinishReads();
  const int width = std::min<int>({area.right, from.width, to.width}) - area.left;
  const int bottom = std::min<int>({area.bottom, from.height, to.height});
  for (int y = area.top; y < bottom; ++y) {
    std::copy_n(from.Row(y) + area.left, width, to.Row(y) + area.left);
  }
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
  const std::shared_ptr<layer::x11::SharedImage> shared = presenter.Segment({370, 250}, nullptr);
  layer::Surface shown;
  shown.Resize(370, 250, shared);

  testing::ResetLayer();
  auto form = StartForm();
  const layer::Window& object = *layer::FindWindowObject(form->Handle);
  RECT client = object.clientRect;
  client = {client.left - object.windowRect.left, client.top - object.windowRect.top,
            client.right - object.windowRect.left, client.bottom - object.windowRect.top};
  for (auto _ : state) {
    PaintOnce(*form);
    CopyArea(*object.surface, client, shown);
    presenter.Put(window, {370, 250}, shown, client, shared.get());
  }
  if (shared) shared->Disown();
  xcb_destroy_window(c, window);
  xcb_flush(c);
}

BENCHMARK(BM_PaintInTheWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessPaintPlusOnePut)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quenkar
