/*
 * Defines one input line's editor for two layouts. On the main board, each input is one record in
 * the main image; on an input expansion, each field is a column with one element per input in the
 * expansion's block. `kColonne` gives each field's offset in both layouts, and `Indirizzi` turns a
 * field key into a position for the chosen layout. `definizioneLinea` builds the shared fields,
 * which the main-board and expansion wrappers finish with their own title and header.
 * `tracciatoLinee` lists the values "Default" writes and the areas "Copia" moves, and the
 * `testo*Riga` functions give the summary texts of the coded values.
 */
#include "editors/security/Linee.h"

#include <stdexcept>
#include <string_view>

#include "editors/pattern/DefinizionePerPannello.h"
#include "editors/pattern/Riferimenti.h"
#include "model/MappaImmagine.h"
#include "text/Lingua.h"

namespace talven::editors {

// `testoRiga` searches these lists by code, not by position. Only entries with a positive third
// value get localized text.
const std::array<VoceLista, 12> kTipiLinea{{
    {0, "normalmente chiuso", 615},
    {1, "normalmente aperto", 616},
    {2, "bilanciato", 617},
    {3, "bilanciato con tamper", 618},
    {4, "comando gruppi", 619},
    {5, "tensione minima", 620},
    {6, "tensione massima", 621},
    {7, "tensione minima-massima", 622},
    {8, "differenziale", 623},
    {9, "comando gruppi impulsivo", 766},
    {10, "micropulse", kAssente},
    {11, "analogico (DAC)", kAssente},
}};

const std::array<VoceLista, 15> kAttivazioniLinea{{
    {0, "diretto", 624},
    {1, "ritardato", 625},
    {2, "24ore", 626},
    {3, "ritardato inverso", 627},
    {4, "ritardato a seguire", 628},
    {5, "comando impulsivo uscite", kStessoTesto},
    {6, "comando permanente uscite", kStessoTesto},
    {7, "comando sequenziale uscite", kAssente},
    {8, "reset uscite", kStessoTesto},
    {9, "comando motori salita", kAssente},
    {10, "comando motori discesa", kAssente},
    {11, "comando salita gruppo", kAssente},
    {12, "comando discesa gruppo", kAssente},
    {13, "comando stop gruppo", kAssente},
    {14, "comando motori impulsivo", kAssente},
}};

const std::array<VoceLista, 5> kStatiLinea{{
    {0, "attivo", 629},
    {1, "escluso", 630},
    {2, "in prova totale", 631},
    {3, "in prova allarme", 632},
    {4, "in prova tamper", 633},
}};

const std::array<VoceLista, 4> kControlliLinea{{
    {0, "nessun controllo", 634},
    {1, "controllo anomalia", 635},
    {2, "pilota Vespera", kAssente},
    {3, "pilota Vespera permanente", kAssente},
}};

// The four texts are, in order: no input selected, no sample input, no copy target, and the
// full-reset question.
TestiRiassunto testiRiassuntoLinee() {
    return {"Nessun ingresso é selezionato", "Nessun ingresso campione selezionato",
            "Nessun ingresso in copia selezionato",
            "Richiesta reinizializzazione totale ingressi. Proseguo?"};
}

namespace {

// One field of an input in both layouts: its offset in `Linea`, the offset of its column in
// `EspansioneInput`, its width, and the value "Default" gives it (names: every byte).
struct Colonna {
    std::string_view chiave;
    // Offset of the field inside one main-board `Linea` record.
    uint32_t riga;
    // Offset of the field's column in the expansion block; elements in the column follow each
    // other at a step equal to `larghezza`.
    uint32_t colonna;
    uint32_t larghezza;
    // "Default" writes this value into each element of the field. For "nome" that value is '?',
    // which goes into every byte.
    uint32_t predefinito;
};

namespace li = linea;
namespace ei = espansioneInput;

// Every field that "Default" and "Copia" touch; `tipo` gets its default by layout and panel.
constexpr Colonna kColonne[] = {
    {"tipo", li::kTipo, ei::kTipo, 1, 0},
    {"attiva", li::kAttiva, ei::kAttiva, 1, 0},
    {"gruppi", li::kGruppi, ei::kGruppi, 4, 0},
    {"nome", li::kNome, ei::kNome, 32, '?'},
    {"inerzialitaAnomalia", li::kInerzialitaAnomalia, ei::kInerzialitaAnomalia, 2, 5},
    {"numeroImpulsiAnomalia", li::kNumeroImpulsiAnomalia, ei::kNumeroImpulsiAnomalia, 2, 0},
    {"integrazioneImpulsi", li::kIntegrazioneImpulsi, ei::kIntegrazioneImpulsi, 2, 0},
    {"inibizioneImpulsi", li::kInibizioneImpulsi, ei::kInibizioneImpulsi, 2, 0},
    {"stato", li::kStato, ei::kStato, 2, 0},
    {"autoesclusione", li::kAutoesclusione, ei::kAutoesclusione, 2, 6},
    {"ritardoUscita", li::kRitardoUscita, ei::kRitardoUscita, 2, 0},
    {"ritardoIngresso", li::kRitardoIngresso, ei::kRitardoIngresso, 2, 0},
    {"outPreallarme", li::kOutPreallarme, ei::kOutPreallarme, 2, 0},
    {"outUscita", li::kOutUscita, ei::kOutUscita, 2, 0},
    {"outIngresso", li::kOutIngresso, ei::kOutIngresso, 2, 0},
    {"outCortesia", li::kOutCortesia, ei::kOutCortesia, 2, 0},
    {"inibizioneAllarme", li::kInibizioneAllarme, ei::kInibizioneAllarme, 2, 120},
    {"outAllarme", li::kOutAllarme, ei::kOutAllarme, 1, 3},
    {"outTamper", li::kOutTamper, ei::kOutTamper, 1, 4},
    {"controlli", li::kControlli, ei::kControlli, 1, 0},
    {"allarmeParziale", li::kAllarmeParziale, ei::kAllarmeParziale, 1, 0},
    {"outParziale", li::kOutParziale, ei::kOutParziale, 8, 0},  // 4 × u16
    {"tolleranza", li::kTolleranza, ei::kTolleranza, 1, 30},
    {"vMinima", li::kVMinima, ei::kVMinima, 1, 10},
    {"vMassima", li::kVMassima, ei::kVMassima, 1, 100},
    {"differenziale", li::kDifferenziale, ei::kDifferenziale, 1, 10},
    {"opzioni", li::kOpzioni, ei::kOpzioni, 2, 0},
};

// Linear search by key. An unknown key throws when a definition or layout is built, so a mistyped
// key in `definizioneLinea` fails as soon as that definition is built.
const Colonna& colonna(std::string_view chiave) {
    for (const Colonna& c : kColonne)
        if (chiave == c.chiave) return c;
    throw std::invalid_argument("no input field " + std::string(chiave));
}

uint32_t baseLinee(const Pannello& p) {
    return uint32_t(p.vestra ? kMappaVestra.linee : kMappaKorval.linee);
}

// Where a field of input `indice` lives: main-board records lie one after the other in the main
// image; expansion columns hold one element per input, in the expansion's own block.
class Indirizzi {
  public:
    Indirizzi(Disposizione d, const Pannello& p) : d_(d), base_(baseLinee(p)) {}

    Posizione operator()(std::string_view chiave) const {
        const Colonna& c = colonna(chiave);
        // On the main board, input `i` lies at base + field offset + i*`kDimLinea`. On an
        // expansion, it lies at column + i*width, so element 3 of a 2-byte column sits 6 bytes
        // into it.
        if (d_ == Disposizione::Scheda) return posizione(base_ + c.riga, c.larghezza, kDimLinea);
        return posizione(c.colonna, c.larghezza, c.larghezza).in(Area::EspansioneInput);
    }
    // Partial output k (0..3).
    Posizione parziale(int k) const {
        // The 8-byte partial-output field is re-read as four 2-byte words with the same step. On
        // an expansion, where the step is 8, output k=2 of input 1 is at column+8+4.
        Posizione p = (*this)("outParziale");
        p.larghezza = 2;
        p.forma = Forma::Parola;
        return p.piu(uint32_t(2 * k));
    }
    Posizione sirene() const {
        // On the main board the sirens use Korval's table, one byte per input.
        if (d_ == Disposizione::Scheda) return at(korval::kSireneLinea, 1, 1);
        return at(ei::kSireneLinea, 1, 1).in(Area::EspansioneInput);
    }

  private:
    // Numbers are 1, 2 or 4 bytes; the name and the partial outputs are taken as bytes.
    static Posizione posizione(uint32_t offset, uint32_t larghezza, uint32_t passo) {
        // The 32-byte name and the 8-byte partial block fall through to `byteA`, because only 1, 2
        // and 4 bytes are read as numbers.
        if (larghezza == 1 || larghezza == 2 || larghezza == 4) return at(offset, larghezza, passo);
        return byteA(offset, larghezza, passo);
    }
    Disposizione d_;
    uint32_t base_;
};

// The fields both input editors share; `inerzialitaMinima` and the expansion's own outputs differ.
DefEditore definizioneLinea(Disposizione d, const Pannello& p, int64_t inerzialitaMinima) {
    Indirizzi dove(d, p);
    DefEditore e;
    auto& c = e.campi;
    c.push_back(nome("nome", dove("nome"), "Nome", 430));
    c.push_back(gruppi("gruppi", dove("gruppi"), "Gruppi", 387));
    c.push_back(lista("tipo", dove("tipo"), "Tipo", 564, kTipiLinea, kMassimoTipoVestra));
    c.push_back(
        lista("attiva", dove("attiva"), "Attiva", 0, kAttivazioniLinea, kMassimoAttivaVestra));
    c.push_back(lista("stato", dove("stato"), "Stato", 565, kStatiLinea, kMassimoStatoVestra));
    c.push_back(lista("controlli", dove("controlli"), "Controlli", 570, kControlliLinea));
    // The lower bound comes from the caller: 2 on the main board and 0 on an expansion.
    c.push_back(numero("inerzialitaAnomalia", dove("inerzialitaAnomalia"),
                       "Inerzialità anomalia (dSec)", 571, inerzialitaMinima, 65535));
    c.push_back(numero("numeroImpulsiAnomalia", dove("numeroImpulsiAnomalia"),
                       "Numero impulsi anomalia", 580, 0, 65535));
    c.push_back(numero("integrazioneImpulsi", dove("integrazioneImpulsi"), "Integraz.impulsi (Sec)",
                       581, 0, 65535));
    c.push_back(numero("inibizioneImpulsi", dove("inibizioneImpulsi"),
                       "Inibizione impulsi (Sec/dSec)", 584, 0, 65535));
    c.push_back(numero("autoesclusione", dove("autoesclusione"), "Autoesclusione", 587, 0, 65535));
    c.push_back(
        numero("ritardoUscita", dove("ritardoUscita"), "Ritardo di uscita (Sec)", 585, 0, 65535));
    c.push_back(numero("ritardoIngresso", dove("ritardoIngresso"), "Ritardo di ingresso (Sec)", 586,
                       0, 65535));
    c.push_back(numero("inibizioneAllarme", dove("inibizioneAllarme"), "Inibizione allarme (Sec)",
                       588, 0, 65535));
    c.push_back(numero("tolleranza", dove("tolleranza"), "Tolleranza %", 589, 10, 100));
    c.push_back(numero("vMinima", dove("vMinima"), "V minima (dVolt)", 590, 5, 200));
    c.push_back(numero("vMassima", dove("vMassima"), "V massima (dVolt)", 591, 5, 200));
    c.push_back(
        numero("differenziale", dove("differenziale"), "Differenziale (dVolt)", 592, 1, 100));
    // These three flags, like the last five in "Varie", are marked Korval only, but they share the
    // same `opzioni` word as the others.
    c.push_back(
        bit("canaleRadio", dove("opzioni"), opzione::kCanaleRadio, "Canale radio", 0, Korval));
    c.push_back(bit("supervisionato", dove("opzioni"), opzione::kSupervisionato, "Supervisionato",
                    0, Korval));
    c.push_back(bit("supervisioneVeloce", dove("opzioni"), opzione::kSupervisioneVeloce,
                    "Supervisione veloce", 0, Korval));

    // The expansion layout only renames the alarm and tamper outputs, then adds its own two
    // outputs below.
    bool esp = d == Disposizione::Espansione;
    inRiquadro(c, "Outputs",
               {output("outAllarme", dove("outAllarme"), esp ? "Kr/Kv allarme" : "Allarme", 596,
                       kBitScheda),
                output("outTamper", dove("outTamper"), esp ? "Kr/Kv tamper/mask" : "Tamper/Mask",
                       597, kBitScheda),
                output("outParziale1", dove.parziale(0), "Parziale 1", 598, 0xF03F,
                       FormatoRiferimento::OutputPanel),
                output("outParziale2", dove.parziale(1), "Parziale 2", 599, 0xF03F,
                       FormatoRiferimento::OutputPanel),
                output("outParziale3", dove.parziale(2), "Parziale 3", 600, 0xF03F,
                       FormatoRiferimento::OutputPanel),
                output("outParziale4", dove.parziale(3), "Parziale 4", 601, 0xF03F,
                       FormatoRiferimento::OutputPanel),
                output("outPreallarme", dove("outPreallarme"), "Preallarme", 602, 0x803F),
                output("outUscita", dove("outUscita"), "Uscita", 603, 0x803F),
                output("outIngresso", dove("outIngresso"), "Ingresso", 604, 0x803F),
                output("outCortesia", dove("outCortesia"), "Cortesia", 605, 0x803F)});
    // The expansion's own outputs are one byte each with step 1 in the expansion block. "Outputs"
    // is named again here, so they join the same box.
    if (esp)
        inRiquadro(c, "Outputs",
                   {output("outEspAllarme", at(ei::kOutEspAllarme, 1, 1).in(Area::EspansioneInput),
                           "Esp allarme", 638, kBitIbra, FormatoRiferimento::UsciteEspansione),
                    output("outEspTamper", at(ei::kOutEspTamper, 1, 1).in(Area::EspansioneInput),
                           "Esp tamper", 639, kBitIbra, FormatoRiferimento::UsciteEspansione)});

    // Bit 1 is tested first: a record with both bits opens as "Diretta da codice pilota".
    inRiquadro(
        c, "Tipo di attivazione",
        {radioBit(
            "tipoAttivazione", dove("opzioni"), {opzione::kInputPilota, opzione::kCodicePilota},
            {{"Normale", 607}, {"Diretta da input pilota", 608}, {"Diretta da codice pilota", 609}},
            {1, 0})});
    DefCampo parziale = bit("allarmeParziale", dove("allarmeParziale"), 0, "Allarme parziale", 611);
    inRiquadro(
        c, "Varie",
        {bit("singleShot", dove("opzioni"), opzione::kSingleShot, "Single-shot", 610), parziale,
         bit("scavalcaRitardi", dove("opzioni"), opzione::kScavalcaRitardi,
             "Scavalca ritardi parziale", 612),
         bit("esclusioneAttivazione", dove("opzioni"), opzione::kEsclusioneAttivazione,
             "Esclusione all'attivazione", 613),
         bit("controlloRitardato", dove("opzioni"), opzione::kControlloRitardato,
             "Controllo input ritardato", 614),
         bit("bistabile", dove("opzioni"), opzione::kBistabile, "Bistabile", 0, Korval),
         bit("autoripristino", dove("opzioni"), opzione::kAutoripristino,
             "Autoripristino esclusione", 0, Korval),
         bit("escludiTamper", dove("opzioni"), opzione::kEscludiTamper, "Escludi allarme tamper", 0,
             Korval),
         bit("nonInMemoria", dove("opzioni"), opzione::kNonInMemoria, "Non in memoria storica", 0,
             Korval),
         bit("noMask", dove("opzioni"), opzione::kNoMask, "No mask se spento", 0, Korval)});
    // Korval only; on the main board this is Korval's sirens table whichever panel is open.
    inRiquadro(c, "Sirene", {bits("sireneLinea", dove.sirene(), "", 0, Korval)});

    // "Sirene" gets no id here.
    e.idRiquadri = {{"Outputs", 595}, {"Tipo di attivazione", 593}, {"Varie", 594}};
    return e;
}

}  // namespace

DefEditore definizioneLineaKV(const Pannello& p, int numeroInput) {
    DefEditore e = definizionePerPannello(
        p, [](const Pannello& q) { return definizioneLinea(Disposizione::Scheda, q, 2); });
    e.titolo = kTitoloLineaKV;
    e.idTitolo = 563;
    e.intestazioni = {{"Numero input/canale", 606, std::to_string(numeroInput)}};
    return e;
}

DefEditore definizioneLineaIbra(const Pannello& p, int numeroEspansione, int numeroInput) {
    DefEditore e = definizionePerPannello(
        p, [](const Pannello& q) { return definizioneLinea(Disposizione::Espansione, q, 0); });
    e.titolo = kTitoloLineaIbra;
    e.idTitolo = 636;
    e.intestazioni = {{"Ibo/Ibra", 637, std::to_string(numeroEspansione)},
                      {"Input", 0, std::to_string(numeroInput)}};
    return e;
}

Tracciato tracciatoLinee(Disposizione d, const Pannello& p) {
    Indirizzi dove(d, p);
    Tracciato t;
    for (const Colonna& c : kColonne) {
        // Every field gets its table default except `tipo`, which depends on the panel.
        uint32_t valore = c.predefinito;
        // "Default" gives the type a new document has: "normalmente chiuso" on Korval,
        // "bilanciato con tamper" on Vestra.
        if (c.chiave == "tipo") valore = p.vestra ? 3 : 0;
        t.predefiniti.push_back({dove(c.chiave), valore});
    }
    if (d == Disposizione::Scheda) {
        // "Copia" moves the whole record, the two bytes no editor owns included.
        t.copia.push_back(byteA(baseLinee(p), kDimLinea, kDimLinea));
    } else {
        // An expansion has no single record, so each column's element is copied on its own. The
        // expansion's two outputs are then added to both lists, with a default of 0.
        for (const Colonna& c : kColonne) t.copia.push_back(dove(c.chiave));
        for (uint32_t offset : {ei::kOutEspAllarme, ei::kOutEspTamper}) {
            t.copia.push_back(at(offset, 1, 1).in(Area::EspansioneInput));
            t.predefiniti.push_back({at(offset, 1, 1).in(Area::EspansioneInput), 0});
        }
    }
    // On Korval the sirens are copied, but no default is listed for them, so "Default" leaves them
    // unchanged.
    if (!p.vestra) t.copia.push_back(dove.sirene());
    return t;
}

namespace {
// Finds the entry with the code and swaps in `testoEccezione` when the code equals `eccezione`.
// Entries without a positive id keep the Italian text, and an unknown code gives an empty string.
std::string testoRiga(std::span<const VoceLista> voci, int codice, int eccezione,
                      const char* testoEccezione) {
    for (const VoceLista& v : voci)
        if (v.codice == codice) {
            const char* italiano = codice == eccezione ? testoEccezione : v.italiano;
            return v.idInglese > 0 ? testoLingua(italiano, v.idInglese) : italiano;
        }
    return "";
}
}  // namespace

std::string testoTipoRiga(int codice) {
    // Code 8 prints as "differenziale di tensione", localized with entry 8's id 623, instead of
    // the list's "differenziale".
    return testoRiga(kTipiLinea, codice, 8, "differenziale di tensione");
}
std::string testoAttivaRiga(int codice) {
    return testoRiga(kAttivazioniLinea, codice, 2, "24 ore");
}
std::string testoStatoRiga(int codice) {
    // No state code equals -1, so the null exception text is never used.
    return testoRiga(kStatiLinea, codice, -1, nullptr);
}

}  // namespace talven::editors
