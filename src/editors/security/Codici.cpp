/*
 * Builds the user code editor and the codes summary. `campiCodice` lays every field of a user
 * record at the panel's code base with a stride of `kDimCodice`, and `definizioneCodice` adapts it
 * to the panel through `definizionePerPannello`, adding the user number as a header.
 * `ModelloCodice` disables the TESSEL box on Vestra and rejects a code another user already holds.
 * `RiassuntoCodici` works on the raw user records to build its lines, reset an entry and report a
 * finished copy. One section item is registered per user, numbered from 1.
 */
#include "editors/security/Codici.h"

#include "common/Bytes.h"
#include "editors/pattern/DefinizionePerPannello.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"
#include "model/Predefiniti.h"
#include "text/CampiTesto.h"
#include "text/Codici.h"
#include "text/Lingua.h"

namespace talven::editors {

namespace {

// Captions of the boxes.
constexpr const char* kRiquadroGenerico = "Generico";
constexpr const char* kRiquadroTessel = "Tasti parziale TESSEL";
constexpr const char* kRiquadroAutovariazione = "Autovariazione";
constexpr const char* kRiquadroLivelli = "Livelli di accesso";
constexpr const char* kRiquadroBlocco = "Blocco funzionamento";
constexpr const char* kRiquadroUscite = "Abbinamento uscite";

// The access levels: bit, caption, catalogue number, panels. Bits 30 and 31 (the keys) have no
// box: the code field shows them. Bits no box stands for are kept as they are.
struct Livello {
    const char* chiave;
    uint32_t bit;
    const char* didascalia;
    int id;
    Pannelli pannelli;
};
// Each entry becomes a checkbox on the same levels word with mask `1u << bit`; for example,
// "programmazione" uses 0x40. Bits 15 and 16 are offered on Korval only and bit 17 on Vestra only.
constexpr Livello kLivelliAccesso[] = {
    {"attivazioni", 0, "Attivazioni", 169, Entrambi},
    {"spegnimenti", 1, "Spegnimenti", 170, Entrambi},
    {"variaCodice", 2, "Varia codice", 171, Entrambi},
    {"orologio", 3, "Orologio", 175, Entrambi},
    {"statoLinee", 4, "Stato linee", 173, Entrambi},
    {"tuttiCodici", 5, "Tutti codici", 172, Entrambi},
    {"programmazione", 6, "Programmazione", 176, Entrambi},
    {"visioneMemoria", 7, "Visione memoria", 174, Entrambi},
    {"comandoUscite", 8, "Comando uscite", 177, Entrambi},
    {"controlloIngressi", 9, "Controllo ingressi", 178, Entrambi},
    {"abilitazioniManuali", 10, "Abilitazioni manuali", 179, Entrambi},
    {"controlloAnomalie", 11, "Controllo anomalie", 180, Entrambi},
    {"abilitaTelegestione", 12, "Abilita telegestione", 194, Entrambi},
    {"nascondiInStampa", 13, "Nascondi in stampa", 765, Entrambi},
    {"abilitazioneTerminali", 14, "Abilitazione terminali", 768, Entrambi},
    {"bypassFiltroSettori", 15, "Consente bypass filtro settori terminali", 0, Korval},
    {"funzioniDomotiche", 16, "Funzioni domotiche", 0, Korval},
    {"gestioneUomoPresente", 17, "Gestione uomo presente", 0, Vestra},
};

uint32_t baseCodici(const Pannello& p) {
    return uint32_t(p.vestra ? kMappaVestra.codici : kMappaKorval.codici);
}

// Field `offset` of the user record, `larghezza` bytes.
Posizione campo(const Pannello& p, size_t offset, uint32_t larghezza) {
    // User i's field is read at `base + offset + i × kDimCodice`.
    return at(baseCodici(p) + uint32_t(offset), larghezza, kDimCodice);
}

// `Presente` leaves the switch and reaches the final return, as does any value outside the four
// listed.
std::string testoStato(StatoCodice s) {
    switch (s) {
        case StatoCodice::Assente:
            return testoLingua("assente", 454);
        case StatoCodice::Tagra:
            return testoLingua("codice TAGRA", 738);
        case StatoCodice::Tessel:
            return testoLingua("codice TESSEL", 790);
        case StatoCodice::Presente:
            break;
    }
    return testoLingua("codice presente", 453);
}

}  // namespace

int numeroCodici(const Pannello& p) {
    return int(p.vestra ? kMappaVestra.numCodici : kMappaKorval.numCodici);
}

namespace {

// Every field of a user code: the same for each code of a panel.
DefEditore campiCodice(const Pannello& p) {
    DefEditore e;
    e.titolo = kTitoloCodice;
    e.idTitolo = 154;
    auto& c = e.campi;
    // The code field is also given the levels word, because it shows bits 30 and 31 of it.
    const Posizione livelli = campo(p, codice::kLivelli, 4);
    inRiquadro(
        c, kRiquadroGenerico,
        {nome("nome", byteA(baseCodici(p) + codice::kNome, codice::kLunghezzaNome, kDimCodice),
              "Nome utente", 155),
         codiceUtente("codice", campo(p, codice::kCodice, 4), "Codice utente", 156, livelli),
         gruppi("gruppi", campo(p, codice::kGruppi, 4), "Abbinato ai gruppi", 157)});
    // The TESSEL partial keys sit at fixed Korval addresses with a 4-byte stride, indexed by the
    // same user number as the record.
    inRiquadro(c, kRiquadroTessel,
               {gruppi("tastiParziale1", at(korval::kTastiParziale1, 4, 4), "Parziale 1", 793)
                    .solo(Korval),
                gruppi("tastiParziale2", at(korval::kTastiParziale2, 4, 4), "Parziale 2", 792)
                    .solo(Korval)});
    inRiquadro(c, kRiquadroAutovariazione,
               {caselle("autovariazione", campo(p, codice::kAutovariazione, 2), "", 0,
                        {{"Ora", 31}, {"Giorno", 34}, {"Data", 35}, {"Mese", 36}})});
    std::vector<DefCampo> livelliAccesso;
    // Each level's panels are passed on, so a level outside the current panel kind is filtered
    // out.
    for (const Livello& l : kLivelliAccesso)
        livelliAccesso.push_back(
            bit(l.chiave, livelli, 1u << l.bit, l.didascalia, l.id, l.pannelli));
    inRiquadro(c, kRiquadroLivelli, std::move(livelliAccesso));
    inRiquadro(
        c, kRiquadroBlocco,
        {bit("okAccensione", campo(p, codice::kOkAccensione, 1), 0x01, "Ok accensione", 181),
         oraDieciMinuti("bloccoOra", campo(p, codice::kBloccoOra, 1), "blocco ore", 162, false),
         oraDieciMinuti("sbloccoOra", campo(p, codice::kSbloccoOra, 1), "sblocco ore", 163, false),
         giorniSettimana("bloccoTotale", campo(p, codice::kBloccoTotale, 1), "Blocco totale", 164),
         giorniSettimana("permessoTotale", campo(p, codice::kPermessoTotale, 1), "Permesso totale",
                         165)});
    const Posizione modo = campo(p, codice::kModoUscite, 1);
    inRiquadro(
        c, kRiquadroUscite,
        {output("out1", campo(p, codice::kOut1, 2), "Out1", 167, 0x803F),
         output("out2", campo(p, codice::kOut2, 2), "Out2", 168, 0x803F),
         // Bit 0 is tested first: both bits open as "Automatico".
         radioBit("modoUscite", modo, {0x01, 0x02},
                  {{"Manuale", 410}, {"Automatico", 189}, {"Con blocco", 411}}),
         bit("soloStopUscite", modo, 0x08, "Solo stop uscite", 412),
         bit("usciteTerminali", modo, 0x04, "Agisci sulle uscite abbinate ai terminali", 413),
         bit("out1Tessel", modo, 0x10, "OUT1 segnalazione variazione di stato da TESSEL", 0,
             Korval)});
    // The day boxes, the power-on box and the variation boxes are rebuilt from their boxes.
    e.ricostruiti = {campo(p, codice::kAutovariazione, 2), campo(p, codice::kBloccoTotale, 1),
                     campo(p, codice::kPermessoTotale, 1), campo(p, codice::kOkAccensione, 1)};
    // Total block and total permission exclude each other.
    e.regole = {escludono({"bloccoTotale", "permessoTotale"})};
    // Two columns: who the user is and what the user may do; when and on which outputs.
    e.riquadri = {{kRiquadroGenerico, 0, "", 0},         {kRiquadroTessel, 791, "", 0},
                  {kRiquadroAutovariazione, 158, "", 0}, {kRiquadroLivelli, 159, "", 0, 2},
                  {kRiquadroBlocco, 161, "", 1},         {kRiquadroUscite, 166, "", 1}};
    return e;
}

}  // namespace

DefEditore definizioneCodice(const Pannello& p, int numero) {
    // The builder receives the panel, so every panel-dependent address is computed for that panel.
    DefEditore e = definizionePerPannello(p, [](const Pannello& q) { return campiCodice(q); });
    e.intestazioni = {{"Numero sequenziale", 160, std::to_string(numero)}};
    return e;
}

bool ModelloCodice::riquadroAbilitato(const std::string& riquadro) const {
    // The TESSEL box is disabled on Vestra, matching its Korval-only fields. Every other box falls
    // back to the base rule.
    if (riquadro == kRiquadroTessel && pannello().vestra) return false;
    return ModelloEditore::riquadroAbilitato(riquadro);
}

std::optional<ErroreCampo> ModelloCodice::validaRegole(UserChannel*) {
    // The check is skipped when the typed text gives no code or gives `kNessunCodice`, so any
    // number of users can be without a code.
    auto nuovo = codiceDigitato(testo("codice"), pannello());
    if (!nuovo || *nuovo == kNessunCodice) return std::nullopt;
    const Posizione& pos = campo("codice").pos;
    // Scans every other user's stored code at the same field position. For example, user 3 typing
    // the code already stored for user 7 gets an error bound to the "codice" field only; the first
    // match ends the scan.
    for (int altro = 0, n = numeroCodici(pannello()); altro < n; ++altro)
        if (altro != indice() && immagine().leggi(pos, altro) == *nuovo) {
            ErroreCampo e{"codice", testoLingua(kCodiceGiaPresente, 743),
                          testoLingua(kTitoloCodiceGiaPresente, 744)};
            e.soloCampo = true;
            return e;
        }
    return std::nullopt;
}

namespace {
TestiRiassunto testiRiassuntoCodici() {
    return {testoLingua("Nessun codice é stato selezionato", 135),
            testoLingua("Nessun codice campione selezionato", 730),
            testoLingua("Nessun codice in copia selezionato", 729),
            testoLingua("Richiesta reinizializzazione totale codici. Proseguo?", 731)};
}

ConfigRiassunto configRiassuntoCodici(const Pannello& p) {
    ConfigRiassunto c;
    c.copiaSuTutte = {"Copia su tutti", 0};
    c.campione = {"Codice", 30};
    c.progresso = {"Caricamento codici utente in corso...", 456};
    c.passoProgresso = p.vestra ? 20 : 1;
    return c;
}
}  // namespace

RiassuntoCodici::RiassuntoCodici(const Immagine& immagine, UserChannel& canale,
                                 std::function<void()> segnaModificato)
    : ModelloRiassunto(
          immagine, numeroCodici(immagine.pannello()),
          Tracciato{{}, {byteA(baseCodici(immagine.pannello()), kDimCodice, kDimCodice)}},
          testiRiassuntoCodici(), canale, std::move(segnaModificato),
          configRiassuntoCodici(immagine.pannello())) {}

std::string RiassuntoCodici::riga(int i) const {
    const Pannello& p = immagine().pannello();
    // Reads the raw record of user i in the main block at `base + i × kDimCodice`.
    const uint8_t* r = immagine().blocco(Area::Principale).data() + baseCodici(p) + i * kDimCodice;
    // The state shown is derived from both the code word and the levels word, each read
    // little-endian.
    StatoCodice s = statoCodice(leggiLE32(r + codice::kCodice), leggiLE32(r + codice::kLivelli), p);
    return std::to_string(i + 1) + "\t" + testoLingua("appartenente a ", 455) +
           testoDaCampo(r + codice::kNome, codice::kLunghezzaNome) + " - " + testoStato(s);
}

void RiassuntoCodici::ripristinaVoce(int i) {
    uint8_t* r = immagine().blocco(Area::Principale).data() + baseCodici(immagine().pannello()) +
                 size_t(i) * kDimCodice;
    // `ripristinaCodice` is told whether this is the first user's record.
    ripristinaCodice(r, i == 0);
}

void RiassuntoCodici::copiato(int da, int a) {
    // No message is shown for a copy onto the same user, or when the source user has no code.
    if (da == a) return;
    const uint8_t* r = immagine().blocco(Area::Principale).data() +
                       baseCodici(immagine().pannello()) + size_t(da) * kDimCodice;
    if (leggiLE32(r + codice::kCodice) == kNessunCodice) return;
    std::string testo =
        a < 0 ? "Copia eseguita: tutti gli utenti hanno ora lo stesso codice dell'utente " +
                    std::to_string(da + 1) + "."
              : "Copia eseguita: l'utente " + std::to_string(a + 1) +
                    " ha ora lo stesso codice dell'utente " + std::to_string(da + 1) + ".";
    canale().messaggio(kTitoloFineProcedura, testo, Icona::Avviso);
}

std::unique_ptr<ModelloCodice> apriCodice(DocumentoTalven& doc, int numero,
                                          std::function<void()> segnaModificato) {
    // User 1 is record 0.
    return apriModello<ModelloCodice>(definizioneCodice(pannelloDi(doc), numero), Immagine(doc),
                                      numero - 1, std::move(segnaModificato));
}

std::unique_ptr<RiassuntoCodici> apriRiassuntoCodici(DocumentoTalven& doc, UserChannel& canale,
                                                     std::function<void()> segnaModificato) {
    return std::make_unique<RiassuntoCodici>(Immagine(doc), canale, std::move(segnaModificato));
}

void aggiungiSezioniCodici(std::vector<Sezione>& sezioni) {
    sezioni.push_back({"codes",
                       kTitoloCodice,
                       154,
                       Entrambi,
                       {{"Utente", numeroCodici}},
                       [](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
                           return std::unique_ptr<ModelloEditore>(
                               apriCodice(d, v[0], std::move(segna)));
                       }});
}

}  // namespace talven::editors
