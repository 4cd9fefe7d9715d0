#pragma once

/// Wall buttons, floor plates and targets. A button sends itself ButtonPress when it is pressed and
/// ButtonUnpress when it comes up, and moves between the two by a mechanism motion.

#include <optional>

#include "collision/motion/xEntMotion.h"
#include "world/entity/zEnt.h"
#include "world/objects/zEntButtonAsset.h"

enum class ButtonState : u32 {
    Ready = 0,
    Pressed = 1,  ///< On its way down.
    Down = 3,
    Returning = 4,
};

struct _zEntButton : zEnt {
    static constexpr BaseType kind = BaseType::Button;

    zEntButtonAsset* buttonAsset = nullptr;
    xEntMotion motion;
    ButtonState state = ButtonState::Ready;

    /// As of the last update. A reset forgets them, so that the next update acts on what it finds.
    std::optional<ButtonState> oldState;
    std::optional<MechanismState> oldPhase;

    float holdTimer = 0.0f;  ///< Seconds since the press.
    xModelInstance* pressedModel = nullptr;
    float heldCountdown = 0.0f;
    bool held = false;  ///< Since `heldCountdown` last ran out.
};

bool zEntButton_Init(_zEntButton* button, AssetView asset);
void zEntButton_Setup(_zEntButton* button);
void zEntButton_Reset(_zEntButton* button, xScene* scene);
void zEntButton_Save(const _zEntButton* button, xSerial* serial);
void zEntButton_Load(_zEntButton* button, xSerial* serial);

inline bool zEntButtonAccepts(const _zEntButton* button, ButtonHits hit) {
    return button->buttonAsset->hitMask.get().hasAny(hit);
}

/// A blow. Like a hold, it counts only if it is of a kind in the asset's mask.
void zEntButton_Press(_zEntButton* button, ButtonHits hit);

/// To be called in every frame in which something rests on the button.
void zEntButton_Hold(_zEntButton* button, ButtonHits hit);

/// Start it down and up, without any event.
void zEntButton_Press(_zEntButton* button);
void zEntButton_SetReady(_zEntButton* button);

/// Advances the glow that all waiting buttons share.
void zEntButton_SceneUpdate(float dt);
