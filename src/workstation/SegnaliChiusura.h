#pragma once
// SIGINT and SIGTERM (Ctrl+C in the terminal of scripts/run, or a plain kill) close the main
// frame the way "Esci" does: modified documents are asked about and the settings are written,
// instead of the program vanishing with unsaved work.

#include <functional>

class QObject;

namespace talven {

// Catches the two signals from now on; a signal that arrives before chiudiAiSegnali waits for it.
void installaSegnaliChiusura();
// Calls `chiudi` on the user-interface thread for each signal caught.
void chiudiAiSegnali(QObject* contesto, std::function<void()> chiudi);

}  // namespace talven
