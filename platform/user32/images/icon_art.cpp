// The system icons, drawn in the classic style: 32 x 32, colour with a mask.
#include "platform/user32/images/image_art.h"
#include "platform/win32/user32_images.h"

namespace quenkar::layer {
namespace {

// Colours are 0xRRGGBB, with red in the high byte, unlike a COLORREF.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kDarkRed = 0x800000;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kNavy = 0x000080;
constexpr std::uint32_t kGrey = 0xC0C0C0;

// Later shapes cover earlier ones: the white area sits one pixel inside the black one, which
// leaves a thin frame, and the title bar is painted over the white.
ImageArt Application() {
  ImageArt art;
  art.Rect(2, 4, 30, 28, kBlack);
  art.Rect(3, 5, 29, 27, kWhite);
  art.Rect(3, 5, 29, 9, kNavy);
  art.Rect(25, 6, 28, 8, kGrey);
  return art;
}

ImageArt Error() {
  ImageArt art;
  // Radius 14 under radius 13 leaves a dark rim one pixel wide.
  art.Disc(16, 16, 14, kDarkRed);
  art.Disc(16, 16, 13, kRed);
  art.Line(10.5, 10.5, 21.5, 21.5, 3.2, kWhite);
  art.Line(21.5, 10.5, 10.5, 21.5, 3.2, kWhite);
  return art;
}

ImageArt Warning() {
  ImageArt art;
  art.Polygon({{16, 1}, {31, 29}, {1, 29}}, kBlack);
  art.Polygon({{16, 3.5}, {29, 28}, {3, 28}}, kYellow);
  // Each part of the exclamation mark is a narrow rectangle crossed by a wider, shorter one, which
  // takes off the corners.
  art.Rect(15, 10, 17, 21, kBlack);
  art.Rect(14, 11, 18, 17, kBlack);
  art.Rect(15, 23, 17, 26, kBlack);
  art.Rect(14, 24, 18, 25, kBlack);
  return art;
}

// A white speech bubble, its tail at the lower left.
ImageArt Bubble() {
  ImageArt art;
  // Both black shapes must come before both white ones. The white tail starts inside the white
  // disc and cuts through the black rim, so tail and bubble share one interior; a black disc
  // painted later would close that opening.
  art.Polygon({{7, 20}, {13, 25}, {4, 31}}, kBlack);
  art.Disc(16, 14, 13, kBlack);
  art.Polygon({{8, 21}, {12, 24}, {6, 28}}, kWhite);
  art.Disc(16, 14, 12, kWhite);
  return art;
}

ImageArt Information() {
  ImageArt art = Bubble();
  // Dot, stem, left serif and foot of the letter i.
  art.Rect(15, 6, 18, 9, kBlue);
  art.Rect(15, 11, 18, 21, kBlue);
  art.Rect(13, 11, 15, 13, kBlue);
  art.Rect(13, 20, 20, 22, kBlue);
  return art;
}

ImageArt Question() {
  ImageArt art = Bubble();
  // Nine columns by eleven rows from (11, 5), so the mark is centred on the bubble's middle
  // column.
  art.Pattern(11, 5,
              {"..#####..", ".##...##.", "###...###", "###...###", ".....###.", "....###..",
               "...###...", "...###...", ".........", "...###...", "...###..."},
              kBlue);
  return art;
}

ImageArt Shield() {
  ImageArt art;
  // The black shape shows as a border around four quarters in alternating colours. The lower two
  // are triangles that meet at (16, 28.5), just above the black tip at y = 30.
  art.Polygon({{4, 3}, {28, 3}, {28, 15}, {16, 30}, {4, 15}}, kBlack);
  art.Polygon({{5, 4}, {16, 4}, {16, 16}, {5, 16}}, kBlue);
  art.Polygon({{16, 4}, {27, 4}, {27, 16}, {16, 16}}, kYellow);
  art.Polygon({{5, 16}, {16, 16}, {16, 28.5}}, kYellow);
  art.Polygon({{16, 16}, {27, 16}, {16, 28.5}}, kBlue);
  return art;
}

}  // namespace

// The numbers overlap those of the system cursors but name other pictures: 32513 is the error icon
// here and the I-beam there. An unknown id gives null.
std::unique_ptr<IconObject> DrawSystemIcon(WORD id) {
  ImageArt art;
  switch (id) {
    case 32512:  // IDI_APPLICATION
    case 32517:  // IDI_WINLOGO
      art = Application();
      break;
    case 32513:  // IDI_ERROR
      art = Error();
      break;
    case 32514:  // IDI_QUESTION
      art = Question();
      break;
    case 32515:  // IDI_WARNING
      art = Warning();
      break;
    case 32516:  // IDI_INFORMATION
      art = Information();
      break;
    case 32518:  // IDI_SHIELD
      art = Shield();
      break;
    default:
      return nullptr;
  }
  // The icons have no point of their own to aim with, so the hot spot is the centre.
  return art.Finish(true, POINT{ImageArt::kSize / 2, ImageArt::kSize / 2});
}

}  // namespace quenkar::layer
