/*
 * Builds the system test request frames and turns the panel's answers into display lines, naming
 * each panel line, expansion input and Volan channel from the document's stored programming. Each
 * frame starts with the link-dependent request code and the sub-command; the output and
 * communicator commands add the user code off the serial line. The list builders read only as far
 * as the answer reaches. chiudiElenco then records the received and expected byte counts and adds
 * a shortfall line when the answer is short.
 */
#include "transfer/TestSistemaRecord.h"

#include <algorithm>

#include "common/Bytes.h"
#include "model/MappaImmagine.h"
#include "text/TestoEsterno.h"
#include "transfer/MessaggiTestSistema.h"

namespace talven {

namespace {

// Offsets inside the Volan radio image: each channel name is a field of that channel's 80-byte
// record, and the two contact-name tables hold 10-byte names indexed by channel.
constexpr size_t kNomeCanaleVolan = 16;  // in each 80-byte channel record
constexpr size_t kDimCanaleVolan = 80;
constexpr size_t kLunghezzaNomeCanale = 32;
constexpr size_t kNomiContatto1 = 12962;
constexpr size_t kNomiContatto2 = 14562;
constexpr size_t kLunghezzaNomeContatto = 10;

uint8_t codiceRichiesta(bool seriale) {
    return seriale ? testsistema::kRichiestaSeriale : testsistema::kRichiestaModemRete;
}

// The names come from a document file or a panel: the lines show them without control characters.
std::string nomeLinea(const DocumentoTalven& doc, size_t linea) {
    // Line records lie kDimLinea apart from the start of the Korval map's lines region, with the
    // name at a fixed offset in each record.
    return testoVisibileDaCampo(
        doc.progKorval.dati() + kMappaKorval.linee + linea * kDimLinea + linea::kNome,
        linea::kLunghezzaNome);
}

std::string nomeLineaEspansione(const DocumentoTalven& doc, size_t espansione, size_t linea) {
    return testoVisibileDaCampo(doc.espansioniInputKorval[espansione].dati() +
                                    espansioneInput::kNome + linea * linea::kLunghezzaNome,
                                linea::kLunghezzaNome);
}

void chiudiElenco(ElencoTest& e, size_t ricevuti, size_t attesi) {
    e.ricevuti = ricevuti;
    e.attesi = attesi;
    // A complete or longer answer adds nothing. Otherwise the template must contain both %1 and
    // %2, since std::string::replace throws std::out_of_range when find returns npos. For example,
    // 20 of 56 bytes gives a line carrying 20 and 56.
    if (ricevuti >= attesi) return;
    std::string riga = msg::kRecordCorto;
    riga.replace(riga.find("%1"), 2, std::to_string(ricevuti));
    riga.replace(riga.find("%2"), 2, std::to_string(attesi));
    e.righe.push_back(std::move(riga));
}

std::string volt(uint8_t v) {
    return std::to_string(v) + msg::kDVolt;
}

// A command's first bytes: what is asked, then, off the serial line, the user code as it travels.
std::vector<uint8_t> testaComando(bool seriale, uint8_t comando, const CodiceFilo& codice) {
    std::vector<uint8_t> r;
    // Reserves room for the two leading bytes, the code and the three bytes that richiestaUscita
    // appends.
    r.reserve(2 + codice.size() + 3);
    r.push_back(codiceRichiesta(seriale));
    r.push_back(comando);
    // On the serial link the code is left out, so the frame is just the request code and the
    // sub-command.
    if (!seriale) r.insert(r.end(), codice.begin(), codice.end());
    return r;
}

}  // namespace

std::vector<uint8_t> richiestaTensioni(bool seriale, uint8_t espansione) {
    return {codiceRichiesta(seriale), testsistema::kTensioni, espansione};
}

std::vector<uint8_t> richiestaAperture(bool seriale) {
    return {codiceRichiesta(seriale), testsistema::kAperture};
}

std::vector<uint8_t> richiestaUscita(bool seriale, const CodiceFilo& codice, uint16_t uscita,
                                     bool accesa) {
    std::vector<uint8_t> r = testaComando(seriale, testsistema::kUscita, codice);
    // The output number goes high byte first: output 300 becomes 0x01 0x2C, followed by 1 to
    // switch on or 0 to switch off.
    r.push_back(uint8_t(uscita >> 8));
    r.push_back(uint8_t(uscita & 0xFF));
    r.push_back(accesa ? 1 : 0);
    return r;
}

std::vector<uint8_t> richiestaComunicatore(bool seriale, const CodiceFilo& codice) {
    return testaComando(seriale, testsistema::kComunicatore, codice);
}

size_t espansioniTest(const DocumentoTalven& doc) {
    // The capped count keeps the mask offsets and the name lookups within 16 expansions: a stored
    // count of 20 yields 16.
    return std::min<size_t>(doc.progKorval.byte[korval::kNumEspansioniInput],
                            testsistema::kMaxEspansioniTest);
}

size_t dimensioneAperture(const DocumentoTalven& doc) {
    // The record holds the panel mask, the unused byte, two bytes per expansion and, when Volan is
    // present, three 20-byte bitmaps. With 2 expansions and Volan that is 3 + 4 + 60 = 67 bytes.
    return 3 + 2 * espansioniTest(doc) +
           (doc.presenzaVolan == 1 ? 3 * testsistema::kDimBitmapVolan : 0);
}

ElencoTest elencoAperture(const DocumentoTalven& doc, const std::vector<uint8_t>& r) {
    ElencoTest e;
    const size_t n = r.size();
    auto lineeAperte = [&](size_t pos, auto&& riga) {
        if (pos + 2 > n) return;
        uint16_t maschera = leggiBE16(r.data() + pos);
        for (size_t i = 0; i < testsistema::kLineeRecord; ++i)
            if (maschera & (1u << i)) e.righe.push_back(riga(i));
    };
    lineeAperte(0, [&](size_t i) {
        return msg::kApertaLinea + std::to_string(i + 1) + msg::kApertaKorval + nomeLinea(doc, i);
    });
    // The mask of expansion k sits at 3 + 2k, after the panel mask and the unused byte.
    const size_t espansioni = espansioniTest(doc);
    for (size_t k = 0; k < espansioni; ++k)
        lineeAperte(3 + 2 * k, [&](size_t i) {
            return msg::kApertaLinea + std::to_string(i + 1) + msg::kApertaIbo +
                   std::to_string(k + 1) + msg::kFreccia + nomeLineaEspansione(doc, k, i);
        });
    if (doc.presenzaVolan == 1) {
        const size_t base = 3 + 2 * espansioni;
        // Bit i of a bitmap lies in byte i / 8, least significant bit first; a bitmap cut short
        // by the answer shows the channels it still holds.
        auto bit = [&](size_t bitmap, size_t canale) {
            // For example, channel 10 of bitmap 1 is byte base + 21, bit 2.
            size_t pos = base + bitmap * testsistema::kDimBitmapVolan + canale / 8;
            return pos < n && (r[pos] >> (canale % 8)) & 1;
        };
        const uint8_t* v = doc.radioVolan.dati();
        for (size_t c = 0; c < testsistema::kCanaliVolan; ++c) {
            std::string testa = msg::kCanaleVolan + std::to_string(c + 1) + msg::kFreccia +
                                testoVisibileDaCampo(v + c * kDimCanaleVolan + kNomeCanaleVolan,
                                                     kLunghezzaNomeCanale);
            // Bitmap 0 lists the channel alone, while bitmaps 1 and 2 append the name of contact 1
            // or 2, so one channel can give three lines.
            if (bit(0, c)) e.righe.push_back(testa);
            if (bit(1, c))
                e.righe.push_back(
                    testa + " (" +
                    testoVisibileDaCampo(v + kNomiContatto1 + c * kLunghezzaNomeContatto,
                                         kLunghezzaNomeContatto) +
                    ")");
            if (bit(2, c))
                e.righe.push_back(
                    testa + " (" +
                    testoVisibileDaCampo(v + kNomiContatto2 + c * kLunghezzaNomeContatto,
                                         kLunghezzaNomeContatto) +
                    ")");
        }
    }
    // The expected size comes from the document's expansion count and Volan flag, not from the
    // answer.
    chiudiElenco(e, n, dimensioneAperture(doc));
    return e;
}

ElencoTest elencoTensioni(const DocumentoTalven& doc, uint8_t espansione,
                          const std::vector<uint8_t>& r) {
    ElencoTest e;
    const bool centrale = espansione == 0;
    const size_t n = r.size();
    e.righe.push_back(centrale ? std::string(msg::kTitoloTensioniCentrale)
                               : msg::kTitoloTensioniIbo + std::to_string(espansione));
    // Expansions past kMaxEspansioniKorval have no names in the document, so their lines show an
    // empty name.
    const bool nomiEspansione = !centrale && espansione <= kMaxEspansioniKorval;
    for (size_t i = 0; i < testsistema::kLineeRecord && 3 * i + 3 <= n; ++i) {
        std::string nome = centrale         ? nomeLinea(doc, i)
                           : nomiEspansione ? nomeLineaEspansione(doc, espansione - 1, i)
                                            : std::string();
        const uint8_t* t = r.data() + 3 * i;
        e.righe.push_back(msg::kApertaLinea + std::to_string(i + 1) + msg::kFreccia + nome + "\t" +
                          (centrale ? msg::kVmisCentrale : msg::kVmisIbo) + volt(t[0]) + "\t" +
                          msg::kVmaxbil + volt(t[1]) + "\t" + msg::kVminbil + volt(t[2]));
    }
    static constexpr const char* kCentrale[testsistema::kAlimentazioniCentrale] = {
        msg::kTensioneAlimentatore,    msg::kTensioneBatterie,     msg::kTensioneAlimentazioni,
        msg::kTensioneSirene,          msg::kTensioneScheda,       msg::kTensioneMinimaChiusura,
        msg::kTensioneMassimaApertura, msg::kTensioneMassimaTamper};
    static constexpr const char* kEspansione[testsistema::kAlimentazioniEspansione] = {
        msg::kTensioneAlimentatore,   msg::kTensioneBatterie,        msg::kTensioneAlimentazioni,
        msg::kTensioneMinimaChiusura, msg::kTensioneMassimaApertura, msg::kTensioneMassimaTamper};
    // The panel and an expansion report different supply sets, so the table and its length are
    // picked together.
    const char* const* voci = centrale ? kCentrale : kEspansione;
    const size_t numVoci =
        centrale ? testsistema::kAlimentazioniCentrale : testsistema::kAlimentazioniEspansione;
    const size_t base = testsistema::kLineeRecord * 3;
    for (size_t j = 0; j < numVoci && base + j < n; ++j)
        e.righe.push_back(voci[j] + volt(r[base + j]));
    chiudiElenco(
        e, n, centrale ? testsistema::kDimTensioniCentrale : testsistema::kDimTensioniEspansione);
    return e;
}

}  // namespace talven
