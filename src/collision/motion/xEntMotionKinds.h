#pragma once

/// The two larger kinds of motion, which xEntMotion.cpp hands on to files of their own.

#include "collision/motion/xEntMotion.h"

/// A time this short counts as none.
inline constexpr float shortestMotionTime = 0.00001f;

void xEntMPReset(xEntMotion* motion, xScene* scene);
void xEntMPMove(xEntMotion* motion, xScene* scene, float dt, xEntFrame* frame);

void xEntMechInit(xEntMotion* motion);
void xEntMechReset(xEntMotion* motion);
void xEntMechMove(xEntMotion* motion, xScene* scene, float dt, xEntFrame* frame);
