/*
 * Reads and writes the ".kv" configuration file: a fixed-size header of counts and flags, then a
 * body whose blocks, records and annotation texts depend on the panel model and file version. One
 * template walk per model drives four stream types: Lettore reads, Misura counts bytes, Scrittore
 * writes into a buffer of exactly that size, and Elenco lists the blocks touched, so every
 * operation follows the same file order. Loading walks the file twice, first with no document to
 * check it whole and learn its length, then into the document reset to factory state. Saving
 * writes the newest version of the document's model.
 */
#include "model/FileKv.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "common/AtomicFile.h"
#include "common/Bytes.h"
#include "model/DisposizioneKv.h"
#include "text/Cp1252.h"

namespace talven {

namespace {

// The header as words, before the document members are taken from it.
struct Intestazione {
    uint16_t versioneFile = 0;
    uint32_t codiceFile = 0;
    uint16_t numEspansioniInput = 0;
    uint16_t numEspansioniOutput = 0;
    uint16_t numTerminali = 0;
    uint16_t presenzaTelmod = 0;  // Korval files: 0
    uint16_t presenzaComunicatore = 0;
    uint16_t tipoCentrale = 0;  // 2 = Korval body, anything else Vestra
    uint16_t versioneLite = 0;
    uint16_t numSirene = 0;
    uint16_t numModuliArc = 0;
    uint16_t flagRadio = 0;
    uint16_t flagOrizzonte = 0;

    bool korval() const { return tipoCentrale == kCentraleKorval; }
};

// Annotation strings: a length in one, three or seven bytes, then the characters.
constexpr uint8_t kLunghezzaLunga = 255;
// After a 255 length byte, a word of 0xFFFE marks UTF-16 text and 0xFFFF announces a 32-bit
// length; any smaller word is the length itself.
constexpr uint16_t kMarcaUnicode = 0xFFFE;
constexpr uint16_t kLunghezza32 = 0xFFFF;

// UTF-16 code units to Windows-1252 bytes; what the code page cannot hold becomes "?".
std::string daUtf16(const uint8_t* p, size_t unita) {
    // Builds UTF-8 and converts it to Windows-1252 in one step at the end; a surrogate pair or a
    // lone surrogate becomes a single "?".
    std::string utf8;
    for (size_t i = 0; i < unita; ++i) {
        char32_t c = leggiLE16(p + 2 * i);
        // A high surrogate followed by a low one is one character above U+FFFF: both units are
        // consumed together.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < unita) {
            char32_t basso = leggiLE16(p + 2 * (i + 1));
            if (basso >= 0xDC00 && basso <= 0xDFFF) {
                ++i;
                utf8 += '?';  // outside the code page in any case
                continue;
            }
        }
        if (c >= 0xD800 && c <= 0xDFFF) {
            utf8 += '?';
        } else if (c < 0x80) {
            utf8 += char(c);
        } else if (c < 0x800) {
            // Two-byte form for U+0080 to U+07FF; e.g. U+00E8 gives 0xC3 0xA8.
            utf8 += char(0xC0 | (c >> 6));
            utf8 += char(0x80 | (c & 0x3F));
        } else {
            utf8 += char(0xE0 | (c >> 12));
            utf8 += char(0x80 | ((c >> 6) & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        }
    }
    return utf8ToCp1252(utf8);
}

// Walks a file image. Every read past the end stops the walk for good; a null destination only
// skips, so the same walk first checks a file without touching any document.
class Lettore {
  public:
    explicit Lettore(std::span<const uint8_t> dati) : dati_(dati) {}

    bool ok() const { return ok_; }
    // Where the walk got to; after a walk cut short by the end of the bytes, the length it would
    // have needed to go on (0 when it stopped for another reason).
    size_t posizione() const { return pos_; }
    uint64_t richiesti() const { return richiesti_; }

    void byte(uint8_t* destinazione, size_t n) {
        // Once ok_ is false, disponibili fails every later call, so nothing more is copied or
        // skipped.
        if (!disponibili(n)) return;
        if (destinazione) std::memcpy(destinazione, dati_.data() + pos_, n);
        pos_ += n;
    }
    void salta(size_t n) { byte(nullptr, n); }
    void blocco(uint8_t* base, const Disposizione& d) {
        // Skipping d.totale, the sum of the intervals, advances the checking walk exactly as far
        // as the loading walk.
        if (!base) return salta(d.totale);
        for (const auto& i : d) byte(base + i.inizio, i.lunghezza);
    }
    uint8_t u8() {
        // A failed read leaves the zero, so the numeric reads return 0 after the end.
        uint8_t b[1] = {0};
        byte(b, 1);
        return b[0];
    }
    uint16_t u16() {
        uint8_t b[2] = {0, 0};
        byte(b, 2);
        return leggiLE16(b);
    }
    uint32_t u32() {
        uint8_t b[4] = {0, 0, 0, 0};
        byte(b, 4);
        return leggiLE32(b);
    }

    void testo(std::string* destinazione) {
        // Short single-byte texts, nearly all of them, take the direct way.
        const size_t resto = dati_.size() - pos_;
        const uint8_t* p = dati_.data() + pos_;
        if (ok_ && resto > 0 && p[0] < kLunghezzaLunga) {
            // A one-byte length n needs n + 1 bytes. Example: with 5 bytes left a length of 4
            // fits, a length of 5 fails and asks for pos_ + 6.
            if (size_t(p[0]) >= resto) {
                ok_ = false;
                richiesti_ = pos_ + 1 + size_t(p[0]);
                return;
            }
            if (destinazione) destinazione->assign(reinterpret_cast<const char*>(p + 1), p[0]);
            pos_ += 1 + size_t(p[0]);
            return;
        }
        bool unicode = false;
        // Lengths of 255 and more, and UTF-16 texts, go through the general prefix parser.
        uint64_t lunghezza = lunghezzaTesto(true, unicode);
        if (!ok_) return;
        // A UTF-16 length counts 16-bit units, two bytes each.
        uint64_t byteTesto = unicode ? 2 * lunghezza : lunghezza;
        if (!disponibili(byteTesto)) return;
        p = dati_.data() + pos_;
        if (destinazione)
            *destinazione = unicode
                                ? daUtf16(p, size_t(lunghezza))
                                : std::string(reinterpret_cast<const char*>(p), size_t(lunghezza));
        pos_ += size_t(byteTesto);
    }

  private:
    bool disponibili(uint64_t n) {
        // Compares against what is left instead of adding n to pos_. Records pos_ + n as the
        // length the walk needed; only the first failure is kept, since ok_ then stays false.
        if (ok_ && n > dati_.size() - pos_) {
            ok_ = false;
            richiesti_ = pos_ + n;
        }
        return ok_;
    }

    uint64_t lunghezzaTesto(bool ammettiUnicode, bool& unicode) {
        uint8_t b = u8();
        if (b < kLunghezzaLunga) return b;
        uint16_t w = u16();
        if (w == kMarcaUnicode) {
            // A second length follows in the same encoding, counting 16-bit characters.
            if (!ammettiUnicode) {
                ok_ = false;
                return 0;
            }
            unicode = true;
            // The length after the mark is parsed once more, with the mark now refused.
            return lunghezzaTesto(false, unicode);
        }
        if (w < kLunghezza32) return w;
        return u32();
    }

    std::span<const uint8_t> dati_;
    size_t pos_ = 0;
    uint64_t richiesti_ = 0;
    bool ok_ = true;
};

// The length prefix of a text of n characters.
size_t lunghezzaPrefisso(size_t n) {
    // Example: 300 characters need 3 prefix bytes (255 and a word), 70000 need 7. A length of
    // exactly 0xFFFE also takes 7, so its word is never read as the Unicode mark.
    return n < kLunghezzaLunga ? 1 : n < kMarcaUnicode ? 3 : 7;
}

// Counts the bytes a walk writes, so that the writer takes its buffer in one piece.
class Misura {
  public:
    // Scrittore fills a buffer of exactly this size, so each method here must add what its
    // Scrittore counterpart writes.
    size_t n = 0;
    void byte(const uint8_t*, size_t k) { n += k; }
    void salta(size_t k) { n += k; }
    void blocco(const uint8_t*, const Disposizione& d) { n += d.totale; }
    void u16(uint16_t) { n += 2; }
    void u32(uint32_t) { n += 4; }
    void testo(const std::string* s) { n += lunghezzaPrefisso(s->size()) + s->size(); }
};

// Writes into a buffer of the size Misura found.
class Scrittore {
  public:
    explicit Scrittore(size_t dimensione) : dati(dimensione) {}
    std::vector<uint8_t> dati;

    void byte(const uint8_t* p, size_t n) {
        if (n) std::memcpy(dati.data() + pos_, p, n);
        pos_ += n;
    }
    void salta(size_t n) {
        // Header padding is written as zeros.
        std::memset(dati.data() + pos_, 0, n);
        pos_ += n;
    }
    void blocco(const uint8_t* base, const Disposizione& d) {
        for (const auto& i : d) byte(base + i.inizio, i.lunghezza);
    }
    void u16(uint16_t v) {
        uint8_t b[2];
        scriviLE16(b, v);
        byte(b, 2);
    }
    void u32(uint32_t v) {
        uint8_t b[4];
        scriviLE32(b, v);
        byte(b, 4);
    }
    void testo(const std::string* s) {
        size_t n = s->size();
        // The writer always stores single-byte texts, never the UTF-16 form.
        if (n < kLunghezzaLunga) {
            const uint8_t b = uint8_t(n);
            byte(&b, 1);
        } else {
            const uint8_t b = kLunghezzaLunga;
            byte(&b, 1);
            // Below 0xFFFE the word is the length; 0xFFFE itself and above go as 0xFFFF plus a
            // 32-bit length, matching lunghezzaPrefisso.
            if (n < kMarcaUnicode) {
                u16(uint16_t(n));
            } else {
                u16(kLunghezza32);
                u32(uint32_t(n));
            }
        }
        byte(reinterpret_cast<const uint8_t*>(s->data()), n);
    }

  private:
    size_t pos_ = 0;
};

// Block pointers of a document that may be absent (the checking walk).
template <class Doc, class B>
auto dati(Doc* doc, B DocumentoTalven::*blocco) {
    // With no document (the checking walk) these give null pointers, which Lettore skips by
    // length; Doc is const for the writing walks.
    return doc ? (doc->*blocco).dati() : nullptr;
}
template <class Doc, class T>
auto dati(Doc* doc, T DocumentoTalven::*tabella, size_t i) {
    return doc ? (doc->*tabella)[i].dati() : nullptr;
}
template <class Doc, class L>
auto nota(Doc* doc, L Annotazioni::*lista, size_t i) {
    return doc ? &(doc->annotazioni.*lista)[i] : nullptr;
}
template <class Flusso, class Doc, class L>
void note(Flusso& f, Doc* doc, L Annotazioni::*lista) {
    // Walks every note of the list, e.g. all 32 terminal notes whatever numTerminali says.
    for (size_t i = 0; i < std::tuple_size_v<L>; ++i) f.testo(nota(doc, lista, i));
}

// The Korval body, in file order. The same walk reads (Lettore) and writes (Scrittore).
template <class Flusso, class Doc>
void corpoKorval(Flusso& f, Doc* doc, const Intestazione& h) {
    using D = DocumentoTalven;
    using A = Annotazioni;
    const uint16_t v = h.versioneFile;
    f.blocco(dati(doc, &D::progKorval), disposizioneProgKorval());
    // A nonzero word stores the radio block; Korval files written here always set it.
    if (h.flagRadio != 0) f.blocco(dati(doc, &D::radioVolan), disposizioneRadioVolan());
    for (size_t i = 0; i < h.numEspansioniInput; ++i)
        f.blocco(dati(doc, &D::espansioniInputKorval, i), disposizioneEspansioneInputKorval());
    for (size_t i = 0; i < h.numEspansioniOutput; ++i)
        f.blocco(dati(doc, &D::espansioniOutputKorval, i), disposizioneEspansioneOutput());
    for (size_t i = 0; i < h.numTerminali; ++i)
        f.blocco(dati(doc, &D::terminali, i), disposizioneTerminale());
    // Only the low byte of the presence word counts, matching how leggiKv stores it in the
    // document.
    if (uint8_t(h.presenzaComunicatore) != 0)
        f.blocco(dati(doc, &D::comunicatore), disposizioneComunicatore());
    // Notes are stored from version 101, sirens and their notes from 102, terminal extensions from
    // 103 and Arc modules from 104.
    if (v >= 101) {
        note(f, doc, &A::noteTerminali);
        note(f, doc, &A::noteEspansioniInput);
        note(f, doc, &A::noteEspansioniOutput);
        note(f, doc, &A::noteUtentiComunicatore);
        note(f, doc, &A::noteUsciteEspansioniOutput);
        note(f, doc, &A::noteUsciteEspansioniInput);
        note(f, doc, &A::noteUsciteKorval);
        note(f, doc, &A::noteSistema);
    }
    if (v >= 102) {
        for (size_t i = 0; i < h.numSirene; ++i)
            f.blocco(dati(doc, &D::sirene, i), disposizioneSirena());
        note(f, doc, &A::noteSirene);
    }
    // Each terminal record is walked a second time with the extension layout, for its bytes
    // 36-131.
    if (v >= 103)
        for (size_t i = 0; i < h.numTerminali; ++i)
            f.blocco(dati(doc, &D::terminali, i), disposizioneEstensioneTerminale());
    if (v >= 104) {
        for (size_t i = 0; i < h.numModuliArc; ++i)
            f.blocco(dati(doc, &D::moduliArc, i), disposizioneModuloArc());
        note(f, doc, &A::noteModuliArc);
    }
    // All kMaxTerminaliOrizzonte records, not a count from the header.
    if (h.flagOrizzonte != 0)
        for (size_t i = 0; i < kMaxTerminaliOrizzonte; ++i)
            f.blocco(dati(doc, &D::terminaliOrizzonte, i), disposizioneTerminaleOrizzonte());
}

template <class Flusso, class Doc>
void corpoVestra(Flusso& f, Doc* doc, const Intestazione& h) {
    using D = DocumentoTalven;
    const uint16_t v = h.versioneFile;
    // The ProgVestra layout itself depends on the version; see disposizioneProgVestra.
    f.blocco(dati(doc, &D::progVestra), disposizioneProgVestra(v));
    // Version 1 files hold extra bytes after the main image that have no place in the document.
    if (v == 1) f.salta(kSaltoProgVestraVersione1);
    for (size_t i = 0; i < h.numEspansioniInput; ++i) {
        f.blocco(dati(doc, &D::espansioniInputVestra, i), disposizioneEspansioneInputVestra(v));
        // Up to version 12 each input expansion takes 1434 + 614 = 2048 bytes in the file.
        if (v <= kUltimaVersioneConSaltoEspansione) f.salta(kSaltoEspansioneInputFinoA12);
    }
    for (size_t i = 0; i < h.numEspansioniOutput; ++i)
        f.blocco(dati(doc, &D::espansioniOutputVestra, i), disposizioneEspansioneOutput());
    // Telmod is stored only from version 30, whatever the presence word says.
    if (uint8_t(h.presenzaTelmod) != 0 && v >= kVersioneTelmod)
        f.blocco(dati(doc, &D::progTelmod), disposizioneProgTelmod());
    for (size_t i = 0; i < h.numTerminali; ++i)
        f.blocco(dati(doc, &D::terminali, i), disposizioneTerminale());
    if (uint8_t(h.presenzaComunicatore) != 0 && v >= kVersioneComunicatoreVestra)
        f.blocco(dati(doc, &D::comunicatore), disposizioneComunicatore());
}

template <class Flusso, class Doc>
void corpo(Flusso& f, Doc* doc, const Intestazione& h) {
    if (h.korval())
        corpoKorval(f, doc, h);
    else
        corpoVestra(f, doc, h);
}

Intestazione leggiIntestazione(Lettore& l) {
    Intestazione h;
    // 2 + 4 + 11 × 2 = 28 bytes are read as fields; the rest of the header is skipped.
    h.versioneFile = l.u16();
    h.codiceFile = l.u32();
    h.numEspansioniInput = l.u16();
    h.numEspansioniOutput = l.u16();
    h.numTerminali = l.u16();
    h.presenzaTelmod = l.u16();
    h.presenzaComunicatore = l.u16();
    h.tipoCentrale = l.u16();
    h.versioneLite = l.u16();
    h.numSirene = l.u16();
    h.numModuliArc = l.u16();
    h.flagRadio = l.u16();
    h.flagOrizzonte = l.u16();
    l.salta(kDimIntestazioneKv - 28);
    return h;
}

struct Limite {
    // Pointer to the header's count word, so one loop checks every table.
    uint16_t Intestazione::*conteggio;
    const char* nome;
    size_t korval;  // 0: the Korval file does not hold this table
    size_t vestra;
};
constexpr Limite kLimiti[] = {
    {&Intestazione::numEspansioniInput, "espansioni input", kMaxEspansioniKorval,
     kMaxEspansioniVestra},
    {&Intestazione::numEspansioniOutput, "espansioni output", kMaxEspansioniKorval,
     kMaxEspansioniVestra},
    {&Intestazione::numTerminali, "terminali", kMaxTerminali, kMaxTerminali},
    {&Intestazione::numSirene, "sirene", kMaxSirene, 0},
    {&Intestazione::numModuliArc, "moduli Arc", kMaxModuliArc, 0},
};

// A count above its table's capacity means a damaged file: the message names both.
bool verificaConteggi(const Intestazione& h, std::string& errore) {
    for (const auto& l : kLimiti) {
        // For a Vestra file the siren and Arc module words have limit 0 and are not checked, since
        // corpoVestra never reads those tables.
        size_t limite = h.korval() ? l.korval : l.vestra;
        if (limite == 0) continue;  // the other model's table: not read from this file
        if (h.*l.conteggio > limite) {
            errore = "File danneggiato: " + std::to_string(h.*l.conteggio) + " " + l.nome +
                     ", oltre il limite di " + std::to_string(limite) + ".";
            return false;
        }
    }
    return true;
}

// The checking walk: the header, the counts, then the whole body without a document. Leaves the
// message in `errore` when the file cannot be loaded.
Intestazione verificaKv(Lettore& l, std::string& errore) {
    errore.clear();
    const Intestazione h = leggiIntestazione(l);
    // The body is walked only when the header was read whole and the counts fit. The cast gives
    // the template a typed null document, so blocks are skipped rather than copied.
    if (l.ok() && verificaConteggi(h, errore)) corpo(l, static_cast<DocumentoTalven*>(nullptr), h);
    // Running out of bytes or a refused text prefix leaves no message of its own, so the general
    // one is used.
    if (errore.empty() && !l.ok()) errore = kMsgFormatoImprevisto;
    return h;
}

}  // namespace

bool leggiKv(std::span<const uint8_t> dati, DocumentoTalven& doc, std::string& errore,
             InfoFileKv* info) {
    // First walk: check the whole file without touching the document.
    Lettore verifica(dati);
    const Intestazione h = verificaKv(verifica, errore);
    if (!errore.empty()) return false;

    // Second walk: the file is whole, so loading cannot stop half-way.
    doc.ripristina();
    doc.codiceFile = h.codiceFile;
    doc.numEspansioniInput = h.numEspansioniInput;
    doc.numEspansioniOutput = h.numEspansioniOutput;
    doc.numTerminali = h.numTerminali;
    doc.presenzaComunicatore = uint8_t(h.presenzaComunicatore);
    if (h.korval()) {
        doc.tipoCentrale = kCentraleKorval;
        doc.versioneLite = h.versioneLite;
        doc.numSirene = h.numSirene;
        doc.numModuliArc = h.numModuliArc;
    } else {
        // Whatever the word said, the body was read as Vestra: keep the document Vestra so a
        // later save does not write it as Korval and drop what was read.
        doc.tipoCentrale = kCentraleVestra;
        doc.presenzaTelmod = uint8_t(h.presenzaTelmod);
    }
    // A fresh Lettore starts again at byte 0; the header is read once more only to get past it.
    Lettore lettore(dati);
    leggiIntestazione(lettore);
    corpo(lettore, &doc, h);
    // Both walks follow the same header over the same bytes, so a failure here can only come from
    // the walks themselves differing.
    if (!lettore.ok()) throw std::logic_error(".kv reader: second walk disagrees with the first");
    if (info) *info = {h.versioneFile, h.korval(), h.flagRadio, h.flagOrizzonte};
    return true;
}

namespace {

// The header a file of `doc` gets: the newest version of its model, no count beyond its table.
Intestazione intestazioneDi(const DocumentoTalven& doc) {
    // Counts are cut to the table capacity, so the file written never fails verificaConteggi when
    // read back.
    auto entro = [](uint16_t n, size_t limite) { return uint16_t(std::min<size_t>(n, limite)); };
    Intestazione h;
    h.codiceFile = doc.codiceFile;
    h.presenzaComunicatore = doc.presenzaComunicatore;
    h.numTerminali = entro(doc.numTerminali, kMaxTerminali);
    if (doc.eKorval()) {
        h.versioneFile = kVersioneKorval;
        h.numEspansioniInput = entro(doc.numEspansioniInput, kMaxEspansioniKorval);
        h.numEspansioniOutput = entro(doc.numEspansioniOutput, kMaxEspansioniKorval);
        h.tipoCentrale = kCentraleKorval;
        h.versioneLite = uint16_t(doc.versioneLite);
        h.numSirene = entro(doc.numSirene, kMaxSirene);
        h.numModuliArc = entro(doc.numModuliArc, kMaxModuliArc);
        // Korval files are always written with the radio block and every Orizzonte terminal.
        h.flagRadio = 1;
        h.flagOrizzonte = 1;
    } else {
        h.versioneFile = kVersioneVestra;
        h.numEspansioniInput = entro(doc.numEspansioniInput, kMaxEspansioniVestra);
        h.numEspansioniOutput = entro(doc.numEspansioniOutput, kMaxEspansioniVestra);
        h.presenzaTelmod = doc.presenzaTelmod;
        h.tipoCentrale = kCentraleVestra;
    }
    return h;
}

// Lists the blocks a walk writes, each once (a Korval terminal's record comes twice: its
// record, then its extension).
class Elenco {
  public:
    std::vector<const uint8_t*> blocchi;
    void byte(const uint8_t*, size_t) {}
    void salta(size_t) {}
    void blocco(const uint8_t* base, const Disposizione&) {
        // A linear search keeps the file order and drops a terminal record's second appearance.
        if (std::find(blocchi.begin(), blocchi.end(), base) == blocchi.end())
            blocchi.push_back(base);
    }
    void u16(uint16_t) {}
    void u32(uint32_t) {}
    void testo(const std::string*) {}
};

// The block or record of `doc` that begins at `base`.
BloccoSalvato bloccoDi(const DocumentoTalven& doc, const uint8_t* base) {
    const auto indirizzo = reinterpret_cast<uintptr_t>(base);
    std::optional<BloccoSalvato> r;
    auto tabella = [&](const auto& t, const char* nome) {
        const auto inizio = reinterpret_cast<uintptr_t>(t[0].dati());
        const size_t passo = std::decay_t<decltype(t)>::kDimensioneRecord;
        // The first table whose records contain the address wins; the index is the offset divided
        // by the record size, e.g. an address 2 records past the start gives index 2.
        if (!r && indirizzo >= inizio && indirizzo < inizio + passo * t.capacita())
            r = BloccoSalvato{base, nome, (indirizzo - inizio) / passo, true};
    };
    tabella(doc.espansioniInputKorval, "EspansioneInput");
    tabella(doc.espansioniInputVestra, "EspansioneInput");
    tabella(doc.espansioniOutputKorval, "EspansioneOutput");
    tabella(doc.espansioniOutputVestra, "EspansioneOutput");
    tabella(doc.terminali, "Terminale");
    tabella(doc.sirene, "Sirena");
    tabella(doc.moduliArc, "ModuloArc");
    tabella(doc.terminaliOrizzonte, "TerminaleOrizzonte");
    if (r) return *r;
    for (auto [blocco, nome] : {std::pair{doc.progKorval.dati(), "ProgKorval"},
                                {doc.progVestra.dati(), "ProgVestra"},
                                {doc.radioVolan.dati(), "RadioVolan"},
                                {doc.progTelmod.dati(), "ProgTelmod"}})
        if (base == blocco) return {base, nome, 0, false};
    // The communicator is the only block left that the walks pass here.
    return {base, "Comunicatore", 0, false};
}

}  // namespace

std::vector<BloccoSalvato> blocchiSalvati(const DocumentoTalven& doc) {
    Elenco e;
    // The same walk a save would do, with the header the save would write, lists the blocks in
    // file order.
    corpo(e, &doc, intestazioneDi(doc));
    std::vector<BloccoSalvato> r;
    for (const uint8_t* base : e.blocchi) r.push_back(bloccoDi(doc, base));
    return r;
}

std::vector<uint8_t> scriviKv(const DocumentoTalven& doc) {
    const Intestazione h = intestazioneDi(doc);

    // The header and the body, written by the same walk after it was measured.
    auto scrivi = [&](auto& f) {
        // Same field order as leggiIntestazione.
        f.u16(h.versioneFile);
        f.u32(h.codiceFile);
        for (uint16_t w : {h.numEspansioniInput, h.numEspansioniOutput, h.numTerminali,
                           h.presenzaTelmod, h.presenzaComunicatore, h.tipoCentrale, h.versioneLite,
                           h.numSirene, h.numModuliArc, h.flagRadio, h.flagOrizzonte})
            f.u16(w);
        f.salta(kDimIntestazioneKv - 28);
        corpo(f, &doc, h);
    };
    // First pass measures, second pass writes into a buffer of that exact size.
    Misura m;
    scrivi(m);
    Scrittore s(m.n);
    scrivi(s);
    return std::move(s.dati);
}

size_t byteNecessariKv(std::span<const uint8_t> dati) {
    Lettore l(dati);
    std::string errore;
    verificaKv(l, errore);
    // A file that checks whole gives where the walk ended; otherwise the bytes it would have
    // needed, which is 0 when the walk stopped for another reason, such as a count over its limit.
    return errore.empty() ? l.posizione() : size_t(l.richiesti());
}

bool caricaKv(const std::string& percorso, DocumentoTalven& doc, std::string& errore,
              InfoFileKv* info) {
    std::vector<uint8_t> dati;
    const EsitoLettura esito = leggiDocumento(percorso, dati, byteNecessariKv);
    // byteLetti is reported even when loading fails.
    if (info) info->byteLetti = dati.size();
    if (esito == EsitoLettura::NonApribile) {
        errore = kMsgImpossibileAprire;
        return false;
    }
    if (esito == EsitoLettura::ErroreLettura) {
        errore = kMsgErroreLettura;
        // The message's %1 becomes the path.
        errore.replace(errore.find("%1"), 2, percorso);
        return false;
    }
    InfoFileKv letto;
    if (!leggiKv(dati, doc, errore, &letto)) return false;
    // leggiKv does not fill byteLetti, so it is set here before the whole record is copied out.
    letto.byteLetti = dati.size();
    if (info) *info = letto;
    return true;
}

bool apriDocumento(const std::string& percorso, DocumentoTalven& doc, UserChannel& canale,
                   InfoFileKv* info) {
    std::string errore;
    if (!caricaKv(percorso, doc, errore, info)) {
        // Any load failure is shown to the user with the message caricaKv left.
        canale.messaggio(kTitoloImpossibileProseguire, errore, Icona::Errore);
        return false;
    }
    return true;
}

bool salvaDocumento(const std::string& percorso, const DocumentoTalven& doc, UserChannel& canale) {
    std::string motivo;
    // The whole file is built in memory before writing; a failure shows the reason
    // scriviFileAtomico gave.
    if (!scriviFileAtomico(percorso, scriviKv(doc), Accesso::ComeEra, &motivo)) {
        canale.messaggio(kTitoloImpossibileProseguire, conMotivo(kMsgImpossibileSalvare, motivo),
                         Icona::Errore);
        return false;
    }
    return true;
}

}  // namespace talven
