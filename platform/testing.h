// The layer's test window: extensions of ours that Windows lacks, for tests only.
#pragma once

#include "platform/testing/clock.h"
#include "platform/testing/environment.h"
#include "platform/testing/input.h"
#include "platform/testing/journal.h"
#include "platform/testing/menus.h"
#include "platform/testing/message_boxes.h"
#include "platform/testing/module.h"
#include "platform/testing/pixels.h"
