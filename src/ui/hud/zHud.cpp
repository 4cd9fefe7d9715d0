#include "ui/hud/zHud.h"

#include <utility>

#include "effects/screen/xScrFx.h"
#include "foundation/input/xPad.h"
#include "render/cinema/zCutsceneMgr.h"
#include "ui/hud/xHudMeter.h"
#include "ui/hud/xHudModel.h"
#include "ui/hud/zHudNames.h"
#include "world/flow/zGameState.h"
#include "world/flow/zGlobals.h"
#include "world/scene/zScene.h"
#include "world/scene/zSceneCode.h"

namespace zhud {
namespace {

constexpr float secondsUntilHidden = 4.0f;
constexpr PadButton showButton = PadButton::Z;
constexpr u32 sceneWithoutShowButton = ballPlaygroundScene;

/// What a level has to collect besides the usual.
struct Special {
    u32 level;
    const char* model;
    int count;
};

constexpr Special specials[] = {
    {1, hudName::antidoteIcon, 1},        {2, hudName::steeringWheelIcon, 11},
    {3, hudName::balloonIcon, 5},         {5, hudName::artPiecesIcon, 6},
    {6, hudName::securityButtonsIcon, 4}, {9, hudName::lightCrystalsIcon, 6},
    {10, hudName::cannonsIcon, 4},
};

struct Counter {
    const u32* value = nullptr;
    const u32* maximum = nullptr;  ///< Null for one without.
    xhud::meter_widget* meter = nullptr;
    xhud::widget* icon = nullptr;
    u32 seenValue = 0;
    u32 seenMaximum = 0;
    bool hiding = false;  ///< It is gone, going, or waiting to go.

    template <class Action>
    void forEachWidget(Action action) const {
        for (xhud::widget* each : {static_cast<xhud::widget*>(meter), icon}) {
            if (each) {
                action(*each);
            }
        }
    }

    bool hasChanged() const { return *value != seenValue || (maximum && *maximum != seenMaximum); }

    /// Gives the value for the meter.
    float read() {
        if (maximum) {
            seenMaximum = *maximum;
            meter->max_value = static_cast<float>(seenMaximum);
        }
        hiding = false;
        seenValue = *value;
        return static_cast<float>(seenValue);
    }
};

std::array<Counter, 5> counters;
bool inited = false;
bool last_paused = false;
/// Asked to show while the bars were still on the screen: the counters come in once they have gone,
/// rather than slide in over the bars as they leave.
bool showOnceTheBarsGo = false;

Counter bind(const u32& value, const char* meterName, const char* iconName) {
    return {.value = &value,
            .meter = xhud::findWidget<xhud::meter_widget>(xStrHash(meterName)),
            .icon = xhud::findWidget<xhud::widget>(xStrHash(iconName))};
}

Counter bindHealth() {
    return {.value = &globals.player.health,
            .maximum = &globals.player.maxHealth,
            .meter = xhud::findWidget<xhud::meter_widget>(xStrHash(hudName::health))};
}

Counter bindSpecial() {
    const Special* special = std::ranges::find(specials, zSceneGetLevelIndex(), &Special::level);
    if (special == std::end(specials)) {
        return {};
    }
    Counter counter = bind(globals.player.levelPickupCount, hudName::specialCount, special->model);
    if (auto* meter = objectCast<xhud::font_meter_widget>(counter.meter)) {
        meter->max_value = static_cast<float>(special->count);
        meter->counter_mode = xhud::CounterMode::ValueSlashMaximum;
    }
    return counter;
}

void hideWidget(xhud::widget& widget, xhud::motive&) {
    widget.hide();
}

void delayHide(xhud::widget& widget) {
    widget.add_motive(xhud::delayMotive(secondsUntilHidden, hideWidget));
}

void pingWidget(xhud::widget& widget) {
    widget.show();
    widget.add_motive({.value = &widget.rc.loc.x,
                       .delta = 0.02f,
                       .accel = 0.5f,
                       .update = xhud::shake_motive_update});
}

bool playerAsksForHud() {
    return globals.player.inControl() && globals.pad->pressed.has(showButton) && !zGameIsPaused() &&
           globals.sceneCur->sceneID != sceneWithoutShowButton;
}

/// The bars are up through a cutscene, a fly-through or a script that has taken the controls, and
/// the counters would lie on them; a stall, stopped without the pause menu, hides them as well.
bool theHudMustHide() {
    const bool inCutscene = globals.cutsceneMgr && globals.cutsceneMgr->cutscene;
    return inCutscene || xScrFxIsLetterbox() || zGameModeGet() == eGameMode::Stall;
}

void followGameMode() {
    const bool paused = zGameIsPaused();
    const bool justPaused = !std::exchange(last_paused, paused) && paused;
    if (playerAsksForHud() || justPaused) {
        show();
    }
}

void followValue(Counter& counter) {
    if (counter.hasChanged()) {
        counter.meter->set_value(counter.read());
        counter.forEachWidget(pingWidget);
    }
    if (!zGameIsPaused() && !counter.meter->changing() && !counter.hiding) {
        counter.hiding = true;
        counter.forEachWidget(delayHide);
    }
}

}  // namespace

void init() {
    inited = true;
    xhud::init();
}

void setup() {
    xhud::setup();
    const zPlayerRecord& player = globals.player;
    counters = {
        bindHealth(),
        bind(player.shinies, hudName::shinyCount, hudName::shinyIcon),
        bind(player.spatulas, hudName::spatulaCount, hudName::spatulaIcon),
        bind(player.totalSocks, hudName::sockCount, hudName::sockIcon),
        bindSpecial(),
    };
    for (Counter& counter : counters) {
        counter.forEachWidget([](xhud::widget& widget) { widget.enable(); });
        if (counter.meter) {
            counter.meter->set_value_immediate(counter.read());
        }
    }
}

void update(float dt) {
    if (showOnceTheBarsGo && !xScrFxLetterboxShows()) {
        show();
    }
    followGameMode();
    for (Counter& counter : counters) {
        if (counter.meter) {
            followValue(counter);
        }
    }
    // Last, so that a counter that a count brought in this frame goes too.
    if (theHudMustHide()) {
        hide();
    }
    xhud::update(dt);
}

void render() {
    if (inited) {
        xhud::render();
    }
}

void destroy() {
    inited = false;
    counters = {};
    xhud::destroy();
    last_paused = true;
    showOnceTheBarsGo = false;
}

void show() {
    showOnceTheBarsGo = xScrFxLetterboxShows();
    if (showOnceTheBarsGo) {
        return;
    }
    for (Counter& counter : counters) {
        counter.forEachWidget([](xhud::widget& widget) {
            widget.clear_motives(xhud::delay_motive_update, hideWidget);
            if (!widget.showing()) {
                widget.show();
            }
        });
        counter.hiding = false;
    }
}

// The whole HUD hides for cutscenes and fly-throughs, and leaves at once rather than sliding out
// as a counter does when it has rested: for the two seconds of a slide it would lie on their bars.
void hide() {
    showOnceTheBarsGo = false;
    for (Counter& counter : counters) {
        counter.forEachWidget([](xhud::widget& widget) {
            if (!widget.hiding()) {
                widget.hide();
                widget.clear_motives();
            }
        });
        counter.hiding = true;
    }
}

}  // namespace zhud
