/*
 * Implements what the full and compact event descriptions share. A Contesto unpacks one record of
 * the document when it is built, and it notes whether the document is Vestra and whether the
 * record's code keeps its Korval words. Its testo() uses those two flags to choose the wording of
 * a label. The name lookups read fixed-length entries from flat byte tables, and any index outside
 * a table gives the unknown-name text. The free functions turn the record's date, time, typed
 * code, telephone number and output bits into text, appending to a caller's string or returning a
 * new one.
 */
#include "events/ValoriEvento.h"

#include <charconv>

#include "events/ParoleModello.h"
#include "text/Lingua.h"
#include "text/TestoEsterno.h"

namespace talven::dettagli {

namespace {

// Codes whose texts keep the Korval words in a Vestra document.
bool mantieneParoleKorval(uint8_t codice) {
    return codice == 110 || codice == 111 || codice == 112 || (codice >= 133 && codice <= 137) ||
           codice == 141 || codice == 142 || (codice >= 145 && codice <= 165);
}

std::string sconosciuto() {
    return testoLingua(kSconosciuto, kIdSconosciuto);
}

// A table holds entries of `lunghezza` bytes back to back, so it has size / lunghezza entries. For
// example, a 64-byte table with 16-byte names has entries 0..3, and voce 4 or voce -1 gives the
// unknown text.
std::string nome(const std::vector<uint8_t>& tabella, int64_t voce, size_t lunghezza) {
    if (voce < 0 || size_t(voce) >= tabella.size() / lunghezza) return sconosciuto();
    // The names come from the panel or from a file: shown without their control characters.
    return testoVisibileDaCampo(tabella.data() + size_t(voce) * lunghezza, lunghezza);
}

}  // namespace

// `i` must be a valid index into d.eventi. paroleKorval is worked out from e.codice, which is safe
// because `e` is declared, and so initialised, before it.
Contesto::Contesto(const DocumentoEventi& d, int i)
    : doc(d),
      e(scompattaEvento(d.eventi[size_t(i)])),
      indice(i),
      vestra(d.vestra()),
      paroleKorval(mantieneParoleKorval(e.codice)) {}

std::string Contesto::testo(std::string_view italiano, int id) const {
    // Korval words are replaced only when the document is Vestra and the code does not keep them.
    // The already converted text is what the catalogue lookup receives.
    std::string t = (vestra && !paroleKorval) ? formaVestra(italiano) : std::string(italiano);
    // An id of 0 means the label has no catalogue entry and is used as it stands.
    return id ? testoLingua(t, id) : t;
}

std::string Contesto::testoKorval(std::string_view italiano, int id) {
    return id ? testoLingua(italiano, id) : std::string(italiano);
}

// Lookups outside a table's capacity (a user number above 2000, an input slot before the first,
// a group above 32, a channel above 160) show the unknown-name text instead of reading past it.
std::string Contesto::nomeUtente(int64_t utente) const {
    // A zero count gives the unknown text whatever the table holds. User numbers start at 1, so
    // user 1 reads entry 0 and user 0 reads entry -1, which is unknown.
    if (doc.numeroNomiUtenti == 0) return sconosciuto();
    return nome(doc.nomiUtenti, utente - 1, kLunghezzaNomeUtente);
}

std::string Contesto::nomeIngresso(int64_t slot) const {
    if (doc.numeroNomiIngressi == 0) return sconosciuto();
    return nome(doc.nomiIngressi, slot, kLunghezzaNomeIngresso);
}

std::string Contesto::nomeGruppo(int64_t gruppo) const {
    return nome(doc.nomiGruppi, gruppo, kLunghezzaNomeGruppo);
}

std::string Contesto::nomeCanale(int64_t canale) const {
    return nome(doc.nomiCanaliVolan, canale, kLunghezzaNomeCanale);
}

std::string Contesto::nomeContatto(int64_t canale, int contatto) const {
    // Any contatto other than 1 reads the C2 table.
    return nome(contatto == 1 ? doc.nomiContattiC1 : doc.nomiContattiC2, canale,
                kLunghezzaNomeContatto);
}

void aggiungiNumero(std::string& out, int64_t v) {
    char buf[24];
    // 24 bytes hold any int64 with its sign (at most 20 characters), so the conversion always
    // fits.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void aggiungiDueCifre(std::string& out, int64_t v) {
    // Only 0..9 get a leading zero: 7 becomes "07", 12 stays "12", and negative values are not
    // padded.
    if (v >= 0 && v < 10) out += '0';
    aggiungiNumero(out, v);
}

void aggiungiData(std::string& out, const CampiEvento& e) {
    aggiungiDueCifre(out, e.giorno);
    out += '/';
    aggiungiDueCifre(out, e.mese);
    out += '/';
    aggiungiDueCifre(out, e.anno);
}

void aggiungiOra(std::string& out, const CampiEvento& e) {
    aggiungiDueCifre(out, e.ora);
    out += ':';
    aggiungiDueCifre(out, e.minuti);
    out += ':';
    aggiungiDueCifre(out, e.secondi);
}

void aggiungiDataOra(std::string& out, const CampiEvento& e, const char* separatore) {
    aggiungiData(out, e);
    out += separatore;
    aggiungiOra(out, e);
}

std::string testoCodiceDigitato(uint32_t pl) {
    std::string t;
    // Reads the nibbles from the top one down. For example, pl 0x1234FFFF gives "1234----".
    for (int i = 7; i >= 0; --i) {
        const uint32_t n = (pl >> (4 * i)) & 0xF;
        t += n == 15 ? '-' : char('0' + n);
    }
    return t;
}

std::string testoTelefono(const CampiEvento& e) {
    const uint32_t pl = e.parametroLungo;
    // Digit order: the low then the high nibble of P1, then of P2, then the low nibble of PB.
    // After that come PL's bytes from the top byte down, each byte's low nibble before its high
    // one.
    const uint8_t nibble[13] = {
        uint8_t(e.parametro1 & 0xF), uint8_t(e.parametro1 >> 4),      uint8_t(e.parametro2 & 0xF),
        uint8_t(e.parametro2 >> 4),  uint8_t(e.parametroBreve & 0xF), uint8_t((pl >> 24) & 0xF),
        uint8_t((pl >> 28) & 0xF),   uint8_t((pl >> 16) & 0xF),       uint8_t((pl >> 20) & 0xF),
        uint8_t((pl >> 8) & 0xF),    uint8_t((pl >> 12) & 0xF),       uint8_t(pl & 0xF),
        uint8_t((pl >> 4) & 0xF)};
    std::string t;
    for (uint8_t n : nibble) {
        // The first nibble of 15 ends the number. For example, P1 = 0x21 followed by P2 = 0xF3
        // gives "12".
        if (n == 15) break;
        t += char('0' + n);
    }
    return t;
}

std::string cifreUsciteCentrale(uint32_t h) {
    static constexpr const char* kCifre[6] = {"1-", "2-", "3-", "4-", "5-", "6"};
    std::string t;
    // Bits are read from 0 upward. For example, h = 0b101 gives "1-3-", and only the sixth digit
    // has no dash.
    for (int b = 0; b < 6; ++b)
        if (h & (1u << b)) t += kCifre[b];
    return t;
}

char cifraRs232(uint8_t v) {
    return v == 0 ? '4' : v == 1 ? '3' : v == 2 ? '2' : '1';
}

}  // namespace talven::dettagli
