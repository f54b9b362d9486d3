#pragma once
// A character the file cannot hold is refused where it is typed: a Windows-1252 file has no "Ω",
// and writing one would put "?" into the player's file.
#include "app/pages.h"
#include "state/app_state.h"
#include "toolkit/form.h"
#include "toolkit/services.h"

namespace brevane {

/// Makes every text and combo box of a settings row refuse a text holding a character its row's file
/// cannot hold in that file's encoding (as loaded last): the box keeps its text and a message says
/// which character and why. `services` is read at each refusal.
void refuseWhatTheFilesCannotHold(Pages& pages, tk::Form& form, const AppState& state,
                                  const tk::Services& services);

} // namespace brevane
