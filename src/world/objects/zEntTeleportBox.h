#pragma once

/// One of a pair of boxes: the player jumps into either and is thrown out of the other. A box opens
/// for good when he first comes near, and a pair works once both are open. Its animations set the
/// pace of the journey, and the update acts on the stages that they announce.

#include "foundation/math/shapes.h"
#include "world/entity/zEnt.h"
#include "world/objects/travelAssets.h"

/// The model of a box that the scene does not give one.
inline constexpr const char* teleportBoxModelName = "teleportation_box_bind";

/// The first two happen at the box that is entered, the others at its partner.
enum class TeleportStage : u32 { None, JumpingIn, Teleporting, Arrived, Ejected };

/// Each is used up by the animation transition that waits for it.
enum class TeleportCue : u8 {
    JumpIn = 0x1,
    JumpOut = 0x2,
    JumpOutFinished = 0x4,
    JumpInFinished = 0x8,
};

struct _zEntTeleportBox : zEnt {
    static constexpr BaseType kind = BaseType::TeleportBox;

    const teleport_asset* teleportAsset = nullptr;
    _zEntTeleportBox* partner = nullptr;
    bool open = false;
    TeleportStage stage = TeleportStage::None;
    TeleportStage previousStage = TeleportStage::None;
    Flags<TeleportCue> cues;

    xBox triggers[2];  ///< A shaft above its middle, and its inside.
    bool playerInside = false;
    bool playerNear = false;

    float lastStep = 0.0f;
    float controlTimer = 0.0f;  ///< The player has control again as this passes 0.
};

/// False without the marker or the model.
bool zEntTeleportBox_Init(_zEntTeleportBox* box, AssetView asset);
void zEntTeleportBox_InitAll();
void zEntTeleportBox_Setup(_zEntTeleportBox* box);
void zEntTeleportBox_Save(const _zEntTeleportBox* box, xSerial* serial);
void zEntTeleportBox_Load(_zEntTeleportBox* box, xSerial* serial);

inline void zEntTeleportBox_Open(_zEntTeleportBox* box) {
    box->open = true;
}

inline void zEntTeleportBox_Close(_zEntTeleportBox* box) {
    box->open = false;
}

/// These two are about the pair.
inline bool zEntTeleportBox_isOpen(const _zEntTeleportBox* box) {
    return box->open && box->partner && box->partner->open;
}

inline bool zEntTeleportBox_isClosed(const _zEntTeleportBox* box) {
    return !zEntTeleportBox_isOpen(box);
}

/// Whether the player is in any box, where he neither attacks nor is hurt.
bool zEntTeleportBox_playerIn();
