#include "bosses/base/bossFamily.h"

#include "effects/emitters/xParEmitter.h"

namespace {

constexpr const char* cloudEmitterName = "PAREMIT_CLOUD";

}  // namespace

void bossEffectsSetup(int& sceneFlag, xParEmitter*& emitter, xParEmitterCustomSettings& settings) {
    if (sceneFlag == 0) {
        return;
    }
    sceneFlag = 0;
    emitter = zParEmitterFind(cloudEmitterName);
    settings.flags = ParCustomFlag::Position;
}
