// talven-cli sites: the installation register from a terminal. Add, list (with a search),
// show, edit and remove installations, read their history, and move the whole register to
// another machine as JSON.

#include <cstdio>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>

#include "cli/Command.h"
#include "cli/RegistroCli.h"
#include "common/AtomicFile.h"
#include "model/FileKv.h"
#include "registro/ImprontaDocumento.h"
#include "registro/ScambioJson.h"

namespace talven::cli {
namespace {

constexpr const char* kNome = "sites";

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
    std::optional<std::string> nome, cliente, indirizzo, note, password, codice;
    std::optional<ModelloImpianto> modello;
    std::optional<CollegamentoImpianto> collegamento;
    std::vector<std::string> documenti, documentiTolti;
    bool dimenticaCodice = false;
};

bool numeroPorta(const std::string& s, long minimo, long massimo, long& v) {
    if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos)
        return false;
    v = std::strtol(s.c_str(), nullptr, 10);
    return v >= minimo && v <= massimo;
}

// Reads SITE-OPTIONS (and, for edit, --name, --forget-code, --drop-document); an error text
// for the usage message, or empty.
std::string leggiModifiche(const std::vector<std::string>& a, size_t i, bool modifica,
                           Modifiche& m) {
    std::optional<Vettore> vettore;
    bool modem = false, rete = false;
    CollegamentoImpianto c;
    std::optional<std::string> telefono;
    for (; i < a.size(); ++i) {
        const std::string& x = a[i];
        auto valore = [&]() -> std::optional<std::string> {
            if (i + 1 >= a.size()) return std::nullopt;
            return a[++i];
        };
        std::optional<std::string> v;
        auto testo = [&](std::optional<std::string>& campo) {
            if (!(v = valore())) return false;
            campo = *v;
            return true;
        };
        if (x == "--customer" || x == "--address" || x == "--notes" ||
            (modifica && x == "--name")) {
            auto& campo = x == "--customer"  ? m.cliente
                          : x == "--address" ? m.indirizzo
                          : x == "--notes"   ? m.note
                                             : m.nome;
            if (!testo(campo)) return "missing value after " + x;
        } else if (x == "--model") {
            if (!(v = valore()) || !modelloDaChiave(*v))
                return "--model takes korval, korval-lite or vestra";
            m.modello = modelloDaChiave(*v);
        } else if (x == "--document" || (modifica && x == "--drop-document")) {
            if (!(v = valore())) return "missing FILE.kv after " + x;
            (x == "--document" ? m.documenti : m.documentiTolti).push_back(*v);
        } else if (x == "--serial" || x == "--modem") {
            if (!(v = valore())) return "missing DEVICE after " + x;
            if (vettore) return "give one link";
            vettore = Vettore::Seriale;
            modem = x == "--modem";
            if (long n = 0; numeroPorta(*v, 1, 14, n))
                c.portaSeriale = uint8_t(n);
            else
                c.dispositivo = *v;
        } else if (x == "--pstn" || x == "--gsm") {
            if (!modem) return x + " goes with --modem";
            vettore = x == "--pstn" ? Vettore::ModemPstn : Vettore::ModemGsm;
            modem = false;
        } else if (x == "--phone") {
            if (!testo(telefono)) return "missing NUMBER after --phone";
        } else if (x == "--net") {
            if (!(v = valore())) return "missing HOST after --net";
            if (vettore) return "give one link";
            vettore = Vettore::Rete;
            rete = true;
            c.host = *v;
            if (auto p = v->rfind(':'); p != std::string::npos) {
                long porta = 0;
                if (!numeroPorta(v->substr(p + 1), 1, 65535, porta)) return "bad port in " + *v;
                c.host = v->substr(0, p);
                c.portaRete = uint16_t(porta);
            }
            if (c.host.empty()) return "missing HOST after --net";
        } else if (x == "--gprs-server") {
            long porta = 0;
            if (!(v = valore()) || !numeroPorta(*v, 1, 65535, porta))
                return "--gprs-server takes a port 1..65535";
            if (vettore) return "give one link";
            vettore = Vettore::Gprs;
            c.portaGprs = uint16_t(porta);
        } else if (x == "--password") {
            if (!testo(m.password) || m.password->size() != 6)
                return "the network password has six characters";
        } else if (x == "--code") {
            if (!testo(m.codice) || m.codice->empty()) return "missing CODE after --code";
        } else if (modifica && x == "--forget-code") {
            m.dimenticaCodice = true;
        } else {
            return "unknown argument " + x;
        }
    }
    if (modem) return "--modem needs --pstn or --gsm";
    if (telefono && vettore != Vettore::ModemPstn && vettore != Vettore::ModemGsm)
        return "--phone goes with --modem";
    if (m.password && !rete && vettore != Vettore::Gprs && !modifica)
        return "--password goes with --net or --gprs-server";
    if (m.codice && m.dimenticaCodice) return "--code and --forget-code exclude each other";
    if (vettore) {
        c.vettore = *vettore;
        c.numeroModem = telefono.value_or("");
        m.collegamento = c;
    }
    return {};
}

// The model of a document file, for an installation added from it.
std::optional<ModelloImpianto> modelloDocumento(const std::string& percorso) {
    auto doc = std::make_unique<DocumentoTalven>();
    std::string errore;
    if (!caricaKv(percorso, *doc, errore)) return std::nullopt;
    if (doc->tipoCentrale == kCentraleVestra) return ModelloImpianto::Vestra;
    return doc->versioneLite ? ModelloImpianto::KorvalLite : ModelloImpianto::Korval;
}

// Applies the changes to the installation and its secrets; false with the message printed.
bool applica(Registro& r, Impianto& i, const Modifiche& m, bool nuovo) {
    if (m.nome) i.nome = *m.nome;
    if (m.cliente) i.cliente = *m.cliente;
    if (m.indirizzo) i.indirizzo = *m.indirizzo;
    if (m.note) i.note = *m.note;
    if (m.collegamento) {
        const bool ricorda = i.collegamento.ricordaCodice;
        i.collegamento = *m.collegamento;
        i.collegamento.ricordaCodice = ricorda;
    }
    if (m.codice) i.collegamento.ricordaCodice = true;
    if (m.dimenticaCodice) i.collegamento.ricordaCodice = false;
    std::vector<DocumentoImpianto> documenti;
    for (const auto& percorso : m.documenti) {
        auto d = osservaDocumento(percorso);
        if (!d) {
            erroreRegistro("il documento " + percorso + " non è un file leggibile");
            return false;
        }
        documenti.push_back(*d);
    }
    if (m.modello)
        i.modello = *m.modello;
    else if (nuovo && !m.documenti.empty())
        i.modello = modelloDocumento(m.documenti.front()).value_or(i.modello);

    if (nuovo) {
        i.documenti = documenti;
        i.id = r.aggiungi(i);
        i = *r.impianto(i.id);
    } else {
        r.modifica(i);
        for (const auto& d : documenti) r.registraDocumento(i.id, d);
        for (const auto& p : m.documentiTolti) {
            const auto d = osservaDocumento(p);
            r.rimuoviDocumento(i.id, d ? d->percorso : p);
        }
    }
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
    auto caratteri = [](const std::string& s) {
        size_t n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return n;
    };
    std::vector<size_t> larghezze;
    for (const auto& r : righe)
        for (size_t k = 0; k < r.size(); ++k) {
            if (larghezze.size() <= k) larghezze.push_back(0);
            larghezze[k] = std::max(larghezze[k], caratteri(r[k]));
        }
    for (const auto& r : righe) {
        std::string linea;
        for (size_t k = 0; k < r.size(); ++k) {
            linea += r[k];
            if (k + 1 < r.size()) linea += std::string(larghezze[k] - caratteri(r[k]) + 2, ' ');
        }
        linea.erase(linea.find_last_not_of(' ') + 1);
        std::printf("%s\n", linea.c_str());
    }
}

std::string ultimoContatto(const RigaImpianto& r) {
    if (!r.ultimoContattoMs) return "-";
    return testoDataOra(*r.ultimoContattoMs) + " " + (r.ultimoEsito ? testo(*r.ultimoEsito) : "");
}

std::string durata(int64_t ms) {
    char t[32];
    std::snprintf(t, sizeof t, "%.1f s", double(ms) / 1000.0);
    return t;
}

int elenca(Registro& r, const std::vector<std::string>& a) {
    std::string cerca;
    bool json = false;
    for (size_t i = 1; i < a.size(); ++i) {
        if (a[i] == "--json")
            json = true;
        else if (!a[i].empty() && a[i][0] == '-')
            return erroreUso(kNome, "unknown option " + a[i]);
        else
            cerca += (cerca.empty() ? "" : " ") + a[i];
    }
    const auto righe = r.cerca(cerca);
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
    if (const auto ultima = r.storia(i.id, 1); !ultima.empty())
        righe.push_back({"Ultimo contatto:", testoDataOra(ultima[0].inizioMs) + " " +
                                                 testo(ultima[0].tipo) + ", " +
                                                 testo(ultima[0].esito)});
    for (const auto& d : i.documenti)
        righe.push_back({"Documento:", d.percorso + " (" + std::to_string(d.dimensione) +
                                           " byte, modificato " + testoDataOra(d.modificaFileMs) +
                                           ", SHA-256 " + d.impronta.substr(0, 16) + "...)"});
    stampaTabella(righe);
    return kOk;
}

int storia(Registro& r, const Impianto& i, const std::vector<std::string>& a) {
    bool json = false;
    long limite = 0;
    for (size_t k = 2; k < a.size(); ++k) {
        if (a[k] == "--json") {
            json = true;
        } else if (a[k] == "--limit") {
            if (k + 1 >= a.size() || !numeroPorta(a[k + 1], 1, 99999, limite))
                return erroreUso(kNome, "--limit takes a number 1..99999");
            ++k;
        } else {
            return erroreUso(kNome, "unknown argument " + a[k]);
        }
    }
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

int esporta(Registro& r, const std::vector<std::string>& a) {
    std::string uscita;
    bool segreti = false;
    for (size_t k = 1; k < a.size(); ++k) {
        if (a[k] == "-o" && k + 1 < a.size())
            uscita = a[++k];
        else if (a[k] == "--with-secrets")
            segreti = true;
        else
            return erroreUso(kNome, "unknown argument " + a[k]);
    }
    auto impianti = r.esporta();
    if (segreti) {
        SegretiCli s(r);
        for (auto& c : impianti)
            for (TipoSegreto t : {TipoSegreto::PasswordRete, TipoSegreto::CodiceUtente})
                if (auto v = s->leggi(c.impianto, t)) c.segreti[t] = *v;
    }
    const std::string testo = esportaJson(impianti);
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

int importa(Registro& r, const std::vector<std::string>& a) {
    std::string file;
    bool sostituisci = false, segreti = false;
    for (size_t k = 1; k < a.size(); ++k) {
        if (a[k] == "--replace")
            sostituisci = true;
        else if (a[k] == "--with-secrets")
            segreti = true;
        else if (!a[k].empty() && a[k][0] == '-' && a[k] != "-")
            return erroreUso(kNome, "unknown option " + a[k]);
        else if (file.empty())
            file = a[k];
        else
            return erroreUso(kNome, "one FILE.json");
    }
    if (file.empty()) return erroreUso(kNome, "missing FILE.json");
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
    std::printf("%zu impianti importati\n", impianti.size());
    return kOk;
}

int siti(const std::vector<std::string>& a) {
    if (a.empty())
        return erroreUso(kNome, "missing add|list|show|edit|remove|history|export|import");
    const std::string& azione = a[0];
    const bool conNome = azione == "add" || azione == "show" || azione == "edit" ||
                         azione == "remove" || azione == "history";
    if (!conNome && azione != "list" && azione != "export" && azione != "import")
        return erroreUso(kNome, "unknown action " + azione);
    if (conNome && (a.size() < 2 || a[1].empty() || a[1][0] == '-'))
        return erroreUso(kNome, "missing NAME");

    Modifiche m;
    if (azione == "add" || azione == "edit")
        if (auto e = leggiModifiche(a, 2, azione == "edit", m); !e.empty())
            return erroreUso(kNome, e);
    if (azione == "show" || azione == "remove")
        for (size_t k = 2; k < a.size(); ++k)
            if (!(azione == "show" && a[k] == "--json"))
                return erroreUso(kNome, "unknown argument " + a[k]);

    auto r = apriRegistroCli();
    if (!r) return kFallito;
    try {
        if (azione == "list") return elenca(*r, a);
        if (azione == "export") return esporta(*r, a);
        if (azione == "import") return importa(*r, a);
        if (azione == "add") {
            Impianto i;
            i.nome = a[1];
            return applica(*r, i, m, true) ? kOk : kFallito;
        }
        auto i = r->impiantoPerNome(a[1]);
        if (!i) {
            erroreRegistro("nessun impianto \"" + a[1] + "\" nel registro impianti");
            return kFallito;
        }
        if (azione == "show") return mostra(*r, *i, a.size() > 2);
        if (azione == "history") return storia(*r, *i, a);
        if (azione == "edit") return applica(*r, *i, m, false) ? kOk : kFallito;
        SegretiCli(*r)->eliminaTutti(*i);
        r->rimuovi(i->id);
        return kOk;
    } catch (const ErroreRegistro& e) {
        erroreRegistro(e.what());
        return kFallito;
    }
}

TALVEN_CLI_COMMAND({kNome, kUso, siti});

}  // namespace
}  // namespace talven::cli
