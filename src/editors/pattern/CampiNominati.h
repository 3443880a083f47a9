#pragma once
// The named fields of every section, without a window: what `talven-cli show`, `set` and `diff`
// print and change, and what the complete report lists. Each goes through the editors' own
// models, so a value reads, checks and stores exactly as in its dialog.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/UserChannel.h"
#include "editors/pattern/ConfrontoCampi.h"
#include "editors/pattern/Sezione.h"

namespace talven::editors {

// Every item of a section on a panel, in order.
std::vector<Voce> vociDi(const Sezione& s, const Pannello& p);
// "3" or "3/5" as an item of the section; a prefix ("3" of a two-dimension section) names every
// item under it. Nothing, with the reason in `errore`, when the text names no item.
std::optional<std::vector<Voce>> leggiVoci(const Sezione& s, const Pannello& p,
                                           std::string_view testo, std::string& errore);
std::string testoVoce(const Voce& v);
// The item ranges of a section on a panel: "1-16", "1-256/1-16"; empty when it has one item.
std::string intervalloVoci(const Sezione& s, const Pannello& p);

// One field as shown: its name, its caption and its box's caption in the current language, and
// its value as the dialog shows it (or the stored value, raw).
struct CampoMostrato {
    std::string nome;
    std::string didascalia;
    std::string riquadro;
    std::string valore;
};
std::vector<CampoMostrato> campiMostrati(const ModelloEditore& m, bool grezzo = false);
// The read-only lines at the top of the item's editor ("Numero" 0, "Anticipo gruppo" 5), with
// their captions in the current language and no name.
std::vector<CampoMostrato> intestazioniMostrate(const ModelloEditore& m);
// The caption with its box's: "Outputs / Allarme"; the box's alone when the field is the box's
// whole content (no caption of its own, or the same).
std::string didascaliaConRiquadro(const CampoMostrato& c);

// NAME=VALUE as given on the command line.
struct Assegnazione {
    std::string campo;
    std::string valore;
};
// Sets the fields of an item as its dialog would (each value read by the field's kind, the
// editor's rules applied, then OK's checks and store), or as raw stored values. The message that
// refuses the change, or nothing when it was stored.
std::optional<std::string> impostaCampi(ModelloEditore& m, const std::vector<Assegnazione>& a,
                                        bool grezzo, UserChannel* canale);

// The fields that show a value on the item's panel, in the editor's order.
std::vector<const DefCampo*> campiConValore(const ModelloEditore& m);
// A field's caption in the current language, with its unit.
std::string didascaliaDi(const ModelloEditore& m, const DefCampo& c);

}  // namespace talven::editors
