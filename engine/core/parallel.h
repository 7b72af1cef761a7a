#pragma once
// Work of many independent items spread over a few threads, for a task whose items each wait on
// the system (reading and parsing hundreds of small files as the game starts). The caller's
// thread works too and returns once every item is done; what the items produce goes into slots
// of their own, so the result reads the same in any order the threads took them.

#include <cstddef>
#include <functional>

namespace engine {

/// Runs `work(i)` for each i in [0, count), on the calling thread and up to
/// `MAX_PARALLEL_HELPERS` helper threads; one helper for each `MIN_ITEMS_PER_THREAD` items, so a
/// short list is not worth a thread's start. `work` must be safe to run on several threads at
/// once for different items; it must not throw.
void run_in_parallel(std::size_t count, const std::function<void(std::size_t)>& work);

inline constexpr unsigned MAX_PARALLEL_HELPERS = 3;
inline constexpr std::size_t MIN_ITEMS_PER_THREAD = 16;

}  // namespace engine
