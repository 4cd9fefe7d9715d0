#pragma once

/// The townsfolk are all of one build, short in the leg and round in the middle. They differ in
/// their heads, their clothes and what they carry on their backs.

#include "sample/characters/figure/Figure.h"

namespace sample {

extern const Build folkBuild;

authoring::Mesh moleBody(const Figure& figure);
authoring::Mesh dormouseBody(const Figure& figure);
authoring::Mesh hedgehogBody(const Figure& figure);
authoring::Mesh beetleBody(const Figure& figure);
authoring::Mesh bubbleBody(const Figure& figure);

}  // namespace sample
