#pragma once
// The shortest set of lines that joins every point: the constellation effect draws one line per
// pair. Built over all pairs, which is plenty for the handful of stars a shot scores.

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace game {

class MSTKruskal {
public:
    struct Edge {
        int index1 = 0;
        int index2 = 0;
        double distance = 0.0;
    };

    /// Disjoint sets over the indices 0 .. n - 1.
    class UnionFind {
    public:
        explicit UnionFind(int n);
        /// The root of x's set; every index visited on the way is hung straight under it.
        int find(int x);
        /// Merges the sets of x and y (by rank; on a tie y's root goes under x's); false when
        /// they are one set already. Called `union` in the game's own words, a C++ keyword.
        bool unite(int x, int y);

        std::vector<int> parent;
        std::vector<int> rank;
    };

    /// Index pairs {i, j} with i < j, in the order they join the tree (shortest first). Equal
    /// lengths keep the order of the pairs (i, then j), so the lines are the same everywhere.
    std::vector<std::array<int, 2>> build_minimum_spanning_tree_pairs(
        std::span<const engine::Vec2> points) const;
};

}  // namespace game
