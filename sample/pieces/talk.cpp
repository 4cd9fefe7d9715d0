/*
 * Builds the screen boxes that talk is shown in, and the texts, talk boxes and task boxes that use
 * them. The screen boxes and button prompts are laid once in a resident scene, and talk boxes
 * refer to them by name, so the names on both sides must agree. Conversations and tasks share one
 * way of making a talk box and its text, while hints use a box of their own. The hiding of hints
 * scans the objects already placed, so it has to come after the last hint, cutscene and
 * fly-through.
 */
#include "sample/pieces/talk.h"

#include "authoring/art/Image.h"
#include "authoring/cinema/Cutscene.h"
#include "authoring/objects/Camera.h"
#include "authoring/objects/Logic.h"
#include "effects/screen/xScrFx.h"
#include "sample/art/colors.h"
#include "sample/resident/resident.h"
#include "ui/text/zTextBoxNames.h"
#include "world/scene/zSceneCode.h"

namespace sample {

using namespace authoring;

namespace {

constexpr const char* nextText = "TALK NEXT TXT";
constexpr const char* yesOrNoText = "TALK YES OR NO TXT";
constexpr const char* skipText = "TALK SKIP TXT";

/// Dark glass in a rim of bone, drawn at the size that it is shown.
Image panel(const basic_rect<float>& box, float cornerRadius) {
    const xVec2 size = {box.w, box.h};
    return Image::painted(
        static_cast<int>(size.x), static_cast<int>(size.y), [=](float u, float v) {
            // How far a point reaches into the corner zone along one axis: 0 in the middle,
            // `cornerRadius` + 1 at the image's edge. The extra 1 leaves the outermost pixels
            // clear, so the smoothed outline is not cut off.
            const auto intoCorner = [=](float at, float length) {
                return std::max((std::abs(at - 0.5f) - 0.5f) * length + cornerRadius + 1.0f, 0.0f);
            };
            // Pixels in from the rounded outline, negative outside it. Halfway along a side, with
            // radius 16, the image's edge gives 16 - 17 = -1, which is clear; 3 pixels in gives 2,
            // still bone; 4 gives 3, all glass.
            const float inside =
                cornerRadius - xVec2{intoCorner(u, size.x), intoCorner(v, size.y)}.length();
            const Color glass = mix(rgb(0x27384A), colors::ink, v).withAlpha(0.9f);
            const Color color = mix(colors::oldBone, glass, inside - 2.0f);
            return color.withAlpha(color.a * std::clamp(inside + 0.5f, 0.0f, 1.0f));
        });
}

TextBox& placePanel(Scene& scene, const std::string& name, const basic_rect<float>& box) {
    const Name backdrop = scene.bareTexture(name + " panel", panel(box, 16.0f));
    return scene.place<TextBox>(name).at(box).colored(colors::ivory).backdrop(backdrop);
}

}  // namespace

void addDialogBoxes(Disc& disc) {
    Scene& scene = disc.resident(mnu5PackageCode);
    placePanel(scene, textBoxName::dialog, {40, 310, 560, 114}).margins(20, 12);
    // The dialog box ends at 310 + 114 = 424, so both prompts start 3 below it, and their outer
    // edges meet its sides at 40 and 600.
    placePanel(scene, textBoxName::prompt, {420, 427, 180, 34}).margins(8, 6).centered();
    placePanel(scene, textBoxName::quit, {40, 427, 116, 34}).margins(8, 6).centered();
    placePanel(scene, textBoxName::hint, {70, 404, 500, 46})
        .margins(18, 12)
        .centered()
        .grows(zTextBoxAsset::Expand::Up, 92);

    addText(scene, nextText, goOnPrompt);
    addText(scene, yesOrNoText, "{i:button_A} Yes  {i:button_Y} No");
    addText(scene, skipText, skipPrompt);
}

std::string stressed(const std::string& words) {
    return "{c=8FE3C8}" + words + "{~:c}";
}

Name speech(Package& package, Name name, const Speaker& speaker, const Pages& pages) {
    // A speaker without a name gets no heading, not even its line break.
    const std::string heading =
        speaker.name.empty() ? "" : "{c=FFD34E}" + speaker.name + "{~:c}{n}";
    std::string text;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // The heading is repeated after each page break. Two pages by a silent Wren become
        // heading, "Morning!", {pb}, heading, "Mind the moss."
        text += (page == 0 ? "" : "{pb}") + heading;
        if (speaker.voice) {
            // Voice lines count from 1 under the text's own name, as in "HELLO TXT VOICE 1", so
            // texts with different names keep their recordings apart.
            const std::string line = name.text + " VOICE " + std::to_string(page + 1);
            text += "{sound:" + addSpeech(package, line, pages[page], *speaker.voice).text +
                    (speaker.npc.empty() ? "" : ";speaker=" + speaker.npc) + "}";
        }
        text += pages[page];
    }
    // The name is moved only here, since the loop above still reads it.
    return addText(package, std::move(name), text);
}

TalkBox& talkBox(Scene& scene, Name name) {
    return scene.place<TalkBox>(std::move(name), textBoxName::dialog)
        .promptsIn(textBoxName::prompt, nextText, yesOrNoText)
        .skippable(textBoxName::quit, skipText)
        .waitsForButton()
        .trapsPlayer()
        .lowersMusic();
}

Talk conversation(Scene& scene, const std::string& name, const Speaker& speaker,
                  const Pages& pages) {
    return {talkBox(scene, name), speech(scene, name + " TXT", speaker, pages)};
}

Talk hint(Scene& scene, const std::string& name, const std::string& text, float seconds) {
    return {scene.place<TalkBox>(name, textBoxName::hint).waitsSeconds(seconds),
            addText(scene, name + " TXT", text)};
}

void hideHintsUnderTheBars(Scene& scene) {
    const u32 hintBox = Name(textBoxName::hint).id;
    std::vector<Name> hints;
    std::vector<Cutscene*> cutscenes;
    std::vector<FlyThrough*> flights;
    for (const std::unique_ptr<Object>& object : scene.objects()) {
        if (const auto* talk = dynamic_cast<const TalkBox*>(object.get())) {
            if (talk->record.dialog_box == hintBox) {
                hints.push_back(talk->name());
            }
        } else if (auto* cutscene = dynamic_cast<Cutscene*>(object.get())) {
            cutscenes.push_back(cutscene);
        } else if (auto* flight = dynamic_cast<FlyThrough*>(object.get())) {
            flights.push_back(flight);
        }
    }
    if (hints.empty() || (cutscenes.empty() && flights.empty())) {
        return;
    }
    // The hint box lies where the bottom bar does, so the words wait until the bars have slid
    // all the way off.
    constexpr float slideOffSeconds = letterboxPixels / letterboxPixelsPerSecond;
    // One timer serves all the hints and bars of the scene.
    Timer& barsGone = scene.timer("HINTS AFTER THE BARS").seconds(slideOffSeconds);
    for (const Name& words : hints) {
        barsGone.on(Event::Expired, words, Event::Visible);
    }
    // Stopping the timer at the start matters when one scene follows another before the bars are
    // gone: the earlier countdown would otherwise show the words in the middle of the later one.
    // Reset comes before Run so that the full time is counted after each end.
    const auto hideWhile = [&](auto& bars, Event start, Event end) {
        bars.on(start, barsGone, Event::Stop);
        for (const Name& words : hints) {
            bars.on(start, words, Event::Invisible);
        }
        bars.on(end, barsGone, Event::Reset).on(end, barsGone, Event::Run);
    };
    for (Cutscene* cutscene : cutscenes) {
        hideWhile(*cutscene, Event::Play, Event::Done);
    }
    for (FlyThrough* flight : flights) {
        hideWhile(*flight, Event::Run, Event::Stop);
    }
}

TaskBox& task(Scene& scene, const std::string& name, const Speaker& speaker,
              const TaskLines& lines) {
    auto& box = scene.place<TaskBox>(name, talkBox(scene, name + " TALK")).withRetry().persistent();
    const auto say = [&](TaskStage stage, const char* suffix, const Pages& pages) {
        if (!pages.empty()) {
            box.says(stage, speech(scene, name + suffix, speaker, pages));
        }
    };
    say(TaskStage::Begin, " GREETING", lines.greeting);
    say(TaskStage::Description, " REQUEST", lines.request);
    // The fallback is a second text with the same pages, under its own name. "LAMPS" with only a
    // request and thanks gets "LAMPS REQUEST", "LAMPS REMINDER" and "LAMPS THANKS"; the empty
    // stages get no text.
    say(TaskStage::Reminder, " REMINDER", lines.reminder.empty() ? lines.request : lines.reminder);
    say(TaskStage::Success, " THANKS", lines.thanks);
    say(TaskStage::Failure, " REGRET", lines.regret);
    return box;
}

}  // namespace sample
