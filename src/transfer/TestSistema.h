#pragma once
// The system test procedure on a Korval panel: one test request per call, over the link of the
// settings. The requests need no login. On the serial link the port stays open between the calls
// (the open-input poll) and the panel is identified before each request; the network link
// connects for each request and closes afterwards. A failure shows its message and leaves the
// link closed.
//
//     TestSistema t(doc, *codificaCodiceUtente(codice), canale);
//     if (auto elenco = t.checkAperture()) mostra(elenco->righe);   // every 500 ms
//     t.chiudi();

#include <cstdint>
#include <memory>
#include <optional>

#include "app/Impostazioni.h"
#include "common/UserChannel.h"
#include "link/Sessione.h"
#include "model/DocumentoTalven.h"
#include "transfer/TestSistemaRecord.h"

namespace talven {

enum class ModoTest { CheckAperture, LetturaTensioni, ComandoUscita, StartComunicatore };

class TestSistema {
  public:
    // `codiceUtente`: the code typed for the last complete read, as it travels (BCD nibbles).
    TestSistema(const DocumentoTalven& doc, uint32_t codiceUtente, UserChannel& canale,
                Impostazioni& imp = impostazioni(), OpzioniSessione opzioni = {});
    ~TestSistema();
    TestSistema(const TestSistema&) = delete;
    TestSistema& operator=(const TestSistema&) = delete;

    // Sub-command 2: the open inputs. Empty after a failure (message shown, link closed).
    std::optional<ElencoTest> checkAperture();
    // Sub-command 1: the voltages of the panel (0) or of Ibo expansion 1..16.
    std::optional<ElencoTest> letturaTensioni(uint8_t espansione);
    // Sub-command 3: switches an output on or off; without an output says that none was chosen.
    // Shows "Comando inviato" when the panel answered.
    bool comandoUscita(std::optional<uint16_t> uscita, bool accesa);
    // Sub-command 4: the communicator's test event.
    bool startComunicatore();

    // Closes the link (serial or modem port, network connection).
    void chiudi();
    bool collegamentoAperto() const;

  private:
    // Opens the link if needed, identifies the panel on the serial link, sends the request and
    // reads the answer. On failure shows the message and closes the link.
    bool scambia(const std::vector<uint8_t>& richiesta, std::vector<uint8_t>& risposta);
    CodiceFilo codiceFilo() const;
    Sessione& sessione();

    const DocumentoTalven& doc_;
    uint32_t codiceUtente_;
    UserChannel& canale_;
    Impostazioni& imp_;
    OpzioniSessione opzioni_;
    std::unique_ptr<Sessione> sessione_;
};

}  // namespace talven
