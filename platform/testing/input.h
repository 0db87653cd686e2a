// Injecting mouse and keyboard input through the path a display uses.
#pragma once
