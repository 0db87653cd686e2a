// A pen value object: owns one GDI pen that always matches its colour, style and width.
#pragma once

#include <cstdint>

#include "platform/win32.h"

namespace quenkar {

struct TPen {
  TPen(std::int32_t style, COLORREF color, std::int32_t width);
  ~TPen();
  TPen(const TPen&) = delete;
  TPen& operator=(const TPen& source);  // Assign

  std::int32_t Mode = 0;  // R2_ mix mode, applied by the canvas while it draws
  COLORREF Color = 0;
  std::int32_t Style = 0;
  std::int32_t Width = 0;
  HPEN Handle = nullptr;
};

std::int32_t Mode(const TPen& pen);
void SetMode(TPen& pen, std::int32_t mode);
COLORREF Color(const TPen& pen);
void SetColor(TPen& pen, COLORREF color);
std::int32_t Style(const TPen& pen);
void SetStyle(TPen& pen, std::int32_t style);
std::int32_t Width(const TPen& pen);
void SetWidth(TPen& pen, std::int32_t width);

HPEN Rebuild(TPen& pen);
// Takes the attributes of a pen it does not own; that pen stays untouched.
void AssignHandle(TPen& pen, HPEN source);
void Assign(TPen& pen, const TPen& source);

}  // namespace quenkar
