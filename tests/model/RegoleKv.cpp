/*
 * Builds the file bytes a document should encode to, and the document a reader should return,
 * under the Korval and Vestra file rules. The salvato predicates pick which byte offsets of each
 * block a file holds, some depending on the file version. codificaKorval and codificaVestra write
 * a 52-byte header, then the selected bytes of each block in a fixed order, gated by counts,
 * presence flags and version. attesoKorval and attesoVestra start from documentoNuovo and copy
 * exactly those bytes, so every unsaved byte keeps its factory value; the two sides must keep the
 * same predicates and loops. documentoCasuale builds random input, and primaDifferenza reports the
 * first mismatch between two documents.
 */
#include "RegoleKv.h"

#include <memory>
#include <set>

namespace talven::test {

namespace {

// Byte `b` lies at bytes da..a of one of `n` records of `passo` bytes from `base`.
bool nelCampo(size_t b, size_t base, size_t passo, size_t n, size_t da, size_t a) {
    // The record's relative offset k is tested against da..a, both inclusive. For example, with
    // base 4084, step 84 and field 2..3, byte 4086 gives k = 2 and byte 4171 gives k = 3, both
    // inside the field.
    if (b < base || b >= base + passo * n) return false;
    size_t k = (b - base) % passo;
    return k >= da && k <= a;
}

// Writes the low byte first. Bits of v above 16 are dropped.
void u16(std::vector<uint8_t>& f, uint32_t v) {
    f.push_back(uint8_t(v));
    f.push_back(uint8_t(v >> 8));
}
// Writes the low word, then the high word, so 0x11223344 appends 44 33 22 11.
void u32(std::vector<uint8_t>& f, uint32_t v) {
    u16(f, v & 0xFFFF);
    u16(f, v >> 16);
}

template <size_t N, class P>
void aggiungi(std::vector<uint8_t>& f, const Blocco<N>& blocco, P salvato) {
    for (size_t b = 0; b < N; ++b)
        if (salvato(b)) f.push_back(blocco.byte[b]);
}
template <size_t N, class P>
void copia(Blocco<N>& verso, const Blocco<N>& da, P salvato) {
    for (size_t b = 0; b < N; ++b)
        if (salvato(b)) verso.byte[b] = da.byte[b];
}

// A note is written as its encoded length followed by its raw characters, with no terminator.
void nota(std::vector<uint8_t>& f, const std::string& s) {
    auto l = codificaLunghezza(s.size());
    f.insert(f.end(), l.begin(), l.end());
    f.insert(f.end(), s.begin(), s.end());
}

template <class L>
void note(std::vector<uint8_t>& f, const L& lista) {
    for (const auto& s : lista) nota(f, s);
}

// estensione selects bytes 36 and up, the part of a terminal record that codificaKorval writes
// separately from version 103 on.
const auto tutto = [](size_t) { return true; };
const auto estensione = [](size_t b) { return b >= 36; };

}  // namespace

// Left out are bytes 2..3 of each record in three tables, byte 105 of each thermostat, bytes
// 46..47 of each blind zone, and 20 single offsets. That is 32+200+100+8+8+20 = 368 bytes, so
// 16392 of the 16760 are saved.
bool salvatoProgKorval(size_t b) {
    if (nelCampo(b, 4084, 84, 16, 2, 3) || nelCampo(b, 7604, 8, 100, 2, 3) ||
        nelCampo(b, 8404, 8, 50, 2, 3))
        return false;
    if (nelCampo(b, 14078, 106, 8, 105, 105) || nelCampo(b, 15264, 52, 4, 46, 47)) return false;
    static const std::set<size_t> esclusi = {10937, 11258, 11259, 12583, 13423, 13454, 13455,
                                             13486, 13487, 13493, 13686, 13687, 13693, 14931,
                                             15229, 15257, 15262, 15263, 15527, 16759};
    return b < 16760 && !esclusi.count(b);
}

bool salvatoRadioVolan(size_t b) {
    // Everything from 12800 to the block end is saved. Below 12800, each 80-byte record keeps byte
    // 0 and bytes 4..77, which is 75 bytes. That gives 160*75 + 4384 = 16384 bytes in all.
    if (b >= 12800) return b < 17184;
    size_t k = b % 80;
    return k == 0 || (k >= 4 && k <= 77);
}

bool salvatoEspansioneInputKorval(size_t b) {
    // Bytes 2050 and 2051 and three single bytes are left out, so 2047 of the 2052 are saved.
    return b < 2050 && b != 1412 && b != 1502 && b != 1503;
}

bool salvatoTerminale(size_t b) {
    // Saves bytes 0..20, 22..28 and 32..35, which is 32 bytes. Byte 21, bytes 29..31 and
    // everything from 36 on are not covered here.
    return b <= 20 || (b >= 22 && b <= 28) || (b >= 32 && b <= 35);
}

bool salvatoComunicatore(size_t b) {
    // Byte 469 and byte 513 are left out, so 512 of the 514 are saved.
    return b < 513 && b != 469;
}

bool salvatoModuloArc(size_t b) {
    // 64 of the 68 bytes are saved.
    return b < 66 && b != 11 && b != 17;
}

// Up to 112569, every byte is saved except bytes 2..3 of each record in three tables. Past that,
// each tratto holds its bytes only from the given version on. For example, byte 118000 falls in
// {30, 117160, 118183}, so a version 21 file lacks it. Bytes between tratti, such as 117159 or
// 122414, are never saved.
bool salvatoProgVestra(size_t b, int v) {
    if (b <= 112569)
        return !(nelCampo(b, 80084, 84, 16, 2, 3) || nelCampo(b, 83604, 8, 400, 2, 3) ||
                 nelCampo(b, 86804, 8, 100, 2, 3));
    struct Tratto {
        int versione;
        size_t da, a;
    };
    static const Tratto tratti[] = {
        {2, 112572, 112843},  {21, 112844, 117157}, {30, 117158, 117158}, {30, 117160, 118183},
        {31, 118184, 118246}, {35, 118247, 118250}, {35, 118252, 121851}, {37, 121852, 122131},
        {50, 122132, 122413}, {51, 122416, 123699},
    };
    for (const auto& t : tratti)
        if (b >= t.da && b <= t.a) return v >= t.versione;
    return false;
}

bool salvatoEspansioneInputVestra(size_t b, int v) {
    // The first 1434 bytes are always saved and bytes 1434..1497 only from version 21 on. The rest
    // of the 2048 bytes are never saved.
    return b < 1434 || (v >= 21 && b < 1498);
}

std::vector<uint8_t> codificaLunghezza(size_t n) {
    // A length below 255 takes one byte, and 255..65533 take 255 followed by a 16-bit word. Larger
    // lengths take 255, then FFFF, then a 32-bit word. For example, 255 becomes FF FF 00, and
    // 65534 becomes FF FF FF FE FF 00 00.
    std::vector<uint8_t> f;
    if (n < 255) {
        f.push_back(uint8_t(n));
    } else if (n < 65534) {
        f.push_back(255);
        u16(f, uint32_t(n));
    } else {
        f.push_back(255);
        u16(f, 0xFFFF);
        u32(f, uint32_t(n));
    }
    return f;
}

// The header is a version word, the 32-bit file code and eleven words, 28 bytes in all. The fourth
// of those words is always 0, and the type word falls back to 2 when parolaTipo is 0.
std::vector<uint8_t> codificaKorval(const DocumentoTalven& d, const OpzioniFile& o) {
    const int v = o.versione;
    std::vector<uint8_t> f;
    u16(f, uint32_t(v));
    u32(f, d.codiceFile);
    for (uint32_t w :
         {uint32_t(d.numEspansioniInput), uint32_t(d.numEspansioniOutput), uint32_t(d.numTerminali),
          0u, uint32_t(d.presenzaComunicatore), uint32_t(o.parolaTipo ? o.parolaTipo : 2),
          d.versioneLite, uint32_t(d.numSirene), uint32_t(d.numModuliArc), uint32_t(o.flagRadio),
          uint32_t(o.flagOrizzonte)})
        u16(f, w);
    // Zero padding brings the header to 52 bytes, so block data always starts at offset 52.
    f.resize(52, 0);
    aggiungi(f, d.progKorval, salvatoProgKorval);
    if (o.flagRadio) aggiungi(f, d.radioVolan, salvatoRadioVolan);
    // Only records below each count are written. The reader has nothing for the rest, which
    // attesoKorval leaves at their factory values.
    for (size_t i = 0; i < d.numEspansioniInput; ++i)
        aggiungi(f, d.espansioniInputKorval[i], salvatoEspansioneInputKorval);
    for (size_t i = 0; i < d.numEspansioniOutput; ++i)
        aggiungi(f, d.espansioniOutputKorval[i], tutto);
    for (size_t i = 0; i < d.numTerminali; ++i) aggiungi(f, d.terminali[i], salvatoTerminale);
    if (d.presenzaComunicatore) aggiungi(f, d.comunicatore, salvatoComunicatore);
    const auto& a = d.annotazioni;
    // Each notes list is written whole, every entry, whatever the counts say.
    if (v >= 101) {
        note(f, a.noteTerminali);
        note(f, a.noteEspansioniInput);
        note(f, a.noteEspansioniOutput);
        note(f, a.noteUtentiComunicatore);
        note(f, a.noteUsciteEspansioniOutput);
        note(f, a.noteUsciteEspansioniInput);
        note(f, a.noteUsciteKorval);
        note(f, a.noteSistema);
    }
    if (v >= 102) {
        for (size_t i = 0; i < d.numSirene; ++i) aggiungi(f, d.sirene[i], tutto);
        note(f, a.noteSirene);
    }
    // For each terminal, this writes bytes 36..65, then byte 60 again, then bytes 66..131. That is
    // 30 + 1 + 66 = 97 bytes per terminal.
    if (v >= 103)
        for (size_t i = 0; i < d.numTerminali; ++i) {
            const auto& t = d.terminali[i].byte;
            f.insert(f.end(), t.begin() + 36, t.begin() + 66);
            f.push_back(t[60]);
            f.insert(f.end(), t.begin() + 66, t.end());
        }
    if (v >= 104) {
        for (size_t i = 0; i < d.numModuliArc; ++i) aggiungi(f, d.moduliArc[i], salvatoModuloArc);
        note(f, a.noteModuliArc);
    }
    // All 32 records are written, with no count.
    if (o.flagOrizzonte)
        for (const auto& t : d.terminaliOrizzonte) aggiungi(f, t, tutto);
    return f;
}

// The header here has six words after the code, 18 bytes in all, and the type word falls back to
// 1. Padding again brings it to 52 bytes.
std::vector<uint8_t> codificaVestra(const DocumentoTalven& d, const OpzioniFile& o) {
    const int v = o.versione;
    std::vector<uint8_t> f;
    u16(f, uint32_t(v));
    u32(f, d.codiceFile);
    for (uint32_t w : {uint32_t(d.numEspansioniInput), uint32_t(d.numEspansioniOutput),
                       uint32_t(d.numTerminali), uint32_t(d.presenzaTelmod),
                       uint32_t(d.presenzaComunicatore), uint32_t(o.parolaTipo ? o.parolaTipo : 1)})
        u16(f, w);
    f.resize(52, 0);
    aggiungi(f, d.progVestra, [v](size_t b) { return salvatoProgVestra(b, v); });
    // Version 1 files carry 19790 bytes of o.riempimento after the program block.
    if (v == 1) f.insert(f.end(), 19790, o.riempimento);
    for (size_t i = 0; i < d.numEspansioniInput; ++i) {
        aggiungi(f, d.espansioniInputVestra[i],
                 [v](size_t b) { return salvatoEspansioneInputVestra(b, v); });
        // Up to version 12, each input record is followed by 614 filler bytes.
        if (v <= 12) f.insert(f.end(), 614, o.riempimento);
    }
    for (size_t i = 0; i < d.numEspansioniOutput; ++i)
        aggiungi(f, d.espansioniOutputVestra[i], tutto);
    if (d.presenzaTelmod && v >= 30) aggiungi(f, d.progTelmod, tutto);
    for (size_t i = 0; i < d.numTerminali; ++i) aggiungi(f, d.terminali[i], salvatoTerminale);
    if (d.presenzaComunicatore && v >= 50) aggiungi(f, d.comunicatore, salvatoComunicatore);
    return f;
}

std::unique_ptr<DocumentoTalven> documentoNuovo() {
    auto d = std::make_unique<DocumentoTalven>();
    d->ripristina();
    return d;
}

// Holds the values a reader should give for a Korval file made with the same options: factory
// values plus exactly the bytes codificaKorval wrote. The Korval header has no Telmod word, so
// presenzaTelmod keeps its factory value.
std::unique_ptr<DocumentoTalven> attesoKorval(const DocumentoTalven& d, const OpzioniFile& o) {
    const int v = o.versione;
    auto e = documentoNuovo();
    e->tipoCentrale = 2;
    e->codiceFile = d.codiceFile;
    e->numEspansioniInput = d.numEspansioniInput;
    e->numEspansioniOutput = d.numEspansioniOutput;
    e->numTerminali = d.numTerminali;
    e->presenzaComunicatore = d.presenzaComunicatore;
    e->versioneLite = d.versioneLite;
    e->numSirene = d.numSirene;
    e->numModuliArc = d.numModuliArc;
    copia(e->progKorval, d.progKorval, salvatoProgKorval);
    if (o.flagRadio) copia(e->radioVolan, d.radioVolan, salvatoRadioVolan);
    for (size_t i = 0; i < d.numEspansioniInput; ++i)
        copia(e->espansioniInputKorval[i], d.espansioniInputKorval[i],
              salvatoEspansioneInputKorval);
    for (size_t i = 0; i < d.numEspansioniOutput; ++i)
        copia(e->espansioniOutputKorval[i], d.espansioniOutputKorval[i], tutto);
    for (size_t i = 0; i < d.numTerminali; ++i) {
        copia(e->terminali[i], d.terminali[i], salvatoTerminale);
        // From 103, bytes 36 on also come from the file, matching the extension written by
        // codificaKorval.
        if (v >= 103) copia(e->terminali[i], d.terminali[i], estensione);
    }
    if (d.presenzaComunicatore) copia(e->comunicatore, d.comunicatore, salvatoComunicatore);
    auto& ea = e->annotazioni;
    const auto& a = d.annotazioni;
    if (v >= 101) {
        ea.noteTerminali = a.noteTerminali;
        ea.noteEspansioniInput = a.noteEspansioniInput;
        ea.noteEspansioniOutput = a.noteEspansioniOutput;
        ea.noteUtentiComunicatore = a.noteUtentiComunicatore;
        ea.noteUsciteEspansioniOutput = a.noteUsciteEspansioniOutput;
        ea.noteUsciteEspansioniInput = a.noteUsciteEspansioniInput;
        ea.noteUsciteKorval = a.noteUsciteKorval;
        ea.noteSistema = a.noteSistema;
    }
    if (v >= 102) {
        // Sirens are copied whole, since codificaKorval writes them with tutto.
        for (size_t i = 0; i < d.numSirene; ++i) e->sirene[i] = d.sirene[i];
        ea.noteSirene = a.noteSirene;
    }
    if (v >= 104) {
        for (size_t i = 0; i < d.numModuliArc; ++i)
            copia(e->moduliArc[i], d.moduliArc[i], salvatoModuloArc);
        ea.noteModuliArc = a.noteModuliArc;
    }
    if (o.flagOrizzonte) e->terminaliOrizzonte = d.terminaliOrizzonte;
    return e;
}

// The Vestra header carries no versioneLite, numSirene or numModuliArc, so those keep their
// factory values here.
std::unique_ptr<DocumentoTalven> attesoVestra(const DocumentoTalven& d, const OpzioniFile& o) {
    const int v = o.versione;
    auto e = documentoNuovo();
    e->tipoCentrale = 1;
    e->codiceFile = d.codiceFile;
    e->numEspansioniInput = d.numEspansioniInput;
    e->numEspansioniOutput = d.numEspansioniOutput;
    e->numTerminali = d.numTerminali;
    e->presenzaTelmod = d.presenzaTelmod;
    e->presenzaComunicatore = d.presenzaComunicatore;
    copia(e->progVestra, d.progVestra, [v](size_t b) { return salvatoProgVestra(b, v); });
    for (size_t i = 0; i < d.numEspansioniInput; ++i)
        copia(e->espansioniInputVestra[i], d.espansioniInputVestra[i],
              [v](size_t b) { return salvatoEspansioneInputVestra(b, v); });
    for (size_t i = 0; i < d.numEspansioniOutput; ++i)
        e->espansioniOutputVestra[i] = d.espansioniOutputVestra[i];
    // Telmod uses the same condition as codificaVestra, so a Telmod block that is present but too
    // old for version 30 stays at factory.
    if (d.presenzaTelmod && v >= 30) e->progTelmod = d.progTelmod;
    for (size_t i = 0; i < d.numTerminali; ++i)
        copia(e->terminali[i], d.terminali[i], salvatoTerminale);
    if (d.presenzaComunicatore && v >= 50)
        copia(e->comunicatore, d.comunicatore, salvatoComunicatore);
    return e;
}

// Every block of both models is filled, whatever vestra is. Any byte that leaks between models or
// past a count then shows up against the expected document.
std::unique_ptr<DocumentoTalven> documentoCasuale(std::mt19937& rng, bool vestra) {
    auto d = std::make_unique<DocumentoTalven>();
    auto byte = [&] { return uint8_t(rng()); };
    // Returns 0..max inclusive; for example, fino(3) is rng() % 4.
    auto fino = [&](uint32_t max) { return uint32_t(rng() % (max + 1)); };
    auto riempi = [&](auto& blocco) {
        for (auto& b : blocco.byte) b = byte();
    };
    riempi(d->progKorval);
    riempi(d->progVestra);
    for (auto& r : d->espansioniInputKorval) riempi(r);
    for (auto& r : d->espansioniInputVestra) riempi(r);
    for (auto& r : d->espansioniOutputKorval) riempi(r);
    for (auto& r : d->espansioniOutputVestra) riempi(r);
    for (auto& r : d->terminali) riempi(r);
    riempi(d->progTelmod);
    riempi(d->comunicatore);
    riempi(d->radioVolan);
    for (auto& r : d->sirene) riempi(r);
    for (auto& r : d->moduliArc) riempi(r);
    for (auto& r : d->terminaliOrizzonte) riempi(r);

    auto testo = [&](size_t n) {
        std::string s(n, ' ');
        for (auto& c : s) c = char(byte());
        return s;
    };
    auto& a = d->annotazioni;
    auto note = [&](auto& lista) {
        for (auto& s : lista) s = testo(fino(40));
    };
    note(a.noteTerminali);
    note(a.noteEspansioniInput);
    note(a.noteEspansioniOutput);
    note(a.noteUtentiComunicatore);
    note(a.noteUsciteEspansioniOutput);
    note(a.noteUsciteEspansioniInput);
    note(a.noteUsciteKorval);
    note(a.noteSistema);
    note(a.noteSirene);
    note(a.noteModuliArc);
    // Every length encoding, at its edges.
    a.noteTerminali[3] = testo(254);
    a.noteTerminali[4] = testo(255);
    a.noteSirene[2] = testo(65533);
    a.noteModuliArc[5] = testo(65534);
    a.noteSistema[0] = testo(70000);

    // These are the same type values that attesoVestra and attesoKorval set.
    d->tipoCentrale = vestra ? 1 : 2;
    d->codiceFile = fino(999999999);
    // Counts run from 0 up to the table capacity, both ends included.
    const uint32_t maxEsp = vestra ? 256 : 16;
    d->numEspansioniInput = uint16_t(fino(maxEsp));
    d->numEspansioniOutput = uint16_t(fino(maxEsp));
    d->numTerminali = uint16_t(fino(256));
    d->numSirene = uint16_t(fino(8));
    d->numModuliArc = uint16_t(fino(128));
    // A Vestra document keeps 0 here, since its header has no word for this value.
    d->versioneLite = vestra ? 0 : fino(1);
    d->presenzaTelmod = uint8_t(fino(2));
    d->presenzaComunicatore = uint8_t(fino(3));
    return d;
}

// Checks the header members first, then the blocks and tables, then the notes, in a fixed order.
// It returns the first difference as text, or an empty string when the documents match.
std::string primaDifferenza(const DocumentoTalven& a, const DocumentoTalven& b) {
    auto blocco = [](const char* nome, const auto& x, const auto& y) -> std::string {
        // The whole arrays are compared first, and the first differing byte is searched for only
        // on a mismatch.
        if (x.byte == y.byte) return "";
        for (size_t i = 0; i < x.byte.size(); ++i)
            if (x.byte[i] != y.byte[i])
                return std::string(nome) + " byte " + std::to_string(i) + ": " +
                       std::to_string(x.byte[i]) + " vs " + std::to_string(y.byte[i]);
        return "";
    };
    auto tabella = [&](const char* nome, const auto& x, const auto& y) -> std::string {
        for (size_t r = 0; r < x.capacita(); ++r) {
            auto d = blocco(nome, x[r], y[r]);
            // Record numbers are reported counting from 1, while byte offsets count from 0.
            if (!d.empty()) return d + " (record " + std::to_string(r + 1) + ")";
        }
        return "";
    };
    auto lista = [](const char* nome, const auto& x, const auto& y) -> std::string {
        for (size_t i = 0; i < x.size(); ++i)
            if (x[i] != y[i]) return std::string(nome) + "[" + std::to_string(i) + "]";
        return "";
    };
// #m turns the member's name into the label. std::to_string needs each member to be a number.
#define TALVEN_MEMBRO(m) \
    if (a.m != b.m) return #m ": " + std::to_string(a.m) + " vs " + std::to_string(b.m);
    TALVEN_MEMBRO(tipoCentrale)
    TALVEN_MEMBRO(versioneLite)
    TALVEN_MEMBRO(codiceFile)
    TALVEN_MEMBRO(numEspansioniInput)
    TALVEN_MEMBRO(numEspansioniOutput)
    TALVEN_MEMBRO(numTerminali)
    TALVEN_MEMBRO(numSirene)
    TALVEN_MEMBRO(numModuliArc)
    TALVEN_MEMBRO(numControlliPotenza)
    TALVEN_MEMBRO(presenzaVolan)
    TALVEN_MEMBRO(presenzaTelmod)
    TALVEN_MEMBRO(presenzaComunicatore)
#undef TALVEN_MEMBRO
    for (auto d : {
             // Every entry of this list is computed before the loop runs. The first non-empty one
             // in this order is returned.
             blocco("progKorval", a.progKorval, b.progKorval),
             blocco("progVestra", a.progVestra, b.progVestra),
             tabella("espansioniInputKorval", a.espansioniInputKorval, b.espansioniInputKorval),
             tabella("espansioniInputVestra", a.espansioniInputVestra, b.espansioniInputVestra),
             tabella("espansioniOutputKorval", a.espansioniOutputKorval, b.espansioniOutputKorval),
             tabella("espansioniOutputVestra", a.espansioniOutputVestra, b.espansioniOutputVestra),
             tabella("terminali", a.terminali, b.terminali),
             blocco("progTelmod", a.progTelmod, b.progTelmod),
             blocco("comunicatore", a.comunicatore, b.comunicatore),
             blocco("radioVolan", a.radioVolan, b.radioVolan),
             tabella("sirene", a.sirene, b.sirene),
             tabella("moduliArc", a.moduliArc, b.moduliArc),
             tabella("terminaliOrizzonte", a.terminaliOrizzonte, b.terminaliOrizzonte),
         })
        if (!d.empty()) return d;
    const auto& x = a.annotazioni;
    const auto& y = b.annotazioni;
    for (auto d : {
             lista("noteTerminali", x.noteTerminali, y.noteTerminali),
             lista("noteEspansioniInput", x.noteEspansioniInput, y.noteEspansioniInput),
             lista("noteEspansioniOutput", x.noteEspansioniOutput, y.noteEspansioniOutput),
             lista("noteUtentiComunicatore", x.noteUtentiComunicatore, y.noteUtentiComunicatore),
             lista("noteUsciteEspansioniOutput", x.noteUsciteEspansioniOutput,
                   y.noteUsciteEspansioniOutput),
             lista("noteUsciteEspansioniInput", x.noteUsciteEspansioniInput,
                   y.noteUsciteEspansioniInput),
             lista("noteUsciteKorval", x.noteUsciteKorval, y.noteUsciteKorval),
             lista("noteSistema", x.noteSistema, y.noteSistema),
             lista("noteSirene", x.noteSirene, y.noteSirene),
             lista("noteModuliArc", x.noteModuliArc, y.noteModuliArc),
         })
        if (!d.empty()) return d;
    // An empty string means every member, byte and note compared equal.
    return "";
}

}  // namespace talven::test
