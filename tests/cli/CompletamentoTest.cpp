// The bash completion of talven-cli loads in a plain bash and completes commands, subcommands,
// options, section names and documents from the program it completes.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Comando.h"
#include "Paths.h"

namespace talven::test {
namespace {

// What the completion offers for the words of `riga` (the last one being completed), one
// offer per element, in the order given.
std::vector<std::string> completa(const std::string& riga, const std::string& cartella = ".") {
    const std::string script = cartellaTemporanea() + "/completa.sh";
    std::ofstream(script) << "shopt -u extglob\n"
                          << "PATH='" << cartellaProgrammi() << "':$PATH\n"
                          << "source '" << TALVEN_COMPLETAMENTO_BASH << "'\n"
                          << "cd '" << cartella << "'\n"
                          << "COMP_LINE='" << riga << "'\n"
                          << "read -ra COMP_WORDS <<<\"$COMP_LINE\"\n"
                          << "[[ $COMP_LINE == *' ' ]] && COMP_WORDS+=('')\n"
                          << "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                          << "_talven_cli\n"
                          << "printf '%s\\n' \"${COMPREPLY[@]}\"\n";
    const EsitoComando r =
        eseguiComando("ASAN_OPTIONS=detect_leaks=0 bash --norc '" + script + "' 2>&1");
    EXPECT_EQ(r.stato, 0) << riga << "\n" << r.uscita;
    std::vector<std::string> offerte;
    std::istringstream in(r.uscita);
    for (std::string o; std::getline(in, o);)
        if (!o.empty()) offerte.push_back(o);
    return offerte;
}

bool offre(const std::vector<std::string>& offerte, const std::string& parola) {
    for (const auto& o : offerte)
        if (o == parola) return true;
    return false;
}

TEST(CompletamentoBash, CompletesCommandsOptionsSectionsAndDocuments) {
    EXPECT_EQ(completa("talven-cli sh"), std::vector<std::string>{"show"});
    const auto tutti = completa("talven-cli ");
    for (const char* c : {"read", "write", "events", "sites", "ports", "diff"})
        EXPECT_TRUE(offre(tutti, c)) << c;
    EXPECT_EQ(completa("talven-cli clock "), (std::vector<std::string>{"get", "set"}));
    EXPECT_TRUE(offre(completa("talven-cli read --pro"), "--progress"));
    EXPECT_TRUE(offre(completa("talven-cli events stats x.evn --"), "--by"));
    EXPECT_EQ(completa("talven-cli read --model korval-"), std::vector<std::string>{"korval-lite"});
    const auto sezioni = completa("talven-cli show casa.kv co");
    EXPECT_TRUE(offre(sezioni, "codes")) << sezioni.size();
    EXPECT_FALSE(offre(sezioni, "inputs"));

    // Documents, not other files, after a command that takes one.
    const std::string c = cartellaTemporanea();
    for (const char* f : {"casa.kv", "eventi.evn", "note.txt"}) std::ofstream(c + "/" + f) << "x";
    const auto file = completa("talven-cli info ", c);
    EXPECT_TRUE(offre(file, "casa.kv"));
    EXPECT_TRUE(offre(file, "eventi.evn"));
    EXPECT_FALSE(offre(file, "note.txt"));
}

}  // namespace
}  // namespace talven::test
