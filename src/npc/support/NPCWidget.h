#pragma once

struct xBase;
struct zNPCCommon;

enum class en_NPC_UI_WIDGETS { Talk, Count };

/// An object of the interface that one NPC at a time may put on the screen.
class NPCWidget {
public:
    void Init(en_NPC_UI_WIDGETS which);

    bool IsLocked() const { return npc_locker != nullptr; }
    bool NPCIsTheLocker(const zNPCCommon* npc) const { return IsLocked() && npc_locker == npc; }
    bool IsVisible() const;

    // All of these are false, and do nothing, when it is not that NPC's to use.

    bool Lock(const zNPCCommon* npc);
    bool Unlock(const zNPCCommon* npc);
    /// Takes the lock too, unless forced.
    bool On(const zNPCCommon* npc, bool force = false);
    bool Off(const zNPCCommon* npc, bool force = false);

private:
    en_NPC_UI_WIDGETS idx_widget = en_NPC_UI_WIDGETS::Talk;
    xBase* base_widget = nullptr;  ///< Null when the scene lacks it.
    const zNPCCommon* npc_locker = nullptr;
};

void NPCWidget_Startup();
// A widget holds nothing that a scene's start, reset or end must undo: its scene object is found
// again at each post-init, and its lock goes with it.
inline void NPCWidget_Shutdown() {}
inline void NPCWidget_ScenePrepare() {}
void NPCWidget_ScenePostInit();
inline void NPCWidget_SceneReset() {}
inline void NPCWidget_SceneFinish() {}
NPCWidget* NPCWidget_Find(en_NPC_UI_WIDGETS which);
