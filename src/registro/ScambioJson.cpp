/*
 * Converts register records to and from JSON using nlohmann's ordered_json, so keys come out in
 * the order they are written here. Export turns each installation into a site with jsonImpianto,
 * adds its history and any secrets, and wraps the sites in a format and version header. Import
 * parses without exceptions, checks that header, then reads every field through Oggetto, which
 * returns the struct's default for a missing key and throws NonValido, naming the field's path,
 * for a wrong one. Times travel as UTC milliseconds through tempoIso and tempoDaIso.
 */
#include "registro/ScambioJson.h"

#include <cstdio>
#include <ctime>

namespace talven {

using json = nlohmann::ordered_json;

namespace {

// Import accepts only this format name and versions from 1 up to kVersioneFormato.
constexpr const char* kFormato = "talven-sites";
constexpr int kVersioneFormato = 1;

// Every import error goes through here, so each message has the same opening followed by where the
// problem was found.
[[noreturn]] void nonValido(const std::string& dove) {
    throw ErroreRegistro(ErroreRegistro::Tipo::NonValido,
                         "Il file non è un'esportazione del registro impianti: " + dove + ".");
}

// A reader of one object that names the field it finds wrong.
class Oggetto {
  public:
    // Keeps a reference to the JSON value, so that value must outlive the reader; in importaJson
    // all of them point into radice, which lives for the whole call.
    Oggetto(const json& j, std::string dove) : j_(j), dove_(std::move(dove)) {
        if (!j_.is_object()) nonValido(dove_ + " non è un oggetto");
    }
    // A missing key gives the default, but a key that is present with any other type, null
    // included, is an error.
    std::string testo(const char* k, const std::string& predefinito = {}) const {
        if (!j_.contains(k)) return predefinito;
        if (!j_[k].is_string()) nonValido(dove_ + "." + k + " non è un testo");
        return j_[k].get<std::string>();
    }
    // The type is checked before the range: for example "port": 0 against 1..14 fails with "fuori
    // dai limiti", and "port": "3" fails as not an integer.
    int64_t numero(const char* k, int64_t min, int64_t max, int64_t predefinito) const {
        if (!j_.contains(k)) return predefinito;
        if (!j_[k].is_number_integer()) nonValido(dove_ + "." + k + " non è un numero intero");
        const int64_t v = j_[k].get<int64_t>();
        if (v < min || v > max) nonValido(dove_ + "." + k + " è fuori dai limiti");
        return v;
    }
    bool siNo(const char* k) const {
        if (!j_.contains(k)) return false;
        if (!j_[k].is_boolean()) nonValido(dove_ + "." + k + " non è true o false");
        return j_[k].get<bool>();
    }
    // A missing or empty time reads as 0.
    int64_t tempo(const char* k) const {
        const std::string t = testo(k);
        if (t.empty()) return 0;
        auto ms = tempoDaIso(t);
        if (!ms) nonValido(dove_ + "." + k + " non è una data ISO 8601");
        return *ms;
    }
    // Missing key gives the default; a present text that daChiave does not recognise fails and
    // quotes the value in the message.
    template <typename E>
    E chiaveDi(const char* k, std::optional<E> (*daChiave)(std::string_view), E predefinito) const {
        if (!j_.contains(k)) return predefinito;
        auto v = daChiave(testo(k));
        if (!v) nonValido(dove_ + "." + k + " vale \"" + testo(k) + "\"");
        return *v;
    }
    const json* lista(const char* k) const {
        if (!j_.contains(k)) return nullptr;
        if (!j_[k].is_array()) nonValido(dove_ + "." + k + " non è una lista");
        return &j_[k];
    }
    const json* oggetto(const char* k) const {
        if (!j_.contains(k)) return nullptr;
        if (!j_[k].is_object()) nonValido(dove_ + "." + k + " non è un oggetto");
        return &j_[k];
    }

  private:
    const json& j_;
    std::string dove_;
};

json jsonCollegamento(const CollegamentoImpianto& c) {
    return {{"carrier", chiave(c.vettore)},
            {"port", c.portaSeriale},
            {"device", c.dispositivo},
            {"phone", c.numeroModem},
            {"host", c.host},
            {"net_port", c.portaRete},
            {"gprs_port", c.portaGprs},
            {"remember_code", c.ricordaCodice}};
}

// Starts from a default-constructed link so that absent keys keep its defaults; the range checks
// keep the casts to uint8_t and uint16_t from wrapping.
CollegamentoImpianto collegamentoDaJson(const Oggetto& o) {
    CollegamentoImpianto c;
    c.vettore = o.chiaveDi("carrier", vettoreDaChiave, c.vettore);
    c.portaSeriale = uint8_t(o.numero("port", 1, 14, c.portaSeriale));
    c.dispositivo = o.testo("device");
    c.numeroModem = o.testo("phone");
    c.host = o.testo("host");
    c.portaRete = uint16_t(o.numero("net_port", 1, 65535, c.portaRete));
    c.portaGprs = uint16_t(o.numero("gprs_port", 1, 65535, c.portaGprs));
    c.ricordaCodice = o.siNo("remember_code");
    return c;
}

}  // namespace

// Rounds the seconds down even for negative times: ms = -1 gives (-1 - 999) / 1000 = -1 s and a
// remainder of -1 - (-1000) = 999 ms, so "1969-12-31T23:59:59.999Z". Plain division would give 0 s
// and a remainder of -1.
std::string tempoIso(int64_t ms) {
    const std::time_t t = std::time_t(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char testo[96];
    std::snprintf(testo, sizeof testo, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  int(ms - int64_t(t) * 1000));
    return testo;
}

// %n records how many characters the six fields used, so the rest must be exactly "Z" or ".mmmZ".
// For "2024-05-01T09:30:00.250Z", letti is 19, the rest ".250Z" gives 250 ms, and then "Z"
// remains. Without a fraction, "...:00Z" is accepted with 0 ms. Ranges are checked on the values
// as written, before the conversion to tm's year since 1900 and month from 0; timegm then reads
// the fields as UTC.
std::optional<int64_t> tempoDaIso(const std::string& s) {
    std::tm utc{};
    int millesimi = 0, letti = 0;
    if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday,
                    &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &letti) != 6)
        return std::nullopt;
    std::string resto = s.substr(size_t(letti));
    if (resto.size() == 5 && resto[0] == '.') {
        if (std::sscanf(resto.c_str() + 1, "%3d", &millesimi) != 1) return std::nullopt;
        resto = resto.substr(4);
    }
    if (resto != "Z" || utc.tm_mon < 1 || utc.tm_mon > 12 || utc.tm_mday < 1 || utc.tm_mday > 31 ||
        utc.tm_hour > 23 || utc.tm_min > 59 || utc.tm_sec > 60)
        return std::nullopt;
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    return int64_t(timegm(&utc)) * 1000 + millesimi;
}

// "documents" is always present, as an empty array when there are none.
json jsonImpianto(const Impianto& i) {
    json documenti = json::array();
    for (const auto& d : i.documenti)
        documenti.push_back({{"path", d.percorso},
                             {"size", d.dimensione},
                             {"sha256", d.impronta},
                             {"modified", tempoIso(d.modificaFileMs)},
                             {"seen", tempoIso(d.vistoMs)}});
    return {{"name", i.nome},
            {"uid", i.uid},
            {"customer", i.cliente},
            {"address", i.indirizzo},
            {"notes", i.note},
            {"model", chiave(i.modello)},
            {"link", jsonCollegamento(i.collegamento)},
            {"documents", documenti}};
}

json jsonOperazione(const Operazione& o) {
    return {{"kind", chiave(o.tipo)},    {"start", tempoIso(o.inizioMs)},
            {"duration_ms", o.durataMs}, {"carrier", o.vettore},
            {"sections", o.sezioni},     {"outcome", chiave(o.esito)},
            {"message", o.messaggio},    {"files", o.file}};
}

// Unknown last contact and outcome are written as null, not left out, so every row has the same
// keys.
json jsonRiga(const RigaImpianto& r) {
    json j = {{"name", r.nome},          {"customer", r.cliente},
              {"address", r.indirizzo},  {"model", chiave(r.modello)},
              {"last_contact", nullptr}, {"last_outcome", nullptr}};
    if (r.ultimoContattoMs) j["last_contact"] = tempoIso(*r.ultimoContattoMs);
    if (r.ultimoEsito) j["last_outcome"] = chiave(*r.ultimoEsito);
    return j;
}

// Indent of 2, non-ASCII text kept as UTF-8 rather than escaped, and invalid bytes replaced
// instead of making dump throw. A final newline ends the text.
std::string testoJson(const json& j) {
    return j.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// "secrets" is added only for installations whose secret map is not empty.
std::string esportaJson(const std::vector<ImpiantoCompleto>& impianti) {
    json siti = json::array();
    for (const auto& c : impianti) {
        json s = jsonImpianto(c.impianto);
        json storia = json::array();
        for (const auto& o : c.storia) storia.push_back(jsonOperazione(o));
        s["history"] = storia;
        if (!c.segreti.empty()) {
            json segreti = json::object();
            for (const auto& [tipo, valore] : c.segreti) segreti[chiave(tipo)] = valore;
            s["secrets"] = segreti;
        }
        siti.push_back(std::move(s));
    }
    return testoJson({{"format", kFormato}, {"version", kVersioneFormato}, {"sites", siti}});
}

std::vector<ImpiantoCompleto> importaJson(const std::string& testo) {
    // With exceptions turned off, text that does not parse gives a discarded value instead of
    // throwing a parse error.
    const json radice = json::parse(testo, nullptr, false);
    if (radice.is_discarded()) nonValido("non è JSON");
    const Oggetto r(radice, "il file");
    if (r.testo("format") != kFormato) nonValido("manca \"format\": \"talven-sites\"");
    // A missing version defaults to 0 and fails here. A version outside 1..kVersioneFormato, such
    // as 2, already fails inside numero as out of range.
    if (r.numero("version", 1, kVersioneFormato, 0) == 0) nonValido("manca \"version\"");
    const json* siti = r.lista("sites");
    if (!siti) nonValido("manca \"sites\"");
    std::vector<ImpiantoCompleto> impianti;
    for (size_t n = 0; n < siti->size(); ++n) {
        const Oggetto s((*siti)[n], "sites[" + std::to_string(n) + "]");
        ImpiantoCompleto c;
        Impianto& i = c.impianto;
        i.nome = s.testo("name");
        i.uid = s.testo("uid");
        i.cliente = s.testo("customer");
        i.indirizzo = s.testo("address");
        i.note = s.testo("notes");
        i.modello = s.chiaveDi("model", modelloDaChiave, i.modello);
        if (const json* l = s.oggetto("link"))
            i.collegamento =
                collegamentoDaJson(Oggetto(*l, "sites[" + std::to_string(n) + "].link"));
        if (const json* docs = s.lista("documents"))
            for (size_t k = 0; k < docs->size(); ++k) {
                const Oggetto d((*docs)[k], "documents[" + std::to_string(k) + "]");
                i.documenti.push_back({d.testo("path"), d.numero("size", 0, INT64_MAX, 0),
                                       d.testo("sha256"), d.tempo("modified"), d.tempo("seen")});
            }
        if (const json* storia = s.lista("history"))
            for (size_t k = 0; k < storia->size(); ++k) {
                const Oggetto h((*storia)[k], "history[" + std::to_string(k) + "]");
                Operazione o;
                o.tipo = h.chiaveDi("kind", tipoDaChiave, o.tipo);
                o.inizioMs = h.tempo("start");
                o.durataMs = h.numero("duration_ms", 0, INT64_MAX, 0);
                o.vettore = h.testo("carrier");
                o.sezioni = h.testo("sections");
                o.esito = h.chiaveDi("outcome", esitoDaChiave, o.esito);
                o.messaggio = h.testo("message");
                if (const json* file = h.lista("files"))
                    for (const auto& f : *file) {
                        // Every entry in "files" must be a string; any other value stops the whole
                        // import.
                        if (!f.is_string()) nonValido("files non è una lista di testi");
                        o.file.push_back(f.get<std::string>());
                    }
                c.storia.push_back(std::move(o));
            }
        if (const json* segreti = s.oggetto("secrets")) {
            const Oggetto z(*segreti, "secrets");
            // Only the two known secret kinds are read, and any other key under "secrets" is
            // ignored. Empty values are not stored.
            for (TipoSegreto t : {TipoSegreto::PasswordRete, TipoSegreto::CodiceUtente})
                if (std::string v = z.testo(chiave(t)); !v.empty()) c.segreti[t] = v;
            // When a network password is present, it must be exactly six characters long.
            if (c.segreti.count(TipoSegreto::PasswordRete) &&
                c.segreti[TipoSegreto::PasswordRete].size() != 6)
                nonValido("sites[" + std::to_string(n) + "]: la password di rete ha sei caratteri");
        }
        // A non-empty text from verificaImpianto is the reason the site is invalid. One bad site
        // makes the whole import throw, so no partial list is ever returned.
        if (auto e = verificaImpianto(i); !e.empty())
            nonValido("sites[" + std::to_string(n) + "]: " + e);
        impianti.push_back(std::move(c));
    }
    return impianti;
}

}  // namespace talven
