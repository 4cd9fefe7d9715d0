#pragma once

/// The animation states of the townsfolk, and their tables.

#include "platform/base/types.h"

struct xAnimTable;

enum class FolkAnim {
    Unknown,

    // Every townsperson's.
    Idle01,
    Move01,
    Hurt01,
    Yawn01,
    Talk01,
    Flee01,
    Fear01,
    Pray01,
    Clap01,
    Special01,

    // The balloon kid's.
    Ride01,
    Bump01,
    Fall01,
    Land01,
    Weep01,
    Swim01,

    // The super friends', who have four ways each to stand, yawn and talk.
    Idle02,
    Idle03,
    Idle04,
    Yawn02,
    Yawn03,
    Yawn04,
    Talk02,
    Talk03,
    Talk04,

    Count,
};

inline constexpr const char* superFriendTableName = "zNPCSuperFriend";

/// The balloon's own animations: moving, and hit.
inline constexpr const char* balloonMoveAnim = "fish_d_balloon_move";
inline constexpr const char* balloonHitAnim = "fish_d_balloon_hit";
inline constexpr const char* g_strz_platanim[] = {balloonMoveAnim, balloonHitAnim};

inline u32 g_hash_folkanim[static_cast<int>(FolkAnim::Count)];
inline u32 g_hash_platanim[2];

inline u32 stateIDOf(FolkAnim anim) {
    return g_hash_folkanim[static_cast<int>(anim)];
}

void folkHashAnimNames();

xAnimTable* ZNPC_AnimTable_Villager();
xAnimTable* ZNPC_AnimTable_BalloonBoy();
xAnimTable* ZNPC_AnimTable_SuperFriend();
