#pragma once
// Loads the content files of several folders as one batch: the files are read and parsed on a
// few threads at once (each file waits mostly on the system), and every list comes back in the
// order its files were given, each with the problems its file had, for the caller to log and
// keep as it always did. What a batch loads does not depend on how the threads shared it.

#include "game/data/record_file.h"

#include "engine/core/log.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// One content file loaded: its record, or null when the file gave none, and what was wrong.
template <class Record>
struct LoadedRecord {
    std::string file;
    std::shared_ptr<Record> record;
    std::vector<std::string> problems;
};

/// The record of a loaded file, once each of its problems is on the log against the file's name
/// (and its failure, when it gave no record).
template <class Record>
std::shared_ptr<Record> logged(const LoadedRecord<Record>& loaded) {
    for (const auto& problem : loaded.problems) engine::Log::warn("%s: %s", loaded.file, problem);
    if (!loaded.record) engine::Log::warn("Failed to load: %s", loaded.file);
    return loaded.record;
}

class RecordBatch {
public:
    /// The files to load as `Record`s; the list they come back in fills on `load`, and lives as
    /// long as the batch.
    template <class Record>
    const std::vector<LoadedRecord<Record>>& add(const std::vector<std::string>& files) {
        auto list = std::make_shared<std::vector<LoadedRecord<Record>>>(files.size());
        for (std::size_t i = 0; i < files.size(); ++i) {
            LoadedRecord<Record>& slot = (*list)[i];
            slot.file = files[i];
            const std::filesystem::path path(files[i]);
            const engine::Files::OpenFolder& folder = _folder(path.parent_path());
            jobs_.push_back([&slot, &folder, name = path.filename().string()] {
                slot.record = record_of_file<Record>(read_text_file(folder, name, slot.problems),
                                                     slot.file, slot.problems);
            });
        }
        lists_.push_back(list);
        return *list;
    }

    /// Loads every file added since the last `load`.
    void load();

private:
    /// The folder, held open for the batch's reads.
    const engine::Files::OpenFolder& _folder(const std::filesystem::path& path);

    std::map<std::filesystem::path, std::unique_ptr<engine::Files::OpenFolder>> folders_;
    std::vector<std::function<void()>> jobs_;
    std::vector<std::shared_ptr<void>> lists_;  // the lists handed out, whatever their record
};

}  // namespace game
