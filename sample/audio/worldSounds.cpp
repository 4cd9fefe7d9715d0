/*
 * Describes sounds as rows of notes and hands them, table by table, to the package it is given. A
 * row has the name by which the sound is asked for, its notes and, where given, its loudness, and
 * the loops add how long a pass lasts. A note has an instrument, a start and a length in seconds
 * and a pitch in hertz, then perhaps a bend of that pitch, up or down, and a loudness within the
 * effect. The names come partly from the game's own headers and partly from the sample's list, so
 * a sound can be changed here without touching whatever plays it.
 */
#include "npc/support/zNPCSoundNames.h"
#include "player/sound/zPlayerSoundNames.h"
#include "sample/audio/Effect.h"
#include "sample/audio/sounds.h"
#include "sample/audio/timbres.h"
#include "sound/zWorldSoundNames.h"

namespace sample {
namespace {

using namespace timbres;

// clang-format off
const Effect menuEffects[] = {
    {sounds::menuMove,     {{marimba, 0, .05f, 784}}, .4f},
    {sounds::menuAccept,   {{marimba, 0, .06f, 784}, {marimba, .07f, .12f, 1175}}, .5f},
    {sounds::menuBack,     {{marimba, 0, .06f, 659}, {marimba, .07f, .12f, 440}}, .5f},
    {sounds::menuDenied,   {{reed, 0, .06f, 196}, {reed, .13f, .14f, 185}}, .4f},
    {npcSound::mnu4PopIn, {{bubble, 0, .09f, 420, 17}}, .5f},
    {npcSound::mnu4Exit,  {{bubble, 0, .11f, 980, -15}}, .5f},
};

const Effect pickupEffects[] = {
    {sounds::shiny,        {{chime, 0, .02f, 1568}, {chime, .04f, .03f, 2349, 0, .7f}}, .35f},
    {sounds::treasure,     {{chime, 0, .1f, 784}, {chime, .08f, .1f, 988}, {chime, .16f, .1f, 1175},
                            {chime, .24f, .3f, 1568}}, .6f},
    {sounds::puzzleSolved, {{harp, 0, .1f, 587}, {harp, .11f, .1f, 880}, {harp, .22f, .1f, 740},
                            {chime, .33f, .4f, 1175}, {chime, .33f, .4f, 1480, 0, .5f}}, .6f},
    {npcSound::check1,    {{bubble, 0, .08f, 330, 12}, {chime, .06f, .1f, 880},
                            {chime, .17f, .3f, 1319}}, .6f},
};

// Notes are grouped by what they stand for and need not be in order of time: the shuffled box
// lists a whoosh at 0.15 s after a knock at 0.3 s. A row without a last number takes the loudness
// that Effect has by default. Timing tells the story: a pressed button clicks and then thuds at
// 0.03 s, while a released one thuds first and clicks at 0.06 s. The gate creaks and scrapes for
// 1.1 s and its thud comes at 1.15 s, so a change to the slide's length must move the thud too.
const Effect objectEffects[] = {
    {worldSound::buttonPress,    {{wood, 0, .07f, 620}, {thud, .03f, .14f, 170, -7}}},
    {worldSound::buttonUp,       {{thud, 0, .07f, 150, 7, .6f}, {wood, .06f, .07f, 830}}, .55f},
    {worldSound::boxOpen,        {{creak, 0, .16f, 190, 7, .3f}, {bubble, .15f, .1f, 380, 14},
                                   {chime, .22f, .15f, 1047, 0, .5f}}},
    {worldSound::boxShuffleAlt,  {{wood, 0, .06f, 300}, {wood, .1f, .06f, 380}, {wood, .19f, .06f, 270},
                                   {wood, .3f, .06f, 410}, {whoosh, .15f, .35f, 500, 24, .25f}}},
    {worldSound::boxShuffleOpen, {{spring, 0, .25f, 240, 14, .6f}, {whoosh, 0, .3f, 700, 19, .3f}}},
    {worldSound::springboard,    {{spring, 0, .32f, 190, 12}}},
    {worldSound::springboardBig, {{spring, 0, .55f, 125, 19}, {whoosh, .05f, .3f, 600, 16, .15f}}},
    {sounds::swoosh,              {{whoosh, 0, .25f, 650, -9}}, .5f},
    {worldSound::boulderBounce,  {{thud, 0, .22f, 105, -8}, {rustle, 0, .1f, 700, 0, .3f}}},
    // Despite its name it must not loop: the bowl plays it at each bounce, and never stops it.
    {worldSound::bubbleBowlLoop, {{bubble, 0, .12f, 190, 9}, {thud, 0, .1f, 120, -5, .5f}}, .6f},
    {worldSound::tfruitLand4,    {{thud, 0, .14f, 180, -9}, {bubble, .02f, .08f, 300, -6, .5f}}},
    {playerSound::ffruitCrackle, {{crackle, 0, .5f, 4200, -5}, {chime, .05f, .1f, 2637, 0, .3f}}, .5f},
    {{"goo freezes", 0xB9B1D325},
                          {{wind, 0, 1.2f, 5200, -10, .4f}, {chime, 0, .3f, 2093}, {chime, .15f, .3f, 1568},
                           {chime, .3f, .6f, 1319}}, .5f},
    {worldSound::disco6Alt,        {{pan, 0, .2f, 523}, {thud, 0, .1f, 130, -12, .6f}}},
    {worldSound::fireworksTrail,   {{whistle, 0, .7f, 900, 14, .4f}, {whoosh, 0, .6f, 2500, 7, .4f}}, .35f},
    {worldSound::fireworksExplode, {{thud, 0, .25f, 110, -10, 1.5f}, {burst, 0, .5f, 700, -14},
                                     {crackle, .15f, .6f, 4500, -4, .3f}}, .8f},
    {worldSound::ropeWindup,       {{whoosh, 0, .08f, 700, 7}}, .35f},
    {sounds::gateSlide,             {{creak, 0, 1.1f, 62, 2, .4f}, {wind, 0, 1.1f, 260, 0, .4f},
                                     {thud, 1.15f, .2f, 100, -6, 1.5f}}},
    {sounds::crateBreak,            {{wood, 0, .08f, 240}, {crackle, 0, .2f, 1300, -7, .5f},
                                     {wood, .09f, .06f, 410, 0, .6f}, {wood, .2f, .06f, 330, 0, .4f}}},
    {sounds::splash,                {{burst, 0, .35f, 1700, -9}, {bubble, .1f, .07f, 420, 12, .6f},
                                     {bubble, .23f, .06f, 640, 12, .4f}}, .6f},
    {sounds::timerTick,             {{wood, 0, .05f, 1400}}, .4f},
};

// The last number is the length of a pass. A steady sound has notes just as long as that: the
// breeze is one note of 3 s in a loop of 3 s, whose release fades under the start of the next
// pass. Change one and the other must follow, or there is a gap or a swell at the join. Sparse
// loops leave silence instead: the last bird note ends at 3.05 s of 5. The machinery's clanks at
// 0.5 and 1.5 s stay a second apart across the join, since the next comes 0.5 s into the following
// 2 s pass.
const Effect loopingEffects[] = {
    {npcSound::gloveHoverLoop,    {{hum, 0, .5f, 132}, {wind, 0, .5f, 900, 0, .3f}}, .3f, .5f},
    {npcSound::fodBzztAttackLoop, {{hum, 0, .5f, 240}, {wind, 0, .5f, 3800, 0, .3f}}, .35f, .5f},
    {npcSound::jellyfishZapLoop,  {{hum, 0, .5f, 360}, {wind, 0, .5f, 5000, 0, .4f}}, .3f, .5f},
    {npcSound::stHit2Loop,        {{hum, 0, .5f, 180}, {wind, 0, .5f, 2400, 0, .4f}}, .35f, .5f},
    {npcSound::tubeAttack21Loop,  {{hum, 0, .5f, 300}, {wind, 0, .5f, 1500, 0, .3f}}, .35f, .5f},
    {sounds::breeze,               {{wind, 0, 3, 420}}, .25f, 3},
    {sounds::brook,                {{wind, 0, 2, 1500, 0, .25f}, {bubble, .1f, .05f, 620, 9},
                                    {bubble, .42f, .04f, 910, 7, .6f}, {bubble, .61f, .06f, 500, 11},
                                    {bubble, 1.03f, .04f, 1100, 6, .5f}, {bubble, 1.3f, .05f, 740, 9},
                                    {bubble, 1.71f, .05f, 560, 10, .7f}}, .3f, 2},
    {sounds::birds,                {{whistle, .2f, .07f, 2600, 5}, {whistle, .36f, .07f, 2600, 5},
                                    {whistle, .55f, .16f, 3300, -6}, {whistle, 2.6f, .1f, 2100, 3, .6f},
                                    {whistle, 2.85f, .2f, 1760, 1, .6f}}, .2f, 5},
    {sounds::crickets,             {{whistle, 0, .03f, 4200}, {whistle, .07f, .03f, 4200},
                                    {whistle, .14f, .03f, 4200}, {whistle, .9f, .03f, 4600, 0, .7f},
                                    {whistle, .97f, .03f, 4600, 0, .7f},
                                    {whistle, 1.6f, .03f, 4200}, {whistle, 1.67f, .03f, 4200}}, .12f, 2},
    {sounds::machinery,            {{hum, 0, 2, 55}, {hum, 0, 2, 110, 0, .4f},
                                    {wind, 0, 2, 700, 0, .2f}, {metal, .5f, .06f, 330, 0, .5f},
                                    {metal, 1.5f, .06f, 294, 0, .4f}}, .15f, 2},
    {sounds::drips,                {{bubble, .2f, .04f, 1300, 8}, {bubble, 1.1f, .05f, 980, 10, .7f},
                                    {bubble, 2.3f, .04f, 1500, 7, .8f}}, .3f, 3},
};

/// The robots are clockwork: they beep, ring and rattle.
const Effect creatureEffects[] = {
    {npcSound::tikiStLand2,     {{wood, 0, .1f, 190}, {thud, 0, .15f, 115, -5}}},
    {npcSound::tikiWdDest,      {{wood, 0, .08f, 280}, {crackle, 0, .22f, 1500, -8, .5f},
                                  {wood, .1f, .06f, 470, 0, .6f}, {wood, .19f, .06f, 370, 0, .4f}}},
    {npcSound::tikiThLight,     {{crackle, 0, .2f, 3000, -12}, {burst, .05f, .7f, 260, -10}}, .8f},
    {npcSound::jellyfishCharge, {{spring, 0, .4f, 500, 14}}, .4f},
    {npcSound::dupliIdle,       {{metal, 0, .15f, 210}, {wood, .22f, .06f, 520, 0, .6f}}, .4f},
    {npcSound::dupliFull,       {{whistle, 0, .7f, 600, 12}, {burst, .1f, .6f, 4000, 0, .3f}}, .5f},
    {npcSound::rqzLaugh8,       {{beep, 0, .07f, 520, -2}, {beep, .13f, .07f, 470, -2},
                                  {beep, .26f, .07f, 420, -2}, {beep, .39f, .14f, 370, -4}}, .4f},
    {npcSound::fodAlert,        {{beep, 0, .06f, 587}, {beep, .08f, .1f, 880, 3}}, .45f},
    {npcSound::fod2Alert,       {{beep, 0, .06f, 740}, {beep, .08f, .06f, 740}, {beep, .16f, .1f, 1109}}, .45f},
    {npcSound::fod3Alert,       {{beep, 0, .05f, 988}, {beep, .14f, .05f, 988}}, .45f},
    {npcSound::fod4Alert1,      {{creak, 0, .22f, 120, 5}}, .5f},
    {npcSound::hamAlert,        {{beep, 0, .1f, 220}, {beep, .13f, .16f, 330}}, .5f},
    {npcSound::zivAlert,        {{beep, 0, .1f, 392, 5}, {beep, .13f, .1f, 392, 7}}, .45f},
    {npcSound::gloveAlert,      {{beep, 0, .25f, 300, 14}}, .45f},
    {npcSound::monAlert,        {{whistle, 0, .35f, 440, 7}, {whoosh, 0, .3f, 700, 7, .5f}}, .5f},
    {npcSound::chuAlert,        {{horn, 0, .08f, 294}, {horn, .13f, .2f, 392}}, .5f},
    {npcSound::tubeAlert,       {{beep, 0, .06f, 440}, {beep, .07f, .06f, 554}, {beep, .14f, .1f, 659}}, .45f},
    {npcSound::slkAlert1,       {{beep, 0, .14f, 196, 4}, {beep, .18f, .2f, 247, -4}}, .5f},
    {npcSound::fodHit,          {{metal, 0, .2f, 540}, {spring, .03f, .2f, 330, -7, .4f}}},
    {npcSound::hamHit1,         {{metal, 0, .3f, 290}, {thud, 0, .15f, 120, -7}}},
    {npcSound::zivDamage,       {{metal, 0, .22f, 430}, {beep, .08f, .22f, 520, -12, .3f}}},
    {npcSound::stHit,           {{metal, 0, .25f, 360}, {beep, .08f, .25f, 350, -10, .3f}}},
    {npcSound::slkHit1,         {{metal, 0, .25f, 250}, {spring, .05f, .4f, 260, -5, .5f}}},
    {npcSound::slkHit2,         {{metal, 0, .3f, 220}, {beep, .08f, .3f, 260, -12, .3f}}},
    {npcSound::arfDStunned,     {{metal, 0, .12f, 700}, {whistle, .04f, .2f, 1100, -9, .5f}}, .6f},
    {npcSound::arfDeath2,       {{metal, 0, .2f, 320}, {whistle, .05f, .5f, 620, -14, .5f}}},
    {npcSound::fodDestroy,      {{burst, 0, .4f, 520, -12}, {metal, .04f, .2f, 620, 0, .5f},
                                  {metal, .2f, .15f, 890, 0, .25f}}, .8f},
    {npcSound::fod3Attack,      {{beep, 0, .45f, 620, 14}}, .4f},
    {npcSound::fod4Attack,      {{metal, 0, .05f, 820}, {metal, .11f, .08f, 700}}, .55f},
    {npcSound::arfAttack2,      {{whoosh, 0, .1f, 800, 7, .5f}, {thud, .13f, .1f, 190, -7}}, .6f},
    {npcSound::stAttack,        {{beep, 0, .3f, 1300, -17}, {crackle, 0, .3f, 3500, 0, .5f}}, .5f},
    {npcSound::slkAttack1,      {{bubble, 0, .14f, 170, 12}, {whoosh, .04f, .15f, 900, 5, .3f}}, .6f},
    {npcSound::monLight,        {{crackle, 0, .25f, 3400, -12}, {burst, .06f, .55f, 330, -9}}, .75f},
    {npcSound::chuCock,         {{wood, 0, .04f, 900}, {wood, .07f, .04f, 1050}, {metal, .14f, .08f, 1200}}, .5f},
    {npcSound::chuThrow,        {{thud, 0, .08f, 200, 7}, {whoosh, .02f, .22f, 600, 14, .5f}}, .6f},
    {npcSound::chuSplash,       {{burst, 0, .35f, 1400, -10}, {bubble, .1f, .07f, 380, 12, .6f}}},
    {npcSound::zivSaucehit,     {{bubble, 0, .12f, 330, -12}, {burst, 0, .12f, 900, -7, .4f}}, .6f},
    {npcSound::tubeSpawn,       {{bubble, 0, .1f, 260, 12}, {bubble, .12f, .1f, 390, 12}}, .6f},
    {npcSound::tubePop,         {{bubble, 0, .05f, 520, 19}, {rustle, 0, .06f, 2200, 0, .5f}}},
};

/// What townsfolk give out when they are bumped.
const Effect townEffects[] = {
    {npcSound::xylo1,              {{marimba, 0, .15f, 523}}, .5f},
    {npcSound::xylo2,              {{marimba, 0, .15f, 587}}, .5f},
    {npcSound::xylo3,              {{marimba, 0, .15f, 659}}, .5f},
    {npcSound::xylo4,              {{marimba, 0, .15f, 784}}, .5f},
    {npcSound::xylo5,              {{marimba, 0, .15f, 880}}, .5f},
    {npcSound::clarinet1,          {{reed, 0, .25f, 294, 2}}, .45f},
    {npcSound::clarinet2,          {{reed, 0, .25f, 330, -2}}, .45f},
    {npcSound::clarinet3,          {{reed, 0, .25f, 392, 5}}, .45f},
    {npcSound::clarinet4,          {{reed, 0, .25f, 440, -5}}, .45f},
    {npcSound::clarinet5,          {{reed, 0, .25f, 494, 1}}, .45f},
    {npcSound::badNotesAccguitar1, {{harp, 0, .2f, 196}, {harp, .03f, .2f, 277}}, .5f},
    {npcSound::badNotesAccguitar2, {{harp, 0, .2f, 247}, {harp, .03f, .2f, 262}}, .5f},
    {npcSound::badNotesBanjo1,     {{banjo, 0, .25f, 294, -1}}, .5f},
    {npcSound::badNotesBanjo2,     {{banjo, 0, .25f, 392, 2}}, .5f},
    {npcSound::badNotesBanjo3,     {{banjo, 0, .25f, 494, -3}}, .5f},
    {npcSound::badNotesBassone1,   {{reed, 0, .25f, 98, -2}}, .5f},
    {npcSound::badNotesBassone2,   {{reed, 0, .25f, 123, 2}}, .5f},
    {npcSound::badNotesBassone3,   {{reed, 0, .25f, 147, -4}}, .5f},
    {npcSound::badNotesPiano1,     {{pan, 0, .15f, 262}, {pan, 0, .15f, 277}}, .5f},
    {npcSound::badNotesPiano2,     {{pan, 0, .15f, 349}, {pan, 0, .15f, 494}}, .5f},
    {npcSound::badNotesPiano3,     {{pan, 0, .15f, 440}, {pan, 0, .15f, 466}}, .5f},
    {npcSound::badNotesPiano4,     {{pan, 0, .15f, 523}, {pan, 0, .15f, 740}}, .5f},
    {npcSound::badNotesTrumpet1,   {{horn, 0, .22f, 349, -3}}, .45f},
    {npcSound::badNotesTrumpet2,   {{horn, 0, .22f, 415, 2}}, .45f},
    {npcSound::badNotesTrumpet3,   {{horn, 0, .22f, 523, -6}}, .45f},
    {npcSound::badNotesUkeleli,    {{banjo, 0, .2f, 440}, {banjo, .03f, .2f, 622}}, .5f},
    {npcSound::badNotesViolin1,    {{organ, 0, .25f, 659, -2}}, .4f},
    {npcSound::badNotesViolin2,    {{organ, 0, .25f, 784, 3}}, .4f},
    {npcSound::cover,              {{metal, 0, .2f, 480}}, .5f},
    {npcSound::drum,               {{thud, 0, .18f, 160, -5}}, .6f},
    {npcSound::check,              {{wood, 0, .06f, 980}}, .5f},
    {npcSound::bounce,             {{spring, 0, .25f, 260, 7}}, .5f},
    {npcSound::bowlHitplate,       {{metal, 0, .2f, 760}}, .5f},
    {npcSound::bumpBeep1,          {{beep, 0, .12f, 698}}, .4f},
    {npcSound::bumpHit1,           {{thud, 0, .12f, 220, -5}}, .6f},
    {npcSound::bumpHit2,           {{wood, 0, .08f, 440}}, .6f},
    {npcSound::busDooropen,        {{creak, 0, .25f, 160, 5}}, .4f},
    {npcSound::carAlarm,           {{whistle, 0, .12f, 880, 5}, {whistle, .18f, .12f, 880, 5}}, .4f},
    {npcSound::gateHit2,           {{metal, 0, .25f, 260}}, .5f},
    {npcSound::metalTubeHit,       {{metal, 0, .25f, 610}}, .5f},
    {npcSound::npcQbJump,          {{whistle, 0, .14f, 440, 12}}, .4f},
    {npcSound::popIn,              {{bubble, 0, .08f, 380, 15}}, .5f},
    {npcSound::popOut,             {{bubble, 0, .08f, 900, -15}}, .5f},
    {npcSound::sailflap,           {{rustle, 0, .07f, 600}, {rustle, .09f, .07f, 500}}, .5f},
    {npcSound::slapLeafHit,        {{rustle, 0, .08f, 1900}}, .5f},
    {npcSound::laugh,              {{flute, 0, .04f, 880, -2}, {flute, .12f, .04f, 830, -2},
                                     {flute, .24f, .04f, 784, -2}, {flute, .36f, .09f, 698, -3}}, .4f},
};
/// What the cheats answer with: the hero's delight, and the robots' grumbling at what they allow.
const Effect cheatEffects[] = {
    {playerSound::qzg01019,   {{chime, 0, .07f, 1175}, {chime, .07f, .07f, 1568}, {chime, .14f, .25f, 2093}}, .5f},
    {playerSound::gspatulaQz, {{harp, 0, .1f, 784}, {harp, .1f, .1f, 988}, {harp, .2f, .35f, 1175}}, .55f},
    {playerSound::qzg01092,   {{bubble, 0, .12f, 330, 12}, {chime, .1f, .3f, 1319}}, .5f},
    {playerSound::qzg01021,   {{harp, 0, .1f, 523}, {harp, .1f, .3f, 784}}, .5f},
    {playerSound::qzg01022,   {{harp, 0, .1f, 587}, {harp, .1f, .3f, 880}}, .5f},
    {playerSound::qzg01023,   {{rustle, 0, .15f, 900}, {whistle, .1f, .25f, 660, 12}}, .45f},
    {playerSound::qzg01060C,  {{whoosh, 0, .3f, 700, 12, .5f}, {bubble, .2f, .1f, 440, 9}}, .5f},
    {playerSound::qzg01058B,  {{whoosh, 0, .3f, 800, 9, .5f}, {bubble, .2f, .1f, 494, 9}}, .5f},
    {playerSound::qzg01054B,  {{whoosh, 0, .3f, 600, 14, .5f}, {bubble, .2f, .1f, 392, 9}}, .5f},
    {playerSound::qzg01030,   {{flute, 0, .08f, 784, 2}, {flute, .1f, .15f, 1047, 3}}, .45f},
    {playerSound::qzg01017A,  {{flute, 0, .08f, 880}, {flute, .1f, .15f, 1175, 2}}, .45f},
    {playerSound::qzg01017B,  {{flute, 0, .08f, 698}, {flute, .1f, .15f, 932, 2}}, .45f},
    {playerSound::qzg01018,   {{flute, 0, .06f, 988}, {flute, .08f, .06f, 784}, {flute, .16f, .15f, 1319}}, .45f},
    {playerSound::qzg01016,   {{flute, 0, .2f, 659, 7}}, .45f},
    {playerSound::qzg01066C,  {{beep, 0, .12f, 220, -2}, {beep, .15f, .2f, 196, -3}}, .45f},
    {playerSound::qzg01066A,  {{beep, 0, .12f, 247, -2}, {beep, .15f, .2f, 208, -3}}, .45f},
    {playerSound::qzg01067,   {{horn, 0, .1f, 147}, {horn, .12f, .25f, 131, -2}}, .45f},
    {playerSound::qzg01068A,  {{metal, 0, .15f, 330}, {beep, .1f, .2f, 175, -5}}, .45f},
    {playerSound::qzg01068D,  {{metal, 0, .15f, 294}, {beep, .1f, .2f, 165, -5}}, .45f},
    {playerSound::qzg01069,   {{beep, 0, .07f, 262}, {beep, .1f, .07f, 247}, {beep, .2f, .25f, 220, -4}}, .45f},
};
// clang-format on

}  // namespace

// Gives the package the sounds of the seven tables above. The tables are private to this code, so
// one that is not passed on here never reaches the package, and a new table needs its own call. A
// new row in a table that is already here needs nothing more, as the whole array is passed.
void addWorldSounds(authoring::Package& boot) {
    // The direction of the pitch tells the menu sounds apart. Accepting rises from 784 to 1175 Hz
    // and going back falls from 659 to 440 Hz; in both, the second note starts at 0.07 s, just
    // after the first has ended at 0.06 s. A refusal is two low reed notes a semitone apart, 196
    // and 185 Hz. The two bubbles mirror each other: one starts at 420 Hz and bends up, the other
    // starts at 980 Hz and bends down.
    addEffects(boot, menuEffects);
    addEffects(boot, pickupEffects);
    addEffects(boot, objectEffects);
    // These rows carry a fourth value, the length of the loop, which the rows of the other tables
    // leave out. A sound moved here from another table needs that value as well.
    addEffects(boot, loopingEffects);
    // Alerts differ by rhythm and interval, so that a player can tell them apart unseen: one is
    // two beeps from 587 up to 880 Hz, another the same 988 Hz beep twice, another two of 740 Hz
    // and then a higher one. Hits open with a strike on metal, and most add a spring or a falling
    // beep behind it. The laugh is four beeps, each 50 Hz below the last and 0.13 s after it.
    // Lightning crackles first, and its rumble follows 0.05 or 0.06 s later.
    addEffects(boot, creatureEffects);
    // Most of these are a single short note, since a bump is brief. The five xylophone notes, 523,
    // 587, 659, 784 and 880 Hz, make a major pentatonic scale, so they sound well together in any
    // order. The paired wrong notes do the reverse: they lie a semitone apart, as 262 and 277 Hz
    // do, or a tritone, as 349 and 494 Hz do. The piano strikes both at once, while the guitar and
    // the ukulele delay the second by 0.03 s, like a strum.
    addEffects(boot, townEffects);
    // The first fourteen rows are the pleased ones, and many of them step upwards: two harp rows
    // each climb a fifth, 523 to 784 Hz and 587 to 880 Hz, so the second is the first moved up a
    // tone. Three more share one pattern, a whoosh with a bubble at 0.2 s, and differ only in
    // pitch and bend. The last six are the grumbling: they stay at 330 Hz or lower, and each ends
    // on a note that bends down.
    addEffects(boot, cheatEffects);
}

}  // namespace sample
