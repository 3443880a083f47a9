#pragma once
// The configuration image of one installation: every block of both panel models, the document
// members and the annotations. A configuration document owns exactly one for its whole life;
// the main view, the editors, the transfers and the reports read and write it in place.
//
// The object is about 1 MB: create it on the heap (std::make_unique<DocumentoTalven>()).

#include <array>
#include <cstdint>
#include <string>

#include "common/TipoCentrale.h"
#include "model/Blocco.h"
#include "model/MappaImmagine.h"

namespace talven {

using ProgKorval = Blocco<kDimProgKorval>;
using ProgVestra = Blocco<kDimProgVestra>;
using EspansioneInputKorval = Blocco<kDimEspansioneInputKorval>;
using EspansioneInputVestra = Blocco<kDimEspansioneInputVestra>;
using EspansioneOutput = Blocco<kDimEspansioneOutput>;
using Terminale = Blocco<kDimTerminale>;
using ProgTelmod = Blocco<kDimProgTelmod>;
using Comunicatore = Blocco<kDimComunicatore>;
using RadioVolan = Blocco<kDimRadioVolan>;
using Sirena = Blocco<kDimSirena>;
using ModuloArc = Blocco<kDimModuloArc>;
using TerminaleOrizzonte = Blocco<kDimTerminaleOrizzonte>;

using TabellaEspansioniInputKorval = Tabella<kDimEspansioneInputKorval, kMaxEspansioniKorval>;
using TabellaEspansioniInputVestra = Tabella<kDimEspansioneInputVestra, kMaxEspansioniVestra>;
using TabellaEspansioniOutputKorval = Tabella<kDimEspansioneOutput, kMaxEspansioniKorval>;
using TabellaEspansioniOutputVestra = Tabella<kDimEspansioneOutput, kMaxEspansioniVestra>;
using TabellaTerminali = Tabella<kDimTerminale, kMaxTerminali>;
using TabellaSirene = Tabella<kDimSirena, kMaxSirene>;
using TabellaModuliArc = Tabella<kDimModuloArc, kMaxModuliArc>;
using TabellaTerminaliOrizzonte = Tabella<kDimTerminaleOrizzonte, kMaxTerminaliOrizzonte>;

// Communicator presence on Korval.
inline constexpr uint8_t kComunicatoreNessuno = 0;
inline constexpr uint8_t kComunicatoreVocalis = 1;
inline constexpr uint8_t kComunicatorePluralis = 2;

// The free-text notes of a Korval document. Each string holds Windows-1252 bytes, as the file
// stores them; the user interface converts at its edge.
struct Annotazioni {
    std::array<std::string, 32> noteTerminali;
    std::array<std::string, 16> noteEspansioniInput;
    std::array<std::string, 16> noteEspansioniOutput;
    std::array<std::string, 20> noteUtentiComunicatore;
    // Output n of output expansion e at 16 × (e − 1) + n − 1.
    std::array<std::string, 256> noteUsciteEspansioniOutput;
    // Output n of input expansion e at 6 × (e − 1) + n − 1.
    std::array<std::string, 96> noteUsciteEspansioniInput;
    std::array<std::string, 6> noteUsciteKorval;
    std::array<std::string, 1> noteSistema;
    std::array<std::string, 8> noteSirene;
    std::array<std::string, 128> noteModuliArc;

    bool operator==(const Annotazioni&) const = default;
};

inline constexpr const char* kNotaPredefinita = "Nessuna annotazione";

// The text the program ends with when a document's image cannot be allocated (std::bad_alloc
// from creating a DocumentoTalven).
inline constexpr const char* kMsgMemoriaNonSufficiente = "MEMORIA NON SUFFICIENTE! STOP.";

class DocumentoTalven {
  public:
    // Every block zeroed and every note empty; call ripristina() for the factory state.
    DocumentoTalven() = default;

    // Lays the factory defaults into every block of both models, every note and every member.
    void ripristina();

    bool eKorval() const { return tipoCentrale != kCentraleVestra; }
    bool eVestra() const { return tipoCentrale == kCentraleVestra; }
    bool eKorvalLite() const { return eKorval() && versioneLite == 1; }

    // Document members.
    uint8_t tipoCentrale = kCentraleKorval;  // 1 Vestra, 2 Korval
    uint32_t versioneLite = 0;               // Korval: 1 = lite
    uint32_t codiceFile = 0;                 // 0..999999999, 0 = not protected
    uint16_t numEspansioniInput = 0;
    uint16_t numEspansioniOutput = 0;
    uint16_t numTerminali = 0;
    uint16_t numSirene = 0;            // Korval
    uint16_t numModuliArc = 0;         // Korval
    uint16_t numControlliPotenza = 0;  // Korval; not stored in the file
    uint32_t presenzaVolan = 0;        // Korval; set by the read transfer, not stored in the file
    uint8_t presenzaTelmod = 0;        // Vestra
    uint8_t presenzaComunicatore = 0;  // Korval 0 none, 1 Vocalis, 2 Pluralis; Vestra 0/1

    // Blocks.
    ProgKorval progKorval;
    ProgVestra progVestra;
    TabellaEspansioniInputKorval espansioniInputKorval;
    TabellaEspansioniInputVestra espansioniInputVestra;
    TabellaEspansioniOutputKorval espansioniOutputKorval;
    TabellaEspansioniOutputVestra espansioniOutputVestra;
    TabellaTerminali terminali;
    ProgTelmod progTelmod;
    Comunicatore comunicatore;
    RadioVolan radioVolan;
    TabellaSirene sirene;
    TabellaModuliArc moduliArc;
    TabellaTerminaliOrizzonte terminaliOrizzonte;

    Annotazioni annotazioni;

    // Same members, blocks and notes (the current records are not compared).
    bool operator==(const DocumentoTalven&) const = default;
};

static_assert(sizeof(ProgKorval) == kDimProgKorval && sizeof(ProgVestra) == kDimProgVestra);
static_assert(sizeof(TabellaTerminali::record) == kMaxTerminali * kDimTerminale,
              "records of a table lie back to back");

}  // namespace talven
