// gdi32_text
#pragma once

#include "platform/win32/base.h"
