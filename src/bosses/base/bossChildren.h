#pragma once

/// How a boss finds the objects that it owns: those that its "Connect_IOwnYou" links name, a group
/// standing for its members.

#include <functional>

struct xBase;

/// Calls `visit` with the object `targetID` and, if that is a group, with each of its members
/// instead, groups within groups included. A group that holds itself, at any depth, is not opened again within itself. What
/// the scene lacks is skipped, and each skip is told on standard error, naming the owner as
/// `ownerKind`.
void forEachOwnedObject(const xBase& owner, const char* ownerKind, unsigned targetID,
                        const std::function<void(xBase& object)>& visit);
