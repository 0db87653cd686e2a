// A brush value object: owns one GDI brush that always matches its colour, style and hatch.
#pragma once

#include <cstdint>

#include "platform/win32.h"

namespace quenkar {

struct TBrush {
  TBrush(std::uint32_t style, COLORREF color, std::int32_t hatch);
  ~TBrush();
  TBrush(const TBrush&) = delete;
  TBrush& operator=(const TBrush& source);  // Assign

  COLORREF Color = 0;
  std::uint32_t Style = 0;
  std::int32_t Hatch = 0;
  HBRUSH Handle = nullptr;
};

COLORREF Color(const TBrush& brush);
void SetColor(TBrush& brush, COLORREF color);
std::uint32_t Style(const TBrush& brush);
void SetStyle(TBrush& brush, std::uint32_t style);
std::int32_t Hatch(const TBrush& brush);
void SetHatch(TBrush& brush, std::int32_t hatch);

HBRUSH Rebuild(TBrush& brush);
// Takes the attributes of a brush it does not own; that brush stays untouched.
void AssignHandle(TBrush& brush, HBRUSH source);
void Assign(TBrush& brush, const TBrush& source);

}  // namespace quenkar
