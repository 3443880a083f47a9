// The manual pages of the three programs render without a warning within 80 columns, with the
// sections a reader looks for, every talven-cli command and every talven-panel option.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "Comando.h"
#include "Paths.h"

namespace talven::test {
namespace {

// The page as man shows it on an 80-column terminal; `avvisi` gets what groff and man warned.
std::string mostra(const std::string& nome, std::string& avvisi) {
    const std::string pagina = std::string(TALVEN_PAGINE_MANUALE) + "/" + nome + ".1";
    const std::string file = cartellaTemporanea() + "/avvisi";
    const EsitoComando r = eseguiComando("MANWIDTH=80 MAN_KEEP_FORMATTING= man --warnings -l '" +
                                         pagina + "' 2>'" + file + "' | col -b");
    EXPECT_EQ(r.stato, 0) << nome;
    avvisi = eseguiComando("cat '" + file + "'").uscita;
    return r.uscita;
}

std::set<std::string> trova(const std::string& testo, const std::string& modello) {
    std::set<std::string> r;
    const std::regex e(modello);
    for (auto i = std::sregex_iterator(testo.begin(), testo.end(), e); i != std::sregex_iterator();
         ++i)
        r.insert((*i)[1]);
    return r;
}

TEST(PagineManuale, RenderCleanlyWithTheirSections) {
    for (const std::string nome : {"talven", "talven-cli", "talven-panel"}) {
        std::string avvisi;
        const std::string testo = mostra(nome, avvisi);
        EXPECT_EQ(avvisi, "") << nome;
        for (const char* sezione : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS",
                                    "ENVIRONMENT", "FILES", "EXAMPLES", "SEE ALSO"}) {
            // Built by appending: GCC 12 at -O3 sees an overlapping copy in "\n" + std::string.
            std::string titolo = "\n";
            titolo += sezione;
            titolo += '\n';
            EXPECT_NE(testo.find(titolo), std::string::npos) << nome << ": " << sezione;
        }
        if (nome != "talven-panel") {
            EXPECT_NE(testo.find("\nCOMMANDS\n"), std::string::npos) << nome;
        }
        for (const char* voce : {"TALVEN_COM", "XDG_STATE_HOME"})
            EXPECT_NE(testo.find(voce), std::string::npos) << nome << ": " << voce;
        std::istringstream righe(testo);
        for (std::string riga; std::getline(righe, riga);)
            EXPECT_LE(riga.size(), 80u) << nome << ": " << riga;
    }
}

TEST(PagineManuale, EveryCommandAndOptionIsInItsPage) {
    std::string avvisi;
    const std::string cli = mostra("talven-cli", avvisi);
    const std::string aiutoCli = eseguiComando(cartellaProgrammi() + "/talven-cli --help").uscita;
    const auto comandi = trova(aiutoCli, "\n  ([a-z]+) ");
    EXPECT_GT(comandi.size(), 15u) << aiutoCli;
    for (const std::string& c : comandi)
        EXPECT_NE(cli.find("\n       " + c + " "), std::string::npos) << c;
    for (const std::string& o : trova(aiutoCli, "(--[a-z-]+)"))
        EXPECT_NE(cli.find(o), std::string::npos) << o;

    const std::string panel = mostra("talven-panel", avvisi);
    const std::string aiutoPanel =
        eseguiComando(cartellaProgrammi() + "/talven-panel --help").uscita;
    const auto opzioni = trova(aiutoPanel, "(--[a-z-]+)");
    EXPECT_GE(opzioni.size(), 25u) << aiutoPanel;
    for (const std::string& o : opzioni)
        // Explained: the option at the start of a line of the OPTIONS section.
        EXPECT_TRUE(std::regex_search(
            panel, std::regex("\n       (-[A-Za-z], |--[a-z-]+, )?" + o + "[ ,\n]")))
            << o;
}

}  // namespace
}  // namespace talven::test
