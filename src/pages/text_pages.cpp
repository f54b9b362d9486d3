// "User.INI", "UT2004.INI", "Text Alias" and "Aliases": a file's or list's own text, with the few
// controls that search, jump, add and save beside or under it.
#include "pages/cells.h"
#include "pages/tab_pages.h"

namespace brevane::pages {

Cell rawFilePage(int index) {
    Cell file;
    file.kind = CellKind::RawFile;
    file.name = std::to_string(index);
    file.parts = {member("RTB_User", index),           member("Label15", index),   member("Label14", index),
                  member("cbx_Search_UserINI", index), member("tbxSearch", index), member("cbSearch", index),
                  member("cb_SaveUserText", index)};
    file.text = "Search For";
    file.note = "Saves this text under a name you choose. The settings tabs and File \u25b8 Save do not use it.";
    GridHints hints;
    hints.columnStretch = {{0, 1}};
    return tabPage({std::move(file)}, hints);
}

Cell aliasListPage(int index) {
    Cell list;
    list.kind = CellKind::AliasList;
    list.name = std::to_string(index);
    list.at = at(0, 0);
    if (index == 0) {
        list.parts = {"Label15(2)", "RTB_TextToSpeechAlias", "cb_TxTAlias_Add"};
        list.points = 9.75;
    } else {
        list.parts = {"Label15(3)", "RTB_Aliases", "cb_Aliases"};
        list.points = 8.25;
    }
    return tabPage({std::move(list)});
}

} // namespace brevane::pages
