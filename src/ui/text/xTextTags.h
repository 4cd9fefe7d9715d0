#pragma once

/// The built-in tags, as the layout engine sees them.

#include "ui/text/xTextMarkup.h"

/// Sorted by name.
std::span<const xtextbox::tag_type> builtinTagList();

// Pictures in the text. A tag's arguments carry over to the next of its kind in the same layout.
void parseTagTex(xtextbox::jot&, const xtextbox&, const xtextbox&, const xtextbox::split_tag&);
void resetTagTex(xtextbox::jot&, const xtextbox&, const xtextbox&, const xtextbox::split_tag&);
void parseTagModel(xtextbox::jot&, const xtextbox&, const xtextbox&, const xtextbox::split_tag&);
void resetTagModel(xtextbox::jot&, const xtextbox&, const xtextbox&, const xtextbox::split_tag&);
void resetPictureArgs();
void clearModelCache();
