// The main view's own dialogs as sections: the panel type of the radio buttons, the system name,
// the peripherals in use with each model's limits, and the file protection code, set and shown
// through the named fields as talven-cli does.

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "SezioniTestSupport.h"
#include "editors/pattern/CampiNominati.h"
#include "model/CodiceFile.h"

namespace talven::editors {
namespace {

using test::apriSezione;
using test::nuovoDocumento;

// Sets fields of a section's only item as talven-cli set does: the refusal, or "".
std::string impostaSezione(DocumentoTalven& d, const std::string& sezione,
                           std::vector<Assegnazione> valori, bool grezzo = false,
                           int* segnato = nullptr) {
    // The callback counts marks only when a counter is passed; otherwise it does nothing.
    auto m = apriSezione(d, sezione, {}, [segnato] {
        if (segnato) ++*segnato;
    });
    // impostaCampi hands back an optional refusal, and it is turned into "" when every value was
    // stored.
    auto e = impostaCampi(*m, valori, grezzo, nullptr);
    return e ? *e : "";
}

std::string mostra(DocumentoTalven& d, const std::string& sezione, const std::string& campo,
                   bool grezzo = false) {
    // Returns the shown value of the named field; "(no field)" cannot be a real shown value here,
    // so it tells a missing field apart from an empty one.
    auto m = apriSezione(d, sezione);
    for (const CampoMostrato& c : campiMostrati(*m, grezzo))
        if (c.nome == campo) return c.valore;
    return "(no field)";
}

struct CasoConteggio {
    const char* modello;  // "korval", "lite", "vestra"
    const char* campo;
    const char* valore;
    const char* errore;  // "" = stored
};

TEST(Sistema, EachModelTakesItsOwnNumberOfPeripherals) {
    const CasoConteggio casi[] = {
        {"lite", "numEspansioniInput", "2", ""},
        {"lite", "numEspansioniInput", "3",
         "numEspansioniInput: Immettere un valore integer compreso tra 0 e 2."},
        {"lite", "numEspansioniOutput", "3",
         "numEspansioniOutput: Immettere un valore integer compreso tra 0 e 2."},
        {"lite", "numTerminali", "5",
         "numTerminali: Immettere un valore integer compreso tra 0 e 4."},
        {"lite", "numSirene", "3", "numSirene: Immettere un valore integer compreso tra 0 e 2."},
        {"korval", "numEspansioniInput", "16", ""},
        {"korval", "numEspansioniInput", "17",
         "numEspansioniInput: Immettere un valore integer compreso tra 0 e 16."},
        {"korval", "numTerminali", "32", ""},
        {"korval", "numTerminali", "33",
         "numTerminali: Immettere un valore integer compreso tra 0 e 32."},
        {"korval", "numSirene", "9", "numSirene: Immettere un valore integer compreso tra 0 e 8."},
        {"korval", "numModuliArc", "128", ""},
        {"korval", "numModuliArc", "tre",
         "numModuliArc: Immettere un valore integer compreso tra 0 e 128."},
        {"korval", "presenzaTelmod", "1", "field \"presenzaTelmod\" does not exist on this panel"},
        {"vestra", "numEspansioniInput", "256", ""},
        {"vestra", "numTerminali", "257",
         "numTerminali: Immettere un valore integer compreso tra 0 e 256."},
        {"vestra", "numSirene", "1", "field \"numSirene\" does not exist on this panel"},
    };
    for (const CasoConteggio& c : casi) {
        SCOPED_TRACE(std::string(c.modello) + " " + c.campo + "=" + c.valore);
        // The model name picks the two flags of nuovoDocumento: Vestra first, lite second.
        auto d =
            nuovoDocumento(std::string(c.modello) == "vestra", std::string(c.modello) == "lite");
        // A whole copy is taken before the set, so a refusal can be proven to leave the entire
        // document unchanged.
        const DocumentoTalven prima = *d;
        // The limits traced are: lite allows 2 input expansions, 2 output expansions, 4 terminals
        // and 2 sirens; Korval allows 16, 32 terminals, 8 sirens and 128 Arc modules; Vestra
        // allows 256. A non-number such as "tre" gets the same range message, and a field a model
        // lacks is refused by name.
        EXPECT_EQ(impostaSezione(*d, "peripherals", {{c.campo, c.valore}}), c.errore);
        // A non-empty expected error means the value must be refused.
        if (*c.errore) {
            EXPECT_TRUE(*d == prima);
        } else {
            EXPECT_EQ(mostra(*d, "peripherals", c.campo), c.valore);
        }
    }
}

TEST(Sistema, ARaisedCountStartsItsRecordsAtFactoryValuesAndMarksTheDocument) {
    auto d = nuovoDocumento(true);
    const auto fabbrica = nuovoDocumento(true);
    d->numTerminali = 1;
    // With the count at 1, terminali[1] lies past the count. Its scribbled byte must go back to
    // factory values when the count rises to 2.
    d->terminali[1].byte[0] = 0x77;
    int segnato = 0;
    // Both fields are set in one call, and the document is marked once for the pair.
    EXPECT_EQ(impostaSezione(*d, "peripherals", {{"numTerminali", "2"}, {"presenzaTelmod", "1"}},
                             false, &segnato),
              "");
    EXPECT_EQ(d->numTerminali, 2);
    EXPECT_EQ(d->presenzaTelmod, 1);
    EXPECT_TRUE(d->terminali[1] == fabbrica->terminali[1]);
    EXPECT_EQ(segnato, 1);
    // The raw value goes to the member as it is, nothing of the editor runs.
    d->terminali[3].byte[0] = 0x77;
    EXPECT_EQ(impostaSezione(*d, "peripherals", {{"numTerminali", "4"}}, true), "");
    EXPECT_EQ(d->numTerminali, 4);
    EXPECT_EQ(d->terminali[3].byte[0], 0x77);
    EXPECT_EQ(mostra(*d, "peripherals", "numTerminali", true), "4");
}

TEST(Sistema, TheCommunicatorBoxKeepsAPluralis) {
    auto d = nuovoDocumento(false);
    // The Pluralis value shows as a checked box, "1".
    d->presenzaComunicatore = kComunicatorePluralis;
    EXPECT_EQ(mostra(*d, "peripherals", "presenzaComunicatore"), "1");
    // Setting another field of the section keeps the Pluralis value.
    EXPECT_EQ(impostaSezione(*d, "peripherals", {{"numSirene", "2"}}), "");
    EXPECT_EQ(d->presenzaComunicatore, kComunicatorePluralis);
    EXPECT_EQ(impostaSezione(*d, "peripherals", {{"presenzaComunicatore", "0"}}), "");
    EXPECT_EQ(d->presenzaComunicatore, 0);
    // Checking the box yields kComunicatoreVocalis, not Pluralis, so only leaving the box alone
    // keeps Pluralis.
    EXPECT_EQ(impostaSezione(*d, "peripherals", {{"presenzaComunicatore", "sì"}}), "");
    EXPECT_EQ(d->presenzaComunicatore, kComunicatoreVocalis);
}

struct CasoTipo {
    bool vestra, lite;
    const char* testo;
    uint8_t tipoCentrale;
    uint32_t versioneLite;
};

TEST(Sistema, ThePanelTypeChangesAsTheRadioButtonsDoAndLeavesTheImage) {
    // The type text is matched loosely: "KORVAL lite" and "korval-lite" both give Korval with the
    // lite mark 1. A lite document set to "vestra" keeps its lite mark at 1.
    const CasoTipo casi[] = {
        {false, false, "VESTRA", kCentraleVestra, 0},
        {false, true, "vestra", kCentraleVestra, 1},  // the lite mark stays, as the radio leaves it
        {true, false, "KORVAL lite", kCentraleKorval, 1},
        {true, false, "korval-lite", kCentraleKorval, 1},
        {false, true, "KORVAL", kCentraleKorval, 0},
    };
    for (const CasoTipo& c : casi) {
        SCOPED_TRACE(c.testo);
        auto d = nuovoDocumento(c.vestra, c.lite);
        // Different bytes in the two images let the equality with atteso prove that neither image
        // is touched.
        d->progKorval.byte[500] = 1;
        d->progVestra.byte[500] = 2;
        DocumentoTalven atteso = *d;
        atteso.tipoCentrale = c.tipoCentrale;
        atteso.versioneLite = c.versioneLite;
        int segnato = 0;
        EXPECT_EQ(impostaSezione(*d, "panel-type", {{"tipoCentrale", c.testo}}, false, &segnato),
                  "");
        EXPECT_TRUE(*d == atteso);
        EXPECT_EQ(segnato, 0) << "the radio buttons do not mark the document";
    }
    auto d = nuovoDocumento(false);
    EXPECT_EQ(mostra(*d, "panel-type", "tipoCentrale"), "KORVAL");
    // An unknown type is refused, and the document stays Korval.
    EXPECT_NE(impostaSezione(*d, "panel-type", {{"tipoCentrale", "VOLAN"}}), "");
    EXPECT_TRUE(d->eKorval());
}

TEST(Sistema, TheSystemNameOfTheDocumentsPanelAsTheDialogWritesIt) {
    auto d = nuovoDocumento(true);
    EXPECT_EQ(impostaSezione(*d, "system-name", {{"nomeSistema", "Villa Rossi è"}}), "");
    // The name goes to offset 4 of the Vestra image in 80 bytes: "è" becomes "e", and 13
    // characters plus 67 spaces make 80.
    EXPECT_EQ(d->progVestra.testo(4, 80), "Villa Rossi e" + std::string(67, ' '));
    // In the Korval image, the same 80 bytes read as '?' after the set.
    EXPECT_EQ(d->progKorval.testo(4, 80), std::string(80, '?'));
}

TEST(Sistema, TheFileCodeIsSetButNeverShown) {
    auto d = nuovoDocumento(false);
    // The code itself is never shown, only "nessuno" when it is 0 or "impostato" otherwise.
    EXPECT_EQ(mostra(*d, "file-code", "codiceFile"), "nessuno");
    EXPECT_EQ(impostaSezione(*d, "file-code", {{"codiceFile", "999999999"}}), "");
    EXPECT_EQ(d->codiceFile, 999999999u);
    EXPECT_EQ(mostra(*d, "file-code", "codiceFile"), "impostato");
    // "impostato", as show prints it, keeps the code.
    EXPECT_EQ(impostaSezione(*d, "file-code", {{"codiceFile", "impostato"}}), "");
    EXPECT_EQ(d->codiceFile, 999999999u);
    // 999999999 is the largest accepted code; both this value and -1 are refused with the range
    // message, and the stored code is kept.
    EXPECT_EQ(impostaSezione(*d, "file-code", {{"codiceFile", "1000000000"}}),
              "codiceFile: Immettere un valore integer compreso tra 0 e 999999999.");
    EXPECT_EQ(impostaSezione(*d, "file-code", {{"codiceFile", "-1"}}),
              "codiceFile: Immettere un valore integer compreso tra 0 e 999999999.");
    EXPECT_EQ(d->codiceFile, 999999999u);
    // "nessuno" clears the code to 0.
    EXPECT_EQ(impostaSezione(*d, "file-code", {{"codiceFile", "nessuno"}}), "");
    EXPECT_EQ(d->codiceFile, 0u);
}

}  // namespace
}  // namespace talven::editors
