#pragma once
// Finding a setting by what the user remembers of it: a word of its caption, its control name, its
// INI key or its section. The window's Edit > Find Setting and `brevane-cli find` both ask this.
#include <string_view>
#include <vector>

#include "documents/config_document.h"
#include "settings/settings_step.h"

namespace brevane {

struct Pages;

/// Every control the settings pages manage, in load order, one entry per place it edits (a resolution
/// box stands twice, for its X and its Y key), as `brevane-cli show` lists them.
std::vector<RowInfo> managedRows(Pages& pages);

/// Whether `doc` has a line, of any letter case, with the key of a row of `file`: a file in a form no
/// reader recognises has none, and every box would show empty.
bool holdsAnyManagedKey(Pages& pages, IniFile file, const ConfigDocument& doc);

/// The entries of `rows` whose caption, control name, key or section contains `text`, ignoring ASCII
/// letter case and the caption's access-key marker "&", in the order of `rows`. A text of blanks only
/// matches nothing: the search starts with the first character typed.
std::vector<RowInfo> findSettings(const std::vector<RowInfo>& rows, std::string_view text);

} // namespace brevane
