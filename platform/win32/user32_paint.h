// user32_paint
#pragma once

#include "platform/win32/base.h"
