#pragma once
// Helpers of the section model tests: an item of a registered section opened on a document, and
// the buttons of a row list pressed as its dialog presses them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingChannel.h"
#include "editors/Sezioni.h"
#include "editors/pattern/Righe.h"

namespace talven::test {

// The panel models a test over every section visits.
struct PannelloProva {
    const char* nome;
    bool vestra, lite;
};
inline constexpr PannelloProva kPannelliProva[] = {
    {"Korval", false, false}, {"Korval lite", false, true}, {"Vestra", true, false}};

// Item `voce` of section `nome` on `doc`, loaded (a missing section fails the test).
inline std::unique_ptr<editors::ModelloEditore> apriSezione(DocumentoTalven& doc,
                                                            const std::string& nome,
                                                            editors::Voce voce = {},
                                                            std::function<void()> segna = {}) {
    const editors::Sezione* s = editors::trovaSezione(nome);
    if (!s) {
        ADD_FAILURE() << "no section " << nome;
        return nullptr;
    }
    return s->apri(doc, voce, std::move(segna));
}

// The rows of row list `lista`, as its dialog shows them.
inline std::vector<std::string> righeDi(const editors::ModelloEditore& m,
                                        const std::string& lista) {
    const editors::DefRighe* r = editors::defRighe(m.campo(lista));
    std::vector<std::string> testi;
    for (int k = 0, n = r->numero ? r->numero(m) : 0; k < n; ++k) testi.push_back(r->riga(m, k));
    return testi;
}

// Presses button `pulsante` of row list `lista` with row `riga` selected (-1: none), as its
// dialog does for a button that needs no chooser; true when the rows changed.
inline bool premiRiga(editors::ModelloEditore& m, const std::string& lista,
                      const std::string& pulsante, int riga, RecordingChannel* canale = nullptr) {
    RecordingChannel proprio;
    RecordingChannel& c = canale ? *canale : proprio;
    const editors::DefRighe* r = editors::defRighe(m.campo(lista));
    for (const editors::AzioneRighe& a : r->azioni) {
        if (a.didascalia != pulsante) continue;
        if (a.richiedeRiga && riga < 0) {
            c.messaggio("Comando non eseguibile", r->nessunaSelezione, Icona::Errore);
            return false;
        }
        return a.esegui && a.esegui(m, riga, c);
    }
    ADD_FAILURE() << "no button " << pulsante << " on " << lista;
    return false;
}

}  // namespace talven::test
