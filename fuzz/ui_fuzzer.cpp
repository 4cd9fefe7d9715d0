// An asset standing in for one of the menus' objects in the town: a UI object or a UI text object,
// as the first byte of the input chooses; the rest is the asset. The object is shown, focused and
// selected, hears the controller, changes its picture or its text, and is reset.

#include "fuzz/StandIn.h"
#include "sample/scenes/sceneCodes.h"
#include "ui/menus/zUIMgr.h"

namespace {

constexpr BaseType kinds[] = {BaseType::UI, BaseType::UIFont};

constexpr int stepFrames = 8;
constexpr int tapFrames = 2;

/// The identifier of an asset that the town has: one of its objects' own.
EventParams ownIdentifier(const StandIn& standIn) {
    return EventParams::fromBits(standIn.ownAsset().id());
}

/// The manager keeps the UI objects, but not the UI text objects, in its own order.
void listWithTheManager(StandIn& standIn) {
    standIn.listedBy([](xBase& object) { gUIMgr.Remove(static_cast<_zUI*>(&object)); },
                     [](xBase& object) { gUIMgr.Add(static_cast<_zUI*>(&object)); });
}

StandInsOfKinds& town() {
    static StandInsOfKinds standIns(sample::sceneCode::town, kinds, [](StandIn& standIn) {
        if (standIn.kind().baseType == BaseType::UI) {
            listWithTheManager(standIn);
        }
    });
    return standIns;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    StandIn* const standIn = town().build({data, size});
    if (!standIn) {
        return 0;
    }
    const EventParams own = ownIdentifier(*standIn);
    const Command commands[] = {
        {Event::Visible, {}, stepFrames},
        {Event::UIFocusOnSelect, {}, stepFrames},
        {Event::FontBackdropOn, {}, stepFrames},
        {Event::SetText, own, stepFrames},
        {Event::ChangeTextureOfUI, own, stepFrames},
        {Event::UIUnselect, {}, stepFrames},
        {Event::UISelect, {}, stepFrames},
        {Event::ClearText, {}, stepFrames},
        {Event::UIFocusOffUnselect, {}, stepFrames},
        {Event::Invisible, {}, stepFrames},
        {Event::Reset, {}, stepFrames},
    };
    standIn->play(std::span(commands).first(3));
    for (const Button button : {Button::A, Button::Down}) {
        if (!standIn->left()) {
            standIn->game().hold(button);
            standIn->runFrames(tapFrames);
            standIn->game().release(button);
        }
    }
    standIn->play(std::span(commands).subspan(3));
    standIn->putBack();
    return 0;
}
