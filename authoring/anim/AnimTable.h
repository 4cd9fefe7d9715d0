#pragma once

/// What the states of a table play. States that are not named borrow a clip from one that is.
///
///     AnimTable table(AnimTableBuilder::Hero);
///     table.play("Idle01", idle);
///     table.blend("Run01", {leanLeft, run, leanRight}).footstep(0.1f, FootstepSound::Hero);
///     table.play("Land01", jump).reversed().speed(2.0f).sound(0.0f, thud);
///     table.addTo(package, "HERO TABLE");

#include <deque>

#include "authoring/Package.h"
#include "render/anim/zAnimTableAsset.h"

namespace authoring {

struct AnimSound {
    float volume = 1.0f;
    float pitch = 0.0f;
    u32 priority = 128;
    u32 flags = 0;
    float radius = 25.0f;  ///< Beyond which it is not heard.
};

class AnimTable {
public:
    class State {
    public:
        State& speed(float factor);
        State& reversed();
        State& pingPong();

        /// Plays only this part of the clip.
        State& range(float start, float duration);

        State& sound(float time, const Name& sound, const AnimSound& how = {});

        /// One of the character's two footstep sounds, whichever is next.
        State& footstep(float time, FootstepSound feet);

    private:
        friend AnimTable;

        State& addSound(Flags<AnimEffectFlag> flags, float start, float end, u32 soundId,
                        const AnimSound& how);

        std::vector<Name> clips_;
        zAnimFileEntry file_;
        zAnimStateEntry entry_;
        Bytes effects_;
    };

    explicit AnimTable(AnimTableBuilder builder) : builder_(builder) {}

    /// For the builders that are known by name, such as `sauceTableBuilder`.
    explicit AnimTable(std::string_view builderName) : builder_{xStrHash(builderName)} {}

    /// A state that is named several times picks one of its clips whenever it is entered.
    State& play(std::string_view state, const Name& clip) { return grid(state, {{clip}}); }

    /// Clips of one length that the first blend parameter runs through. A talking state blends from
    /// a closed mouth to an open one.
    State& blend(std::string_view state, const std::vector<Name>& clips) {
        return grid(state, {clips});
    }

    /// The same, with the second parameter running through the rows.
    State& grid(std::string_view state, const std::vector<std::vector<Name>>& rows);

    Bytes write() const;
    Name addTo(Package& package, Name name) const;

private:
    zAnimStateEntry entryFor(u32 index) const;

    AnimTableBuilder builder_;
    std::deque<State> states_;
};

/// For simple objects. `idle` may name nothing; the others become "stop1" and "loop1", and so on.
Name addAnimList(Package& package, Name name, const Name& idle,
                 const std::vector<Name>& others = {});

}  // namespace authoring
