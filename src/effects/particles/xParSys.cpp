/*
 * Builds a particle system from its asset, runs commands on its particles each frame and draws
 * them. Init checks the asset, lists its command blocks and makes the group; setup then looks up
 * the parent and the texture, so it needs a scene whose objects can be found. An update runs the
 * ancestors' commands, then the system's own, then steps the particles. Tank sprites are written
 * out at the end of that update, while the other kinds wait for xParSysRender to call the group's
 * renderer.
 */
#include "effects/particles/xParSys.h"

#include <algorithm>
#include <cassert>

#include "effects/particles/TextureCells.h"
#include "effects/particles/iParMgr.h"
#include "effects/particles/xParCmd.h"
#include "effects/tanks/xPTankPool.h"
#include "foundation/memory/xMemMgr.h"
#include "packages/xST.h"
#include "platform/kit/camera.h"
#include "render/model/xRenderState.h"
#include "render/model/zRenderState.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"

namespace {

/// Tank sprites are written in the update, and drawn with the pool.
void render_par_sprite(const xParSys* system, const xParGroup* group) {
    if (!using_ptank_render(*system->asset)) {
        iParMgrRenderParSys_Sprite(system, group);
    }
}

/// By `ParRenderType`.
constexpr xParRenderCB sParSysInfo[] = {
    render_par_sprite,
    iParMgrRenderParSys_Streak,
    iParMgrRenderParSys_Flat,
    iParMgrRenderParSys_Static,
    iParMgrRenderParSys_Ground,
    iParMgrRenderParSys_QuadStreak,
    iParMgrRenderParSys_InvStreak,
};

// The render type comes unchecked from the asset. One past the table gives null, and xParSysRender
// passes over such a group.
xParRenderCB rendererOf(ParRenderType type) {
    const auto row = static_cast<std::size_t>(type);
    return row < std::size(sParSysInfo) ? sParSysInfo[row] : nullptr;
}

/// By an asset's blend index.
constexpr RwBlendFunction sBlendTable[] = {
    RwBlendFunction::Zero,
    RwBlendFunction::One,
    RwBlendFunction::SrcColor,
    RwBlendFunction::InvSrcColor,
    RwBlendFunction::SrcAlpha,
    RwBlendFunction::InvSrcAlpha,
    RwBlendFunction::DestAlpha,
    RwBlendFunction::InvDestAlpha,
    RwBlendFunction::DestColor,
    RwBlendFunction::InvDestColor,
    RwBlendFunction::SrcAlphaSaturated,
};

constexpr int blendCount = std::ssize(sBlendTable);

/// `xParSysInit` has refused indices past the table.
int blendIndexOf(u8 index) {
    assert(index < blendCount);
    return index;
}

RwBlendFunction blendFunctionOf(u8 index) {
    return sBlendTable[blendIndexOf(index)];
}

/// Half the game camera's right and up axes: from a particle of size 1 to the edge of its sprite.
xVec3 par_offset_right;
xVec3 par_offset_up;

void par_sprite_begin() {
    const xMat4x3& view = globals.camera.matrix;
    par_offset_right = view.right * 0.5f;
    par_offset_up = view.up * 0.5f;
}

std::span<const xParCmd> commandsOf(const xParSys& system) {
    return {system.commands, system.commandCount};
}

/// The list ends early at a block of an unknown type, or at one that overruns the data.
void readCommands(xParSys& system, const AssetView& asset) {
    // Sized by the count that the asset declares, while commandCount grows only with the blocks
    // accepted, so commandsOf does not reach the unused rest.
    system.commands = xMemNewArray<xParCmd>(system.asset->commandCount);
    std::size_t offset = sizeof(xParSysAsset);
    const std::size_t end = offset + system.asset->commandBytes;
    while (system.commandCount < system.asset->commandCount) {
        auto* const block = asset.record<xParCmdAsset>(offset);
        const u32 size = block ? xParCmdGetSize(block->type) : 0;
        // With 48 command bytes the end is 32 + 48 = 80. Blocks of 16 bytes then start at 32, 48
        // and 64, and a fourth would end at 96 and is refused. A size of 0 must stop the loop too,
        // or the same block would be entered again.
        offset += size;
        if (size == 0 || offset > end) {
            break;
        }
        system.commands[system.commandCount++].asset = block;
    }
}

// Only the first texture block counts. The group keeps the returned pointer, so the block must
// live as long as the group.
xParCmdTex* prepareTextureGrid(const xParSys& system) {
    for (const xParCmd& command : commandsOf(system)) {
        if (command.asset->type == ParCmdType::Tex) {
            xParCmdTexInit(&command.block<xParCmdTex>());
            return &command.block<xParCmdTex>();
        }
    }
    return nullptr;
}

void setVisible(xParSys& system, bool visible) {
    // Kept twice: xParSysRender asks the group, not the system.
    system.visible = visible;
    xParGroupSetVisibility(system.group, visible);
}

// A reset comes through here as well, which undoes an earlier Visible or Invisible event.
void applyAssetFlags(xParSys& system) {
    const Flags<ParSysFlag> flags = system.asset->flags;
    setVisible(system, flags.has(ParSysFlag::Visible));
    xParGroupSetAging(system.group, !flags.has(ParSysFlag::NoAging));
    xParGroupSetBack2Life(system.group, !flags.has(ParSysFlag::NoBackToLife));
}

void xParSysEventCB(xBase*, xBase* to, Event event, EventParams, EventWidget) {
    auto* system = static_cast<xParSys*>(to);
    switch (event) {
        case Event::Visible:
        case Event::Invisible:
            setVisible(*system, event == Event::Visible);
            break;
        case Event::On:
        case Event::Off:
            // This stops the commands, and the drawing in xParSysRender. The group is still
            // animated, so its particles go on ageing unless the asset forbids it.
            xParGroupSetActive(system->group, event == Event::On);
            break;
        case Event::Reset:
            xParSysReset(system);
            break;
        default:
            break;
    }
}

// A system counts as its own descendant, and null descends from nothing. The walk ends because
// xParSysSetup refuses a parent that would close a ring.
bool descendsFrom(const xParSys* system, const xParSys* ancestor) {
    while (system && system != ancestor) {
        system = system->parent;
    }
    return system != nullptr;
}

void xParGroupUpdate(const xParSys& system, xParGroup* group, float dt) {
    for (const xParCmd& command : commandsOf(system)) {
        // A command type may have a size but no update function.
        if (xParCmdUpdateFunc* update = xParCmdGetUpdateFunc(command.asset->type)) {
            update(&command, group, dt);
        }
    }
}

/// The most distant ancestor first. One that is switched off is passed over.
void xParGroupUpdateR(const xParSys& system, xParGroup* group, float dt) {
    if (system.parent) {
        xParGroupUpdateR(*system.parent, group, dt);
    }
    // This asks the ancestor's own group. The group that is being updated was asked in
    // xParSysUpdate.
    if (system.group->active) {
        xParGroupUpdate(system, group, dt);
    }
}

/// From a particle of size 1 to the middle of its sprite.
xVec3 anchorOffset(Flags<ParSysFlag> flags) {
    xVec3 offset;
    // Right wins over left, and down over up, if an asset sets both. With ShiftRight and
    // ShiftDown, a particle of size 4 has its sprite's middle 4 * 0.5 = 2 along the right axis and
    // 2 against the up axis.
    if (flags.has(ParSysFlag::ShiftRight)) {
        offset += par_offset_right;
    } else if (flags.has(ParSysFlag::ShiftLeft)) {
        offset -= par_offset_right;
    }
    if (flags.has(ParSysFlag::ShiftDown)) {
        offset -= par_offset_up;
    } else if (flags.has(ParSysFlag::ShiftUp)) {
        offset += par_offset_up;
    }
    return offset;
}

/// Asks neither whether the group is visible nor whether it is active.
void par_sprite_update(const xParSys& system, const xParGroup& group) {
    const RwCamera* const camera = globals.camera.rwCamera;
    if (!camera) {
        return;
    }
    const xVec3 offset = anchorOffset(system.asset->flags);
    const TextureCells cells(group.textureGrid);

    ptank_pool__pos_color_size_uv2 writer;
    writer.texture = system.texture;
    writer.srcBlend = blendFunctionOf(system.asset->srcBlend);
    writer.destBlend = blendFunctionOf(system.asset->destBlend);
    for (const xPar& particle : group.particles()) {
        const RwSphere bounds = {particle.pos, particle.size};
        if (RwCameraFrustumTestSphere(camera, bounds) == RwFrustumTest::Outside) {
            continue;
        }
        writer.next();
        // Once the writer has no room, the rest of the group is left out for this frame. What was
        // written before is still flushed below.
        if (!writer.valid()) {
            break;
        }
        *writer.pos = particle.pos + offset * particle.size;
        *writer.color = particle.color;
        *writer.size = {particle.size, particle.size};
        *writer.uv = cells.of(particle);
    }
    writer.flush();
}

}  // namespace

bool xParSysInit(xParSys* system, AssetView asset) {
    const auto* record = objectRecord<xParSysAsset>(asset);
    // The fixed record has to be accepted before its commandBytes can be read, which the second
    // call then checks the asset against.
    if (!record || !objectRecord<xParSysAsset>(asset, record->commandBytes)) {
        return false;
    }
    // Refused before anything is allocated or registered, so there is nothing to undo. Drawing
    // later looks up the blends with no more than an assert.
    if (record->srcBlend >= blendCount || record->destBlend >= blendCount) {
        return refuseAsset("its blends %u and %u are not both below %d", unsigned{record->srcBlend},
                           unsigned{record->destBlend}, blendCount);
    }
    xBaseInit(system, record);
    // The links start behind the command blocks, for example at 32 + 48 = 80.
    xBaseBindLinks(system, asset, sizeof(xParSysAsset) + record->commandBytes);
    system->eventFunc = xParSysEventCB;
    system->asset = record;
    readCommands(*system, asset);

    system->group = xMemNew<xParGroup>();
    xParGroupSetPriority(system->group, record->priority);
    xParGroupRegister(system->group);
    applyAssetFlags(*system);
    // Searches the list that readCommands made, so it has to come after it.
    system->group->textureGrid = prepareTextureGrid(*system);
    system->group->render = rendererOf(record->renderType);
    return true;
}

void xParSysSetup(xParSys* system) {
    if (const u32 parentID = system->asset->parentID) {
        xParSys* const parent = objectCast<xParSys>(zSceneFindObject(parentID));
        // If A has B as its parent and B names A, the walk from A reaches B, and B is left without
        // a parent. A ring would make xParGroupUpdateR recurse without end.
        system->parent = descendsFrom(parent, system) ? nullptr : parent;
    }
    system->texture = xSTFindAsset(system->asset->textureID).object<RwTexture>(AssetType::Texture);
}

void xParSysReset(xParSys* system) {
    xBaseReset(system, system->asset);
    xParGroupKillAllParticles(system->group);
    applyAssetFlags(*system);
}

// Pool particles go back for other groups to use. The group also leaves the registry, where a
// later search for a victim would otherwise still follow its pointer.
void xParSysExit(xParSys* system) {
    xParGroupKillAllParticles(system->group);
    xParGroupUnregister(system->group);
}

void xParSysUpdate(xParSys* system, xScene*, float dt) {
    const bool sprites = system->asset->renderType == ParRenderType::Sprite;
    if (sprites) {
        par_sprite_begin();
    }
    const bool usesTanks = sprites && using_ptank_render(*system->asset);
    for (xParGroup* group = system->group; group; group = group->next) {
        // The ancestors' commands run even on an empty group; only the system's own wait for
        // hasLive.
        if (group->active && system->parent) {
            xParGroupUpdateR(*system->parent, group, dt);
        }
        if (group->active && group->hasLive) {
            xParGroupUpdate(*system, group, dt);
        }
        // Runs for an inactive group too. It comes before the sprites are written, so that they
        // show the new size and colour and leave out the particles just removed.
        xParGroupAnimate(group, dt);
        // Asks the count, because hasLive is still true in the step that removes the last
        // particle.
        if (usesTanks && group->liveCount > 0) {
            par_sprite_update(*system, *group);
        }
    }
}

void xParSysRender(const xParSys* system) {
    zRenderState(RenderPreset::Particles);
    for (const xParGroup* group = system->group; group; group = group->next) {
        // For the same reason a renderer can be called once with an empty list.
        if (group->active && group->visible && group->hasLive && !group->renderSkip &&
            group->render) {
            xRenderStateSetTexture(system->texture);
            // These setters take the asset's index, while the tank writer takes the kit's function
            // from sBlendTable.
            xRenderStateSetSrcBlendMode(blendIndexOf(system->asset->srcBlend));
            xRenderStateSetDstBlendMode(blendIndexOf(system->asset->destBlend));
            group->render(system, group);
        }
    }
}
