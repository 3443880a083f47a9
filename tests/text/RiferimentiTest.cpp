/*
 * Checks how packed input and output references, timer actions and RS485 line bits become text, in
 * Italian or English where the language matters.
 */
#include <gtest/gtest.h>

#include "LinguaGuard.h"
#include "text/Riferimenti.h"

using namespace talven;

TEST(Riferimenti, ExpansionNumbers) {
    // The low byte plus one gives the expansion number, and bits 8 to 11 plus one give the
    // terminal, so 0x0FFF shows 256 and 16.
    EXPECT_EQ(testoEspUscita(0x8402), "3 Out 5");
    EXPECT_EQ(testoEspInput(0x8402), "3 Input 5");
    EXPECT_EQ(testoEspUscita(0x0FFF), "256 Out 16");
}

TEST(Riferimenti, InputReferences) {
    struct Caso {
        uint16_t rif;
        const char* testo;
    };
    // Values 1 to 16 are board inputs. Bit 14 makes an Arc reference and takes precedence over bit
    // 15, as 0xC004 shows. The values 0 and 32 are absent.
    const Caso casi[] = {
        {1, "Kr input 1"}, {16, "Kr input 16"}, {0x8402, "Ibo 3 Input 5"}, {0x4004, "Arc 5"},
        {0xC004, "Arc 5"}, {0, "assente"},      {0x0020, "assente"},
    };
    test::LinguaGuard italiano(0);
    for (const auto& c : casi) EXPECT_EQ(testoRiferimentoInput(c.rif), c.testo) << c.rif;
    // The absent text comes from the catalogue, so in English it reads differently.
    test::LinguaGuard inglese(1);
    EXPECT_EQ(testoRiferimentoInput(0), "not programmed");
    EXPECT_EQ(testoRiferimentoInput(3), "Kr input 3");
}

TEST(Riferimenti, OutputReferencesInEveryForm) {
    struct Caso {
        uint16_t rif;
        const char* multi;
        const char* korval;
        const char* panel;
    };
    // The three forms differ in their names, and also in that the panel form reads the bit-12 and
    // bit-14 references here as Kr/Kv outputs.
    const Caso casi[] = {
        {0, "assente", "assente", "assente"},
        {0x8204, "Uto/Utra 5 Out 3", "Uto 5 Out 3", "Uto/Utra 5 Out 3"},
        {0x2105, "Ibo/Ibra 13", "Ibo 6 Out 2", "Ibo/Ibra 6 Out 2"},
        {0x1002, "Arc 3", "Arc 3", "Kr/Kv 2"},
        {0x10C0, "Arc 193", "Arc 193", "assente"},
        {0x4081, "Sir 18", "Sir 18", "Kr/Kv 1"},
        {0x0021, "Kr/Kv 16", "Kr 16", "Kr/Kv 16"},
        {0x00C0, "assente", "assente", "assente"},
        {0xA001, "Uto/Utra 2 Out 1", "Uto 2 Out 1", "Uto/Utra 2 Out 1"},  // bit 15 first
    };
    for (const auto& c : casi) {
        EXPECT_EQ(testoRiferimentoOutput(c.rif), c.multi) << std::hex << c.rif;
        EXPECT_EQ(testoRiferimentoOutputKorval(c.rif), c.korval) << std::hex << c.rif;
        EXPECT_EQ(testoRiferimentoOutputPanel(c.rif), c.panel) << std::hex << c.rif;
    }
}

TEST(Riferimenti, ExpansionOutputsTimerActionsAndBus) {
    EXPECT_EQ(testoUsciteEspansione(0), "assente");
    EXPECT_EQ(testoUsciteEspansione(0x05), "Ibo/Ibra 13");

    struct Caso {
        uint16_t azione;
        const char* testo;
    };
    // Bit 14 chooses between ATTIVA and DISATTIVA. An action with no output, such as 0x4000 or 0,
    // is absent.
    const Caso casi[] = {
        {0x0003, "Kr/Kv 12 DISATTIVA"},
        {0x4003, "Kr/Kv 12 ATTIVA"},
        {0xC201, "Uto/Utra 2 Out 3 ATTIVA"},
        {0x8000, "Uto/Utra 1 Out 1 DISATTIVA"},
        {0x4000, "assente"},
        {0x0000, "assente"},
        {0x2001, "Kr/Kv 1 DISATTIVA"},  // only expansion outputs and the main board count
    };
    for (const auto& c : casi) EXPECT_EQ(testoAzioneTimer(c.azione), c.testo) << c.azione;

    const uint8_t bus[2] = {0x01, 0x80};
    // The index selects a bit of the byte array, lowest bit first; a set bit means RS485-2 and a
    // clear bit RS485-1.
    EXPECT_EQ(testoLineaRs485(bus, 0), "RS485-2");
    EXPECT_EQ(testoLineaRs485(bus, 1), "RS485-1");
    EXPECT_EQ(testoLineaRs485(bus, 15), "RS485-2");
    EXPECT_EQ(testoLineaRs485(bus, 8), "RS485-1");
}
