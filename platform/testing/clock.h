// The layer clock seen by tests: virtual time that a test advances.
#pragma once
