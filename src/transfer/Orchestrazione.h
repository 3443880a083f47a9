#pragma once
// The read and write runs ("Legge dalla centrale", "Invia alla centrale"): log in, run the
// section transfers in the model's fixed order, count what the panel refused, end the
// conversation and report. The workstation and talven-cli both call these.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Impostazioni.h"
#include "common/UserChannel.h"
#include "link/Sessione.h"
#include "model/DocumentoTalven.h"
#include "transfer/RecordPeriferiche.h"
#include "transfer/SceltaProgrammazioni.h"
#include "transfer/SezioniVestra.h"

namespace talven {

// One step of a run.
struct Passo {
    enum class Tipo : uint8_t { Korval, Volan, Sezione, Periferica };
    // Korval reads decide some steps on what the image read in this run says.
    enum class Condizione : uint8_t {
        Sempre,
        SeEspansioniInput,
        SeEspansioniOutput,
        SeComunicatoreVocalis
    };
    Tipo tipo;
    SezioneVestra sezione = SezioneVestra::Linee;
    Periferica periferica = Periferica::EspansioniInput;
    uint32_t da = 1;  // range sections and peripherals
    uint32_t a = 0;
    Condizione condizione = Condizione::Sempre;

    bool operator==(const Passo&) const = default;
};

// The steps of a read or a write for the document's model, in their fixed order.
std::vector<Passo> pianoLettura(const SceltaProgrammazioni& scelta, bool vestra);
std::vector<Passo> pianoScrittura(const SceltaProgrammazioni& scelta, bool vestra);

struct EsitoProcedura {
    bool loginRiuscito = false;    // the view remembers the code that logged in
    bool completata = false;       // reached the final report (no fatal failure)
    int nonConsentite = 0;         // sections refused for the user code
    int nonInVersione = 0;         // sections this panel version does not have
    bool letturaCompleta = false;  // a read of everything with nothing refused
    bool documentoModificato = false;
    // The steps that ended well, in order (for a write: what the panel took), and the step a
    // fatal failure stopped in.
    std::vector<Passo> eseguiti;
    std::optional<Passo> interrotto;
};

// Runs one step; false with `stato` as the transfers set it.
bool eseguiPassoLettura(Sessione& s, DocumentoTalven& doc, const Passo& p, int& stato);
bool eseguiPassoScrittura(Sessione& s, const DocumentoTalven& doc, const Passo& p, int& stato);

// The whole run. Messages, questions and progress go to `canale`.
EsitoProcedura leggiDallaCentrale(DocumentoTalven& doc, const SceltaProgrammazioni& scelta,
                                  const std::string& codiceUtente, UserChannel& canale,
                                  Impostazioni& imp = impostazioni(),
                                  const OpzioniSessione& opzioni = {});
// What a write does between its login and its first step, on the logged-in session (read what
// it is about to overwrite, ask). Anything but Scrivi ends the run there, without a report and
// without writing: Rinuncia ends the conversation as usual, Interrotta (the link failed and has
// said so) only closes the link.
enum class DopoPreparazione : uint8_t { Scrivi, Rinuncia, Interrotta };
using PrimaDellaScrittura =
    std::function<DopoPreparazione(Sessione&, const std::vector<Passo>& piano)>;
EsitoProcedura inviaAllaCentrale(const DocumentoTalven& doc, const SceltaProgrammazioni& scelta,
                                 const std::string& codiceUtente, UserChannel& canale,
                                 Impostazioni& imp = impostazioni(),
                                 const OpzioniSessione& opzioni = {},
                                 const PrimaDellaScrittura& prima = {});

// Shows the final report of a run that reached its end.
void mostraRapporto(UserChannel& canale, bool lettura, uint8_t tipoCentrale, int nonConsentite,
                    int nonInVersione);

}  // namespace talven
