/*
 * Moves peripheral records (input and output expansions, terminals, Telmod, communicator, sirens,
 * ARC modules) between the document and a Korval or Vestra panel, in either direction.
 * apriPeriferica sends the request, adding a range for range peripherals, and turns the panel's
 * first answer into the range to move or into a StatoTrasferimento code. leggiPeriferica and
 * scriviPeriferica then walk that range, ask voce for each item's record and chunk layouts, and
 * move every chunk while reporting progress. A failure stops the walk, and items already moved are
 * not undone.
 */
#include "transfer/TrasferimentiPeriferiche.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/Bytes.h"
#include "link/MessaggiCollegamento.h"
#include "transfer/Apertura.h"
#include "transfer/MessaggiTrasferimento.h"
#include "transfer/StatoTrasferimento.h"

namespace talven {

namespace {

// One chunk of a record on the wire: its layout, the bytes it takes, and the layout the read
// stores (null: the same).
struct Pezzo {
    const Tracciato* tracciato;
    // Set only where the read stores a chunk through a layout other than the one that sizes it on
    // the wire.
    const Tracciato* lettura = nullptr;
};

// The image record of item n (1-based) and the chunks it travels in. Terminals of a Korval
// depend on their type: 128 bytes for types 4 and 5, 1024 into the Orizzonte record for type 7.
template <class Puntatore>
struct Voce {
    Puntatore record = nullptr;
    std::vector<Pezzo> pezzi;
};

// Doc is DocumentoTalven or const DocumentoTalven: the read fills records, the write reads them.
template <class Doc>
auto voce(Doc& doc, Periferica p, uint32_t n, uint8_t tipoTerminale)
    -> Voce<decltype(doc.progTelmod.dati())> {
    bool k = doc.eKorval();
    size_t i = n - 1;
    switch (p) {
        case Periferica::EspansioniInput:
            if (k)
                return {doc.espansioniInputKorval[i].dati(), {{&tracciatoEspansioneInputKorval()}}};
            // A Vestra input expansion travels in two chunks, and the second is read through its
            // own layout.
            return {
                doc.espansioniInputVestra[i].dati(),
                {{&tracciatoEspansioneInputVestra1()},
                 {&tracciatoEspansioneInputVestra2(), &tracciatoEspansioneInputVestra2Lettura()}}};
        case Periferica::EspansioniOutput:
            if (k)
                return {doc.espansioniOutputKorval[i].dati(),
                        {{&tracciatoEspansioneOutputKorval()}}};
            return {doc.espansioniOutputVestra[i].dati(), {{&tracciatoEspansioneOutputVestra()}}};
        case Periferica::Terminali:
            // An Orizzonte-typed terminal at or past kMaxTerminaliOrizzonte does not use the
            // Orizzonte table and takes one of the layouts below.
            if (k && tipoTerminale == kTerminaleOrizzonte && i < kMaxTerminaliOrizzonte)
                return {doc.terminaliOrizzonte[i].dati(), {{&tracciatoTerminaleOrizzonte()}}};
            if (k && (tipoTerminale == kTerminaleTipo4 || tipoTerminale == kTerminaleTipo5))
                return {doc.terminali[i].dati(), {{&tracciatoTerminaleEsteso()}}};
            return {doc.terminali[i].dati(), {{&tracciatoTerminale()}}};
        case Periferica::Telmod:
            return {doc.progTelmod.dati(), {{&tracciatoTelmod()}}};
        case Periferica::Comunicatore:
            return {doc.comunicatore.dati(), {{&tracciatoComunicatore()}}};
        case Periferica::Sirene:
            return {doc.sirene[i].dati(), {{&tracciatoSirena()}}};
        case Periferica::Arc:
            return {doc.moduliArc[i].dati(), {{&tracciatoModuloArc()}}};
    }
    // Reached only for a value outside the enum: the record is null and there are no chunks, so
    // the loops move nothing for that item.
    return {};
}

// The message of a failed chunk, by kind.
std::string problemi(const Sessione& s, Periferica p) {
    // Telmod, sirens and ARC modules use fixed texts; every other peripheral names the session's
    // panel type.
    switch (p) {
        case Periferica::Telmod:
            return msg::kProblemiConVestra;
        case Periferica::Sirene:
        case Periferica::Arc:
            return msg::kProblemiConKorval;
        default:
            return msg::conNome(msg::kProblemiCon, s.tipoCentrale());
    }
}

std::string nessunaRispostaApertura(const Sessione& s) {
    // The network link only reaches a Korval.
    return s.rete() ? msg::conNome(msg::kNessunaRisposta, kTipoKorval) : nessunaRisposta(s);
}

struct Apertura {
    uint32_t primo = 1;
    uint32_t ultimo = 1;
    std::array<uint8_t, 32> tipi{};  // Korval terminals: the type of terminals 1..32
};

// The opening exchange shared by both directions. False with the status set when the
// transfer ends here; `fine` is set when it ends successfully with nothing to move.
bool apriPeriferica(Sessione& s, const DocumentoTalven& doc, Periferica p, bool scrittura,
                    uint32_t primo, uint32_t ultimo, Apertura& a, bool& fine, int& stato) {
    const DescrizionePeriferica& d = periferica(p);
    fine = false;
    std::vector<uint8_t> richiesta{s.codice(scrittura ? d.scrittura : d.lettura)};
    if (d.intervallo) {
        // An empty requested range ends successfully without any exchange.
        if (ultimo < primo) {
            fine = true;
            return true;
        }
        if (s.korval()) {
            // Korval takes one byte per bound and Vestra two big-endian bytes: range 3..10 on a
            // Vestra sends the code, then 0x00 0x03, then 0x00 0x0A.
            richiesta.push_back(uint8_t(primo));
            richiesta.push_back(uint8_t(ultimo));
        } else {
            richiesta.resize(5);
            scriviBE16(&richiesta[1], uint16_t(primo));
            scriviBE16(&richiesta[3], uint16_t(ultimo));
        }
    }
    std::vector<uint8_t> r;
    if (!s.scambia(richiesta, r) || r.empty())
        return fallisci(s, nessunaRispostaApertura(s), stato);
    if (r[0] == codici::NonConsentitoDalCodice) {
        // The refusal counts as a skip only when it is exactly two bytes with 2 as the second and
        // the description allows skipping in this direction; any other refusal counts as not
        // allowed.
        bool salto = r.size() == 2 && r[1] == 2 && (scrittura ? d.saltoScrittura : d.saltoLettura);
        stato = salto ? kStatoSaltato : kStatoNonConsentito;
        return false;
    }
    if (r[0] == codici::NonInQuestaVersione) {
        stato = kStatoNonInVersione;
        return false;
    }
    if (!d.intervallo) {
        a.primo = a.ultimo = 1;
        return true;
    }
    size_t larghezza = s.korval() ? 1 : 2;
    // The answer must hold both bounds: 3 bytes on a Korval, 5 on a Vestra.
    if (r.size() < 1 + 2 * larghezza) return fallisci(s, problemi(s, p), stato);
    // From here on, the panel's range, not the requested one, drives the loops.
    a.primo = s.korval() ? r[1] : leggiBE16(&r[1]);
    a.ultimo = s.korval() ? r[2] : leggiBE16(&r[3]);
    // A last item of 0 means the panel has nothing to move. It is checked before the range test,
    // which would otherwise reject a range such as 1..0.
    if (a.ultimo == 0) {
        fine = true;
        return true;
    }
    // The 32 type bytes follow the bounds at bytes 3..34; a shorter answer leaves every type 0.
    if (p == Periferica::Terminali && s.korval() && r.size() >= 35)
        std::copy(r.begin() + 3, r.begin() + 35, a.tipi.begin());
    // A range beyond the document's table cannot be stored: stop before anything moves.
    uint32_t capacita = capacitaPeriferica(doc, p);
    // For example, a panel range of 5..40 against a capacity of 32 fails with the text filled in
    // as 5, 40 and 32. The text must contain %2, %3 and %4, or replace throws std::out_of_range.
    if (a.primo < 1 || a.primo > a.ultimo || a.ultimo > capacita) {
        std::string t = msg::kIntervalloFuoriTabella;
        auto metti = [&t](const char* segnaposto, uint32_t v) {
            t.replace(t.find(segnaposto), 2, std::to_string(v));
        };
        metti("%2", a.primo);
        metti("%3", a.ultimo);
        metti("%4", capacita);
        return fallisci(s, t, stato);
    }
    return true;
}

uint8_t tipoTerminale(const Apertura& a, uint32_t n) {
    // Types exist only for terminals 1..32, and later terminals get 0. n is at least 1 after the
    // range check.
    return n <= 32 ? a.tipi[n - 1] : 0;
}

}  // namespace

uint32_t capacitaPeriferica(const DocumentoTalven& doc, Periferica p) {
    bool k = doc.eKorval();
    switch (p) {
        case Periferica::EspansioniInput:
        case Periferica::EspansioniOutput:
            // Expansion capacity depends on the document's panel family and the other limits on
            // fixed table sizes; single-record peripherals have 1.
            return k ? kMaxEspansioniKorval : kMaxEspansioniVestra;
        case Periferica::Terminali:
            return kMaxTerminali;
        case Periferica::Sirene:
            return kMaxSirene;
        case Periferica::Arc:
            return kMaxModuliArc;
        default:
            return 1;
    }
}

bool leggiPeriferica(Sessione& s, DocumentoTalven& doc, Periferica p, uint32_t primo,
                     uint32_t ultimo, int& stato) {
    Apertura a;
    bool fine = false;
    if (!apriPeriferica(s, doc, p, false, primo, ultimo, a, fine, stato)) return false;
    if (fine) return true;
    const DescrizionePeriferica& d = periferica(p);
    const char* testo = s.korval() ? d.testoLetturaKorval : d.testoLetturaVestra;
    UserChannel& c = s.canale();
    c.progresso(testo, 0);
    // This is at least 1, because the opening guarantees primo <= ultimo, so the percentage never
    // divides by zero.
    uint32_t totale = a.ultimo - a.primo + 1;
    std::vector<uint8_t> dati;
    for (uint32_t n = a.primo; n <= a.ultimo; ++n) {
        uint8_t tipo = s.korval() ? tipoTerminale(a, n) : 0;
        auto v = voce(doc, p, n, tipo);
        for (const Pezzo& pz : v.pezzi) {
            if (!riceviBlocco(s, dati, pz.tracciato->dimensioneFilo()))
                return fallisci(s, problemi(s, p), stato);
            // A terminal that answers all zero keeps the document's programming.
            bool vuoto = p == Periferica::Terminali && dati.size() == 32 &&
                         std::all_of(dati.begin(), dati.end(), [](uint8_t b) { return b == 0; });
            if (!vuoto) (pz.lettura ? pz.lettura : pz.tracciato)->daFilo(dati.data(), v.record);
        }
        // Integer percentage of items done: range 3..10 after item 5 gives 3 * 100 / 8 = 37.
        c.progresso(testo, int((n - a.primo + 1) * 100 / totale));
    }
    return true;
}

bool scriviPeriferica(Sessione& s, const DocumentoTalven& doc, Periferica p, uint32_t primo,
                      uint32_t ultimo, int& stato) {
    Apertura a;
    bool fine = false;
    if (!apriPeriferica(s, doc, p, true, primo, ultimo, a, fine, stato)) return false;
    if (fine) return true;
    const DescrizionePeriferica& d = periferica(p);
    const char* testo = s.korval() ? d.testoScritturaKorval : d.testoScritturaVestra;
    UserChannel& c = s.canale();
    c.progresso(testo, 0);
    uint32_t totale = a.ultimo - a.primo + 1;
    for (uint32_t n = a.primo; n <= a.ultimo; ++n) {
        uint8_t tipo = s.korval() ? tipoTerminale(a, n) : 0;
        auto v = voce(doc, p, n, tipo);
        for (const Pezzo& pz : v.pezzi) {
            // Each chunk is serialised fresh from the record, so the const document is only read.
            std::vector<uint8_t> dati(pz.tracciato->dimensioneFilo());
            pz.tracciato->versoFilo(v.record, dati.data());
            // A failed chunk stops the write; items sent earlier are neither resent nor undone.
            if (!inviaBlocco(s, dati)) return fallisci(s, problemi(s, p), stato);
        }
        c.progresso(testo, int((n - a.primo + 1) * 100 / totale));
    }
    return true;
}

}  // namespace talven
