/*
 * Parses textual record layouts into field lists and walks them to convert between the packed
 * big-endian wire stream and a little-endian image block. Tracciato's constructor works out each
 * field's image offset, the record's wire size and its image extent. A Regione repeats one
 * Tracciato at a fixed stride, and MappaFilo chains regions in wire order, checking buffer sizes
 * once before walking them. versoFilo and daFilo follow the same field order, so the wire pointer
 * advances identically in both directions. The partial readers stop at the first value not wholly
 * present.
 */
#include "transfer/MappaFilo.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/Bytes.h"

namespace talven {

namespace {

struct Larghezze {
    int immagine;
    int filo;
};

// Image and wire widths differ only for w32, which takes four image bytes but two wire bytes.
Larghezze larghezze(TipoCampo t) {
    switch (t) {
        case TipoCampo::U8:
            return {1, 1};
        case TipoCampo::U16:
        case TipoCampo::U16LE:
            return {2, 2};
        case TipoCampo::U32:
        case TipoCampo::U32LE:
            return {4, 4};
        case TipoCampo::U32SuU16:
            return {4, 2};
    }
    // Reached only for a value outside the enumeration, which is treated as one byte.
    return {1, 1};
}

std::string_view senzaSpazi(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

uint32_t numero(std::string_view s, std::string_view voce) {
    uint32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Rejects trailing characters, an empty text and values beyond uint32_t, so "3x" or "*u8"
    // fails the table check.
    verificaTabella(ec == std::errc() && p == s.data() + s.size(), voce);
    return v;
}

TipoCampo tipo(std::string_view s) {
    if (s == "u8") return TipoCampo::U8;
    if (s == "u16") return TipoCampo::U16;
    if (s == "u32") return TipoCampo::U32;
    if (s == "w32") return TipoCampo::U32SuU16;
    if (s == "l16") return TipoCampo::U16LE;
    if (s == "l32") return TipoCampo::U32LE;
    // Throws for an unknown type name; the return after it is never reached.
    verificaTabella(false, s);
    return TipoCampo::U8;
}

}  // namespace

void verificaTabella(bool condizione, std::string_view cosa) {
    if (!condizione) throw std::logic_error("wire map table: " + std::string(cosa));
}

Tracciato::Tracciato(std::string_view testo) {
    size_t posizione = 0;
    while (!testo.empty()) {
        size_t virgola = testo.find(',');
        std::string_view voce = senzaSpazi(testo.substr(0, virgola));
        // A trailing comma leaves an empty remainder and ends the loop, while an empty field
        // between two commas fails the check below.
        testo = virgola == std::string_view::npos ? std::string_view{} : testo.substr(virgola + 1);
        verificaTabella(!voce.empty(), "empty field");

        uint32_t conteggio = 1;
        // The count prefix is split off before the offset suffix, so "13*u16@40" reads as 13 u16
        // values at image offset 40.
        if (size_t stella = voce.find('*'); stella != std::string_view::npos) {
            conteggio = numero(senzaSpazi(voce.substr(0, stella)), voce);
            voce = senzaSpazi(voce.substr(stella + 1));
        }
        std::optional<uint32_t> at;
        if (size_t chiocciola = voce.find('@'); chiocciola != std::string_view::npos) {
            at = numero(senzaSpazi(voce.substr(chiocciola + 1)), voce);
            voce = senzaSpazi(voce.substr(0, chiocciola));
        }
        TipoCampo t = tipo(voce);
        Larghezze l = larghezze(t);
        if (at) {
            // An explicit offset may leave a gap but never go back, so fields stay in rising image
            // order.
            verificaTabella(*at >= posizione, "field placed over the previous one");
            posizione = *at;
        } else {
            // Rounds up to the field's image width: after "u8, u8" the position is 2, and a u32
            // then lands at 4.
            posizione = (posizione + l.immagine - 1) / l.immagine * l.immagine;
        }
        // "0*u8" is rejected here.
        verificaTabella(conteggio > 0, "zero count");
        campi_.push_back({uint32_t(posizione), conteggio, t});
        posizione += size_t(conteggio) * l.immagine;
        dimFilo_ += size_t(conteggio) * l.filo;
    }
    // For kTracciatoLinea the image extent is 84 but the wire size is 82. The difference is the
    // two padding bytes placed before the u32.
    estensione_ = posizione;
}

void Tracciato::versoFilo(const uint8_t* record, uint8_t* filo) const {
    for (const CampoFilo& c : campi_) {
        const uint8_t* p = record + c.offset;
        switch (c.tipo) {
            case TipoCampo::U8:
                std::copy(p, p + c.conteggio, filo);
                filo += c.conteggio;
                break;
            case TipoCampo::U16:
                for (uint32_t i = 0; i < c.conteggio; ++i, p += 2, filo += 2)
                    scriviBE16(filo, leggiLE16(p));
                break;
            case TipoCampo::U32:
                for (uint32_t i = 0; i < c.conteggio; ++i, p += 4, filo += 4)
                    scriviBE32(filo, leggiLE32(p));
                break;
            case TipoCampo::U32SuU16:
                for (uint32_t i = 0; i < c.conteggio; ++i, p += 4, filo += 2)
                    scriviBE16(filo, uint16_t(leggiLE32(p)));
                break;
            case TipoCampo::U16LE:
            case TipoCampo::U32LE: {
                // These types keep their byte order, so the whole run is one copy of count × width
                // bytes.
                size_t n = size_t(c.conteggio) * (c.tipo == TipoCampo::U16LE ? 2 : 4);
                std::copy(p, p + n, filo);
                filo += n;
                break;
            }
        }
    }
}

void Tracciato::daFilo(const uint8_t* filo, uint8_t* record) const {
    for (const CampoFilo& c : campi_) {
        uint8_t* p = record + c.offset;
        switch (c.tipo) {
            case TipoCampo::U8:
                std::copy(filo, filo + c.conteggio, p);
                filo += c.conteggio;
                break;
            case TipoCampo::U16:
                for (uint32_t i = 0; i < c.conteggio; ++i, p += 2, filo += 2)
                    scriviLE16(p, leggiBE16(filo));
                break;
            case TipoCampo::U32:
                for (uint32_t i = 0; i < c.conteggio; ++i, p += 4, filo += 4)
                    scriviLE32(p, leggiBE32(filo));
                break;
            case TipoCampo::U32SuU16:
                for (uint32_t i = 0; i < c.conteggio; ++i, p += 4, filo += 2)
                    scriviLE32(p, leggiBE16(filo));
                break;
            case TipoCampo::U16LE:
            case TipoCampo::U32LE: {
                size_t n = size_t(c.conteggio) * (c.tipo == TipoCampo::U16LE ? 2 : 4);
                std::copy(filo, filo + n, p);
                filo += n;
                break;
            }
        }
    }
}

void Tracciato::daFiloParziale(const uint8_t* filo, size_t disponibili, uint8_t* record) const {
    if (disponibili >= dimFilo_) return daFilo(filo, record);
    for (const CampoFilo& c : campi_) {
        Larghezze l = larghezze(c.tipo);
        // Counts this field's values whose wire bytes are all present. With 5 bytes left, a 13*u16
        // field stores 2 values, and the rest of the record stays as it was.
        uint32_t interi = uint32_t(std::min<size_t>(c.conteggio, disponibili / l.filo));
        if (interi == 0) return;
        Tracciato parte;
        // A one-field Tracciato reuses daFilo's conversion for the whole values only. Only campi_
        // is set, so its sizes stay zero.
        parte.campi_ = {{c.offset, interi, c.tipo}};
        parte.daFilo(filo, record);
        // A field cut short means every later field is incomplete too, since they follow it on the
        // wire.
        if (interi < c.conteggio) return;
        filo += size_t(interi) * l.filo;
        disponibili -= size_t(interi) * l.filo;
    }
}

MappaFilo::MappaFilo(std::vector<Regione> regioni) : regioni_(std::move(regioni)) {
    for (const Regione& r : regioni_) {
        // Unless there is a single record, the stride must cover the record's image extent, so
        // neighbouring records never overwrite each other.
        verificaTabella(r.numeroRecord == 1 || r.passo >= r.tracciato.estensioneImmagine(),
                        "records overlap in the image");
        dimFilo_ += r.dimensioneFilo();
        // The guard keeps numeroRecord - 1 from wrapping. Regione(100, 3, 90, kTracciatoLinea)
        // reaches 100 + 2*90 + 84 = 364 in the image and adds 3*82 = 246 wire bytes.
        if (r.numeroRecord > 0)
            estensione_ = std::max(
                estensione_, r.offsetRecord(r.numeroRecord - 1) + r.tracciato.estensioneImmagine());
    }
}

std::vector<uint8_t> MappaFilo::versoFilo(std::span<const uint8_t> blocco) const {
    std::vector<uint8_t> filo(dimFilo_);
    versoFilo(blocco, filo);
    return filo;
}

void MappaFilo::versoFilo(std::span<const uint8_t> blocco, std::span<uint8_t> filo) const {
    // Sizes are checked once per call, so the field walks below do no bounds checks of their own.
    if (blocco.size() < estensione_ || filo.size() < dimFilo_)
        throw std::logic_error("wire map: buffer smaller than its map");
    uint8_t* w = filo.data();
    for (const Regione& r : regioni_) {
        for (uint32_t i = 0; i < r.numeroRecord; ++i) {
            r.tracciato.versoFilo(blocco.data() + r.offsetRecord(i), w);
            // Records lie back to back on the wire whatever their image stride.
            w += r.tracciato.dimensioneFilo();
        }
    }
}

void MappaFilo::daFilo(std::span<const uint8_t> filo, std::span<uint8_t> blocco) const {
    if (blocco.size() < estensione_ || filo.size() < dimFilo_)
        throw std::logic_error("wire map: buffer smaller than its map");
    const uint8_t* w = filo.data();
    for (const Regione& r : regioni_) {
        for (uint32_t i = 0; i < r.numeroRecord; ++i) {
            r.tracciato.daFilo(w, blocco.data() + r.offsetRecord(i));
            w += r.tracciato.dimensioneFilo();
        }
    }
}

void MappaFilo::daFiloParziale(std::span<const uint8_t> filo, std::span<uint8_t> blocco) const {
    // Only the image must hold the whole map here; the wire side may be short.
    if (blocco.size() < estensione_) throw std::logic_error("wire map: block smaller than its map");
    const uint8_t* w = filo.data();
    // Wire bytes beyond the map's size are ignored.
    size_t resto = std::min(filo.size(), dimFilo_);
    for (const Regione& r : regioni_) {
        size_t dim = r.tracciato.dimensioneFilo();
        for (uint32_t i = 0; i < r.numeroRecord && resto > 0; ++i) {
            // Each record gets what remains of the wire bytes. A record cut short stores its whole
            // values, and resto then reaches zero, which ends the loops.
            r.tracciato.daFiloParziale(w, resto, blocco.data() + r.offsetRecord(i));
            size_t usati = std::min(resto, dim);
            w += usati;
            resto -= usati;
        }
    }
}

}  // namespace talven
