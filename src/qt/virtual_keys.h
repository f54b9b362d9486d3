#pragma once
// Qt key and mouse events in the Windows numbering that text boxes report: virtual-key codes for keys,
// 1 / 2 / 4 for the left, right and middle mouse buttons.
#include <Qt>
#include <QtGlobal>

class QKeyEvent;

namespace brevane::qt {

/// The Windows virtual-key code of a key event; 0 when the key has none (a national letter such as Ä,
/// a media key). Shift, Control and Alt give 16, 17 and 18 whichever side was pressed.
int virtualKeyFor(const QKeyEvent &event);
/// The same from the event's parts.
int virtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers);

/// The toolkit's mouse button code: 1 left, 2 right, 4 middle, and the extra buttons in the game's
/// numbering from 193 (the first extra button, "Mouse4") to 197; 0 for anything else.
int mouseButtonCode(Qt::MouseButton button);

} // namespace brevane::qt
