#pragma once

/// A spot that asks the hero whether he wants a ride, and on yes sends him through a portal. It has
/// no model: it directs a talk box, a camera marker and the taxi.

#include "world/events/xBase.h"
#include "world/objects/travelAssets.h"

struct xScene;

enum class TaxiState : u32 { Idle, Asking, Declined, Riding, PlayerHidden, Teleporting };

struct zTaxi : xBase {
    static constexpr BaseType kind = BaseType::Taxi;

    const taxi_asset* asset = nullptr;
    xVec3 pos;
    TaxiState state = TaxiState::Idle;
    TaxiState previousState = TaxiState::Idle;
    float teleportTimer = 0.0f;
    float hideTimer = 0.0f;
    float radius = 0.0f;  ///< It grows while the player is inside, so that he does not flicker out.
};

bool zTaxi_Init(zTaxi* stand, AssetView asset);
void zTaxi_Setup(zTaxi* stand);
void zTaxi_Update(zTaxi* stand, xScene* scene, float dt);
void zTaxi_Save(const zTaxi* stand, xSerial* serial);
void zTaxi_Load(zTaxi* stand, xSerial* serial);
