#pragma once

#include "npc/brain/xFactory.h"

class xPsyche;

/// Owns the goal factory and the pool of brains, for the whole run.
class xBehaveMgr : public VrzMemData {
public:
    void Startup(s32 psycheCapacity, s32 goalTypeCapacity);
    ~xBehaveMgr();

    xFactory* GetFactory() const { return goalFactory; }

    /// An empty brain, for the rest of the scene. A scene that needs too many stops the program.
    xPsyche* Subscribe(xBase* owner);
    /// At the end of the scene. Destroys the brain's goals.
    void UnSubscribe(xPsyche* psyche);

    void ScenePrepare() {}
    void SceneReset();
    void SceneFinish();

private:
    void RegBuiltIn();

    xFactory* goalFactory = nullptr;
    xPsyche* psypool = nullptr;
    st_XORDEREDARRAY<xPsyche> psylist;  ///< Those handed out in this scene.
};

/// Counted.
void xBehaveMgr_Startup();
void xBehaveMgr_Shutdown();

xBehaveMgr* xBehaveMgr_GetSelf();
xFactory* xBehaveMgr_GoalFactory();
void xBehaveMgr_ScenePrepare();
void xBehaveMgr_SceneReset();
void xBehaveMgr_SceneFinish();
