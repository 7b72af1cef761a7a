#pragma once
// Reads a save record's fields out of JSON, each in its type and range. A missing field keeps its
// default. A field of the wrong type, or out of range, is a fault, logged with the record's and
// the field's names; what happens next is the reader's mode: files on disk clamp a value into its
// range (a wrong type keeps the default), settings keep the default, and bytes from outside
// (share codes, cloud blobs) only count the fault, so the caller refuses the whole record.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {

class SaveReader {
public:
    enum class Mode { CLAMP, DEFAULT, REFUSE };

    /// Texts and ids longer than this are faults: no field of a record needs more.
    static constexpr size_t MAX_TEXT = 256;

    SaveReader(const nlohmann::json& json, std::string record, Mode mode);

    /// False (a fault) when the record is not a JSON object; nothing can be read from it then.
    bool is_object() const { return json_.is_object(); }

    void read(const char* key, int64_t& out, int64_t low, int64_t high);
    void read(const char* key, int& out, int low, int high);
    void read(const char* key, double& out, double low, double high);
    void read(const char* key, bool& out);
    void read(const char* key, std::string& out);
    void read(const char* key, std::vector<std::string>& out, size_t max_entries);
    void read(const char* key, std::map<std::string, bool>& out);

    /// The field when it is there with the given type, else null (a fault when it is there with
    /// another type). Callers read nested records from it.
    const nlohmann::json* find(const char* key, nlohmann::json::value_t type);
    /// How many entries of a list to read: all of them, or `max_entries` when there are more (a
    /// fault).
    size_t entries_to_read(const char* key, const nlohmann::json& list, size_t max_entries);

    /// Logs a fault of this record; `what` is plain text naming the field and the problem.
    void fault(const std::string& what);
    int faults() const { return faults_; }
    Mode mode() const { return mode_; }
    const std::string& record() const { return record_; }

    /// The fields no read asked for: a newer version's, written back as they came.
    nlohmann::json unknown_fields() const;

private:
    const nlohmann::json* _field(const char* key);
    bool text_fits(const nlohmann::json& value) const;

    const nlohmann::json& json_;
    std::string record_;
    Mode mode_;
    int faults_ = 0;
    std::set<std::string> known_;
};

}  // namespace game
