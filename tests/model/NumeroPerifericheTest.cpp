// The counts of peripherals: a raised count gives the records it adds their new-document
// values, a lowered one leaves the records as they are; what a file of the document holds; the
// members as bytes.

#include <gtest/gtest.h>

#include <algorithm>

#include "RegoleKv.h"
#include "model/FileKv.h"
#include "model/MembriDocumento.h"
#include "model/NumeroPeriferiche.h"

using namespace talven;
namespace {

std::unique_ptr<DocumentoTalven> documentoNuovoDi(bool vestra) {
    auto d = talven::test::documentoNuovo();
    if (vestra) d->tipoCentrale = kCentraleVestra;
    return d;
}

// "Terminale 2" for a record of a table, the block's name alone otherwise.
std::string nomeBlocco(const BloccoSalvato& b) {
    std::string nome(b.blocco);
    if (b.inTabella) {
        nome += ' ';
        nome += std::to_string(b.record);
    }
    return nome;
}

template <typename R>
void sporca(R& record) {
    std::fill(record.byte.begin(), record.byte.end(), uint8_t(0x5C));
}

}  // namespace

TEST(NumeroPeriferiche, ARaisedCountLaysFactoryValuesIntoTheRecordsItAddsOnly) {
    auto d = documentoNuovoDi(true);
    const auto fabbrica = documentoNuovoDi(true);
    d->numEspansioniInput = 2;
    for (size_t i = 0; i < 6; ++i) sporca(d->espansioniInputVestra[i]);
    sporca(d->espansioniInputKorval[3]);
    cambiaConteggio(*d, Conteggio::EspansioniInput, 5);
    EXPECT_EQ(d->numEspansioniInput, 5);
    for (size_t i = 0; i < 6; ++i) {
        const bool nuovo = i >= 2 && i < 5;
        EXPECT_EQ(d->espansioniInputVestra[i] == fabbrica->espansioniInputVestra[i], nuovo) << i;
    }
    // Only the table of the document's model.
    EXPECT_FALSE(d->espansioniInputKorval[3] == fabbrica->espansioniInputKorval[3]);

    // Lowering keeps the records; raising again starts them afresh.
    sporca(d->espansioniInputVestra[3]);
    cambiaConteggio(*d, Conteggio::EspansioniInput, 3);
    EXPECT_EQ(d->numEspansioniInput, 3);
    EXPECT_FALSE(d->espansioniInputVestra[3] == fabbrica->espansioniInputVestra[3]);
    cambiaConteggio(*d, Conteggio::EspansioniInput, 4);
    EXPECT_TRUE(d->espansioniInputVestra[3] == fabbrica->espansioniInputVestra[3]);
}

TEST(NumeroPeriferiche, EachTableOfAKorvalAndCountsPastTheTable) {
    auto d = documentoNuovoDi(false);
    const auto fabbrica = documentoNuovoDi(false);
    sporca(d->espansioniOutputKorval[0]);
    sporca(d->terminali[31]);
    sporca(d->sirene[7]);
    sporca(d->moduliArc[0]);
    cambiaConteggio(*d, Conteggio::EspansioniOutput, 1);
    cambiaConteggio(*d, Conteggio::Terminali, 32);
    cambiaConteggio(*d, Conteggio::Sirene, 8);
    cambiaConteggio(*d, Conteggio::ModuliArc, 1);
    EXPECT_TRUE(d->espansioniOutputKorval[0] == fabbrica->espansioniOutputKorval[0]);
    EXPECT_TRUE(d->terminali[31] == fabbrica->terminali[31]);
    EXPECT_TRUE(d->sirene[7] == fabbrica->sirene[7]);
    EXPECT_TRUE(d->moduliArc[0] == fabbrica->moduliArc[0]);
    // A count beyond the Korval table (an older document may hold one) reaches no further.
    cambiaConteggio(*d, Conteggio::EspansioniInput, 300);
    EXPECT_EQ(d->numEspansioniInput, 300);
}

TEST(NumeroPeriferiche, ABoardKeepsWhichCommunicatorAKorvalHas) {
    EXPECT_EQ(presenzaScheda(kComunicatorePluralis, true, false), kComunicatorePluralis);
    EXPECT_EQ(presenzaScheda(0, true, false), kComunicatoreVocalis);
    EXPECT_EQ(presenzaScheda(kComunicatorePluralis, true, true), 1);
    EXPECT_EQ(presenzaScheda(kComunicatorePluralis, false, false), 0);
}

TEST(NumeroPeriferiche, BlocksAFileHoldsFollowTheCountsAndTheModel) {
    auto d = documentoNuovoDi(false);
    d->numEspansioniInput = 2;
    d->numTerminali = 3;
    d->presenzaComunicatore = kComunicatoreVocalis;
    std::vector<std::string> nomi;
    for (const BloccoSalvato& b : blocchiSalvati(*d)) nomi.push_back(nomeBlocco(b));
    // Each Korval terminal once, though the file holds its record and its extension.
    std::vector<std::string> attesi = {"ProgKorval",        "RadioVolan",  "EspansioneInput 0",
                                       "EspansioneInput 1", "Terminale 0", "Terminale 1",
                                       "Terminale 2",       "Comunicatore"};
    for (int i = 0; i < 32; ++i) attesi.push_back("TerminaleOrizzonte " + std::to_string(i));
    EXPECT_EQ(nomi, attesi);

    d->tipoCentrale = kCentraleVestra;
    d->presenzaTelmod = 1;
    nomi.clear();
    for (const BloccoSalvato& b : blocchiSalvati(*d)) nomi.push_back(nomeBlocco(b));
    EXPECT_EQ(nomi, (std::vector<std::string>{"ProgVestra", "EspansioneInput 0",
                                              "EspansioneInput 1", "ProgTelmod", "Terminale 0",
                                              "Terminale 1", "Terminale 2", "Comunicatore"}));
}

TEST(NumeroPeriferiche, MembersAsBytesAtTheirHeaderPlaces) {
    auto d = documentoNuovoDi(true);
    d->codiceFile = 999999999;
    d->numEspansioniInput = 256;
    d->presenzaTelmod = 1;
    std::array<uint8_t, kDimMembri> b{};
    membriInByte(*d, b);
    // The header of the file the document saves begins with the same words.
    const std::vector<uint8_t> file = scriviKv(*d);
    EXPECT_TRUE(std::equal(b.begin() + 2, b.begin() + 20, file.begin() + 2));
    b[membro::kNumTerminali] = 7;
    b[membro::kTipoCentrale] = kCentraleKorval;
    membriDaByte(b, *d);
    EXPECT_EQ(d->numTerminali, 7);
    EXPECT_TRUE(d->eKorval());
    EXPECT_EQ(d->codiceFile, 999999999u);
}
