#pragma once
// The user's folders after the XDG base directory rules: a variable counts only when it holds an
// absolute path, otherwise the folder under the home folder that the rules name.

#include <string>

namespace talven {

// $HOME, or the password database's home folder, or "." when neither is known.
std::string cartellaCasa();
// $variabile when absolute, otherwise the home folder followed by `sottoCartella`.
std::string cartellaXdg(const char* variabile, const char* sottoCartella);
// Where the program keeps what it writes as it runs (its log, the link trace):
// $XDG_STATE_HOME/talven, by default ~/.local/state/talven.
std::string cartellaStato();
// Where the program keeps its data (the installation register, the backups of writes):
// $XDG_DATA_HOME/talven, by default ~/.local/share/talven.
std::string cartellaDati();

}  // namespace talven
