/// The commands that end a particle's life, or change its look in the course of it.

#include <algorithm>

#include "effects/particles/xParCmd.h"
#include "foundation/math/xMath.h"

namespace {

/// Steps around a ring of `count` cells, and says whether it passed the end.
bool stepUp(u8& index, u8 count) {
    // The sum is an int, so an index of 255 does not overflow. Comparing with >= also brings an
    // index from beyond the grid back to 0.
    const bool wraps = index + 1 >= count;
    index = wraps ? 0 : index + 1;
    return wraps;
}

bool stepDown(u8& index, u8 count) {
    const bool wraps = index == 0;
    index = wraps ? count - 1 : index - 1;
    return wraps;
}

// Moves the other coordinate after a wrap. Stay and NextUntilLast leave it as it is.
void carry(TexAnimWrap wrap, u8& index, u8 count) {
    if (wrap == TexAnimWrap::Next) {
        stepUp(index, count);
    } else if (wrap == TexAnimWrap::Previous) {
        stepDown(index, count);
    }
}

void stepToNextColumn(xPar& particle, TexAnimWrap wrap, u8 columns, u8 rows) {
    if (!stepUp(particle.texColumn, columns)) {
        return;
    }
    if (wrap != TexAnimWrap::NextUntilLast) {
        carry(wrap, particle.texRow, rows);
    } else if (stepUp(particle.texRow, rows)) {
        // Both coordinates have just wrapped to 0, so they are put back on the last cell. On a
        // grid of 4 columns and 2 rows, column 3 of row 1 becomes 0, 0 and then 3, 1 again, and so
        // it does at every later step.
        particle.texRow = rows - 1;
        particle.texColumn = columns - 1;
    }
}

void stepCell(xPar& particle, const xParCmdTexAnim& anim, u8 columns, u8 rows) {
    switch (anim.mode) {
        case TexAnimMode::Random:
            particle.texColumn = xrand() % columns;
            particle.texRow = xrand() % rows;
            break;
        case TexAnimMode::NextColumn:
            // With a single column every step would count as a wrap and carry into the row. The
            // guard leaves such a grid still, and the other modes do the same for their own
            // coordinate.
            if (columns > 1) {
                stepToNextColumn(particle, anim.wrap, columns, rows);
            }
            break;
        case TexAnimMode::PreviousColumn:
            if (columns > 1 && stepDown(particle.texColumn, columns)) {
                carry(anim.wrap, particle.texRow, rows);
            }
            break;
        case TexAnimMode::PreviousRow:
            if (rows > 1 && stepDown(particle.texRow, rows)) {
                carry(anim.wrap, particle.texColumn, columns);
            }
            break;
        case TexAnimMode::NextRow:
            if (rows > 1 && stepUp(particle.texRow, rows)) {
                carry(anim.wrap, particle.texColumn, columns);
            }
            break;
    }
}

bool isDue(xParCmdTexAnim& anim, float dt) {
    if (anim.period > 0.0f) {
        anim.timer -= dt;
        if (anim.timer > 0.0f) {
            return false;
        }
        anim.timer = anim.period;
    }
    return true;
}

// LifeStage divides by totalLife, so this must be checked before one is built.
bool hasLifespan(const xPar& particle) {
    return particle.totalLife >= 0.00001f;
}

/// Where a particle is among the keys of a life curve.
class LifeStage {
public:
    explicit LifeStage(const xPar& particle) {
        // The clamp covers a life that is already below 0 or that exceeds totalLife.
        const float age = range_limit(1.0f - particle.life / particle.totalLife, 0.0f, 1.0f);
        // Each third that has passed adds 1 to the key. With 1.5 of 3 seconds left the age is 0.5,
        // the key is 1, and the particle is halfway to key 2. At age 1 the key stays 2 with a full
        // step toward key 3, so key_ + 1 never leaves the array.
        key_ = (age >= 1.0f / 3.0f) + (age >= 2.0f / 3.0f);
        towardNext_ = age * 3.0f - static_cast<float>(key_);
    }

    float of(const ParLifeKeys& keys) const {
        return LERP(towardNext_, keys.at[key_], keys.at[key_ + 1]);
    }

private:
    int key_;
    float towardNext_;
};

void setAlpha(xPar& particle, float alpha) {
    // The exact value is set along with the byte, since the colour is truncated from it and would
    // otherwise return to the old alpha. Clamping first keeps the cast within a byte.
    particle.exactColor[xPar::alphaChannel] = std::min(std::max(0.0f, alpha), xPar::fullColor);
    particle.color.a = static_cast<u8>(particle.exactColor[xPar::alphaChannel]);
}

template <class Apply>
void applyLifeCurve(const xParCmd* command, const xParGroup& group, Apply apply) {
    if (!command->asset->enabled) {
        return;
    }
    // Converted once here and not again for each particle.
    const ParLifeKeys keys = command->block<xParCmdLifeCurve>().keys;
    for (xPar& particle : group.particles()) {
        // Particles without a lifespan keep the value they have.
        if (hasLifespan(particle)) {
            apply(particle, LifeStage(particle).of(keys));
        }
    }
}

}  // namespace

void xParCmdKillSlow_Update(const xParCmd* command, xParGroup* group, float dt) {
    const auto& block = command->block<xParCmdKillSlow>();
    // A limit of 6 at 60 frames a second is compared as 0.1 with the squared velocity.
    const float limit = block.limit * dt;
    for (xPar& particle : group->particles()) {
        const float speed2 = particle.vel.length2();
        // A nonzero killBelow ends the slow particles, and 0 ends the fast ones. kill() only marks
        // them, so the list stays intact during the loop.
        if (block.killBelow ? speed2 < limit : speed2 > limit) {
            particle.kill();
        }
    }
}

void xParCmdAge_Update(const xParCmd* command, xParGroup* group, float dt) {
    // A value of 1 makes life run in seconds, and a negative one prolongs it.
    const float aging = command->block<xParCmdScalar>().value * dt;
    for (xPar& particle : group->particles()) {
        particle.life -= aging;
    }
}

void xParCmdTexAnim_Update(const xParCmd* command, xParGroup* group, float dt) {
    auto& anim = command->block<xParCmdTexAnim>();
    const xParCmdTex* const grid = group->textureGrid;
    // Without a grid the timer does not run either. There is one timer per command, so all
    // particles of the group change cell in the same frame.
    if (!grid || !isDue(anim, dt)) {
        return;
    }
    for (xPar& particle : group->particles()) {
        stepCell(particle, anim, grid->columns, grid->rows);
    }
}

// Each frame's turn is truncated, so a spin of less than about 85 degrees a second stands still.
void xParCmdRotPar_Update(const xParCmd* command, xParGroup* group, float dt) {
    constexpr float unitsPerDegree = 255.0f / 360.0f;
    const auto& block = command->block<xParCmdRotPar>();
    const xVec3 slowest = block.minSpin.get() * unitsPerDegree;
    const xVec3 range = (block.maxSpin.get() - block.minSpin) * unitsPerDegree;
    for (xPar& particle : group->particles()) {
        for (int axis = 0; axis < 3; ++axis) {
            // The byte wraps at 256, so a negative spin works too: a turn of -2 becomes 254, and
            // adding that is the same as taking 2 away.
            particle.rotation[axis] += lowByte((slowest[axis] + range[axis] * xurand()) * dt);
        }
    }
}

void xParCmd_Shaper_Update(const xParCmd* command, xParGroup* group, float dt) {
    const auto& shaper = command->block<xParCmdShaper>();
    if (!shaper.enabled) {
        return;
    }
    const ParLifeKeys alphas = shaper.alpha;
    const ParLifeKeys sizes = shaper.size;
    const bool shapesAlpha = alphas.at[0] >= 0.0f;
    const bool shapesSize = sizes.at[0] >= 0.0f;
    // A drag of -3 at 60 frames a second gives -0.05, which leaves 95 percent of the velocity.
    const float gain = shaper.drag * dt;
    const float fall = shaper.gravity * dt;

    for (xPar& particle : group->particles()) {
        // Drag comes before gravity, so this frame's fall is not damped. Both also act on
        // particles without a lifespan, which only miss the curves.
        particle.vel += particle.vel * gain;
        particle.vel.y -= fall;
        if (!hasLifespan(particle)) {
            continue;
        }
        const LifeStage stage(particle);
        if (shapesSize) {
            particle.size = stage.of(sizes);
        }
        if (shapesAlpha) {
            setAlpha(particle, stage.of(alphas));
        }
    }
}

void xParCmd_AlphaInOut_Update(const xParCmd* command, xParGroup* group, float) {
    applyLifeCurve(command, *group, setAlpha);
}

// The size follows from the remaining life and not from the last size, so the frame time is not
// needed. Unlike alpha it is not clamped.
void xParCmd_SizeInOut_Update(const xParCmd* command, xParGroup* group, float) {
    applyLifeCurve(command, *group, [](xPar& particle, float size) { particle.size = size; });
}
