/*
 * Evaluates, builds and shifts chained polynomial pieces.
 */
#include "foundation/math/xFuncPiece.h"

#include "platform/base/convert.h"

float xFuncPiece_Eval(xFuncPiece* first, float x, xFuncPiece** used) {
    xFuncPiece* piece = first;
    // The tolerance keeps an `x` that rounding carried just past `end` in its piece.
    while (piece && piece->end < x - 0.00001f) {
        piece = piece->next;
    }
    if (used) {
        *used = piece;
    }
    if (!piece) {
        return 0.0f;
    }

    float value = piece->coef[piece->order];
    for (s32 power = piece->order - 1; power >= 0; --power) {
        value = value * x + piece->coef[power];
    }
    return value;
}

void xFuncPiece_EndPoints(xFuncPiece* piece, float x0, float x1, float y0, float y1) {
    piece->end = x1 - x0;
    piece->order = 1;
    piece->coef[0] = y0;
    piece->coef[1] = divideOr(y1 - y0, x1 - x0, 0.0f);
    // The line was built with x0 at 0. From (2, 1) to (4, 5) it is 1 + 2x, and the shift makes it
    // -3 + 2x with `end` 4.
    xFuncPiece_ShiftPiece(piece, piece, -x0);
}

void xFuncPiece_ShiftPiece(xFuncPiece* shifted, const xFuncPiece* source, float shift) {
    const s32 order = source->order;
    for (s32 power = 0; power <= order; ++power) {
        shifted->coef[power] = source->coef[power];
    }
    // Repeated Horner steps expand the powers in place: x^2 shifted by 3 becomes 9 + 6x + x^2.
    // `next` is left alone.
    for (s32 lowest = order - 1; lowest >= 0; --lowest) {
        for (s32 power = lowest; power < order; ++power) {
            shifted->coef[power] += shift * shifted->coef[power + 1];
        }
    }
    shifted->order = order;
    shifted->end = source->end - shift;
}
