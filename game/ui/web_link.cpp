/*
 * Tries the browser first and falls back to a popup, reporting which happened.
 */
#include "game/ui/web_link.h"

#include <string>

#include "engine/i18n/translation_server.h"
#include "engine/io/links.h"
#include "engine/text/rich_text.h"
#include "game/ui/ui_manager.h"

namespace game {

bool WebLink::open(std::string_view url) {
    if (engine::Links::open(url)) return true;
    // Escaping keeps brackets in the address from being read as markup when the note is shown.
    std::string note = engine::TranslationServer::get().translate("UI_LINK_FAILED_DESC") + "\n" +
                       engine::escape_rich_text(std::string(url));
    UIManager::get().open_confirm("UI_LINK_FAILED", note, /*only_confirm=*/true);
    return false;
}

}  // namespace game
