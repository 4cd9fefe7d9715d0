#include "npc/support/zNPCSndLists.h"

#include "npc/support/zNPCSoundNames.h"

namespace {

using enum en_NPC_SOUND;

NPCSndTrax villager[] = {
    {Exclaim, npc_sound::badNotesAccguitar1},
    {Exclaim, npc_sound::badNotesAccguitar2},
    {Exclaim, npc_sound::badNotesBanjo1},
    {Exclaim, npc_sound::badNotesBanjo2},
    {Exclaim, npc_sound::badNotesBanjo3},
    {Exclaim, npc_sound::badNotesBassone1},
    {Exclaim, npc_sound::badNotesBassone2},
    {Exclaim, npc_sound::badNotesBassone3},
    {Exclaim, npc_sound::badNotesPiano1},
    {Exclaim, npc_sound::badNotesPiano2},
    {Exclaim, npc_sound::badNotesPiano3},
    {Exclaim, npc_sound::badNotesPiano4},
    {Exclaim, npc_sound::badNotesTrumpet1},
    {Exclaim, npc_sound::badNotesTrumpet2},
    {Exclaim, npc_sound::badNotesTrumpet3},
    {Exclaim, npc_sound::badNotesUkeleli},
    {Exclaim, npc_sound::badNotesViolin1},
    {Exclaim, npc_sound::badNotesViolin2},
    {Exclaim, npc_sound::cover},
    {Exclaim, npc_sound::drum},
    {Exclaim, npc_sound::check},
    {Exclaim, npc_sound::xylo1},
    {Exclaim, npc_sound::xylo2},
    {Exclaim, npc_sound::xylo3},
    {Exclaim, npc_sound::xylo4},
    {Exclaim, npc_sound::xylo5},
};
NPCSndTrax orvane[] = {
    {Exclaim, npc_sound::clarinet1}, {Exclaim, npc_sound::clarinet2},
    {Exclaim, npc_sound::clarinet3}, {Exclaim, npc_sound::clarinet4},
    {Exclaim, npc_sound::clarinet5},
};
NPCSndTrax villagerCoStar[] = {
    {Exclaim, npc_sound::bounce},      {Exclaim, npc_sound::bowlHitplate},
    {Exclaim, npc_sound::bumpBeep1},   {Exclaim, npc_sound::bumpHit1},
    {Exclaim, npc_sound::bumpHit2},    {Exclaim, npc_sound::busDooropen},
    {Exclaim, npc_sound::carAlarm},    {Exclaim, npc_sound::check1},
    {Exclaim, npc_sound::gateHit2},    {Exclaim, npc_sound::metalTubeHit},
    {Exclaim, npc_sound::npcQbJump},   {Exclaim, npc_sound::popIn},
    {Exclaim, npc_sound::popOut},      {Exclaim, npc_sound::sailflap},
    {Exclaim, npc_sound::slapLeafHit},
};
NPCSndTrax villagerBoy[] = {{Cheering, npc_sound::laugh}};
NPCSndTrax villagerGirl[] = {{Cheering, npc_sound::laugh}};
NPCSndTrax jelly[] = {
    {Ouch, npc_sound::mnu4Exit},
    {DeathJelly, npc_sound::mnu4PopIn},
    {Encounter, npc_sound::jellyfishCharge},
};
NPCSndTrax tikiShared[] = {{TikiStack, npc_sound::tikiStLand2},
                           {TikiExplode, npc_sound::tikiWdDest}};
NPCSndTrax tikiThunder[] = {{TikiThunder, npc_sound::tikiThLight}};
NPCSndTrax duplotron[] = {{WarnBang, npc_sound::dupliFull}, {Clanking, npc_sound::dupliIdle}};
NPCSndTrax robot[] = {{Laugh, npc_sound::rqzLaugh8}};
NPCSndTrax fodder[] = {{Ouch, npc_sound::fodHit}, {Alert, npc_sound::fodAlert}};
NPCSndTrax fodBomb[] = {
    {Death, npc_sound::fodDestroy},   {Alert, npc_sound::fod3Alert},
    {WarnBang, npc_sound::fod3Alert}, {Attack, npc_sound::fod3Attack},
    {Ouch, npc_sound::fodHit},
};
NPCSndTrax fodBzzt[] = {{Ouch, npc_sound::fodHit}, {Alert, npc_sound::fod2Alert}};
NPCSndTrax chomper[] = {
    {Ouch, npc_sound::fodHit},
    {Alert, npc_sound::fod4Alert1},
    {Attack, npc_sound::fod4Attack},
};
NPCSndTrax hammer[] = {{Alert, npc_sound::hamAlert}, {Ouch, npc_sound::hamHit1}};
NPCSndTrax zivZiv[] = {
    {Alert, npc_sound::zivAlert},
    {Ouch, npc_sound::zivDamage},
    {Dizzy, npc_sound::zivDamage},
};
NPCSndTrax glove[] = {{Alert, npc_sound::gloveAlert}};
NPCSndTrax monsoon[] = {{Alert, npc_sound::monAlert}, {Lightning, npc_sound::monLight}};
NPCSndTrax doraro[] = {{Attack, npc_sound::stAttack}, {Ouch, npc_sound::stHit}};
NPCSndTrax chuck[] = {
    {Alert, npc_sound::chuAlert},
    {WepLaunch, npc_sound::chuCock},
    {Attack, npc_sound::chuThrow},
    {Ouch, npc_sound::fodHit},
};
NPCSndTrax arfArf[] = {{Dizzy, npc_sound::arfDeath2}, {Punch, npc_sound::arfAttack2}};
NPCSndTrax arfDog[] = {
    {Ouch, npc_sound::arfDStunned},
    {WarnBang, npc_sound::fod3Attack},
    {Death, npc_sound::fodHit},
};
NPCSndTrax tubelet[] = {
    {Alert, npc_sound::tubeAlert},
    {Unbonked, npc_sound::tubeSpawn},
    {Bonked, npc_sound::tubePop},
    {WarnBang, npc_sound::tubePop},
};
NPCSndTrax slick[] = {
    {Alert, npc_sound::slkAlert1},
    {Dizzy, npc_sound::slkHit1},
    {Ouch, npc_sound::slkHit2},
    {Attack, npc_sound::slkAttack1},
};

}  // namespace

const NPCSndTable g_sndTrax_General;
const NPCSndTable g_sndTrax_Universal;

const NPCSndTable g_sndTrax_Villager = villager;
const NPCSndTable g_sndTrax_Orvane = orvane;
const NPCSndTable g_sndTrax_VillagerCoStar = villagerCoStar;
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
