// The three reference choosers: the kind selected on opening, the numbers filled, the
// reference built on OK, the kinds the mask allows, and the range check of the chosen kind.

#include <gtest/gtest.h>

#include <array>

#include "editors/security/SceltaRiferimenti.h"

namespace talven::editors {
namespace {

TEST(SceltaInput, OpensOnTheKindOfTheReferenceAndRebuildsIt) {
    // Each case holds one stored reference and the kind and numbers the chooser should read from
    // it; the fields of other kinds stay 0.
    struct Caso {
        uint16_t riferimento;
        SceltaInput::Tipo tipo;
        int64_t scheda, espansione, input, arc;
    } casi[] = {
        {0x0000, SceltaInput::Scheda, 0, 0, 0, 0},
        {0x000C, SceltaInput::Scheda, 12, 0, 0, 0},
        {0x8203, SceltaInput::Espansione, 0, 4, 3, 0},
        {0x8FFF, SceltaInput::Espansione, 0, 256, 16, 0},
        {0x4007, SceltaInput::Arc, 0, 0, 0, 8},
        {0xC001, SceltaInput::Arc, 0, 0, 0, 2},  // Arc is tested before the expansion
    };
    for (const Caso& c : casi) {
        // Every case uses the same mask, so the kind the chooser opens on comes from the reference
        // alone.
        SceltaInput s(0xC01F, c.riferimento);
        EXPECT_EQ(s.tipo, c.tipo) << std::hex << c.riferimento;
        EXPECT_EQ(s.inputScheda, c.scheda);
        EXPECT_EQ(s.espansione, c.espansione);
        EXPECT_EQ(s.inputEspansione, c.input);
        EXPECT_EQ(s.arc, c.arc);
        // Every number read from a stored reference is in range, so validation finds no error.
        EXPECT_FALSE(s.valida());
        // Bit 14 wins over bit 15 when 0xC001 is read, so only the other references are expected
        // to come back unchanged.
        if (c.riferimento != 0xC001) {
            // Rebuilding uses the same layout: an expansion reference is 0x8000 + (input-1)*256 +
            // (expansion-1), so expansion 4 with input 3 gives 0x8203.
            EXPECT_EQ(s.riferimento(), c.riferimento);
        }
    }
}

// A zero expansion or input number designates nothing, so the reference is 0.
TEST(SceltaInput, BuildsZeroWhenANeededNumberIsZero) {
    SceltaInput s(0xC01F, 0);
    s.tipo = SceltaInput::Espansione;
    s.espansione = 0;
    s.inputEspansione = 5;
    EXPECT_EQ(s.riferimento(), 0);
    s.espansione = 2;
    s.inputEspansione = 0;
    EXPECT_EQ(s.riferimento(), 0);
    s.inputEspansione = 5;
    // Expansion 2 with input 5 gives 0x8000 + 4*256 + 1 = 0x8401.
    EXPECT_EQ(s.riferimento(), 0x8401);
    s.tipo = SceltaInput::Arc;
    s.arc = 0;
    EXPECT_EQ(s.riferimento(), 0);
    s.arc = 128;
    // Arc 128, the highest the range allows, gives 0x4000 + 127 = 0x407F.
    EXPECT_EQ(s.riferimento(), 0x407F);
}

TEST(SceltaInput, MaskAllowsKindsAndRangesCheckTheChosenKindOnly) {
    // Mask 0x8000 sets only bit 15, the expansion bit of a reference, so expansions are the only
    // kind that may be chosen.
    SceltaInput s(0x8000, 0);
    EXPECT_FALSE(s.ammesso(SceltaInput::Scheda));
    EXPECT_TRUE(s.ammesso(SceltaInput::Espansione));
    EXPECT_FALSE(s.ammesso(SceltaInput::Arc));
    EXPECT_EQ(s.tipo, SceltaInput::Espansione) << "nothing stored: the first kind allowed";

    s.espansione = 257;
    // valida returns the range message of a number that is out of range, and nothing when every
    // checked number is in range.
    EXPECT_EQ(s.valida(), "Immettere un valore integer compreso tra 0 e 256.");
    s.espansione = 1;
    s.inputEspansione = 17;
    EXPECT_EQ(s.valida(), "Immettere un valore integer compreso tra 0 e 16.");
    // An empty optional stands for text that is not an integer, and it counts as an error.
    s.inputEspansione = std::nullopt;  // not an integer
    EXPECT_TRUE(s.valida());
    s.inputEspansione = 1;
    // Only the numbers of the chosen kind are checked, so a wrong arc number passes while
    // Espansione is chosen.
    s.arc = 999;  // another kind's number is not checked
    EXPECT_FALSE(s.valida());
    s.tipo = SceltaInput::Arc;
    EXPECT_EQ(s.valida(), "Immettere un valore integer compreso tra 0 e 128.");
}

// Output references are tested bit by bit in the order 13, 15, 12, 14, and the first set bit picks
// the kind: Ibra, Utra, Arc or Sirene. A reference with none of these bits opens on Scheda, unless
// the mask forbids it.
TEST(SceltaOutput, OpensOnTheKindOfTheReferenceInTestOrder) {
    struct Caso {
        bool panel;
        uint16_t maschera, riferimento;
        SceltaOutput::Tipo tipo;
    } casi[] = {
        {false, 0xF03F, 0x8203, SceltaOutput::Utra},
        {false, 0x2000, 0x2005, SceltaOutput::Ibra},
        {false, 0xF03F, 0x1004, SceltaOutput::Arc},
        {false, 0xF03F, 0x4081, SceltaOutput::Sirene},
        {false, 0xF03F, 0x0021, SceltaOutput::Scheda},
        {false, 0xF03F, 0xA001, SceltaOutput::Ibra},  // bit 13 is tested before bit 15
        {false, 0xF03F, 0x9001, SceltaOutput::Utra},  // bit 15 before bit 12
        {false, 0xF03F, 0x5001, SceltaOutput::Arc},   // bit 12 before bit 14
        {true, 0xF03F, 0x2502, SceltaOutput::Ibra},
        {false, 0x8000, 0x0000, SceltaOutput::Utra},  // nothing stored: first kind allowed
    };
    for (const Caso& c : casi) {
        // The first argument picks the panel layout, and with it an Ibra reference carries one
        // numbered output instead of a set of outputs.
        SceltaOutput s(c.panel, c.maschera, c.riferimento);
        EXPECT_EQ(s.tipo, c.tipo) << std::hex << c.riferimento;
    }
}

TEST(SceltaOutput, FillsTheFieldsAndGivesTheSameReferenceBack) {
    {
        SceltaOutput s(false, 0x803F, 0x8203);
        EXPECT_EQ(s.numeroUtra, 4);
        EXPECT_EQ(s.uscitaUtra, 3);
        EXPECT_EQ(s.riferimento(), 0x8203);
    }
    {
        SceltaOutput s(false, 0x2000, 0x2005);
        // On a Korval an Ibra reference keeps one bit per output in its low bits, so 0x05 selects
        // Out1 and Out3.
        EXPECT_EQ(s.usciteIbra, 0x05) << "Out1 and Out3";
        EXPECT_EQ(s.riferimento(), 0x2005);
    }
    {
        SceltaOutput s(true, 0xF03F, 0x2502);
        // On the panel, 0x2502 reads as Ibra 3 (low byte 2, plus 1) with output 6 (bits 8 to 11
        // hold 5, plus 1).
        EXPECT_EQ(s.numeroIbra, 3);
        EXPECT_EQ(s.uscitaIbra, 6);
        EXPECT_EQ(s.riferimento(), 0x2502);
    }
    // Each of these references, of several kinds and edges, is rebuilt unchanged.
    for (uint16_t r : {0x0003, 0x1000, 0x107F, 0x40FF, 0x8F0F}) {
        SceltaOutput s(false, 0xF03F, r);
        EXPECT_EQ(s.riferimento(), r) << std::hex << r;
    }
}

TEST(SceltaOutput, NothingChosenGivesZeroExceptThePanelSirens) {
    struct Caso {
        bool panel;
        SceltaOutput::Tipo tipo;
        uint16_t atteso;
    } casi[] = {
        {false, SceltaOutput::Scheda, 0},     {false, SceltaOutput::Utra, 0},
        {false, SceltaOutput::Ibra, 0},       {false, SceltaOutput::Arc, 0},
        {false, SceltaOutput::Sirene, 0},     {true, SceltaOutput::Ibra, 0},
        {true, SceltaOutput::Sirene, 0x4000},
    };
    for (const Caso& c : casi) {
        // Reference 0 means nothing is chosen, and only the panel's Sirene kind still builds a
        // reference: 0x4000, bit 14 alone.
        SceltaOutput s(c.panel, 0xF03F, 0);
        s.tipo = c.tipo;
        EXPECT_EQ(s.riferimento(), c.atteso) << c.panel << " " << c.tipo;
    }
    SceltaOutput s(false, 0xF03F, 0);
    s.tipo = SceltaOutput::Utra;
    s.numeroUtra = 256;
    s.uscitaUtra = 0;
    EXPECT_EQ(s.riferimento(), 0) << "an output number of 0 designates nothing";
    s.uscitaUtra = 16;
    // Utra 256 with output 16 is the largest such reference: 0x8000 + 15*256 + 255 = 0x8FFF.
    EXPECT_EQ(s.riferimento(), 0x8FFF);
}

TEST(SceltaOutput, RangesOfTheChosenKind) {
    SceltaOutput multi(false, 0xF03F, 0);
    multi.tipo = SceltaOutput::Utra;
    multi.numeroUtra = 257;
    EXPECT_EQ(multi.valida(), "Immettere un valore integer compreso tra 0 e 256.");
    multi.numeroUtra = 1;
    multi.uscitaUtra = 17;
    EXPECT_EQ(multi.valida(), "Immettere un valore integer compreso tra 0 e 16.");

    // The panel's Ibra outputs run only to 6, unlike the 16 outputs of a Utra.
    SceltaOutput panel(true, 0xF03F, 0);
    panel.tipo = SceltaOutput::Ibra;
    panel.numeroIbra = 1;
    panel.uscitaIbra = 7;
    EXPECT_EQ(panel.valida(), "Immettere un valore integer compreso tra 0 e 6.");
    panel.uscitaIbra = 6;
    EXPECT_FALSE(panel.valida());
    panel.tipo = SceltaOutput::Arc;
    panel.arc = 129;
    EXPECT_EQ(panel.valida(), "Immettere un valore integer compreso tra 0 e 128.");

    // Mask 0x003F has none of bits 12 to 15 set, so Scheda is the only kind allowed.
    SceltaOutput s(false, 0x003F, 0);
    EXPECT_TRUE(s.ammesso(SceltaOutput::Scheda));
    for (auto t : {SceltaOutput::Utra, SceltaOutput::Ibra, SceltaOutput::Arc, SceltaOutput::Sirene})
        EXPECT_FALSE(s.ammesso(t));
}

// The expansions of the panel: 16 on Korval, 2 on Korval lite; a field of an editor tells its
// chooser how many, a window that does not know the panel offers all 256.
TEST(SceltaRiferimenti, ExpansionNumbersStopAtThePanelsExpansions) {
    // With no expansion count set, the range runs to 256, so expansion 17 passes until espansioni
    // is set to 16.
    SceltaInput scelta(0x801F, 0);
    scelta.tipo = SceltaInput::Espansione;
    scelta.espansione = 17;
    scelta.inputEspansione = 1;
    EXPECT_FALSE(scelta.valida());
    scelta.espansioni = 16;
    EXPECT_EQ(scelta.valida(), "Immettere un valore integer compreso tra 0 e 16.");

    SceltaOutput panel(true, 0xF03F, 0);
    panel.espansioni = 2;
    panel.tipo = SceltaOutput::Ibra;
    panel.numeroIbra = 3;
    panel.uscitaIbra = 1;
    // On the panel the count limits the Ibra number, yet Utra 2 is still accepted with a count of
    // 2.
    EXPECT_EQ(panel.valida(), "Immettere un valore integer compreso tra 0 e 2.");
    panel.tipo = SceltaOutput::Utra;
    panel.numeroUtra = 2;
    panel.uscitaUtra = 1;
    EXPECT_FALSE(panel.valida());

    struct Caso {
        bool vestra, lite;
        int64_t espansioni;
    } casi[] = {{false, false, 16}, {false, true, 2}, {true, false, 256}};
    for (const Caso& c : casi) {
        // A four-byte block holds the editor's two references: the input at offset 0 and the
        // output at offset 2.
        std::array<uint8_t, 4> blocco{};
        DefEditore def;
        def.campi = {input("pilota", at(0, 2), "", 0, 0x801F),
                     output("uscita", at(2, 2), "", 0, 0x8000)};
        // The model passes its panel's expansion count to the chooser request of each reference
        // field, and a Vestra gets all 256.
        ModelloEditore m(def, blocco, 0, Pannello{c.vestra, c.lite}, nullptr);
        m.carica();
        EXPECT_EQ(m.richiestaScelta("pilota")->espansioni, c.espansioni);
        EXPECT_EQ(m.richiestaScelta("uscita")->espansioni, c.espansioni);
    }
}

}  // namespace
}  // namespace talven::editors
