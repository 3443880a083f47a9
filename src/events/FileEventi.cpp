/*
 * Converts an event document to and from the ".evn" byte layout and loads or saves it through
 * atomic file helpers. The layout is a header of seven little-endian words and 32 zero bytes, then
 * the records, the input names with the group names, the user names and, by model and version, the
 * Volan channel and contact names. Encoding, the expected-length check and decoding apply the same
 * presence rules, so they must change together. Decoding checks the counts and the total length
 * before it touches the document.
 */
#include "events/FileEventi.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "common/AtomicFile.h"
#include "common/Bytes.h"
#include "events/MessaggiEventi.h"

namespace talven {

// Replaces every "%1" with the first value, "%2" with the second, and so on; a placeholder with no
// value stays in the text.
std::string componiMessaggio(std::string testo, std::initializer_list<long long> valori) {
    int n = 1;
    for (long long v : valori) {
        std::string segnaposto(1, '%');
        segnaposto += std::to_string(n++);
        for (size_t p = testo.find(segnaposto); p != std::string::npos;
             p = testo.find(segnaposto, p))
            testo.replace(p, segnaposto.size(), std::to_string(v));
    }
    return testo;
}

namespace {

void aggiungi(std::vector<uint8_t>& out, const uint8_t* p, size_t n) {
    out.insert(out.end(), p, p + n);
}

void aggiungiLE(std::vector<uint8_t>& out, int larghezza, uint32_t v) {
    uint8_t b[4];
    scriviLE(b, larghezza, v);
    aggiungi(out, b, size_t(larghezza));
}

// Reads the file front to back; every read checks that the bytes are there.
class Lettore {
  public:
    explicit Lettore(std::span<const uint8_t> d) : d_(d) {}
    // On a short read neither the value nor the position changes.
    bool numero(int larghezza, uint32_t& v) {
        if (resto() < size_t(larghezza)) return false;
        v = leggiLE(&d_[pos_], larghezza);
        pos_ += size_t(larghezza);
        return true;
    }
    bool blocco(uint8_t* dest, size_t n) {
        if (resto() < n) return false;
        if (n) std::memcpy(dest, &d_[pos_], n);
        pos_ += n;
        return true;
    }
    bool salta(size_t n) {
        if (resto() < n) return false;
        pos_ += n;
        return true;
    }

  private:
    // pos_ only advances after a size check, so it never passes the end and the subtraction cannot
    // wrap.
    size_t resto() const { return d_.size() - pos_; }
    std::span<const uint8_t> d_;
    size_t pos_ = 0;
};

}  // namespace

std::vector<uint8_t> codificaFileEventi(const DocumentoEventi& doc) {
    std::vector<uint8_t> out;
    // numeroEventi can announce up to 65535 while the buffer has 32768 slots, so the count written
    // is clamped to what the buffer holds.
    const size_t n = std::min<size_t>(doc.numeroEventi, doc.eventi.size());
    const size_t ni = std::min<size_t>(doc.numeroNomiIngressi, kMassimoNomiIngressi);
    const size_t nu = std::min<size_t>(doc.numeroNomiUtenti, kMassimoNomiUtenti);
    // Reserves the largest possible size: 1024 is 32 group names of 32 bytes, and 8320 is 160
    // channel names of 32 bytes plus two sets of 160 contact names of 10 bytes.
    out.reserve(kIntestazioneFileEventi + 12 * n + 32 * ni + 1024 + 16 * nu + 8320);
    aggiungiLE(out, 2, doc.vestra() ? kMarcatoreFileVestra : kMarcatoreFileKorval);
    aggiungiLE(out, 4, uint32_t(doc.codiceFile));
    aggiungiLE(out, 2, uint32_t(n));
    aggiungiLE(out, 2, uint32_t(ni));
    aggiungiLE(out, 2, uint32_t(nu));
    aggiungiLE(out, 4, doc.tipoCentrale);
    // Version and subversion share one word, version in the upper byte: version 4, subversion 1
    // gives 1025, which the header reader splits back with versione8 and sottoversione8.
    aggiungiLE(out, 4, uint32_t(doc.versione) * 256 + doc.sottoversione);
    out.resize(out.size() + 32, 0);
    for (size_t i = 0; i < n; ++i) aggiungi(out, doc.eventi[i].byte.data(), 12);
    // The group names travel only with the input names, so a file with no input names has no group
    // block either.
    if (ni > 0) {
        aggiungi(out, doc.nomiIngressi.data(), ni * kLunghezzaNomeIngresso);
        aggiungi(out, doc.nomiGruppi.data(), doc.nomiGruppi.size());
    }
    if (nu > 0) aggiungi(out, doc.nomiUtenti.data(), nu * kLunghezzaNomeUtente);
    if (conNomiCanaliVolan(doc.tipoCentrale, doc.versione)) {
        aggiungi(out, doc.nomiCanaliVolan.data(), doc.nomiCanaliVolan.size());
        if (conNomiContattiVolan(doc.tipoCentrale, doc.versione, doc.sottoversione)) {
            aggiungi(out, doc.nomiContattiC1.data(), doc.nomiContattiC1.size());
            aggiungi(out, doc.nomiContattiC2.data(), doc.nomiContattiC2.size());
        }
    }
    return out;
}

namespace {

// The header's words.
struct IntestazioneEventi {
    uint32_t marcatore = 0, codice = 0, n = 0, ni = 0, nu = 0, tipo = 0, versione = 0;
    uint8_t tipo8() const { return uint8_t(tipo); }
    uint8_t versione8() const { return uint8_t(versione >> 8); }
    uint8_t sottoversione8() const { return uint8_t(versione); }
};

bool leggiIntestazione(Lettore& f, IntestazioneEventi& h) {
    return f.numero(2, h.marcatore) && f.numero(4, h.codice) && f.numero(2, h.n) &&
           f.numero(2, h.ni) && f.numero(2, h.nu) && f.numero(4, h.tipo) &&
           f.numero(4, h.versione) && f.salta(32);
}

// A count beyond the document's capacity: the message, or an empty text.
std::string conteggioOltre(const IntestazioneEventi& h) {
    // Checked in this order, so only the first count that exceeds its limit is reported, with the
    // count as %1 and the limit as %2.
    if (h.n > uint32_t(kMassimoEventi))
        return componiMessaggio(msg::kFileTroppiEventi, {h.n, kMassimoEventi});
    if (h.ni > uint32_t(kMassimoNomiIngressi))
        return componiMessaggio(msg::kFileTroppiNomiIngressi, {h.ni, kMassimoNomiIngressi});
    if (h.nu > uint32_t(kMassimoNomiUtenti))
        return componiMessaggio(msg::kFileTroppiNomiUtenti, {h.nu, kMassimoNomiUtenti});
    return {};
}

// The length of the whole file that the header calls for.
size_t lunghezzaAttesa(const IntestazioneEventi& h) {
    size_t atteso = kIntestazioneFileEventi + 12 * size_t(h.n);
    if (h.ni > 0)
        atteso += size_t(h.ni) * kLunghezzaNomeIngresso + kNomiGruppi * kLunghezzaNomeGruppo;
    if (h.nu > 0) atteso += size_t(h.nu) * kLunghezzaNomeUtente;
    if (conNomiCanaliVolan(h.tipo8(), h.versione8())) atteso += kCanaliVolan * kLunghezzaNomeCanale;
    if (conNomiContattiVolan(h.tipo8(), h.versione8(), h.sottoversione8()))
        atteso += 2 * kCanaliVolan * kLunghezzaNomeContatto;
    return atteso;
}

}  // namespace

// Returns the header length while the header is incomplete, 0 when a count exceeds its limit,
// otherwise the full length the header calls for; it is the size callback handed to
// leggiDocumento.
size_t byteNecessariEventi(std::span<const uint8_t> dati) {
    Lettore f(dati);
    IntestazioneEventi h;
    if (!leggiIntestazione(f, h)) return kIntestazioneFileEventi;
    return conteggioOltre(h).empty() ? lunghezzaAttesa(h) : 0;
}

bool decodificaFileEventi(std::span<const uint8_t> dati, DocumentoEventi& doc,
                          std::string& errore) {
    Lettore f(dati);
    IntestazioneEventi h;
    if (!leggiIntestazione(f, h)) {
        errore = msg::kFileTroncato;
        return false;
    }
    errore = conteggioOltre(h);
    if (!errore.empty()) return false;
    // The length the header calls for, checked before the document is touched: past this point
    // every read finds its bytes.
    if (dati.size() < lunghezzaAttesa(h)) {
        errore = msg::kFileTroncato;
        return false;
    }

    DocumentoEventi& d = doc;
    // Model and version go in before the reset, which keeps them, and they choose which name
    // blocks are read below.
    d.tipoCentrale = h.tipo8();
    d.versione = h.versione8();
    d.sottoversione = h.sottoversione8();
    // Whatever the file does not hold reads as in a new document: no event, every name '?'.
    d.azzeraPerLettura();
    d.codiceFile = int32_t(h.codice);
    d.numeroEventi = uint16_t(h.n);
    d.numeroNomiIngressi = uint16_t(h.ni);
    d.numeroNomiUtenti = uint16_t(h.nu);
    // The results of blocco are not checked because the length test above guarantees the bytes;
    // h.n is at most 32766, within the 32768 slots.
    for (uint32_t i = 0; i < h.n; ++i) f.blocco(d.eventi[i].byte.data(), 12);
    if (h.ni > 0) {
        f.blocco(d.nomiIngressi.data(), h.ni * kLunghezzaNomeIngresso);
        f.blocco(d.nomiGruppi.data(), d.nomiGruppi.size());
    }
    if (h.nu > 0) f.blocco(d.nomiUtenti.data(), h.nu * kLunghezzaNomeUtente);
    if (conNomiCanaliVolan(d.tipoCentrale, d.versione)) {
        f.blocco(d.nomiCanaliVolan.data(), d.nomiCanaliVolan.size());
        if (conNomiContattiVolan(d.tipoCentrale, d.versione, d.sottoversione)) {
            f.blocco(d.nomiContattiC1.data(), d.nomiContattiC1.size());
            f.blocco(d.nomiContattiC2.data(), d.nomiContattiC2.size());
        }
    }
    // A freshly loaded document matches its file, so it starts unmodified.
    d.modificato = false;
    return true;
}

bool salvaFileEventi(const std::string& percorso, DocumentoEventi& doc, std::string& errore) {
    std::string motivo;
    if (!scriviFileAtomico(percorso, codificaFileEventi(doc), Accesso::ComeEra, &motivo)) {
        // The writer's own reason is attached to the catalogue message.
        errore = conMotivo(msg::kFileNonScrivibile, motivo);
        return false;
    }
    doc.modificato = false;
    return true;
}

bool caricaFileEventi(const std::string& percorso, DocumentoEventi& doc, std::string& errore,
                      size_t* byteLetti) {
    std::vector<uint8_t> dati;
    const EsitoLettura esito = leggiDocumento(percorso, dati, byteNecessariEventi);
    // Reports how many bytes were read even when the read fails.
    if (byteLetti) *byteLetti = dati.size();
    if (esito != EsitoLettura::Letto) {
        errore = msg::kFileNonLeggibile;
        return false;
    }
    return decodificaFileEventi(dati, doc, errore);
}

}  // namespace talven
