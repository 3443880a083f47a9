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
