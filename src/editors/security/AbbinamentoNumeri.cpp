/*
 * Declares the communicator's number-set fields and builds the two chooser models that edit them.
 * A set field is the low 20 bits of a 4-byte little-endian word. The choosers work on their own
 * 8-byte buffer filled by byteInsiemi: the first word holds one set and the second the other,
 * which is zero for the single-set chooser. After OK they read their results back from the same
 * offsets.
 */
#include "editors/security/AbbinamentoNumeri.h"

#include "common/Bytes.h"
#include "text/Gruppi.h"
#include "text/MessaggioIntervallo.h"

namespace talven::editors {

Posizione insiemeNumeri(uint32_t offset) {
    return at(offset, 4).bits(kTuttiINumeri).in(Area::Comunicatore);
}

DefCampo numeriAbbinati(std::string chiave, uint32_t offset, std::string didascalia, int id,
                        std::string pulsante) {
    DefScelta s;
    s.tipo = kSceltaAbbinamentoNumeri;
    s.pulsante = std::move(pulsante);
    s.idPulsante = 0;
    s.massimo = kTuttiINumeri;
    s.testo = [](uint32_t v, const Contesto&) { return testoInsieme(v); };
    s.daTesto = [](std::string_view t, const Contesto&) {
        auto insieme = insiemeDaTesto(t, kNumeriComunicatore);
        // A text that does not parse into a set is refused with a message giving the range 1..20.
        return insieme ? valoreScelto(*insieme)
                       : testoRifiutato(t, messaggioIntervallo(1, kNumeriComunicatore));
    };
    // The value goes into the document as soon as the chooser is confirmed, not when the editor is
    // saved.
    return scelta(std::move(chiave), insiemeNumeri(offset), std::move(didascalia), id, std::move(s))
        .memorizzatoSubito();
}

namespace {

std::array<uint8_t, 8> byteInsiemi(uint32_t a, uint32_t b) {
    std::array<uint8_t, 8> r{};
    // Masking keeps bits 20..31 clear whatever the caller passes: 0xFFFFFFFF becomes 0x000FFFFF.
    scriviLE32(r.data(), a & kTuttiINumeri);
    scriviLE32(r.data() + 4, b & kTuttiINumeri);
    return r;
}

DefEditore definizioneAbbinamento() {
    DefEditore e;
    e.titolo = "Scelta numeri abbinati";
    e.campi = {caselleNumerate("numeri", at(0, 4), "", 0, kNumeriComunicatore)};
    return e;
}

DefEditore definizioneSopravvivenza() {
    DefEditore e;
    e.titolo = "Numeri abbinati alle funzioni di sopravvivenza";
    inRiquadro(e.campi, "Chiamata standard",
               {caselleNumerate("standard", at(0, 4), "", 0, kNumeriComunicatore)});
    // The second set sits at byte 4, the second word built by byteInsiemi.
    inRiquadro(e.campi, "Solo RING",
               {caselleNumerate("ring", at(4, 4), "", 0, kNumeriComunicatore)});
    e.riquadri = {{"Chiamata standard", 0, "", 0, 1}, {"Solo RING", 0, "", 0, 1}};
    return e;
}

}  // namespace

ModelloAbbinamentoNumeri::ModelloAbbinamentoNumeri(uint32_t insieme)
    : ModelloScelta(definizioneAbbinamento(), byteInsiemi(insieme, 0)) {
    carica();
}

uint32_t ModelloAbbinamentoNumeri::insieme() const {
    // The result is masked on reading too, so it never carries bits above number 20.
    return leggiLE32(byte.data()) & kTuttiINumeri;
}

ModelloAbbinamentoNumeriSopravvivenza::ModelloAbbinamentoNumeriSopravvivenza(uint32_t standard,
                                                                             uint32_t ring)
    : ModelloScelta(definizioneSopravvivenza(), byteInsiemi(standard, ring)) {
    carica();
}

uint32_t ModelloAbbinamentoNumeriSopravvivenza::standard() const {
    return leggiLE32(byte.data()) & kTuttiINumeri;
}

uint32_t ModelloAbbinamentoNumeriSopravvivenza::ring() const {
    return leggiLE32(byte.data() + 4) & kTuttiINumeri;
}

}  // namespace talven::editors
