#include "platform/gdi32/text/freetype.h"

namespace quenkar::layer {

std::shared_ptr<FreeTypeLibrary> FreeTypeLibrary::Create() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return nullptr;
  return std::shared_ptr<FreeTypeLibrary>(new FreeTypeLibrary(library));
}

FreeTypeLibrary::~FreeTypeLibrary() {
  FT_Done_FreeType(library_);
}

std::shared_ptr<FontFile> FontFile::Open(std::shared_ptr<FreeTypeLibrary> library,
                                         const std::string& path, int index) {
  if (!library) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(library->Get(), path.c_str(), index, &face) != 0) return nullptr;
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  return std::shared_ptr<FontFile>(new FontFile(std::move(library), face));
}

FontFile::~FontFile() {
  FT_Done_Face(face_);
}

}  // namespace quenkar::layer
