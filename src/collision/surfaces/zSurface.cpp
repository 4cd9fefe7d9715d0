/// The scene's surfaces: building them, finding them, and their events.

#include "collision/surfaces/zSurface.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "collision/shapes/xCollis.h"
#include "foundation/memory/xMemMgr.h"
#include "packages/AssetRefusal.h"
#include "packages/xST.h"
#include "platform/base/report.h"
#include "render/model/xModel.h"
#include "world/scene/zScene.h"

namespace {

// The view does not own the entries, which stay in the asset's memory. Unset means that there is
// no mapper. A mapper with no entries still counts as set and keeps zSurfaceRegisterMapper from
// taking another.
std::optional<std::span<const zSurfaceMapperEntry>> sMapper;

/// The surface's record, or null, with the refusal named, when it is damaged.
zSurfAssetBase* surfaceRecord(const AssetView& asset) {
    auto* record = objectRecord<zSurfAssetBase>(asset);
    if (record && record->baseType != BaseType::Surface) {
        refuseAsset("its base type is not a surface's");
        return nullptr;
    }
    return record;
}

// Gathers the sound assets before anything is built, so that the table can be made at its final
// size with no gaps. Damaged ones are reported and do not count towards the 16-bit limit.
std::vector<AssetView> soundSurfaceAssets() {
    std::vector<AssetView> assets;
    const s32 count = xSTAssetCountByType(AssetType::Surface);
    for (s32 index = 0; index < count && assets.size() < UINT16_MAX; ++index) {
        const AssetView asset = xSTFindAssetByType(AssetType::Surface, index);
        // Cleared for each asset, so that the report below gives the reason for this one and not
        // one left from an earlier check.
        clearAssetRefusal();
        if (surfaceRecord(asset)) {
            assets.push_back(asset);
        } else {
            reportProblem("%s: surface %08X is damaged and left out: %s", xSTPackageOf(asset.id()),
                          asset.id(), assetRefusal());
        }
    }
    return assets;
}

// Copies the animation settings into the running state. The clocks, frames and group pointers keep
// their defaults; zSurfaceSetup finds the groups later by group_id. The asset pointer is kept, so
// the record must outlive the surface.
zSurfaceProps propsOf(zSurfAssetBase* asset) {
    zSurfaceProps props;
    props.asset = asset;
    props.texture_anim_flags = asset->texture_anim_flags;
    props.uv_anim_flags = asset->uv_anim_flags;
    for (int pass = 0; pass < surfacePassCount; ++pass) {
        const zSurfTextureAnim& texture = asset->texture_anim[pass];
        props.texture_anim[pass] = {
            .mode = texture.mode, .speed = texture.speed, .group_id = texture.group};

        const zSurfUVAnim& uv = asset->uv_anim[pass];
        props.uv_anim[pass] = {.mode = uv.mode,
                               .rot = uv.rot,
                               .rot_speed = uv.rot_speed,
                               .trans = uv.trans,
                               .trans_speed = uv.trans_speed,
                               .scale = uv.scale,
                               .scale_speed = uv.scale_speed,
                               .min = uv.min,
                               .max = uv.max,
                               .freq = uv.freq};
    }
    return props;
}

// The asset must already have passed surfaceRecord, because the record is read here without a
// check.
void initSurface(xSurface* surface, const AssetView& asset) {
    auto* record = asset.record<zSurfAssetBase>();
    xBaseInit(surface, record);
    // The links are read from just behind the fixed record, hence its size as the offset.
    xBaseBindLinks(surface, asset, sizeof *record);
    surface->eventFunc = zSurfaceEventCB;
    surface->friction = record->friction;
    surface->state = record->onAtStart ? SurfaceState::On : SurfaceState::Off;
    surface->props = xMemNew<zSurfaceProps>(propsOf(record));
}

// Searches in table order, so the first surface wins if two share an identifier. Null when there
// is none.
xSurface* findSurface(u32 id) {
    for (u16 index = 0; index < xSurfaceGetNumSurfaces(); ++index) {
        if (xSurface* surface = xSurfaceGetByIdx(index); surface->id == id) {
            return surface;
        }
    }
    return nullptr;
}

void handleTextureEvent(zSurfaceProps& props, Event event, EventParams params, xBase* group) {
    // The fourth parameter picks the animation: 0 is the first, and anything else is the second.
    const int selected = params[3] == 0.0f ? 0 : 1;
    zSurfacePropTexAnim& anim = props.texture_anim[selected];
    switch (event) {
        case Event::TextureAnimateOn:
            props.texture_anim_flags.set(surfacePass(selected));
            break;
        case Event::TextureAnimateOff:
            props.texture_anim_flags.clear(surfacePass(selected));
            break;
        case Event::TextureAnimateToggle:
            props.texture_anim_flags.toggle(surfacePass(selected));
            break;
        case Event::SetTextureAnimGroup:
            // The identifier changes along with the pointer, so that a later zSurfaceSetup finds
            // this same group again. Without a group both are emptied, and the flip-book stands
            // still.
            anim.group_id = group ? group->id : 0;
            anim.group = group;
            break;
        case Event::SetTextureAnimSpeed:
            anim.speed = params[0];
            break;
        case Event::TextureAnimateStep:
            // The first animation must be running, whichever is stepped.
            if (props.texture_anim_flags.has(SurfacePass::First)) {
                // Only the clock moves here; animateTexture turns it into frames at its next run.
                // With the clock at 0.4, a step of 1 makes 1.4, which gives one frame and leaves
                // 0.4.
                anim.frame_zoru += params[0];
            }
            break;
        default:
            break;
    }
}

}  // namespace

void zSurfaceInit() {
    const std::vector<AssetView> assets = soundSurfaceAssets();
    // The surface table counts in 16 bits; a package with more surfaces keeps the first ones.
    const u16 count =
        static_cast<u16>(std::min<std::size_t>(assets.size(), std::numeric_limits<u16>::max()));
    xSurfaceInit(count);
    for (u16 index = 0; index < count; ++index) {
        initSurface(xSurfaceGetByIdx(index), assets[index]);
    }
    zSurfaceResetDefault();
}

bool zSurfaceInit(xSurface* surface, const AssetView& asset) {
    // Checked before the surface is touched, so a refusal leaves it as it was.
    if (!surfaceRecord(asset)) {
        return false;
    }
    initSurface(surface, asset);
    return true;
}

void zSurfaceExit() {
    xSurfaceExit();
    // The view must not outlast the scene's assets, and while it is set zSurfaceRegisterMapper
    // would turn away the next scene's mapper.
    sMapper.reset();
}

// Turns the group identifiers into pointers. Until this has run, the groups taken from the asset
// are null and their flip-books do not move.
void zSurfaceSetup(xSurface* surface) {
    if (!surface->props) {
        return;
    }
    for (zSurfacePropTexAnim& anim : surface->props->texture_anim) {
        anim.group = anim.group_id != 0 ? zSceneFindObject(anim.group_id) : nullptr;
    }
}

void zSurfaceResetSurface(xSurface* surface) {
    xSurfaceReset(surface);
    // Friction is the surface's own copy and may have changed, so it is taken again from the
    // record. The surface must have properties.
    surface->friction = surface->props->asset->friction;
}

void zSurfaceSave(const xSurface* surface, xSerial* serial) {
    xSurfaceSave(surface, serial);
}

void zSurfaceLoad(xSurface* surface, xSerial* serial) {
    xSurfaceLoad(surface, serial);
}

void zSurfaceEventCB(xBase*, xBase* to, Event event, EventParams params, EventWidget widget) {
    auto* surface = static_cast<xSurface*>(to);
    switch (event) {
        case Event::On:
            surface->state = SurfaceState::On;
            break;
        case Event::Off:
            surface->state = SurfaceState::Off;
            break;
        case Event::Toggle:
            surface->state = surface->isOn() ? SurfaceState::Off : SurfaceState::On;
            break;
        case Event::Reset:
            zSurfaceResetSurface(surface);
            surface->state = SurfaceState::On;
            break;
        default:
            // Everything else goes to the flip-books. The widget's object serves as the new group
            // when the event sets one.
            if (surface->props) {
                handleTextureEvent(*surface->props, event, params, widget.object());
            }
            break;
    }
}

void zSurfaceRegisterMapper(u32 assetID) {
    // The first mapper that loads wins. An asset that is missing or damaged leaves sMapper unset,
    // so a later call can still supply one.
    if (sMapper || assetID == 0) {
        return;
    }
    if (const AssetView asset = xSTFindAsset(assetID)) {
        zSurfaceUseMapper(asset);
    }
}

void zSurfaceUseMapper(const AssetView& asset) {
    // Dropped before the checks, so that each early way out leaves no mapper rather than the
    // former one.
    sMapper.reset();
    const auto* mapper = asset.record<zSurfaceMapperAsset>();
    if (!mapper) {
        // The pointer is null here, but sizeof looks only at its type and reads nothing.
        reportProblem("surface mapper %08X is left out: its %u bytes are fewer than its head's %zu",
                      asset.id(), asset.size(), sizeof *mapper);
        return;
    }
    // The entries start right behind the 8-byte head. Three entries of 8 bytes therefore need an
    // asset of at least 32 bytes.
    sMapper = asset.array<const zSurfaceMapperEntry>(sizeof *mapper, mapper->count);
    if (!sMapper) {
        reportProblem("surface mapper %08X is left out: its %u entries run past its %u bytes",
                      asset.id(), u32{mapper->count}, asset.size());
    }
}

xSurface* zSurfaceGetSurface(u32 key) {
    if (sMapper) {
        for (const zSurfaceMapperEntry& entry : *sMapper) {
            // Only the low 16 bits of the wanted key count: 0x10005 is looked up as 5. The entry's
            // key is compared whole, so one above 0xFFFF cannot match.
            const bool matches = entry.key == static_cast<u16>(key);
            // An entry may name a surface that is not in the table, for instance one left out as
            // damaged. The search then goes on, and a later entry with the same key can still
            // answer.
            if (xSurface* surface = matches ? findSurface(entry.surfaceID) : nullptr) {
                return surface;
            }
        }
    }
    return zSurfaceGetDefault();
}

xSurface* zSurfaceGetSurface(const xCollis& contact) {
    if (!contact.hit()) {
        return zSurfaceGetDefault();
    }
    // A hit without an object is on the level itself, where hit_id is the key for the mapper. A
    // hit on an object takes the surface of its model instead.
    if (!contact.object) {
        return zSurfaceGetSurface(contact.hit_id);
    }
    return contact.model && contact.model->surf ? contact.model->surf : zSurfaceGetDefault();
}
