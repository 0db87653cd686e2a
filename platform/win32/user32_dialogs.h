// user32_dialogs
#pragma once

#include "platform/win32/base.h"
