#pragma once

#include "authoring/objects/Entity.h"
#include "authoring/objects/Moving.h"
#include "world/objects/zEntButtonAsset.h"

namespace authoring {

inline constexpr ButtonHits anyMelee = {ButtonHit::HeroMelee, ButtonHit::GrumboMelee,
                                        ButtonHit::TewlaMelee};
inline constexpr ButtonHits anyWeight = {ButtonHit::PlayerStanding, ButtonHit::NpcStanding,
                                         ButtonHit::BoulderResting, ButtonHit::TikiStanding,
                                         ButtonHit::ThrowableLying};

/// It sends itself ButtonPress and ButtonUnpress. Unless told otherwise, the player presses it once
/// and for all by standing on it or striking it, and it sinks a little.
class Button : public EntityOf<Button, zEntButtonAsset>, public Moving<Button> {
public:
    Button(Name name, const Name& model);

    Button& pressedBy(ButtonHits hits);

    /// Down only for as long as one of these rests on it.
    Button& heldBy(ButtonHits hits = anyWeight);

    /// Counted from the press.
    Button& comesUpAfter(float seconds);

    Button& whenDown(const Name& model);

    int savedBits() const override { return 4; }
    void finish(Scene&) override;
};

}  // namespace authoring
