/*
 * Gives each of the news presenter's clips one constant, so that a misspelt name fails to compile
 * instead of asking for a sound that does not exist. The strings are what counts at run time:
 * `zNPCNewsFish::Init` hashes them through its table, and the hash is what gets played. `inline
 * constexpr` lets many sources include the header without defining anything twice, and lets the
 * presenter's table be filled before any code runs.
 */
#pragma once

/// The name of the news presenter in a scene, by which the fights find him.
inline constexpr const char* newsPresenterName = "NPC_NEWSCASTER";

/// The label of the fights' tuning action that has him say the chosen line.
inline constexpr const char* newsfishSpeakAction = "Speak";

/// The news presenter's lines, each by the name of the clip that it plays. His own table, the
/// fights that have him comment and the sample's recordings all use these names.
namespace newsLine {

// The order here is free, unlike that of `news_fish_audio`, which has to match `say_enum`.
// `fab1006` is the fifth name here, for example, but entry 30 there.
inline constexpr const char* fab1001 = "FAB1001";
inline constexpr const char* fab1002 = "FAB1002";
inline constexpr const char* fab1003 = "FAB1003";
inline constexpr const char* fab1004 = "FAB1004";
inline constexpr const char* fab1006 = "FAB1006";
inline constexpr const char* fab1007 = "FAB1007";
// A name with a suffix is a clip of its own, with its own entry and its own count of how often it
// was said: `fab1007` is entry 49 and this one is entry 50.
inline constexpr const char* fab1007B = "FAB1007_b";
inline constexpr const char* fab1008 = "FAB1008";
inline constexpr const char* fab1009 = "FAB1009";
inline constexpr const char* fab1010 = "FAB1010";
inline constexpr const char* fab1011 = "FAB1011";
inline constexpr const char* fab1012 = "FAB1012";
inline constexpr const char* fab1013 = "FAB1013";
inline constexpr const char* fab1014 = "FAB1014";
inline constexpr const char* fab1015 = "FAB1015";
inline constexpr const char* fab1016 = "FAB1016";
inline constexpr const char* fab1017 = "FAB1017";
inline constexpr const char* fab1018 = "FAB1018";
inline constexpr const char* fab1019 = "FAB1019";
inline constexpr const char* fab1020 = "FAB1020";
inline constexpr const char* fab1021 = "FAB1021";
inline constexpr const char* fab1022 = "FAB1022";
inline constexpr const char* fab1023 = "FAB1023";
inline constexpr const char* fab1024 = "FAB1024";
inline constexpr const char* fab1025 = "FAB1025";
inline constexpr const char* fab1026 = "FAB1026";
inline constexpr const char* fab1027 = "FAB1027";
inline constexpr const char* fab1028 = "FAB1028";
inline constexpr const char* fab1029 = "FAB1029";
inline constexpr const char* fab1030 = "FAB1030";
inline constexpr const char* fab1031 = "FAB1031";
inline constexpr const char* fab1032 = "FAB1032";
inline constexpr const char* fab1033 = "FAB1033";
inline constexpr const char* fab1034 = "FAB1034";
inline constexpr const char* fab1035 = "FAB1035";
inline constexpr const char* fab1036 = "FAB1036";
inline constexpr const char* fab1037 = "FAB1037";
inline constexpr const char* fab1038 = "FAB1038";
// These three are entries 36 to 38 of the table. Nothing in the presenter's code ties them
// together, so whoever wants them in sequence has to ask for each in turn.
inline constexpr const char* fab1039A = "FAB1039_a";
inline constexpr const char* fab1039B = "FAB1039_b";
inline constexpr const char* fab1039C = "FAB1039_c";
inline constexpr const char* fab1040 = "FAB1040";
inline constexpr const char* fab1041A = "FAB1041_a";
inline constexpr const char* fab1041B = "FAB1041_b";
inline constexpr const char* fab1042 = "FAB1042";
inline constexpr const char* fab1045 = "FAB1045";
inline constexpr const char* fab1046 = "FAB1046";
inline constexpr const char* fab1047 = "FAB1047";
inline constexpr const char* fab1049 = "FAB1049";
inline constexpr const char* fab1050 = "FAB1050";
inline constexpr const char* fab1051 = "FAB1051";
inline constexpr const char* fab1052 = "FAB1052";
inline constexpr const char* fab1053 = "FAB1053";
inline constexpr const char* fab1054 = "FAB1054";
inline constexpr const char* fab1055 = "FAB1055";
inline constexpr const char* fab1056 = "FAB1056";
inline constexpr const char* fab1064 = "FAB1064";
inline constexpr const char* fab1065 = "FAB1065";
inline constexpr const char* fab1067 = "FAB1067";
inline constexpr const char* fab1072 = "FAB1072";
inline constexpr const char* fab1073 = "FAB1073";
inline constexpr const char* fab1074 = "FAB1074";
inline constexpr const char* fab1076 = "FAB1076";
inline constexpr const char* fab1077 = "FAB1077";
inline constexpr const char* fab1078 = "FAB1078";
inline constexpr const char* fab1079 = "FAB1079";
inline constexpr const char* fab1080 = "FAB1080";
inline constexpr const char* fab1081A = "FAB1081_a";
inline constexpr const char* fab1081B = "FAB1081_b";
inline constexpr const char* fab1082A = "FAB1082_a";
inline constexpr const char* fab1082B = "FAB1082_b";
// Entry 70, the last one of the table. A line added after it needs a constant here, an entry in
// `news_fish_audio` and an enumerator just before `Count`, which then raises `lineCount` from 71
// to 72.
inline constexpr const char* fab1083 = "FAB1083";

}  // namespace newsLine
