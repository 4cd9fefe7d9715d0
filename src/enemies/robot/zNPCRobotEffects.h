#pragma once

/// The particles that robots share: damage smoke and sparks, teleport sparkles, the wake, the
/// hammer's exhaust and the tube's steam. An emitter that the scene lacks stays null, and what
/// would use it does nothing.

#include "platform/base/vectors.h"

enum class RobotEffect { Smoke, Spark, Teleport, Wake, Exhaust, Steam, Count };

/// Finds the emitters by name, at every scene post-init.
void ROBO_InitEffects();
/// The emitters go with the scene, and the settings keep nothing of it: nothing to undo.
inline void ROBO_KillEffects() {}
/// One burst of the effect for `dt`, at `pos` and with `velocity` where its settings take them.
void robotEmit(RobotEffect effect, float dt, const xVec3& pos, const xVec3& velocity);

/// The tube's burst of confetti and bubbles.
void zNPCRobot_TubeConfetti(const xVec3& pos);
