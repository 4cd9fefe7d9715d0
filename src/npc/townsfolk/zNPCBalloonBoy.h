#pragma once

/// A small fish who floats through a level hanging from a balloon, which is a platform of the
/// level. Knocked off it, he falls, lands and weeps, and then is a fish like any other. Below the
/// balloon he casts a round shadow.

#include "npc/townsfolk/zNPCFish.h"

struct NPCSysEvent;
struct RwRaster;
struct xShadowCache;

/// The balloon's own animations, by the number that `PlatAnimSet` takes.
enum class BalloonAnim { Move, Hit };

struct zNPCBalloonBoy : zNPCFish {
    /// Of the texture "shadow_balloons", shared by all.
    static RwRaster* rast_shadBalloon;

    xEnt* ent_platform = nullptr;       ///< The balloon that carries him, if any.
    /// Lent from the pool while he is near the camera. The pool takes all back at a reset and
    /// before each scene, so he lets go of it then without giving it back.
    xShadowCache* shadcache = nullptr;

    using zNPCFish::zNPCFish;

    void Init(xEntAsset* entAsset) override;
    void Reset() override;
    void Render() override;
    void SelfSetup() override;
    u32 AnimPick(GoalId goal, GoalSpot spot, xGoal* asker) override;
    bool FolkHandleMail(NPCMsg* msg) override;

    void AddBallooning(xPsyche* psyche);
    void PlatShadRend();
    /// Whether the event was taken.
    bool ParseSysEvent(NPCSysEvent* event);
    void PlatAnimSet(BalloonAnim which);
    /// The balloon keeps its own time.
    void PlatAnimSync() {}
    bool IAmBallooning() const;
};
