// Ownership of FreeType's library and opened faces. A face keeps its library alive, so the order
// in which the layer's state is torn down does not matter.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>

namespace quenkar::layer {

class FreeTypeLibrary {
 public:
  // Null when FreeType cannot start.
  static std::shared_ptr<FreeTypeLibrary> Create();
  ~FreeTypeLibrary();
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

  FT_Library Get() const { return library_; }

 private:
  explicit FreeTypeLibrary(FT_Library library) : library_(library) {}
  FT_Library library_;
};

struct FontStream;

// One face of a font file, shared by every size realised from it (each size is an FT_Size).
class FontFile {
 public:
  // Null when the file cannot be opened or is not a scalable face.
  static std::shared_ptr<FontFile> Open(std::shared_ptr<FreeTypeLibrary> library,
                                        const std::string& path, int index);
  ~FontFile();
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;

  FT_Face Face() const { return face_; }

 private:
  FontFile(std::shared_ptr<FreeTypeLibrary> library, std::unique_ptr<FontStream> stream,
           FT_Face face);
  std::shared_ptr<FreeTypeLibrary> library_;
  std::unique_ptr<FontStream> stream_;  // the face reads through it until it is done
  FT_Face face_;
};

}  // namespace quenkar::layer
