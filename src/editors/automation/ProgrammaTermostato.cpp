/*
 * Maps each hour of a thermostat's weekly program between the image and an editor field, and
 * drives the program dialog one day at a time. An hour is read from its nibble in the day's 12
 * program bytes and from its bit in the half-degree table, turned into a slider position by
 * posizioneCursore, and shown as the complement of that position. ProgrammaTermostato keeps one
 * day editor open, and apriGiorno replaces it without storing it, so mostraGiorno and copiaSu call
 * conferma first. The section opens the same day editor directly and numbers thermostats and days
 * from 1.
 */
#include "editors/automation/ProgrammaTermostato.h"

#include <algorithm>
#include <cstdio>

#include "editors/pattern/Numeri.h"
#include "editors/pattern/TipiBase.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

namespace {

namespace k = korval;
constexpr uint32_t kProgrammaNelTermostato = 16;  // `programma` inside a `Termostato`
constexpr uint32_t kByteGiorno = 12;              // two hours a byte
constexpr uint32_t kBitTermostato = 168;          // half-degree bits of one thermostat
constexpr int kGradiMinimi = 13;
constexpr int kPosizioneMassima = kPosizioniCursore - 1;

// Byte where day g of thermostat t starts: the thermostat's record, then 16 bytes in to its
// program, then 12 bytes per day. Day 2 of thermostat 1 starts at kTermostati + kDimTermostato +
// 40.
uint32_t inizioGiorno(int t, int g) {
    return uint32_t(k::kTermostati + k::kDimTermostato * size_t(t)) + kProgrammaNelTermostato +
           kByteGiorno * uint32_t(g);
}

// One hour of a day: the field's number is 30 − slider position (0 = 13 °C ... 30 = 28 °C); the
// field's position is its nibble, the half-degree bit goes beside it.
class TemperaturaOra : public TipoCampo {
  public:
    explicit TemperaturaOra(Posizione mezzoGrado) : mezzoGrado_(mezzoGrado) {}
    std::string_view controllo() const override { return "edit"; }

    // Combines the nibble at p with the half-degree bit at the same image index, then complements
    // the slider position. 20,5 °C (nibble 7, bit set) gives position 15 and so number 15.
    Valore carica(const Immagine& img, const Posizione& p, int i, const Contesto&) const override {
        TemperaturaProgramma t{int(img.leggi(p, i)), img.leggi(mezzoGrado_, i) != 0};
        Valore v;
        v.numero = kPosizioneMassima - posizioneCursore(t);
        return v;
    }
    // Inverse of carica: number 15 is position 15, an odd position, which stores nibble 7 with the
    // half-degree bit set. Both locations are always written, so a whole degree clears a bit that
    // was set before.
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto&) const override {
        TemperaturaProgramma t = temperaturaCursore(kPosizioneMassima - int(v.numero));
        img.scrivi(p, i, uint32_t(t.valore));
        img.scrivi(mezzoGrado_, i, t.mezzoGrado ? 1 : 0);
    }
    std::optional<std::string> errore(const Valore& v, const Contesto&) const override {
        // A value that failed to parse keeps its own message; any other value must lie in 0..30.
        if (!v.valido) return v.errore;
        if (v.numero < 0 || v.numero > kPosizioneMassima) return kAmmesse;
        return std::nullopt;
    }
    std::string testo(const Valore& v, const Contesto&) const override {
        if (!v.valido) return v.testo;
        return testoTemperatura(kPosizioneMassima - int(v.numero));
    }
    // "20,5", "20.5", "20".
    Valore daTesto(std::string_view t, const Contesto&) const override {
        std::string s = minuscolo(t);
        std::replace(s.begin(), s.end(), '.', ',');
        // Only the first comma separates degrees from decimals, and the decimals must be exactly
        // "0" or "5". So "20,50" and "20,25" are refused, and so is "28,5", because 28 °C is the
        // top.
        size_t virgola = s.find(',');
        auto gradi = interoDigitato(s.substr(0, virgola));
        std::string decimi = virgola == std::string::npos ? "0" : s.substr(virgola + 1);
        if (!gradi || (decimi != "0" && decimi != "5") || *gradi < kGradiMinimi ||
            *gradi > kGradiMinimi + 15 || (*gradi == kGradiMinimi + 15 && decimi == "5"))
            return valoreNonValido(t, kAmmesse);
        Valore v;
        // Counts half degrees above 13: "20,5" gives 7 × 2 + 1 = 15, the same number carica yields
        // for that temperature.
        v.numero = (*gradi - kGradiMinimi) * 2 + (decimi == "5" ? 1 : 0);
        return v;
    }
    void impronta(Impronta& impronta, const Posizione& p, int indice,
                  const Contesto&) const override {
        // Both the nibble and the half-degree bit go into the fingerprint, since a change to
        // either one changes the hour.
        aggiungiImpronta(impronta, p, indice);
        aggiungiImpronta(impronta, mezzoGrado_, indice);
    }

  private:
    static constexpr const char* kAmmesse =
        "Scrivere una temperatura da 13 a 28 gradi a mezzi gradi (\"20,5\")";
    Posizione mezzoGrado_;
};

}  // namespace

int posizioneCursore(TemperaturaProgramma t) {
    // A nibble outside 0..15 is clamped. At valore 15 the position is 0 and the half-degree bit is
    // ignored, so 28,5 never appears.
    int p = kPosizioneMassima - 2 * std::clamp(t.valore, 0, 15);
    if (t.mezzoGrado && p != 0) --p;
    return p;
}

TemperaturaProgramma temperaturaCursore(int p) {
    p = std::clamp(p, 0, kPosizioneMassima);
    // Even positions are whole degrees, with position 30 being valore 0 (13 °C). Odd positions are
    // the half degree below the next even position up, so position 15 is valore 7 with the bit
    // set, 20,5 °C.
    if (p % 2 == 0) return {28 - p / 2 - kGradiMinimi, false};
    return {27 - (p - 1) / 2 - kGradiMinimi, true};
}

std::string testoTemperatura(int p) {
    TemperaturaProgramma t = temperaturaCursore(p);
    return std::to_string(t.valore + kGradiMinimi) + (t.mezzoGrado ? ",5" : ",0");
}

Posizione posizioneOra(int t, int g, int ora) {
    return nibble(inizioGiorno(t, g), uint32_t(ora));
}

Posizione posizioneMezzoGrado(int t, int g, int ora) {
    // Bit index 168·t + 24·g + ora, where 168 is 7 days × 24 hours for each thermostat. Thermostat
    // 2, day 1, hour 5 is bit 365.
    return bitTabella(uint32_t(k::kMezzoGrado),
                      kBitTermostato * uint32_t(t) + 24 * uint32_t(g) + uint32_t(ora));
}

std::string chiaveOra(int ora) {
    char c[8];
    // The 8-byte buffer fits "ora", two digits and the terminator for hours 0..23.
    std::snprintf(c, sizeof c, "ora%02d", ora);
    return c;
}

DefEditore definizioneGiornoTermostato(int t, int g) {
    DefEditore e;
    e.titolo = kTitoloTermostato.italiano;
    e.soloOk = true;
    // One field per hour, captioned "00".."23". Each field is stored at that hour's nibble and
    // carries its own half-degree bit position.
    for (int ora = 0; ora < kOreProgramma; ++ora) {
        char didascalia[4];
        std::snprintf(didascalia, sizeof didascalia, "%02d", ora);
        e.campi.push_back(campoDi(chiaveOra(ora),
                                  std::make_shared<TemperaturaOra>(posizioneMezzoGrado(t, g, ora)),
                                  posizioneOra(t, g, ora), didascalia, 0));
    }
    return e;
}

ProgrammaTermostato::ProgrammaTermostato(const Immagine& immagine, int termostato,
                                         std::function<void()> segnaModificato)
    : immagine_(immagine), termostato_(termostato), segnaModificato_(std::move(segnaModificato)) {
    apriGiorno(0);
}

void ProgrammaTermostato::apriGiorno(int giorno) {
    // A day outside 0..6 is clamped. The previous day's editor is dropped without storing, so any
    // caller that leaves a day must confirm it first.
    giorno_ = std::clamp(giorno, 0, kGiorniProgramma - 1);
    editore_ = apriModello(definizioneGiornoTermostato(termostato_, giorno_), immagine_, 0,
                           segnaModificato_);
}

int ProgrammaTermostato::posizione(int ora) const {
    // Complements the field's number back into a slider position: field 30 becomes position 0,
    // which is 28 °C.
    return kPosizioneMassima - int(editore_->numero(chiaveOra(ora)));
}

void ProgrammaTermostato::impostaPosizione(int ora, int posizione) {
    // The position is clamped before it is complemented, so the field never receives a number
    // outside 0..30.
    editore_->impostaNumero(chiaveOra(ora),
                            kPosizioneMassima - std::clamp(posizione, 0, kPosizioneMassima));
}

void ProgrammaTermostato::conferma() {
    // Every value comes from a slider, so nothing is refused.
    editore_->conferma();
}

void ProgrammaTermostato::mostraGiorno(int giorno) {
    conferma();
    apriGiorno(giorno);
}

void ProgrammaTermostato::copiaSu(int destinazione) {
    // Storing first puts the shown day's edits into the image before its bytes are read. An
    // invalid destination, or the shown day itself, still gets that store, but it gets no copy and
    // no extra modification mark.
    conferma();
    if (destinazione < 0 || destinazione >= kGiorniProgramma || destinazione == giorno_) return;
    // Copies the program bytes one at a time. The open editor stays on the source day, so nothing
    // needs reloading.
    for (uint32_t b = 0; b < kByteGiorno; ++b)
        immagine_.scrivi(at(inizioGiorno(termostato_, destinazione) + b, 1), 0,
                         immagine_.leggi(at(inizioGiorno(termostato_, giorno_) + b, 1), 0));
    for (int ora = 0; ora < kOreProgramma; ++ora)
        immagine_.scrivi(posizioneMezzoGrado(termostato_, destinazione, ora), 0,
                         immagine_.leggi(posizioneMezzoGrado(termostato_, giorno_, ora), 0));
    if (segnaModificato_) segnaModificato_();
}

void aggiungiSezioniProgrammiTermostato(std::vector<Sezione>& sezioni) {
    sezioni.push_back({"thermostat-programs",
                       kTitoloTermostato.italiano,
                       kTitoloTermostato.id,
                       Korval,
                       {{"Termostato", [](const Pannello&) { return kNumeroTermostati; }},
                        {"Giorno", [](const Pannello&) { return kGiorniProgramma; }}},
                       [](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
                           // The section numbers items from 1, so both the thermostat and the day
                           // are turned back into 0-based indices.
                           return apriModello(definizioneGiornoTermostato(v[0] - 1, v[1] - 1),
                                              Immagine(d), 0, std::move(segna));
                       }});
}

}  // namespace talven::editors
