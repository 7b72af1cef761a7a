/*
 * Reads a scene's hint records from JSON and turns them into popup nodes. Each loading stage runs
 * only if the one before gave a result, and problems gather in one list that is logged at the end,
 * so a bad entry does not stop the ones after it.
 */
#include "game/ui/tutorial_hints.h"

#include "engine/core/log.h"
#include "engine/io/content_folder.h"
#include "game/data/record_file.h"
#include "game/ui/tutorial_popup.h"

namespace game {

namespace {

TutorialHint read_hint(RecordReader& reader) {
    // Starts from the struct's defaults, which stand for fields the reader does not fill.
    TutorialHint hint;
    reader.read("id", hint.id);
    reader.read("group", hint.group);
    reader.read("condition", hint.condition);
    reader.read("completes_group", hint.completes_group);
    reader.read("text", hint.text);
    reader.read("do_highlight", hint.do_highlight);
    reader.read("delay_before", hint.delay_before);
    reader.read("wait_for_highlight", hint.wait_for_highlight);
    reader.read("duration", hint.duration);
    reader.read("is_box", hint.is_box);
    reader.read("speaker", hint.speaker);
    reader.read("extra_position", hint.extra_position);
    reader.read("manual", hint.manual);
    reader.read("on_screen", hint.on_screen);
    reader.read("position", hint.position);
    reader.read("highlight_point", hint.highlight_point);
    reader.read("box_bounds", hint.box_bounds);
    return hint;
}

}  // namespace

std::vector<TutorialHint> TutorialHints::load(const std::string& scene) {
    const std::string file =
        (engine::ContentFolder::file("tutorials") / (scene + ".json")).string();
    std::vector<std::string> problems;
    std::vector<TutorialHint> hints;
    auto text = read_text_file(file, problems);
    std::optional<engine::JsonDocument> object;
    if (text) object = parse_json_object(*text, problems);
    std::optional<engine::JsonDocument::Value> list;
    if (object) {
        list = object->root().find("hints");
        if (!list || !list->is_array()) {
            // Reset so that the loop below sees no list and the function returns no hints.
            list.reset();
            problems.emplace_back("field \"hints\" is missing or not a list");
        }
    }
    for (std::size_t i = 0; list && i < list->size(); ++i) {
        engine::JsonDocument::Value entry = (*list)[i];
        if (!entry.is_object()) {
            problems.emplace_back("a hint that is not an object is skipped");
            continue;
        }
        RecordReader reader(entry);
        TutorialHint hint = read_hint(reader);
        // Comes after `read_hint`, once all the known fields have been asked for.
        reader.note_unknown_fields();
        // Problems are copied out under the hint's id before the hint is moved into the list.
        for (const auto& problem : reader.problems())
            problems.push_back("hint [" + hint.id + "]: " + problem);
        // A hint needs an id, since progress and conditions refer to hints by it.
        if (hint.id.empty())
            problems.emplace_back("a hint with no id is skipped");
        else
            hints.push_back(std::move(hint));
    }
    for (const auto& problem : problems) engine::Log::warn("%s: %s", file, problem);
    return hints;
}

void TutorialHints::place(engine::Node& parent, const std::string& scene) {
    // The loop owns the loaded list, so each record can be moved into its popup.
    for (TutorialHint& hint : load(scene)) parent.add_child<TutorialPopup>(std::move(hint));
}

}  // namespace game
