/*
 * Checks the spanning tree built over a list of points, and separately the union-find nested in
 * the same class. The trees are compared as whole lists, so the order of the pairs counts too:
 * shortest first, and equal lengths by their indices.
 */
#include "game/utils/mst_kruskal.h"

#include <gtest/gtest.h>

using engine::Vec2;
using game::MSTKruskal;
using Pairs = std::vector<std::array<int, 2>>;

TEST(MSTKruskal, JoinsPointsShortestFirst) {
    MSTKruskal mst;
    std::vector<Vec2> line{{0, 0}, {1, 0}, {3, 0}};
    // The lengths are 1, 2 and 3; the pair 0-2 would close a loop and is left out.
    EXPECT_EQ(mst.build_minimum_spanning_tree_pairs(line), (Pairs{{0, 1}, {1, 2}}));

    // A far start point joins through its nearest star; pairs always have i < j.
    std::vector<Vec2> stars{{100, 100}, {0, 0}, {0, 10}, {10, 0}, {90, 100}};
    // The far group joins through 2-4, whose squared length 16200 beats 16400 for 3-4.
    EXPECT_EQ(mst.build_minimum_spanning_tree_pairs(stars),
              (Pairs{{0, 4}, {1, 2}, {1, 3}, {2, 4}}));
}

TEST(MSTKruskal, FewerThanTwoPointsGiveNoPairs) {
    MSTKruskal mst;
    EXPECT_TRUE(mst.build_minimum_spanning_tree_pairs({}).empty());
    std::vector<Vec2> one{{5, 5}};
    EXPECT_TRUE(mst.build_minimum_spanning_tree_pairs(one).empty());
}

TEST(MSTKruskal, EqualLengthsAndDuplicatePointsStillMakeATree) {
    MSTKruskal mst;
    std::vector<Vec2> square{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {1, 1}};
    // The duplicates 3 and 4 join first at length 0; three of the sides of length 1 then complete
    // the four pairs that five points need.
    EXPECT_EQ(mst.build_minimum_spanning_tree_pairs(square),
              (Pairs{{3, 4}, {0, 1}, {0, 2}, {1, 3}}));
}

TEST(MSTKruskal, UnionFindMergesByRankWithPathCompression) {
    MSTKruskal::UnionFind sets(5);
    EXPECT_TRUE(sets.unite(0, 1));  // tie: 1 under 0
    EXPECT_EQ(sets.parent[1], 0);
    EXPECT_EQ(sets.rank[0], 1);
    EXPECT_TRUE(sets.unite(2, 3));
    EXPECT_TRUE(sets.unite(1, 3));  // roots 0 and 2 tie: 2 under 0
    EXPECT_EQ(sets.parent[2], 0);
    // Both already share root 0, so nothing is merged.
    EXPECT_FALSE(sets.unite(3, 0));
    EXPECT_EQ(sets.find(3), 0);
    EXPECT_EQ(sets.parent[3], 0);   // compressed
    EXPECT_TRUE(sets.unite(4, 0));  // lower rank 4 goes under 0
    EXPECT_EQ(sets.parent[4], 0);
}
