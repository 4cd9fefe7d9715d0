#pragma once

/// What an NPC owns by its links: each link whose target event is "Connect_IOwnYou" names an object
/// or a group of them, and a group's members may be groups in turn.

#include "platform/base/types.h"

#include <functional>

struct xBase;

/// Calls `visit` once for each object that `owner` owns, however many links or groups name it,
/// groups walked member by member. Empty slots are passed over, and a group met again while it is
/// being walked (one that holds itself, directly or through others) is walked no further, with one
/// line on standard error.
void zNPCOwnedWalk(const xBase& owner, const std::function<void(xBase&)>& visit);
