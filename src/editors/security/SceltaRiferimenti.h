#pragma once
// The models of the three reference choosers: the input chooser (CDialogAbbinamentoInput), the
// output chooser (CDialogOutput) and the panel output chooser (CDialogProgrammaOutput2). Each
// opens on an allowed-kinds mask and the current reference, selects the kind of that reference
// and fills its numbers; on OK it validates the numbers of the chosen kind and builds the new
// reference.

#include <cstdint>
#include <optional>
#include <string>

#include "editors/pattern/ModelloEditore.h"

namespace talven::editors {

// A number typed in a chooser: empty when the text is not an integer.
using NumeroDigitato = std::optional<int64_t>;

// The range of a typed number, with its caption for the message.
struct Intervallo {
    const char* didascalia;
    int64_t minimo;
    int64_t massimo;
};

class SceltaInput {
  public:
    enum Tipo { Scheda, Espansione, Arc };

    static constexpr Intervallo kInputScheda{"Input nr.", 0, 16};
    static constexpr Intervallo kEspansione{"Esp nr.", 0, 256};
    static constexpr Intervallo kInputEspansione{"Input nr.", 0, 16};
    static constexpr Intervallo kNumeroArc{"Numero ARC", 0, 128};

    // Selects the kind of `riferimento` (Arc first, then expansion, then main board) and fills
    // its numbers.
    SceltaInput(uint16_t maschera, uint16_t riferimento);

    bool ammesso(Tipo t) const;
    uint16_t maschera() const { return maschera_; }

    // The highest expansion number the panel takes ("Esp nr." 0..256 when it is not known).
    int64_t espansioni = kEspansione.massimo;

    Tipo tipo = Scheda;
    NumeroDigitato inputScheda = 0;
    NumeroDigitato espansione = 0;
    NumeroDigitato inputEspansione = 0;
    NumeroDigitato arc = 0;

    // The range message of the first number of the chosen kind that is out of range.
    std::optional<std::string> valida() const;
    // The reference of the chosen kind; 0 when a number it needs is 0.
    uint16_t riferimento() const;

  private:
    uint16_t maschera_;
};

class SceltaOutput {
  public:
    enum Tipo { Scheda, Utra, Ibra, Arc, Sirene };

    static constexpr Intervallo kNumeroUtra{"Uto / Utra nr.", 0, 256};
    static constexpr Intervallo kUscitaUtra{"Uscita nr.", 0, 16};
    static constexpr Intervallo kNumeroIbra{"Ibo / Ibra nr.", 0, 256};
    static constexpr Intervallo kUscitaIbra{"Uscita nr.", 0, 6};
    static constexpr Intervallo kNumeroArc{"Numero ARC", 0, 128};

    // `panel`: the panel output chooser, whose input-expansion kind designates one output of a
    // given expansion and whose siren kind always sets its bit. Opening tests bit 13, then 15,
    // then 12, then 14, then bits 0..5.
    SceltaOutput(bool panel, uint16_t maschera, uint16_t riferimento);

    bool panel() const { return panel_; }
    bool ammesso(Tipo t) const;
    uint16_t maschera() const { return maschera_; }

    // The highest expansion number of either kind the panel takes (256 when it is not known).
    int64_t espansioni = kNumeroUtra.massimo;

    Tipo tipo = Scheda;
    uint8_t usciteScheda = 0;  // bits 0..5 = "Out1" ... "Out6"
    NumeroDigitato numeroUtra = 0;
    NumeroDigitato uscitaUtra = 0;
    uint8_t usciteIbra = 0;         // output chooser: bits 0..5 = "Out1" ... "Out6"
    NumeroDigitato numeroIbra = 0;  // panel output chooser
    NumeroDigitato uscitaIbra = 0;  // panel output chooser
    NumeroDigitato arc = 0;
    uint8_t sirene = 0;  // bits 0..7 = sirens 1..8

    std::optional<std::string> valida() const;
    // The reference of the chosen kind; 0 when nothing is chosen in it.
    uint16_t riferimento() const;

  private:
    bool panel_;
    uint16_t maschera_;
};

// Why `riferimento` is a value the chooser `r` ("input", "output" or "outputPanel", with its
// allowed-kinds mask and the panel's expansions) could not give back from its OK, naming the
// kinds it offers; nothing when it could (0, no reference, always can).
std::optional<std::string> fuoriDallaScelta(const RichiestaScelta& r, uint16_t riferimento);

}  // namespace talven::editors
