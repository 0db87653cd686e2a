// Family header of LoadImageA's pieces in this folder: bytes from a file (image_file.cpp), and
// each image type from its bytes (bitmap_load.cpp, icon_load.cpp).
#pragma once

#include <optional>
#include <vector>

#include "platform/formats/byte_reader.h"
#include "platform/formats/decoded_image.h"
#include "platform/win32/base.h"

namespace quenkar::layer {

// The bytes of the file `name` (backslashes taken as separators); nothing when it is missing,
// not a regular file, or larger than any image the readers accept.
std::optional<std::vector<std::byte>> ReadImageFile(LPCSTR name);

// The colour-table changes LR_LOADMAP3DCOLORS and LR_LOADTRANSPARENT make.
PaletteEditor LoadPaletteEditor(UINT flags);

// A bitmap from a .bmp file or a packed DIB, sized and coloured as the LR_ flags say.
HBITMAP LoadBitmapImage(ByteSpan bytes, bool packed, int cx, int cy, UINT flags);

// An icon or cursor from an .ico or .cur file.
HICON LoadIconFile(ByteSpan file, bool isIcon, int cx, int cy, UINT flags);

// An icon or cursor from the module's RT_GROUP_ICON or RT_GROUP_CURSOR resource `name`.
HICON LoadIconResource(HINSTANCE module, LPCSTR name, bool isIcon, int cx, int cy, UINT flags);

}  // namespace quenkar::layer
