#include "platform/gdi32/text/freetype.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quenkar::layer {

// FreeType reads the file through this stream rather than mapping it: it keeps the tables it
// needs and reads a glyph's outline as it loads it, instead of faulting in the file around every
// page it touches. Small reads come from two blocks kept of the file, the one read last and the
// one before: loading a glyph reads its metrics in one table and its outline in another.
struct FontStream {
  FT_StreamRec stream{};  // first: FreeType's pointer to it is a pointer to the whole
  static constexpr unsigned long kBlock = 2048;
  struct Block {
    unsigned long start = 0;
    unsigned long length = 0;
    unsigned char bytes[kBlock];
  };
  Block blocks[2];
  int last = 0;  // the block read last
};

namespace {

unsigned long ReadFully(int fd, unsigned long offset, unsigned char* buffer, unsigned long count) {
  unsigned long done = 0;
  while (done < count) {
    const ssize_t got = pread(fd, buffer + done, count - done, off_t(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<unsigned long>(got);
  }
  return done;
}

// A read of no bytes is a seek; it fails past the end.
unsigned long ReadFont(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                       unsigned long count) {
  if (count == 0) return offset > stream->size ? 1 : 0;
  FontStream& file = *reinterpret_cast<FontStream*>(stream);
  const int fd = int(stream->descriptor.value);
  if (count > FontStream::kBlock / 2) return ReadFully(fd, offset, buffer, count);
  unsigned long done = 0;
  while (done < count) {
    const unsigned long at = offset + done;
    const auto holds = [at](const FontStream::Block& b) {
      return at >= b.start && at < b.start + b.length;
    };
    if (!holds(file.blocks[file.last])) {
      file.last ^= 1;
      FontStream::Block& b = file.blocks[file.last];
      if (!holds(b)) {
        b.start = at / FontStream::kBlock * FontStream::kBlock;
        b.length = ReadFully(fd, b.start, b.bytes, FontStream::kBlock);
        if (!holds(b)) break;
      }
    }
    const FontStream::Block& b = file.blocks[file.last];
    const unsigned long n = std::min(count - done, b.start + b.length - at);
    std::memcpy(buffer + done, b.bytes + (at - b.start), n);
    done += n;
  }
  return done;
}

void CloseFont(FT_Stream stream) {
  if (stream->descriptor.value >= 0) close(int(stream->descriptor.value));
  stream->descriptor.value = -1;
}

}  // namespace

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
  auto file = std::make_unique<FontStream>();
  FT_Stream stream = &file->stream;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info;
  if (fd < 0) return nullptr;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return nullptr;
  }
  stream->size = (unsigned long)info.st_size;
  stream->descriptor.value = fd;
  stream->read = ReadFont;
  stream->close = CloseFont;  // FreeType closes the file with the face
  FT_Open_Args args{};
  args.flags = FT_OPEN_STREAM;
  args.stream = stream;
  FT_Face face = nullptr;
  if (FT_Open_Face(library->Get(), &args, index, &face) != 0) {
    CloseFont(stream);  // unless it did already
    return nullptr;
  }
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  return std::shared_ptr<FontFile>(new FontFile(std::move(library), std::move(file), face));
}

FontFile::FontFile(std::shared_ptr<FreeTypeLibrary> library, std::unique_ptr<FontStream> stream,
                   FT_Face face)
    : library_(std::move(library)), stream_(std::move(stream)), face_(face) {}

FontFile::~FontFile() {
  FT_Done_Face(face_);
}

}  // namespace quenkar::layer
