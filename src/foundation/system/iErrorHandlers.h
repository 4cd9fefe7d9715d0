#pragma once

/// What runs when the processor traps.

#include "platform/console/os.h"

/// Reports the faults, and goes on after the instruction that raised them.
void FloatingPointErrorHandler(OSError error, OSContext* context);

/// Only keeps its arguments, for a debugger to look at.
void MemoryProtectionErrorHandler(OSError error, OSContext* context);
