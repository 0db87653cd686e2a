// user32_windows
#pragma once

#include "platform/win32/base.h"
