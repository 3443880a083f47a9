#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/Impaginazione.h"

using namespace talven;

namespace {

// A page `n` characters wide (UTF-8 characters, as a fixed-pitch printer would count them).
EntraInRiga larga(size_t n) {
    return [n](std::string_view t) {
        size_t caratteri = 0;
        for (char c : t) caratteri += (uint8_t(c) & 0xC0) != 0x80;
        return caratteri <= n;
    };
}

}  // namespace

TEST(Impaginazione, ALineIsCutAtABlankOrInsideAWordTooLongForThePage) {
    struct Caso {
        std::string testo;
        size_t larghezza;
        std::vector<std::string> pezzi;
    };
    const Caso casi[] = {
        {"Stato:ON  Gruppi:A-B", 40, {"Stato:ON  Gruppi:A-B"}},  // fits: untouched
        {"", 5, {""}},
        {"Stato sistema attivato dal codice", 14, {"Stato sistema", "attivato dal", "codice"}},
        {"Gruppi:ABCDEFGHIJKLMNOPQR fine", 10, {"Gruppi:ABC", "DEFGHIJKLM", "NOPQR fine"}},
        {"  rientro molto lungo", 10, {"  rientro", "molto", "lungo"}},
        {"lunedí martedí", 7, {"lunedí", "martedí"}},  // characters, not bytes
        {"abc", 0, {"a", "b", "c"}},                   // never stuck on a narrow page
    };
    for (const auto& c : casi)
        EXPECT_EQ(spezzaRiga(c.testo, larga(c.larghezza)), c.pezzi) << c.testo;
    EXPECT_EQ(spezzaRiga("senza misura", {}), std::vector<std::string>{"senza misura"});
}

TEST(Impaginazione, WrappedPiecesTakeTheNextLinesAndMoveToTheNextPage) {
    Impaginatore p(FormatoPagina(3, larga(5)));
    p.riga("uno");
    p.riga("due tre otto");  // lines 2, 3 and, on the next page, 1
    p.avanza();
    p.riga("sei");
    ASSERT_EQ(p.pagine.size(), 2u);
    std::vector<std::pair<int, std::string>> prima, seconda;
    for (auto& r : p.pagine[0].righe) prima.push_back({r.riga, r.testo});
    for (auto& r : p.pagine[1].righe) seconda.push_back({r.riga, r.testo});
    using Righe = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(prima, (Righe{{1, "uno"}, {2, "due"}, {3, "tre"}}));
    EXPECT_EQ(seconda, (Righe{{1, "otto"}, {3, "sei"}}));
    EXPECT_EQ(testoPagine(p.pagine), "\nuno\ndue\ntre\n\f\notto\n\nsei\n");
}

// With a footer every page ends with it, on its last line, and the body has one line less.
TEST(Impaginazione, EveryPageEndsWithTheNameAndItsNumber) {
    Impaginatore p(FormatoPagina(4, larga(40)), "CASA ROSSI     ");
    for (const char* t : {"uno", "due", "tre", "quattro"}) p.riga(t);
    const auto pagine = p.chiudi();
    ASSERT_EQ(pagine.size(), 2u);
    using Righe = std::vector<std::pair<int, std::string>>;
    Righe prima, seconda;
    for (auto& r : pagine[0].righe) prima.push_back({r.riga, r.testo});
    for (auto& r : pagine[1].righe) seconda.push_back({r.riga, r.testo});
    EXPECT_EQ(prima, (Righe{{1, "uno"}, {2, "due"}, {3, "tre"}, {4, "CASA ROSSI   Pagina 1 di 2"}}));
    EXPECT_EQ(seconda, (Righe{{1, "quattro"}, {4, "CASA ROSSI   Pagina 2 di 2"}}));
}

// The footer is one line: on a narrow page the name is cut, a whole character at a time.
TEST(Impaginazione, TheFooterCutsTheNameToFitThePage) {
    struct Caso {
        std::string nome;
        size_t larghezza;
        std::string piede;
    };
    const Caso casi[] = {
        {"VIA ÀLBA 3", 40, "VIA ÀLBA 3   Pagina 12 di 30"},
        {"VIA ÀLBA 3", 23, "VIA À   Pagina 12 di 30"},
        {"VIA ÀLBA 3", 22, "VIA   Pagina 12 di 30"},
        {"VIA ÀLBA 3", 5, "Pagina 12 di 30"},
        {"   ", 40, "Pagina 12 di 30"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(piedePagina(c.nome, 12, 30, larga(c.larghezza)), c.piede) << c.larghezza;
    EXPECT_EQ(piedePagina("VIA ÀLBA 3", 1, 1, {}), "VIA ÀLBA 3   Pagina 1 di 1");
}
