// talven-cli set: changes fields of one item of a section as its editor would (each value read
// and checked by the field's kind, the editor's rules and store), then saves the document. A
// refused value prints the editor's message and leaves the file as it was; so does a peripheral
// the document does not count in use, which the file would not keep. A change that takes
// records out of the file (a lowered count, a board taken off, another panel type) says how many
// and needs --drop.

#include <cstdio>

#include "cli/CampiCli.h"
#include "cli/Command.h"
#include "cli/RecordPersi.h"
#include "editors/Sezioni.h"
#include "editors/pattern/Numeri.h"
#include "model/CodiceFile.h"
#include "model/DocumentoTalven.h"
#include "model/FileKv.h"
#include "model/NumeroPeriferiche.h"

namespace talven::cli {
namespace comando_set {

using namespace talven::editors;

constexpr const char* kUso =
    "set FILE.kv SECTION [ITEM] FIELD=VALUE... [--raw] [--drop] [--lang it|en] [--file-code N] "
    "[-o OUT.kv]";

// A peripheral record beyond the count the document has in use, or the communicator or Telmod
// block of a document without that peripheral, is not written to the file: the message that says
// so for a record the editor covers, or nothing.
std::optional<std::string> recordNonSalvato(const DocumentoTalven& d, const ModelloEditore& m) {
    for (const auto& [dove, bits] : m.impronta()) {
        auto manca = [](const char* scheda, const char* campo) {
            return std::string("the document has no ") + scheda +
                   ", whose block a .kv file does not keep: nothing changed (set FILE "
                   "peripherals " +
                   campo + "=1 first)";
        };
        if (dove.first == Area::Comunicatore && d.presenzaComunicatore == 0)
            return manca("communicator", "presenzaComunicatore");
        if (dove.first == Area::ProgTelmod && d.presenzaTelmod == 0)
            return manca("Telmod board", "presenzaTelmod");
    }
    struct Tabella {
        Area area;
        Conteggio conteggio;
    } tabelle[] = {
        {Area::EspansioneInput, Conteggio::EspansioniInput},
        {Area::EspansioneOutput, Conteggio::EspansioniOutput},
        {Area::Terminale, Conteggio::Terminali},
        {Area::Sirena, Conteggio::Sirene},
        {Area::ModuloArc, Conteggio::ModuliArc},
    };
    for (const Tabella& t : tabelle) {
        const DefConteggio& c = defConteggio(t.conteggio);
        const uint16_t inUso = d.*c.membro;
        int record = m.immagine().record(t.area);
        bool toccata = false;
        for (const auto& [dove, bits] : m.impronta()) toccata = toccata || dove.first == t.area;
        if (toccata && record >= inUso)
            return std::string(c.nomeRecord) + " " + std::to_string(record + 1) +
                   " is not in use in this document (" + std::to_string(inUso) +
                   " in use): the file keeps only those in use; raise the count first (set FILE "
                   "peripherals " +
                   c.chiave + "=" + std::to_string(record + 1) + ")";
    }
    return std::nullopt;
}

struct Opzioni {
    std::vector<std::string> posizionali;
    bool grezzo = false, scarta = false;
    std::string uscita;
    CodiciFile codici;
};

int imposta(const Opzioni& o) {
    const std::vector<std::string>& posizionali = o.posizionali;
    const bool grezzo = o.grezzo, scarta = o.scarta;
    const std::string& uscita = o.uscita;
    const CodiciFile& codici = o.codici;
    if (posizionali.size() < 3) return erroreUso("set");
    const std::string& percorso = posizionali[0];
    const Sezione* s = trovaSezione(posizionali[1]);
    if (!s) return erroreUso("set", "no section " + posizionali[1] + " (see show --sections)");

    // Read, changed and saved back while no other program changes the file.
    DocumentLock blocco;
    if (!bloccaDocumento(uscita.empty() ? percorso : uscita, blocco)) return kFallito;
    auto doc = apriKv(percorso, codici);
    if (!doc || (!uscita.empty() && !sostituibile(uscita, codici))) return kFallito;
    Pannello p = pannelloDi(*doc);
    if (!s->delPannello(p)) {
        std::fprintf(stderr, "talven-cli set: section %s does not exist on a %s document\n",
                     s->nome.c_str(), nomePannello(p));
        return kFallito;
    }

    size_t primo = 2;
    Voce voce;
    if (!s->voci.empty()) {
        std::string errore;
        auto voci = leggiVoci(*s, p, posizionali[2], errore);
        if (!voci) return erroreUso("set", errore);
        if (voci->size() != 1 || voci->front().size() != s->voci.size())
            return erroreUso("set", "name one item: " + intervalloVoci(*s, p));
        voce = voci->front();
        primo = 3;
    }
    std::vector<Assegnazione> assegnazioni;
    for (size_t i = primo; i < posizionali.size(); ++i) {
        size_t uguale = posizionali[i].find('=');
        if (uguale == std::string::npos || uguale == 0)
            return erroreUso("set", "expected FIELD=VALUE, not " + posizionali[i]);
        assegnazioni.push_back(
            {posizionali[i].substr(0, uguale), posizionali[i].substr(uguale + 1)});
    }
    if (assegnazioni.empty()) return erroreUso("set", "nothing to set");

    StderrChannel canale;
    const std::vector<BloccoSalvato> salvati = blocchiSalvati(*doc);
    auto m = s->apri(*doc, voce, {});
    if (auto errore = recordNonSalvato(*doc, *m)) {
        std::fprintf(stderr, "talven-cli set: %s\n", errore->c_str());
        return kFallito;
    }
    // A field the section does not have is a mistake on the command line, not a refused value.
    for (const Assegnazione& a : assegnazioni)
        if (!m->presente(a.campo) || !m->campo(a.campo).tipo->haValore())
            return erroreUso("set", "no field \"" + a.campo + "\" in this section (see show FILE " +
                                        s->nome + ")");
    if (auto errore = impostaCampi(*m, assegnazioni, grezzo, &canale)) {
        std::fprintf(stderr, "%s\n", errore->c_str());
        return kFallito;
    }
    if (auto persi = recordPersi(salvati, *doc)) {
        if (!scarta) {
            std::fprintf(stderr,
                         "talven-cli set: this change drops %s from the file; give --drop to go "
                         "ahead: nothing changed\n",
                         persi->c_str());
            return kFallito;
        }
        std::fprintf(stderr, "talven-cli set: dropped %s\n", persi->c_str());
    }
    return salvaDocumento(uscita.empty() ? percorso : uscita, *doc, canale) ? kOk : kFallito;
}

Esecuzione prepara(CLI::App& app) {
    auto o = std::make_shared<Opzioni>();
    app.add_option("FILE.kv SECTION ITEM FIELD=VALUE", o->posizionali,
                   "the document, the section, its item (for a section with items) and the "
                   "fields to change");
    app.add_flag("--raw", o->grezzo, "the values as stored, not as the editor shows them");
    app.add_flag("--drop", o->scarta, "allow a change that takes records out of the file");
    opzioneLingua(app);
    opzioneCodiceFile(app, o->codici);
    app.add_option("-o", o->uscita, "save the changed document here, not over FILE.kv")
        ->type_name("OUT.kv");
    return [o] { return imposta(*o); };
}

TALVEN_CLI_COMMAND({"set", kUso, "changes fields of one item of a section as its editor would",
                    prepara});

}  // namespace comando_set
}  // namespace talven::cli
