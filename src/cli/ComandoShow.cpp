// talven-cli show: the fields of a document's sections as their editors show them, and the list
// of sections with their items.

#include <cstdio>

#include "cli/CampiCli.h"
#include "cli/Command.h"
#include "editors/Sezioni.h"

namespace talven::cli {
namespace {

using namespace talven::editors;

constexpr const char* kUso =
    "show FILE.kv [SECTION [ITEM]] [--lang it|en] [--json] [--raw]\n"
    "                 show --sections";

int elencaSezioni() {
    const Pannello pannelli[] = {{false, false}, {false, true}, {true, false}};
    for (const Sezione& s : sezioni()) {
        // Panels with the same items share one range: "1-16 (KORVAL, KORVAL lite, VESTRA)".
        std::vector<std::pair<std::string, std::string>> gruppi;
        for (const Pannello& p : pannelli) {
            // A panel model without any of the section's items (Arc modules on a lite) has none.
            if (!s.delPannello(p) || (!s.voci.empty() && vociDi(s, p).empty())) continue;
            std::string intervallo = intervalloVoci(s, p);
            if (!gruppi.empty() && gruppi.back().first == intervallo)
                gruppi.back().second += std::string(", ") + nomePannello(p);
            else
                gruppi.push_back({intervallo, nomePannello(p)});
        }
        std::string voci;
        for (const auto& [intervallo, nomi] : gruppi)
            voci += (voci.empty() ? "" : ", ") + (intervallo.empty() ? "" : intervallo + " ") +
                    "(" + nomi + ")";
        std::printf("%-22s %s\n", s.nome.c_str(), voci.c_str());
    }
    return kOk;
}

int mostra(const std::vector<std::string>& args) {
    std::vector<std::string> posizionali;
    bool json = false, grezzo = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--sections") return args.size() == 1 ? elencaSezioni() : erroreUso("show");
        if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--raw") {
            grezzo = true;
        } else if (args[i] == "--lang") {
            if (i + 1 >= args.size() || !impostaLingua(args[i + 1]))
                return erroreUso("show", "--lang takes it or en");
            ++i;
        } else if (!args[i].empty() && args[i][0] == '-') {
            return erroreUso("show", "unknown option " + args[i]);
        } else {
            posizionali.push_back(args[i]);
        }
    }
    if (posizionali.empty() || posizionali.size() > 3) return erroreUso("show");
    auto doc = apriKv(posizionali[0]);
    if (!doc) return kFallito;
    Pannello p = pannelloDi(*doc);

    std::vector<const Sezione*> scelte;
    if (posizionali.size() >= 2) {
        const Sezione* s = trovaSezione(posizionali[1]);
        if (!s) return erroreUso("show", "no section " + posizionali[1] + " (see show --sections)");
        if (!s->delPannello(p)) {
            std::fprintf(stderr, "talven-cli show: section %s does not exist on a %s document\n",
                         s->nome.c_str(), nomePannello(p));
            return kFallito;
        }
        scelte.push_back(s);
    } else {
        for (const Sezione& s : sezioni())
            if (s.delPannello(p)) scelte.push_back(&s);
    }

    bool primo = true;
    if (json) std::printf("[");
    for (const Sezione* s : scelte) {
        std::vector<Voce> voci = vociDi(*s, p);
        if (posizionali.size() == 3) {
            std::string errore;
            auto trovate = leggiVoci(*s, p, posizionali[2], errore);
            if (!trovate) return erroreUso("show", errore);
            voci = *trovate;
        }
        for (const Voce& v : voci) {
            auto m = s->apri(*doc, v, {});
            std::string voce = testoVoce(v);
            if (!json) {
                std::printf("%s%s%s (%s)\n", s->nome.c_str(), voce.empty() ? "" : " ", voce.c_str(),
                            m->titolo().c_str());
                // The read-only lines the editor shows at its top.
                for (const CampoMostrato& i : intestazioniMostrate(*m))
                    std::printf("  %s = %s\n", i.didascalia.c_str(), i.valore.c_str());
            }
            for (const CampoMostrato& c : campiMostrati(*m, grezzo)) {
                if (json) {
                    std::printf(
                        "%s\n {\"section\": %s, \"item\": %s, \"name\": %s, \"caption\": %s, "
                        "\"box\": %s, \"value\": %s}",
                        primo ? "" : ",", stringaJson(s->nome).c_str(), stringaJson(voce).c_str(),
                        stringaJson(c.nome).c_str(), stringaJson(c.didascalia).c_str(),
                        stringaJson(c.riquadro).c_str(), stringaJson(c.valore).c_str());
                    primo = false;
                } else {
                    const std::string didascalia = didascaliaConRiquadro(c);
                    if (c.valore.find('\n') == std::string::npos) {
                        std::printf("  %s = %s  [%s]\n", didascalia.c_str(), c.valore.c_str(),
                                    c.nome.c_str());
                        continue;
                    }
                    // A list: its rows below the caption.
                    std::printf("  %s:  [%s]\n", didascalia.c_str(), c.nome.c_str());
                    size_t inizio = 0;
                    while (inizio <= c.valore.size()) {
                        size_t fine = c.valore.find('\n', inizio);
                        if (fine == std::string::npos) fine = c.valore.size();
                        std::printf("      %s\n", c.valore.substr(inizio, fine - inizio).c_str());
                        inizio = fine + 1;
                    }
                }
            }
        }
    }
    if (json) std::printf("\n]\n");
    return kOk;
}

TALVEN_CLI_COMMAND({"show", kUso, mostra});

}  // namespace
}  // namespace talven::cli
