#pragma once
// Which records the event list shows: the selection criteria the selection dialog fills, the test
// of one record, the per-record flags, the list itself and the mapping of a list position back to
// its record.

#include <cstdint>
#include <string>
#include <vector>

#include "common/UserChannel.h"
#include "events/DocumentoEventi.h"

namespace talven {

// What a click on the statistics view adds to the dialog's choices: only the events of one kind,
// of one hour of the day, alarms or the other events, of one input line, of one user. A value of
// -1 (or 0 for the line and the user) leaves that side open. An area without an event is never
// within an active restriction.
struct Restrizione {
    int8_t tipo = -1;       // a TipoEvento (events/AttributiEvento.h)
    int8_t ora = -1;        // 0..23
    int8_t allarmi = -1;    // 1 alarms only, 0 the other events only
    uint16_t ingresso = 0;  // a line as CriteriSelezione::lineaScelta codes it
    uint32_t utente = 0;    // 1-based, as the details name it

    bool attiva() const {
        return tipo >= 0 || ora >= 0 || allarmi >= 0 || ingresso != 0 || utente != 0;
    }
    bool operator==(const Restrizione&) const = default;
};

// Values of the selection dialog. A month of 0 means none chosen; a chosen value of 0 means
// nothing chosen.
struct CriteriSelezione {
    uint8_t giornoDa = 0, meseDa = 0, annoDa = 0;  // months 1..12
    uint8_t giornoA = 0, meseA = 0, annoA = 0;
    bool tuttiGliEventi = true;  // "Tutti gli eventi"; false = "Seleziona gli eventi"
    bool lineaIngresso = false;
    bool canaleVolan = false;
    bool alimentazioniCentrale = false;
    bool alimentazioniEspansioni = false;
    bool digitazioniCodice = false;
    bool codiciFalsi = false;
    bool variazioniDaCodici = false;
    bool variazioniDaTimer = false;
    bool variazioniDaInput = false;
    bool variazioniDaTelmod = false;
    bool guastiVarie = false;
    // Panel line n as n; expansion line as 0x8000 + (line - 1) * 256 + (expansion - 1).
    uint16_t lineaScelta = 0;
    uint16_t canaleScelto = 0;      // 1..160
    uint16_t espansioneScelta = 0;  // 1..256
    uint16_t utenteScelto = 0;      // 1..2000
    Restrizione restrizione;

    bool operator==(const CriteriSelezione&) const = default;
};

// The test of one record against the criteria.
bool eventoSelezionato(const CampiEvento& e, const CriteriSelezione& criteri);

// The selection flags of one view and the list they produce.
class ListaEventi {
  public:
    ListaEventi();

    // Every flag to 1.
    void selezionaTutto();
    // Every flag to the result of the record test, for the records in use.
    void seleziona(const DocumentoEventi& doc, const CriteriSelezione& criteri);
    bool selezionato(int indice) const;

    // Rebuilds the lines of the list (one summary per flagged record, in record order), with its
    // progress on `canale` when given.
    void ricostruisci(const DocumentoEventi& doc, UserChannel* canale = nullptr);
    const std::vector<std::string>& righe() const { return righe_; }
    int eventiVisualizzati() const { return int(righe_.size()); }

    // The record of list position p (0-based), or -1 when p is not a listed position.
    int recordDaPosizione(const DocumentoEventi& doc, int p) const;

  private:
    std::vector<uint8_t> flag_;
    std::vector<std::string> righe_;
};

}  // namespace talven
