/*
 * Moves the Korval panel image and the Volan image between a logged-in session and the document,
 * block by block. A read sends the request code, checks the first answer byte for refusals,
 * collects every block into a local buffer, and only then converts it into the document's bytes
 * through the Korval or Volan map. A write converts the document first and sends the same number
 * of blocks. The Korval read also refreshes the document counts taken from the image, and uses the
 * answer's first byte to mark the lite variant.
 */
#include "transfer/ProgrammazioneKorval.h"

#include <vector>

#include "link/MessaggiCollegamento.h"
#include "transfer/Apertura.h"
#include "transfer/MappaKorval.h"
#include "transfer/MessaggiTrasferimento.h"
#include "transfer/StatoTrasferimento.h"

namespace talven {

namespace {

// Progress after block n (0-based): 12 % a block.
int percentoBlocco(size_t n) {
    // Block 0 reports 12 and block 7 reports 96.
    return int(12 * (n + 1));
}

// Opens the exchange and, unless the panel refuses, receives every block into filo, reporting
// progress after each one. primoByte hands the first answer byte back so the Korval read can tell
// the lite variant. Only the Volan image treats NonInQuestaVersione as a refusal.
bool leggiImmagine(Sessione& s, codici::Coppia codice, bool volan, const char* testo,
                   std::vector<uint8_t>& filo, uint8_t& primoByte, int& stato) {
    std::vector<uint8_t> risposta;
    if (!apri(s, {s.codice(codice)}, risposta, stato)) return false;
    primoByte = risposta[0];
    if (primoByte == codici::NonConsentitoDalCodice) {
        stato = kStatoNonConsentito;
        return false;
    }
    if (volan && primoByte == codici::NonInQuestaVersione) {
        stato = kStatoNonInVersione;
        return false;
    }
    UserChannel& c = s.canale();
    c.progresso(testo, 0);
    // filo is emptied first so that a buffer the caller reuses never mixes old and new blocks.
    filo.clear();
    filo.reserve(kDimensioneImmagineCentrale);
    std::vector<uint8_t> blocco;
    for (size_t n = 0; n < kBlocchiImmagineCentrale; ++n) {
        // Each block is requested with its index as one byte. A missing block ends the read
        // through fallisci, which sets stato, and leaves filo partial.
        if (!riceviBlocco(s, blocco, kDimensioneBloccoCentrale, uint8_t(n)))
            return fallisci(s, msg::kNessunaRisposta, stato);
        filo.insert(filo.end(), blocco.begin(), blocco.end());
        c.progresso(testo, percentoBlocco(n));
    }
    return true;
}

bool scriviImmagine(Sessione& s, codici::Coppia codice, bool volan, const char* testo,
                    const std::vector<uint8_t>& filo, int& stato) {
    std::vector<uint8_t> risposta;
    if (!apri(s, {s.codice(codice)}, risposta, stato)) return false;
    if (risposta[0] == codici::NonConsentitoDalCodice) {
        stato = kStatoNonConsentito;
        return false;
    }
    if (volan && risposta[0] == codici::NonInQuestaVersione) {
        stato = kStatoNonInVersione;
        return false;
    }
    UserChannel& c = s.canale();
    c.progresso(testo, 0);
    for (size_t n = 0; n < kBlocchiImmagineCentrale; ++n) {
        // Block n starts at offset n * kDimensioneBloccoCentrale, so filo must hold at least
        // kBlocchiImmagineCentrale full blocks.
        auto inizio = filo.begin() + n * kDimensioneBloccoCentrale;
        std::vector<uint8_t> blocco(inizio, inizio + kDimensioneBloccoCentrale);
        if (!inviaBlocco(s, blocco, uint8_t(n))) return fallisci(s, msg::kNessunaRisposta, stato);
        c.progresso(testo, percentoBlocco(n));
    }
    return true;
}

}  // namespace

void impostaMembriDaKorval(DocumentoTalven& doc, bool lite) {
    const ProgKorval& p = doc.progKorval;
    // Each count is a single byte read at its own offset in the Korval image.
    doc.numEspansioniInput = p.leggi8(korval::kNumEspansioniInput);
    doc.numEspansioniOutput = p.leggi8(korval::kNumEspansioniOutput);
    doc.numTerminali = p.leggi8(korval::kNumTerminali);
    doc.presenzaComunicatore = p.leggi8(korval::kTipoComunicatore);
    doc.numSirene = p.leggi8(korval::kNumSirene);
    doc.numModuliArc = p.leggi8(korval::kNumModuliArc);
    doc.numControlliPotenza = p.leggi8(korval::kNumControlliPotenza);
    doc.versioneLite = lite ? 1 : 0;
}

bool leggiProgrammazioneKorval(Sessione& s, DocumentoTalven& doc, int& stato) {
    std::vector<uint8_t> filo;
    uint8_t primo = 0;
    if (!leggiImmagine(s, codici::kLeggiKorval, false, msg::kLetturaKorval, filo, primo, stato))
        return false;
    // Only now, with every block in, does the document change.
    mappaKorval().daFilo(filo, doc.progKorval.byte);
    // Past the refusals already handled, any first answer byte other than Procedi marks the lite
    // variant.
    impostaMembriDaKorval(doc, primo != codici::Procedi);
    return true;
}

bool leggiProgrammazioneVolan(Sessione& s, DocumentoTalven& doc, int& stato) {
    std::vector<uint8_t> filo;
    uint8_t primo = 0;
    if (!leggiImmagine(s, codici::kLeggiVolan, true, msg::kLetturaVolan, filo, primo, stato))
        return false;
    mappaVolan().daFilo(filo, doc.radioVolan.byte);
    // Set only after the image is stored, so a failed read leaves the flag as it was.
    doc.presenzaVolan = 1;
    return true;
}

bool scriviProgrammazioneKorval(Sessione& s, const DocumentoTalven& doc, int& stato) {
    return scriviImmagine(s, codici::kScriviKorval, false, msg::kScritturaKorval,
                          mappaKorval().versoFilo(doc.progKorval.byte), stato);
}

bool scriviProgrammazioneVolan(Sessione& s, const DocumentoTalven& doc, int& stato) {
    return scriviImmagine(s, codici::kScriviVolan, true, msg::kScritturaVolan,
                          mappaVolan().versoFilo(doc.radioVolan.byte), stato);
}

}  // namespace talven
