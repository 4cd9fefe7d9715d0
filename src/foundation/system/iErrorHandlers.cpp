/*
 * Handles two kinds of processor trap in opposite ways. A floating-point fault is written out as
 * text, from tables that pair each flag with its message, and the program then continues. A
 * protection fault prints nothing and leaves its details in two file-level variables.
 */
#include "foundation/system/iErrorHandlers.h"

#include <utility>

namespace {

constexpr u32 instructionSize = 4;

constexpr std::pair<InvalidCause, const char*> invalidCauses[] = {
    {InvalidCause::SignallingNaN, "SNaN\n"},
    {InvalidCause::InfinityMinusInfinity, "Infinity - Infinity\n"},
    {InvalidCause::InfinityOverInfinity, "Infinity / Infinity\n"},
    {InvalidCause::ZeroOverZero, "0 / 0\n"},
    {InvalidCause::InfinityTimesZero, "Infinity * 0\n"},
    {InvalidCause::Compare, "Invalid compare\n"},
    {InvalidCause::SoftwareRequest, "Software request\n"},
    {InvalidCause::SquareRoot, "Invalid square root\n"},
    {InvalidCause::IntegerConvert, "Invalid integer convert\n"},
};

constexpr std::pair<FloatFault, const char*> otherFaults[] = {
    {FloatFault::Overflow, "FPE: Overflow\n"},
    {FloatFault::Underflow, "FPE: Underflow\n"},
    {FloatFault::ZeroDivide, "FPE: Zero division\n"},
    {FloatFault::Inexact, "FPE: Inexact result\n"},
};

OSError lastProtectionError;
OSContext* lastProtectionContext = nullptr;

void reportEach(auto raised, const auto& texts) {
    for (const auto& [flag, text] : texts) {
        if (raised.has(flag)) {
            OSReport("%s", text);
        }
    }
}

}  // namespace

void FloatingPointErrorHandler(OSError, OSContext* context) {
    // A fault can be raised without its trap being enabled; such faults are masked out here and
    // not reported.
    const Flags<FloatFault> faults = context->raisedFaults & context->enabledFaults;
    if (faults.has(FloatFault::Invalid)) {
        OSReport("FPE: Invalid operation: ");
        reportEach(context->invalidCauses, invalidCauses);
    }
    reportEach(faults, otherFaults);
    // Returning to the same address would run the faulting instruction again and trap again. A
    // fault at 0x1000 resumes at 0x1004.
    context->programCounter += instructionSize;
}

void MemoryProtectionErrorHandler(OSError error, OSContext* context) {
    lastProtectionError = error;
    // This keeps the pointer, not a copy, so the registers can be read through it only while the
    // context itself exists.
    lastProtectionContext = context;
}
