#pragma once

#include <array>

#include "authoring/Object.h"
#include "world/objects/zDiscoFloorAsset.h"

namespace authoring {

/// Switches three runs of props, each named as its first with the number counted on. It starts
/// enabled, and goes round its patterns for ever.
///
///     scene.place<DiscoFloor>("DANCE", "DARK 1", "WARM 1", "LIT 1").pattern("#.?").pattern(".#?");
class DiscoFloor : public ObjectOf<DiscoFloor, z_disco_floor_asset> {
public:
    DiscoFloor(Name name, std::string firstDark, std::string firstLighting, std::string firstLit);

    /// A letter for each tile: `#` is lit, `.` dark and `?` either. Blanks are skipped.
    DiscoFloor& pattern(std::string_view tiles);

    /// How long a pattern is shown, and how long the tiles of the next one warn.
    DiscoFloor& tempo(float stateSeconds, float transitionSeconds);

    /// Unseen until it is sent Enable.
    DiscoFloor& startsOff();

    int savedBits() const override { return 0; }
    void finish(Scene&) override;

protected:
    Bytes afterLinks() const override { return tail_; }

private:
    std::array<std::string, TileLookCount> firstNames_;
    std::vector<Bytes> patterns_;
    Bytes tail_;
};

}  // namespace authoring
