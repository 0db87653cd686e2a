// The demonstration program: one form, widened, captioned and centred when it is created,
// painted in 256 colour bands, and asking before it closes.
#pragma once

#include <cstdint>

#include "platform/win32.h"
#include "window/window.h"

namespace quenkar {

// The colour of band i: palette entry 0 for the top band, then cyan down to blue.
COLORREF BandColor(std::int32_t band);

void Form1Create(TForm& form);
void Form1Paint(TForm& form, HDC dc);
void Form1Close(TForm& form, std::int32_t& action);

// Fills the form's slots, creates its window and shows it.
void StartDemo(TForm& form);
// StartDemo, then the message loop; the exit status once the loop ends.
int RunDemo(TForm& form);

}  // namespace quenkar
