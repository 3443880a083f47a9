// The search over the named fields: names, captions and values found on a prepared document,
// folded case and accents, one result per field, and talven-cli find with its exit statuses.

#include <gtest/gtest.h>

#include <memory>

#include "DocumentiCli.h"
#include "SezioniTestSupport.h"
#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"
#include "editors/pattern/Ricerca.h"

using namespace talven;
using namespace talven::editors;

namespace {

std::string dove(const Trovato& t) {
    return t.sezione->nome + " " + testoVoce(t.voce) + " " + t.campo;
}

// A Korval with input 3 "Garage", input 5 "Nome sala", user 12 "Portiere" and the network
// board's address 192.168.7.77, indexed once for every test.
class Ricerca : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        documento_ = std::make_unique<DocumentoTalven>();
        documento_->ripristina();
        auto imposta = [](const char* sezione, Voce v, std::vector<Assegnazione> a) {
            auto m = test::apriSezione(*documento_, sezione, v);
            ASSERT_TRUE(m);
            auto errore = impostaCampi(*m, a, false, nullptr);
            ASSERT_FALSE(errore) << *errore;
        };
        imposta("inputs", {3}, {{"nome", "Garage"}});
        imposta("inputs", {5}, {{"nome", "Nome sala"}});
        imposta("codes", {12}, {{"nome", "Portiere"}});
        imposta("lan", {}, {{"ip", "192.168.7.77"}});
        indice_ = std::make_unique<IndiceRicerca>(*documento_, sezioni());
    }
    static void TearDownTestSuite() {
        indice_.reset();
        documento_.reset();
    }
    static inline std::unique_ptr<DocumentoTalven> documento_;
    static inline std::unique_ptr<IndiceRicerca> indice_;
};

constexpr size_t kNonContato = SIZE_MAX;

TEST_F(Ricerca, FindsNamesCaptionsAndValuesInTheOrderOfTheSections) {
    struct Caso {
        const char* testo;
        std::vector<std::string> trovati;  // the first two, in order
        size_t totale;
    };
    const Caso casi[] = {
        // A name, whatever its case, and with the blanks that pad it left out of the value.
        {"garage", {"inputs 3 nome"}, 1},
        {"  GaRaGe ", {"inputs 3 nome"}, 1},
        {"portiere", {"codes 12 nome"}, 1},
        {"192.168.7", {"lan  ip"}, 1},
        // A caption: every input of the panel has one; the expansions' inputs follow.
        {"tolleranza", {"inputs 1 tolleranza", "inputs 2 tolleranza"}, 16 + 16 * 16},
        // A field's name.
        {"outallarme", {"inputs 1 outAllarme", "inputs 2 outAllarme"}, kNonContato},
        {"nessun campo dice questo", {}, 0},
        {"", {}, 0},
        {"   ", {}, 0},
    };
    for (const Caso& c : casi) {
        size_t totale = 0;
        const auto r = indice_->cerca(c.testo, 2, &totale);
        if (c.totale != kNonContato) {
            EXPECT_EQ(totale, c.totale) << c.testo;
        }
        std::vector<std::string> luoghi;
        for (const Trovato& t : r) luoghi.push_back(dove(t));
        EXPECT_EQ(luoghi, c.trovati) << c.testo;
    }
    const auto garage = indice_->cerca("garage");
    ASSERT_EQ(garage.size(), 1u);
    EXPECT_EQ(garage[0].didascalia, "Nome");
    EXPECT_EQ(garage[0].valore, "Garage");
}

TEST_F(Ricerca, AFieldIsFoundOnceAndATextNeverSpansTwoFields) {
    // "Nome" is input 5's caption, its field's name and the start of its value: one result.
    size_t inputs5 = 0;
    for (const Trovato& t : indice_->cerca("nome"))
        if (dove(t) == "inputs 5 nome") ++inputs5;
    EXPECT_EQ(inputs5, 1u);
    // The value of one field, then the caption of the next: nothing.
    EXPECT_TRUE(indice_->cerca("Garage Tolleranza").empty());
}

TEST_F(Ricerca, FoldsCaseAndAccents) {
    EXPECT_EQ(piegaTesto("Città ÀLBA Perché ÿ Ñ"), "citta alba perche y n");
    EXPECT_EQ(piegaTesto("192.168.0.1 / *"), "192.168.0.1 / *");
    // A caption with an accent is found without it.
    size_t conAccento = 0, senza = 0;
    indice_->cerca("modalità", 1, &conAccento);
    indice_->cerca("MODALITA", 1, &senza);
    EXPECT_GT(conAccento, 0u);
    EXPECT_EQ(conAccento, senza);
}

TEST(RicercaCli, ExitsZeroWhenFoundOneWhenNotTwoOnTrouble) {
    test::Documenti f;
    test::EsitoCli r = test::eseguiCli("set '" + f.korval + "' inputs 3 nome=Garage");
    ASSERT_EQ(r.stato, 0) << r.errori;

    r = test::eseguiCli("find '" + f.korval + "' garage");
    EXPECT_EQ(r.stato, 0) << r.errori;
    EXPECT_EQ(r.uscita, "inputs 3  Nome = Garage  [nome]\n");
    r = test::eseguiCli("find '" + f.korval + "' --lang en --json -- GARAGE");
    EXPECT_EQ(r.stato, 0);
    EXPECT_EQ(r.uscita,
              "[\n {\"section\": \"inputs\", \"item\": \"3\", \"name\": \"nome\", \"caption\": "
              "\"Name\", \"value\": \"Garage\"}\n]\n");
    r = test::eseguiCli("find '" + f.korval + "' cantina");
    EXPECT_EQ(r.stato, 1);
    EXPECT_EQ(r.uscita, "");

    EXPECT_EQ(test::eseguiCli("find '" + f.cartella + "/manca.kv' garage").stato, 2);
    EXPECT_EQ(test::eseguiCli("find '" + f.korval + "'").stato, 2);
    EXPECT_EQ(test::eseguiCli("find '" + f.korval + "' ' '").stato, 2);
    EXPECT_EQ(test::eseguiCli("find '" + f.korval + "' garage --nosuch").stato, 2);
}

}  // namespace
