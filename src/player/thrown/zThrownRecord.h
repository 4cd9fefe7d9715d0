#pragma once

/// What the files of the thrown objects share.

#include <array>

#include "collision/motion/xEntDrive.h"
#include "player/thrown/zThrown.h"
#include "world/entity/xEnt.h"

struct zThrownStruct;

/// How an object leaves a contact, as shares of its speed.
struct Rebound {
    float bounce = 0.0f;  ///< Into the surface, reversed.
    float keep = 0.0f;    ///< Along it.

    bool stops() const { return bounce == 0.0f && keep == 0.0f; }
};

/// Does the damage of a collision, and says what becomes of the thrown object.
using zThrownCollideCB = Rebound (*)(zThrownStruct& thrown, xEntCollis& collis);

Rebound zThrownCollide_DestructObj(zThrownStruct& thrown, xEntCollis& collis);
Rebound zThrownCollide_Tiki(zThrownStruct& thrown, xEntCollis& collis);
Rebound zThrownCollide_StoneTiki(zThrownStruct& thrown, xEntCollis& collis);
Rebound zThrownCollide_BTewlaHead(zThrownStruct& thrown, xEntCollis& collis);
Rebound zThrownCollide_ThrowFruit(zThrownStruct& thrown, xEntCollis& collis);
Rebound zThrownCollide_ThrowFreeze(zThrownStruct& thrown, xEntCollis& collis);

/// The seconds that a thrown object of a kind lasts, 0 for ever. Fruit spoils: the set-up takes its
/// lifetime from `carry.fruitLifetime`.
inline constexpr float c_normal = 0.0f;
inline float c_fruit = 15.0f;

struct ThrowableModel {
    const char* name;
    zThrownCollideCB collide = zThrownCollide_DestructObj;
    const float* lifetime = &c_normal;
    const char* shrapnel = nullptr;  ///< Bursts on it when it spoils.
    float stackHeight = 0.0f;        ///< Above it, where the next fruit rests.

    bool isFruit() const { return lifetime == &c_fruit; }
};

struct zThrownStruct {
    /// A lifetime that ends with the present step.
    static constexpr float lastMoment = 0.000001f;

    xEnt* ent = nullptr;  ///< Null in a free record.
    xEnt* restingOn = nullptr;
    xEnt* stackTarget = nullptr;  ///< The fruit that it was thrown to land on.
    xEnt* launcher = nullptr;
    xEntUpdateCB oldUpdate = nullptr;
    xVec3 vel;
    xVec3 prevPos;  ///< Where this step's flight took it, before any collision.
    float noPlayerCollideTimer = 0.0f;
    float lifetime = 0.0f;  ///< Seconds left; 0 for no limit.
    const ThrowableModel* row = nullptr;
    Flags<BaseFlag> savedFlags;
    xEntDrive drive;
    int mountCount = 0;  ///< Steps toward starting or ending a ride.
    xEnt* lastFloor = nullptr;
    xEntFrame tempFrame;  ///< Lent to an object that has none.
};

/// Records never move, so one stays valid through the events that its own step sends.
inline std::array<zThrownStruct, 32> zThrownList;

/// Null when the object has none.
zThrownStruct* zThrownFind(const xEnt* ent);

/// The update of an object in flight, and of a fruit that lies on the ground.
void zThrown_Update(xEnt* ent, xScene* scene, float dt);

/// The update of a fruit that is carried, stacked, or growing back.
void zFruit_Update(xEnt* ent, xScene* scene, float dt);

/// Uses up a fruit's lifetime. True when it has burst.
bool zFruitAge(zThrownStruct& fruit, float dt);
