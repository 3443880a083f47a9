/*
 * Tests the complete-programming report, where each item is a list of strings: a heading line
 * followed by indented field lines, with item 0 describing the central unit. The helpers build a
 * factory-reset document of a given model, collect the section titles in main-view order, and set
 * fields through a section's editor. This lets the tests compare the report's lines with what the
 * editors show. One test also checks the page header that impaginaListato adds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DocumentiMassimi.h"
#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"
#include "model/DocumentoTalven.h"
#include "reports/Listati.h"
#include "reports/ProgrammazioneCompleta.h"

using namespace talven;
using namespace talven::editors;

namespace {

using Voci = std::vector<std::vector<std::string>>;

// The document is reset before the model and lite flag are set, so each test starts from factory
// contents.
std::unique_ptr<DocumentoTalven> nuovo(uint8_t tipo, bool lite = false) {
    auto d = std::make_unique<DocumentoTalven>();
    d->ripristina();
    d->tipoCentrale = tipo;
    d->versioneLite = lite;
    return d;
}

// The title each section of the panel heads its items with, in the order of the main view.
std::vector<std::string> titoliSezioni(DocumentoTalven& d) {
    std::vector<std::string> t;
    const Pannello p = pannelloDi(d);
    for (const Sezione& s : sezioni()) {
        // This is the same filter the maximal test uses to count items: only sections of this
        // panel that appear in the report.
        if (!s.delPannello(p) || !s.nelRapporto) continue;
        const auto voci = vociDi(s, p);
        if (voci.empty()) continue;
        // The first item is opened only to read the title its editor heads items with; each item
        // line must start with that title.
        t.push_back(s.apri(d, voci.front(), {})->titolo());
    }
    return t;
}

void imposta(DocumentoTalven& d, const char* sezione, const Voce& voce,
             const std::vector<Assegnazione>& a) {
    auto m = trovaSezione(sezione)->apri(d, voce, {});
    // An ASSERT in a void helper returns from the helper only; the calling test carries on. A
    // nullopt result means impostaCampi reported no error.
    ASSERT_EQ(impostaCampi(*m, a, false, nullptr), std::nullopt);
}

// A search starting at position 0 can match only at index 0, so this is a prefix test.
bool iniziaCon(const std::string& t, const std::string& inizio) {
    return t.rfind(inizio, 0) == 0;
}

}  // namespace

TEST(ProgrammazioneCompleta, ANewDocumentIsOneLinePerSectionInTheOrderOfTheMainView) {
    struct Caso {
        uint8_t tipo;
        bool lite;
        const char* centrale;
    };
    for (const Caso& c : {Caso{kCentraleKorval, false, "Centrale: KORVAL"},
                          Caso{kCentraleKorval, true, "Centrale: KORVAL lite"},
                          Caso{kCentraleVestra, false, "Centrale: VESTRA"}}) {
        auto d = nuovo(c.tipo, c.lite);
        const Voci v = vociProgrammazioneCompleta(*d);
        const std::vector<std::string> titoli = titoliSezioni(*d);
        // There is one line for the central unit plus one per section. ASSERT stops the test here,
        // so the v[i + 1] indexing below stays in range.
        ASSERT_EQ(v.size(), 1 + titoli.size()) << c.centrale;
        EXPECT_EQ(v[0][0], c.centrale);
        for (size_t i = 0; i < titoli.size(); ++i) {
            // An untouched section collapses to a single heading with no field lines.
            ASSERT_EQ(v[i + 1].size(), 1u) << v[i + 1][0];
            EXPECT_TRUE(iniziaCon(v[i + 1][0], titoli[i])) << v[i + 1][0] << " / " << titoli[i];
            EXPECT_TRUE(v[i + 1][0].ends_with(std::string(": ") + kValoriDiFabbrica));
        }
        // A section of numbered items names their range on the panel.
        const std::string codici =
            c.tipo == kCentraleVestra ? " - Utente 1-2000: " : " - Utente 1-100: ";
        EXPECT_TRUE(std::any_of(v.begin(), v.end(), [&](const auto& voce) {
            return voce[0].find(codici) != std::string::npos;
        })) << c.centrale;
    }
}

TEST(ProgrammazioneCompleta, ChangedItemsAreSpelledOutAsTheirEditorsShowThem) {
    auto d = nuovo(kCentraleKorval);
    // Two expansions make expansion items addressable; voce {2, 5} is "Ibo / Ibra 2, Input 5" in
    // the expected lines.
    d->numEspansioniInput = 2;
    imposta(*d, "inputs", {3}, {{"nome", "Garage"}, {"tipo", "bilanciato"}});
    imposta(*d, "expansion-inputs", {2, 5}, {{"nome", "Cantina"}});
    // A copy is taken before the report runs, so any change the report makes to the document shows
    // up in the comparison.
    const auto prima = std::make_unique<DocumentoTalven>(*d);
    const Voci v = vociProgrammazioneCompleta(*d);
    EXPECT_TRUE(*d == *prima) << "the report changes nothing";

    std::vector<std::string> primeRighe;
    for (const auto& voce : v) primeRighe.push_back(voce[0]);
    const std::string linee = "Programmazione input / canale - ";
    const std::string ibo = "Programmazione input Ibo / Ibra - ";
    // A changed item splits its section's factory range. For example, input 3 leaves "1-2" and
    // "4-16" around it, and expansion ranges join their two ends with "...".
    const std::vector<std::string> attese = {
        linee + "Input 1-2: valori di fabbrica",
        linee + "Input 3",
        linee + "Input 4-16: valori di fabbrica",
        ibo + "Ibo / Ibra 1, Input 1 ... Ibo / Ibra 2, Input 4: valori di fabbrica",
        ibo + "Ibo / Ibra 2, Input 5",
        ibo + "Ibo / Ibra 2, Input 6 ... Ibo / Ibra 16, Input 16: valori di fabbrica",
    };
    ASSERT_GE(primeRighe.size(), 1 + attese.size());
    // Elements 1 to 6 are compared, skipping the central unit's line at index 0.
    EXPECT_EQ(std::vector<std::string>(primeRighe.begin() + 1, primeRighe.begin() + 7), attese);

    // Every field of the changed item, caption and value as the editor shows them.
    auto m = trovaSezione("inputs")->apri(*d, {3}, {});
    std::vector<std::string> campi;
    for (const CampoMostrato& c : campiMostrati(*m)) {
        std::string valore = c.valore;
        // Trailing blanks of the editor's value are dropped. An all-blank value gives npos, and
        // npos + 1 wraps to 0, which erases the whole string.
        valore.erase(valore.find_last_not_of(' ') + 1);
        campi.push_back("  " + didascaliaConRiquadro(c) + ": " + valore);
    }
    // v[2] is the "Input 3" item, so its field lines must match the editor's own fields exactly.
    EXPECT_EQ(std::vector<std::string>(v[2].begin() + 1, v[2].end()), campi);
    EXPECT_EQ(v[2][1], "  Nome: Garage");
    EXPECT_EQ(v[2][3], "  Tipo: bilanciato");
}

// The maximal Vestra is talven-cli's test and the benchmark's; the Korval here.
TEST(ProgrammazioneCompleta, EveryPeripheralAtItsMaximumWithEveryByteSet) {
    {
        auto d = test::documentoMassimo(false);
        // Factory contents with every peripheral: still one line a section, the counts on top.
        Voci v = vociProgrammazioneCompleta(*d);
        // With factory contents, the extra lines of item 0 list the peripheral counts.
        EXPECT_EQ(v[0][1],
                  "Espansioni input (Ibo): 16   espansioni output (Uto): 16   terminali: 32");
        EXPECT_EQ(v[0][2], "Sirene: 8   moduli Arc: 128   comunicatore: presente");
        EXPECT_EQ(v.size(), 1 + titoliSezioni(*d).size());
        test::riempiACaso(*d, 7);
        v = vociProgrammazioneCompleta(*d);
        size_t campi = 0;
        for (const auto& voce : v) {
            // Each item contributes its size minus the heading line.
            campi += voce.size() - 1;
            // Every character must be at least 0x20, so no control byte from the filled data
            // reaches the report.
            for (const std::string& riga : voce)
                for (char ch : riga) ASSERT_GE(uint8_t(ch), 0x20) << riga;
        }
        // Every item of every section spelled out, each with its fields.
        size_t voci = 1;
        for (const Sezione& s : sezioni())
            if (s.delPannello(pannelloDi(*d)) && s.nelRapporto)
                voci += vociDi(s, pannelloDi(*d)).size();
        EXPECT_EQ(v.size(), voci);
        // There must be more than ten field lines per item on average.
        EXPECT_GT(campi, 10 * voci);
    }
}

TEST(ProgrammazioneCompleta, PagesCarryTheSystemNameAndTheModelInTheHeader) {
    auto d = nuovo(kCentraleKorval, true);
    d->progKorval.scriviTesto(kMappaKorval.nomeSistema, 80, "Condominio");
    DataOra q;
    q.anno = 2026;
    q.mese = 1;
    q.giorno = 2;
    q.giornoSettimana = 4;
    const auto pagine = impaginaListato(Listato::ProgrammazioneCompleta, *d, 20, q);
    // The system name is padded to the 80 characters written above: "Condominio" is 10 characters
    // plus 70 blanks, framed by "=> " and " <=".
    EXPECT_EQ(pagine[0].righe[0].testo, "=> Condominio" + std::string(70, ' ') + " <=");
    EXPECT_EQ(pagine[0].righe[1].testo,
              "STAMPA PROGRAMMAZIONE COMPLETA KORVAL lite      Ore  "
              "00:00  del  02 gennaio 26   venerdí");
    // The central unit's line sits on row 6 of the first page, below the header.
    EXPECT_EQ(pagine[0].righe[2].riga, 6);
    EXPECT_EQ(pagine[0].righe[2].testo, "Centrale: KORVAL lite");
    EXPECT_GT(pagine.size(), 1u);
}
