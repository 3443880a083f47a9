// talven-cli sites: the installation register from a terminal. Add, list (with a search),
// show, edit and remove installations, read their history, and move the whole register to
// another machine as JSON.

#include <cstdio>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>

#include "cli/Command.h"
#include "cli/RegistroCli.h"
#include "common/AtomicFile.h"
#include "common/HostPorta.h"
#include "model/FileKv.h"
#include "registro/ImprontaDocumento.h"
#include "registro/ScambioJson.h"

namespace talven::cli {
namespace comando_sites {

// The command's name, used both in its registration and as the prefix of every usage error.
constexpr const char* kNome = "sites";

// Besides the help text, prepara cuts these lines apart: each subcommand gets the line that starts
// with "sites" and its name, and add and edit also get the SITE-OPTIONS line, so each form must
// stay on its own line with that prefix.
constexpr const char* kUso =
    "sites add NAME [SITE-OPTIONS]\n"
    "  sites list [QUERY] [--json]\n"
    "  sites show NAME [--json]\n"
    "  sites edit NAME [--name NEW] [SITE-OPTIONS] [--forget-code] [--drop-document FILE.kv]\n"
    "  sites remove NAME\n"
    "  sites history NAME [--limit N] [--json]\n"
    "  sites export [-o FILE.json] [--with-secrets]\n"
    "  sites import FILE.json [--replace] [--with-secrets]\n"
    "  SITE-OPTIONS: [--customer TEXT] [--address TEXT] [--notes TEXT] "
    "[--model korval|korval-lite|vestra] [--document FILE.kv] [--serial DEVICE | --modem "
    "DEVICE --pstn|--gsm [--phone NUMBER] | --net HOST[:PORT] [--password XXXXXX] | "
    "--gprs-server PORT] [--code CODE]";

// What add and edit take from the command line; only what was given changes.
struct Modifiche {
    // An empty optional means the option was not given and the installation's value is kept; an
    // empty string given explicitly clears the field.
    std::optional<std::string> nome, cliente, indirizzo, note, password, codice;
    std::optional<ModelloImpianto> modello;
    std::optional<CollegamentoImpianto> collegamento;
    // Paths to add to and, for edit, to remove from the installation's documents.
    std::vector<std::string> documenti, documentiTolti;
    bool dimenticaCodice = false;
};

// Accepts one to five decimal digits, so strtol cannot overflow, then checks the inclusive range:
// "080" with 1..65535 gives 80, while "+80", "" and "123456" are refused; v holds the parsed
// number even when the range check fails.
bool numeroPorta(const std::string& s, long minimo, long massimo, long& v) {
    if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos)
        return false;
    v = std::strtol(s.c_str(), nullptr, 10);
    return v >= minimo && v <= massimo;
}

// What the link options of add and edit gave, for the checks across them.
struct LinkDato {
    // Which link the last link option chose; a second link option sets doppio, which
    // completaModifiche refuses.
    std::optional<Vettore> vettore;
    // modem stays true from --modem until --pstn or --gsm completes it; rete records that --net
    // was given, for the --password check.
    bool modem = false, rete = false, doppio = false;
    // The link fields the options filled, copied into Modifiche only when some link was chosen.
    CollegamentoImpianto c;
    std::optional<std::string> telefono;
};

// Declares SITE-OPTIONS (and, for edit, --name, --forget-code, --drop-document) on add or edit.
void opzioniModifiche(CLI::App& app, bool modifica, Modifiche& m, LinkDato& l) {
    // Stores the option's text into the optional, so giving the option, even with an empty value,
    // counts as a change.
    auto testo = [&](const char* nome, std::optional<std::string>& campo, const char* tipo,
                     const char* spiegazione) {
        app.add_option_function<std::string>(
               nome, [&campo](const std::string& v) { campo = v; }, spiegazione)
            ->type_name(tipo);
    };
    if (modifica) testo("--name", m.nome, "NEW", "the installation's new name");
    testo("--customer", m.cliente, "TEXT", "the customer");
    testo("--address", m.indirizzo, "TEXT", "the installation's address");
    testo("--notes", m.note, "TEXT", "notes");
    app.add_option_function<std::string>(
           "--model",
           [&m](const std::string& v) {
               // An unknown key is refused with the three accepted keys.
               if (!modelloDaChiave(v)) rifiuta("--model takes korval, korval-lite or vestra");
               m.modello = modelloDaChiave(v);
           },
           "the panel model")
        ->type_name("korval|korval-lite|vestra");
    // Each occurrence takes exactly one path and repeats accumulate; with extra arguments
    // disallowed, a following word is not taken as a second path.
    auto documenti = [&](const char* nome, std::vector<std::string>& dove,
                         const char* spiegazione) {
        app.add_option(nome, dove, spiegazione)
            ->type_name("FILE.kv")
            ->expected(1)
            ->allow_extra_args(false)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    };
    documenti("--document", m.documenti, "a document of the installation (repeatable)");
    if (modifica)
        documenti("--drop-document", m.documentiTolti, "a document no longer of it (repeatable)");
    // Both options set a serial link: a DEVICE made of digits with a value from 1 to 14 becomes
    // the port number, and anything else, such as a device path or "15", is kept as the device
    // name.
    for (const char* nome : {"--serial", "--modem"}) {
        const bool modem = std::string(nome) == "--modem";
        app.add_option_function<std::string>(
               nome,
               [&l, modem](const std::string& v) {
                   l.doppio = l.doppio || l.vettore.has_value();
                   l.vettore = Vettore::Seriale;
                   l.modem = modem;
                   if (long n = 0; numeroPorta(v, 1, 14, n))
                       l.c.portaSeriale = uint8_t(n);
                   else
                       l.c.dispositivo = v;
               },
               modem ? "a modem on DEVICE" : "a serial cable on DEVICE")
            ->type_name("DEVICE");
    }
    for (const char* nome : {"--pstn", "--gsm"}) {
        const bool pstn = std::string(nome) == "--pstn";
        app.add_flag_callback(
            nome,
            [&l, pstn, x = std::string(nome)] {
                // The carrier options only complete a --modem already given; on their own they are
                // refused.
                if (!l.modem) rifiuta(x + " goes with --modem");
                l.vettore = pstn ? Vettore::ModemPstn : Vettore::ModemGsm;
                // Clearing modem marks the pair complete; a --modem left without one is refused by
                // completaModifiche.
                l.modem = false;
            },
            pstn ? "the modem calls over a telephone line" : "the modem calls over GSM");
    }
    testo("--phone", l.telefono, "NUMBER", "the number the modem calls");
    // --net needs a non-empty host; the port after it is optional and, when present, must be
    // 1..65535.
    app.add_option_function<std::string>(
           "--net",
           [&l](const std::string& v) {
               l.doppio = l.doppio || l.vettore.has_value();
               l.vettore = Vettore::Rete;
               l.rete = true;
               std::string porta;
               if (!separaHostPorta(v, l.c.host, porta)) rifiuta("bad address " + v);
               if (!porta.empty()) {
                   long n = 0;
                   if (!numeroPorta(porta, 1, 65535, n)) rifiuta("bad port in " + v);
                   l.c.portaRete = uint16_t(n);
               }
               if (l.c.host.empty()) rifiuta("missing HOST after --net");
           },
           "the panel's network interface")
        ->type_name("HOST[:PORT]");
    app.add_option_function<std::string>(
           "--gprs-server",
           [&l](const std::string& v) {
               long porta = 0;
               if (!numeroPorta(v, 1, 65535, porta)) rifiuta("--gprs-server takes a port 1..65535");
               l.doppio = l.doppio || l.vettore.has_value();
               l.vettore = Vettore::Gprs;
               l.c.portaGprs = uint16_t(porta);
           },
           "the port where the panel's GPRS call is awaited")
        ->type_name("PORT");
    app.add_option_function<std::string>(
           "--password",
           [&m](const std::string& v) {
               // Exactly six, as counted by size(), which counts bytes.
               if (v.size() != 6) rifiuta("the network password has six characters");
               m.password = v;
           },
           "the network password (six characters)")
        ->type_name("XXXXXX");
    app.add_option_function<std::string>(
           "--code",
           [&m](const std::string& v) {
               if (v.empty()) rifiuta("missing CODE after --code");
               m.codice = v;
           },
           "a user code to remember")
        ->type_name("CODE");
    // --forget-code exists only on edit; on add dimenticaCodice stays false.
    if (modifica) app.add_flag("--forget-code", m.dimenticaCodice, "forget the user code");
}

// The checks across SITE-OPTIONS; an error text for the usage message, or empty.
std::string completaModifiche(bool modifica, Modifiche& m, LinkDato& l) {
    if (l.doppio) return "give one link";
    if (l.modem) return "--modem needs --pstn or --gsm";
    if (l.telefono && l.vettore != Vettore::ModemPstn && l.vettore != Vettore::ModemGsm)
        return "--phone goes with --modem";
    // On add a password needs a network or GPRS link; edit accepts it alone, for the link already
    // stored.
    if (m.password && !l.rete && l.vettore != Vettore::Gprs && !modifica)
        return "--password goes with --net or --gprs-server";
    if (m.codice && m.dimenticaCodice) return "--code and --forget-code exclude each other";
    // Only a chosen link fills m.collegamento, so an edit without link options leaves the whole
    // stored link as it is; a link without --phone gets an empty modem number.
    if (l.vettore) {
        l.c.vettore = *l.vettore;
        l.c.numeroModem = l.telefono.value_or("");
        m.collegamento = l.c;
    }
    return {};
}

// The model of a document file, for an installation added from it.
std::optional<ModelloImpianto> modelloDocumento(const std::string& percorso) {
    // A file that does not load gives no model, so the caller keeps the installation's default.
    auto doc = std::make_unique<DocumentoTalven>();
    std::string errore;
    if (!caricaKv(percorso, *doc, errore)) return std::nullopt;
    // Vestra when the panel type says so; otherwise the lite flag picks between the other two
    // models.
    if (doc->tipoCentrale == kCentraleVestra) return ModelloImpianto::Vestra;
    return doc->versioneLite ? ModelloImpianto::KorvalLite : ModelloImpianto::Korval;
}

// Applies the changes to the installation and its secrets; false with the message printed.
bool applica(Registro& r, Impianto& i, const Modifiche& m, bool nuovo) {
    // Only the fields given change; the rest keep the installation's values.
    if (m.nome) i.nome = *m.nome;
    if (m.cliente) i.cliente = *m.cliente;
    if (m.indirizzo) i.indirizzo = *m.indirizzo;
    if (m.note) i.note = *m.note;
    if (m.collegamento) {
        // A new link keeps the remember-code flag of the old one, since that flag follows --code
        // and --forget-code, not the link options.
        const bool ricorda = i.collegamento.ricordaCodice;
        i.collegamento = *m.collegamento;
        i.collegamento.ricordaCodice = ricorda;
    }
    if (m.codice) i.collegamento.ricordaCodice = true;
    if (m.dimenticaCodice) i.collegamento.ricordaCodice = false;
    // Every document is observed before the register is written, so one unreadable path stops add
    // or edit with the register unchanged.
    std::vector<DocumentoImpianto> documenti;
    for (const auto& percorso : m.documenti) {
        auto d = osservaDocumento(percorso);
        if (!d) {
            erroreRegistro("il documento " + percorso + " non è un file leggibile");
            return false;
        }
        documenti.push_back(*d);
    }
    // An explicit --model wins; on add without it the first document's model is used when that
    // file loads; on edit the documents never change the model.
    if (m.modello)
        i.modello = *m.modello;
    else if (nuovo && !m.documenti.empty())
        i.modello = modelloDocumento(m.documenti.front()).value_or(i.modello);

    // A new installation takes its documents in one go and is read back under the id aggiungi
    // returns, so the secrets below are stored against the installation as the register holds it.
    if (nuovo) {
        i.documenti = documenti;
        i.id = r.aggiungi(i);
        i = *r.impianto(i.id);
    } else {
        r.modifica(i);
        for (const auto& d : documenti) r.registraDocumento(i.id, d);
        // A dropped path is matched by its observed form when the file can still be read, and by
        // the text given otherwise, so a deleted file can still be dropped.
        for (const auto& p : m.documentiTolti) {
            const auto d = osservaDocumento(p);
            r.rimuoviDocumento(i.id, d ? d->percorso : p);
        }
    }
    // Secrets are written after the register, once a new installation has its id; the texts
    // returned by salva are joined and printed once as a warning.
    SegretiCli segreti(r);
    std::string avviso;
    if (m.password) avviso += segreti->salva(i, TipoSegreto::PasswordRete, *m.password);
    if (m.codice) avviso += segreti->salva(i, TipoSegreto::CodiceUtente, *m.codice);
    if (m.dimenticaCodice) segreti->elimina(i, TipoSegreto::CodiceUtente);
    if (!avviso.empty()) std::fprintf(stderr, "talven-cli: %s\n", avviso.c_str());
    return true;
}

// Columns padded to their widest cell, counted in characters.
void stampaTabella(const std::vector<std::vector<std::string>>& righe) {
    // Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): "città" is six bytes but
    // five characters, so accented names line up.
    auto caratteri = [](const std::string& s) {
        size_t n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return n;
    };
    std::vector<size_t> larghezze;
    // Rows may differ in length; each column is as wide as its widest cell in any row.
    for (const auto& r : righe)
        for (size_t k = 0; k < r.size(); ++k) {
            if (larghezze.size() <= k) larghezze.push_back(0);
            larghezze[k] = std::max(larghezze[k], caratteri(r[k]));
        }
    for (const auto& r : righe) {
        std::string linea;
        for (size_t k = 0; k < r.size(); ++k) {
            linea += r[k];
            // Two spaces separate the columns and the last cell gets no padding: in a first column
            // 4 wide, "ab" is followed by four spaces.
            if (k + 1 < r.size()) linea += std::string(larghezze[k] - caratteri(r[k]) + 2, ' ');
        }
        // Trailing spaces left by empty last cells are cut; a line of only spaces becomes empty,
        // since npos + 1 wraps to 0.
        linea.erase(linea.find_last_not_of(' ') + 1);
        std::printf("%s\n", linea.c_str());
    }
}

std::string ultimoContatto(const RigaImpianto& r) {
    // A dash when the installation was never contacted; the outcome follows the date only when it
    // is known.
    if (!r.ultimoContattoMs) return "-";
    return testoDataOra(*r.ultimoContattoMs) + " " + (r.ultimoEsito ? testo(*r.ultimoEsito) : "");
}

std::string durata(int64_t ms) {
    char t[32];
    // Milliseconds as seconds with one decimal: 1234 gives "1.2 s".
    std::snprintf(t, sizeof t, "%.1f s", double(ms) / 1000.0);
    return t;
}

int elenca(Registro& r, const std::vector<std::string>& parole, bool json) {
    std::string cerca;
    // The query words are joined with single spaces into one search text.
    for (const std::string& p : parole) cerca += (cerca.empty() ? "" : " ") + p;
    const auto righe = r.cerca(cerca);
    // JSON always prints an array, empty when nothing matches; the text table, header included, is
    // printed only when something matched.
    if (json) {
        nlohmann::ordered_json j = nlohmann::ordered_json::array();
        for (const auto& riga : righe) j.push_back(jsonRiga(riga));
        std::printf("%s", testoJson(j).c_str());
        return kOk;
    }
    std::vector<std::vector<std::string>> tabella{
        {"NOME", "CLIENTE", "INDIRIZZO", "CENTRALE", "ULTIMO CONTATTO"}};
    for (const auto& riga : righe)
        tabella.push_back(
            {riga.nome, riga.cliente, riga.indirizzo, testo(riga.modello), ultimoContatto(riga)});
    if (!righe.empty()) stampaTabella(tabella);
    return kOk;
}

int mostra(Registro& r, const Impianto& i, bool json) {
    if (json) {
        std::printf("%s", testoJson(jsonImpianto(i)).c_str());
        return kOk;
    }
    SegretiCli segreti(r);
    // Only whether a network password is stored is shown, never its value.
    const bool password = segreti->leggi(i, TipoSegreto::PasswordRete).has_value();
    std::vector<std::vector<std::string>> righe{
        {"Nome:", i.nome},
        {"Cliente:", i.cliente},
        {"Indirizzo:", i.indirizzo},
        {"Note:", i.note},
        {"Centrale:", testo(i.modello)},
        {"Collegamento:", descrizioneCollegamento(i.collegamento)},
        {"Password di rete:", password ? "conservata" : "predefinita"},
        {"Codice utente:", i.collegamento.ricordaCodice ? "ricordato" : "non ricordato"},
    };
    // The last-contact line comes from the single operation storia returns with a limit of one,
    // and is left out when there is none.
    if (const auto ultima = r.storia(i.id, 1); !ultima.empty())
        righe.push_back({"Ultimo contatto:", testoDataOra(ultima[0].inizioMs) + " " +
                                                 testo(ultima[0].tipo) + ", " +
                                                 testo(ultima[0].esito)});
    // Each document's path, size, file time and the first 16 characters of its SHA-256 hash.
    for (const auto& d : i.documenti)
        righe.push_back({"Documento:", d.percorso + " (" + std::to_string(d.dimensione) +
                                           " byte, modificato " + testoDataOra(d.modificaFileMs) +
                                           ", SHA-256 " + d.impronta.substr(0, 16) + "...)"});
    stampaTabella(righe);
    return kOk;
}

int storia(Registro& r, const Impianto& i, bool json, long limite) {
    // The limit from --limit, 0 when it was not given, goes to the register unchanged; the text
    // table has no header row.
    const auto operazioni = r.storia(i.id, size_t(limite));
    if (json) {
        nlohmann::ordered_json j = nlohmann::ordered_json::array();
        for (const auto& o : operazioni) j.push_back(jsonOperazione(o));
        std::printf("%s", testoJson(j).c_str());
        return kOk;
    }
    std::vector<std::vector<std::string>> tabella;
    for (const auto& o : operazioni) {
        std::string file;
        for (const auto& f : o.file) file += (file.empty() ? "" : ", ") + f;
        tabella.push_back({testoDataOra(o.inizioMs), testo(o.tipo), durata(o.durataMs), o.vettore,
                           o.sezioni, testo(o.esito), o.messaggio, file});
    }
    stampaTabella(tabella);
    return kOk;
}

int esporta(Registro& r, const std::string& uscita, bool segreti) {
    auto impianti = r.esporta();
    // Secrets are read only with --with-secrets, both kinds for every installation; an
    // installation with none stored exports without them.
    if (segreti) {
        SegretiCli s(r);
        for (auto& c : impianti)
            for (TipoSegreto t : {TipoSegreto::PasswordRete, TipoSegreto::CodiceUtente})
                if (auto v = s->leggi(c.impianto, t)) c.segreti[t] = *v;
    }
    const std::string testo = esportaJson(impianti);
    // No -o, or -o -, writes to standard output.
    if (uscita.empty() || uscita == "-") {
        std::fwrite(testo.data(), 1, testo.size(), stdout);
        return kOk;
    }
    // The export holds the history of every client, and the secrets when asked for.
    if (!scriviFileAtomico(uscita, std::vector<uint8_t>(testo.begin(), testo.end()),
                           Accesso::SoloProprietario)) {
        erroreRegistro("impossibile scrivere " + uscita);
        return kFallito;
    }
    return kOk;
}

int importa(Registro& r, const std::vector<std::string>& posizionali, bool sostituisci,
            bool segreti) {
    // Exactly one source: a path, or - for standard input read to its end.
    if (posizionali.empty()) return erroreUso(kNome, "missing FILE.json");
    if (posizionali.size() > 1) return erroreUso(kNome, "one FILE.json");
    const std::string& file = posizionali[0];
    std::string testo;
    if (file == "-") {
        testo.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        std::vector<uint8_t> dati;
        if (!leggiFile(file, dati)) {
            erroreRegistro("impossibile leggere " + file);
            return kFallito;
        }
        testo.assign(dati.begin(), dati.end());
    }
    const auto impianti = importaJson(testo);
    // The register takes all the installations before any secret is stored; the secrets then find
    // their installation again by name, and one the register does not find by that name gets none.
    r.importa(impianti, sostituisci);
    if (segreti) {
        SegretiCli s(r);
        std::string avviso;
        for (const auto& c : impianti)
            for (const auto& [tipo, valore] : c.segreti)
                if (auto i = r.impiantoPerNome(c.impianto.nome))
                    avviso += s->salva(*i, tipo, valore);
        if (!avviso.empty()) std::fprintf(stderr, "talven-cli: %s\n", avviso.c_str());
    }
    // The count is the number of installations read from the file.
    std::printf("%zu impianti importati\n", impianti.size());
    return kOk;
}

// One instance serves every subcommand; only the chosen subcommand's options fill it, and add and
// edit share m and link.
struct Opzioni {
    std::vector<std::string> posizionali;  // NAME, QUERY or FILE.json
    Modifiche m;
    LinkDato link;
    bool json = false, segreti = false, sostituisci = false;
    long limite = 0;
    std::string uscita;
    // Catches a first word that is no subcommand, for the unknown action message.
    std::vector<std::string> azioneIgnota;
};

int siti(const std::string& azione, Opzioni& o) {
    const std::vector<std::string>& a = o.posizionali;
    // These actions need exactly one non-empty NAME; it is checked, and so are the add and edit
    // options, before the register is opened.
    const bool conNome = azione == "add" || azione == "show" || azione == "edit" ||
                         azione == "remove" || azione == "history";
    if (conNome && (a.empty() || a[0].empty())) return erroreUso(kNome, "missing NAME");
    if (conNome && a.size() > 1) return erroreUso(kNome, "unknown argument " + a[1]);
    Modifiche& m = o.m;
    if (azione == "add" || azione == "edit")
        if (auto e = completaModifiche(azione == "edit", m, o.link); !e.empty())
            return erroreUso(kNome, e);

    auto r = apriRegistroCli();
    if (!r) return kFallito;
    // Register errors thrown by any action end as a message and kFallito.
    try {
        if (azione == "list") return elenca(*r, a, o.json);
        if (azione == "export") return esporta(*r, o.uscita, o.segreti);
        if (azione == "import") return importa(*r, a, o.sostituisci, o.segreti);
        if (azione == "add") {
            Impianto i;
            i.nome = a[0];
            return applica(*r, i, m, true) ? kOk : kFallito;
        }
        // The remaining actions work on an existing installation found by its name.
        auto i = r->impiantoPerNome(a[0]);
        if (!i) {
            erroreRegistro("nessun impianto \"" + a[0] + "\" nel registro impianti");
            return kFallito;
        }
        if (azione == "show") return mostra(*r, *i, o.json);
        if (azione == "history") return storia(*r, *i, o.json, o.limite);
        if (azione == "edit") return applica(*r, *i, m, false) ? kOk : kFallito;
        // What is left is remove: its secrets are deleted first, while the installation record
        // they belong to still exists, and then the record.
        SegretiCli(*r)->eliminaTutti(*i);
        r->rimuovi(i->id);
        return kOk;
    } catch (const ErroreRegistro& e) {
        erroreRegistro(e.what());
        return kFallito;
    }
}

Esecuzione prepara(CLI::App& app) {
    auto o = std::make_shared<Opzioni>();
    struct Azione {
        const char* nome;
        const char* argomento;
        const char* spiegazione;
    };
    static const Azione kAzioni[] = {
        {"add", "NAME", "adds an installation"},
        {"list", "QUERY", "lists the installations (those QUERY finds)"},
        {"show", "NAME", "shows an installation"},
        {"edit", "NAME", "changes an installation"},
        {"remove", "NAME", "removes an installation and its secrets"},
        {"history", "NAME", "what was done with an installation's panel"},
        {"export", nullptr, "the whole register as JSON"},
        {"import", "FILE.json", "takes installations from an export (-: standard input)"},
    };
    std::map<std::string, CLI::App*> s;
    for (const Azione& x : kAzioni) {
        CLI::App* sotto = app.add_subcommand(x.nome, x.spiegazione);
        s[x.nome] = sotto;
        // The one positional slot, NAME, QUERY or FILE.json; export has none, and for list it
        // takes every remaining word as the query.
        if (x.argomento) sotto->add_option(x.argomento, o->posizionali, "");
        // Its own form first, then the site options.
        std::string uso;
        std::string_view tutto(kUso);
        for (size_t inizio = 0; inizio < tutto.size();) {
            size_t fine = tutto.find('\n', inizio);
            if (fine == std::string_view::npos) fine = tutto.size();
            std::string riga(tutto.substr(inizio, fine - inizio));
            riga.erase(0, riga.find_first_not_of(' '));
            // The exact match covers a form with no arguments, and the trailing space in the
            // prefix keeps one action's name from matching a longer one.
            if (riga.rfind(std::string("sites ") + x.nome + " ", 0) == 0 ||
                riga == std::string("sites ") + x.nome)
                uso = riga + uso;
            else if (riga.rfind("SITE-OPTIONS", 0) == 0 &&
                     (std::string(x.nome) == "add" || std::string(x.nome) == "edit"))
                uso += "\n  " + riga;
            inizio = fine + 1;
        }
        usoSottocomando(*sotto, uso);
    }
    // add and edit bind the same fields, which works because one invocation runs only one
    // subcommand.
    opzioniModifiche(*s["add"], false, o->m, o->link);
    opzioniModifiche(*s["edit"], true, o->m, o->link);
    for (const char* nome : {"list", "show", "history"})
        s[nome]->add_flag("--json", o->json, "as JSON");
    s["history"]
        ->add_option_function<std::string>(
            "--limit",
            [o](const std::string& v) {
                // numeroPorta serves here as a bounded number parser.
                if (!numeroPorta(v, 1, 99999, o->limite))
                    rifiuta("--limit takes a number 1..99999");
            },
            "the newest N operations only")
        ->type_name("N");
    s["export"]
        ->add_option("-o", o->uscita, "write it here (default: standard output)")
        ->type_name("FILE.json");
    for (const char* nome : {"export", "import"})
        s[nome]->add_flag("--with-secrets", o->segreti, "with passwords and remembered codes");
    s["import"]->add_flag("--replace", o->sostituisci, "replace installations of the same name");
    // A word that names no action is answered below.
    app.add_option("ACTION", o->azioneIgnota)->group("");
    // The runner picks the subcommand CLI11 parsed; without one, a leftover word is reported as an
    // unknown action, and otherwise the action is reported missing.
    return [o, &app] {
        const CLI::App* scelto = sottocomandoScelto(app);
        if (!scelto) {
            if (!o->azioneIgnota.empty())
                return erroreUso(kNome, "unknown action " + o->azioneIgnota[0]);
            return erroreUso(kNome, "missing add|list|show|edit|remove|history|export|import");
        }
        return siti(scelto->get_name(), *o);
    };
}

TALVEN_CLI_COMMAND({kNome, kUso, "the installation register: add, list, show, edit, remove",
                    prepara});

}  // namespace comando_sites
}  // namespace talven::cli
