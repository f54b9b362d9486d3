// Reading the files again at save and carrying the user's edits onto them.
#include "app/save_plan.h"

#include <filesystem>

#include "app/ini.h"
#include "documents/read_file.h"

namespace brevane {

std::string SaveConflict::describe() const {
    return change.key + (change.section.empty() ? std::string() : " in " + change.section) + " of " +
           (userIni ? "User.ini" : "UT2004.ini");
}

ConflictAnswer::ConflictAnswer(const SaveConflict& conflict, bool keep)
    : userIni(conflict.userIni), section(conflict.change.section), key(conflict.change.key),
      diskKey(conflict.change.diskKey), diskValue(conflict.change.diskValue), mineKey(conflict.change.mineKey),
      mineValue(conflict.change.mineValue), keepMine(keep) {}

bool ConflictAnswer::answers(const SaveConflict& conflict) const {
    const CarriedChange& c = conflict.change;
    return userIni == conflict.userIni && section == c.section && key == c.key && diskKey == c.diskKey &&
           diskValue == c.diskValue && mineKey == c.mineKey && mineValue == c.mineValue;
}

void SavePlan::keepTheFiles(std::size_t index) {
    const SaveConflict& conflict = conflicts.at(index);
    ConfigDocument& doc = conflict.userIni ? carriedUser : carriedGame;
    const CarriedChange& change = conflict.change;
    if (!change.target) return;
    if (doc.keys[*change.target] != change.diskKey) doc.keys.set(*change.target, change.diskKey);
    doc.values[*change.target] = change.diskValue;
    std::erase(changedNames, change.key);
    --(conflict.userIni ? userWritten : gameWritten);
}

std::string SavePlan::userBytes() const {
    return renderUserIni(*user, inputs);
}

std::string SavePlan::gameBytes() const {
    return renderGameIni(*game);
}

namespace {

std::optional<std::string> readNow(FileNow& file, const std::string& folder, const char* name) {
    file.name = name;
    file.path = folder + name;
    std::error_code ec;
    // A link to nothing counts as no file: the safe save then names the link and refuses it.
    file.exists = std::filesystem::exists(file.path, ec) && !ec;
    if (!file.exists) return std::nullopt;
    FileText text = ReadFile(file.path);
    if (!text.ok) return file.path + ": " + text.error;
    file.bytes = std::move(text.text);
    file.identity = text.identity;
    return std::nullopt;
}

// The user's edits of one document carried onto the same file as it is now.
void carryOnto(SavePlan& plan, bool userIni, const DocumentColumns& atLoad, const ConfigDocument& mine) {
    const FileNow& now = userIni ? plan.userNow : plan.gameNow;
    ConfigDocument& target = userIni ? plan.carriedUser : plan.carriedGame;
    target.load(now.bytes);
    (userIni ? plan.user : plan.game) = &target;
    int& written = userIni ? plan.userWritten : plan.gameWritten;
    const auto carry = [&](CarriedChange&& change) {
        if (change.diskKey == change.mineKey && change.diskValue == change.mineValue) return;
        plan.changedNames.push_back(change.key);
        ++written;
        applyMine(target, change);
        if (change.changedOnBothSides()) plan.conflicts.push_back({userIni, std::move(change)});
    };
    for (CarriedChange& change : changesSinceLoad(atLoad, mine, target)) {
        if (!change.target) {
            plan.lost.push_back(change.key + (change.section.empty() ? "" : " in " + change.section) + " of " +
                                now.name);
            continue;
        }
        carry(std::move(change));
    }
    // A setting the file had no line for at the load may have one now (the game writes a weapon's
    // section once the player changes it in its menus): it is stored there, and a value of the file's
    // own there is a setting changed on both sides. Otherwise its line is added to the file as it is.
    for (const AddedSetting& setting : mine.added) {
        const std::optional<std::size_t> line = lineOfAdded(target, setting);
        if (!line) {
            addSetting(target, setting.section, setting.key, setting.value);
            plan.changedNames.push_back(setting.key);
            ++written;
            continue;
        }
        CarriedChange change;
        change.section = setting.section;
        change.key = setting.key;
        change.target = line;
        change.diskKey = change.mineKey = target.keys[*line];
        change.diskValue = target.values[*line];
        change.mineValue = setting.value;
        carry(std::move(change));
    }
}

} // namespace

void INI::planSave(SavePlan& plan, const std::string& folder) {
    plan.folder = folder;
    for (auto [file, name] : {std::pair{&plan.userNow, "User.ini"}, std::pair{&plan.gameNow, "UT2004.ini"}})
        if (std::optional<std::string> error = readNow(*file, folder, name)) {
            plan.error = *error;
            return;
        }
    plan.inputs = writerInputs();
    // After File > New the default copies are written whole into the installation: what the files
    // there held is not what the user started from. A file gone since the load is written whole too.
    const bool sameFiles = state.folderAtLoad == folder;
    const auto changed = [sameFiles](const FileNow& now, const std::string& bytesAtLoad,
                                     const files::Identity& fileAtLoad) {
        // The same bytes in another file still count: the game put it there, and what else it did
        // (a link now leading elsewhere) is only seen by carrying the edits onto the file as it is.
        const bool replaced = fileAtLoad.known() && now.identity.known() && now.identity != fileAtLoad;
        return sameFiles && now.exists && (now.bytes != bytesAtLoad || replaced);
    };
    plan.userNow.changedSinceLoad = changed(plan.userNow, state.userIni.source, state.userFileAtLoad);
    plan.gameNow.changedSinceLoad = changed(plan.gameNow, state.gameIni.source, state.gameFileAtLoad);

    if (plan.userNow.changedSinceLoad) {
        // An alias list the user left alone is not written, so the file's own lines stay.
        carryOnto(plan, true, columnsAsRead(state.userIni), state.userIni);
    } else {
        plan.user = &state.userIni;
        for (std::string& name : changedSettingNames(state.userIni))
            plan.changedNames.push_back(std::move(name));
        plan.userWritten = static_cast<int>(changedSettingCount(state.userIni));
    }
    if (plan.inputs.speechAliasesChanged) plan.changedNames.push_back("Aliases");
    if (plan.inputs.aliasesChanged) plan.changedNames.push_back("Aliases[]");
    plan.userWritten += plan.inputs.speechAliasesChanged + plan.inputs.aliasesChanged;
    if (plan.gameNow.changedSinceLoad) {
        carryOnto(plan, false, columnsAsRead(state.gameIni), state.gameIni);
    } else {
        plan.game = &state.gameIni;
        for (std::string& name : changedSettingNames(state.gameIni))
            plan.changedNames.push_back(std::move(name));
        plan.gameWritten = static_cast<int>(changedSettingCount(state.gameIni));
    }
    plan.ok = true;
}

} // namespace brevane
