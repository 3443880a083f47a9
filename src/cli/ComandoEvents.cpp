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
#include <map>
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
namespace comando_events {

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

// Accepts only decimal digits, at most 10 of them, with no sign or blanks, and the range is
// inclusive; "016" gives 16, while "" or "1a" gives no value.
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

// Options every file command shares, and the selection of list and print.
struct OpzioniFile {
    std::string file;
    // Every positional argument lands here; completaOpzioniFile moves the first into file, and
    // show expects the record number to remain.
    std::vector<std::string> posizionali;
    // When set, it overrides the panel model read from the file, after loading.
    std::optional<uint8_t> modello;
    CodiciFile codici;
    std::optional<DataBreve> da, fino;
    CriteriSelezione selezione;
    // Whether the list is built through lista.seleziona; set by the dates or by any of --type,
    // --line, --channel, --expansion or --user.
    bool daSelezionare = false;
    // print
    int righePerPagina = 60;
    // Tells a --lines-per-page that was given from the default: the PDF gets 0 when it was not
    // given, while the text pages use righePerPagina, 60 by default.
    bool righePerPaginaData = false;
    std::string pdf;
    // show
    uint8_t lingua = 0;
    // list, print and stats
    bool csv = false, testo = false, json = false;
    std::string per;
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

// Takes the value `v` of the option `x` into `o`; a usage error text, or an empty string.
std::string applicaOpzione(OpzioniFile& o, const std::string& x, const std::string& v) {
    auto& s = o.selezione;
    if (x == "--model") {
        if (v != "korval" && v != "vestra") return "unknown model " + v;
        o.modello = v == "vestra" ? kCentraleVestra : kCentraleKorval;
    } else if (x == "--lang") {
        if (v != "it" && v != "en") return "--lang takes it or en";
        o.lingua = v == "en";
    } else if (x == "--lines-per-page") {
        auto l = numero(v, kMinimoRighePagina, 100000);
        if (!l) return "--lines-per-page takes a number of at least 4";
        o.righePerPagina = int(*l);
        o.righePerPaginaData = true;
    } else if (x == "--pdf") {
        o.pdf = v;
    } else if (x == "--from" || x == "--to") {
        auto d = dataDaTesto(v);
        if (!d) return x + " takes DD/MM/YY";
        (x == "--from" ? o.da : o.fino) = d;
    } else if (x == "--type") {
        size_t p = 0;
        // The loop runs while p <= size, so an empty piece is also checked and rejected:
        // "lines,faults" yields "lines" then "faults", while "lines," or an empty value ends on an
        // empty kind and fails.
        while (p <= v.size()) {
            size_t q = v.find(',', p);
            if (q == std::string::npos) q = v.size();
            if (!impostaTipo(s, v.substr(p, q - p)))
                return "unknown event kind " + v.substr(p, q - p);
            p = q + 1;
        }
        o.daSelezionare = true;
        s.tuttiGliEventi = false;
    } else if (x == "--line") {
        const size_t barra = v.find('/');
        if (barra == std::string::npos) {
            auto n = numero(v, 1, 16);
            if (!n) return "--line takes a panel line 1..16 or EXPANSION/LINE";
            // A panel line is stored as its number 1..16 directly.
            s.lineaScelta = uint16_t(*n);
        } else {
            auto e = numero(v.substr(0, barra), 1, 256), l = numero(v.substr(barra + 1), 1, 16);
            if (!e || !l) return "--line takes a panel line 1..16 or EXPANSION/LINE";
            s.lineaScelta = uint16_t(0x8000 + (*l - 1) * 256 + (*e - 1));
        }
        s.lineaIngresso = true;
    } else if (x == "--channel" || x == "--expansion" || x == "--user") {
        // The limits are 160 for a Volan channel, 256 for an expansion and 2000 for a user.
        const long massimo = x == "--channel" ? 160 : x == "--expansion" ? 256 : 2000;
        auto n = numero(v, 1, massimo);
        if (!n) return x + " takes 1.." + std::to_string(massimo);
        // Choosing one item ticks its kind, as the dialog's choosers do.
        if (x == "--channel") s.canaleScelto = uint16_t(*n), s.canaleVolan = true;
        if (x == "--expansion") s.espansioneScelta = uint16_t(*n), s.alimentazioniEspansioni = true;
        if (x == "--user") s.utenteScelto = uint16_t(*n), s.digitazioniCodice = true;
    }
    // These four choices, like --type, leave "all events" for a real selection; --from and --to
    // turn selection on later, in completaOpzioniFile.
    if (x == "--line" || x == "--channel" || x == "--expansion" || x == "--user") {
        o.daSelezionare = true;
        s.tuttiGliEventi = false;
    }
    return {};
}

// The checks once the command line is read; a usage error text or an empty string.
std::string completaOpzioniFile(OpzioniFile& o) {
    auto& s = o.selezione;
    // Dates come in pairs: only one of --from and --to is a usage error; both are copied into the
    // selection's day, month and year fields.
    if (o.da.has_value() != o.fino.has_value()) return "--from and --to go together";
    if (o.da) {
        s.giornoDa = o.da->giorno, s.meseDa = o.da->mese, s.annoDa = o.da->anno;
        s.giornoA = o.fino->giorno, s.meseA = o.fino->mese, s.annoA = o.fino->anno;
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
    // Same rule as codiceTraQuelli: a code of 0 opens without any code, otherwise one --file-code
    // must equal it.
    if (doc.codiceFile != 0 &&
        std::find(o.codici.begin(), o.codici.end(), doc.codiceFile) == o.codici.end()) {
        std::fprintf(stderr, "talven-cli: %s\n", kCodiceFileErrato);
        return false;
    }
    // The model override is applied only after a successful load and code check, so it replaces
    // the value read from the file.
    if (o.modello) doc.tipoCentrale = *o.modello;
    return true;
}

void preparaLista(const OpzioniFile& o, const DocumentoEventi& doc, ListaEventi& lista) {
    if (o.daSelezionare) lista.seleziona(doc, o.selezione);
}

// Reads the options and the selection, opens the file and selects its events: kOk, or the exit
// status of what went wrong (its message already written).
int apriSelezionati(OpzioniFile& o, DocumentoEventi& doc, ListaEventi& lista) {
    if (auto errore = completaOpzioniFile(o); !errore.empty()) return erroreUso(kNome, errore);
    if (!o.posizionali.empty()) return erroreUso(kNome, "unknown argument " + o.posizionali[0]);
    if (!apri(o, doc)) return kFallito;
    preparaLista(o, doc, lista);
    return kOk;
}

struct OpzioniLettura {
    OpzioniCollegamento link;
    OpzioniLetturaEventi lettura;
    std::string uscita;
    std::optional<DataBreve> da, fino;
    CodiciFile codici;
};

// Link options, the code, -o and the date pair are all checked before the panel is contacted.
int leggi(OpzioniLettura& opzioni) {
    OpzioniCollegamento& c = opzioni.link;
    if (auto errore = completaCollegamento(c); !errore.empty()) return erroreUso(kNome, errore);
    if (!applicaSito(c)) return kFallito;
    OpzioniLetturaEventi& o = opzioni.lettura;
    o.codiceUtente = c.codice;
    const std::string& uscita = opzioni.uscita;
    const std::optional<DataBreve>&da = opzioni.da, &fino = opzioni.fino;
    const CodiciFile& codici = opzioni.codici;
    std::string errore;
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
    // The document's model follows the link's panel type: VESTRA for kTipoVestra, KORVAL for any
    // other.
    doc->tipoCentrale = c.tipoCentrale == kTipoVestra ? kCentraleVestra : kCentraleKorval;
    CronometroOperazione cronometro(TipoOperazione::LetturaEventi);
    StderrChannel sotto;
    CanaleAnnotato canale(sotto);
    preparaCollegamento(c, canale);
    const bool letto = leggiMemoriaStorica(*doc, o, canale, c.impostazioni, c.sessione);
    chiudiCollegamento(c);
    // A reading the person interrupted leaves the file as it was.
    const bool interrotto = canale.annullato();
    // Saved only after a complete, uninterrupted reading, so a failed or cancelled read leaves any
    // existing file untouched.
    const bool salvato = letto && !interrotto && salvaFileEventi(uscita, *doc, errore);
    // The record takes the save error's text only when reading worked but saving failed, otherwise
    // the channel's last message; the file is listed, by absolute path, only when it was saved.
    registraOperazione(
        cronometro.fine(salvato      ? EsitoOperazione::Riuscita
                        : interrotto ? EsitoOperazione::Annullata
                                     : EsitoOperazione::Fallita,
                        salvato || !letto || interrotto ? canale.ultimoMessaggio() : errore,
                        o.soloPeriodo ? "period" : "all",
                        salvato ? std::vector<std::string>{std::filesystem::absolute(uscita)}
                                : std::vector<std::string>{}));
    // Read failures and interruptions were already reported through the channel; only a save
    // failure still needs its message here.
    if (!letto || interrotto) return kFallito;
    if (!salvato) {
        std::fprintf(stderr, "talven-cli: %s: %s\n", uscita.c_str(), errore.c_str());
        return kFallito;
    }
    std::printf("%u eventi, %u nomi ingressi, %u nomi utenti letti in %s\n", doc->numeroEventi,
                doc->numeroNomiIngressi, doc->numeroNomiUtenti, uscita.c_str());
    return kOk;
}

int elenca(OpzioniFile& o) {
    const bool csv = o.csv;
    auto doc = std::make_unique<DocumentoEventi>();
    ListaEventi lista;
    if (const int esito = apriSelezionati(o, *doc, lista); esito != kOk) return esito;
    if (csv) {
        // csvEventi formats with the shared language setting, so it is set from --lang just
        // before; without --csv the list is rebuilt and printed line by line.
        impostazioni().lingua = o.lingua;
        const std::string t = csvEventi(*doc, lista);
        std::fwrite(t.data(), 1, t.size(), stdout);
        return kOk;
    }
    lista.ricostruisci(*doc);
    for (const auto& riga : lista.righe()) std::printf("%s\n", riga.c_str());
    return kOk;
}

// show keeps the record number as a second positional, so it finishes the options itself instead
// of going through apriSelezionati, which would refuse it; it declares no selection options.
int mostra(OpzioniFile& o) {
    if (auto errore = completaOpzioniFile(o); !errore.empty()) return erroreUso(kNome, errore);
    if (o.posizionali.size() != 1)
        return erroreUso(kNome, "show takes FILE.evn and a record number");
    // A record number is 1 or more: anything else is no way to call the command.
    auto n = numero(o.posizionali[0], 1, 65535);
    if (!n) return erroreUso(kNome, "show takes a record number from 1, not " + o.posizionali[0]);
    auto doc = std::make_unique<DocumentoEventi>();
    if (!apri(o, *doc)) return kFallito;
    // Record numbers are 1-based and checked against the file: with 40 events "40" shows index 39
    // and "41" is refused.
    if (*n > doc->numeroEventi) {
        std::fprintf(stderr, "talven-cli: %s holds records 1..%u\n", o.file.c_str(),
                     doc->numeroEventi);
        return kFallito;
    }
    impostazioni().lingua = o.lingua;
    std::printf("%s\n", descriviEvento(*doc, int(*n) - 1).c_str());
    return kOk;
}

int stampa(OpzioniFile& o) {
    const bool testo = o.testo;
    if (auto errore = completaOpzioniFile(o); !errore.empty()) return erroreUso(kNome, errore);
    if (!o.posizionali.empty()) return erroreUso(kNome, "unknown argument " + o.posizionali[0]);
    // --text and --pdf together are refused before the file is opened.
    if (testo && !o.pdf.empty()) return erroreUso(kNome, "--text and --pdf exclude each other");
    auto doc = std::make_unique<DocumentoEventi>();
    if (!apri(o, *doc)) return kFallito;
    ListaEventi lista;
    preparaLista(o, *doc, lista);
    // Every page names the file it was printed from.
    const std::string nome = std::filesystem::path(o.file).filename().string();
    if (!o.pdf.empty()) {
        std::string errore;
        // The PDF gets 0 lines per page unless --lines-per-page was given; the text pages always
        // get righePerPagina.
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
    // The totals come first, then "by" with the grouping's name, then one object per table row
    // whose keys are the column keys; with no rows the output ends in "rows": []}.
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

// The grouping defaults to kind; an unknown --by and --csv with --json are refused before the file
// is opened.
int statistiche(OpzioniFile& o) {
    const bool csv = o.csv, json = o.json;
    Raggruppamento r = Raggruppamento::Tipo;
    if (!o.per.empty() && !trovaRaggruppamento(o.per, r))
        return erroreUso(kNome, "unknown --by " + o.per);
    if (csv && json) return erroreUso(kNome, "--csv and --json exclude each other");
    auto doc = std::make_unique<DocumentoEventi>();
    ListaEventi lista;
    if (const int esito = apriSelezionati(o, *doc, lista); esito != kOk) return esito;
    // Statistics are computed over the list, so a selection narrows them; text output puts the
    // summary, a blank line, then the table.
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

// Declares an option of the file commands whose value applicaOpzione reads.
void opzioneFile(CLI::App& app, OpzioniFile& o, const char* nome, const char* tipo,
                 const char* spiegazione) {
    app.add_option_function<std::string>(
           nome,
           [&o, x = std::string(nome)](const std::string& v) {
               if (auto errore = applicaOpzione(o, x, v); !errore.empty()) rifiuta(errore);
           },
           spiegazione)
        ->type_name(tipo);
}

// read has its own options in l; list, show, print and stats all share o, which works because one
// command line runs one subcommand.
Esecuzione prepara(CLI::App& app) {
    auto l = std::make_shared<OpzioniLettura>();
    auto o = std::make_shared<OpzioniFile>();
    struct Sotto {
        const char* nome;
        const char* spiegazione;
    };
    static const Sotto kSotto[] = {
        {"read", "reads the panel's event memory into an .evn file"},
        {"list", "lists the events of a file as the event view does"},
        {"show", "describes one event"},
        {"print", "prints the events as pages of text or PDF"},
        {"stats", "counts the events one way"},
    };
    std::map<std::string, CLI::App*> s;
    for (const Sotto& x : kSotto) {
        s[x.nome] = app.add_subcommand(x.nome, x.spiegazione);
        // The usage line of the subcommand, and the notes after the forms.
        std::string uso;
        // Builds each subcommand's usage from kUsoEvents: each line is trimmed and loses
        // "talven-cli " (11 characters); the subcommand's own form goes first, the SELECTION and
        // KIND notes are appended after it, and the other subcommands' forms are dropped.
        for (size_t inizio = 0; inizio < std::string_view(kUsoEvents).size();) {
            std::string_view tutto(kUsoEvents);
            size_t fine = tutto.find('\n', inizio);
            if (fine == std::string_view::npos) fine = tutto.size();
            std::string riga(tutto.substr(inizio, fine - inizio));
            riga.erase(0, riga.find_first_not_of(' '));
            if (riga.rfind("talven-cli ", 0) == 0) riga.erase(0, 11);
            // The trailing space keeps one subcommand's name from matching another that merely
            // begins with it.
            if (riga.rfind(std::string("events ") + x.nome + " ", 0) == 0)
                uso = riga + uso;
            else if (riga.rfind("events ", 0) != 0)
                uso += "\n       " + riga;
            inizio = fine + 1;
        }
        usoSottocomando(*s[x.nome], uso);
    }
    // read
    CLI::App& leggere = *s["read"];
    opzioniCollegamento(leggere, l->link);
    // read validates each date as it is parsed; that both are given is checked later in leggi.
    for (const char* nome : {"--from", "--to"})
        leggere
            .add_option_function<std::string>(
                nome,
                [l, x = std::string(nome)](const std::string& v) {
                    auto d = dataDaTesto(v);
                    if (!d) rifiuta(x + " takes DD/MM/YY");
                    (x == "--from" ? l->da : l->fino) = d;
                },
                "the period to read, from and to a day")
            ->type_name("DD/MM/YY");
    leggere.add_flag_callback(
        "--no-input-names", [l] { l->lettura.nomiIngressiEGruppi = false; },
        "without the names of the inputs and groups");
    leggere.add_flag_callback(
        "--no-user-names", [l] { l->lettura.nomiUtenti = false; }, "without the users' names");
    leggere.add_option("-o", l->uscita, "the event file written")->type_name("FILE.evn");
    opzioneCodiceFile(leggere, l->codici);
    // list, show, print, stats
    for (const char* nome : {"list", "show", "print", "stats"}) {
        CLI::App& a = *s[nome];
        const std::string n = nome;
        a.add_option("FILE.evn", o->posizionali,
                     n == "show" ? "the event file and the record number" : "the event file");
        opzioneFile(a, *o, "--model", "korval|vestra", "the panel model, as the view's Sistema");
        opzioneCodiceFile(a, o->codici);
        opzioneFile(a, *o, "--lang", "it|en", "the language of the captions and values");
        // show stops here, so it takes no selection options.
        if (n == "show") continue;
        opzioneFile(a, *o, "--from", "DD/MM/YY", "the events from this day (with --to)");
        opzioneFile(a, *o, "--to", "DD/MM/YY", "the events up to this day (with --from)");
        opzioneFile(a, *o, "--type", "KIND[,KIND...]", "the events of these kinds");
        opzioneFile(a, *o, "--line", "N|E/L",
                    "the events of a panel line, or line L of expansion E");
        opzioneFile(a, *o, "--channel", "N", "the events of a Volan channel");
        opzioneFile(a, *o, "--expansion", "N", "the supply events of an expansion");
        opzioneFile(a, *o, "--user", "N", "the code entries of a user");
    }
    s["list"]->add_flag("--csv", o->csv, "the events as CSV");
    opzioneFile(*s["print"], *o, "--lines-per-page", "L", "lines on a page (default 60)");
    s["print"]->add_flag("--text", o->testo, "the pages as text (the default)");
    opzioneFile(*s["print"], *o, "--pdf", "OUT.pdf", "the pages as a PDF file");
    s["stats"]
        ->add_option("--by", o->per, "what the events are counted by (default kind)")
        ->type_name("day|hour|weekday|kind|input|user|expansion");
    s["stats"]->add_flag("--csv", o->csv, "the table as CSV");
    s["stats"]->add_flag("--json", o->json, "the totals and the table as JSON");
    // Runs after parsing: no subcommand is a usage error, and any name not matched above runs
    // stats.
    return [l, o, &app] {
        const CLI::App* scelto = sottocomandoScelto(app);
        if (!scelto) return erroreUso(kNome);
        const std::string sotto = scelto->get_name();
        if (sotto == "read") return leggi(*l);
        if (sotto == "list") return elenca(*o);
        if (sotto == "show") return mostra(*o);
        if (sotto == "print") return stampa(*o);
        return statistiche(*o);
    };
}

// Registers the events command with its full usage and the prepara that builds its subcommands.
TALVEN_CLI_COMMAND({kNome, kUsoEvents, "reads, lists, describes, prints and counts events",
                    prepara});

}  // namespace comando_events
}  // namespace talven::cli
