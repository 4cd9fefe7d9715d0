/*
 * Builds the records for on-screen text, conversations, tasks and teleport pointers. The boxes
 * refer to one another by ID: a TaskBox names the TalkBox it speaks through, and a TalkBox names
 * its dialog, prompt and quit boxes. Text box sizes come in as picture pixels and are converted by
 * NSCREENX and NSCREENY before they are stored, so anything written to the record directly must
 * already be converted.
 */
#include "authoring/objects/Talk.h"

#include "authoring/text/Typeface.h"
#include "ui/text/xFontAsset.h"

namespace authoring {
namespace {

// Fills in what a placed record needs at the least. Place must offer a static typeName, whose hash
// becomes the type, and the fields id, type and loc; anything further is up to the caller.
template <class Place>
Place placeRecord(const Name& name, const xVec3& position) {
    Place place;
    place.id = name.id;
    place.type = xStrHash(Place::typeName);
    place.loc = position;
    return place;
}

}  // namespace

TextBox::TextBox(Name name) : ObjectOf(std::move(name), "game_object:text_box", BaseType::TextBox) {
    record.expand = zTextBoxAsset::Expand::Never;
    record.backdrop = zTextBoxAsset::Backdrop::None;
    // Going through the setters gives the defaults the same pixel conversion and font sizing as a
    // caller's values.
    at({0, 0, 640, 480}).font(fontId::body).colored({});
}

TextBox& TextBox::at(const basic_rect<float>& pixels) {
    record.bounds = basic_rect(pixels).scale(NSCREENX(1.0f), NSCREENY(1.0f));
    return *this;
}

TextBox& TextBox::margins(float sides, float topAndBottom) {
    const float x = NSCREENX(sides);
    const float y = NSCREENY(topAndBottom);
    record.margins = zTextBoxAsset::Margins{x, y, x, y};
    return *this;
}

TextBox& TextBox::showing(const Name& text) {
    record.text = text.id;
    return *this;
}

// The size is worked out afresh from the font's natural size on each call, so font(id) after
// font(id, 2.0f) returns to scale 1.
TextBox& TextBox::font(u32 id, float scale) {
    record.font = id;
    record.fontSize = naturalFontSize(id) * scale;
    return *this;
}

TextBox& TextBox::colored(Color color) {
    record.color = color.bytes();
    return *this;
}

TextBox& TextBox::justified(zTextBoxAsset::Justify justify) {
    record.justify = justify;
    return *this;
}

TextBox& TextBox::grows(zTextBoxAsset::Expand way, float maxHeight) {
    record.expand = way;
    record.maxHeight = NSCREENY(maxHeight);
    return *this;
}

TextBox& TextBox::backdrop(Color fill) {
    record.backdrop = zTextBoxAsset::Backdrop::Filled;
    record.backdropColor = fill.bytes();
    return *this;
}

TextBox& TextBox::backdrop(const Name& texture, Color tint) {
    record.backdrop = zTextBoxAsset::Backdrop::Stretched;
    record.backdropColor = tint.bytes();
    record.backdropTexture = texture.id;
    return *this;
}

TalkBox::TalkBox(Name name, const Name& dialogBox)
    : ObjectOf(std::move(name), "game_object:talk_box", BaseType::TalkBox) {
    record.dialog_box = dialogBox.id;
}

// Only builds the link and leaves this box unchanged. It has to be added to the object that raises
// `trigger`, with this box as its target.
Link TalkBox::start(Event trigger, const Name& text) const {
    return {trigger, name(), Event::StartConversation, textParam(text)};
}

TalkBox& TalkBox::promptsIn(const Name& textBox, const Name& next, const Name& yesOrNo) {
    record.prompt_box = textBox.id;
    record.texts[zTalkBoxAsset::Continue] = next.id;
    record.texts[zTalkBoxAsset::YesNo] = yesOrNo.id;
    return *this;
}

// Skipping is allowed even when both names are left out, as the flag doesn't depend on them.
TalkBox& TalkBox::skippable(const Name& textBox, const Name& hint) {
    record.allow_quit = true;
    record.quit_box = textBox.id;
    record.texts[zTalkBoxAsset::Quit] = hint.id;
    return *this;
}

TalkBox& TalkBox::trapsPlayer() {
    record.trap = true;
    return *this;
}

TalkBox& TalkBox::lowersMusic() {
    record.music_fade = true;
    return *this;
}

// The NPC is reached through a link from this box, not through a field of the record.
TalkBox& TalkBox::with(const Name& npc) {
    return on(Event::Unknown, npc, Event::ConnectIOwnYou);
}

TalkBox& TalkBox::waitsForButton() {
    record.auto_wait.prompt = true;
    return *this;
}

// Time and button waits have separate flags, so calling waitsForButton() as well leaves both on.
TalkBox& TalkBox::waitsSeconds(float seconds) {
    record.auto_wait.time = true;
    record.auto_wait.delay = seconds;
    return *this;
}

Name addPointer(Package& package, Name name, const xVec3& position, float yaw) {
    // This must come before the add() below, which moves `name` away: the record takes its ID from
    // it.
    auto pointer = placeRecord<pointer_asset>(name, position);
    pointer.yaw = yaw;
    return package.add(AssetType::Dynamic, std::move(name), Bytes::of(pointer));
}

TaskBox::TaskBox(Name name, const Name& talkBox)
    : ObjectOf(std::move(name), "game_object:task_box", BaseType::TaskBox) {
    record.enable = true;
    record.talk_box = talkBox.id;
}

TaskBox& TaskBox::says(TaskStage stage, const Name& text) {
    // The stage's numeric value is the array index, so a second text for the same stage replaces
    // the first.
    record.texts[static_cast<int>(stage)] = text.id;
    return *this;
}

TaskBox& TaskBox::then(const Name& nextTask) {
    record.next_task = nextTask.id;
    return *this;
}

TaskBox& TaskBox::withRetry() {
    record.retry = true;
    return *this;
}

}  // namespace authoring
