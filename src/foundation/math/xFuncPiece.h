#pragma once

#include "platform/base/types.h"

/// One polynomial of a piecewise function. Pieces are chained by rising `end`; each covers the
/// range from the end of the one before it to its own.
struct xFuncPiece {
    float coef[5] = {};  ///< Entry i multiplies x^i, where x is absolute, not within the piece.
    float end = 0.0f;
    s32 order = 0;
    xFuncPiece* next = nullptr;
};

/// The value at `x`, or 0 past the last piece. `used` receives the piece that gave it, or null.
float xFuncPiece_Eval(xFuncPiece* first, float x, xFuncPiece** used = nullptr);

/// Makes the straight piece from (x0, y0) to (x1, y1).
void xFuncPiece_EndPoints(xFuncPiece* piece, float x0, float x1, float y0, float y1);

/// Makes shifted(x) = source(x + shift). The two may be the same piece.
void xFuncPiece_ShiftPiece(xFuncPiece* shifted, const xFuncPiece* source, float shift);
