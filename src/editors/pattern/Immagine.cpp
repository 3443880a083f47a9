/*
 * Resolves each area of a document's image to a byte span and reads, writes or copies fields
 * there. A block comes from a span set by conBlocco if there is one, otherwise from the document
 * member for that area, at the record chosen with conRecord. Principale stands for ProgVestra or
 * ProgKorval according to the panel. Every field access first checks its bounds with contiene,
 * then decodes a nibble, a bit-table bit or a word by byte order and mask. Area::Documento with no
 * span set is served by laying the document's members into a temporary byte array, using a second
 * image on it and, for writes, taking them back.
 */
#include "editors/pattern/Immagine.h"

#include <bit>
#include <stdexcept>

#include "common/Bytes.h"
#include "model/DocumentoTalven.h"
#include "model/MembriDocumento.h"
#include "text/ArrayBit.h"

namespace talven::editors {

// Other areas come back unchanged, so callers can resolve any area without checking it first.
Area areaEffettiva(Area a, bool vestra) {
    if (a != Area::Principale) return a;
    return vestra ? Area::ProgVestra : Area::ProgKorval;
}

Pannello pannelloDi(const DocumentoTalven& doc) {
    return {doc.eVestra(), doc.eKorvalLite()};
}

Immagine::Immagine(DocumentoTalven& doc) : pannello_(pannelloDi(doc)), doc_(&doc) {}

Immagine& Immagine::conRecord(Area a, int indice) {
    record_[size_t(a)] = indice;
    return *this;
}

// The span is stored under the resolved area, so a span set for Principale is the one that later
// reads of ProgVestra or ProgKorval get.
Immagine& Immagine::conBlocco(Area a, std::span<uint8_t> blocco) {
    blocchi_[size_t(areaEffettiva(a, pannello_.vestra))] = blocco;
    return *this;
}

namespace {
template <typename T>
std::span<uint8_t> bytesDelRecord(T& tabella, int indice) {
    // A negative or out-of-range record gives an empty span, which contiene treats as containing
    // nothing, so accesses throw instead of reading past the table.
    if (indice < 0 || size_t(indice) >= tabella.capacita()) return {};
    return tabella[size_t(indice)].byte;
}
}  // namespace

std::span<uint8_t> Immagine::blocco(Area a) const {
    a = areaEffettiva(a, pannello_.vestra);
    // A span set with conBlocco takes precedence; an image built without a document can only
    // return such spans, and gets an empty one for any other area.
    if (!blocchi_[size_t(a)].empty() || !doc_) return blocchi_[size_t(a)];
    DocumentoTalven& d = *doc_;
    int r = record_[size_t(a)];
    bool v = pannello_.vestra;
    switch (a) {
        case Area::Principale:
        case Area::ProgKorval:
            return d.progKorval.byte;
        case Area::ProgVestra:
            return d.progVestra.byte;
        case Area::Comunicatore:
            return d.comunicatore.byte;
        case Area::RadioVolan:
            return d.radioVolan.byte;
        case Area::ProgTelmod:
            return d.progTelmod.byte;
        case Area::EspansioneInput:
            return v ? bytesDelRecord(d.espansioniInputVestra, r)
                     : bytesDelRecord(d.espansioniInputKorval, r);
        case Area::EspansioneOutput:
            return v ? bytesDelRecord(d.espansioniOutputVestra, r)
                     : bytesDelRecord(d.espansioniOutputKorval, r);
        case Area::Terminale:
            return bytesDelRecord(d.terminali, r);
        case Area::Sirena:
            return bytesDelRecord(d.sirene, r);
        case Area::ModuloArc:
            return bytesDelRecord(d.moduliArc, r);
        case Area::TerminaleOrizzonte:
            return bytesDelRecord(d.terminaliOrizzonte, r);
        // The members are not held in one block of the document; suiMembri handles this area
        // instead.
        case Area::Documento:
            return {};
    }
    return {};
}

std::unique_ptr<Immagine> Immagine::copia() const {
    auto c = std::make_unique<Immagine>(pannello_);
    c->record_ = record_;
    for (size_t a = 0; a < kNumeroAree; ++a) {
        std::span<uint8_t> b = blocco(Area(a));
        // Principale is skipped because it resolves to a block already copied under its real area.
        // The copy has no document, so it sees only these owned copies.
        if (b.empty() || Area(a) == Area::Principale) continue;
        c->copie_.emplace_back(b.begin(), b.end());
        c->blocchi_[a] = c->copie_.back();
    }
    return c;
}

std::optional<Immagine> Immagine::suDocumento(DocumentoTalven& altro) const {
    const Pannello p = pannelloDi(altro);
    // Only an image that reads straight from its document, with no spans of its own, can move, and
    // only onto a document of the same panel. Otherwise the caller gets nullopt.
    if (!doc_ || !copie_.empty() || p.vestra != pannello_.vestra || p.lite != pannello_.lite)
        return std::nullopt;
    for (const std::span<uint8_t>& b : blocchi_)
        if (!b.empty()) return std::nullopt;
    Immagine r = *this;
    r.doc_ = &altro;
    return r;
}

void Immagine::copiaDa(const Immagine& da, const Posizione& p, int indice) const {
    // Word and byte fields are copied as raw bytes through a byte position with the same offset,
    // width and step; nibbles and bits go through leggi and scrivi so the neighbouring elements in
    // the same byte stay unchanged.
    if (p.forma == Forma::Parola || p.forma == Forma::Byte) {
        std::span<uint8_t> sorgente =
            da.byte(byteA(p.offset, p.larghezza, p.passo).in(p.area), indice);
        std::span<uint8_t> destinazione =
            byte(byteA(p.offset, p.larghezza, p.passo).in(p.area), indice);
        std::copy(sorgente.begin(), sorgente.end(), destinazione.begin());
        return;
    }
    scrivi(p, indice, da.leggi(p, indice));
}

namespace {
// A field of the document's members, which are no bytes of a block: each access lays them into
// bytes (model/MembriDocumento.h), works there and, for a write, takes them back.
bool suiMembri(const Immagine& img, const Posizione& p) {
    return p.area == Area::Documento && img.documento() && img.blocco(Area::Documento).empty();
}
}  // namespace

bool Immagine::contiene(const Posizione& p, int indice) const {
    if (suiMembri(*this, p)) {
        // A zero-filled array is enough here: only the size of the member block matters for the
        // bounds, not its contents.
        std::array<uint8_t, kDimMembri> b{};
        return Immagine(pannello_).conBlocco(Area::Documento, b).contiene(p, indice);
    }
    std::span<uint8_t> b = blocco(p.area);
    // The end is computed in 64 bits so that a large offset plus width cannot wrap around.
    uint64_t fine;
    switch (p.forma) {
        case Forma::Nibble:
            // Two nibbles share a byte, so element 5 at offset 10 needs 10 + 2 + 1 = 13 bytes. For
            // a bit table, element 9 at offset 4 needs 4 + 1 + 1 = 6 bytes.
            fine = uint64_t(p.offset) + p.elementoDi(indice) / 2 + 1;
            break;
        case Forma::BitTabella:
            fine = uint64_t(p.offset) + p.elementoDi(indice) / 8 + 1;
            break;
        default:
            fine = uint64_t(p.indirizzo(indice)) + p.larghezza;
            break;
    }
    return !b.empty() && fine <= b.size();
}

namespace {
void verifica(const Immagine& img, const Posizione& p, int indice) {
    if (!img.contiene(p, indice))
        throw std::out_of_range(std::string("field at ") + std::to_string(p.offset) + " of " +
                                nomeArea(p.area) + " outside its block");
}
}  // namespace

uint32_t Immagine::leggi(const Posizione& p, int indice) const {
    if (suiMembri(*this, p)) {
        std::array<uint8_t, kDimMembri> b{};
        membriInByte(*doc_, b);
        return Immagine(pannello_).conBlocco(Area::Documento, b).leggi(p, indice);
    }
    verifica(*this, p, indice);
    uint8_t* b = blocco(p.area).data();
    switch (p.forma) {
        case Forma::Nibble:
            return nibbleVale(b + p.offset, p.elementoDi(indice));
        case Forma::BitTabella:
            return bitVale(b + p.offset, p.elementoDi(indice)) ? 1 : 0;
        case Forma::Byte:
            throw std::logic_error("a byte field read as a number");
        case Forma::Parola:
            break;
    }
    const uint8_t* q = b + p.indirizzo(indice);
    int l = int(p.larghezza);
    uint32_t parola = p.ordine == Ordine::LittleEndian ? leggiLE(q, l) : leggiBE(q, l);
    // A zero mask means the whole word. For mask 0x0F0 the value is shifted down by 4, so word
    // 0x1234 reads as 3.
    if (!p.maschera) return parola;
    return (parola & p.maschera) >> std::countr_zero(p.maschera);
}

void Immagine::scrivi(const Posizione& p, int indice, uint32_t valore) const {
    if (suiMembri(*this, p)) {
        std::array<uint8_t, kDimMembri> b{};
        membriInByte(*doc_, b);
        Immagine(pannello_).conBlocco(Area::Documento, b).scrivi(p, indice, valore);
        // The write only reached the temporary array; this step puts it back into the document's
        // members.
        membriDaByte(b, *doc_);
        return;
    }
    verifica(*this, p, indice);
    uint8_t* b = blocco(p.area).data();
    switch (p.forma) {
        case Forma::Nibble:
            nibbleImposta(b + p.offset, p.elementoDi(indice), uint8_t(valore));
            return;
        case Forma::BitTabella:
            if (valore)
                bitImposta(b + p.offset, p.elementoDi(indice));
            else
                bitAzzera(b + p.offset, p.elementoDi(indice));
            return;
        case Forma::Byte:
            throw std::logic_error("a byte field written as a number");
        case Forma::Parola:
            break;
    }
    uint8_t* q = b + p.indirizzo(indice);
    int l = int(p.larghezza);
    uint32_t parola = valore;
    if (p.maschera) {
        uint32_t vecchia = p.ordine == Ordine::LittleEndian ? leggiLE(q, l) : leggiBE(q, l);
        // Bits outside the mask are kept, and value bits that do not fit the mask are dropped. For
        // example, old 0xFF with mask 0x30 and value 1 becomes 0xCF | 0x10 = 0xDF.
        parola = (vecchia & ~p.maschera) | ((valore << std::countr_zero(p.maschera)) & p.maschera);
    }
    if (p.ordine == Ordine::LittleEndian)
        scriviLE(q, l, parola);
    else
        scriviBE(q, l, parola);
}

std::span<uint8_t> Immagine::byte(const Posizione& p, int indice) const {
    if (suiMembri(*this, p)) throw std::logic_error("the document's members are numbers");
    verifica(*this, p, indice);
    // The returned view aliases the block, so writes through it change the document, or this
    // image's copies, directly.
    return blocco(p.area).subspan(p.indirizzo(indice), p.larghezza);
}

}  // namespace talven::editors
