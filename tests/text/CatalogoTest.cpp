/*
 * Checks the English text catalogue against a listing copied into the test, and checks how text is
 * chosen by language. leggiListino turns the listing into an id-to-text map, which the first test
 * compares with testoCatalogo entry by entry. The other tests check which ids the catalogue must
 * lack, that line breaks and bytes are kept exactly, and what testoLingua returns.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "LinguaGuard.h"
#include "text/CatalogoInglese.h"
#include "text/Lingua.h"

using namespace talven;

namespace {

// Entries copied verbatim from the catalogue listing, in its own notation: id, a space, the text
// in double quotes, entries separated by "; ", "\n" standing for a line break. Spread over the
// whole range, with the leading and trailing spaces, the empty text, the shared texts and the
// misspellings that belong to the program.
constexpr const char* kListino =
    R"cat(1 "The user code has not been supplied!"; 2 "Prosecution not possible"; 9 "Execution confirmed"; 10 "January"; 21 "December"; 22 "Sunday"; 28 "Saturday"; 29 "KORVAL/VESTRA clock setup"; 30 "Code"; 39 "Cancel"; 40 "AC power supply"; 57 "Manual habilitations"; 91 "OK"; 107 "TIMER ACTIVED"; 130 "Information not allowed in this version of TALVEN. Stop procedure."; 136 "Minimum voltage "; 143 "Code"; 153 "Time in hour between checks"; 154 "User code programmation"; 182 "Mo"; 195 "tenth of Volt"; 196 "Event number: "; 220 " tenth of Volt"; 245 "  minutes "; 250 "Variation from personal computer on RS232-"; 294 "   seconds "; 323 "User code 0001 reset procedure executed"; 345 "    ligne nr."; 351 ""; 352 "Input state variation from keyboard"; 380 "Events visulized"; 381 "Events in buffer"; 400 "The specified code interval is not valid"; 456 "User codes reading is running..."; 458 "System timer programmation summary"; 472 "Full re-initialization of timer events requested. Continue?"; 503 "Warning!! Activate the modem connection only if you are really in connection via modem. In any other case, this will cause malfunction to the entire system. If actived, the modem mode connection is reactivated after any Talven restart, till the deactivation.\nDo you want to activate it?"; 531 "Excuded"; 556 "Alarm fault continuous"; 557 "Continue using the peripheral"; 572 "Serial port not available. Serial error 1."; 578 "Program end"; 579 "not programmed"; 664 "L - Allows the tele-management"; 675 "1° of month"; 678 "last of month"; 735 "Total groups reset. Continue?"; 736 "Magnolia false key code digitation"; 770 "End or low credit prepayed SIM communicator"; 787 "Alarm continuous false radio code reception on KORVAL control panel"; 797 "Debug event number:"; 798 "execute always".)cat";

// Parses the listing notation into id -> text.
std::map<int, std::string> leggiListino(const std::string& s) {
    std::map<int, std::string> voci;
    size_t i = 0;
    while (i < s.size()) {
        // Each entry starts at i with its id, and the first space-quote after i ends that id, so a
        // text may hold spaces but an id may not. For the opening entry i is 0, the space-quote is
        // at 1, and stoi reads "1".
        size_t spazio = s.find(" \"", i);
        if (spazio == std::string::npos) break;
        int id = std::stoi(s.substr(i, spazio - i));
        size_t inizio = spazio + 2;
        // The scan starts on the text's first character. For 351 that character is already the
        // closing quote, which the separator follows, so the text is empty.
        size_t fine = inizio;
        // The text ends at the quote that is followed by the separator or the final full stop.
        while (!(s[fine] == '"' && (s.compare(fine, 3, "\"; ") == 0 || fine + 2 == s.size())))
            ++fine;
        std::string testo;
        for (size_t k = inizio; k < fine; ++k) {
            // A backslash followed by n in the listing becomes one real line break, and the extra
            // character is skipped. Every other character is copied as it is.
            if (s.compare(k, 2, "\\n") == 0) {
                testo += '\n';
                ++k;
            } else {
                testo += s[k];
            }
        }
        voci[id] = testo;
        // Steps past the closing quote, the semicolon and the space to reach the next id. After
        // the last entry this passes the end of the string, and the loop stops.
        i = fine + 3;
    }
    return voci;
}

}  // namespace

TEST(Catalogo, MatchesTheListingOverTheWholeRange) {
    auto voci = leggiListino(kListino);
    ASSERT_EQ(voci.size(), 52u);
    for (const auto& [id, testo] : voci) {
        // This is an ASSERT rather than an EXPECT because building a std::string from a null
        // pointer would not be a plain failed comparison.
        ASSERT_NE(testoCatalogo(id), nullptr) << id;
        EXPECT_EQ(std::string(testoCatalogo(id)), testo) << id;
    }
}

TEST(Catalogo, HoldsEveryIdButFourHundredFiftySeven) {
    // Walks every id the catalogue declares; 457 is the only id in that range expected to have no
    // text.
    for (int id = 1; id <= kNumeroTestiCatalogo; ++id) {
        if (id == 457)
            EXPECT_EQ(testoCatalogo(id), nullptr);
        else
            EXPECT_NE(testoCatalogo(id), nullptr) << id;
    }
    EXPECT_EQ(testoCatalogo(0), nullptr);
    EXPECT_EQ(testoCatalogo(799), nullptr);
    EXPECT_EQ(testoCatalogo(-1), nullptr);
}

TEST(Catalogo, KeepsLineBreaksAndNonAsciiExactly) {
    std::string avviso = testoCatalogo(503);
    // No backslash may remain, because the line break in 503 must be a real character and not an
    // escape.
    EXPECT_EQ(avviso.find('\\'), std::string::npos);
    EXPECT_NE(avviso.find("deactivation.\nDo you"), std::string::npos);
    EXPECT_EQ(std::string(testoCatalogo(676)), "2\xC2\xB0 of month");
}

TEST(TestoLingua, AnswersByLanguage) {
    struct Caso {
        uint8_t lingua;
        int id;
        const char* italiano;
        const char* atteso;
    };
    // Language 0 returns the Italian text passed in, whatever the id. Language 1 returns the
    // catalogue text, or the Italian text where the id has none (0, 457, 799, -5). Any other
    // language gives "Errore stringa". Case 351 shows that an empty catalogue text is returned as
    // it is, not replaced by the Italian text.
    const Caso casi[] = {
        {0, 10, "Gennaio", "Gennaio"},
        {0, 22, "Domenica", "Domenica"},
        {0, 799, "x", "x"},
        {0, 0, "Sconosciuto", "Sconosciuto"},
        {0, 457, "Testo italiano", "Testo italiano"},
        {1, 10, "Gennaio", "January"},
        {1, 22, "Domenica", "Sunday"},
        {1, 30, "Codice", "Code"},
        {1, 143, "Codice", "Code"},
        {1, 351, "qualcosa", ""},
        {1, 457, "Testo italiano", "Testo italiano"},
        {1, 0, "Sconosciuto", "Sconosciuto"},
        {1, 799, "Sconosciuto", "Sconosciuto"},
        {1, -5, "Sconosciuto", "Sconosciuto"},
        {2, 10, "Gennaio", "Errore stringa"},
        {2, 0, "Gennaio", "Errore stringa"},
        {255, 22, "Domenica", "Errore stringa"},
    };
    for (const auto& c : casi) {
        // The guard sets the language for this iteration only. The two-argument call must follow
        // that language and agree with the call that passes the language explicitly.
        test::LinguaGuard guardia(c.lingua);
        EXPECT_EQ(testoLingua(c.italiano, c.id), c.atteso) << int(c.lingua) << " " << c.id;
        EXPECT_EQ(testoLingua(c.lingua, c.italiano, c.id), c.atteso);
    }
}
