#pragma once

/// The characters' models are chains of parts, which come and go with the animation.

void zEntPlayerUpdateModelQZ();
void zEntPlayerUpdateModelTewla();

/// The bubble helmet and shoes burst when they have just been hidden.
void zEntPlayerCheckHelmetPop();
void zEntPlayerCheckShoePop();
