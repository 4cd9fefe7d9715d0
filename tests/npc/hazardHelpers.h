#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "npc/hazard/zNPCHazard.h"

/// Hears a hazard's notes, in order.
struct NoteTaker : HAZNotify {
    std::vector<en_haznote> notes;

    s32 Notify(en_haznote note, NPCHazard*) override {
        notes.push_back(note);
        return 0;
    }
};

/// A hazard of that kind, started where it is put. Fails the test when none can be had.
inline NPCHazard& launch(en_npchaz kind, const xVec3& at, float life = -1.0f,
                         zNPCCommon* owner = nullptr) {
    NPCHazard* hazard = HAZ_Acquire();
    EXPECT_NE(hazard, nullptr);
    EXPECT_TRUE(hazard->ConfigHelper(kind)) << kind;
    hazard->SetNPCOwner(owner);
    hazard->Start(&at, life);
    return *hazard;
}

inline bool isLive(const NPCHazard& hazard, en_npchaz kind) {
    return hazard.flags.has(HAZ_FLAG_INUSE) && hazard.kind == kind;
}
