#pragma once
// The workstation's own preferences beyond the 200-byte settings record, whose layout stays as
// panels' installers have always had it: what a write does first (preview, backup), whether the
// link is traced. One "name=value" line each in preferenze.conf beside the settings file; a name
// this version does not know is kept as it is, so an older program does not drop a newer one's.

#include <map>
#include <string>

namespace talven {

inline constexpr const char* kNomeFilePreferenze = "preferenze.conf";

struct Preferenze {
    bool anteprimaInvio = true;        // a write first shows what it would change on the panel
    bool backupInvio = true;           // a write first keeps what the panel had beside the document
    bool tracciaCollegamento = false;  // every frame of a conversation goes to the trace file
    // The source addresses the GPRS server accepts calls from: networks "ADDR[/PREFIX]" separated
    // by blanks (link/FiltroChiamate.h); empty: every address.
    std::string gprsConsentiti;

    // Lines of names this version does not know, kept for the save.
    std::map<std::string, std::string> altre;
};

// The preferences of this running program.
Preferenze& preferenze();

// The text of the file, and the preferences read from one. A line that is not "name=value", or
// a known yes/no name whose value is not one ("1"/"0", "true"/"false", "si"/"no"), keeps the
// default; a text preference takes its value as it stands.
std::string testoPreferenze(const Preferenze& p);
Preferenze preferenzeDaTesto(const std::string& testo);

// preferenze.conf in the settings folder.
std::string percorsoFilePreferenze();
// The preferences of a file; the defaults when it is missing or cannot be read.
Preferenze caricaPreferenze(const std::string& percorso);
// Through a temporary file and a rename, readable by its owner only; false when it could not be
// written (the previous file then stays).
bool salvaPreferenze(const Preferenze& p, const std::string& percorso);

}  // namespace talven
