/*
 * Builds the layouts that say which byte ranges of each block a .kv file stores and in what order.
 * Most are fixed interval lists held in function-local statics. The ProgKorval layout and the
 * oldest ProgVestra area come from aggiungiEscludendo, which turns a byte range minus a list of
 * excluded areas into ascending intervals. The ProgVestra layout grows with the file version and
 * is built once per version threshold into a locked cache, which it only ever adds to, so the
 * returned references stay usable.
 */
#include "model/DisposizioneKv.h"

#include <map>
#include <mutex>
#include <span>

#include "model/MappaImmagine.h"

namespace talven {

namespace {

// `lunghezza` bytes at `inizio`, repeated `ripetizioni` times every `passo` bytes.
struct Area {
    uint32_t inizio;
    uint32_t lunghezza;
    // With the defaults an area is a single span: one repetition, and the step is never used.
    uint32_t ripetizioni = 1;
    uint32_t passo = 0;
};

// Bytes 2-3 of every input, system timer event and system timer variation hold nothing.
constexpr uint32_t kNonUsato = 2;

// Bytes of ProgKorval the file leaves out.
constexpr Area kEsclusiProgKorval[] = {
    {kMappaKorval.linee + kNonUsato, 2, kNumLinee, kDimLinea},
    {kMappaKorval.eventiTimer + kNonUsato, 2, kMappaKorval.numEventiTimer, kDimEventoTimer},
    {kMappaKorval.variazioniTimer + kNonUsato, 2, kMappaKorval.numVariazioniTimer,
     kDimVariazioneTimer},
    {10937, 1},
    {11258, 2},
    {12583, 1},
    {13423, 1},
    {13454, 2},
    {13486, 2},
    {13493, 1},
    {13686, 2},
    {13693, 1},
    {korval::kTermostati + korval::kDimTermostato - 1, 1, 8, korval::kDimTermostato},
    {14931, 1},
    {15229, 1},
    {15257, 1},
    {15262, 2},
    {korval::kTapparelle + 46, 2, 4, korval::kDimZonaTapparelle},
    {15527, 1},
    {16759, 1},
};

// Applied only to the version-0 area of ProgVestra; see disposizioneProgVestra.
constexpr Area kEsclusiProgVestra[] = {
    {kMappaVestra.linee + kNonUsato, 2, kNumLinee, kDimLinea},
    {kMappaVestra.eventiTimer + kNonUsato, 2, kMappaVestra.numEventiTimer, kDimEventoTimer},
    {kMappaVestra.variazioniTimer + kNonUsato, 2, kMappaVestra.numVariazioniTimer,
     kDimVariazioneTimer},
};

// Areas of ProgVestra (inclusive byte ranges) and the file version from which each is stored.
struct TrattoVestra {
    uint16_t daVersione;
    // Bounds are inclusive: {30, 117158, 117158} is one byte.
    uint32_t primo;
    uint32_t ultimo;
};
// Sorted by daVersione, which disposizioneProgVestra relies on to stop at the first later area.
// The gaps between areas, such as bytes 112570-112571 and 117159, are never stored.
constexpr TrattoVestra kTrattiProgVestra[] = {
    {0, 0, 112569},       {2, 112572, 112843},  {21, 112844, 117157}, {30, 117158, 117158},
    {30, 117160, 118183}, {31, 118184, 118246}, {35, 118247, 118250}, {35, 118252, 121851},
    {37, 121852, 122131}, {50, 122132, 122413}, {51, 122416, 123699},
};

// The areas of [primo, ultimo] that no excluded area covers, in ascending order.
void aggiungiEscludendo(std::vector<Intervallo>& d, uint32_t primo, uint32_t ultimo,
                        std::span<const Area> esclusi) {
    // One flag per byte of the range; excluded bytes outside it are dropped by the bounds check
    // below.
    std::vector<bool> fuori(ultimo - primo + 1, false);
    for (const Area& a : esclusi)
        for (uint32_t r = 0; r < a.ripetizioni; ++r)
            for (uint32_t k = 0; k < a.lunghezza; ++k) {
                // Repetition r starts r × passo bytes later, so one entry covers the same field in
                // every record of a table.
                uint32_t b = a.inizio + r * a.passo + k;
                if (b >= primo && b <= ultimo) fuori[b - primo] = true;
            }
    // Each run of bytes that are not flagged becomes one interval. Example: range 0-9 with bytes
    // 2-3 excluded gives {0, 2} and {4, 6}.
    for (uint32_t b = primo; b <= ultimo;) {
        if (fuori[b - primo]) {
            ++b;
            continue;
        }
        uint32_t inizio = b;
        while (b <= ultimo && !fuori[b - primo]) ++b;
        // b has stopped on the first flagged byte or one past ultimo, so b − inizio is the run's
        // length.
        d.push_back({inizio, b - inizio});
    }
}

}  // namespace

const Disposizione& disposizioneProgKorval() {
    // Built on the first call and kept for the rest of the program.
    static const Disposizione d = [] {
        std::vector<Intervallo> r;
        aggiungiEscludendo(r, 0, kDimProgKorval - 1, kEsclusiProgKorval);
        return Disposizione(std::move(r));
    }();
    return d;
}

// 160 channels of 80 bytes (byte 0 and bytes 4-77 stored), then the tables from 12800.
const Disposizione& disposizioneRadioVolan() {
    static const Disposizione d = [] {
        std::vector<Intervallo> r;
        // Bytes 1-3 and 78-79 of each channel are left out: 75 of 80 bytes per channel, 12000
        // bytes for all 160.
        for (uint32_t c = 0; c < 160; ++c) {
            r.push_back({c * 80, 1});
            r.push_back({c * 80 + 4, 74});
        }
        // 160 × 80 = 12800, so the tables start right after the last channel and run to the end of
        // the block.
        r.push_back({12800, uint32_t(kDimRadioVolan) - 12800});
        return Disposizione(std::move(r));
    }();
    return d;
}

const Disposizione& disposizioneEspansioneInputKorval() {
    // Byte 1412 and bytes 1502-1503 are left out; 2047 bytes stored.
    static const Disposizione d = {{0, 1412}, {1413, 89}, {1504, 546}};
    return d;
}

const Disposizione& disposizioneEspansioneOutput() {
    static const Disposizione d = {{0, uint32_t(kDimEspansioneOutput)}};
    return d;
}

const Disposizione& disposizioneTerminale() {
    // Byte 21 and bytes 29-31 are left out; 32 bytes stored.
    static const Disposizione d = {{0, 21}, {22, 7}, {32, 4}};
    return d;
}

const Disposizione& disposizioneEstensioneTerminale() {
    // Covers bytes 36-131 in 97 file bytes, byte 60 being counted twice.
    static const Disposizione d = {{36, 30}, {60, 1}, {66, 66}};
    return d;
}

const Disposizione& disposizioneComunicatore() {
    // Byte 469 is left out; 512 bytes stored.
    static const Disposizione d = {{0, 469}, {470, 43}};
    return d;
}

const Disposizione& disposizioneSirena() {
    static const Disposizione d = {{0, uint32_t(kDimSirena)}};
    return d;
}

const Disposizione& disposizioneModuloArc() {
    // Bytes 11 and 17 are left out; 64 bytes stored.
    static const Disposizione d = {{0, 11}, {12, 5}, {18, 48}};
    return d;
}

const Disposizione& disposizioneTerminaleOrizzonte() {
    static const Disposizione d = {{0, uint32_t(kDimTerminaleOrizzonte)}};
    return d;
}

const Disposizione& disposizioneProgVestra(uint16_t versione) {
    // One layout per distinct set of areas; built on first use.
    static std::mutex m;
    // Keyed by threshold, not by version, so versions 31 to 34 share one entry. Nodes of a
    // std::map stay put when later entries are added, so references already handed out remain
    // valid.
    static std::map<uint16_t, Disposizione> perSoglia;
    // The highest daVersione not above versione: version 33 gives 31, versions 0 and 1 give 0.
    uint16_t soglia = 0;
    for (const auto& t : kTrattiProgVestra)
        if (versione >= t.daVersione) soglia = t.daVersione;
    // The lock covers both the lookup and the insertion, so concurrent first calls do not build
    // into the map at the same time.
    std::lock_guard lock(m);
    auto it = perSoglia.find(soglia);
    if (it != perSoglia.end()) return it->second;
    std::vector<Intervallo> r;
    for (const auto& t : kTrattiProgVestra) {
        // The table is sorted, so the first later area ends the list.
        if (t.daVersione > soglia) break;
        // Only the version-0 area has excluded bytes; later areas are stored whole. Version 33
        // gets the version-0 area minus its exclusions, then the areas from versions 2, 21, 30, 30
        // and 31.
        if (t.daVersione == 0)
            aggiungiEscludendo(r, t.primo, t.ultimo, kEsclusiProgVestra);
        else
            r.push_back({t.primo, t.ultimo - t.primo + 1});
    }
    return perSoglia.emplace(soglia, Disposizione(std::move(r))).first->second;
}

const Disposizione& disposizioneEspansioneInputVestra(uint16_t versione) {
    static const Disposizione breve = {{0, 1434}};
    static const Disposizione intera = {{0, 1498}};
    // Version 21 and later store bytes 1434-1497 of each input expansion as well.
    return versione >= 21 ? intera : breve;
}

const Disposizione& disposizioneProgTelmod() {
    static const Disposizione d = {{0, uint32_t(kDimProgTelmod)}};
    return d;
}

}  // namespace talven
