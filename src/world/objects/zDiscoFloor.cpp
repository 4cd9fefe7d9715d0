/// The disco floor's asset, its sequence of patterns and its tune.

#include "world/objects/zDiscoFloor.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "foundation/math/xVec3.h"
#include "foundation/memory/xMemMgr.h"
#include "foundation/text/xStrHash.h"
#include "packages/AssetRefusal.h"
#include "sound/xSnd.h"
#include "sound/zWorldSoundNames.h"
#include "world/events/xBaseFromAsset.h"
#include "world/flow/zGlobals.h"

namespace {

// In semitones.
constexpr float close_encounters[] = {2.0f, 4.0f, 0.0f, -12.0f, -5.0f};
constexpr float blues_scale[] = {-12.0f, -8.0f, -5.0f, 0.0f, 2.0f, 4.0f};

/// From -5 to -9: so many random notes come before the tune.
s32 drawPrelude() {
    return saturate<s32>(-5.0f * xurand() - 5.0f);
}

/// A faster floor plays higher.
float tempoShift(float transitionDelay) {
    // A delay of 0.05 s or less gives 17 semitones up, 1 s or more 10 down, and 0.525 s, halfway,
    // 3.5 up.
    const float slowness = range_limit((transitionDelay - 0.05f) / 0.95f, 0.0f, 1.0f);
    return LERP(slowness, 17.0f, -10.0f);
}

TileValue valueAt(const u8* pattern, u32 tile) {
    // Four tiles share a byte: tile 5 is in byte 1, shifted down by 2 bits.
    return static_cast<TileValue>(pattern[tile / 4] >> (2 * (tile % 4)) & 0x3);
}

TileValue drawTileValue() {
    // One random word serves 32 draws, lowest bit first, and is shared by all floors.
    static u32 word = 0;
    static u32 bitsLeft = 0;
    if (bitsLeft == 0) {
        word = xrand();
        bitsLeft = 32;
    }
    return (word >> (32 - bitsLeft--) & 1) != 0 ? TileValue::On : TileValue::Off;
}

// Settles the random tiles once per change. The result holds no Random, so refresh_state can read
// it repeatedly without the tiles flickering. Clearing first matters, as the values are ORed in.
void translate_mask(std::span<u8> out, const u8* pattern, u32 tileCount) {
    std::ranges::fill(out, 0);
    for (u32 tile = 0; tile < tileCount; ++tile) {
        const TileValue given = valueAt(pattern, tile);
        const TileValue value = given == TileValue::Random ? drawTileValue() : given;
        out[tile / 4] |= static_cast<u8>(value) << (2 * (tile % 4));
    }
}

TileLook lookOf(TileValue now, TileValue next, bool inTransition) {
    if (!inTransition) {
        return now == TileValue::On ? TileLit : TileDark;
    }
    // During a transition a tile that is to go off is dark at once, one that comes on shows
    // TileLighting, and one that stays on keeps its lit look.
    if (next == TileValue::Off) {
        return TileDark;
    }
    return now == TileValue::On ? TileLit : TileLighting;
}

std::size_t placeOf(u32 offset) {
    // Widened before the sum, so that with a 64-bit size_t a huge offset stays huge and fails the
    // bounds checks instead of wrapping round.
    return std::size_t{offset} + z_disco_floor_asset::offsetBase;
}

std::optional<std::string_view> textAt(const AssetView& view, u32 offset) {
    const std::string_view all(reinterpret_cast<const char*>(view.bytes().data()), view.size());
    // An offset past the end finds nothing, just like a name without a terminator, so both end in
    // nullopt.
    const std::size_t end = all.find('\0', placeOf(offset));
    if (end == all.npos) {
        return std::nullopt;
    }
    return all.substr(placeOf(offset), end - placeOf(offset));
}

void event_handler(xBase*, xBase* to, Event event, EventParams params, EventWidget) {
    z_disco_floor& floor = *static_cast<z_disco_floor*>(to);
    switch (event) {
        case Event::Enable:
            floor.enable();
            break;
        case Event::Disable:
            floor.disable();
            break;
        case Event::Reset:
            floor.reset();
            break;
        case Event::SetState:
            floor.set_state(saturate<u32>(params[0]), false);
            break;
        case Event::SetStateRange:
            floor.set_state_range(saturate<s32>(params[0]), saturate<s32>(params[1]), false);
            break;
        case Event::SetStateDelay:
            floor.set_state_delay(params[0]);
            break;
        case Event::SetTransitionDelay:
            floor.set_transition_delay(params[0]);
            break;
        default:
            break;
    }
}

}  // namespace

bool z_disco_floor::load(AssetView view) {
    asset = xBaseInitFromAsset<z_disco_floor_asset>(this, view, event_handler);
    if (!asset) {
        return false;
    }
    // reset() takes stateCount - 1 as the last state, which would wrap round for 0.
    if (asset->stateCount == 0) {
        return refuseAsset("it has no states");
    }
    baseType = asset->baseType = kind;

    for (int look = 0; look < TileLookCount; ++look) {
        const std::optional<std::string_view> prefix = textAt(view, asset->prefixOffsets[look]);
        if (!prefix) {
            return refuseAsset("the tile name of look %d, at byte %zu, does not end inside it",
                               look, placeOf(asset->prefixOffsets[look]));
        }
        prefixes[look] = *prefix;
    }

    const auto offsets = view.array<be<u32>>(placeOf(asset->stateTableOffset), asset->stateCount);
    if (!offsets) {
        return refuseAsset("its table of %u states runs past its %u bytes", u32{asset->stateCount},
                           view.size());
    }
    const auto fits = [&](u32 offset) { return view.holds(placeOf(offset), asset->patternSize()); };
    if (const auto unfit = std::ranges::find_if_not(*offsets, fits); unfit != offsets->end()) {
        return refuseAsset("the pattern of state %td, of %zu bytes, runs past its %u bytes",
                           unfit - offsets->begin(), asset->patternSize(), view.size());
    }
    // The patterns, like the prefixes, point into the asset's own bytes, which therefore have to
    // outlive the floor.
    patterns = xMemNewSpan<const u8*>(offsets->size());
    std::ranges::transform(*offsets, patterns.begin(),
                           [&](u32 offset) { return view.bytes().data() + placeOf(offset); });
    values = xMemNewSpan<u8>(asset->patternSize());
    nextValues = xMemNewSpan<u8>(asset->patternSize());

    // The defaults are written into the asset because reset() reads the delays from there.
    if (asset->transitionDelay < 0.0f) {
        asset->transitionDelay = 0.25f;
    }
    if (asset->stateDelay < 0.0f) {
        asset->stateDelay = 1.0f;
    }
    note = drawPrelude();
    return true;
}

void z_disco_floor::setup() {
    tileCount = asset->tileCount;
    if (tileCount != 0) {
        // The order counts: the spheres need the tiles found, and the bound needs the spheres.
        // With no tiles, refresh_cull_dist would have no first tile to ask.
        find_tiles();
        refresh_spheres();
        refresh_bound();
        refresh_cull_dist();
    }
    reset();
}

void z_disco_floor::reset() {
    xBaseReset(this, asset);
    culled = false;
    pulse_phase = twoPi * xurand();
    // The delay and the range have to be in place before set_state, which copies the one into
    // transitionTimer and clamps to the other.
    transition_delay = asset->transitionDelay;
    state_delay = asset->stateDelay;
    minState = 0;
    maxState = asset->stateCount - 1;
    stateCounter = 0;
    set_state(0, true);
    enabled = asset->flags.has(DiscoFlag::StartsEnabled) && tileCount != 0;
}

void z_disco_floor::set_state(u32 wanted, bool atOnce) {
    beginChange(range_limit(wanted, minState, maxState));
    // Filling the timer marks the transition as over. Unlike completeChange, this neither counts
    // the change nor plays a note.
    if (atOnce) {
        state = nextState;
        transitionTimer = transition_delay;
        std::ranges::copy(nextValues, values.begin());
    }
    refresh_state();
}

void z_disco_floor::set_state_range(s32 low, s32 high, bool atOnce) {
    const auto last = static_cast<s32>(patterns.size()) - 1;
    // With 6 patterns, a call for 2 to 9 becomes 2 to 5; high cannot end up below low.
    low = range_limit(low, 0, last);
    high = range_limit(high, low, last);
    if (std::cmp_equal(low, minState) && std::cmp_equal(high, maxState)) {
        return;
    }
    minState = low;
    maxState = high;
    // A pending change is judged by where it leads, and set_state pulls the result into the new
    // range.
    const u32 current = atOnce ? state : nextState;
    if (current < minState || current > maxState) {
        set_state(current, atOnce);
    }
}

void z_disco_floor::update(xScene*, float dt) {
    // Dispatch does not hand Disable to an object that it has just disabled.
    if (!xBaseIsEnabled(this)) {
        disable();
    }
    if (!enabled) {
        // Marked so that the render passes skip it. The timers do not run here, nor when the floor
        // is culled below, so the sequence stands still until the floor is back.
        culled = true;
        return;
    }
    distance_cull();
    if (culled) {
        return;
    }
    updatePulse(dt);
    soundTimer += dt;
    if (transitionTimer < transition_delay || state != nextState) {
        dt = update_transition(dt);
    }
    if (dt > 0.0f) {
        update_state(dt);
    }
}

void z_disco_floor::beginChange(u32 to) {
    nextState = to;
    transitionTimer = 0.0f;
    stateTimer = 0.0f;
    translate_mask(nextValues, patterns[to], tileCount);
}

void z_disco_floor::completeChange() {
    // soundTimer is 0 once a note has been played in this update, so a transition's end and an
    // instant change right after it sound one note, not two.
    if (soundTimer > 0.0f) {
        play_sound();
    }
    state = nextState;
    ++stateCounter;
    std::ranges::copy(nextValues, values.begin());
}

/// Returns the part of `dt` that is left when the transition ends.
float z_disco_floor::update_transition(float dt) {
    transitionTimer += dt;
    if (transitionTimer < transition_delay) {
        return 0.0f;
    }
    completeChange();
    refresh_state();
    // With a delay of 0.25, a timer at 0.24 and a dt of 0.03, 0.02 is left for the new state. The
    // minimum matters when the delay was shortened midway and the excess is larger than dt.
    return std::min(dt, transitionTimer - transition_delay);
}

void z_disco_floor::update_state(float dt) {
    stateTimer += dt;
    if (stateTimer < state_delay) {
        return;
    }
    const float left = std::min(dt, stateTimer - state_delay);
    u32 next = state + 1;
    if (next > maxState || next < minState) {
        // Without Wraps the last state begins anew: its random tiles are drawn again, and it
        // counts and sounds as a change.
        next = asset->flags.has(DiscoFlag::Wraps) ? minState : state;
    }
    beginChange(next);
    if (transition_delay <= left) {
        transitionTimer = transition_delay;
        completeChange();
    }
    refresh_state();
}

void z_disco_floor::refresh_state() {
    for (u32 tile = 0; tile < tileCount; ++tile) {
        set_object_state(tile, lookOf(valueAt(values.data(), tile),
                                      valueAt(nextValues.data(), tile), state != nextState));
    }
}

void z_disco_floor::play_sound() {
    const float earshot = 1.5f * bound.r;
    // Out of earshot the tune does not move on either, since note is raised after this.
    if (xVec3Dist2(xEntGetPos(&globals.player.ent), bound.center) >= SQ(earshot)) {
        return;
    }
    if (++note >= std::ssize(close_encounters)) {
        // A draw of -5 plays five random notes, at -5 to -1, before note 0 starts the tune.
        note = drawPrelude();
    }
    const float pitch =
        note >= 0 ? close_encounters[note] : blues_scale[saturate<int>(6.0f * xurand() - 0.01f)];
    xSndPlay3D(xStrHash(worldSound::disco6Alt), 0.231f, pitch + tempoShift(transition_delay),
               xSndPriorityLowest, {}, &bound.center, 0.75f * bound.r, earshot,
               sound_category::Effects, 0.0f);
    soundTimer = 0.0f;
}
