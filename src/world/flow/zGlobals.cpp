/*
 * Defines the one `globals` record that the program shares.
 */
#include "world/flow/zGlobals.h"

zGlobals globals;
