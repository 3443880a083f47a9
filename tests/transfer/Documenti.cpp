/*
 * Builds the documents the transfer tests lay into talven-panel and read back, and checks that two
 * documents agree on what travels. documentoNuovo resets a document and sets its panel type.
 * documentoCasuale fills every block from one seeded generator, then overwrites the peripheral
 * counts in both images and in the document so a transfer walks only a few peripherals.
 * perifericheKorval and perifericheVestra give the simulated panel those same peripherals. The
 * confronta functions compare wire forms produced by the maps and record layouts, so bytes that
 * never reach the wire cannot cause a mismatch.
 */
#include "Documenti.h"

#include "common/Bytes.h"
#include "model/MappaImmagine.h"
#include "transfer/MappaKorval.h"
#include "transfer/RecordPeriferiche.h"
#include "transfer/SezioniVestra.h"

namespace talven::test {

namespace {

// Each byte takes the low 8 bits of one generator draw; with the block order in documentoCasuale
// fixed, a seed always yields the same document.
template <class B>
void casuale(B& blocco, std::mt19937& g) {
    for (auto& b : blocco.byte) b = uint8_t(g());
}

}  // namespace

// The vector is sized by the layout's wire size and filled by versoFilo, so two records compare
// equal when every field the layout carries matches.
std::vector<uint8_t> recordSulFilo(const Tracciato& t, const uint8_t* record) {
    std::vector<uint8_t> f(t.dimensioneFilo());
    t.versoFilo(record, f.data());
    return f;
}

// ripristina runs before the panel type is set, so the type is the only thing that differs from a
// reset document.
std::unique_ptr<DocumentoTalven> documentoNuovo(bool vestra) {
    auto d = std::make_unique<DocumentoTalven>();
    d->ripristina();
    d->tipoCentrale = vestra ? kCentraleVestra : kCentraleKorval;
    return d;
}

// All blocks are drawn in a fixed order from one mt19937. Adding or reordering a line changes
// every document for a given seed, such as 70 or 71 in the CLI tests.
std::unique_ptr<DocumentoTalven> documentoCasuale(bool vestra, uint32_t seme) {
    auto d = documentoNuovo(vestra);
    std::mt19937 g(seme);
    casuale(d->progKorval, g);
    casuale(d->progVestra, g);
    casuale(d->radioVolan, g);
    for (auto& r : d->espansioniInputKorval) casuale(r, g);
    for (auto& r : d->espansioniInputVestra) casuale(r, g);
    for (auto& r : d->espansioniOutputKorval) casuale(r, g);
    for (auto& r : d->espansioniOutputVestra) casuale(r, g);
    for (auto& r : d->terminali) casuale(r, g);
    for (auto& r : d->terminaliOrizzonte) casuale(r, g);
    for (auto& r : d->sirene) casuale(r, g);
    for (auto& r : d->moduliArc) casuale(r, g);
    casuale(d->progTelmod, g);
    casuale(d->comunicatore, g);
    // The counts the read steers by, and the terminal types 1, 4, 5 and 7.
    ProgKorval& k = d->progKorval;
    k.scrivi8(korval::kNumEspansioniInput, 2);
    k.scrivi8(korval::kNumEspansioniOutput, 2);
    k.scrivi8(korval::kNumTerminali, 4);
    k.scrivi8(korval::kTipoComunicatore, kComunicatoreVocalis);
    k.scrivi8(korval::kNumSirene, 2);
    k.scrivi8(korval::kNumModuliArc, 3);
    const uint8_t tipi[] = {1, 4, 5, 7};
    // All 32 model slots are written: slots 0..3 get 1, 4, 5, 7 and every later slot gets 1.
    for (size_t i = 0; i < 32; ++i) k.scrivi8(korval::kModelloTerminale + i, i < 4 ? tipi[i] : 1);
    ProgVestra& v = d->progVestra;
    // Vestra counts are 16-bit fields, and its terminal count is 3 where Korval's is 4.
    v.scrivi16(vestra::kNumEspansioniInput, 2);
    v.scrivi16(vestra::kNumEspansioniOutput, 2);
    v.scrivi16(vestra::kNumTerminali, 3);
    // The document's own counters repeat the image values; only a Vestra document has a Telmod
    // board.
    d->numEspansioniInput = 2;
    d->numEspansioniOutput = 2;
    d->numTerminali = vestra ? 3 : 4;
    d->numSirene = 2;
    d->numModuliArc = 3;
    d->presenzaComunicatore = 1;
    d->presenzaTelmod = vestra ? 1 : 0;
    return d;
}

// These ranges and terminal types match the counts documentoCasuale writes into a Korval image.
std::vector<std::string> perifericheKorval() {
    return {"--peripherals",
            "input-expansions=1-2,output-expansions=1-2,terminals=1-4,sirens=1-2,arc=1-3,"
            "communicator=1",
            "--terminal-types", "1,4,5,7"};
}

// Three terminals and one Telmod board, as in a Vestra document from documentoCasuale.
std::vector<std::string> perifericheVestra() {
    return {"--peripherals",
            "input-expansions=1-2,output-expansions=1-2,terminals=1-3,telmod=1,communicator=1"};
}

// The loop bounds are fixed at 2 expansions of each kind, 4 terminals, 2 sirens and 3 ARC modules,
// the counts documentoCasuale sets. The counts stored in `a` are not read.
void confrontaKorval(const DocumentoTalven& a, const DocumentoTalven& b, bool conVolan) {
    EXPECT_EQ(mappaKorval().versoFilo(a.progKorval.byte),
              mappaKorval().versoFilo(b.progKorval.byte));
    if (conVolan) {
        EXPECT_EQ(mappaVolan().versoFilo(a.radioVolan.byte),
                  mappaVolan().versoFilo(b.radioVolan.byte));
    }
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(
            recordSulFilo(tracciatoEspansioneInputKorval(), a.espansioniInputKorval[i].dati()),
            recordSulFilo(tracciatoEspansioneInputKorval(), b.espansioniInputKorval[i].dati()))
            << "Ibo " << i + 1;
        EXPECT_EQ(
            recordSulFilo(tracciatoEspansioneOutputKorval(), a.espansioniOutputKorval[i].dati()),
            recordSulFilo(tracciatoEspansioneOutputKorval(), b.espansioniOutputKorval[i].dati()))
            << "Uto " << i + 1;
    }
    // Terminal 1 is compared in the plain layout, terminals 2 and 3 in the extended layout, and
    // terminal 4 as the whole terminaliOrizzonte record. Together they cover the four slots that
    // hold types 1, 4, 5 and 7.
    EXPECT_EQ(recordSulFilo(tracciatoTerminale(), a.terminali[0].dati()),
              recordSulFilo(tracciatoTerminale(), b.terminali[0].dati()));
    for (size_t i : {1, 2})
        EXPECT_EQ(recordSulFilo(tracciatoTerminaleEsteso(), a.terminali[i].dati()),
                  recordSulFilo(tracciatoTerminaleEsteso(), b.terminali[i].dati()))
            << "terminal " << i + 1;
    EXPECT_EQ(a.terminaliOrizzonte[3], b.terminaliOrizzonte[3]);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(recordSulFilo(tracciatoSirena(), a.sirene[i].dati()),
                  recordSulFilo(tracciatoSirena(), b.sirene[i].dati()));
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(recordSulFilo(tracciatoModuloArc(), a.moduliArc[i].dati()),
                  recordSulFilo(tracciatoModuloArc(), b.moduliArc[i].dati()));
    EXPECT_EQ(recordSulFilo(tracciatoComunicatore(), a.comunicatore.dati()),
              recordSulFilo(tracciatoComunicatore(), b.comunicatore.dati()));
}

void confrontaVestra(const DocumentoTalven& a, const DocumentoTalven& b, size_t espansioniInput,
                     size_t espansioniOutput, size_t terminali) {
    // Each Vestra section is compared in the layout of its write stream.
    for (const auto& s : sezioniVestra())
        EXPECT_EQ(s.flussoScrittura.versoFilo(a.progVestra.byte),
                  s.flussoScrittura.versoFilo(b.progVestra.byte))
            << s.nome;
    for (size_t i = 0; i < espansioniInput; ++i) {
        EXPECT_EQ(recordSulFilo(tracciatoEspansioneInputVestra2Lettura(),
                                a.espansioniInputVestra[i].dati()),
                  recordSulFilo(tracciatoEspansioneInputVestra2Lettura(),
                                b.espansioniInputVestra[i].dati()))
            << i;
        // Each input expansion is checked under two layouts, so a field carried by either one has
        // to match.
        EXPECT_EQ(
            recordSulFilo(tracciatoEspansioneInputVestra1(), a.espansioniInputVestra[i].dati()),
            recordSulFilo(tracciatoEspansioneInputVestra1(), b.espansioniInputVestra[i].dati()))
            << i;
    }
    for (size_t i = 0; i < espansioniOutput; ++i)
        EXPECT_EQ(
            recordSulFilo(tracciatoEspansioneOutputVestra(), a.espansioniOutputVestra[i].dati()),
            recordSulFilo(tracciatoEspansioneOutputVestra(), b.espansioniOutputVestra[i].dati()));
    for (size_t i = 0; i < terminali; ++i)
        EXPECT_EQ(recordSulFilo(tracciatoTerminale(), a.terminali[i].dati()),
                  recordSulFilo(tracciatoTerminale(), b.terminali[i].dati()));
    EXPECT_EQ(recordSulFilo(tracciatoTelmod(), a.progTelmod.dati()),
              recordSulFilo(tracciatoTelmod(), b.progTelmod.dati()));
    EXPECT_EQ(recordSulFilo(tracciatoComunicatore(), a.comunicatore.dati()),
              recordSulFilo(tracciatoComunicatore(), b.comunicatore.dati()));
}

}  // namespace talven::test
