/*
 * Holds the rows that pair a sound type with a sound's name, one array for each table that has
 * any, and the public views of them. The arrays are not const, because `NPCS_SndTablePrepare`
 * writes into each row the id that later picks and lookups read. Until a table has been prepared,
 * picking from it finds nothing. Rows of one type must stand next to each other, since a pick
 * takes only the first unbroken run of a type.
 */
#include "npc/support/zNPCSndLists.h"

#include "npc/support/zNPCSoundNames.h"

namespace {

using enum en_NPC_SOUND;

// With all 26 sounds in the scene, these rows leave 6 of the 32 places in `Candidates`. Paired in
// one pick with the 15 rows of `villagerCoStar` and added first, they would let in only the first
// 6 of those.
NPCSndTrax villager[] = {
    {Exclaim, npcSound::badNotesAccguitar1},
    {Exclaim, npcSound::badNotesAccguitar2},
    {Exclaim, npcSound::badNotesBanjo1},
    {Exclaim, npcSound::badNotesBanjo2},
    {Exclaim, npcSound::badNotesBanjo3},
    {Exclaim, npcSound::badNotesBassone1},
    {Exclaim, npcSound::badNotesBassone2},
    {Exclaim, npcSound::badNotesBassone3},
    {Exclaim, npcSound::badNotesPiano1},
    {Exclaim, npcSound::badNotesPiano2},
    {Exclaim, npcSound::badNotesPiano3},
    {Exclaim, npcSound::badNotesPiano4},
    {Exclaim, npcSound::badNotesTrumpet1},
    {Exclaim, npcSound::badNotesTrumpet2},
    {Exclaim, npcSound::badNotesTrumpet3},
    {Exclaim, npcSound::badNotesUkeleli},
    {Exclaim, npcSound::badNotesViolin1},
    {Exclaim, npcSound::badNotesViolin2},
    {Exclaim, npcSound::cover},
    {Exclaim, npcSound::drum},
    {Exclaim, npcSound::check},
    {Exclaim, npcSound::xylo1},
    {Exclaim, npcSound::xylo2},
    {Exclaim, npcSound::xylo3},
    {Exclaim, npcSound::xylo4},
    {Exclaim, npcSound::xylo5},
};
// If the scene has all five, they reach `varietyEnough` by themselves, and a pick does not turn to
// the general table.
NPCSndTrax orvane[] = {
    {Exclaim, npcSound::clarinet1}, {Exclaim, npcSound::clarinet2}, {Exclaim, npcSound::clarinet3},
    {Exclaim, npcSound::clarinet4}, {Exclaim, npcSound::clarinet5},
};
NPCSndTrax villagerCoStar[] = {
    {Exclaim, npcSound::bounce},      {Exclaim, npcSound::bowlHitplate},
    {Exclaim, npcSound::bumpBeep1},   {Exclaim, npcSound::bumpHit1},
    {Exclaim, npcSound::bumpHit2},    {Exclaim, npcSound::busDooropen},
    {Exclaim, npcSound::carAlarm},    {Exclaim, npcSound::check1},
    {Exclaim, npcSound::gateHit2},    {Exclaim, npcSound::metalTubeHit},
    {Exclaim, npcSound::npcQbJump},   {Exclaim, npcSound::popIn},
    {Exclaim, npcSound::popOut},      {Exclaim, npcSound::sailflap},
    {Exclaim, npcSound::slapLeafHit},
};
// The boy and the girl have the same sound in separate arrays, so each table has to be prepared
// for itself. The sound is filed under `Cheering`, so asking either table for `Laugh` finds
// nothing.
NPCSndTrax villagerBoy[] = {{Cheering, npcSound::laugh}};
NPCSndTrax villagerGirl[] = {{Cheering, npcSound::laugh}};
NPCSndTrax jelly[] = {
    {Ouch, npcSound::mnu4Exit},
    {DeathJelly, npcSound::mnu4PopIn},
    {Encounter, npcSound::jellyfishCharge},
};
// These two types are the ones for which `defaultRepeatGuard` has a time of its own, 0.15 and 2.0,
// used when the caller gives no positive delay.
NPCSndTrax tikiShared[] = {{TikiStack, npcSound::tikiStLand2}, {TikiExplode, npcSound::tikiWdDest}};
NPCSndTrax tikiThunder[] = {{TikiThunder, npcSound::tikiThLight}};
NPCSndTrax duplotron[] = {{WarnBang, npcSound::dupliFull}, {Clanking, npcSound::dupliIdle}};
NPCSndTrax robot[] = {{Laugh, npcSound::rqzLaugh8}};
NPCSndTrax fodder[] = {{Ouch, npcSound::fodHit}, {Alert, npcSound::fodAlert}};
// `fod3Alert` stands under two types. Going from the sound back to its type finds the first row,
// so within this table the answer is `Alert`, not `WarnBang`; changing the order of the rows
// changes that answer.
NPCSndTrax fodBomb[] = {
    {Death, npcSound::fodDestroy},  {Alert, npcSound::fod3Alert}, {WarnBang, npcSound::fod3Alert},
    {Attack, npcSound::fod3Attack}, {Ouch, npcSound::fodHit},
};
NPCSndTrax fodBzzt[] = {{Ouch, npcSound::fodHit}, {Alert, npcSound::fod2Alert}};
NPCSndTrax chomper[] = {
    {Ouch, npcSound::fodHit},
    {Alert, npcSound::fod4Alert1},
    {Attack, npcSound::fod4Attack},
};
NPCSndTrax hammer[] = {{Alert, npcSound::hamAlert}, {Ouch, npcSound::hamHit1}};
// `zivDamage` serves two types, and looked up by its id it counts as `Ouch`, the earlier row.
NPCSndTrax zivZiv[] = {
    {Alert, npcSound::zivAlert},
    {Ouch, npcSound::zivDamage},
    {Dizzy, npcSound::zivDamage},
};
NPCSndTrax glove[] = {{Alert, npcSound::gloveAlert}};
NPCSndTrax monsoon[] = {{Alert, npcSound::monAlert}, {Lightning, npcSound::monLight}};
NPCSndTrax doraro[] = {{Attack, npcSound::stAttack}, {Ouch, npcSound::stHit}};
NPCSndTrax chuck[] = {
    {Alert, npcSound::chuAlert},
    {WepLaunch, npcSound::chuCock},
    {Attack, npcSound::chuThrow},
    {Ouch, npcSound::fodHit},
};
NPCSndTrax arfArf[] = {{Dizzy, npcSound::arfDeath2}, {Punch, npcSound::arfAttack2}};
// The same sounds have other types elsewhere: `fod3Attack` is `WarnBang` here but `Attack` in
// `fodBomb`, and `fodHit` is `Death` here but `Ouch` there. The type found for an id therefore
// depends on which tables are passed in.
NPCSndTrax arfDog[] = {
    {Ouch, npcSound::arfDStunned},
    {WarnBang, npcSound::fod3Attack},
    {Death, npcSound::fodHit},
};
// Looked up by its id, `tubePop` gives `Bonked`, as that row comes before `WarnBang`.
NPCSndTrax tubelet[] = {
    {Alert, npcSound::tubeAlert},
    {Unbonked, npcSound::tubeSpawn},
    {Bonked, npcSound::tubePop},
    {WarnBang, npcSound::tubePop},
};
NPCSndTrax slick[] = {
    {Alert, npcSound::slkAlert1},
    {Dizzy, npcSound::slkHit1},
    {Ouch, npcSound::slkHit2},
    {Attack, npcSound::slkAttack1},
};

}  // namespace

// Both are empty, yet they are still searched, so rows given to them would take effect for every
// kind of NPC at once.
const NPCSndTable g_sndTrax_General;
const NPCSndTable g_sndTrax_Universal;

// A table is a view of its array. Copying it into a configuration copies no rows, and preparing
// any copy fills in the ids for all users of that array.
const NPCSndTable g_sndTrax_Villager = villager;
const NPCSndTable g_sndTrax_Orvane = orvane;
const NPCSndTable g_sndTrax_VillagerCoStar = villagerCoStar;
// The four empty tables for grown villagers are still handed out by `soundsOf`. Preparing them
// does nothing, and they add no candidates to a pick.
const NPCSndTable g_sndTrax_VillagerMale;
const NPCSndTable g_sndTrax_VillagerFemale;
const NPCSndTable g_sndTrax_VillagerElder;
const NPCSndTable g_sndTrax_VillagerEldess;
const NPCSndTable g_sndTrax_VillagerBoy = villagerBoy;
const NPCSndTable g_sndTrax_VillagerGirl = villagerGirl;
const NPCSndTable g_sndTrax_Saltcrown;
const NPCSndTable g_sndTrax_Medusor;
const NPCSndTable g_sndTrax_Grimwake;
const NPCSndTable g_sndTrax_BossTewla;
const NPCSndTable g_sndTrax_Jelly = jelly;
const NPCSndTable g_sndTrax_TikiShared = tikiShared;
const NPCSndTable g_sndTrax_TikiThunder = tikiThunder;
const NPCSndTable g_sndTrax_Duplotron = duplotron;
const NPCSndTable g_sndTrax_Robot = robot;
const NPCSndTable g_sndTrax_Fodder = fodder;
const NPCSndTable g_sndTrax_FodBomb = fodBomb;
const NPCSndTable g_sndTrax_FodBzzt = fodBzzt;
const NPCSndTable g_sndTrax_Chomper = chomper;
const NPCSndTable g_sndTrax_Hammer = hammer;
const NPCSndTable g_sndTrax_ZivZiv = zivZiv;
const NPCSndTable g_sndTrax_Glove = glove;
const NPCSndTable g_sndTrax_Monsoon = monsoon;
const NPCSndTable g_sndTrax_Doraro = doraro;
const NPCSndTable g_sndTrax_Chuck = chuck;
const NPCSndTable g_sndTrax_ArfArf = arfArf;
const NPCSndTable g_sndTrax_ArfDog = arfDog;
const NPCSndTable g_sndTrax_Tubelet = tubelet;
const NPCSndTable g_sndTrax_Slick = slick;
