#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

void run_in_parallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    // Items are taken one at a time from a shared counter: a thread held up by the system
    // leaves the rest to the others.
    std::atomic<std::size_t> next{0};
    auto take_items = [&] {
        for (std::size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) work(i);
    };
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::size_t helpers =
        std::min<std::size_t>({MAX_PARALLEL_HELPERS, cores - 1, count / MIN_ITEMS_PER_THREAD});
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t i = 0; i < helpers; ++i) {
        try {
            threads.emplace_back(take_items);
        } catch (const std::system_error&) {
            break;  // no thread to be had: the ones running, and this one, do it all
        }
    }
    take_items();
    for (std::thread& thread : threads) thread.join();
}

}  // namespace engine
