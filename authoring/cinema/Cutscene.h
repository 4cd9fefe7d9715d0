#pragma once

/// A cutscene, with the manager object that plays it when it is sent Preload and gets Done at the
/// end. All times are seconds from the cutscene's start.
///
///     auto& intro = scene.place<Cutscene>("INTRO", "cin_1", 6.0f);
///     intro.shot(0.0f, [](float time) { return Cutscene::View{{0, 2, time}, {0, 1, 9}}; });
///     intro.actor("crab", crab, [](Pose& pose, float time) { pose.move(0, {time, 0, 9}); });

#include <deque>

#include "authoring/Scene.h"
#include "authoring/anim/Clip.h"
#include "authoring/art/Model.h"
#include "authoring/sound/Wave.h"
#include "render/cinema/xCutsceneMgrAsset.h"

namespace authoring {

class Cutscene : public ObjectOf<Cutscene, xCutsceneMgrAsset> {
public:
    struct View {
        xVec3 eye;
        xVec3 target;
        float fieldOfView = 75.0f;
    };

    template <class Value>
    using OverTime = std::function<Value(float time)>;

    /// A model in the cutscene. Its motion places it in the world by moving and turning bone 0.
    struct Actor {
        struct Morph {
            u32 part;
            OverTime<MorphTarget> positions;
        };

        struct Visibility {
            u32 part;
            OverTime<bool> shown;
        };

        Name model;
        Rig rig;
        Motion motion;
        Bytes streamedModel;  ///< Empty when a package has the model.
        bool castsShadow = true;

        std::vector<Morph> morphs;
        std::vector<Visibility> visibility;

        /// The first part as a base and other shapes of it, which are mixed in by their weights.
        std::vector<MorphTarget> blendShapes;
        OverTime<std::vector<float>> blendWeights;
    };

    /// `data` names the cutscene itself; the story's are "cin_1" to "cin_11".
    Cutscene(Name manager, Name data, float seconds);

    /// Cuts to that camera at `start`. Shots are given in their order.
    Cutscene& shot(float start, OverTime<View> camera);

    /// With a model that the cutscene brings along, or with one that a package has.
    Actor& actor(Name name, const Model& model, Motion motion);
    Actor& residentActor(Name model, Rig rig, Motion motion);

    /// Two at most, at the console's full rate.
    Cutscene& track(Wave wave);
    Cutscene& emitter(const Name& emitter, float start, float end);

    void finish(Scene& scene) override;

    struct Shot {
        float start;
        OverTime<View> camera;
    };

    /// All that goes into the stream.
    struct Content {
        Name data;
        float seconds;
        std::vector<Shot> shots;
        std::deque<Actor> actors;
        std::vector<Wave> tracks;
    };

private:
    Content content_;
    int emitterCount_ = 0;
};

}  // namespace authoring
