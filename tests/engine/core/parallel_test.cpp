/*
 * Counts how often run_in_parallel calls each index, using one atomic per item because the calls
 * may overlap on different threads.
 */
#include "engine/core/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

using engine::run_in_parallel;

TEST(RunInParallel, EveryItemRunsExactlyOnceWhateverTheCount) {
    for (std::size_t count : {0u, 1u, 15u, 16u, 33u, 1000u}) {
        std::vector<std::atomic<int>> runs(count);
        run_in_parallel(count, [&](std::size_t i) { runs[i].fetch_add(1); });
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(runs[i].load(), 1) << i << " of " << count;
    }
}
