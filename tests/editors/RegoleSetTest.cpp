// talven-cli set as the dialogs: random values given to set over every registered section end in
// the image the dialog model makes of the same entries in the same order, or are refused with
// the document untouched; a sub-dialog's values reach the document through its parent's OK; the
// items are numbered as the dialogs number them.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "DocumentiMassimi.h"
#include "EditorTestSupport.h"
#include "RecordingChannel.h"
#include "SezioniTestSupport.h"
#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"
#include "editors/pattern/Righe.h"
#include "editors/security/Noctavia.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

using test::kPannelliProva;
using test::PannelloProva;

// References of every kind, well and badly formed, and numbers just past common ranges.
constexpr uint16_t kRiferimenti[] = {0,      0x0003, 0x0011, 0x8203, 0x80FF, 0x2001,
                                     0x2401, 0x1002, 0x4005, 0x4000, 0x9203, 0x0100};

// A value for field `c` as a person or a script could give it: what the field shows on another
// image, an entry of its list, a number, or a reference.
std::string valoreCasuale(const ModelloEditore& m, const ModelloEditore& altro, const DefCampo& c,
                          std::mt19937& caso) {
    switch (caso() % 4) {
        case 0:
            return altro.testoCampo(c.chiave);
        case 1: {
            auto voci = m.voci(c.chiave);
            if (!voci.empty()) return voci[caso() % voci.size()].testo;
            return std::to_string(caso() % 300);
        }
        case 2:
            return std::to_string(caso() % 70000);
        default: {
            char buf[16];
            std::snprintf(buf, sizeof buf, "0x%04X",
                          unsigned(kRiferimenti[caso() % std::size(kRiferimenti)]));
            return buf;
        }
    }
}

// The fields set may be given: those with a stored value of their own.
std::vector<const DefCampo*> modificabili(const ModelloEditore& m) {
    std::vector<const DefCampo*> r;
    for (const DefCampo& c : m.definizione().campi)
        if (c.tipo->haValore() && c.tipo->memorizzato() && !c.soloLettura && m.delPannello(c))
            r.push_back(&c);
    return r;
}

TEST(RegoleSet, RandomValuesAreRefusedUntouchedOrStoredAsTheDialogStoresThem) {
    std::mt19937 caso(26);
    int accettati = 0;
    for (const PannelloProva& pp : kPannelliProva) {
        // Two images of random bytes: the one set changes, and one whose texts are given.
        auto base = nuovoDocumento(pp.vestra, pp.lite);
        test::riempiACaso(*base, caso());
        auto altro = nuovoDocumento(pp.vestra, pp.lite);
        test::riempiACaso(*altro, caso());
        const Pannello p{pp.vestra, pp.lite};
        for (const Sezione& s : sezioni()) {
            if (!s.delPannello(p)) continue;
            std::vector<Voce> voci = vociDi(s, p);
            if (voci.empty()) continue;
            for (int giro = 0; giro < 4; ++giro) {
                const Voce v = voci[caso() % voci.size()];
                auto conSet = std::make_unique<DocumentoTalven>(*base);
                auto m = s.apri(*conSet, v, {});
                const auto campi = modificabili(*m);
                if (campi.empty()) break;
                auto mostra = s.apri(*altro, v, {});
                std::vector<Assegnazione> a;
                for (size_t n = 1 + caso() % 3; n > 0; --n) {
                    const DefCampo* c = campi[caso() % campi.size()];
                    a.push_back({c->chiave, valoreCasuale(*m, *mostra, *c, caso)});
                }
                std::string riga;
                for (const Assegnazione& x : a) riga += " " + x.campo + "=" + x.valore;
                SCOPED_TRACE(s.nome + " " + testoVoce(v) + " " + pp.nome + ":" + riga);

                auto errore = impostaCampi(*m, a, false, nullptr);
                if (errore) {
                    ASSERT_TRUE(*conSet == *base) << "refused (" << *errore << ") but changed";
                    continue;
                }
                ++accettati;
                // The dialog: each value typed in turn, its rules, then OK.
                auto conDialogo = std::make_unique<DocumentoTalven>(*base);
                auto d = s.apri(*conDialogo, v, {});
                for (const Assegnazione& x : a) {
                    d->impostaTesto(x.campo, x.valore);
                    d->cambiato(x.campo);
                }
                test::RecordingChannel canale;
                auto ok = d->conferma(&canale);
                ASSERT_FALSE(ok) << "set stored what the dialog refuses: " << ok->messaggio;
                ASSERT_TRUE(*conSet == *conDialogo) << "set and the dialog stored different bytes";
            }
        }
    }
    EXPECT_GT(accettati, 0);
}

// The pair editor of the Noctavia dialog, as its "Programma" opens it on the list's copy.
std::unique_ptr<ModelloEditore> coppiaDelDialogo(ModelloEditore& noctavia, int riga) {
    const DefRighe* r = defRighe(noctavia.campo("coppie"));
    return r->azioni[0].editore(noctavia, riga);
}

TEST(RegoleSet, NoctaviaPairsGoThroughTheNoctaviaDialogsOk) {
    const Sezione* coppie = trovaSezione("noctavia-outputs");
    // Seconds without an output, no other pair complete: the Noctavia dialog's OK clears every
    // pair, so the seconds would not stay: set refuses and the document stays as it was.
    auto conSet = nuovoDocumento(false);
    auto prima = std::make_unique<DocumentoTalven>(*conSet);
    auto errore =
        impostaCampi(*coppie->apri(*conSet, {5}, {}), {{"secondi", "40"}}, false, nullptr);
    ASSERT_TRUE(errore);
    EXPECT_EQ(*errore, "secondi: OK di \"Funzione NOCTAVIA\" non lo memorizza");
    EXPECT_TRUE(*conSet == *prima);

    // Pair 3 given seconds and an output: stored as the dialog's "Programma" and OK store it,
    // with the window the dialog shows (0:00 to 0:00 for a new document's "none").
    auto conDialogo = nuovoDocumento(false);
    ASSERT_FALSE(impostaCampi(*coppie->apri(*conSet, {3}, {}),
                              {{"secondi", "30"}, {"uscita", "0x0001"}}, false, nullptr));
    auto n = apriNoctavia(*conDialogo, {});
    auto pari = coppiaDelDialogo(*n, 2);
    pari->impostaTesto("secondi", "30");
    pari->rispostaScelta("uscita", 0x0001);
    ASSERT_FALSE(pari->conferma());
    EXPECT_EQ(conDialogo->progKorval.leggi16(10196 + 4), 0) << "the pair editor's OK: list only";
    ASSERT_FALSE(n->conferma());
    EXPECT_TRUE(*conSet == *conDialogo);
    EXPECT_EQ(conSet->progKorval.leggi16(10196 + 4), 30);
    EXPECT_EQ(conSet->progKorval.leggi16(10164 + 4), 1);
    EXPECT_EQ(conSet->progKorval.leggi8(10228), 0);
    EXPECT_EQ(conSet->progKorval.leggi8(10229), 0);

    // Now a pair is complete: the lone seconds of pair 5 stay, as the dialog keeps them.
    ASSERT_FALSE(
        impostaCampi(*coppie->apri(*conSet, {5}, {}), {{"secondi", "40"}}, false, nullptr));
    EXPECT_EQ(conSet->progKorval.leggi16(10196 + 8), 40);
}

TEST(RegoleSet, ItemsAreNumberedAsTheDialogsNumberThem) {
    struct Caso {
        const char* sezione;
        bool vestra;
        const char* intervallo;
        int voce;         // as the dialog shows it
        uint32_t offset;  // the byte the value lands in
        const char* campo;
        const char* valore;
        uint8_t atteso;
        const char* intestazione;  // the editor's first header line
    } casi[] = {
        {"groups", false, "0-31", 0, 5428, "nome", "Zero", 'Z', "Numero"},
        {"groups", true, "1-32", 1, 81428, "nome", "Uno", 'U', "Numero"},
        {"timer-warnings", false, "0-31", 31, 8804 + 31, "minuti", "7", 7, "Anticipo gruppo"},
        {"timer-rearming", false, "0-31", 0, 8900, "minuti", "9", 9, "Gruppo in autoriattivazione"},
        {"timer-warnings", true, "1-32", 32, 87604 + 31, "minuti", "7", 7, "Anticipo gruppo"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.sezione) + (c.vestra ? " Vestra" : " Korval"));
        auto doc = nuovoDocumento(c.vestra);
        const Sezione* s = trovaSezione(c.sezione);
        const Pannello p = pannelloDi(*doc);
        EXPECT_EQ(intervalloVoci(*s, p), c.intervallo);
        std::string errore;
        ASSERT_TRUE(leggiVoci(*s, p, std::to_string(c.voce), errore)) << errore;
        EXPECT_FALSE(leggiVoci(*s, p, c.vestra ? "0" : "32", errore));
        auto m = s->apri(*doc, {c.voce}, {});
        auto intestazioni = intestazioniMostrate(*m);
        ASSERT_FALSE(intestazioni.empty());
        EXPECT_EQ(intestazioni[0].didascalia, c.intestazione);
        EXPECT_EQ(intestazioni[0].valore, std::to_string(c.voce));
        ASSERT_FALSE(impostaCampi(*m, {{c.campo, c.valore}}, false, nullptr));
        EXPECT_EQ(c.vestra ? doc->progVestra.leggi8(c.offset) : doc->progKorval.leggi8(c.offset),
                  c.atteso);
    }
}

}  // namespace
}  // namespace talven::editors
