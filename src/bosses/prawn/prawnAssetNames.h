#pragma once

/// The assets of the cellar that the prawn finds by their names.

/// The rings of its sonic beam.
inline constexpr const char* prawnRingModelName = "glow_ring_add.dff";

/// The screens round the floor that show its face, numbered from 0 in two digits.
inline constexpr const char* prawnScreenNameFormat = "JUMBOTRON_%02d";
