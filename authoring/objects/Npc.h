#pragma once

/// NPCs. What one is and how it is tuned belong to its model; where it goes, to the level.
///
///     const Name miller = NpcModel(body, "NPC_TYPE_FISH").animatedBy(table)
///                             .sphereBound(0.6f).set("MoveSpeed", 1.5f).addTo(scene, "MILLER
///                             MODEL");
///     scene.npc("MILLER", miller).at({4, 0, 9}).follows(addPath(scene, "ROUND", corners))
///         .forbid(&NpcSettings::allowWander);

#include "authoring/ModelInfo.h"
#include "authoring/objects/Entity.h"
#include "npc/common/zNPCAsset.h"

#include <optional>

namespace authoring {

/// Model information for an NPC. Parameters that are not given keep the game's defaults.
class NpcModel {
public:
    /// Without a type, each NPC's model name chooses one.
    explicit NpcModel(Name body, Name type = {});

    NpcModel& animatedBy(Name table);
    /// A further model in the chain, such as a prop or a lasso guide.
    NpcModel& with(ModelInfo::Part part);

    /// Any parameter, by the name that the game looks up. Angles are degrees.
    NpcModel& set(std::string name, float value) { return set(std::move(name), {value}); }
    NpcModel& set(std::string name, const xVec3& value);
    NpcModel& set(std::string name, std::initializer_list<float> values);

    /// Both rest on the NPC's position.
    NpcModel& sphereBound(float radius);
    NpcModel& boxBound(const xVec3& size);
    /// A point that follows the skin, such as "VtxAttack". It should lie near a vertex of `part`.
    NpcModel& vertex(std::string name, const xVec3& position, int part = 0);
    /// The values of up to five shiny objects that it leaves when it is beaten.
    NpcModel& rewards(std::initializer_list<int> values);

    Name addTo(Package& package, Name name) const;

private:
    ModelInfo info_;
};

using NpcSettings = zNPCSettingsAsset;

class Npc : public EntityOf<Npc, zNPCAsset> {
public:
    /// One of the switches in the settings, such as `&NpcSettings::allowChase`.
    using Switch = u8 NpcSettings::*;

    Npc(Name name, const Name& model);

    /// The name by which the game knows a kind's model, such as "fish_a_bind". It chooses the type
    /// when the model information gives none. By default it is the model's own name.
    Npc& knownAs(const Name& modelName);
    Npc& follows(const Name& firstMovePoint);
    /// The task box that it talks from with the hero, and the one for his friends.
    Npc& talksFrom(const Name& taskBox, const Name& forFriends = {});

    Npc& allow(Switch which);
    Npc& forbid(Switch which);
    /// Its own settings asset, made on first use.
    NpcSettings& settings();

    int savedBits() const override { return 0; }
    void finish(Scene& scene) override;

private:
    std::optional<NpcSettings> settings_;
};

}  // namespace authoring
