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
    xBase* base_widget = nullptr;  ///< Null when the scene lacks it.
    const zNPCCommon* npc_locker = nullptr;
};

void NPCWidget_Startup();
inline void NPCWidget_Shutdown() {}
void NPCWidget_ScenePostInit();
NPCWidget* NPCWidget_Find(en_NPC_UI_WIDGETS which);
