// The icon object: icons and cursors are one kind. It keeps its own pixel planes rather than
// bitmap handles, so that no GDI call can delete what an icon still draws with.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/handle_table.h"
#include "platform/core/surface.h"
#include "platform/formats/decoded_image.h"
#include "platform/win32/user32_images.h"

namespace quenkar::layer {

struct IconObject : HandleObject {
  static constexpr HandleKind kKind = HandleKind::Icon;

  bool isIcon = true;
  int width = 0;
  int height = 0;
  POINT hotSpot{0, 0};
  // Colour image, 0xAARRGGBB; empty for monochrome icons. `alpha` says whether drawing blends.
  Surface color;
  bool alpha = false;
  // 0x000000 or 0xFFFFFF a pixel: `height` rows for colour icons, 2 x `height` for monochrome
  // ones (AND mask on top, XOR mask below).
  Surface mask;
  bool shared = false;  // system images and shared loads outlive DestroyIcon

  bool Monochrome() const { return color.pixels.empty(); }
  // The AND bit and, for monochrome icons, the XOR bit of pixel (x, y).
  bool AndBit(int x, int y) const { return mask.Row(y)[x] != 0; }
  bool XorBit(int x, int y) const { return mask.Row(y + height)[x] != 0; }
};

// The live icon or cursor named by `h`, or null.
IconObject* FindIcon(HICON h);

// Puts an icon in the handle table; null when the table is full.
HICON AddIcon(std::unique_ptr<IconObject> icon);

// An icon (`isIcon`, hot spot at the centre) or a cursor (the decoded hot spot).
std::unique_ptr<IconObject> IconFromDecoded(const DecodedIcon& decoded, bool isIcon);

// A copy of `icon` scaled to width x height (nearest pixel), never shared.
std::unique_ptr<IconObject> ScaledIconCopy(const IconObject& icon, int width, int height);

// The pixels a display shows for an icon or cursor (0x00RRGGBB) and which of them are opaque.
void IconDisplayImage(const IconObject& icon, Surface& image, std::vector<bool>& opaque);

// Turns a colour icon into a monochrome one, each colour to the nearer of black and white.
void MakeMonochrome(IconObject& icon);

}  // namespace quenkar::layer
