/*
 * Defines patrol/robbery triggers. There are six arrays of u16 at a per-panel table base: code
 * link, reactivation and output for code triggers, then input link, reactivation and output for
 * input triggers. Element k of each array belongs to trigger k. Two editors each edit one trigger
 * of one kind. RiassuntoRonda lists the triggers of one kind, naming the linked user or input from
 * the document's records, and resets them through the three arrays of that kind. The sections open
 * the editors by trigger number.
 */
#include "editors/security/RondaRapina.h"

#include "editors/pattern/Riferimenti.h"
#include "editors/security/Codici.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"
#include "text/CampiTesto.h"

namespace talven::editors {

namespace {

// The six arrays of 32 u16, from the start of the table.
constexpr uint32_t kCodiciRonda = 0, kRiattivazioneCodici = 64, kOutCodici = 128,
                   kInputsRonda = 192, kRiattivazioneInputs = 256, kOutInputs = 320;

constexpr const char* kNessunAbbinamento = "nessun abbinamento";

// Vestra and Korval keep the table at different bases.
uint32_t baseRonda(const Pannello& p) {
    return uint32_t(p.vestra ? vestra::kRondaRapina : korval::kRondaRapina);
}
// Each element is two bytes. The record index of the editor or the summary row selects the element
// within the array.
Posizione elemento(const Pannello& p, uint32_t offset) {
    return at(baseRonda(p) + offset, 2, 2);
}

// Both editors keep their Italian texts in English, "Cancel" included.
DefEditore definizioneRonda(const char* titolo, int k) {
    DefEditore e;
    e.titolo = titolo;
    e.intestazioni = {{"Abbinamento nr.", 0, std::to_string(k)}};
    e.annulla = "Cancel";
    e.italiano = true;
    return e;
}

}  // namespace

DefEditore definizioneRondaDaCodice(const Pannello& p, int k) {
    DefEditore e = definizioneRonda(kTitoloRondaDaCodice, k);
    // 0 means no code. riga shows it as "nessun abbinamento".
    e.campi = {numero("codiciRonda", elemento(p, kCodiciRonda), "Abbinato codice nr.", 0, 0,
                      numeroCodici(p)),
               numero("riattivazioneCodici", elemento(p, kRiattivazioneCodici),
                      "Riattivazione dopo", 0, 0, 65535)
                   .conUnita("secondi"),
               output("outCodici", elemento(p, kOutCodici), "Output", 0, 0xF03F,
                      FormatoRiferimento::OutputPanel)};
    return e;
}

DefEditore definizioneRondaDaInput(const Pannello& p, int k) {
    DefEditore e = definizioneRonda(kTitoloRondaDaInput, k);
    e.campi = {input("inputsRonda", elemento(p, kInputsRonda), "Input abbinato", 0, 0x801F),
               numero("riattivazioneInputs", elemento(p, kRiattivazioneInputs),
                      "Riattivazione dopo", 0, 0, 65535)
                   .conUnita("secondi"),
               output("outInputs", elemento(p, kOutInputs), "Output", 0, 0xF03F,
                      FormatoRiferimento::OutputPanel)};
    return e;
}

namespace {

// "Programma da codice", "Reset          da codice" and "Reset totale da codice" (or "da
// input"), each list its own messages.
ConfigRiassunto configRonda(RiassuntoRonda::Tipo tipo) {
    // All labels are chosen by kind. The reset labels keep their spacing as written.
    bool codice = tipo == RiassuntoRonda::DaCodice;
    ConfigRiassunto c;
    c.intestazione = {codice ? "Azionamento da codice" : "Azionamento da input", 0};
    c.programma = {codice ? "Programma da codice" : "Programma da input", 0};
    c.ripristina = {codice ? "Reset          da codice" : "Reset          da input", 0};
    c.ripristinaTutto = {codice ? "Reset totale da codice" : "Reset totale da input", 0};
    c.conCopia = false;
    c.rigaInCima = true;
    return c;
}

TestiRiassunto testiRonda(RiassuntoRonda::Tipo tipo) {
    bool codice = tipo == RiassuntoRonda::DaCodice;
    TestiRiassunto t;
    t.nessunaSelezione = "Nessuna programmazione è stata selezionata";
    t.nessunaSelezioneRipristino = codice ? "Nessun codice abbinato è stato selezionato"
                                          : "Nessun input abbinato è stato selezionato";
    t.confermaTutto =
        codice ? "Richiesta reinizializzazione totale abbinamenti ai codici. Proseguo?"
               : "Richiesta reinizializzazione totale abbinamenti agli inputs. Proseguo?";
    return t;
}

// "Reset" and "Reset totale" clear the three elements of a trigger of the list's kind.
Tracciato tracciatoRonda(RiassuntoRonda::Tipo tipo, const Pannello& p) {
    // For codes the cleared offsets are 0, 64 and 128. For inputs they are 192, 256 and 320. Each
    // of the three is set to 0 on reset.
    const uint32_t primo = tipo == RiassuntoRonda::DaCodice ? kCodiciRonda : kInputsRonda;
    Tracciato t;
    for (uint32_t offset : {primo, primo + 64, primo + 128})
        t.predefiniti.push_back({elemento(p, offset), 0});
    return t;
}

}  // namespace

RiassuntoRonda::RiassuntoRonda(Tipo tipo, const Immagine& immagine, UserChannel& canale,
                               std::function<void()> segnaModificato)
    : ModelloRiassunto(immagine, kNumeroAbbinamentiRonda, tracciatoRonda(tipo, immagine.pannello()),
                       testiRonda(tipo), canale, std::move(segnaModificato), configRonda(tipo)),
      tipo_(tipo) {}

std::string RiassuntoRonda::nomeUtente(int numero) const {
    const Pannello& p = immagine().pannello();
    // Code numbers are 1-based. 0 and any number past the panel's code count give kSconosciuto.
    if (numero < 1 || numero > numeroCodici(p)) return kSconosciuto;
    // The name is read in place from the main block at the code table plus (numero − 1) ×
    // kDimCodice.
    const uint8_t* r = immagine().blocco(Area::Principale).data() +
                       (p.vestra ? kMappaVestra.codici : kMappaKorval.codici) +
                       size_t(numero - 1) * kDimCodice;
    return testoDaCampo(r + codice::kNome, codice::kLunghezzaNome);
}

std::string RiassuntoRonda::nomeInput(uint16_t rif) const {
    const Pannello& p = immagine().pannello();
    // A plain line reference has neither the Ibra nor the Arc flag and lies in 1..kNumLinee. Its
    // name comes from the panel's line table.
    if (!(rif & (kInputIbra | kInputArc)) && rif >= 1 && rif <= kNumLinee) {
        const uint8_t* r = immagine().blocco(Area::Principale).data() +
                           (p.vestra ? kMappaVestra.linee : kMappaKorval.linee) +
                           size_t(rif - 1) * kDimLinea;
        return testoDaCampo(r + linea::kNome, linea::kLunghezzaNome);
    }
    const DocumentoTalven* d = immagine().documento();
    // Arc references, unflagged references outside the line range, and images with no document
    // give kSconosciuto.
    if ((rif & kInputArc) || !(rif & kInputIbra) || !d) return kSconosciuto;
    // For an Ibra reference, the low byte is the 0-based expansion and bits 8..11 are the input
    // within it. For example, low byte 2 with 3 in bits 8..11 reads the fourth name slot of
    // expansion record 2.
    const size_t espansione = rif & 0xFF, input = (rif >> 8) & 0x0F;
    const size_t capacita =
        p.vestra ? d->espansioniInputVestra.capacita() : d->espansioniInputKorval.capacita();
    // An expansion index past the table's capacity gives kSconosciuto instead of reading past it.
    if (espansione >= capacita) return kSconosciuto;
    const uint8_t* b = p.vestra ? d->espansioniInputVestra[espansione].byte.data()
                                : d->espansioniInputKorval[espansione].byte.data();
    return testoDaCampo(b + espansioneInput::kNome + input * linea::kLunghezzaNome,
                        linea::kLunghezzaNome);
}

std::string RiassuntoRonda::riga(int k) const {
    const Pannello& p = immagine().pannello();
    std::string r = std::to_string(k + 1) + "\t";
    if (tipo_ == DaCodice) {
        uint32_t numero = immagine().leggi(elemento(p, kCodiciRonda), k);
        // 0 in the code array means the trigger is unlinked.
        if (numero == 0) return r + kNessunAbbinamento;
        // For example, code 5 gives "abbinamento al codice nr.5", two spaces, "appartenente a",
        // then that user's name.
        return r + "abbinamento al codice nr." + std::to_string(numero) + "  appartenente a " +
               nomeUtente(int(numero));
    }
    uint16_t rif = uint16_t(immagine().leggi(elemento(p, kInputsRonda), k));
    // 0 in the input array means the trigger is unlinked.
    if (rif == 0) return r + kNessunAbbinamento;
    return r + "abbinamento all'input " + testoOutput(FormatoRiferimento::Input, rif, p) + "  " +
           nomeInput(rif);
}

std::unique_ptr<ModelloEditore> apriRondaDaCodice(DocumentoTalven& doc, int k,
                                                  std::function<void()> segnaModificato) {
    // k is 1-based and the model edits element k − 1.
    return apriModello(definizioneRondaDaCodice(pannelloDi(doc), k), Immagine(doc), k - 1,
                       std::move(segnaModificato));
}

std::unique_ptr<ModelloEditore> apriRondaDaInput(DocumentoTalven& doc, int k,
                                                 std::function<void()> segnaModificato) {
    return apriModello(definizioneRondaDaInput(pannelloDi(doc), k), Immagine(doc), k - 1,
                       std::move(segnaModificato));
}

std::unique_ptr<RiassuntoRonda> apriRiassuntoRonda(RiassuntoRonda::Tipo tipo, DocumentoTalven& doc,
                                                   UserChannel& canale,
                                                   std::function<void()> segnaModificato) {
    return std::make_unique<RiassuntoRonda>(tipo, Immagine(doc), canale,
                                            std::move(segnaModificato));
}

void aggiungiSezioniRondaRapina(std::vector<Sezione>& sezioni) {
    using Apri = std::unique_ptr<ModelloEditore> (*)(DocumentoTalven&, int, std::function<void()>);
    const struct {
        const char* nome;
        const char* titolo;
        Apri apri;
    } tipi[] = {{"patrol-robbery-codes", kTitoloRondaDaCodice, apriRondaDaCodice},
                {"patrol-robbery-inputs", kTitoloRondaDaInput, apriRondaDaInput}};
    // The opener is captured by value, so each section calls its own function, not the loop
    // variable.
    for (const auto& t : tipi)
        sezioni.push_back(
            {t.nome,
             t.titolo,
             0,
             Entrambi,
             {{"Abbinamento", [](const Pannello&) { return kNumeroAbbinamentiRonda; }}},
             [apri = t.apri](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
                 // v[0] is the trigger number picked in the main view.
                 return apri(d, v[0], std::move(segna));
             }});
}

}  // namespace talven::editors
