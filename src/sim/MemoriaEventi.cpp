/*
 * Gives the simulated panel an event memory and the name tables that go with it, and serves them
 * through the handler table. opzioneEventi fills a configuration shared by the whole program.
 * preparaEventi then loads an event file or generates a synthetic memory into s.memoria, and moves
 * this file's handlers to the front of the table. Each request handler answers with a count or an
 * acknowledgement and installs a lettoreEventi reader as s.inCorso. serviRichiesta then hands that
 * reader every following "next" request until the blocks run out. The configured version also
 * decides whether the channel and contact name requests are admitted.
 */
#include "sim/MemoriaEventi.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "common/Log.h"
#include "sim/Centrale.h"
#include "sim/TabellaGestori.h"

namespace talven::sim {

// The usage line for these options, indented to continue the program's own usage text.
const char* const kUsoEventi =
    "                    [--events N | --events-file FILE.evn] [--version X.Y]\n";

namespace {

// ---- the memory and its options ----------------------------------------------------------

constexpr size_t kEvento = 12, kNomeIngresso = 32, kNomeUtente = 16, kNomeCanale = 32,
                 kNomeContatto = 10;
// A Korval always serves exactly this many user names; the stored table is padded or cut to fit.
constexpr size_t kNomiUtentiKorval = 100;

struct ConfigurazioneEventi {
    int generati = 300;  // --events N
    std::string file;    // --events-file
    int versione = 5, sottoversione = 0;
    // versioneData marks a version given on the command line, which then wins over the version
    // read from an event file.
    bool versioneData = false;
};

// A single instance, shared by option parsing, file loading and the handlers.
ConfigurazioneEventi& configurazione() {
    static ConfigurazioneEventi c;
    return c;
}

// The panel's own packing of a record: day of week and day, month and year, hour, minutes and
// seconds, the short parameter, the code, two byte parameters and the long one (LSB first).
std::vector<uint8_t> recordEvento(int settimana, int giorno, int mese, int anno, int ora,
                                  int minuti, int secondi, int breve, int codice, int p1, int p2,
                                  uint32_t lungo) {
    // Fields are packed without masking, so each must already fit its bits. Sizes: day 5 bits,
    // week day 3, month 4, year 7 (split across two bytes), hour 5, minutes 6, seconds 6 (split),
    // short parameter 4. Example: year 8 puts 1 in the low nibble of the second byte and 0 in the
    // top three bits of the third.
    return {uint8_t(settimana << 5 | giorno),
            uint8_t(mese << 4 | anno >> 3),
            uint8_t((anno & 7) << 5 | ora),
            uint8_t(minuti << 2 | secondi >> 4),
            uint8_t((secondi & 15) << 4 | breve),
            uint8_t(codice),
            uint8_t(p1),
            uint8_t(p2),
            uint8_t(lungo),
            uint8_t(lungo >> 8),
            uint8_t(lungo >> 16),
            uint8_t(lungo >> 24)};
}

// Fixed-width names "prefix N", numbered from 1 and padded with spaces; a longer name is cut and
// no terminator is stored. Example: nomi(2, 10, "C1") gives "C1 1" and "C1 2", each followed by
// six spaces.
std::vector<uint8_t> nomi(size_t quanti, size_t lunghezza, const char* prefisso) {
    std::vector<uint8_t> t(quanti * lunghezza, ' ');
    for (size_t i = 0; i < quanti; ++i) {
        char buf[40];
        int n = std::snprintf(buf, sizeof buf, "%s %zu", prefisso, i + 1);
        std::memcpy(&t[i * lunghezza], buf, std::min(size_t(n), lunghezza));
    }
    return t;
}

// A memory of n events, one day apart from 1 January 2008, every code 1..165 in turn with
// parameters from a fixed seed.
void generaEventi(StatoCentrale& s, int n) {
    // The generated memory replaces any previous one.
    auto& ev = s.memoria["eventi"];
    ev.clear();
    uint32_t x = 0x2545F491u ^ uint32_t(n);
    int giorno = 1, mese = 1, anno = 8, settimana = 1;  // 1 January 2008 was a Tuesday
    static constexpr int kGiorniMese[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int i = 0; i < n; ++i) {
        // An xorshift step from a seed derived only from n, so the same n always gives the same
        // memory.
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        // Lines, terminals and expansions among the first ones, voltages about 12 V, and a long
        // parameter that is a small number (a user, a duration) or a set of groups.
        const uint32_t lungo = i % 3 == 0 ? x % 100 : x * 2654435761u;
        // Hours 0..23, minutes and seconds 0..59, short parameter 0..2, codes cycling 1..165, p1
        // 0..23 and p2 100..149: all fit the record's bit fields.
        const auto r = recordEvento(settimana, giorno, mese, anno, int(x % 24), int((x >> 5) % 60),
                                    int((x >> 11) % 60), int((x >> 17) % 3), 1 + i % 165,
                                    int((x >> 3) % 24), int(100 + (x >> 21) % 50), lungo);
        ev.insert(ev.end(), r.begin(), r.end());
        // The week day runs 0..6 in step with the day, and the year wraps at 100 to stay within
        // its field.
        settimana = (settimana + 1) % 7;
        if (++giorno > kGiorniMese[mese - 1]) {
            giorno = 1;
            if (++mese > 12) mese = 1, anno = (anno + 1) % 100;
        }
    }
    // Name tables are sized per model: Korval has 40 inputs and 100 users, the other model 56 and
    // 150; groups are 32 names of 32 bytes, the same 1024 bytes a file load gives.
    const bool korval = s.korval();
    s.memoria["nomiIngressi"] = nomi(korval ? 40 : 56, kNomeIngresso, "Ingresso");
    s.memoria["nomiGruppi"] = nomi(32, 32, "Gruppo");
    s.memoria["nomiUtenti"] = nomi(korval ? kNomiUtentiKorval : 150, kNomeUtente, "Utente");
    s.memoria["nomiCanaliVolan"] = nomi(160, kNomeCanale, "Canale");
    s.memoria["nomiContattiC1"] = nomi(160, kNomeContatto, "C1");
    s.memoria["nomiContattiC2"] = nomi(160, kNomeContatto, "C2");
}

// Reads n bytes at p as little-endian: bytes 0x34 0x12 give 0x1234. Callers must make sure p + n
// bytes exist.
uint32_t le(const std::vector<uint8_t>& d, size_t p, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | d[p + size_t(i)];
    return v;
}

// Reads an event document file with the panel's own reader.
bool caricaFileEventi(StatoCentrale& s, const std::string& percorso, std::string& errore) {
    // The whole file is read into memory.
    std::ifstream f(percorso, std::ios::binary);
    std::vector<uint8_t> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // A stream left failed without reaching end of file, for example because the file could not be
    // opened, is reported as unreadable.
    if (!f.good() && !f.eof()) {
        errore = "cannot read " + percorso;
        return false;
    }
    // Sections start after a 52-byte header. prendi copies the next n bytes into dest and advances
    // p; when the file is too short it fails and copies nothing.
    size_t p = 52;
    auto prendi = [&](size_t n, std::vector<uint8_t>& dest) {
        if (d.size() < p + n) return false;
        dest.assign(d.begin() + long(p), d.begin() + long(p + n));
        p += n;
        return true;
    };
    if (d.size() < 52) {
        errore = percorso + ": not an event file";
        return false;
    }
    // Header fields, little-endian: event count at 6, input-name count at 8, user-name count at
    // 10, a type at 12 and a version word at 16. In that word the second byte is the version and
    // the lowest byte the subversion; for example 0x00000401 gives 4 and 1.
    const size_t n = le(d, 6, 2), ni = le(d, 8, 2), nu = le(d, 10, 2);
    const uint32_t tipo = le(d, 12, 4), v = le(d, 16, 4);
    const int versione = int(v >> 8 & 0xFF), sotto = int(v & 0xFF);
    // Sections follow in a fixed order, and each is read only if all earlier ones were, so p stays
    // aligned with the file.
    bool ok = prendi(n * kEvento, s.memoria["eventi"]);
    s.memoria["nomiIngressi"].clear();
    // A file without input names has no group names either, and the group table is then filled
    // with '?'.
    s.memoria["nomiGruppi"] = std::vector<uint8_t>(1024, '?');
    if (ok && ni > 0)
        ok = prendi(ni * kNomeIngresso, s.memoria["nomiIngressi"]) &&
             prendi(1024, s.memoria["nomiGruppi"]);
    s.memoria["nomiUtenti"].clear();
    if (ok && nu > 0) ok = prendi(nu * kNomeUtente, s.memoria["nomiUtenti"]);
    // Channel and contact names default to '?' and are replaced only when the file carries them.
    // Type 2 files from version 4 on have the channels; versions above 4.0 also have both contact
    // tables.
    s.memoria["nomiCanaliVolan"] = std::vector<uint8_t>(160 * kNomeCanale, '?');
    s.memoria["nomiContattiC1"] = std::vector<uint8_t>(160 * kNomeContatto, '?');
    s.memoria["nomiContattiC2"] = std::vector<uint8_t>(160 * kNomeContatto, '?');
    if (ok && tipo == 2 && versione >= 4) {
        ok = prendi(160 * kNomeCanale, s.memoria["nomiCanaliVolan"]);
        if (ok && (versione > 4 || sotto != 0))
            ok = prendi(160 * kNomeContatto, s.memoria["nomiContattiC1"]) &&
                 prendi(160 * kNomeContatto, s.memoria["nomiContattiC2"]);
    }
    if (!ok) {
        errore = percorso + ": the event file is cut short";
        return false;
    }
    // A Korval keeps 100 user names, whatever the file holds.
    if (s.korval()) s.memoria["nomiUtenti"].resize(kNomiUtentiKorval * kNomeUtente, '?');
    auto& c = configurazione();
    // The file's version becomes the panel's only when no --version was given.
    if (!c.versioneData) c.versione = versione, c.sottoversione = sotto;
    return true;
}

// ---- serving the memory --------------------------------------------------------------------

size_t massimoRispostaEventi(const StatoCentrale& s, Linea linea) {
    // The largest answer one request gets on each line; the serial link takes whole blocks.
    if (linea == Linea::Modem) return s.korval() ? 540 : 50;
    if (linea == Linea::Rete) return 1024;
    return SIZE_MAX;
}

// Serves the blocks one by one: on the serial link each request 7 gets a whole block; on the
// modem (7) and network (18) links each request gets what one frame carries, never crossing
// into the next block. Once the blocks are out, a request 7 ends the reading: no answer on the
// serial link, a plain answer on the others.
Gestore lettoreEventi(std::vector<std::vector<uint8_t>> blocchi) {
    struct Stato {
        std::vector<std::vector<uint8_t>> blocchi;
        size_t prossimo = 0;
        std::vector<uint8_t> resto;
    };
    auto l = std::make_shared<Stato>();
    l->blocchi = std::move(blocchi);
    return [l](StatoCentrale& s, const Richiesta& r, std::vector<uint8_t>& out) {
        // Only one-byte "next" requests belong to the reading; anything else goes back to normal
        // dispatch, and the reading stays in progress.
        const bool prossimo = r.payload.size() == 1 &&
                              (r.payload[0] == kRichiestaProssimo ||
                               (r.linea == Linea::Rete && r.payload[0] == kRichiestaProssimoRete));
        if (!prossimo) return Esito::NonGestita;
        // resto holds what is left of the current block, and a new block is taken only when it is
        // empty, so a frame never mixes two blocks. Example: a Korval block of 1 + 128*12 = 1537
        // bytes on the modem goes out as 540, 540 and 457.
        if (l->resto.empty()) {
            if (l->prossimo >= l->blocchi.size()) {
                // A code-18 request past the end does not end the reading and goes to normal
                // dispatch.
                if (r.payload[0] != kRichiestaProssimo) return Esito::NonGestita;
                // Ends the reading: later requests go through normal dispatch.
                s.inCorso = nullptr;
                if (r.linea == Linea::Seriale) return Esito::NessunaRisposta;
                out = {kProcedi};
                return Esito::Risposta;
            }
            l->resto = l->blocchi[l->prossimo++];
        }
        const size_t n = std::min(l->resto.size(), massimoRispostaEventi(s, r.linea));
        out.assign(l->resto.begin(), l->resto.begin() + long(n));
        l->resto.erase(l->resto.begin(), l->resto.begin() + long(n));
        return Esito::Risposta;
    };
}

// Blocks of a count byte and up to `perBlocco` records.
std::vector<std::vector<uint8_t>> blocchiContati(const std::vector<uint8_t>& dati, size_t dimRecord,
                                                 size_t perBlocco) {
    std::vector<std::vector<uint8_t>> b;
    // Trailing bytes short of a whole record are dropped, and an empty table gives no blocks.
    // Example: 300 records at 85 per block give counts of 85, 85, 85 and 45.
    const size_t n = dati.size() / dimRecord;
    for (size_t i = 0; i < n; i += perBlocco) {
        const size_t k = std::min(perBlocco, n - i);
        std::vector<uint8_t> blocco{uint8_t(k)};
        blocco.insert(blocco.end(), dati.begin() + long(i * dimRecord),
                      dati.begin() + long((i + k) * dimRecord));
        b.push_back(std::move(blocco));
    }
    return b;
}

// Fixed blocks of `dimensione` bytes; the last one padded with '?'.
std::vector<std::vector<uint8_t>> blocchiFissi(const std::vector<uint8_t>& dati,
                                               size_t dimensione) {
    std::vector<std::vector<uint8_t>> b;
    // Empty data gives no blocks. Example: 40 input names of 32 bytes in 512-byte blocks give two
    // full blocks and a third of 256 bytes padded to 512.
    for (size_t i = 0; i < dati.size(); i += dimensione) {
        std::vector<uint8_t> blocco(dati.begin() + long(i),
                                    dati.begin() + long(std::min(dati.size(), i + dimensione)));
        blocco.resize(dimensione, '?');
        b.push_back(std::move(blocco));
    }
    return b;
}

// The acknowledgement followed by a 16-bit count, high byte first; counts above 65535 keep only
// their low 16 bits.
std::vector<uint8_t> conConteggio(size_t n) {
    return {kProcedi, uint8_t(n >> 8), uint8_t(n)};
}

// Whether a record's date lies within the period (both ends included); empty areas never do.
bool nelPeriodo(const uint8_t* e, const std::vector<uint8_t>& p) {
    // Code 0 or 255 in byte 5, or 255 in byte 0, marks a record as empty.
    if (e[5] == 0 || e[5] == 255 || e[0] == 255) return false;
    // Dates are compared as yymmdd numbers; 15 March 2008 is 80315. The request carries the start
    // date as day, month, year in bytes 1..3 and the end date in bytes 4..6.
    const int giorno = e[0] & 31, mese = e[1] >> 4, anno = (e[1] & 15) << 3 | e[2] >> 5;
    const int data = anno * 10000 + mese * 100 + giorno;
    return data >= p[3] * 10000 + p[2] * 100 + p[1] && data <= p[6] * 10000 + p[5] * 100 + p[4];
}

Esito serviEventi(StatoCentrale& s, const Richiesta& r, std::vector<uint8_t>& out);
Esito serviPeriodo(StatoCentrale& s, const Richiesta& r, std::vector<uint8_t>& out);

// Requests 2 and 3 are shared with the system test, which comes with longer payloads and without
// a login: those go to the test's own handler.
Esito altroGestore(StatoCentrale& s, const Richiesta& r, std::vector<uint8_t>& out,
                   Esito (*questo)(StatoCentrale&, const Richiesta&, std::vector<uint8_t>&)) {
    // Walks the table in order and takes the first entry that matches code, line and model and is
    // not questo, so the request reaches the handler that would have served it if this one were
    // absent.
    for (auto& v : tabellaGestori()) {
        if (v.codice != r.payload[0] || !(v.linee & uint8_t(r.linea)) ||
            !(v.modelli & maschera(s.modello)))
            continue;
        auto* f =
            v.gestore.target<Esito (*)(StatoCentrale&, const Richiesta&, std::vector<uint8_t>&)>();
        // target succeeds only for entries holding a plain function pointer, so an entry wrapping
        // a lambda is never taken for questo.
        if (f && *f == questo) continue;
        return v.gestore(s, r, out);
    }
    // With no other handler, the request is answered like an unknown one.
    out = {kNonInQuestaVersione};
    return Esito::Risposta;
}

Esito inviaEventi(StatoCentrale& s, const std::vector<uint8_t>& eventi, std::vector<uint8_t>& out) {
    const size_t n = eventi.size() / kEvento;
    out = conConteggio(n);
    // A Korval block holds 128 records, the other model's 85; the blocks go out on the following
    // "next" requests.
    s.inCorso = lettoreEventi(blocchiContati(eventi, kEvento, s.korval() ? 128 : 85));
    return Esito::Risposta;
}

Esito serviEventi(StatoCentrale& s, const Richiesta& r, std::vector<uint8_t>& out) {
    // A one-byte request from a logged-in user gets the whole memory; any other request is handed
    // on.
    if (r.payload.size() != 1 || !s.autenticato) return altroGestore(s, r, out, &serviEventi);
    return inviaEventi(s, s.memoria["eventi"], out);
}

Esito serviPeriodo(StatoCentrale& s, const Richiesta& r, std::vector<uint8_t>& out) {
    // Seven bytes: the code, then the start and end dates.
    if (r.payload.size() != 7 || !s.autenticato) return altroGestore(s, r, out, &serviPeriodo);
    log::info(log::kPanel, log::formato("periodo %d/%d/%d - %d/%d/%d", r.payload[1], r.payload[2],
                                        r.payload[3], r.payload[4], r.payload[5], r.payload[6]));
    const auto& tutti = s.memoria["eventi"];
    std::vector<uint8_t> scelti;
    // Selected records keep their order in memory.
    for (size_t i = 0; i + kEvento <= tutti.size(); i += kEvento)
        if (nelPeriodo(&tutti[i], r.payload))
            scelti.insert(scelti.end(), tutti.begin() + long(i), tutti.begin() + long(i + kEvento));
    return inviaEventi(s, scelti, out);
}

Esito serviNomiUtenti(StatoCentrale& s, const Richiesta& r, std::vector<uint8_t>& out) {
    const auto& t = s.memoria["nomiUtenti"];
    // A Korval sends its 100 names as a single 1600-byte block with no count, padded with '?' or
    // cut to fit; the other model sends a count, then blocks of 64 names.
    if (s.korval()) {
        std::vector<uint8_t> cento(t);
        cento.resize(kNomiUtentiKorval * kNomeUtente, '?');
        out = {kProcedi};
        s.inCorso = lettoreEventi({cento});
        return Esito::Risposta;
    }
    out = conConteggio(t.size() / kNomeUtente);
    s.inCorso = lettoreEventi(blocchiContati(t, kNomeUtente, 64));
    (void)r;
    return Esito::Risposta;
}

Esito serviNomiIngressi(StatoCentrale& s, const Richiesta& r, std::vector<uint8_t>& out) {
    const auto& t = s.memoria["nomiIngressi"];
    out = conConteggio(t.size() / kNomeIngresso);
    // Only the non-Korval model on the serial link uses counted blocks of 16 names; every other
    // case sends fixed 512-byte blocks with no count byte, the last padded with '?'.
    if (!s.korval() && r.linea == Linea::Seriale)
        s.inCorso = lettoreEventi(blocchiContati(t, kNomeIngresso, 16));
    else
        s.inCorso = lettoreEventi(blocchiFissi(t, 16 * kNomeIngresso));
    return Esito::Risposta;
}

// The group names go out as a single block of whatever the memory holds, 1024 bytes after loading
// or generating.
Esito serviNomiGruppi(StatoCentrale& s, const Richiesta&, std::vector<uint8_t>& out) {
    out = {kProcedi};
    s.inCorso = lettoreEventi({s.memoria["nomiGruppi"]});
    return Esito::Risposta;
}

Esito serviVersione(StatoCentrale&, const Richiesta&, std::vector<uint8_t>& out) {
    const auto& c = configurazione();
    // The answer is the acknowledgement, a zero byte, then the version and subversion.
    out = {kProcedi, 0, uint8_t(c.versione), uint8_t(c.sottoversione)};
    return Esito::Risposta;
}

Esito serviCanaliVolan(StatoCentrale& s, const Richiesta&, std::vector<uint8_t>& out) {
    // Channel names need version 4 or later and go out in blocks of 40 names (1280 bytes).
    if (configurazione().versione < 4) {
        out = {kNonInQuestaVersione};
        return Esito::Risposta;
    }
    out = {kProcedi};
    s.inCorso = lettoreEventi(blocchiFissi(s.memoria["nomiCanaliVolan"], 40 * kNomeCanale));
    return Esito::Risposta;
}

Esito serviContattiVolan(StatoCentrale& s, const Richiesta&, std::vector<uint8_t>& out) {
    const auto& c = configurazione();
    // Contact names need a version above 4.0; C1 and C2 go out as one block each.
    if (c.versione < 4 || (c.versione == 4 && c.sottoversione == 0)) {
        out = {kNonInQuestaVersione};
        return Esito::Risposta;
    }
    out = {kProcedi};
    s.inCorso = lettoreEventi({s.memoria["nomiContattiC1"], s.memoria["nomiContattiC2"]});
    return Esito::Risposta;
}

using FunzioneGestore = Esito (*)(StatoCentrale&, const Richiesta&, std::vector<uint8_t>&);

// Codes 2 to 6 leave the line and model filters at their defaults. The version, channel and
// contact requests have one code for the serial link and another for modem or network, each
// restricted by kKorvalEntrambi.
TALVEN_SIM_GESTORE({.codice = 2, .gestore = serviEventi});
TALVEN_SIM_GESTORE({.codice = 3, .gestore = serviPeriodo});
TALVEN_SIM_GESTORE({.codice = 4, .gestore = serviNomiUtenti});
TALVEN_SIM_GESTORE({.codice = 5, .gestore = serviNomiIngressi});
TALVEN_SIM_GESTORE({.codice = 6, .gestore = serviNomiGruppi});
TALVEN_SIM_GESTORE(
    {.codice = 101, .linee = kSoloSeriale, .modelli = kKorvalEntrambi, .gestore = serviVersione});
TALVEN_SIM_GESTORE(
    {.codice = 54, .linee = kModemERete, .modelli = kKorvalEntrambi, .gestore = serviVersione});
TALVEN_SIM_GESTORE(
    {.codice = 9, .linee = kSoloSeriale, .modelli = kKorvalEntrambi, .gestore = serviCanaliVolan});
TALVEN_SIM_GESTORE(
    {.codice = 59, .linee = kModemERete, .modelli = kKorvalEntrambi, .gestore = serviCanaliVolan});
TALVEN_SIM_GESTORE({.codice = 60,
                    .linee = kSoloSeriale,
                    .modelli = kKorvalEntrambi,
                    .gestore = serviContattiVolan});
TALVEN_SIM_GESTORE({.codice = 70,
                    .linee = kModemERete,
                    .modelli = kKorvalEntrambi,
                    .gestore = serviContattiVolan});

// Recognises this file's handlers by function pointer, for the partition in preparaEventi.
bool mio(const VoceGestore& v) {
    static const FunzioneGestore kMiei[] = {serviEventi,       serviPeriodo,      serviNomiUtenti,
                                            serviNomiIngressi, serviNomiGruppi,   serviVersione,
                                            serviCanaliVolan,  serviContattiVolan};
    auto* f = v.gestore.target<FunzioneGestore>();
    return f && std::find(std::begin(kMiei), std::end(kMiei), *f) != std::end(kMiei);
}

}  // namespace

bool opzioneEventi(const std::vector<std::string>& a, size_t& i, std::string& errore) {
    auto& c = configurazione();
    const std::string& o = a[i];
    // Returns false only for options that are not this file's, so the caller can try other
    // parsers; true with errore set means a bad or missing value.
    if (o != "--events" && o != "--events-file" && o != "--version") return false;
    if (i + 1 >= a.size()) {
        errore = "missing value after " + o;
        return true;
    }
    const std::string& v = a[++i];
    if (o == "--events") {
        char* fine = nullptr;
        long n = std::strtol(v.c_str(), &fine, 10);
        // --events accepts 0..65535 and clears any earlier --events-file, so whichever of the two
        // comes last wins.
        if (v.empty() || *fine || n < 0 || n > 65535)
            errore = "--events takes a number of events 0..65535";
        else
            c.generati = int(n), c.file.clear();
    } else if (o == "--events-file") {
        c.file = v;
    } else {
        int x = -1, y = -1;
        char resto = 0;
        // The %c catches trailing text, so "5.0x" is rejected; exactly two numbers must be read.
        if (std::sscanf(v.c_str(), "%d.%d%c", &x, &y, &resto) != 2 || x < 0 || x > 255 || y < 0 ||
            y > 255)
            errore = "--version takes X.Y (each 0..255)";
        else
            c.versione = x, c.sottoversione = y, c.versioneData = true;
    }
    return true;
}

bool preparaEventi(StatoCentrale& s, std::string& errore) {
    // The event requests share codes with other transfers (the system test); put these handlers
    // first so that they see their requests and hand the others on.
    auto& t = tabellaGestori();
    // stable_partition keeps the order within each group, so altroGestore still finds the other
    // handlers in their registered order.
    std::stable_partition(t.begin(), t.end(), mio);
    const auto& c = configurazione();
    // A given file takes the place of the generated memory; a failed load returns false with
    // errore set.
    if (!c.file.empty()) return caricaFileEventi(s, c.file, errore);
    generaEventi(s, c.generati);
    return true;
}

}  // namespace talven::sim
