#include "npc/support/zNPCSndLists.h"

namespace {

using enum en_NPC_SOUND;

NPCSndTrax villager[] = {
    {Exclaim, "bad_notes_accguitar1"},
    {Exclaim, "bad_notes_accguitar2"},
    {Exclaim, "bad_notes_banjo1"},
    {Exclaim, "bad_notes_banjo2"},
    {Exclaim, "bad_notes_banjo3"},
    {Exclaim, "bad_notes_bassone1"},
    {Exclaim, "bad_notes_bassone2"},
    {Exclaim, "bad_notes_bassone3"},
    {Exclaim, "bad_notes_piano1"},
    {Exclaim, "bad_notes_piano2"},
    {Exclaim, "bad_notes_piano3"},
    {Exclaim, "bad_notes_piano4"},
    {Exclaim, "bad_notes_trumpet1"},
    {Exclaim, "bad_notes_trumpet2"},
    {Exclaim, "bad_notes_trumpet3"},
    {Exclaim, "bad_notes_ukeleli"},
    {Exclaim, "bad_notes_violin1"},
    {Exclaim, "bad_notes_violin2"},
    {Exclaim, "cover"},
    {Exclaim, "drum"},
    {Exclaim, "Check"},
    {Exclaim, "xylo_1"},
    {Exclaim, "xylo_2"},
    {Exclaim, "xylo_3"},
    {Exclaim, "xylo_4"},
    {Exclaim, "xylo_5"},
};
NPCSndTrax orvane[] = {
    {Exclaim, "clarinet_1"}, {Exclaim, "clarinet_2"}, {Exclaim, "clarinet_3"},
    {Exclaim, "clarinet_4"}, {Exclaim, "clarinet_5"},
};
NPCSndTrax villagerCoStar[] = {
    {Exclaim, "Bounce"},         {Exclaim, "Bowl_hitplate"}, {Exclaim, "Bump_beep1"},
    {Exclaim, "Bump_hit1"},      {Exclaim, "Bump_hit2"},     {Exclaim, "Bus_dooropen"},
    {Exclaim, "CarAlarm"},       {Exclaim, "Check1"},        {Exclaim, "Gate_hit2"},
    {Exclaim, "Metal_tube_hit"}, {Exclaim, "NPC_QB_jump"},   {Exclaim, "Pop_in"},
    {Exclaim, "Pop_out"},        {Exclaim, "Sailflap"},      {Exclaim, "SlapLeaf_hit"},
};
NPCSndTrax villagerBoy[] = {{Cheering, "laugh"}};
NPCSndTrax villagerGirl[] = {{Cheering, "laugh"}};
NPCSndTrax jelly[] = {
    {Ouch, "mnu4_exit"},
    {DeathJelly, "mnu4_Pop_in"},
    {Encounter, "Jellyfish_charge"},
};
NPCSndTrax tikiShared[] = {{TikiStack, "Tiki_St_land2"}, {TikiExplode, "Tiki_Wd_dest"}};
NPCSndTrax tikiThunder[] = {{TikiThunder, "Tiki_Th_Light"}};
NPCSndTrax duplotron[] = {{WarnBang, "Dupli_full"}, {Clanking, "Dupli_idle"}};
NPCSndTrax robot[] = {{Laugh, "RQZ_laugh_8"}};
NPCSndTrax fodder[] = {{Ouch, "Fod_hit"}, {Alert, "Fod_alert"}};
NPCSndTrax fodBomb[] = {
    {Death, "Fod_destroy"},  {Alert, "Fod3_alert"}, {WarnBang, "Fod3_alert"},
    {Attack, "Fod3_attack"}, {Ouch, "Fod_hit"},
};
NPCSndTrax fodBzzt[] = {{Ouch, "Fod_hit"}, {Alert, "Fod2_alert"}};
NPCSndTrax chomper[] = {
    {Ouch, "Fod_hit"},
    {Alert, "Fod4_alert1"},
    {Attack, "Fod4_attack"},
};
NPCSndTrax hammer[] = {{Alert, "Ham_alert"}, {Ouch, "Ham_hit1"}};
NPCSndTrax zivZiv[] = {
    {Alert, "Ziv_alert"},
    {Ouch, "Ziv_damage"},
    {Dizzy, "Ziv_damage"},
};
NPCSndTrax glove[] = {{Alert, "Glove_alert"}};
NPCSndTrax monsoon[] = {{Alert, "Mon_alert"}, {Lightning, "Mon_Light"}};
NPCSndTrax doraro[] = {{Attack, "ST_attack"}, {Ouch, "ST_hit"}};
NPCSndTrax chuck[] = {
    {Alert, "Chu_alert"},
    {WepLaunch, "Chu_cock"},
    {Attack, "Chu_throw"},
    {Ouch, "Fod_hit"},
};
NPCSndTrax arfArf[] = {{Dizzy, "Arf_death2"}, {Punch, "Arf_attack2"}};
NPCSndTrax arfDog[] = {
    {Ouch, "ArfD_stunned"},
    {WarnBang, "Fod3_attack"},
    {Death, "Fod_hit"},
};
NPCSndTrax tubelet[] = {
    {Alert, "Tube_alert"},
    {Unbonked, "Tube_spawn"},
    {Bonked, "Tube_pop"},
    {WarnBang, "Tube_pop"},
};
NPCSndTrax slick[] = {
    {Alert, "Slk_alert1"},
    {Dizzy, "Slk_hit1"},
    {Ouch, "Slk_hit2"},
    {Attack, "Slk_attack1"},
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
