// user32_input
#pragma once

#include "platform/win32/base.h"
