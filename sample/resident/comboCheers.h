#pragma once

/// What the HUD cheers for a combo, by its rank, the first first.
namespace sample {

inline constexpr const char* comboCheers[] = {
    "Nice one!",     "Two-step!",        "Rattling good!",  "Bone shaker!",   "Moss mover!",
    "Rib tickler!",  "Feathers flying!", "Hollow thunder!", "Spine tingler!", "Lantern bright!",
    "Earth quaker!", "Giant waker!",     "Marrow-vellous!",
};

}  // namespace sample
