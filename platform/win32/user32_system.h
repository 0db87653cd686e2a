// user32_system
#pragma once

#include "platform/win32/base.h"
