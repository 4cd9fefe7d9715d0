#pragma once

/// Something that swings, and sends itself Swoosh each time it passes the bottom.

#include "collision/motion/xEntMotion.h"
#include "collision/movers/zPendulumAsset.h"
#include "world/entity/zEnt.h"

struct _zPendulum : zEnt {
    static constexpr BaseType kind = BaseType::Pendulum;

    xEntMotion motion;
    float lastTime = 0.0f;    ///< The motion's, at the last update.
    float passTimes[2] = {};  ///< Within the period: going one way, and the other.
};

bool zPendulum_Init(_zPendulum* pendulum, AssetView asset);
void zPendulum_Setup(_zPendulum* pendulum);
void zPendulum_Reset(_zPendulum* pendulum, xScene* scene);
void zPendulum_Save(const _zPendulum* pendulum, xSerial* serial);
void zPendulum_Load(_zPendulum* pendulum, xSerial* serial);
