// Reading pixels of the screen or a window, and saving them as BMP files for inspection.
#pragma once
