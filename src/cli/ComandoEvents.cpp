// talven-cli events: reads a panel's event memory into an ".evn" file, and lists, describes and
// prints the events of a file as the event view does.
//
//   events read LINK --code CODE [--model korval|vestra] [--from DD/MM/YY --to DD/MM/YY]
//               [--no-input-names] [--no-user-names] -o FILE.evn
//   events list FILE.evn [SELECTION] [--csv [--lang it|en]]
//   events show FILE.evn N [--lang it|en]
//   events print FILE.evn [SELECTION] [--lines-per-page L] [--text | --pdf OUT.pdf]
//   events stats FILE.evn [SELECTION] [--by day|hour|weekday|kind|input|user|expansion]
//                [--csv | --json] [--lang it|en]
//
// SELECTION mirrors the selection dialog: --from/--to dates, --type KIND[,KIND...], --line N or
// --line E/L (line L of expansion E), --channel N, --expansion N, --user N. A chosen line,
// channel, expansion or user ticks its kind, as the dialog's choosers do. A protected file needs
// --file-code N; --model korval|vestra sets the panel model as the view's "Sistema" choice.
// list --csv writes the listed events as CSV (events/CsvEventi.h) instead of the list's lines.
// stats counts the selected events (all of them without a selection) one way (events per kind
// unless --by says otherwise): a text table under a line of totals, CSV, or JSON with the totals
// and one object per row, counts as numbers (events/TabelleStatistiche.h).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "cli/CampiCli.h"
#include "cli/Command.h"
#include "cli/OpzioniCollegamento.h"
#include "cli/PdfEventi.h"
#include "common/Clock.h"
#include "events/CsvEventi.h"
#include "events/DettagliEvento.h"
#include "events/FileEventi.h"
#include "events/LetturaEventi.h"
#include "events/MessaggiEventi.h"
#include "events/SelezioneEventi.h"
#include "events/StampaEventi.h"
#include "events/StatisticheEventi.h"
#include "events/TabelleStatistiche.h"
#include "events/TestiStatistiche.h"
#include "model/CodiceFile.h"
#include "registro/Registrazione.h"
#include "text/Orari.h"

namespace talven::cli {
namespace {

constexpr const char* kNome = "events";
constexpr const char* kUsoEvents =
    "events read LINK --code CODE [--model korval|vestra] [--from DD/MM/YY --to DD/MM/YY] "
    "[--no-input-names] [--no-user-names] -o FILE.evn [--file-code N]\n"
    "       talven-cli events list FILE.evn [SELECTION] [--csv [--lang it|en]] "
    "[--model korval|vestra] [--file-code N]\n"
    "       talven-cli events show FILE.evn N [--lang it|en] [--model korval|vestra] "
    "[--file-code N]\n"
    "       talven-cli events print FILE.evn [SELECTION] [--lines-per-page L] "
    "[--text | --pdf OUT.pdf] [--model korval|vestra] [--file-code N]\n"
    "       talven-cli events stats FILE.evn [SELECTION] "
    "[--by day|hour|weekday|kind|input|user|expansion] [--csv | --json] [--lang it|en] "
    "[--model korval|vestra] [--file-code N]\n"
    "       SELECTION: [--from DD/MM/YY --to DD/MM/YY] [--type KIND[,KIND...]] [--line N|E/L] "
    "[--channel N] [--expansion N] [--user N]\n"
    "       KIND: lines, volan, panel-supplies, expansion-supplies, user-codes, false-codes, "
    "code-changes, timer-changes, input-changes, telmod-changes, faults";

std::optional<long> numero(const std::string& s, long minimo, long massimo) {
    if (s.empty() || s.size() > 10) return std::nullopt;
    long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v < minimo || v > massimo) return std::nullopt;
    return v;
}

// Takes the value after argument i.
const std::string* valore(const std::vector<std::string>& a, size_t& i) {
    return i + 1 < a.size() ? &a[++i] : nullptr;
}

// Takes the switch `nome` (a word without a value) out of the arguments; whether it was there.
bool togliInterruttore(std::vector<std::string>& argomenti, const std::string& nome) {
    const auto fine = std::remove(argomenti.begin(), argomenti.end(), nome);
    const bool presente = fine != argomenti.end();
    argomenti.erase(fine, argomenti.end());
    return presente;
}

// Takes the option `nome` and its value out of the arguments: the value, or nothing when the
// option is not there; `manca` is set when it is there without a value.
std::optional<std::string> togliOpzione(std::vector<std::string>& argomenti,
                                        const std::string& nome, bool& manca) {
    std::optional<std::string> valore;
    for (size_t i = 0; i < argomenti.size();) {
        if (argomenti[i] != nome) {
            ++i;
            continue;
        }
        if (i + 1 >= argomenti.size()) {
            manca = true;
            argomenti.erase(argomenti.begin() + long(i));
            continue;
        }
        valore = argomenti[i + 1];
        argomenti.erase(argomenti.begin() + long(i), argomenti.begin() + long(i) + 2);
    }
    return valore;
}

// Options every file command shares, and the selection of list and print.
struct OpzioniFile {
    std::string file;
    std::vector<std::string> posizionali;
    std::optional<uint8_t> modello;
    std::optional<long> codiceFile;
    CriteriSelezione selezione;
    bool daSelezionare = false;
    // print
    int righePerPagina = 60;
    bool righePerPaginaData = false;
    std::string pdf;
    // show
    uint8_t lingua = 0;
};

// The kinds of the selection dialog's type boxes, by the names the statistics give them.
bool impostaTipo(CriteriSelezione& s, const std::string& tipo) {
    struct Voce {
        TipoEvento tipo;
        bool CriteriSelezione::*campo;
    };
    static const Voce kTipi[] = {
        {TipoEvento::Linee, &CriteriSelezione::lineaIngresso},
        {TipoEvento::Volan, &CriteriSelezione::canaleVolan},
        {TipoEvento::AlimentazioniCentrale, &CriteriSelezione::alimentazioniCentrale},
        {TipoEvento::AlimentazioniEspansioni, &CriteriSelezione::alimentazioniEspansioni},
        {TipoEvento::DigitazioniCodice, &CriteriSelezione::digitazioniCodice},
        {TipoEvento::CodiciFalsi, &CriteriSelezione::codiciFalsi},
        {TipoEvento::VariazioniDaCodici, &CriteriSelezione::variazioniDaCodici},
        {TipoEvento::VariazioniDaTimer, &CriteriSelezione::variazioniDaTimer},
        {TipoEvento::VariazioniDaInput, &CriteriSelezione::variazioniDaInput},
        {TipoEvento::VariazioniDaTelmod, &CriteriSelezione::variazioniDaTelmod},
        {TipoEvento::Guasti, &CriteriSelezione::guastiVarie},
    };
    for (const auto& v : kTipi)
        if (tipo == definizioneTipo(v.tipo).chiave) {
            s.*v.campo = true;
            return true;
        }
    return false;
}

// Reads the options of list, show and print; returns a usage error text or an empty string.
std::string leggiOpzioniFile(const std::vector<std::string>& a, bool conSelezione, OpzioniFile& o) {
    auto& s = o.selezione;
    std::optional<DataBreve> da, fino;
    for (size_t i = 0; i < a.size(); ++i) {
        const std::string& x = a[i];
        const std::string* v = nullptr;
        if (x.empty() || x[0] != '-') {
            o.posizionali.push_back(x);
            continue;
        }
        if (!(v = valore(a, i))) return "missing value after " + x;
        if (x == "--model") {
            if (*v != "korval" && *v != "vestra") return "unknown model " + *v;
            o.modello = *v == "vestra" ? kCentraleVestra : kCentraleKorval;
        } else if (x == "--file-code") {
            if (!(o.codiceFile = numero(*v, 0, 999999999))) return "bad file code " + *v;
        } else if (x == "--lang") {
            if (*v != "it" && *v != "en") return "--lang takes it or en";
            o.lingua = *v == "en";
        } else if (x == "--lines-per-page") {
            auto l = numero(*v, kMinimoRighePagina, 100000);
            if (!l) return "--lines-per-page takes a number of at least 4";
            o.righePerPagina = int(*l);
            o.righePerPaginaData = true;
        } else if (x == "--pdf") {
            o.pdf = *v;
        } else if (!conSelezione) {
            return "unknown option " + x;
        } else if (x == "--from" || x == "--to") {
            auto d = dataDaTesto(*v);
            if (!d) return x + " takes DD/MM/YY";
            (x == "--from" ? da : fino) = d;
        } else if (x == "--type") {
            size_t p = 0;
            while (p <= v->size()) {
                size_t q = v->find(',', p);
                if (q == std::string::npos) q = v->size();
                if (!impostaTipo(s, v->substr(p, q - p)))
                    return "unknown event kind " + v->substr(p, q - p);
                p = q + 1;
            }
            o.daSelezionare = true;
            s.tuttiGliEventi = false;
        } else if (x == "--line") {
            const size_t barra = v->find('/');
            if (barra == std::string::npos) {
                auto n = numero(*v, 1, 16);
                if (!n) return "--line takes a panel line 1..16 or EXPANSION/LINE";
                s.lineaScelta = uint16_t(*n);
            } else {
                auto e = numero(v->substr(0, barra), 1, 256),
                     l = numero(v->substr(barra + 1), 1, 16);
                if (!e || !l) return "--line takes a panel line 1..16 or EXPANSION/LINE";
                s.lineaScelta = uint16_t(0x8000 + (*l - 1) * 256 + (*e - 1));
            }
            s.lineaIngresso = true;
        } else if (x == "--channel" || x == "--expansion" || x == "--user") {
            const long massimo = x == "--channel" ? 160 : x == "--expansion" ? 256 : 2000;
            auto n = numero(*v, 1, massimo);
            if (!n) return x + " takes 1.." + std::to_string(massimo);
            if (x == "--channel") s.canaleScelto = uint16_t(*n), s.canaleVolan = true;
            if (x == "--expansion")
                s.espansioneScelta = uint16_t(*n), s.alimentazioniEspansioni = true;
            if (x == "--user") s.utenteScelto = uint16_t(*n), s.digitazioniCodice = true;
        } else {
            return "unknown option " + x;
        }
        if (x == "--line" || x == "--channel" || x == "--expansion" || x == "--user") {
            o.daSelezionare = true;
            s.tuttiGliEventi = false;
        }
    }
    if (da.has_value() != fino.has_value()) return "--from and --to go together";
    if (da) {
        s.giornoDa = da->giorno, s.meseDa = da->mese, s.annoDa = da->anno;
        s.giornoA = fino->giorno, s.meseA = fino->mese, s.annoA = fino->anno;
        o.daSelezionare = true;
    }
    if (o.posizionali.empty()) return "missing FILE.evn";
    o.file = o.posizionali.front();
    o.posizionali.erase(o.posizionali.begin());
    return {};
}

// Loads the file as the event view opens it: a protected file needs its code.
bool apri(const OpzioniFile& o, DocumentoEventi& doc) {
    std::string errore;
    if (!caricaFileEventi(o.file, doc, errore)) {
        std::fprintf(stderr, "talven-cli: %s: %s\n", o.file.c_str(), errore.c_str());
        return false;
    }
    if (doc.codiceFile != 0 && (!o.codiceFile || *o.codiceFile != doc.codiceFile)) {
        std::fprintf(stderr, "talven-cli: %s\n", kCodiceFileErrato);
        return false;
    }
    if (o.modello) doc.tipoCentrale = *o.modello;
    return true;
}

void preparaLista(const OpzioniFile& o, const DocumentoEventi& doc, ListaEventi& lista) {
    if (o.daSelezionare) lista.seleziona(doc, o.selezione);
}

// Reads the options and the selection, opens the file and selects its events: kOk, or the exit
// status of what went wrong (its message already written).
int apriSelezionati(const std::vector<std::string>& argomenti, OpzioniFile& o, DocumentoEventi& doc,
                    ListaEventi& lista) {
    if (auto errore = leggiOpzioniFile(argomenti, true, o); !errore.empty())
        return erroreUso(kNome, errore);
    if (!o.posizionali.empty()) return erroreUso(kNome, "unknown argument " + o.posizionali[0]);
    if (!apri(o, doc)) return kFallito;
    preparaLista(o, doc, lista);
    return kOk;
}

int leggi(const std::vector<std::string>& argomenti) {
    OpzioniCollegamento c;
    std::vector<std::string> resto;
    if (auto errore = leggiOpzioniCollegamento(argomenti, c, resto); !errore.empty())
        return erroreUso(kNome, errore);
    if (!applicaSito(c)) return kFallito;
    OpzioniLetturaEventi o;
    o.codiceUtente = c.codice;
    std::string uscita, errore;
    std::optional<DataBreve> da, fino;
    CodiciFile codici;
    for (size_t i = 0; i < resto.size(); ++i) {
        const std::string& x = resto[i];
        if (opzioneCodiceFile(resto, i, codici, errore)) {
            if (!errore.empty()) return erroreUso(kNome, errore);
        } else if (x == "--no-input-names") {
            o.nomiIngressiEGruppi = false;
        } else if (x == "--no-user-names") {
            o.nomiUtenti = false;
        } else if (x == "-o" || x == "--from" || x == "--to") {
            const std::string* v = valore(resto, i);
            if (!v) return erroreUso(kNome, "missing value after " + x);
            if (x == "-o") {
                uscita = *v;
            } else {
                auto d = dataDaTesto(*v);
                if (!d) return erroreUso(kNome, x + " takes DD/MM/YY");
                (x == "--from" ? da : fino) = d;
            }
        } else {
            return erroreUso(kNome, "unknown argument " + x);
        }
    }
    if (uscita.empty()) return erroreUso(kNome, "missing -o FILE.evn");
    if (c.codice.empty()) return erroreUso(kNome, "missing --code");
    if (da.has_value() != fino.has_value()) return erroreUso(kNome, "--from and --to go together");
    if (da) {
        o.soloPeriodo = true;
        o.giornoDa = da->giorno, o.meseDa = da->mese, o.annoDa = da->anno;
        o.giornoA = fino->giorno, o.meseA = fino->mese, o.annoA = fino->anno;
    }

    // A protected event document is replaced only by who knows its code.
    if (!sostituibile(uscita, codici)) return kFallito;
    auto doc = std::make_unique<DocumentoEventi>();
    doc->tipoCentrale = c.tipoCentrale == kTipoVestra ? kCentraleVestra : kCentraleKorval;
    CronometroOperazione cronometro(TipoOperazione::LetturaEventi);
    StderrChannel sotto;
    CanaleAnnotato canale(sotto);
    preparaCollegamento(c, canale);
    const bool letto = leggiMemoriaStorica(*doc, o, canale, c.impostazioni, c.sessione);
    chiudiCollegamento(c);
    // A reading the person interrupted leaves the file as it was.
    const bool interrotto = canale.annullato();
    const bool salvato = letto && !interrotto && salvaFileEventi(uscita, *doc, errore);
    registraOperazione(cronometro.fine(
        salvato      ? EsitoOperazione::Riuscita
        : interrotto ? EsitoOperazione::Annullata
                     : EsitoOperazione::Fallita,
        salvato || !letto || interrotto ? canale.ultimoMessaggio() : errore,
        o.soloPeriodo ? "period" : "all",
        salvato ? std::vector<std::string>{std::filesystem::absolute(uscita)}
                : std::vector<std::string>{}));
    if (!letto || interrotto) return kFallito;
    if (!salvato) {
        std::fprintf(stderr, "talven-cli: %s: %s\n", uscita.c_str(), errore.c_str());
        return kFallito;
    }
    std::printf("%u eventi, %u nomi ingressi, %u nomi utenti letti in %s\n", doc->numeroEventi,
                doc->numeroNomiIngressi, doc->numeroNomiUtenti, uscita.c_str());
    return kOk;
}

int elenca(std::vector<std::string> argomenti) {
    OpzioniFile o;
    const bool csv = togliInterruttore(argomenti, "--csv");
    auto doc = std::make_unique<DocumentoEventi>();
    ListaEventi lista;
    if (const int esito = apriSelezionati(argomenti, o, *doc, lista); esito != kOk) return esito;
    if (csv) {
        impostazioni().lingua = o.lingua;
        const std::string t = csvEventi(*doc, lista);
        std::fwrite(t.data(), 1, t.size(), stdout);
        return kOk;
    }
    lista.ricostruisci(*doc);
    for (const auto& riga : lista.righe()) std::printf("%s\n", riga.c_str());
    return kOk;
}

int mostra(const std::vector<std::string>& argomenti) {
    OpzioniFile o;
    if (auto errore = leggiOpzioniFile(argomenti, false, o); !errore.empty())
        return erroreUso(kNome, errore);
    if (o.posizionali.size() != 1)
        return erroreUso(kNome, "show takes FILE.evn and a record number");
    // A record number is 1 or more: anything else is no way to call the command.
    auto n = numero(o.posizionali[0], 1, 65535);
    if (!n) return erroreUso(kNome, "show takes a record number from 1, not " + o.posizionali[0]);
    auto doc = std::make_unique<DocumentoEventi>();
    if (!apri(o, *doc)) return kFallito;
    if (*n > doc->numeroEventi) {
        std::fprintf(stderr, "talven-cli: %s holds records 1..%u\n", o.file.c_str(),
                     doc->numeroEventi);
        return kFallito;
    }
    impostazioni().lingua = o.lingua;
    std::printf("%s\n", descriviEvento(*doc, int(*n) - 1).c_str());
    return kOk;
}

int stampa(std::vector<std::string> argomenti) {
    OpzioniFile o;
    const bool testo = togliInterruttore(argomenti, "--text");
    if (auto errore = leggiOpzioniFile(argomenti, true, o); !errore.empty())
        return erroreUso(kNome, errore);
    if (!o.posizionali.empty()) return erroreUso(kNome, "unknown argument " + o.posizionali[0]);
    if (testo && !o.pdf.empty()) return erroreUso(kNome, "--text and --pdf exclude each other");
    auto doc = std::make_unique<DocumentoEventi>();
    if (!apri(o, *doc)) return kFallito;
    ListaEventi lista;
    preparaLista(o, *doc, lista);
    // Every page names the file it was printed from.
    const std::string nome = std::filesystem::path(o.file).filename().string();
    if (!o.pdf.empty()) {
        std::string errore;
        if (!scriviPdfEventi(*doc, lista, o.righePerPaginaData ? o.righePerPagina : 0, orologio()(),
                             nome, o.pdf, errore)) {
            std::fprintf(stderr, "talven-cli: %s\n", errore.c_str());
            return kFallito;
        }
        return kOk;
    }
    const auto pagine = impaginaEventi(*doc, lista, o.righePerPagina, orologio()(), nome);
    const std::string t = testoPagine(pagine);
    std::fwrite(t.data(), 1, t.size(), stdout);
    return kOk;
}

// A cell as JSON: in a column of numbers a number, or null where the row has none (the hour of
// the events without one); otherwise a string.
std::string cellaJson(const ColonnaTabella& colonna, const std::string& cella) {
    if (!colonna.numero) return stringaJson(cella);
    if (cella.empty() || cella.find_first_not_of("0123456789") != std::string::npos) return "null";
    return cella;
}

std::string jsonStatistiche(const StatisticheEventi& s, Raggruppamento r,
                            const TabellaStatistiche& t) {
    std::string out = "{\"events\": " + std::to_string(s.totale.eventi) +
                      ", \"alarms\": " + std::to_string(s.totale.allarmi) +
                      ", \"no_date\": " + std::to_string(s.senzaData.conteggio.eventi) +
                      ", \"empty_areas\": " + std::to_string(s.areeVuote) +
                      ", \"by\": " + stringaJson(nomeRaggruppamento(r)) + ", \"rows\": [";
    for (size_t k = 0; k < t.righe.size(); ++k) {
        out += k ? ",\n  {" : "\n  {";
        for (size_t c = 0; c < t.colonne.size(); ++c) {
            if (c) out += ", ";
            out += stringaJson(t.colonne[c].chiave) + ": " + cellaJson(t.colonne[c], t.righe[k][c]);
        }
        out += '}';
    }
    out += t.righe.empty() ? "]}\n" : "\n]}\n";
    return out;
}

int statistiche(std::vector<std::string> argomenti) {
    OpzioniFile o;
    const bool csv = togliInterruttore(argomenti, "--csv");
    const bool json = togliInterruttore(argomenti, "--json");
    bool manca = false;
    const auto per = togliOpzione(argomenti, "--by", manca);
    if (manca) return erroreUso(kNome, "missing value after --by");
    Raggruppamento r = Raggruppamento::Tipo;
    if (per && !trovaRaggruppamento(*per, r)) return erroreUso(kNome, "unknown --by " + *per);
    if (csv && json) return erroreUso(kNome, "--csv and --json exclude each other");
    auto doc = std::make_unique<DocumentoEventi>();
    ListaEventi lista;
    if (const int esito = apriSelezionati(argomenti, o, *doc, lista); esito != kOk) return esito;
    const StatisticheEventi s = calcolaStatistiche(*doc, &lista);
    const TabellaStatistiche t = tabellaStatistiche(s, r, o.lingua);
    std::string testo;
    if (json)
        testo = jsonStatistiche(s, r, t);
    else if (csv)
        testo = csvTabella(t);
    else
        testo = testoRiepilogo(s, o.lingua) + "\n\n" + testoTabella(t);
    std::fwrite(testo.data(), 1, testo.size(), stdout);
    return kOk;
}

int events(const std::vector<std::string>& argomenti) {
    if (argomenti.empty()) return erroreUso(kNome);
    const std::vector<std::string> resto(argomenti.begin() + 1, argomenti.end());
    const std::string& sotto = argomenti[0];
    if (sotto == "read") return leggi(resto);
    if (sotto == "list") return elenca(resto);
    if (sotto == "show") return mostra(resto);
    if (sotto == "print") return stampa(resto);
    if (sotto == "stats") return statistiche(resto);
    return erroreUso(kNome, "unknown subcommand " + sotto);
}

}  // namespace

TALVEN_CLI_COMMAND({kNome, kUsoEvents, events});

}  // namespace talven::cli
