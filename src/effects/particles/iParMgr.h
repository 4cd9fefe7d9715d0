#pragma once

/// Draws a group's particles as immediate-mode triangles, one function for each render type. The
/// system has set its texture and blend modes by then.

struct xPar;
struct xParCmdTex;
struct xParGroup;
struct xParSys;

void iParMgrInit();

/// This platform has nothing to do once a frame.
inline void iParMgrUpdate(float /*dt*/) {}
inline void iParMgrRender() {}

/// Squares that face the camera.
void iParMgrRenderParSys_Sprite(const xParSys* system, const xParGroup* group);

/// Triangles whose tips are the particles, and whose bases trail five updates behind.
void iParMgrRenderParSys_Streak(const xParSys* system, const xParGroup* group);
void iParMgrRenderParSys_InvStreak(const xParSys* system, const xParGroup* group);

/// Quads of the same length.
void iParMgrRenderParSys_QuadStreak(const xParSys* system, const xParGroup* group);

/// Level squares, turned about the vertical by the first rotation byte.
void iParMgrRenderParSys_Flat(const xParSys* system, const xParGroup* group);

/// Squares that lie level until the three rotation bytes turn them.
void iParMgrRenderParSys_Ground(const xParSys* system, const xParGroup* group);

/// Nothing.
void iParMgrRenderParSys_Static(const xParSys* system, const xParGroup* group);

/// Append one particle's quad to the shared buffer, flushing first when it is full. Without a
/// texture grid the quad shows the whole texture.
void iRenderPushQuadStreak(const xPar* particle, const xParCmdTex* grid);
void iRenderPushFlat(const xPar* particle, const xParCmdTex* grid);
