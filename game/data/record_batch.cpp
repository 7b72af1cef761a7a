/*
 * Folders are opened while files are added, so the parallel jobs only read them, each job filling
 * its own slot.
 */
#include "game/data/record_batch.h"

#include "engine/core/parallel.h"

namespace game {

const engine::Files::OpenFolder& RecordBatch::_folder(const std::filesystem::path& path) {
    auto& folder = folders_[path];
    if (!folder) folder = std::make_unique<engine::Files::OpenFolder>(path);
    return *folder;
}

void RecordBatch::load() {
    engine::run_in_parallel(jobs_.size(), [this](std::size_t i) { jobs_[i](); });
    jobs_.clear();
}

}  // namespace game
