#pragma once

/// The built-in tags, as the layout engine sees them.

#include "ui/text/xTextMarkup.h"

/// Sorted by name.
std::span<const xtextbox::tag_type> builtin_tags();

// Pictures in the text. A tag's arguments carry over to the next of its kind in the same layout.
void parse_tag_tex(xtextbox::jot&, const xtextbox&, const xtextbox&, const xtextbox::split_tag&);
void reset_tag_tex(xtextbox::jot&, const xtextbox&, const xtextbox&, const xtextbox::split_tag&);
void parse_tag_model(xtextbox::jot&, const xtextbox&, const xtextbox&, const xtextbox::split_tag&);
void reset_tag_model(xtextbox::jot&, const xtextbox&, const xtextbox&, const xtextbox::split_tag&);
void reset_picture_args();
void clear_model_cache();
