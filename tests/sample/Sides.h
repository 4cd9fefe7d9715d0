#pragma once

/// What a test hears, side by side.

#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/base/types.h"

/// How the two sides of what was heard differ.
struct Sides {
    double left = 0.0;  ///< The mean size of a sample.
    double right = 0.0;
    double difference = 0.0;  ///< Of left and right, as a share of their sum: 0 for mono.
    double differingShare = 0.0;

    explicit Sides(const std::vector<s16>& heard) {
        double sum = 0.0;
        std::size_t differing = 0;
        for (std::size_t at = 0; at + 1 < heard.size(); at += 2) {
            left += std::abs(heard[at]);
            right += std::abs(heard[at + 1]);
            difference += std::abs(heard[at] - heard[at + 1]);
            sum += std::abs(heard[at] + heard[at + 1]);
            differing += heard[at] != heard[at + 1] ? 1 : 0;
        }
        const double frames = static_cast<double>(heard.size() / 2);
        left /= frames;
        right /= frames;
        difference /= sum;
        differingShare = static_cast<double>(differing) / frames;
    }
};
