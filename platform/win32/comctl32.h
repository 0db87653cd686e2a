// comctl32
#pragma once

#include "platform/win32/base.h"
