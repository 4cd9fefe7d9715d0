/// What the player gets out of an NPC: rewards, rumble and something to say; and when to keep
/// quiet.

#include "foundation/input/zRumble.h"
#include "npc/common/zNPCCommon.h"
#include "npc/common/zNPCCommonModule.h"
#include "npc/support/zNPCGeometry.h"
#include "player/cruise/cruise_bubble.h"
#include "ui/hud/zCombo.h"
#include "world/events/zEvent.h"
#include "world/flow/zGlobals.h"
#include "world/objects/zEntPickupRewards.h"
#include "world/objects/zEntTeleportBox.h"

#include <optional>

namespace {

// Hands out what follows from meeting or destroying an NPC: combo points, pickups, rumble and the
// player's comments. GiveReward pays out and then calls PlayerKiltMe, which like ISeePlayer must
// first get past claimComment; that asks SomethingWonderful for reasons to keep quiet and checks a
// timer. The timer and the conversation state are shared by the whole file, so a comment on one
// NPC delays those on others. zNPCPlyrSnd_Update counts the silence down, and the two reset
// functions cover separate parts of this state.
constexpr float silenceAfterReset = 10.0f;
constexpr float silenceAfterComment = 3.0f;

/// The player is still fair game while only these have taken his control.
constexpr Flags<zControlOwner> harmlessControlOwners = {zControlOwner::Springboard,
                                                        zControlOwner::SpareLow};

// Comments are blocked while this is 0 or more, so the starting value blocks them too.
float g_tmr_talkless = 0.0f;  ///< Until the player may comment on an NPC again.
Flags<Wonder> g_flg_wonder;
bool g_isConversation = false;
xBase* g_ownerConversation = nullptr;

struct Sighting {
    NpcType type;
    Event comment;
};

// ISeePlayer runs through the whole table without stopping, so a type listed twice would send two
// comments. A type missing here sends none.
constexpr Sighting sightings[] = {
    {NpcType::TikiWood, Event::SeeWoodTiki},     {NpcType::TikiLovey, Event::SeeLoveyTiki},
    {NpcType::TikiQuiet, Event::SeeShhhTiki},    {NpcType::TikiThunder, Event::SeeThunderTiki},
    {NpcType::TikiStone, Event::SeeStoneTiki},   {NpcType::Hammer, Event::SeeHammer},
    {NpcType::HamSpin, Event::SeeHammer},        {NpcType::ZivZiv, Event::SeeZezIra},
    {NpcType::Glove, Event::SeeVEvuv},           {NpcType::Monsoon, Event::SeeZudiduz},
    {NpcType::Doraro, Event::SeeVoveviRavi},     {NpcType::ArfArf, Event::SeeRir},
    {NpcType::Tubelet, Event::SeeZuzavezo},      {NpcType::TubeSlave, Event::SeeZuzavezo},
    {NpcType::Slick, Event::SeeDodav},           {NpcType::Fodder, Event::SeeZuruvu},
    {NpcType::FodBomb, Event::SeeZuruvu},        {NpcType::FodBzzt, Event::SeeZuruvu},
    {NpcType::Chomper, Event::SeeZuruvu},        {NpcType::Critter, Event::SeeZuruvu},
    {NpcType::Medusor, Event::SeeMedusor},       {NpcType::Grimwake, Event::SeeGrimwake},
    {NpcType::Prawn, Event::SeeRavid},           {NpcType::BossTewla, Event::SeeTewlaBoss},
    {NpcType::BossGrumbo, Event::SeeGrumboBoss}, {NpcType::BossQZ1, Event::SeeCorvelBoss},
    {NpcType::BossQZ2, Event::SeeCorvelBoss},    {NpcType::BossDorrig, Event::SeeRobotDorrig},
};

struct Rumble {
    _tagRumbleType kind;
    float seconds;
};

/// In the order of `NpcVibration`.
constexpr Rumble rumbles[] = {
    {_tagRumbleType::LightSharp, 0.1f},   {_tagRumbleType::MediumSharp, 0.25f},
    {_tagRumbleType::HeavySharp, 0.45f},  {_tagRumbleType::LightSharp, 0.05f},
    {_tagRumbleType::MediumSharp, 0.05f}, {_tagRumbleType::HeavySharp, 0.05f},
    {_tagRumbleType::MediumSharp, 0.0f},
};

/// Whether the player may comment now. If so he then keeps quiet for a while, comment or not.
bool claimComment(const zNPCCommon& npc) {
    // A refusal leaves the timer alone, so failed attempts do not prolong the silence.
    if (npc.SomethingWonderful().any() || g_tmr_talkless >= 0.0f) {
        return false;
    }
    g_tmr_talkless = jittered(silenceAfterComment);
    return true;
}

// Only an exact worth counts. If two colours share a worth the earlier row wins, purple first and
// red last.
std::optional<ShinyColor> shinyWorth(int value) {
    const zGlobalSettings& settings = globals.g;
    const std::pair<int, ShinyColor> values[] = {
        {settings.ShinyValuePurple, ShinyColor::Purple},
        {settings.ShinyValueBlue, ShinyColor::Blue},
        {settings.ShinyValueGreen, ShinyColor::Green},
        {settings.ShinyValueYellow, ShinyColor::Yellow},
        {settings.ShinyValueRed, ShinyColor::Red},
    };
    for (const auto& [worth, color] : values) {
        if (worth == value) {
            return color;
        }
    }
    return std::nullopt;
}

// A worth below 1 marks an empty slot. A worth that matches no colour yields one red shiny and
// ends the list: slots holding purple's worth, 0, an unmatched worth and blue's worth give purple
// and red, and the blue is dropped.
void spawnRewards(const NPCConfig& config, const xVec3& pos) {
    ShinyColor rewards[NPCConfig::esteemSlotCount];
    std::size_t count = 0;
    for (const int value : config.esteemSlot) {
        if (value < 1) {
            continue;
        }
        const std::optional<ShinyColor> color = shinyWorth(value);
        rewards[count++] = color.value_or(ShinyColor::Red);
        if (!color) {
            break;
        }
    }
    if (count > 0) {
        zEntPickup_SpawnNRewards({rewards, count}, pos);
    }
}

}  // namespace

void zNPCCommon::GiveReward() {
    // ArfDog adds nothing to the combo but still gives its pickups.
    if (SelfType() != NpcType::ArfDog) {
        zCombo_Add(npcFamily() == NpcFamily::Tiki ? 1 : 3);
    }
    spawnRewards(*cfg_npc, Pos());
    PlayerKiltMe();
}

// An NPC that is neither robot nor tiki sends no event, yet still uses up the chance to comment.
void zNPCCommon::PlayerKiltMe() {
    if (!claimComment(*this)) {
        return;
    }
    if (npcFamily() == NpcFamily::Robot) {
        zEntEvent(&globals.player.ent, Event::DestroyedRobot);
    } else if (npcFamily() == NpcFamily::Tiki) {
        zEntEvent(&globals.player.ent, Event::DestroyedTiki);
    }
}

void zNPCCommon::ISeePlayer() {
    if (!claimComment(*this)) {
        return;
    }
    for (const Sighting& sighting : sightings) {
        if (sighting.type == SelfType()) {
            zEntEvent(&globals.player.ent, sighting.comment);
        }
    }
}

// The reasons are gathered afresh on each call, then joined with those held in g_flg_wonder. An
// empty result means that nothing calls for silence.
Flags<Wonder> zNPCCommon::SomethingWonderful() const {
    const zPlayerRecord& player = globals.player;
    Flags<Wonder> reasons;
    reasons.set(Wonder::Cutscene, npcCutsceneIsPlaying());
    reasons.set(Wonder::PlayerDead, player.health < 1);
    // Control lost to a springboard alone raises no flag; a further owner outside the harmless set
    // does.
    reasons.set(Wonder::PlayerWithoutControl,
                player.controlOff.without(harmlessControlOwners).any());
    reasons.set(Wonder::Conversation, g_isConversation);
    reasons.set(Wonder::PlayerInvisible, !NPCC_LampStatus());
    // The cruise bubble is a reason for townsfolk only.
    reasons.set(Wonder::MissileInFlight,
                npcFamily() == NpcFamily::Townsfolk && cruise_bubble::active());
    reasons.set(Wonder::PlayerInTeleportBox, zEntTeleportBox_playerIn());
    return reasons | g_flg_wonder;
}

void zNPCCommon::Vibrate(float distance, float range) {
    // A range below 1 counts as 1, which rules out a division by zero. Distance 5 in range 10
    // gives 0.5 and so Normal; from 1.0 on there is no rumble.
    const float share = distance / std::max(range, 1.0f);
    if (share < 0.4f) {
        Vibrate(NpcVibration::Hard, 0.0f);
    } else if (share < 0.7f) {
        Vibrate(NpcVibration::Normal, 0.0f);
    } else if (share < 1.0f) {
        Vibrate(NpcVibration::Soft, 0.0f);
    }
}

void zNPCCommon::Vibrate(NpcVibration vibration, float zoru) {
    // The enumerator is the row number, so a new one needs a row at the same place or this reads
    // past the end.
    const Rumble& rumble = rumbles[static_cast<int>(vibration)];
    if (vibration == NpcVibration::Other) {
        zPadAddRumble(rumble.kind, 0.4f, RumbleOrder::Append, 0);
    }
    // A zoru of 0 or less selects the table's duration, which the distance overload relies on.
    zPadAddRumble(rumble.kind, zoru > 0.0f ? zoru : rumble.seconds, RumbleOrder::Append, 0);
}

void zNPCCommon::WonderOfTalking(bool on, xBase* partner) {
    g_isConversation = on;
    // Without a partner the NPC itself becomes the owner. Ending a conversation clears the owner,
    // whoever it was.
    g_ownerConversation = !on ? nullptr : partner ? partner : this;
}

bool NPCC_NPCIsConversing() {
    return g_isConversation;
}

// Leaves the comment timer running; zNPCPlyrSnd_Reset sets that.
void zNPCCommon_WonderReset() {
    g_isConversation = false;
    g_ownerConversation = nullptr;
    g_flg_wonder = {};
}

void zNPCPlyrSnd_Reset() {
    g_tmr_talkless = silenceAfterReset;
}

void zNPCPlyrSnd_Update(float dt) {
    countDown(g_tmr_talkless, dt);
}
