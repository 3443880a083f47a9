#include "editors/security/ModelliLinee.h"

#include <set>

#include "common/Bytes.h"
#include "editors/pattern/Riferimenti.h"
#include "model/DocumentoTalven.h"
#include "text/CampiTesto.h"
#include "text/Gruppi.h"

namespace talven::editors {

namespace {

// Controls that a command activation mode disables.
const std::set<std::string> kSpentiDaComando{"canaleRadio",
                                             "supervisionato",
                                             "supervisioneVeloce",
                                             "sireneLinea",
                                             "numeroImpulsiAnomalia",
                                             "integrazioneImpulsi",
                                             "inibizioneImpulsi",
                                             "ritardoUscita",
                                             "ritardoIngresso",
                                             "autoesclusione",
                                             "inibizioneAllarme",
                                             "controlli",
                                             "outAllarme",
                                             "outTamper",
                                             "outPreallarme",
                                             "outUscita",
                                             "outIngresso",
                                             "outCortesia"};
const std::set<std::string> kRiquadriSpentiDaComando{"Tipo di attivazione", "Varie", "Sirene"};

bool eParziale(const std::string& chiave) {
    return chiave.rfind("outParziale", 0) == 0;
}

// Mask of the partial outputs of an expansion input that commands motors or group blinds.
constexpr uint16_t kMascheraParzialiMotori = 0xD03F;

}  // namespace

ModelloLinea::ModelloLinea(Disposizione d, DefEditore def, std::span<uint8_t> blocco, int indice,
                           Pannello p, std::function<void()> segnaModificato)
    : ModelloEditore(std::move(def), blocco, indice, p, std::move(segnaModificato)),
      disposizione_(d) {}

int ModelloLinea::modoComando() const {
    if (pannello().vestra) return -1;
    auto attiva = codice("attiva");
    if (!attiva || *attiva < 5 || *attiva > 14) return -1;
    return *attiva;
}

bool ModelloLinea::abilitato(const DefCampo& c) const {
    if (!delPannello(c)) return false;
    int modo = modoComando();
    if (modo < 0) return true;
    if (kSpentiDaComando.count(c.chiave) || kRiquadriSpentiDaComando.count(c.riquadro))
        return false;
    if (eParziale(c.chiave)) return modo < 11 || modo > 13;
    return true;
}

bool ModelloLinea::riquadroAbilitato(const std::string& riquadro) const {
    if (riquadro == "Sirene" && pannello().vestra) return false;
    return modoComando() < 0 || !kRiquadriSpentiDaComando.count(riquadro);
}

std::string ModelloLinea::etichetta(const DefCampo& c) const {
    int modo = modoComando();
    if (eParziale(c.chiave) && modo >= 0) {
        int k = c.chiave.back() - '1';
        if (modo >= 5 && modo <= 10) return "Uscita " + std::to_string(k + 1);
        if (modo == 14) {
            static const char* const kMotori[] = {"Salita 1", "Discesa 1", "Salita 2", "Discesa 2"};
            return kMotori[k];
        }
    }
    return ModelloEditore::etichetta(c);
}

void ModelloLinea::cambiato(const std::string& chiave) {
    if (chiave == "attiva" && modoComando() >= 0) impostaNumero("inerzialitaAnomalia", 2);
}

uint16_t ModelloLinea::maschera(const DefCampo& c) const {
    if (disposizione_ == Disposizione::Espansione && eParziale(c.chiave) && modoComando() >= 9)
        return kMascheraParzialiMotori;
    return c.maschera;
}

RiassuntoLinee::RiassuntoLinee(Disposizione d, std::span<uint8_t> blocco, Pannello p,
                               UserChannel& canale, std::function<void()> segnaModificato)
    : ModelloRiassunto(blocco, kNumeroLinee, tracciatoLinee(d, p), testiRiassuntoLinee(), canale,
                       std::move(segnaModificato)),
      disposizione_(d),
      pannello_(p) {}

std::string RiassuntoLinee::riga(int i) const {
    DefEditore def = disposizione_ == Disposizione::Scheda
                         ? definizioneLineaKV(pannello_, i + 1)
                         : definizioneLineaIbra(pannello_, 0, i + 1);
    auto campo = [&def](const std::string& chiave) -> const Posizione& {
        for (const DefCampo& c : def.campi)
            if (c.chiave == chiave) return c.pos;
        throw std::invalid_argument(chiave);
    };
    auto leggi = [&](const std::string& chiave) {
        const Posizione& p = campo(chiave);
        return leggiLE(&blocco()[p.indirizzo(i)], int(p.larghezza));
    };
    const Posizione& nome = campo("nome");
    std::string r = std::to_string(i + 1) + "\t" +
                    testoDaCampo(&blocco()[nome.indirizzo(i)], nome.larghezza) + "\t";
    if (!pannello_.vestra && (leggi("canaleRadio") & opzione::kCanaleRadio))
        r += "canale radio";
    else
        r += testoTipoRiga(int(leggi("tipo")));
    r += "\t" + testoAttivaRiga(int(leggi("attiva"))) + "\t" + testoStatoRiga(int(leggi("stato")));
    if (!pannello_.vestra) r += "\t" + testoGruppi(leggi("gruppi"));
    return r;
}

Pannello pannelloDi(const DocumentoTalven& doc) {
    return {doc.eVestra(), doc.eKorvalLite()};
}

namespace {
std::span<uint8_t> immagine(DocumentoTalven& doc) {
    return doc.eVestra() ? std::span<uint8_t>(doc.progVestra.byte)
                         : std::span<uint8_t>(doc.progKorval.byte);
}
std::span<uint8_t> espansione(DocumentoTalven& doc, int numero) {
    size_t i = size_t(numero - 1);
    return doc.eVestra() ? std::span<uint8_t>(doc.espansioniInputVestra[i].byte)
                         : std::span<uint8_t>(doc.espansioniInputKorval[i].byte);
}
}  // namespace

std::unique_ptr<ModelloLinea> apriLineaKV(DocumentoTalven& doc, int input,
                                          std::function<void()> segnaModificato) {
    Pannello p = pannelloDi(doc);
    auto m =
        std::make_unique<ModelloLinea>(Disposizione::Scheda, definizioneLineaKV(p, input),
                                       immagine(doc), input - 1, p, std::move(segnaModificato));
    m->carica();
    return m;
}

std::unique_ptr<ModelloLinea> apriLineaIbra(DocumentoTalven& doc, int numeroEspansione, int input,
                                            std::function<void()> segnaModificato) {
    Pannello p = pannelloDi(doc);
    auto m = std::make_unique<ModelloLinea>(
        Disposizione::Espansione, definizioneLineaIbra(p, numeroEspansione, input),
        espansione(doc, numeroEspansione), input - 1, p, std::move(segnaModificato));
    m->carica();
    return m;
}

std::unique_ptr<RiassuntoLinee> apriRiassuntoLineeKV(DocumentoTalven& doc, UserChannel& canale,
                                                     std::function<void()> segnaModificato) {
    return std::make_unique<RiassuntoLinee>(Disposizione::Scheda, immagine(doc), pannelloDi(doc),
                                            canale, std::move(segnaModificato));
}

std::unique_ptr<RiassuntoLinee> apriRiassuntoLineeIbra(DocumentoTalven& doc, int numeroEspansione,
                                                       UserChannel& canale,
                                                       std::function<void()> segnaModificato) {
    return std::make_unique<RiassuntoLinee>(Disposizione::Espansione,
                                            espansione(doc, numeroEspansione), pannelloDi(doc),
                                            canale, std::move(segnaModificato));
}

}  // namespace talven::editors
