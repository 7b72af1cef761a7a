#include "game/data/record_batch.h"

#include "engine/core/parallel.h"

namespace game {

void RecordBatch::load() {
    engine::run_in_parallel(jobs_.size(), [this](std::size_t i) { jobs_[i](); });
    jobs_.clear();
}

}  // namespace game
