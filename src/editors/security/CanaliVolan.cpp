/*
 * Lays out the Volan channel editor over the `RadioVolan` area. Its fields sit in the 80-byte
 * channel record chosen by the index given to `apriModello`, plus per-channel tables later in the
 * area with one element per channel. `tracciatoCanaliVolan` states what Default writes and what
 * Copy moves. `RiassuntoCanali` hands that layout to the shared summary model and builds each
 * summary line by reading the channel's record directly. Sections are registered for Korval only,
 * with a fixed count of 160 channels.
 */
#include "editors/security/CanaliVolan.h"

#include <array>

#include "model/DocumentoTalven.h"
#include "text/CampiTesto.h"
#include "text/Gruppi.h"

namespace talven::editors {

namespace {

// Stride of the channel records: channel i starts at i × 80.
constexpr uint32_t kDim = 80;  // one channel record
// Offsets in the channel record.
constexpr uint32_t kAttivaCanale = 0, kGruppiCanale = 4, kGruppiC1 = 8, kGruppiC2 = 12,
                   kNomeCanale = 16, kStato = 48, kAutoesclusione = 50, kRitardoUscita = 52,
                   kRitardoIngresso = 54, kOutPreallarme = 56, kOutUscita = 58, kOutIngresso = 60,
                   kOutCortesia = 62, kOutAllarme = 64, kOutTamper = 65, kAllarmeParziale = 67,
                   kOutParziale = 68, kOpzioniCanale = 76;
// Per-channel tables of RadioVolan, one element per channel.
constexpr uint32_t kSireneCanale = 12802;                       // u8: network sirens 1..8
// The tables abut: 12802 + 160 = 12962, 12962 + 160 × 10 = 14562, 14562 + 1600 = 16162, and 16162
// + 160 = 16322.
constexpr uint32_t kNomiC1 = 12962;                             // 10 characters
constexpr uint32_t kNomiC2 = 14562;                             // 10 characters
constexpr uint32_t kNonEditati1 = 16162, kNonEditati2 = 16322;  // u8, moved with the channel
constexpr uint32_t kLunghezzaNomeContatto = 10;

// A value field in the channel record, so channel i reads `offset + i × 80`.
Posizione campoCanale(uint32_t offset, uint32_t larghezza) {
    return at(offset, larghezza, kDim).in(Area::RadioVolan);
}
// A field whose stride equals its own width, so the elements of the per-channel table are packed
// one after another.
Posizione tabella(uint32_t offset, uint32_t larghezza) {
    return byteA(offset, larghezza, larghezza).in(Area::RadioVolan);
}

constexpr std::array<VoceLista, 3> kAttivazioniCanale{{
    {0, "diretto", kStessoTesto},
    {1, "ritardato", kStessoTesto},
    {2, "24ore", kStessoTesto},
}};
constexpr std::array<VoceLista, 5> kStati{{
    {0, "attivo", kStessoTesto},
    {1, "escluso", kStessoTesto},
    {2, "in prova totale", kStessoTesto},
    {3, "in prova allarme", kStessoTesto},
    {4, "in prova tamper", kStessoTesto},
}};

// The option bits the editor shows; the others keep their values.
constexpr CasellaOpzione kCaselleOpzioniCanale[] = {
    {"scavalcaRitardi", 0x0008, "Scavalca ritardi parziale"},
    {"esclusioneAttivazione", 0x0010, "Esclusione all'attivazione"},
    {"controlloRitardato", 0x0020, "Controllo input ritardato"},
    {"supervisionato", 0x0100, "Supervisionato"},
    {"supervisioneVeloce", 0x0200, "Supervisione veloce"},
    {"autoripristino", 0x0400, "Autoripristino esclusione"},
    {"escludiTamper", 0x0800, "Escludi allarme tamper"},
};

}  // namespace

DefEditore definizioneCanaleVolan(int canale) {
    DefEditore e;
    e.titolo = kTitoloCanaleVolan;
    e.italiano = true;
    e.intestazioni = {{"Numero canale", 0, std::to_string(canale)}};
    auto& c = e.campi;
    // The name spans bytes 16..47, ending where the state word begins at 48.
    c.push_back(nome("nome", byteA(kNomeCanale, 32, kDim).in(Area::RadioVolan), "Nome", 0));
    c.push_back(gruppi("gruppi", campoCanale(kGruppiCanale, 4), "Gruppi", 0));
    c.push_back(gruppi("gruppiC1", campoCanale(kGruppiC1, 4), "Gruppi C1", 0));
    // The contact names come from the separate 10-character tables, not from the channel record.
    c.push_back(nome("nomeC1", tabella(kNomiC1, kLunghezzaNomeContatto), "nome", 0));
    c.push_back(gruppi("gruppiC2", campoCanale(kGruppiC2, 4), "Gruppi C2", 0));
    c.push_back(nome("nomeC2", tabella(kNomiC2, kLunghezzaNomeContatto), "nome", 0));
    c.push_back(lista("attiva", campoCanale(kAttivaCanale, 1), "Attiva", 0, kAttivazioniCanale));
    c.push_back(lista("stato", campoCanale(kStato, 2), "Stato", 0, kStati));

    std::vector<DefCampo> varie{
        numero("ritardoUscita", campoCanale(kRitardoUscita, 2), "Ritardo di uscita (Sec)", 0, 0,
               65535),
        numero("ritardoIngresso", campoCanale(kRitardoIngresso, 2), "Ritardo di ingresso (Sec)", 0,
               0, 65535),
        numero("autoesclusione", campoCanale(kAutoesclusione, 2), "Autoesclusione", 0, 0, 65535),
        bit("allarmeParziale", campoCanale(kAllarmeParziale, 1), 0, "Allarme parziale", 0)};
    // One checkbox per listed bit of the option word. Bits 0x0001, 0x0002, 0x0004, 0x0040, 0x0080
    // and those above 0x0800 get none.
    for (DefCampo& f : caselleOpzioni(campoCanale(kOpzioniCanale, 2), kCaselleOpzioniCanale))
        varie.push_back(std::move(f));
    inRiquadro(c, "Varie", std::move(varie));

    std::vector<DefCampo> uscite{
        output("outAllarme", campoCanale(kOutAllarme, 1), "Allarme", 0, 0x003F),
        output("outTamper", campoCanale(kOutTamper, 1), "Tamper/Mask", 0, 0x003F)};
    // Four 2-byte partial outputs at 68, 70, 72 and 74, ending where the option word starts at 76.
    for (uint32_t k = 0; k < 4; ++k)
        uscite.push_back(output(
            "outParziale" + std::to_string(k + 1), campoCanale(kOutParziale + 2 * k, 2),
            "Parziale " + std::to_string(k + 1), 0, 0xF03F, FormatoRiferimento::OutputPanel));
    uscite.push_back(
        output("outPreallarme", campoCanale(kOutPreallarme, 2), "Preallarme", 0, 0x803F));
    uscite.push_back(output("outUscita", campoCanale(kOutUscita, 2), "Uscita", 0, 0x803F));
    uscite.push_back(output("outIngresso", campoCanale(kOutIngresso, 2), "Ingresso", 0, 0x803F));
    uscite.push_back(output("outCortesia", campoCanale(kOutCortesia, 2), "Cortesia", 0, 0x803F));
    inRiquadro(c, "Outputs", std::move(uscite));
    // The channel's siren byte, shown as a set of bits.
    inRiquadro(c, "Sirene",
               {bits("sireneCanale", at(kSireneCanale, 1, 1).in(Area::RadioVolan), "", 0)});
    // "Varie" and "Sirene" go in column 1, "Outputs" in column 2.
    e.riquadri = {{"Varie", 0, "", 1}, {"Sirene", 0, "", 1}, {"Outputs", 0, "", 2}};
    return e;
}

Tracciato tracciatoCanaliVolan() {
    auto byte = [](uint32_t offset, uint32_t larghezza) {
        return byteA(offset, larghezza, kDim).in(Area::RadioVolan);
    };
    Tracciato t;
    // Bytes 1..3 and 78..79 of the record are left as they are.
    t.predefiniti = {{campoCanale(kAttivaCanale, 1), 0},
                     {byte(kGruppiCanale, 12), 0},
                     {byte(kNomeCanale, 32), '?'},
                     {campoCanale(kStato, 2), 0},
                     {campoCanale(kAutoesclusione, 2), 6},
                     {byte(kRitardoUscita, 12), 0},
                     {campoCanale(kOutAllarme, 1), 3},
                     {campoCanale(kOutTamper, 1), 4},
                     {byte(66, 12), 0}};
    // A copy moves the whole 80-byte record plus the channel's element of each per-channel table.
    // Otherwise a copied channel would keep its old sirens, contact names and the two unedited
    // bytes.
    t.copia = {byte(0, kDim),
               at(kSireneCanale, 1, 1).in(Area::RadioVolan),
               at(kNonEditati1, 1, 1).in(Area::RadioVolan),
               at(kNonEditati2, 1, 1).in(Area::RadioVolan),
               tabella(kNomiC1, kLunghezzaNomeContatto),
               tabella(kNomiC2, kLunghezzaNomeContatto)};
    return t;
}

namespace {
// In the order the summary model expects: nothing selected, no sample, no copy target,
// confirmation of a total reset.
TestiRiassunto testiCanali() {
    return {"Nessun canale è selezionato", "Nessun canale campione selezionato",
            "Nessun canale in copia selezionato",
            "Richiesta reinizializzazione totale canali. Proseguo?"};
}

// The summary's texts of a code; a code outside the list gives nothing.
std::string testoDi(std::span<const VoceLista> voci, uint32_t codice) {
    for (const VoceLista& v : voci)
        if (uint32_t(v.codice) == codice) return v.italiano;
    return "";
}
}  // namespace

RiassuntoCanali::RiassuntoCanali(const Immagine& immagine, UserChannel& canale,
                                 std::function<void()> segnaModificato)
    : ModelloRiassunto(immagine, kNumeroCanaliVolan, tracciatoCanaliVolan(), testiCanali(), canale,
                       std::move(segnaModificato)) {}

std::string RiassuntoCanali::riga(int i) const {
    // Reads the 32-byte name of channel i straight from its record.
    std::span<uint8_t> nome = immagine().byte(byteA(kNomeCanale, 32, kDim).in(Area::RadioVolan), i);
    uint32_t attiva = immagine().leggi(campoCanale(kAttivaCanale, 1), i);
    std::string r = std::to_string(i + 1) + "\t" + testoDaCampo(nome.data(), nome.size()) +
                    "\tcanale Volan\t" +
                    (attiva == 2 ? "24 ore" : testoDi(kAttivazioniCanale, attiva)) + "\t" +
                    testoDi(kStati, immagine().leggi(campoCanale(kStato, 2), i)) + "\t" +
                    testoGruppi(immagine().leggi(campoCanale(kGruppiCanale, 4), i));
    return r;
}

std::unique_ptr<ModelloEditore> apriCanaleVolan(DocumentoTalven& doc, int canale,
                                                std::function<void()> segna) {
    // Channel 1 is record 0.
    return apriModello(definizioneCanaleVolan(canale), Immagine(doc), canale - 1, std::move(segna));
}

std::unique_ptr<RiassuntoCanali> apriRiassuntoCanali(DocumentoTalven& doc, UserChannel& canale,
                                                     std::function<void()> segna) {
    return std::make_unique<RiassuntoCanali>(Immagine(doc), canale, std::move(segna));
}

void aggiungiSezioniCanaliVolan(std::vector<Sezione>& sezioni) {
    // The channel count does not depend on the panel.
    DimensioneVoci canali{"Canale", [](const Pannello&) { return kNumeroCanaliVolan; }};
    sezioni.push_back(
        sezioneNumerata("volan", kTitoloCanaleVolan, Korval, canali, apriCanaleVolan));
}

}  // namespace talven::editors
