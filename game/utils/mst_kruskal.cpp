/*
 * Builds the tree with Kruskal's algorithm: every pair of points becomes an edge, the edges are
 * sorted by length, and a union-find accepts those that join two separate sets.
 */
#include "game/utils/mst_kruskal.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace game {

// A negative count gives empty sets. The rank array takes its size from parent, so parent must
// stay declared first.
MSTKruskal::UnionFind::UnionFind(int n)
    : parent(static_cast<size_t>(std::max(n, 0))), rank(parent.size(), 0) {
    std::iota(parent.begin(), parent.end(), 0);
}

int MSTKruskal::UnionFind::find(int x) {
    int root = x;
    while (parent[root] != root) root = parent[root];
    // A second walk flattens the path: with 3 under 2, 2 under 1 and 1 under root 0, find(3)
    // leaves 3 and 2 directly under 0.
    while (parent[x] != root) {
        int next = parent[x];
        parent[x] = root;
        x = next;
    }
    return root;
}

bool MSTKruskal::UnionFind::unite(int x, int y) {
    int root_x = find(x);
    int root_y = find(y);
    if (root_x == root_y) return false;
    if (rank[root_x] < rank[root_y]) {
        parent[root_x] = root_y;
    } else if (rank[root_x] > rank[root_y]) {
        parent[root_y] = root_x;
    } else {
        parent[root_y] = root_x;
        ++rank[root_x];
    }
    return true;
}

std::vector<std::array<int, 2>> MSTKruskal::build_minimum_spanning_tree_pairs(
    std::span<const engine::Vec2> points) const {
    int n = static_cast<int>(points.size());
    if (n < 2) return {};
    std::vector<Edge> edges;
    // One slot per unordered pair: 5 points give 5 * 4 / 2 = 10 edges.
    edges.reserve(static_cast<size_t>(n) * static_cast<size_t>(n - 1) / 2);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            double dx = double{points[j].x} - points[i].x;
            double dy = double{points[j].y} - points[i].y;
            edges.push_back({i, j, std::sqrt(dx * dx + dy * dy)});
        }
    }
    // Stable, so ties fall the same way with every standard library.
    std::stable_sort(edges.begin(), edges.end(),
                     [](const Edge& a, const Edge& b) { return a.distance < b.distance; });
    UnionFind sets(n);
    std::vector<std::array<int, 2>> pairs;
    for (const Edge& edge : edges) {
        // Both ends are already connected, so this edge would close a loop.
        if (!sets.unite(edge.index1, edge.index2)) continue;
        pairs.push_back({edge.index1, edge.index2});
        if (static_cast<int>(pairs.size()) == n - 1) break;
    }
    return pairs;
}

}  // namespace game
