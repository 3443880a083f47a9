// The panel side of the programming transfers: openings with their answers (refused, absent,
// accepted range), the data served chunk by chunk on request 7 (18 on the network), and the
// data frames of a write gathered into chunks and stored, each confirmed with 7. The request
// codes are the panel's own table below.

#include "sim/MemoriaProgrammazione.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>

#include "common/Bytes.h"
#include "model/DocumentoTalven.h"
#include "model/FileKv.h"
#include "sim/Centrale.h"
#include "sim/TabellaGestori.h"
#include "transfer/MappaKorval.h"
#include "transfer/RecordPeriferiche.h"
#include "transfer/SezioniVestra.h"

namespace talven::sim {

// Lists exactly the five options that opzioneMemoria recognises; any other argument makes it
// return false.
const char* const kUsoMemoria =
    "                    [--state FILE.kv] [--refuse SECTION[,..]] [--absent SECTION[,..]]\n"
    "                    [--peripherals KIND=A-B|0|none[,..]] [--terminal-types T1,T2,..]\n";

namespace {

// Every data frame of a write is answered with this single byte, whether or not it completed a
// chunk.
constexpr uint8_t kConferma = 7;
// A 16384-byte Korval or Volan image is therefore served and written as 16384 / 2048 = 8 chunks.
constexpr size_t kBloccoImmagine = 2048;

// Area names in StatoCentrale::memoria.
constexpr const char* kAreaKorval = "korval";        // 16384 bytes as on the wire
constexpr const char* kAreaVolan = "volan";          // 16384 bytes as on the wire
constexpr const char* kAreaVestra = "vestra";        // the Vestra programming image
constexpr const char* kAreaTipi = "tipi-terminali";  // Korval: type of terminals 1..32
constexpr const char* kAreaOrizzonte = "orizzonte";  // Korval: 32 × 1024 wire bytes

// ---- the panel's request codes -------------------------------------------------------------

enum class Famiglia { Korval, Volan, Sezione, Periferica };

// One row per programming section. It gives the section's name, the family that picks its handler,
// the model mask passed to registra, and four request codes: write and read, each on the serial
// link and on the other carriers.
struct VoceCodici {
    const char* nome;
    Famiglia famiglia;
    uint8_t modelli;
    uint8_t scriviSeriale, scriviAltre, leggiSeriale, leggiAltre;
};

// Request numbers recur across rows. For example, 57 is the serial write of version-510 and of
// sirens, but the rows differ in their models mask or in the carrier the code is registered for.
const VoceCodici kCodici[] = {
    {"korval", Famiglia::Korval, kKorvalEntrambi, 150, 61, 100, 60},
    {"volan", Famiglia::Volan, kKorvalEntrambi, 152, 63, 102, 62},
    {"inputs", Famiglia::Sezione, kMVestra, 22, 22, 8, 8},
    {"general", Famiglia::Sezione, kMVestra, 23, 23, 9, 9},
    {"magnolia", Famiglia::Sezione, kMVestra, 36, 36, 35, 35},
    {"display", Famiglia::Sezione, kMVestra, 50, 51, 49, 50},
    {"groups", Famiglia::Sezione, kMVestra, 24, 24, 10, 10},
    {"codes", Famiglia::Sezione, kMVestra, 25, 25, 11, 11},
    {"timer-events", Famiglia::Sezione, kMVestra, 26, 26, 12, 12},
    {"timer-variations", Famiglia::Sezione, kMVestra, 27, 27, 14, 14},
    {"timer-settings", Famiglia::Sezione, kMVestra, 28, 28, 13, 13},
    {"output-timer-events", Famiglia::Sezione, kMVestra, 29, 29, 15, 15},
    {"output-timer-variations", Famiglia::Sezione, kMVestra, 30, 30, 16, 16},
    {"direct-activations", Famiglia::Sezione, kMVestra, 38, 38, 37, 37},
    {"version-500", Famiglia::Sezione, kMVestra, 55, 56, 54, 55},
    {"version-510", Famiglia::Sezione, kMVestra, 57, 58, 56, 57},
    {"access-control", Famiglia::Sezione, kMVestra, 48, 49, 47, 48},
    {"terminal-outputs", Famiglia::Sezione, kMVestra, 44, 45, 43, 44},
    {"timer-event-options", Famiglia::Sezione, kMVestra, 42, 43, 41, 42},
    {"timer-variation-options", Famiglia::Sezione, kMVestra, 46, 47, 45, 46},
    {"input-expansions", Famiglia::Periferica, kTuttiIModelli, 31, 31, 17, 17},
    {"output-expansions", Famiglia::Periferica, kTuttiIModelli, 32, 32, 18, 18},
    {"terminals", Famiglia::Periferica, kTuttiIModelli, 33, 33, 19, 19},
    {"telmod", Famiglia::Periferica, kMVestra, 40, 40, 39, 39},
    {"communicator", Famiglia::Periferica, kTuttiIModelli, 52, 53, 51, 52},
    {"sirens", Famiglia::Periferica, kKorvalEntrambi, 57, 56, 56, 55},
    {"arc", Famiglia::Periferica, kKorvalEntrambi, 59, 58, 58, 57},
};

// ---- configuration ---------------------------------------------------------------------------

bool numero(std::string_view s, uint32_t& v) {
    // from_chars leaves v untouched on failure and reports overflow of uint32_t as an error, so
    // "4294967296" is rejected.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must fill the whole view: "12" passes, while "12a", " 12" and "" fail.
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

std::vector<std::string> elenco(const std::string& s) {
    std::vector<std::string> v;
    size_t i = 0;
    // Using <= lets the final piece, the one after the last comma, be taken when j falls back to
    // s.size().
    while (i <= s.size()) {
        size_t j = s.find(',', i);
        if (j == std::string::npos) j = s.size();
        // Empty pieces are skipped: "a,,b," gives {"a", "b"}, and an empty string gives no pieces.
        if (j > i) v.push_back(s.substr(i, j - i));
        i = j + 1;
    }
    return v;
}

bool nomeNoto(const std::string& n) {
    // "clock" has no row in kCodici, yet it is still accepted as a section name for --refuse and
    // --absent.
    if (n == "clock") return true;
    return std::any_of(std::begin(kCodici), std::end(kCodici),
                       [&](const VoceCodici& c) { return n == c.nome; });
}

// Slices an answer to what one frame of the carrier holds.
size_t massimoRispostaProgrammazione(const StatoCentrale& s, Linea linea) {
    // A Korval modem frame carries 540 bytes, so a 2048-byte image chunk goes out in frames of
    // 540, 540, 540 and 428.
    if (linea == Linea::Modem) return s.korval() ? 540 : 50;  // 50 fits short and long frames
    if (linea == Linea::Rete) return 2048;
    // On the serial link there is no limit, so each request carries a whole chunk and the
    // remainder is never left over.
    return SIZE_MAX;
}

// ---- transfers in progress -------------------------------------------------------------------

// A read: the chunks to serve in order; on the serial link a Korval image block is chosen by the
// frame's qualifier.
struct Lettura {
    std::vector<std::vector<uint8_t>> blocchi;
    // This is set only for Korval and Volan images, where a serial request names the block it
    // wants instead of taking the next one.
    bool perQualificatore = false;
    // This is the index of the chunk served after the current one drains; with a qualifier it
    // becomes qualifier + 1.
    size_t prossimo = 0;
    std::vector<uint8_t> resto;  // what a modem or network frame could not carry yet
};

Gestore lettoreProgrammazione(std::vector<std::vector<uint8_t>> blocchi,
                              bool perQualificatore = false) {
    // The state is held through a shared_ptr, so every copy of the returned Gestore advances the
    // same transfer.
    auto l = std::make_shared<Lettura>();
    l->blocchi = std::move(blocchi);
    l->perQualificatore = perQualificatore;
    return [l](StatoCentrale& s, const Richiesta& r, std::vector<uint8_t>& out) {
        // Only a one-byte "next" request continues a read. The network's own code is honoured only
        // on Rete; any other frame is left for other handlers.
        bool prossimo = r.payload.size() == 1 &&
                        (r.payload[0] == kRichiestaProssimo ||
                         (r.linea == Linea::Rete && r.payload[0] == kRichiestaProssimoRete));
        if (!prossimo) return Esito::NonGestita;
        if (l->resto.empty()) {
            size_t i = l->prossimo;
            // On serial with perQualificatore set, qualifier 3 serves block 3, whatever was served
            // before.
            if (l->perQualificatore && r.linea == Linea::Seriale) i = r.qualificatore;
            // Once past the last chunk, or when asked for a block beyond the image, the reader
            // stops answering.
            if (i >= l->blocchi.size()) return Esito::NonGestita;
            l->resto = l->blocchi[i];
            l->prossimo = i + 1;
        }
        // A chunk larger than one frame stays in resto. The next requests drain it before another
        // chunk is picked.
        size_t n = std::min(l->resto.size(), massimoRispostaProgrammazione(s, r.linea));
        out.assign(l->resto.begin(), l->resto.begin() + long(n));
        l->resto.erase(l->resto.begin(), l->resto.begin() + long(n));
        return Esito::Risposta;
    };
}

// A write: data frames gathered into chunks of known size (or sized by their count byte), each
// stored when complete. Every frame is confirmed with 7.
struct Scrittura {
    std::vector<size_t> dimensioni;  // 0: 1 + count byte × dimRecord
    size_t dimRecord = 0;
    // This counts the chunks already stored; it indexes dimensioni and is the first argument
    // passed to conserva.
    size_t indice = 0;
    // Holds bytes received but not yet forming a whole chunk; frames need not align with chunk
    // boundaries.
    std::vector<uint8_t> buffer;
    std::function<void(size_t, const std::vector<uint8_t>&)> conserva;
};

Gestore scrittore(std::vector<size_t> dimensioni, size_t dimRecord,
                  std::function<void(size_t, const std::vector<uint8_t>&)> conserva) {
    // Shared like the reader's state, so every copy of the handler appends to the same buffer.
    auto w = std::make_shared<Scrittura>();
    w->dimensioni = std::move(dimensioni);
    w->dimRecord = dimRecord;
    w->conserva = std::move(conserva);
    return [w](StatoCentrale&, const Richiesta& r, std::vector<uint8_t>& out) {
        // After every expected chunk has been stored, further frames are left to other handlers.
        if (w->indice >= w->dimensioni.size()) return Esito::NonGestita;
        w->buffer.insert(w->buffer.end(), r.payload.begin(), r.payload.end());
        for (;;) {
            if (w->indice >= w->dimensioni.size() || w->buffer.empty()) break;
            size_t attesa = w->dimensioni[w->indice];
            // With a count-sized chunk, the leading byte is the number of records: a count of 3
            // with dimRecord 10 expects 1 + 3 × 10 = 31 bytes.
            if (attesa == 0) attesa = 1 + size_t(w->buffer[0]) * w->dimRecord;
            // The chunk is incomplete, so its bytes wait in the buffer for the next frame.
            if (w->buffer.size() < attesa) break;
            std::vector<uint8_t> blocco(w->buffer.begin(), w->buffer.begin() + long(attesa));
            w->buffer.erase(w->buffer.begin(), w->buffer.begin() + long(attesa));
            w->conserva(w->indice++, blocco);
        }
        // The confirmation is sent even when the frame only partly filled a chunk.
        out = {kConferma};
        return Esito::Risposta;
    };
}

std::vector<std::vector<uint8_t>> taglia(const std::vector<uint8_t>& v, size_t dim) {
    std::vector<std::vector<uint8_t>> b;
    // The last piece may be shorter than dim; an empty vector yields no pieces.
    for (size_t i = 0; i < v.size(); i += dim)
        b.emplace_back(v.begin() + long(i), v.begin() + long(std::min(v.size(), i + dim)));
    return b;
}

// ---- Korval and Volan images -----------------------------------------------------------------

Esito immagine(StatoCentrale& s, const Richiesta& r, std::vector<uint8_t>& out, const char* nome,
               bool scrittura) {
    // Korval and Volan share this code and differ only in their area and in the lite answer below.
    bool volan = std::string(nome) == "volan";
    uint8_t a = aperturaSezione(nome);
    out = {a};
    // A refused (0) or absent (2) section gets only its opening byte and starts no transfer.
    if (a != 1) return Esito::Risposta;
    // A Korval lite says so in its opening answer; the Volan opening is a plain 1.
    if (!volan && s.lite()) out = {2};
    // The area is created at 16384 bytes if it is missing, so the chunk offsets below stay within
    // it.
    std::vector<uint8_t>& area = s.area(volan ? kAreaVolan : kAreaKorval, 16384);
    // A write expects eight 2048-byte chunks, each copied back into the area at n × 2048.
    if (scrittura)
        s.inCorso = scrittore(std::vector<size_t>(8, kBloccoImmagine), 0,
                              [&area](size_t n, const std::vector<uint8_t>& b) {
                                  // The lambda holds a reference to the area vector held by s, not
                                  // a copy, so stored chunks change the served image directly.
                                  std::copy(b.begin(), b.end(), area.begin() + long(n * 2048));
                              });
    else
        s.inCorso = lettoreProgrammazione(taglia(area, kBloccoImmagine), true);
    (void)r;
    return Esito::Risposta;
}

// ---- Vestra sections -------------------------------------------------------------------------

const DescrizioneSezioneVestra* sezione(const std::string& nome) {
    // This is a linear search by name over the Vestra section descriptions.
    for (const auto& d : sezioniVestra())
        if (nome == d.nome) return &d;
    return nullptr;
}

Esito serviSezioneVestra(StatoCentrale& s, const Richiesta& r, std::vector<uint8_t>& out,
                         const DescrizioneSezioneVestra& d, bool scrittura) {
    out = {aperturaSezione(d.nome)};
    if (out[0] != 1) return Esito::Risposta;
    // Every Vestra section reads and writes the one shared programming image.
    std::vector<uint8_t>& img = s.area(kAreaVestra, kDimProgVestra);
    bool modem = r.linea == Linea::Modem;

    // Record-based sections are handled here, using the record layout of the first region of the
    // write flow. Other sections go through their whole flows below.
    if (d.intervallo || d.conteggioFisso) {
        // Every record of the section is taken from this first region of the write flow, with a
        // wire size of dim bytes.
        const Regione& reg = d.flussoScrittura.regioni().front();
        size_t dim = reg.tracciato.dimensioneFilo();
        uint32_t da = 1, a = reg.numeroRecord;
        if (d.intervallo) {
            // A range request carries the section code and then from and to as big-endian u16
            // values at bytes 1..2 and 3..4. A shorter payload is answered with a single 0.
            if (r.payload.size() < 5) {
                out = {0};
                return Esito::Risposta;
            }
            // A requested start of 0 becomes 1, and the end is capped at the section's maximum.
            da = std::max<uint32_t>(1, leggiBE16(&r.payload[1]));
            a = std::min<uint32_t>(d.massimo, leggiBE16(&r.payload[3]));
        }
        // An empty range keeps the opening answer of 1 but sets no transfer.
        if (da > a) return Esito::Risposta;
        // This is the ceiling of the record count over perBlocco: records 1..10 in blocks of 4
        // give (10 − 1 + 4) / 4 = 3 chunks, of 4, 4 and 2 records.
        uint32_t blocchi = (a - da + d.perBlocco) / d.perBlocco;
        if (scrittura) {
            // Shared across chunks, so the records of each chunk continue from where the previous
            // chunk stopped.
            auto prossimo = std::make_shared<uint32_t>(da);
            s.inCorso = scrittore(
                std::vector<size_t>(blocchi, d.conteggioFisso ? 1 + d.perBlocco * dim : 0), dim,
                [&img, &reg, dim, prossimo, a](size_t, const std::vector<uint8_t>& b) {
                    // Each chunk's leading count byte says how many records follow. Storing stops
                    // at the range end even if a chunk claims more.
                    for (uint32_t i = 0; i < b[0] && *prossimo <= a; ++i, ++*prossimo)
                        reg.tracciato.daFilo(b.data() + 1 + i * dim,
                                             img.data() + reg.offsetRecord(*prossimo - 1));
                });
        } else {
            std::vector<std::vector<uint8_t>> serviti;
            // Each served chunk holds perBlocco records, or fewer in the last chunk.
            for (uint32_t n = da; n <= a; n += d.perBlocco) {
                uint32_t quanti = std::min(d.perBlocco, a - n + 1);
                // Over a modem inputs and groups travel without their count byte.
                bool conConteggio = !(d.conteggioFisso && modem);
                std::vector<uint8_t> b(quanti * dim);
                for (uint32_t i = 0; i < quanti; ++i)
                    reg.tracciato.versoFilo(img.data() + reg.offsetRecord(n - 1 + i),
                                            b.data() + i * dim);
                // When present, the count byte leads the chunk, as in the write frames above.
                if (conConteggio) b.insert(b.begin(), uint8_t(quanti));
                serviti.push_back(std::move(b));
            }
            s.inCorso = lettoreProgrammazione(std::move(serviti));
        }
        return Esito::Risposta;
    }

    if (scrittura) {
        auto flusso = std::make_shared<std::vector<uint8_t>>();
        // The flow-based sections write in fixed-size chunks, taken in order from the section's
        // description.
        std::vector<size_t> dimensioni(d.blocchiScrittura.begin(), d.blocchiScrittura.end());
        s.inCorso =
            scrittore(dimensioni, 0, [&img, &d, flusso](size_t, const std::vector<uint8_t>& b) {
                // The chunks accumulate into one flow, so each partial decode sees everything
                // received so far.
                flusso->insert(flusso->end(), b.begin(), b.end());
                // The image is updated as each chunk arrives, not only when the last one lands.
                d.flussoScrittura.daFiloParziale(*flusso, img);
            });
    } else {
        // The whole section is encoded once at opening time, so later changes to the image do not
        // reach a read already in progress.
        std::vector<uint8_t> flusso = d.flussoLettura.versoFilo(img);
        std::vector<std::vector<uint8_t>> serviti;
        size_t pos = 0;
        // The read chunk sizes are taken in order from the start of the flow; their sum must fit
        // within the flow.
        for (uint32_t dim : d.blocchiLettura) {
            serviti.emplace_back(flusso.begin() + long(pos), flusso.begin() + long(pos + dim));
            pos += dim;
        }
        s.inCorso = lettoreProgrammazione(std::move(serviti));
    }
    return Esito::Risposta;
}

// ---- peripherals -----------------------------------------------------------------------------

struct Periferia {
    const char* nome;
    const char* area;
    uint32_t capacita;
    size_t slot;  // bytes kept per record
};

// Record n (1-based) of the kind as its wire chunks, for the panel's model and terminal type.
std::vector<size_t> pezzi(const StatoCentrale& s, const std::string& nome, uint8_t tipo) {
    // A Korval input expansion travels as one 2048-byte chunk. A Vestra one travels as two
    // 1024-byte halves, matching the two layouts preparaMemoria writes at offsets 0 and 1024.
    if (nome == "input-expansions")
        return s.korval() ? std::vector<size_t>{2048} : std::vector<size_t>{1024, 1024};
    if (nome == "output-expansions" || nome == "telmod" || nome == "communicator") return {512};
    // On Korval a terminal's size depends on its type; on Vestra every terminal is 32 bytes.
    if (nome == "terminals") return {s.korval() ? dimensioneTerminaleKorval(tipo) : 32u};
    if (nome == "sirens") return {32};
    if (nome == "arc") return {64};
    // An unknown name gives no chunks, so its records add nothing to a transfer.
    return {};
}

// Capacity counts records, and slot is the stride of each record in the area. Input and output
// expansions allow 16 records on Korval and 256 on Vestra.
Periferia periferia(const StatoCentrale& s, const std::string& nome) {
    bool k = s.korval();
    if (nome == "input-expansions") return {"input-expansions", "ibo", k ? 16u : 256u, 2048};
    if (nome == "output-expansions") return {"output-expansions", "uto", k ? 16u : 256u, 512};
    if (nome == "terminals") return {"terminals", "terminali", 256, 128};
    if (nome == "telmod") return {"telmod", "telmod", 1, 512};
    if (nome == "communicator") return {"communicator", "comunicatore", 1, 512};
    if (nome == "sirens") return {"sirens", "sirene", 8, 32};
    // Any name not listed above falls through to the arc description.
    return {"arc", "arc", 128, 64};
}

bool intervalloPeriferica(const std::string& nome) {
    // Telmod and the communicator are single boards opened without a range; every other kind asks
    // for a span of records.
    return nome != "telmod" && nome != "communicator";
}

Esito perifericaRichiesta(StatoCentrale& s, const Richiesta& r, std::vector<uint8_t>& out,
                          const std::string& nome, bool scrittura) {
    uint8_t a = aperturaSezione(nome);
    if (a != 1) {
        out = {a};
        return Esito::Risposta;
    }
    // Presence comes from the map that preparaMemoria fills, after the --peripherals overrides.
    PresenzaPeriferica pr = presenzePeriferiche()[nome];
    // An absent board is answered with 0 then 2, and no transfer is started.
    if (!pr.presente) {
        out = {0, 2};
        return Esito::Risposta;
    }
    Periferia p = periferia(s, nome);
    // The area is sized to hold every possible record, capacity × slot, before any pointer into it
    // is taken.
    std::vector<uint8_t>& area = s.area(p.area, p.capacita * p.slot);
    std::vector<uint8_t>& tipi = s.area(kAreaTipi, 32);
    std::vector<uint8_t>& orizzonte = s.area(kAreaOrizzonte, 32 * 1024);
    uint32_t da = 1, ultimo = 1;
    out = {1};
    // Korval sends from and to as u8 values at bytes 1 and 2; Vestra sends them as big-endian u16
    // values at bytes 1..2 and 3..4.
    if (intervalloPeriferica(nome)) {
        bool k = s.korval();
        size_t attesa = k ? 3 : 5;
        if (r.payload.size() < attesa) {
            out = {0};
            return Esito::Risposta;
        }
        uint32_t chiestoDa = k ? r.payload[1] : leggiBE16(&r.payload[1]);
        uint32_t chiestoA = k ? r.payload[2] : leggiBE16(&r.payload[3]);
        // The granted span is the overlap of the request, the board's range and the capacity. A
        // Korval request for 2..20 with boards 1..16 and capacity 16 gets 2..16.
        da = std::max({chiestoDa, pr.da, 1u});
        ultimo = std::min({chiestoA, pr.a, p.capacita});
        // With no overlap, the answer carries the range 0..0 and the reply ends below.
        if (da > ultimo) da = ultimo = 0;
        if (k) {
            out.push_back(uint8_t(da));
            out.push_back(uint8_t(ultimo));
            // A Korval terminals opening also carries the 32 type bytes, so the other side knows
            // each terminal's chunk size.
            if (nome == "terminals") out.insert(out.end(), tipi.begin(), tipi.end());
        } else {
            out.resize(5);
            scriviBE16(&out[1], uint16_t(da));
            scriviBE16(&out[3], uint16_t(ultimo));
        }
        // With an empty range, only the opening is answered.
        if (ultimo == 0) return Esito::Risposta;
    }

    // Where each chunk of each record lives in the memory.
    struct Posto {
        uint8_t* dove;
        size_t dim;
    };
    std::vector<Posto> posti;
    for (uint32_t n = da; n <= ultimo; ++n) {
        // Types exist only for terminals 1..32; higher numbers use type 0.
        uint8_t tipo = n <= 32 ? tipi[n - 1] : 0;
        uint8_t* base = area.data() + (n - 1) * p.slot;
        // Korval Orizzonte terminals among the first 32 live in their own 1024-byte slots, not in
        // the shared terminals area.
        if (nome == "terminals" && s.korval() && tipo == kTerminaleOrizzonte && n <= 32)
            base = orizzonte.data() + (n - 1) * 1024;
        // The chunks of a record follow one another from its base: Vestra input expansion 3 has
        // chunks at 2 × 2048 and 2 × 2048 + 1024.
        for (size_t dim : pezzi(s, nome, tipo)) {
            posti.push_back({base, dim});
            base += dim;
        }
    }
    if (scrittura) {
        std::vector<size_t> dimensioni;
        for (const Posto& x : posti) dimensioni.push_back(x.dim);
        // The positions are copied into the handler as raw pointers into the areas. Chunk i of the
        // write lands at the i-th position computed above.
        s.inCorso = scrittore(dimensioni, 0, [posti](size_t i, const std::vector<uint8_t>& b) {
            std::copy(b.begin(), b.end(), posti[i].dove);
        });
    } else {
        std::vector<std::vector<uint8_t>> serviti;
        // Read chunks are copied out now, so the served data is fixed at opening time.
        for (const Posto& x : posti) serviti.emplace_back(x.dove, x.dove + x.dim);
        s.inCorso = lettoreProgrammazione(std::move(serviti));
    }
    return Esito::Risposta;
}

// ---- registration ----------------------------------------------------------------------------

Gestore gestore(const VoceCodici& c, bool scrittura) {
    // The name is copied so that each lambda owns its string; the family decides which of the
    // three servers answers.
    std::string nome = c.nome;
    switch (c.famiglia) {
        case Famiglia::Korval:
        case Famiglia::Volan:
            return
                [nome, scrittura](StatoCentrale& s, const Richiesta& r, std::vector<uint8_t>& out) {
                    return immagine(s, r, out, nome.c_str(), scrittura);
                };
        case Famiglia::Sezione:
            return
                [nome, scrittura](StatoCentrale& s, const Richiesta& r, std::vector<uint8_t>& out) {
                    // The Vestra description is looked up by name on every call, not once at
                    // registration.
                    return serviSezioneVestra(s, r, out, *sezione(nome), scrittura);
                };
        case Famiglia::Periferica:
            return
                [nome, scrittura](StatoCentrale& s, const Richiesta& r, std::vector<uint8_t>& out) {
                    return perifericaRichiesta(s, r, out, nome, scrittura);
                };
    }
    return nullptr;
}

void registra(uint8_t seriale, uint8_t altre, uint8_t modelli, Gestore g) {
    // Vestra sections do not travel over the network.
    uint8_t altreLinee = modelli == kMVestra ? kSoloModem : kModemERete;
    // A row whose serial and other-carrier codes are equal gets one table entry covering every
    // line; otherwise it gets two.
    if (seriale == altre) {
        tabellaGestori().push_back({seriale, uint8_t(kSoloSeriale | altreLinee), modelli, g});
    } else {
        tabellaGestori().push_back({seriale, kSoloSeriale, modelli, g});
        tabellaGestori().push_back({altre, altreLinee, modelli, g});
    }
}

// Every write request is told on the diagnostics: what a conversation asked to change.
Gestore annunciaScrittura(const VoceCodici& c) {
    // The wrapped handler is built once here and called after the message is printed. Its answer
    // passes through unchanged.
    return [nome = std::string(c.nome), g = gestore(c, true)](StatoCentrale& s, const Richiesta& r,
                                                              std::vector<uint8_t>& out) {
        std::fprintf(stderr, "talven-panel: richiesta di scrittura %s\n", nome.c_str());
        return g(s, r, out);
    };
}

// The handlers are registered during static initialisation, before main runs. Each row adds its
// write entries and then its read entries.
const bool kGestoriProgrammazioneRegistrati = [] {
    for (const VoceCodici& c : kCodici) {
        registra(c.scriviSeriale, c.scriviAltre, c.modelli, annunciaScrittura(c));
        registra(c.leggiSeriale, c.leggiAltre, c.modelli, gestore(c, false));
    }
    return true;
}();

// ---- laying the memory -----------------------------------------------------------------------

void riempiArea(std::vector<uint8_t>& area, size_t slot, uint32_t n, const Tracciato& t,
                const uint8_t* record, size_t offset = 0) {
    // Here n is 0-based; the record is written in wire form at n × slot + offset within the area.
    t.versoFilo(record, area.data() + n * slot + offset);
}

// How many of a kind the panel serves: the last number of its range, none when it is absent.
uint32_t quanti(const std::map<std::string, PresenzaPeriferica>& pres, const std::string& nome) {
    auto it = pres.find(nome);
    // The count is the range's last number, not its length, so a range of 3-5 counts as 5.
    return it == pres.end() || !it->second.presente ? 0 : it->second.a;
}

// The counts of the peripherals in each main image, from which a read sets the document's: a u8
// on Korval, a u16 on Vestra (0: not on that panel).
struct ConteggioPeriferiche {
    const char* nome;
    size_t korval;
    size_t vestra;
};
// Offsets into the Korval and Vestra images where each count lives; a 0 Vestra offset skips that
// kind on Vestra.
constexpr ConteggioPeriferiche kConteggi[] = {
    {"input-expansions", korval::kNumEspansioniInput, vestra::kNumEspansioniInput},
    {"output-expansions", korval::kNumEspansioniOutput, vestra::kNumEspansioniOutput},
    {"terminals", korval::kNumTerminali, vestra::kNumTerminali},
    {"sirens", korval::kNumSirene, 0},
    {"arc", korval::kNumModuliArc, 0},
};

// The panel's own image says which boards it has, as a panel does: the counts and presence bytes
// from which a read sets the document's tell what the panel serves. A communicator fitted to a
// Korval keeps the type the document gives it (Vocalis unless the document says Pluralis).
void dichiaraPeriferiche(DocumentoTalven& doc,
                         const std::map<std::string, PresenzaPeriferica>& pres) {
    for (const ConteggioPeriferiche& c : kConteggi) {
        const uint32_t n = quanti(pres, c.nome);
        // Counts are clamped to the field's width: 300 boards are written as 255 in the Korval u8.
        if (doc.eKorval())
            doc.progKorval.scrivi8(c.korval, uint8_t(std::min<uint32_t>(n, 255)));
        else if (c.vestra)
            doc.progVestra.scrivi16(c.vestra, uint16_t(std::min<uint32_t>(n, 65535)));
    }
    const bool comunicatore = quanti(pres, "communicator") > 0;
    if (doc.eKorval()) {
        // An absent communicator writes 0; a fitted one keeps the document's type, with Vocalis
        // used when the document gives 0.
        const uint8_t tipo = doc.presenzaComunicatore != 0 ? doc.presenzaComunicatore
                                                           : uint8_t(kComunicatoreVocalis);
        doc.progKorval.scrivi8(korval::kTipoComunicatore, comunicatore ? tipo : 0);
    } else {
        doc.progVestra.scrivi8(vestra::kPresenzaTelmod, quanti(pres, "telmod") > 0 ? 1 : 0);
        doc.progVestra.scrivi8(vestra::kPresenzaComunicatore, comunicatore ? 1 : 0);
    }
}

}  // namespace

// A function-local static, created on first use and shared by option parsing, preparation and
// every opening.
ConfigurazioneMemoria& configurazioneMemoria() {
    static ConfigurazioneMemoria c;
    return c;
}

// Filled by preparaMemoria and read by perifericaRichiesta; both go through this single instance.
std::map<std::string, PresenzaPeriferica>& presenzePeriferiche() {
    static std::map<std::string, PresenzaPeriferica> p;
    return p;
}

uint8_t aperturaSezione(const std::string& nome) {
    const ConfigurazioneMemoria& c = configurazioneMemoria();
    // A section named in both --refuse and --absent is refused, because this check comes first.
    if (c.rifiutate.count(nome)) return 0;
    if (c.assenti.count(nome)) return 2;
    return 1;
}

bool opzioneMemoria(const std::vector<std::string>& a, size_t& i, std::string& errore) {
    const std::string& o = a[i];
    if (o != "--state" && o != "--refuse" && o != "--absent" && o != "--peripherals" &&
        o != "--terminal-types")
        return false;
    // A recognised option with no value still returns true, so the caller sees the error rather
    // than an unknown option.
    if (i + 1 >= a.size()) {
        errore = "missing value after " + o;
        return true;
    }
    const std::string& v = a[++i];
    ConfigurazioneMemoria& c = configurazioneMemoria();
    if (o == "--state") {
        c.fileStato = v;
    } else if (o == "--refuse" || o == "--absent") {
        // Unknown names set the error but are still recorded; when several entries are bad, the
        // message names the last one.
        for (const std::string& n : elenco(v)) {
            if (!nomeNoto(n)) errore = "unknown section: " + n;
            (o == "--refuse" ? c.rifiutate : c.assenti).insert(n);
        }
    } else if (o == "--peripherals") {
        for (const std::string& voce : elenco(v)) {
            size_t uguale = voce.find('=');
            std::string nome = voce.substr(0, uguale);
            std::string val = uguale == std::string::npos ? "" : voce.substr(uguale + 1);
            PresenzaPeriferica p;
            size_t trattino = val.find('-');
            // A value of "none" marks the board as not fitted, so its opening answers 0, 2.
            if (val == "none") {
                p.presente = false;
            } else if (val == "0") {
                // A value of "0" keeps the board present with an empty range; requests then clamp
                // to nothing, and the count becomes 0.
                p.a = 0;
            } else if (trattino != std::string::npos && numero(val.substr(0, trattino), p.da) &&
                       numero(val.substr(trattino + 1), p.a)) {
            } else if (numero(val, p.a)) {
                // A single number N means the range 1..N; in the A-B branch above, numero has
                // already filled both fields.
                p.da = 1;
            } else {
                errore = "bad peripheral range: " + voce;
            }
            // Only rows of the peripheral family are accepted as kinds here.
            bool nota = std::any_of(std::begin(kCodici), std::end(kCodici), [&](const auto& k) {
                return k.famiglia == Famiglia::Periferica && nome == k.nome;
            });
            if (!nota) errore = "unknown peripheral: " + nome;
            // The entry is stored even when it carried an error, and a later entry for the same
            // kind replaces it.
            c.periferiche[nome] = p;
        }
    } else {
        // Each --terminal-types option replaces the whole list rather than adding to it.
        c.tipiTerminali.clear();
        for (const std::string& t : elenco(v)) {
            uint32_t n;
            // Each type must fit in one byte; 256 is rejected.
            if (!numero(t, n) || n > 255) errore = "bad terminal type: " + t;
            c.tipiTerminali.push_back(uint8_t(n));
        }
        // The list fills the 32-byte type area at the end of preparaMemoria, so more than 32
        // entries is an error.
        if (c.tipiTerminali.size() > 32) errore = "at most 32 terminal types";
    }
    return true;
}

bool preparaMemoria(StatoCentrale& s, std::string& errore) {
    const ConfigurazioneMemoria& c = configurazioneMemoria();
    auto doc = std::make_unique<DocumentoTalven>();
    // The document starts from its defaults before the panel model and lite flag are set on it.
    doc->ripristina();
    doc->tipoCentrale = s.korval() ? kCentraleKorval : kCentraleVestra;
    doc->versioneLite = s.lite() ? 1 : 0;
    // Out of the box every panel has its communicator board, and a Vestra its Telmod board too,
    // so that a plain full read completes. --state names another installation; --absent (the
    // version lacks the section) and --peripherals communicator=none (no board fitted) take a
    // board away.
    doc->presenzaComunicatore = kComunicatoreVocalis;
    if (!s.korval()) doc->presenzaTelmod = 1;
    if (!c.fileStato.empty()) {
        // A state file replaces the defaults above, including the communicator and Telmod
        // presence.
        if (!caricaKv(c.fileStato, *doc, errore)) {
            errore = c.fileStato + ": " + errore;
            return false;
        }
        // A file of the other model is rejected, because its images would not fit this panel's
        // areas.
        if (doc->eKorval() != s.korval()) {
            errore = c.fileStato + " is a document of the other panel model";
            return false;
        }
    }
    // The boards the panel serves: the document's, then the --peripherals overrides.
    auto& pres = presenzePeriferiche();
    // Each counted kind is served as the range 1..n taken from the document.
    auto gamma = [](uint32_t n) { return PresenzaPeriferica{true, 1, n}; };
    pres["input-expansions"] = gamma(doc->numEspansioniInput);
    pres["output-expansions"] = gamma(doc->numEspansioniOutput);
    pres["terminals"] = gamma(doc->numTerminali);
    pres["communicator"] = {doc->presenzaComunicatore != 0, 1, 1};
    if (s.korval()) {
        pres["sirens"] = gamma(doc->numSirene);
        pres["arc"] = gamma(doc->numModuliArc);
    } else {
        pres["telmod"] = {doc->presenzaTelmod != 0, 1, 1};
    }
    // The --peripherals entries override the document's presence, kind by kind.
    for (const auto& [nome, p] : c.periferiche) pres[nome] = p;
    // The counts are written into the document's image before the image is laid, so what a read
    // serves agrees with what the openings allow.
    dichiaraPeriferiche(*doc, pres);

    if (s.korval()) {
        // The Korval and Volan areas are replaced by their wire forms, encoded from the document's
        // images.
        s.area(kAreaKorval, 16384) = mappaKorval().versoFilo(doc->progKorval.byte);
        s.area(kAreaVolan, 16384) = mappaVolan().versoFilo(doc->radioVolan.byte);
        auto& ibo = s.area("ibo", 16 * 2048);
        auto& uto = s.area("uto", 16 * 512);
        // All 16 Korval expansion slots are laid, whatever the declared counts.
        for (uint32_t i = 0; i < 16; ++i) {
            riempiArea(ibo, 2048, i, tracciatoEspansioneInputKorval(),
                       doc->espansioniInputKorval[i].dati());
            riempiArea(uto, 512, i, tracciatoEspansioneOutputKorval(),
                       doc->espansioniOutputKorval[i].dati());
        }
        auto& tipi = s.area(kAreaTipi, 32);
        // Terminal types are read from the programming image here; --terminal-types may replace
        // them at the end.
        for (size_t i = 0; i < 32; ++i)
            tipi[i] = doc->progKorval.leggi8(korval::kModelloTerminale + i);
        auto& orizzonte = s.area(kAreaOrizzonte, 32 * 1024);
        // Orizzonte layouts are laid for all 32 slots; they are served only for terminals whose
        // type is Orizzonte.
        for (uint32_t i = 0; i < 32; ++i)
            riempiArea(orizzonte, 1024, i, tracciatoTerminaleOrizzonte(),
                       doc->terminaliOrizzonte[i].dati());
        auto& sirene = s.area("sirene", 8 * 32);
        for (uint32_t i = 0; i < 8; ++i)
            riempiArea(sirene, 32, i, tracciatoSirena(), doc->sirene[i].dati());
        auto& arc = s.area("arc", 128 * 64);
        for (uint32_t i = 0; i < 128; ++i)
            riempiArea(arc, 64, i, tracciatoModuloArc(), doc->moduliArc[i].dati());
    } else {
        // The Vestra image is copied as it is; sections are encoded from it only when they are
        // opened.
        s.area(kAreaVestra, kDimProgVestra)
            .assign(doc->progVestra.byte.begin(), doc->progVestra.byte.end());
        auto& ibo = s.area("ibo", 256 * 2048);
        auto& uto = s.area("uto", 256 * 512);
        for (uint32_t i = 0; i < 256; ++i) {
            const uint8_t* r = doc->espansioniInputVestra[i].dati();
            riempiArea(ibo, 2048, i, tracciatoEspansioneInputVestra1(), r);
            // The second layout of each Vestra input expansion fills the half starting at 1024,
            // the second chunk served for that record.
            riempiArea(ibo, 2048, i, tracciatoEspansioneInputVestra2(), r, 1024);
            riempiArea(uto, 512, i, tracciatoEspansioneOutputVestra(),
                       doc->espansioniOutputVestra[i].dati());
        }
        riempiArea(s.area("telmod", 512), 512, 0, tracciatoTelmod(), doc->progTelmod.dati());
    }
    // The terminals area is common to both models; Korval uses the extended record layout.
    auto& terminali = s.area("terminali", 256 * 128);
    for (uint32_t i = 0; i < 256; ++i)
        riempiArea(terminali, 128, i,
                   s.korval() ? tracciatoTerminaleEsteso() : tracciatoTerminale(),
                   doc->terminali[i].dati());
    riempiArea(s.area("comunicatore", 512), 512, 0, tracciatoComunicatore(),
               doc->comunicatore.dati());
    // The listed types overwrite only the first entries of the type area; the remaining entries
    // keep their values from the image.
    if (!c.tipiTerminali.empty()) {
        auto& tipi = s.area(kAreaTipi, 32);
        std::copy(c.tipiTerminali.begin(), c.tipiTerminali.end(), tipi.begin());
    }
    // Success means every area the handlers will open now exists and holds the document's data.
    return true;
}

}  // namespace talven::sim
