#pragma once

/// Tests that walk a table of places in several scenes run once for each scene.

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

/// Each scene that the rows name, once, in the rows' order. Parameterised by these, a test runs
/// every row of its table.
template <typename Row, std::size_t count>
std::vector<std::string> scenesOf(const Row (&rows)[count]) {
    std::vector<std::string> scenes;
    for (const Row& row : rows) {
        if (std::ranges::find(scenes, row.scene) == scenes.end()) {
            scenes.emplace_back(row.scene);
        }
    }
    return scenes;
}

/// The rows of a table that name `scene`, in the table's order.
template <std::ranges::viewable_range Rows>
auto rowsIn(Rows&& rows, std::string scene) {
    return std::forward<Rows>(rows) |
           std::views::filter(
               [scene = std::move(scene)](const auto& row) { return row.scene == scene; });
}

/// Names each instance of a test by its scene's code.
inline std::string sceneCodeName(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}
