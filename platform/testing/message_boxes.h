// Answering message boxes and reading what they showed.
#pragma once
