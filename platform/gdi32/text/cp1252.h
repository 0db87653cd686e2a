// Windows-1252, the ANSI code page of the layer's text functions.
#pragma once

namespace quenkar::layer {

// The Unicode character of one Windows-1252 byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value, as Windows does.
char32_t Cp1252ToUnicode(unsigned char byte);

}  // namespace quenkar::layer
