#pragma once
// Every dialog at least as wide as its title: a window manager cuts a title that does not fit
// ("Comando … eseguibile"), so a dialog whose form is narrower than its title is widened to it.

class QWidget;

namespace talven {

// The width a window needs to show its whole title beside the window manager's buttons.
int larghezzaPerTitolo(const QWidget* finestra);

// From now on, every dialog shown by the program is widened to its title before it appears
// (message boxes size themselves: Messaggi.cpp widens those it shows).
void installaLarghezzaTitoli();

}  // namespace talven
