// The field-by-field comparison behind talven-cli diff and compare and the preview of a write:
// it skips what is equal in both documents, and must find exactly what the long way finds
// (both editors of every item, every value shown, every declared bit) on random images of each
// panel; a value stored otherwise but shown alike (a user code) is listed, marked.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <tuple>

#include "EditorTestSupport.h"
#include "editors/ConfrontoDocumenti.h"
#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"
#include "editors/pattern/Immagine.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

std::vector<std::span<uint8_t>> tuttiIBlocchi(DocumentoTalven& d) {
    std::vector<std::span<uint8_t>> r{d.progKorval.byte, d.progVestra.byte, d.comunicatore.byte,
                                      d.radioVolan.byte, d.progTelmod.byte};
    auto tabella = [&](auto& t) {
        for (auto& x : t) r.push_back(x.byte);
    };
    tabella(d.espansioniInputKorval);
    tabella(d.espansioniInputVestra);
    tabella(d.espansioniOutputKorval);
    tabella(d.espansioniOutputVestra);
    tabella(d.terminali);
    tabella(d.sirene);
    tabella(d.moduliArc);
    tabella(d.terminaliOrizzonte);
    return r;
}

// What a comparison found, in terms both ways give: fields by (section, item, name), bytes by
// (block, offset).
struct EsitoConfronto {
    std::set<std::tuple<std::string, std::string, std::string>> campi;
    std::set<std::pair<std::string, uint32_t>> byte;
    bool operator==(const EsitoConfronto&) const = default;
};

EsitoConfronto trovato(const Confronto& c) {
    EsitoConfronto t;
    for (const Differenza& d : c.campi) t.campi.insert({d.sezione, d.voce, d.campo});
    for (const DifferenzaByte& d : c.byte)
        for (uint32_t i = 0; i < d.a.size(); ++i) t.byte.insert({d.blocco, d.inizio + i});
    return t;
}

// The long way: both editors of every item, every value as shown (and stored), then every byte
// whose undeclared bits differ.
EsitoConfronto allaLunga(DocumentoTalven& a, DocumentoTalven& b,
                         const std::vector<Sezione>& sezioni) {
    EsitoConfronto r;
    const Pannello p = pannelloDi(a);
    std::map<std::tuple<Area, int, uint32_t>, uint8_t> dichiarati;
    for (const Sezione& s : sezioni) {
        if (!s.delPannello(p)) continue;
        for (const Voce& v : vociDi(s, p)) {
            auto ma = s.apri(a, v, {});
            auto mb = s.apri(b, v, {});
            for (const auto& [dove, bits] : ma->impronta())
                dichiarati[{dove.first, ma->immagine().record(dove.first), dove.second}] |= bits;
            auto ca = campiMostrati(*ma), cb = campiMostrati(*mb);
            for (size_t k = 0; k < ca.size(); ++k)
                if (ca[k].valore != cb[k].valore ||
                    (ma->campo(ca[k].nome).tipo->memorizzato() &&
                     ma->grezzo(ca[k].nome) != mb->grezzo(ca[k].nome)))
                    r.campi.insert({s.nome, testoVoce(v), ca[k].nome});
        }
    }
    for (const auto& [area, record, nome] : blocchiDi(a)) {
        std::span<uint8_t> x = Immagine(a).conRecord(area, record).blocco(area);
        std::span<uint8_t> y = Immagine(b).conRecord(area, record).blocco(area);
        for (uint32_t i = 0; i < x.size(); ++i) {
            if (x[i] == y[i]) continue;
            auto it = dichiarati.find({area, record, i});
            const uint8_t liberi = uint8_t(~(it == dichiarati.end() ? 0 : it->second));
            if ((x[i] ^ y[i]) & liberi) r.byte.insert({nome, i});
        }
    }
    return r;
}

// Flips `n` random bytes in random blocks of the document.
void cambia(DocumentoTalven& d, int n, std::mt19937& caso) {
    auto blocchi = tuttiIBlocchi(d);
    for (int k = 0; k < n; ++k) {
        std::span<uint8_t> b = blocchi[caso() % blocchi.size()];
        // The main images are big: most changes go there, as a keypad's would.
        if (k % 2 == 0)
            b = d.eVestra() ? std::span<uint8_t>(d.progVestra.byte)
                            : std::span<uint8_t>(d.progKorval.byte);
        b[caso() % b.size()] ^= uint8_t(1u << (caso() % 8));
    }
}

TEST(Confronto, FindsWhatTheLongWayFindsOnRandomImages) {
    std::mt19937 caso(20261213);
    struct Caso {
        const char* nome;
        bool vestra, lite;
    };
    for (const Caso& c : {Caso{"Korval", false, false}, Caso{"Korval lite", false, true},
                          Caso{"Vestra", true, false}}) {
        SCOPED_TRACE(c.nome);
        // The long tables take the long way too long for a test: the sections of up to 40
        // items (one-item views with computed texts among them) show the same skipping.
        std::vector<Sezione> sezioni;
        const Pannello p{c.vestra, c.lite};
        for (const Sezione& s : editors::sezioni())
            if (vociDi(s, p).size() <= 40) sezioni.push_back(s);
        auto a = nuovoDocumento(c.vestra, c.lite);
        for (std::span<uint8_t> b : tuttiIBlocchi(*a))
            for (uint8_t& x : b) x = uint8_t(caso());
        auto b = std::make_unique<DocumentoTalven>(*a);
        cambia(*b, 400, caso);

        const EsitoConfronto veloce = trovato(confronta(*a, *b, sezioni));
        const EsitoConfronto lungo = allaLunga(*a, *b, sezioni);
        EXPECT_EQ(veloce.campi, lungo.campi);
        EXPECT_EQ(veloce.byte, lungo.byte);
        EXPECT_GT(veloce.campi.size(), 20u);
        EXPECT_FALSE(veloce.byte.empty());
        // Equal documents: nothing, at once.
        EXPECT_TRUE(confronta(*a, *a, sezioni).campi.empty());
    }
}

// The items are compared in parts at once: whatever the number of parts, the same records in the
// same order, and the same bytes.
TEST(Confronto, InPartsGivesWhatOnePartGives) {
    std::mt19937 caso(7);
    for (bool vestra : {false, true}) {
        SCOPED_TRACE(vestra ? "Vestra" : "Korval");
        auto a = nuovoDocumento(vestra);
        for (std::span<uint8_t> b : tuttiIBlocchi(*a))
            for (uint8_t& x : b) x = uint8_t(caso());
        auto b = std::make_unique<DocumentoTalven>(*a);
        cambia(*b, 600, caso);
        const Confronto uno = confronta(*a, *b, sezioni(), 1);
        ASSERT_GT(uno.campi.size(), 200u);
        for (size_t parti : {2u, 5u}) {
            const Confronto c = confronta(*a, *b, sezioni(), parti);
            EXPECT_TRUE(c.campi == uno.campi) << parti << " parts";
            EXPECT_TRUE(c.byte == uno.byte) << parti << " parts";
        }
    }
}

TEST(Confronto, AUserCodeChangedShowsMarkedNeverItsDigits) {
    auto a = nuovoDocumento(false);
    auto b = std::make_unique<DocumentoTalven>(*a);
    for (auto [doc, cifre] : {std::pair{a.get(), "123456"}, std::pair{b.get(), "654321"}}) {
        for (const Sezione& s : sezioni())
            if (s.nome == "codes") {
                auto m = s.apri(*doc, {3}, {});
                ASSERT_FALSE(impostaCampi(*m, {{"codice", cifre}}, false, nullptr));
            }
    }
    const Confronto c = confrontaDocumenti(*a, *b);
    ASSERT_EQ(c.campi.size(), 1u);
    EXPECT_EQ(c.campi[0].voce, "3");
    EXPECT_EQ(c.campi[0].campo, "codice");
    EXPECT_EQ(c.campi[0].didascalia, std::string("Codice utente ") + kValoreMemorizzatoDiverso);
    EXPECT_EQ(c.campi[0].a, c.campi[0].b);
    EXPECT_EQ(c.campi[0].a.find("123456"), std::string::npos);
    EXPECT_TRUE(c.byte.empty());
}

}  // namespace
}  // namespace talven::editors
