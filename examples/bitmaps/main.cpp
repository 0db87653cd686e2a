// Bitmaps: a picture drawn once into a bitmap in memory, then put on the form opaque and through
// its mask, and an image list of two such pictures drawn by index. The bitmaps' magenta is their
// transparent colour.
#include <cstdint>

#include "application/application.h"
#include "graphics/bitmap.h"
#include "graphics/brush.h"
#include "graphics/canvas.h"
#include "graphics/image_list.h"
#include "window/create_handle.h"
#include "window/form_class.h"
#include "window/form_properties.h"
#include "window/window.h"
#include "window/window_properties.h"

using namespace quenkar;

namespace {

const ATOM kFormClass = RegisterFormClass(kFormClassName);

constexpr std::int32_t kSize = 32;
constexpr COLORREF kTransparent = RGB(0xFF, 0x00, 0xFF);
constexpr COLORREF kBackground = RGB(0x40, 0x80, 0x40);

// A face on a magenta square, drawn with plain GDI into a bitmap of the screen's format. The
// caller owns the bitmap returned.
HBITMAP DrawFace(COLORREF color) {
  HDC screen = ::GetDC(nullptr);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, kSize, kSize);
  HDC dc = ::CreateCompatibleDC(screen);
  ::ReleaseDC(nullptr, screen);
  HGDIOBJ previousBitmap = ::SelectObject(dc, bitmap);

  HBRUSH transparent = ::CreateSolidBrush(kTransparent);
  const RECT all{0, 0, kSize, kSize};
  ::FillRect(dc, &all, transparent);
  HBRUSH face = ::CreateSolidBrush(color);
  HGDIOBJ previousBrush = ::SelectObject(dc, face);
  ::Ellipse(dc, 2, 2, kSize - 2, kSize - 2);
  ::SelectObject(dc, ::GetStockObject(BLACK_BRUSH));
  ::Ellipse(dc, 9, 9, 14, 14);
  ::Ellipse(dc, 18, 9, 23, 14);
  ::SelectObject(dc, previousBrush);

  ::SelectObject(dc, previousBitmap);
  ::DeleteDC(dc);
  ::DeleteObject(face);
  ::DeleteObject(transparent);
  return bitmap;
}

struct Pictures {
  TForm form;
  TBitmap face;  // owns a copy of the bitmap drawn, and the mask made from it
  TImageList faces;
};

// The list's images are the face's size; each goes in through its magenta, which the list's
// background, CLR_NONE, leaves showing what was under it.
void LoadFaces(TImageList& faces, TBitmap& face) {
  SetWidth(faces, kSize);
  SetHeight(faces, kSize);
  AddMasked(faces, face, kTransparent);
  HBITMAP blue = DrawFace(RGB(0x40, 0x90, 0xFF));
  TBitmap second;
  AssignHandle(second, blue);
  ::DeleteObject(blue);
  AddMasked(faces, second, kTransparent);
}

void LoadPictures(Pictures& pictures) {
  // AssignHandle copies: the bitmap drawn is ours to delete. The transparent colour is the
  // top-left pixel's, and the mask is built from it.
  HBITMAP yellow = DrawFace(RGB(0xFF, 0xD0, 0x20));
  AssignHandle(pictures.face, yellow);
  ::DeleteObject(yellow);
  LoadFaces(pictures.faces, pictures.face);
}

void Paint(Pictures& pictures, HDC dc) {
  TCanvas& canvas = pictures.form.Canvas;
  SetColor(canvas.Brush, kBackground);
  FillRect(canvas, RECT{0, 0, ClientWidth(pictures.form), ClientHeight(pictures.form)});
  Draw(canvas, 20, 20, pictures.face);  // every pixel: building the mask made the magenta black
  DrawTransparent(canvas, 80, 20, pictures.face);  // the background shows through
  Draw(pictures.faces, 0, dc, 140, 20);
  Draw(pictures.faces, 1, dc, 200, 20);
}

}  // namespace

int main() {
  Pictures pictures;
  TForm& form = pictures.form;
  SetCaption(form, "Bitmaps");
  SetWidth(form, 300);
  SetHeight(form, 140);
  SetPosition(form, kPositionCenter);
  form.OnPaint = [&](TForm&, HDC dc) { Paint(pictures, dc); };
  form.OnClose = [](TForm&, std::int32_t&) { ::PostQuitMessage(0); };
  SetParent(form, nullptr);
  LoadPictures(pictures);
  SetVisible(form, TRUE);
  return Run(Application);
}
