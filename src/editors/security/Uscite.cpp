/*
 * Builds the field declarations of the three kinds of output editor by first resolving where an
 * output's fields sit in the image for the given set of outputs and panel, then wrapping those
 * positions in typed fields. tempiDi is the shared step: the editor definitions use it, and so
 * does tracciatoUscite, which lists what Default writes and Copia moves. ripristinaUscita applies
 * that list and then overwrites the defaults that differ for single outputs. The code lists and
 * the two text functions turn a stored working or function code into its caption.
 */
#include "editors/security/Uscite.h"

#include "editors/pattern/DefinizionePerPannello.h"
#include "editors/pattern/Riferimenti.h"
#include "editors/pattern/Righe.h"
#include "model/MappaImmagine.h"
#include "text/Lingua.h"
#include "text/Riferimenti.h"

namespace talven::editors {

// Codes 0 to 2 are the same ones testoFunzionamentoRiga names; "ripetizione di bus" shares caption
// 720 with code 18 of kFunzioniUtra.
const std::array<VoceLista, 3> kFunzionamentiUscita{{
    {0, "normale", 700},
    {1, "intermittente", 698},
    {2, "ripetizione di bus", 720},
}};

// Codes run from 1 to 19 in list order, so code 18 is kFunzioneRipetizioneBus; no entry has code
// 0.
const std::array<VoceLista, 19> kFunzioniUtra{{
    {1, "allarme linea", 703},
    {2, "controllo linea", 704},
    {3, "controllo tamper", 705},
    {4, "controllo stato gruppi", 706},
    {5, "allarme gruppi", 707},
    {6, "controllo linee tutte", 708},
    {7, "controllo tamper tutti", 709},
    {8, "controllo gruppi tutti", 710},
    {9, "allarme gruppi tutti", 711},
    {10, "qualsiasi allarme", 712},
    {11, "allarme tamper", 713},
    {12, "allarme tamper tutti", 714},
    {13, "allarme linee tutte", 715},
    {14, "allarme totale linea", 716},
    {15, "allarme totale linee tutte", 717},
    {16, "controllo totale linea", 718},
    {17, "controllo totale linee tutte", 719},
    {18, "ripetizione di bus", 720},
    {19, "segnale sinottico", 737},
}};

TestiRiassunto testiRiassuntoUscite() {
    // Only the first message goes through testoLingua; the other three are passed as fixed Italian
    // text.
    return {testoLingua("Nessun output é stato selezionato", 541),
            "Nessun output campione selezionato", "Nessun output in copia selezionato",
            "Richiesta reinizializzazione totale outputs. Proseguo?"};
}

namespace {

namespace ei = espansioneInput;

// The main-board output records.
uint32_t baseScheda(const Pannello& p) {
    // The choice between the two maps depends only on p.vestra.
    return uint32_t(p.vestra ? kMappaVestra.usciteScheda : kMappaKorval.usciteScheda);
}

// The columns of an input expansion's six outputs.
constexpr uint32_t kFunzionamentoIbra = 1328, kTempoAttivazioneIbra = 1340,
                   kTempoOnBlinkIbra = 1352, kTempoOffBlinkIbra = 1358, kGruppiIbra = 1504,
                   kAndGruppiIbra = 1528;

// The output-expansion block, one column of sixteen per field.
namespace eo {
// Each offset is the previous one plus sixteen entries of the previous width: 0 + 16×2 = 32, 32 +
// 16×2 = 64, 64 + 16 = 80, 80 + 16 = 96. The input references then take 16 outputs × 8 × 2 bytes =
// 256, so groups start at 352.
constexpr uint32_t kFunzione = 0, kTempoAttivazione = 32, kTempoOnBlink = 64, kTempoOffBlink = 80,
                   kInputsAbbinati = 96, kGruppi = 352, kRitardoAttivazione = 418,
                   kRitardoDisattivazione = 450;
}  // namespace eo

// The step equals the width, so a field's values for consecutive outputs lie side by side.
// Main-board records instead step by kDimUscitaScheda.
Posizione utra(uint32_t offset, uint32_t larghezza) {
    return at(offset, larghezza, larghezza).in(Area::EspansioneOutput);
}
// Same packing for the input-expansion columns: 1328 + 6×2 = 1340, 1340 + 12 = 1352, 1352 + 6 =
// 1358.
Posizione ibra(uint32_t offset, uint32_t larghezza) {
    return at(offset, larghezza, larghezza).in(Area::EspansioneInput);
}

// The four fields every output has: its working, activation time and blink times.
struct Tempi {
    Posizione funzionamento, attivazione, onBlink, offBlink;
};
// Main-board fields sit at bytes 0, 2, 4 and 5 of each record starting at baseScheda. Utra leaves
// the switch and takes the return after it.
Tempi tempiDi(Uscite u, const Pannello& p) {
    switch (u) {
        case Uscite::Scheda: {
            uint32_t b = baseScheda(p);
            return {at(b + 0, 2, kDimUscitaScheda), at(b + 2, 2, kDimUscitaScheda),
                    at(b + 4, 1, kDimUscitaScheda), at(b + 5, 1, kDimUscitaScheda)};
        }
        case Uscite::Ibra:
            return {ibra(kFunzionamentoIbra, 2), ibra(kTempoAttivazioneIbra, 2),
                    ibra(kTempoOnBlinkIbra, 1), ibra(kTempoOffBlinkIbra, 1)};
        case Uscite::Utra:
            break;
    }
    return {utra(eo::kFunzione, 2), utra(eo::kTempoAttivazione, 2), utra(eo::kTempoOnBlink, 1),
            utra(eo::kTempoOffBlink, 1)};
}

// Korval groups and AND flag of the main board and of an input expansion.
Posizione gruppiDi(Uscite u) {
    // The panel is not checked here; callers limit these positions to Korval through solo(Korval),
    // the Korval argument or !p.vestra.
    return u == Uscite::Scheda ? at(korval::kGruppiUscita, 4, 4) : ibra(kGruppiIbra, 4);
}
Posizione andDi(Uscite u) {
    return u == Uscite::Scheda ? at(korval::kAndGruppi, 1, 1) : ibra(kAndGruppiIbra, 1);
}

// The activation time is two bytes (0–65535 s); each blink time is one byte (0–255 tenths).
void aggiungiTempi(std::vector<DefCampo>& c, const Tempi& t) {
    c.push_back(numero("tempoAttivazione", t.attivazione, "Tempo attivazione", 694, 0, 65535)
                    .conUnita("secondi"));
    c.push_back(numero("tempoOnBlink", t.onBlink, "Tempo ON blink", 695, 0, 255)
                    .conUnita("decimi di secondo", 697));
    c.push_back(numero("tempoOffBlink", t.offBlink, "Tempo OFF blink", 696, 0, 255)
                    .conUnita("decimi di secondo", 697));
}

// Main board and input expansion: working, times, and on Korval the groups and the AND flag.
DefEditore definizioneSchedaOIbra(Uscite u, const Pannello& p) {
    Tempi t = tempiDi(u, p);
    DefEditore e;
    auto& c = e.campi;
    c.push_back(
        lista("funzionamento", t.funzionamento, "Funzionamento", 693, kFunzionamentiUscita));
    aggiungiTempi(c, t);
    // Both fields are declared for every panel but are shown only on Korval.
    c.push_back(gruppi("gruppiUscita", gruppiDi(u), "Gruppi abbinati", 157).solo(Korval));
    c.push_back(bit("andGruppi", andDi(u), 0x01, "AND dei gruppi abbinati", 0, Korval));
    return e;
}

std::string numeroTesto(int n) {
    return std::to_string(n);
}

}  // namespace

DefEditore definizioneUscitaKV(const Pannello& p, int uscita) {
    DefEditore e = definizioneSchedaOIbra(Uscite::Scheda, p);
    e.titolo = kTitoloOutputKV;
    e.idTitolo = 691;
    e.intestazioni = {{"Numero output", 692, numeroTesto(uscita)}};
    // Bit k of the option byte inverts output k + 1; outputs 1 and 2 have none.
    e.campi.push_back(
        bit("inversioneStato", bitTabella(korval::kOpzioniKorval, 0), 0, "Inversione di stato", 0)
            .solo(uscita <= 2 ? NessunPannello : Korval));
    // The siren bits are grouped under their own framed caption instead of standing among the
    // other fields.
    inRiquadro(e.campi, "Sirene di rete abbinate",
               {bits("sireneUscita", at(korval::kSireneUscita, 1, 1), "", 0, Korval)});
    return e;
}

DefEditore definizioneUscitaIbra(const Pannello& p, int espansione, int uscita) {
    DefEditore e = definizioneSchedaOIbra(Uscite::Ibra, p);
    e.titolo = kTitoloOutputIbra;
    e.idTitolo = 699;
    e.intestazioni = {{"Ibo / Ibra", 637, numeroTesto(espansione)},
                      {"Numero output", 692, numeroTesto(uscita)}};
    return e;
}

namespace {

// Everything of an expansion output's editor but its header lines: the same for every expansion.
DefEditore campiUscitaUtra(const Pannello& p, int uscita) {
    // One two-byte position feeds two fields: the list reads it with bit 15 masked off, and the
    // checkbox reads only bit 15.
    Tempi t = tempiDi(Uscite::Utra, p);
    DefEditore e;
    e.titolo = kTitoloOutputUtra;
    e.idTitolo = 701;
    auto& c = e.campi;
    // The list shows the code without bit 15; a code no entry has (0, above 19) is kept.
    c.push_back(
        lista("funzione", t.funzionamento.bits(0x7FFF), "Funzionamento", 693, kFunzioniUtra));
    c.push_back(
        bit("intermittente", t.funzionamento, kBitIntermittente, "Intermittente (blink)", 0));
    aggiungiTempi(c, t);
    c.push_back(gruppi("gruppiUscita", utra(eo::kGruppi, 4), "Gruppi abbinati", 157));
    c.push_back(
        numero("ritardoAttivazione", utra(eo::kRitardoAttivazione, 2), "Ritardo di", 0, 0, 65535)
            .conUnita("secondi in attivazione")
            .solo(Korval));
    c.push_back(numero("ritardoDisattivazione", utra(eo::kRitardoDisattivazione, 2), "Ritardo di",
                       0, 0, 65535)
                    .conUnita("secondi in disattivazione")
                    .solo(Korval));

    // The eight input references of this output: fields of the editor shown one per row of the
    // list, changed there and stored with OK.
    const Posizione inputs =
        at(eo::kInputsAbbinati + uint32_t(2 * kNumeroInputsAbbinati * (uscita - 1)), 2)
            .in(Area::EspansioneOutput);
    // For output 3 the references start at 96 + 2×8×2 = 128, and input k adds 2k; input 8 is at
    // 142.
    DefRighe r;
    for (int k = 0; k < kNumeroInputsAbbinati; ++k) {
        // Built by appending: GCC 12 at -O3 sees an overlapping copy in "text" + std::string.
        const std::string numero = std::to_string(k + 1);
        std::string nome = "inputAbbinato", didascalia = "Input abbinato ";
        nome += numero;
        didascalia += numero;
        r.campi.push_back(nome);
        c.push_back(input(nome, inputs.piu(uint32_t(2 * k)), didascalia, 0, 0x801F));
    }
    AzioneRighe programma{"Programma", 38, true, ""};
    programma.sceglie = true;
    // The lambdas capture their own copy of the names because r is moved into the field at the
    // end. riga indexes that copy, so it must lie between 0 and 7.
    auto azzera = [campi = r.campi](ModelloEditore& m, int riga, UserChannel&) {
        m.impostaNumero(campi[size_t(riga)], 0);
        return true;
    };
    // Clears all eight references. Unlike the single-row Default, this action carries a
    // confirmation message.
    auto azzeraTutte = [campi = r.campi](ModelloEditore& m, int, UserChannel&) {
        for (const std::string& k : campi) m.impostaNumero(k, 0);
        return true;
    };
    r.azioni = {programma,
                {"Default", 0, true, "", azzera},
                {"Default tutto", 0, false,
                 testoLingua("Richiesto annullamento totale abbinamento inputs. Proseguo?", 721),
                 azzeraTutte}};
    r.nessunaSelezione = testoLingua("Nessun input é stato selezionato", 129);
    c.push_back(righe("inputsAbbinati", "Inputs abbinati", 702, std::move(r)));
    return e;
}

}  // namespace

DefEditore definizioneUscitaUtra(const Pannello& p, int espansione, int uscita) {
    DefEditore e = definizionePerPannello(
        p, uscita, [](const Pannello& q, int u) { return campiUscitaUtra(q, u); });
    // The headers are set after the per-panel definition, so they carry this expansion and output
    // whatever definizionePerPannello returned.
    e.intestazioni = {{kEtichettaUtra, 103, numeroTesto(espansione)},
                      {"Numero output", 692, numeroTesto(uscita)}};
    return e;
}

Tracciato tracciatoUscite(Uscite u, const Pannello& p) {
    Tempi t = tempiDi(u, p);
    Tracciato tr;
    // Output-expansion outputs default to code 1 ("allarme linea"); the others default to 0
    // ("normale"). Every output gets 120 seconds of activation.
    tr.predefiniti = {{t.funzionamento, u == Uscite::Utra ? 1u : 0u},
                      {t.attivazione, 120},
                      {t.onBlink, 0},
                      {t.offBlink, 0}};
    tr.copia = {t.funzionamento, t.attivazione, t.onBlink, t.offBlink};
    if (u == Uscite::Utra) {
        auto aggiungi = [&](Posizione pos) {
            tr.predefiniti.push_back({pos, 0});
            tr.copia.push_back(pos);
        };
        aggiungi(byteA(eo::kInputsAbbinati, 2 * kNumeroInputsAbbinati, 2 * kNumeroInputsAbbinati)
                     .in(Area::EspansioneOutput));
        aggiungi(utra(eo::kGruppi, 4));
        // The delays are laid and copied only on Korval, matching the editor's solo(Korval), so a
        // Vestra document never has those bytes written.
        if (!p.vestra) {
            aggiungi(utra(eo::kRitardoAttivazione, 2));
            aggiungi(utra(eo::kRitardoDisattivazione, 2));
        }
    } else if (!p.vestra) {
        // The groups and the whole AND byte, as a new document has them.
        for (Posizione pos : {gruppiDi(u), andDi(u)}) {
            tr.predefiniti.push_back({pos, 0});
            tr.copia.push_back(pos);
        }
    }
    return tr;
}

// The common defaults must be laid first; the exceptions after them would otherwise be
// overwritten. indice is 0-based, so 3 is output 4, 5 is output 6 and kNumeroUsciteUtra - 1 is
// output 16.
void ripristinaUscita(Uscite u, const Immagine& img, int indice) {
    const Pannello& p = img.pannello();
    ripristinaVoce(img, tracciatoUscite(u, p), indice);
    Tempi t = tempiDi(u, p);
    // Output 4 of the main board gets an activation time of 0 instead of 120.
    if (u == Uscite::Scheda && indice == 3) img.scrivi(t.attivazione, indice, 0);
    if (u == Uscite::Ibra && p.vestra && indice == 5) img.scrivi(t.funzionamento, indice, 2);
    if (u == Uscite::Utra && indice == kNumeroUsciteUtra - 1)
        img.scrivi(t.funzionamento, indice, kFunzioneRipetizioneBus);
}

std::string testoFunzionamentoRiga(int codice) {
    switch (codice) {
        case 0:
            return "output normale";
        case 1:
            return "output intermittente";
        case 2:
            return "output ad uso ripetizione di bus";
        default:
            return "";
    }
}

// Bit 15 is masked off, so an intermittent output stored as 0x8005 still finds "allarme gruppi".
// Code 0 or any code above 19 gives an empty text.
std::string testoFunzioneUtra(uint16_t funzione) {
    for (const VoceLista& v : kFunzioniUtra)
        if (v.codice == (funzione & 0x7FFF)) return testoLingua(v.italiano, v.idInglese);
    return "";
}

}  // namespace talven::editors
