#include "events/FileEventi.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "common/AtomicFile.h"
#include "common/Bytes.h"
#include "events/MessaggiEventi.h"

namespace talven {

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
    explicit Lettore(const std::vector<uint8_t>& d) : d_(d) {}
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
    size_t resto() const { return d_.size() - pos_; }
    const std::vector<uint8_t>& d_;
    size_t pos_ = 0;
};

}  // namespace

std::vector<uint8_t> codificaFileEventi(const DocumentoEventi& doc) {
    std::vector<uint8_t> out;
    const size_t n = std::min<size_t>(doc.numeroEventi, doc.eventi.size());
    const size_t ni = std::min<size_t>(doc.numeroNomiIngressi, kMassimoNomiIngressi);
    const size_t nu = std::min<size_t>(doc.numeroNomiUtenti, kMassimoNomiUtenti);
    out.reserve(kIntestazioneFileEventi + 12 * n + 32 * ni + 1024 + 16 * nu + 8320);
    aggiungiLE(out, 2, doc.vestra() ? kMarcatoreFileVestra : kMarcatoreFileKorval);
    aggiungiLE(out, 4, uint32_t(doc.codiceFile));
    aggiungiLE(out, 2, uint32_t(n));
    aggiungiLE(out, 2, uint32_t(ni));
    aggiungiLE(out, 2, uint32_t(nu));
    aggiungiLE(out, 4, doc.tipoCentrale);
    aggiungiLE(out, 4, uint32_t(doc.versione) * 256 + doc.sottoversione);
    out.resize(out.size() + 32, 0);
    for (size_t i = 0; i < n; ++i) aggiungi(out, doc.eventi[i].byte.data(), 12);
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

bool decodificaFileEventi(const std::vector<uint8_t>& dati, DocumentoEventi& doc,
                          std::string& errore) {
    Lettore f(dati);
    uint32_t marcatore, codice, n, ni, nu, tipo, versione;
    if (!f.numero(2, marcatore) || !f.numero(4, codice) || !f.numero(2, n) || !f.numero(2, ni) ||
        !f.numero(2, nu) || !f.numero(4, tipo) || !f.numero(4, versione) || !f.salta(32)) {
        errore = msg::kFileTroncato;
        return false;
    }
    if (n > uint32_t(kMassimoEventi)) {
        errore = componiMessaggio(msg::kFileTroppiEventi, {n, kMassimoEventi});
        return false;
    }
    if (ni > uint32_t(kMassimoNomiIngressi)) {
        errore = componiMessaggio(msg::kFileTroppiNomiIngressi, {ni, kMassimoNomiIngressi});
        return false;
    }
    if (nu > uint32_t(kMassimoNomiUtenti)) {
        errore = componiMessaggio(msg::kFileTroppiNomiUtenti, {nu, kMassimoNomiUtenti});
        return false;
    }

    // The length the header calls for, checked before the document is built.
    const uint8_t tipo8 = uint8_t(tipo), versione8 = uint8_t(versione >> 8);
    size_t atteso = kIntestazioneFileEventi + 12 * size_t(n);
    if (ni > 0) atteso += size_t(ni) * kLunghezzaNomeIngresso + kNomiGruppi * kLunghezzaNomeGruppo;
    if (nu > 0) atteso += size_t(nu) * kLunghezzaNomeUtente;
    if (conNomiCanaliVolan(tipo8, versione8)) atteso += kCanaliVolan * kLunghezzaNomeCanale;
    if (conNomiContattiVolan(tipo8, versione8, uint8_t(versione)))
        atteso += 2 * kCanaliVolan * kLunghezzaNomeContatto;
    if (dati.size() < atteso) {
        errore = msg::kFileTroncato;
        return false;
    }

    auto nuovo = std::make_unique<DocumentoEventi>();
    DocumentoEventi& d = *nuovo;
    d.codiceFile = int32_t(codice);
    d.numeroEventi = uint16_t(n);
    d.numeroNomiIngressi = uint16_t(ni);
    d.numeroNomiUtenti = uint16_t(nu);
    d.tipoCentrale = uint8_t(tipo);
    d.versione = uint8_t(versione >> 8);
    d.sottoversione = uint8_t(versione);
    bool ok = true;
    for (uint32_t i = 0; ok && i < n; ++i) ok = f.blocco(d.eventi[i].byte.data(), 12);
    if (ok && ni > 0)
        ok = f.blocco(d.nomiIngressi.data(), ni * kLunghezzaNomeIngresso) &&
             f.blocco(d.nomiGruppi.data(), d.nomiGruppi.size());
    if (ok && nu > 0) ok = f.blocco(d.nomiUtenti.data(), nu * kLunghezzaNomeUtente);
    if (ok && conNomiCanaliVolan(d.tipoCentrale, d.versione)) {
        ok = f.blocco(d.nomiCanaliVolan.data(), d.nomiCanaliVolan.size());
        if (ok && conNomiContattiVolan(d.tipoCentrale, d.versione, d.sottoversione))
            ok = f.blocco(d.nomiContattiC1.data(), d.nomiContattiC1.size()) &&
                 f.blocco(d.nomiContattiC2.data(), d.nomiContattiC2.size());
    }
    if (!ok) {
        errore = msg::kFileTroncato;
        return false;
    }
    d.modificato = false;
    doc = std::move(d);
    return true;
}

bool salvaFileEventi(const std::string& percorso, DocumentoEventi& doc, std::string& errore) {
    if (!scriviFileAtomico(percorso, codificaFileEventi(doc))) {
        errore = msg::kFileNonScrivibile;
        return false;
    }
    doc.modificato = false;
    return true;
}

bool caricaFileEventi(const std::string& percorso, DocumentoEventi& doc, std::string& errore) {
    std::vector<uint8_t> dati;
    if (leggiDocumento(percorso, dati) != EsitoLettura::Letto) {
        errore = msg::kFileNonLeggibile;
        return false;
    }
    return decodificaFileEventi(dati, doc, errore);
}

}  // namespace talven
