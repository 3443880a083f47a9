/*
 * Finds the user's home folder and, from it, the state and data folders, each ending in "/talven";
 * an XDG variable that is unset or relative gives way to the home folder.
 */
#include "common/CartelleXdg.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace talven {

std::string cartellaCasa() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // An empty HOME counts as unset, so the password entry of the real user comes next.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

std::string cartellaXdg(const char* variabile, const char* sottoCartella) {
    const char* v = std::getenv(variabile);
    // A relative value would depend on the current folder.
    return v && v[0] == '/' ? std::string(v) : cartellaCasa() + "/" + sottoCartella;
}

std::string cartellaStato() {
    return cartellaXdg("XDG_STATE_HOME", ".local/state") + "/talven";
}

std::string cartellaDati() {
    return cartellaXdg("XDG_DATA_HOME", ".local/share") + "/talven";
}

}  // namespace talven
