#pragma once
// Reads gettext PO text into key -> text pairs: msgid is the key, msgstr the text. Plain entries
// only; entries with a context or plural forms are reported and skipped. Fuzzy entries and empty
// texts are left out as gettext's own tools leave them out, so the key falls back to another
// locale instead of showing an unchecked text.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PoEntry {
    std::string key;
    std::string text;
    int line = 0;  // where its msgid stands
};

struct PoProblem {
    int line = 0;
    std::string message;
};

class PoParser {
public:
    struct Result {
        std::vector<PoEntry> entries;
        std::vector<PoProblem> problems;
    };

    /// A malformed string line drops its entry, so no half-read text is ever shown; any other
    /// line that is not PO is skipped on its own. Each becomes a problem with its line number.
    static Result parse(std::string_view text);
};

}  // namespace engine
