#pragma once

/// The player's behaviour is its animation table: a condition allows a transition, and an action
/// runs once the destination has been entered. These two types declare them by name alone.
///
/// `object` is always the player entity, so most of them go straight to `globals.player`.

struct xAnimSingle;
struct xAnimTransition;

using PlayerCondition = bool(xAnimTransition* transition, xAnimSingle* layer, void* object);
using PlayerAction = void(xAnimTransition* transition, xAnimSingle* layer, void* object);
