#pragma once
// A section of the programming as the command line, the reports and the tests see it: a stable
// lower-case name, its items (numbered as the dialogs number them, from 1 or, where a dialog
// counts from 0, from 0; in one or two dimensions: "3" or "3/5"), and the editor model of one
// item. The list of every section is
// editors/Sezioni.h; each editor registers its sections there.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/pattern/ModelloEditore.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

// One dimension of a section's items: its caption, how many there are on a panel, and the
// number of the first as its dialog shows it (none: 1).
struct DimensioneVoci {
    std::string didascalia;
    std::function<int(const Pannello&)> numero;
    std::function<int(const Pannello&)> primo = {};

    int primoDi(const Pannello& p) const { return primo ? primo(p) : 1; }
};

// An item: one number per dimension, as the dialogs number them.
using Voce = std::vector<int>;

struct Sezione {
    std::string nome;    // "inputs", "lan", ...
    std::string titolo;  // what the report heads it with (the editor's or summary's title)
    int idTitolo = 0;
    Pannelli pannelli = Entrambi;
    std::vector<DimensioneVoci> voci;  // none: the section is one item
    // The editor of one item, loaded, over the document's image.
    std::function<std::unique_ptr<ModelloEditore>(DocumentoTalven& doc, const Voce& voce,
                                                  std::function<void()> segnaModificato)>
        apri;

    // False where the main view's button is disabled on Korval lite ("Check Batterie").
    bool suLite = true;

    bool delPannello(const Pannello& p) const {
        return (pannelli & p.modello()) != 0 && (suLite || !p.lite);
    }
};

// A section of one item whose editor needs only the document.
Sezione sezioneSingola(
    std::string nome, std::string titolo, Pannelli pannelli,
    std::function<std::unique_ptr<ModelloEditore>(DocumentoTalven&, std::function<void()>)> apri);

// A section of items numbered 1..n in one dimension whose editor needs the document and the
// number.
Sezione sezioneNumerata(
    std::string nome, std::string titolo, Pannelli pannelli, DimensioneVoci voci,
    std::function<std::unique_ptr<ModelloEditore>(DocumentoTalven&, int, std::function<void()>)>
        apri);

}  // namespace talven::editors
