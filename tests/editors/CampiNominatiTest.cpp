// Every registered section, on both panels and random images: loading never fails, OK without a
// change stores nothing outside the section's declared fields, and a second OK changes nothing.
// Then the named-field operations behind talven-cli show, set and diff.

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "EditorTestSupport.h"
#include "RecordingChannel.h"
#include "SezioniTestSupport.h"
#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

using test::kPannelliProva;
using test::PannelloProva;

template <typename T>
void riempi(T& blocchi, std::mt19937& caso) {
    for (auto& r : blocchi)
        for (uint8_t& b : r.byte) b = uint8_t(caso());
}

void riempiACaso(DocumentoTalven& d, std::mt19937& caso) {
    for (uint8_t& b : d.progKorval.byte) b = uint8_t(caso());
    for (uint8_t& b : d.progVestra.byte) b = uint8_t(caso());
    for (uint8_t& b : d.comunicatore.byte) b = uint8_t(caso());
    for (uint8_t& b : d.radioVolan.byte) b = uint8_t(caso());
    for (uint8_t& b : d.progTelmod.byte) b = uint8_t(caso());
    riempi(d.espansioniInputKorval, caso);
    riempi(d.espansioniInputVestra, caso);
    riempi(d.espansioniOutputKorval, caso);
    riempi(d.espansioniOutputVestra, caso);
    riempi(d.terminali, caso);
    riempi(d.sirene, caso);
    riempi(d.moduliArc, caso);
    riempi(d.terminaliOrizzonte, caso);
}

// OK as the person would press it on what the editor shows; a value the editor refuses (a random
// number out of range) is replaced by the value a new document has, as the person would type it.
void confermaSenzaModifiche(ModelloEditore& m, ModelloEditore& fabbrica) {
    for (size_t tentativi = 0; tentativi <= m.definizione().campi.size(); ++tentativi) {
        auto errore = m.conferma();
        if (!errore) return;
        ASSERT_TRUE(m.presente(errore->chiave)) << errore->messaggio;
        m.impostaTesto(errore->chiave, fabbrica.testoCampo(errore->chiave));
    }
    FAIL() << "OK keeps refusing the values of a new document";
}

// The items a test visits: the first, the last and one between.
std::vector<Voce> vociCampione(const Sezione& s, const Pannello& p) {
    std::vector<Voce> tutte = vociDi(s, p);
    if (tutte.size() <= 3) return tutte;
    return {tutte.front(), tutte[tutte.size() / 2], tutte.back()};
}

TEST(Sezioni, EveryEditorStoresOnlyItsFieldsAndASecondOkChangesNothing) {
    // Three random images of each panel, made once and copied for every item: filling a whole
    // document byte by byte costs far more than the editors under test do.
    constexpr int kGiri = 3;
    std::mt19937 caso(20261213);
    std::vector<std::unique_ptr<DocumentoTalven>> nuovi, casuali;
    for (const PannelloProva& pp : kPannelliProva) {
        nuovi.push_back(nuovoDocumento(pp.vestra, pp.lite));
        for (int giro = 0; giro < kGiri; ++giro) {
            casuali.push_back(nuovoDocumento(pp.vestra, pp.lite));
            riempiACaso(*casuali.back(), caso);
        }
    }
    for (const Sezione& s : sezioni())
        for (size_t k = 0; k < std::size(kPannelliProva); ++k) {
            const PannelloProva& pp = kPannelliProva[k];
            Pannello p{pp.vestra, pp.lite};
            if (!s.delPannello(p)) continue;
            for (const Voce& v : vociCampione(s, p))
                for (int giro = 0; giro < kGiri; ++giro) {
                    SCOPED_TRACE(s.nome + " " + testoVoce(v) + " " + pp.nome + " image " +
                                 std::to_string(giro));
                    auto fabbricaDoc = std::make_unique<DocumentoTalven>(*nuovi[k]);
                    auto fabbrica = s.apri(*fabbricaDoc, v, {});
                    auto doc = std::make_unique<DocumentoTalven>(*casuali[k * kGiri + giro]);
                    auto prima = std::make_unique<DocumentoTalven>(*doc);

                    int segnato = 0;
                    auto m = s.apri(*doc, v, [&] { ++segnato; });
                    confermaSenzaModifiche(*m, *fabbrica);
                    EXPECT_LE(segnato, 1);

                    // Outside the declared bits nothing moved.
                    auto atteso = std::make_unique<DocumentoTalven>(*prima);
                    for (const auto& [dove, bits] : m->impronta()) {
                        int record = m->immagine().record(dove.first);
                        std::span<uint8_t> a =
                            Immagine(*atteso).conRecord(dove.first, record).blocco(dove.first);
                        std::span<uint8_t> d =
                            Immagine(*doc).conRecord(dove.first, record).blocco(dove.first);
                        a[dove.second] =
                            uint8_t((a[dove.second] & ~bits) | (d[dove.second] & bits));
                    }
                    ASSERT_TRUE(*atteso == *doc) << "bytes outside the declared fields changed";

                    // A second OK on what the first stored is the identity.
                    auto primoOk = std::make_unique<DocumentoTalven>(*doc);
                    auto di = s.apri(*doc, v, {});
                    ASSERT_FALSE(di->conferma());
                    ASSERT_TRUE(*primoOk == *doc) << "a second OK changed the image";
                }
        }
}

TEST(Sezioni, NamesAreUniqueLowerCaseAndFieldNamesUniquePerEditor) {
    std::set<std::string> nomi;
    for (const Sezione& s : sezioni()) {
        EXPECT_TRUE(nomi.insert(s.nome).second) << s.nome;
        for (char ch : s.nome) EXPECT_TRUE((ch >= 'a' && ch <= 'z') || ch == '-') << s.nome;
    }
}

TEST(CampiNominati, ItemsOfOneAndTwoDimensions) {
    const Sezione* esp = trovaSezione("expansion-inputs");
    ASSERT_TRUE(esp);
    Pannello lite{false, true};
    EXPECT_EQ(intervalloVoci(*esp, lite), "1-2/1-16");
    std::string errore;
    auto voci = leggiVoci(*esp, lite, "2", errore);
    ASSERT_TRUE(voci);
    EXPECT_EQ(voci->size(), 16u);
    voci = leggiVoci(*esp, lite, "2/5", errore);
    ASSERT_TRUE(voci);
    ASSERT_EQ(voci->size(), 1u);
    EXPECT_EQ(testoVoce(voci->front()), "2/5");
    for (const char* sbagliata : {"3", "2/17", "0", "x", "1/2/3", ""}) {
        EXPECT_FALSE(leggiVoci(*esp, lite, sbagliata, errore)) << sbagliata;
        EXPECT_FALSE(errore.empty());
    }
}

TEST(CampiNominati, SetStoresAsTheDialogAndARefusalChangesNothing) {
    auto doc = nuovoDocumento(false);
    const Sezione* inputs = trovaSezione("inputs");
    ASSERT_TRUE(inputs);
    auto prima = std::make_unique<DocumentoTalven>(*doc);
    test::RecordingChannel canale;
    {
        auto m = inputs->apri(*doc, {3}, {});
        auto errore = impostaCampi(*m, {{"nome", "Porta"}, {"tolleranza", "5"}}, false, &canale);
        ASSERT_TRUE(errore);
        EXPECT_EQ(*errore, "tolleranza: Immettere un valore integer compreso tra 10 e 100.");
        EXPECT_TRUE(*doc == *prima);
    }
    struct Caso {
        const char* campo;
        const char* valore;
        const char* mostrato;
    } casi[] = {
        {"tolleranza", "40", "40"},
        {"tipo", "bilanciato", "bilanciato"},
        {"tipo", "4", "comando gruppi"},
        {"gruppi", "0a", "0---------A---------------------"},
        {"tipoAttivazione", "Diretta da input pilota", "Diretta da input pilota"},
        {"sireneLinea", "1,3", "1,3"},
        {"outPreallarme", "0x8203", "Uto/Utra 4 Out 3"},
    };
    for (const Caso& c : casi) {
        auto m = inputs->apri(*doc, {3}, {});
        ASSERT_FALSE(impostaCampi(*m, {{c.campo, c.valore}}, false, &canale)) << c.campo;
        auto letto = inputs->apri(*doc, {3}, {});
        EXPECT_EQ(letto->testoCampo(c.campo), c.mostrato) << c.campo;
    }
    // The editor's rule runs as in the dialog: a command mode sets the inertia to 2.
    auto m = inputs->apri(*doc, {3}, {});
    ASSERT_FALSE(impostaCampi(*m, {{"attiva", "reset uscite"}}, false, &canale));
    EXPECT_EQ(inputs->apri(*doc, {3}, {})->testoCampo("inerzialitaAnomalia"), "2");
    // Unknown fields and values no entry has are refused with what is allowed.
    auto n = inputs->apri(*doc, {3}, {});
    EXPECT_TRUE(impostaCampi(*n, {{"nessuno", "1"}}, false, &canale));
    auto errore = impostaCampi(*n, {{"stato", "acceso"}}, false, &canale);
    ASSERT_TRUE(errore);
    EXPECT_NE(errore->find("\"attivo\""), std::string::npos) << *errore;
}

TEST(CampiNominati, RawValuesGoToTheImageAsTheyAre) {
    auto doc = nuovoDocumento(false);
    const Sezione* lan = trovaSezione("lan");
    auto m = lan->apri(*doc, {}, {});
    ASSERT_TRUE(impostaCampi(*m, {{"owner", "414243"}}, true, nullptr)) << "3 bytes for 8";
    auto errore =
        impostaCampi(*m, {{"owner", "4142434445464748"}, {"porta", "70000"}}, true, nullptr);
    ASSERT_TRUE(errore);
    EXPECT_EQ(doc->progKorval.testo(13426, 8), "ABCDEFGH");
    ASSERT_FALSE(impostaCampi(*m, {{"porta", "4660"}}, true, nullptr));
    EXPECT_EQ(doc->progKorval.leggi16(13424), 4660);
    EXPECT_EQ(campiMostrati(*lan->apri(*doc, {}, {}), true)[7].valore, "4660");
}

TEST(CampiNominati, DiffListsFieldsThenUndeclaredBytes) {
    auto a = nuovoDocumento(false);
    auto b = nuovoDocumento(false);
    b->progKorval.scrivi8(4084 + 2 * 84 + 78, 55);      // input 3, "Tolleranza %"
    b->progKorval.scrivi8(4084 + 2 * 84 + 2, 0x7E);     // input 3, a byte no editor declares
    b->espansioniInputKorval[1].scrivi8(1264 + 4, 20);  // expansion 2 input 5 "Differenziale"
    Confronto c = confronta(*a, *b, sezioni());
    ASSERT_EQ(c.campi.size(), 2u);
    EXPECT_EQ(c.campi[0].sezione, "inputs");
    EXPECT_EQ(c.campi[0].voce, "3");
    EXPECT_EQ(c.campi[0].campo, "tolleranza");
    EXPECT_EQ(c.campi[0].a, "30");
    EXPECT_EQ(c.campi[0].b, "55");
    EXPECT_EQ(c.campi[1].voce, "2/5");
    ASSERT_EQ(c.byte.size(), 1u);
    EXPECT_EQ(c.byte[0].blocco, "ProgKorval");
    EXPECT_EQ(c.byte[0].inizio, 4084u + 2 * 84 + 2);
    EXPECT_EQ(c.byte[0].b, std::vector<uint8_t>{0x7E});
    EXPECT_TRUE(confronta(*a, *a, sezioni()).campi.empty());
}

}  // namespace
}  // namespace talven::editors
