/*
 * Builds NPC data from chained setter calls. A model's tuning is kept as named text parameters:
 * the bound, vertex and reward setters all go through set, and addTo writes out what has been
 * gathered. A placed NPC stores most links as IDs straight in its record. Its switches live in an
 * optional settings asset, which finish writes out and links if anything has asked for it.
 */
#include "authoring/objects/Npc.h"

#include "authoring/Error.h"
#include "authoring/Scene.h"
#include "npc/common/zNPCTuningKeys.h"

#include <sstream>
#include <utility>

namespace authoring {

NpcModel::NpcModel(Name body, Name type) {
    // The body is pushed here and with() appends, so the body is part 0, the default part for
    // vertex, and the list is never empty when rewards reads its front.
    info_.parts.push_back({.model = std::move(body)});
    info_.npcType = std::move(type);
}

NpcModel& NpcModel::animatedBy(Name table) {
    info_.animationTable = std::move(table);
    return *this;
}

NpcModel& NpcModel::with(ModelInfo::Part part) {
    info_.parts.push_back(std::move(part));
    return *this;
}

NpcModel& NpcModel::set(std::string name, const xVec3& value) {
    // Three braced floats match the initializer_list overload better than xVec3, so this does not
    // call itself.
    return set(std::move(name), {value.x, value.y, value.z});
}

NpcModel& NpcModel::set(std::string name, std::initializer_list<float> values) {
    std::ostringstream text;
    const char* separator = "";
    for (const float value : values) {
        // The first value gets an empty separator and the rest a comma, so {0.6, 0, 0} becomes
        // "0.6, 0, 0". The stream's default precision keeps six significant digits.
        text << std::exchange(separator, ", ") << value;
    }
    // The game takes the first of two parameters with one name, and the later setter should win.
    std::erase_if(info_.parameters, [&](const auto& given) { return given.first == name; });
    info_.parameters.emplace_back(std::move(name), text.str());
    return *this;
}

NpcModel& NpcModel::sphereBound(float radius) {
    return set(npcTuningKey::boundMainIsBox, 0.0f)
        .set(npcTuningKey::boundMainExtent, {radius, 0.0f, 0.0f})
        .set(npcTuningKey::boundMainCenter, {0.0f, radius, 0.0f});
}

NpcModel& NpcModel::boxBound(const xVec3& size) {
    return set(npcTuningKey::boundMainIsBox, 1.0f)
        .set(npcTuningKey::boundMainExtent, size)
        .set(npcTuningKey::boundMainCenter, {0.0f, 0.5f * size.y, 0.0f});
}

NpcModel& NpcModel::vertex(std::string name, const xVec3& position, int part) {
    return set(std::move(name), {position.x, position.y, position.z, static_cast<float>(part)});
}

NpcModel& NpcModel::rewards(std::initializer_list<int> values) {
    char slot = 'A';
    for (const int value : values) {
        // Values {5, 10} become esteemSlotA and esteemSlotB. A sixth value finds slot at 'F' and
        // throws, with the first five already stored.
        if (slot > 'E') {
            throw Error(info_.parts.front().model.text + " has more than five rewards");
        }
        set(std::string("esteemSlot") + slot++, static_cast<float>(value));
    }
    return *this;
}

Name NpcModel::addTo(Package& package, Name name) const {
    return addModelInfo(package, std::move(name), info_);
}

Npc& Scene::npc(Name name, Name model) {
    return place<Npc>(std::move(name), model);
}

Npc::Npc(Name name, const Name& model)
    : EntityOf(std::move(name), model, AssetType::Npc, BaseType::Npc) {
    record.baseFlags.clear(BaseFlag::ReceivesShadows);
    knownAs(model);
}

Npc& Npc::knownAs(const Name& modelName) {
    record.npc.modelNameHash = modelName.id;
    return *this;
}

Npc& Npc::follows(const Name& firstMovePoint) {
    record.npc.movePointID = firstMovePoint.id;
    return *this;
}

Npc& Npc::talksFrom(const Name& taskBox, const Name& forFriends) {
    record.npc.taskBoxID = taskBox.id;
    record.npc.otherTaskBoxID = forFriends.id;
    return *this;
}

Npc& Npc::allow(Switch which) {
    settings().*which = 1;
    return *this;
}

Npc& Npc::forbid(Switch which) {
    settings().*which = 0;
    return *this;
}

NpcSettings& Npc::settings() {
    // Even a single forbid creates the whole asset, and its other fields then hold the defaults of
    // NpcSettings.
    return settings_ ? *settings_ : settings_.emplace();
}

void Npc::finish(Scene& scene) {
    if (!settings_) {
        return;
    }
    const Name settingsName = name().text + " SETTINGS";
    settings_->id = settingsName.id;
    settings_->baseType = NpcSettings::ownBaseType;
    settings_->type = xStrHash(NpcSettings::typeName);
    record.npc.settingsID = scene.add(AssetType::Dynamic, settingsName, Bytes::of(*settings_)).id;
}

}  // namespace authoring
