// user32_menus
#pragma once

#include "platform/win32/base.h"
