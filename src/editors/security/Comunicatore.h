#pragma once
// The communicator block (`Comunicatore`, 514 bytes, both panels): the editor
// `CDialogComunicatore` ("Comunicatore vocale e digitale") with the twenty numbers, their
// protocols, call reasons, sectors and partial flags, the call, remote-management, code,
// robbery, survival, Contact ID and 4+2 settings, and the sets of numbers and outputs that its
// buttons store at once.
//
// Byte order: the numbers of bytes 0..468 are big-endian (the sector sets and the outputs);
// the GPRS port at 470 (CDialogGprs) is little-endian, as the peripheral transfer converts it.
// Stored files and panels rely on both.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloComunicatore = "Comunicatore vocale e digitale";
inline constexpr const char* kRiquadroNumeri =
    "Numeri - Protocolli - Motivi chiamata - Abbinamento settori - Modalit\u00e0 chiamata";

// Protocol codes 0..12 and the call reasons 0..8.
extern const std::array<VoceLista, 13> kProtocolliComunicatore;
extern const std::array<VoceLista, 9> kMotiviChiamata;
// What a communicator of type 2 offers: "Vocale", "Contact Id", "Dtmf 4-1", "Dtmf 4-2",
// "Nox modem" (codes 0, 3, 4, 5, 6). A stored code this list cannot show (8 among them) shows no
// selection and keeps its nibble.
extern const std::array<VoceLista, 5> kProtocolliRidotti;

// The editor's rules: the controls a Vestra, or a Korval communicator of type 1 or 2, does not
// have are disabled (their stored values are kept); type 2 offers the reduced protocols; on a
// Vestra and with type 2 "secondi reset connessione GSM" becomes 20 when the editor opens.
class ModelloComunicatore : public ModelloEditore {
  public:
    ModelloComunicatore(const Immagine& immagine, std::function<void()> segnaModificato);
    // ProgKorval 12540 on Korval (1 Vocalis, 2 Pluralis); 0 on Vestra.
    int tipoComunicatore() const { return tipo_; }
    bool abilitato(const DefCampo& c) const override;
    bool riquadroAbilitato(const std::string& riquadro) const override;
    void dopoCarica() override;

  private:
    int tipo_;
};

DefEditore definizioneComunicatore();

// The key of number n's field (1..20), which "Note numero" follows.
std::string chiaveNumero(int n);
// The note of number n (1..20) as the dialog shows it (UTF-8).
std::string notaNumero(const DocumentoTalven& doc, int n);

std::unique_ptr<ModelloComunicatore> apriComunicatore(DocumentoTalven& doc,
                                                      std::function<void()> segna);

// "communicator".
void aggiungiSezioniComunicatore(std::vector<Sezione>& sezioni);

}  // namespace talven::editors
