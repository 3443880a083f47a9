// talven-cli show: the fields of a document's sections as their editors show them, and the list
// of sections with their items.

#include <cstdio>

#include "cli/CampiCli.h"
#include "cli/Command.h"
#include "editors/Sezioni.h"

namespace talven::cli {
namespace comando_show {

using namespace talven::editors;

// Two forms: one document's fields, or with --sections the list of sections, which opens no file.
constexpr const char* kUso =
    "show FILE.kv [SECTION [ITEM]] [--lang it|en] [--json] [--raw] [--file-code N]\n"
    "                 show --sections [--json]";

// The sections and, per panel model, the items each has; as JSON one object per section:
// {"name": "codes", "items": [{"range": "1-16", "models": ["KORVAL", "KORVAL lite"]}, ...]}
// ("range" empty for a section without items).
int elencaSezioni(bool json) {
    // The panel models listed, in this order; the order matters because only neighbouring models
    // with the same range of items merge into one group below.
    const Pannello pannelli[] = {{false, false}, {false, true}, {true, false}};
    // As JSON the sections form one array: every object after the first is preceded by a comma,
    // tracked by prima, and the array is closed after the loop.
    if (json) std::printf("[");
    bool prima = true;
    for (const Sezione& s : sezioni()) {
        // Panels with the same items share one range: "1-16 (KORVAL, KORVAL lite, VESTRA)".
        std::vector<std::pair<std::string, std::vector<std::string>>> gruppi;
        for (const Pannello& p : pannelli) {
            // A panel model without any of the section's items (Arc modules on a lite) has none.
            if (!s.delPannello(p) || (!s.voci.empty() && vociDi(s, p).empty())) continue;
            std::string intervallo = intervalloVoci(s, p);
            // Only the last group is compared: ranges 1-16, 1-16, 1-8 give one group for the first
            // two models and one for the third, while 1-16, 1-8, 1-16 gives three groups.
            if (!gruppi.empty() && gruppi.back().first == intervallo)
                gruppi.back().second.push_back(nomePannello(p));
            else
                gruppi.push_back({intervallo, {nomePannello(p)}});
        }
        std::string voci;
        for (const auto& [intervallo, nomi] : gruppi) {
            // The model names joined by commas, each quoted as a JSON string in JSON mode.
            std::string elenco;
            for (const std::string& n : nomi)
                elenco += json ? (elenco.empty() ? "" : ", ") + stringaJson(n)
                               : (elenco.empty() ? "" : ", ") + n;
            // In text an empty range prints only the parenthesised list of models, with no leading
            // range.
            if (json)
                voci += (voci.empty() ? "" : ", ") + std::string("{\"range\": ") +
                        stringaJson(intervallo) + ", \"models\": [" + elenco + "]}";
            else
                voci += (voci.empty() ? "" : ", ") + (intervallo.empty() ? "" : intervallo + " ") +
                        "(" + elenco + ")";
        }
        // Text rows pad the section name to 22 columns so that the item lists line up.
        if (json)
            std::printf("%s\n {\"name\": %s, \"items\": [%s]}", prima ? "" : ",",
                        stringaJson(s.nome).c_str(), voci.c_str());
        else
            std::printf("%-22s %s\n", s.nome.c_str(), voci.c_str());
        prima = false;
    }
    if (json) std::printf("\n]\n");
    return kOk;
}

struct Opzioni {
    std::vector<std::string> posizionali;
    bool json = false, grezzo = false, elenco = false;
    CodiciFile codici;
};

int mostra(const Opzioni& o) {
    const std::vector<std::string>& posizionali = o.posizionali;
    const bool json = o.json, grezzo = o.grezzo;
    const CodiciFile& codici = o.codici;
    // --sections takes no document, so a file, --raw or a file code given with it is a usage
    // error; --json is allowed.
    if (o.elenco) {
        if (!posizionali.empty() || grezzo || !codici.empty()) return erroreUso("show");
        return elencaSezioni(json);
    }
    // At most three arguments: the file, a section and an item selector.
    if (posizionali.empty() || posizionali.size() > 3) return erroreUso("show");
    auto doc = apriKv(posizionali[0], codici);
    // No message is printed here when the document cannot be opened.
    if (!doc) return kFallito;
    Pannello p = pannelloDi(*doc);

    // The sections to print: the one named, refused when the document's panel lacks it, or else
    // every section the panel has.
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
        // Every item of the section by default; a third argument is parsed by leggiVoci against
        // the same section and panel and replaces that list.
        std::vector<Voce> voci = vociDi(*s, p);
        if (posizionali.size() == 3) {
            std::string errore;
            auto trovate = leggiVoci(*s, p, posizionali[2], errore);
            if (!trovate) return erroreUso("show", errore);
            voci = *trovate;
        }
        for (const Voce& v : voci) {
            auto m = s->apri(*doc, v, {});
            // An empty item text drops the space after the section name in the header line.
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
                    // JSON output is one flat array of field objects across all chosen sections
                    // and items; primo is shared by both loops, so commas separate every object.
                    std::printf(
                        "%s\n {\"section\": %s, \"item\": %s, \"name\": %s, \"caption\": %s, "
                        "\"box\": %s, \"value\": %s}",
                        primo ? "" : ",", stringaJson(s->nome).c_str(), stringaJson(voce).c_str(),
                        stringaJson(c.nome).c_str(), stringaJson(c.didascalia).c_str(),
                        stringaJson(c.riquadro).c_str(), valoreJson(*m, c).c_str());
                    primo = false;
                } else {
                    const std::string didascalia = didascaliaConRiquadro(c);
                    // A single-line value goes on the caption's line, with the field's own name in
                    // brackets after it.
                    if (c.valore.find('\n') == std::string::npos) {
                        std::printf("  %s = %s  [%s]\n", didascalia.c_str(), c.valore.c_str(),
                                    c.nome.c_str());
                        continue;
                    }
                    // A list: its rows below the caption.
                    std::printf("  %s:  [%s]\n", didascalia.c_str(), c.nome.c_str());
                    size_t inizio = 0;
                    // Splits on newlines, keeping an empty last row: a value of a, newline, b
                    // prints a and b, while a followed by a newline prints a and then an empty
                    // row, because inizio reaches size() and the test uses <=.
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

Esecuzione prepara(CLI::App& app) {
    // The options live in a shared Opzioni captured by the returned runner, so the values parsed
    // into it are still there when mostra runs.
    auto o = std::make_shared<Opzioni>();
    app.add_option("FILE.kv SECTION ITEM", o->posizionali,
                   "the document, a section (all of them without one) and its items "
                   "(N, N-M or N,M...; all without)");
    app.add_flag("--sections", o->elenco, "the sections and their items, for every panel model");
    opzioneLingua(app);
    app.add_flag("--json", o->json, "the fields (or the sections) as JSON");
    app.add_flag("--raw", o->grezzo, "the values as stored, not as the editor shows them");
    opzioneCodiceFile(app, o->codici);
    return [o] { return mostra(*o); };
}

TALVEN_CLI_COMMAND({"show", kUso, "the fields of a document's sections as their editors show them",
                    prepara});

}  // namespace comando_show
}  // namespace talven::cli
