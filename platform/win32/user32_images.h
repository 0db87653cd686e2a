// user32_images
#pragma once

#include "platform/win32/base.h"
