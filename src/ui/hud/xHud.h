#pragma once

/// The HUD's framework: widgets that fly in, shake and fade. Positions are in screen units.

#include "foundation/text/xStrHash.h"
#include "ui/hud/xHudAsset.h"
#include "ui/hud/xHudMotive.h"
#include "world/events/xBase.h"

struct xModelInstance;

namespace xhud {

struct render_context {
    xVec3 loc;
    xVec3 size;
    xVec3 rot;  ///< Euler angles, for models.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};

/// Starts disabled: whoever gives it its meaning enables it.
class widget : public xBase {
public:
    static constexpr u32 typeId = xStrHash("hud");

    render_context rc;
    render_context start_rc;  ///< Its home.

    virtual u32 type() const { return typeId; }

    /// Whether it is of that type or of one derived from it.
    virtual bool is(u32 typeID) const { return typeID == typeId; }

    virtual void setup() { activity_ = Activity::Idle; }
    virtual void update(float dt);
    virtual void render() {}
    virtual void dispatch(Event event);

    void enable() { enabled_ = true; }
    void disable() { enabled_ = false; }
    bool enabled() const { return enabled_; }
    bool visible() const { return visible_ && enabled_; }

    /// Flies home from wherever it is.
    void show();

    /// Leaves the screen, away from its centre, and fades.
    void hide();

    /// Both last until the widget has no motive left.
    bool showing() const { return activity_ == Activity::Showing; }
    bool hiding() const { return activity_ == Activity::Hiding; }

    /// One that is added by a running motive starts with the next update.
    void add_motive(const motive& added);

    /// Finishes all motives. Delays do not fire.
    void clear_motives();

    /// Drops, unfinished, those with this rule and callback.
    void clear_motives(motive::UpdateFunction rule, motive::callback context);

protected:
    ~widget() = default;

    /// The first step of every kind's `load`. Null when the asset is too short.
    template <class Record>
    const Record* loadHead(const AssetView& view) {
        const Record* record = objectRecord<Record>(view);
        if (record) {
            loadHead(view, *record, sizeof(Record));
        }
        return record;
    }

    /// Whether drawing it would change a pixel.
    bool isSeen() const { return visible() && rc.a > 1.0f / 510.0f; }

private:
    enum class Activity : u8 { Idle, Showing, Hiding };

    void loadHead(const AssetView& view, const asset& record, std::size_t recordSize);

    template <class Ends>
    void removeMotives(Ends ends);

    bool visible_ = true;
    bool enabled_ = false;
    Activity activity_ = Activity::Idle;
    motive* motives_ = nullptr;
};

/// The scene's widget of that name, or null when it has none of that kind.
widget* findWidget(u32 id, u32 typeID);

template <class Kind>
Kind* findWidget(u32 id) {
    return static_cast<Kind*>(findWidget(id, Kind::typeId));
}

/// Once the scene's objects are built. Disables all widgets, except the first time.
void init();
void setup();
void update(float dt);
void render();

/// Before the scene's memory goes.
void destroy();

/// The model named id + ".minf", id, or id + ".dff"; null when there is none.
xModelInstance* load_model(u32 id);

/// Draws it flattened, with one of its units as wide as `context.size`.
void render_model(xModelInstance& model, const render_context& context);

}  // namespace xhud
