// The parts of a run that need no panel: how a Vestra write cuts its sections into chunks, the
// fixed orders of both models, the section choice as talven-cli spells it, the final reports
// and the clock fields.

#include <gtest/gtest.h>

#include "Documenti.h"
#include "RecordingChannel.h"
#include "transfer/MessaggiTrasferimento.h"
#include "transfer/Orchestrazione.h"
#include "transfer/OrologioCentrale.h"
#include "transfer/TrasferimentiVestra.h"

namespace talven::test {
namespace {

using S = SezioneVestra;

// Turns a list of chunks into their lengths, so that a whole chunk layout can be compared in one
// EXPECT_EQ.
std::vector<size_t> dimensioni(const std::vector<std::vector<uint8_t>>& b) {
    std::vector<size_t> d;
    for (auto& x : b) d.push_back(x.size());
    return d;
}

// Each chunk starts with a count of the records it holds. Codes 1-2000 make 100 chunks of 1 + 20 ×
// 40 = 801 bytes. Timer events, at 6 bytes each, go 170 per chunk: 170 + 170 + 60 = 400, and the
// last chunk is 1 + 60 × 6 = 361.
TEST(BlocchiVestra, RangeSectionsCarryTheirCountAndTheRemainder) {
    auto doc = documentoCasuale(true, 1);
    auto codici = blocchiScritturaVestra(*doc, S::Codici, 1, 2000);
    ASSERT_EQ(codici.size(), 100u);
    for (auto& b : codici) {
        EXPECT_EQ(b.size(), 801u);
        EXPECT_EQ(b[0], 20);
    }
    auto eventi = blocchiScritturaVestra(*doc, S::EventiTimer, 1, 400);
    EXPECT_EQ(dimensioni(eventi), (std::vector<size_t>{1021, 1021, 361}));
    EXPECT_EQ(eventi[0][0], 170);
    EXPECT_EQ(eventi[2][0], 60);

    // Codes 5-7: one chunk, count 3, then the three records big-endian.
    auto tre = blocchiScritturaVestra(*doc, S::Codici, 5, 7);
    ASSERT_EQ(tre.size(), 1u);
    // One count byte plus three 40-byte records: 1 + 3 × 40 = 121.
    ASSERT_EQ(tre[0].size(), 121u);
    EXPECT_EQ(tre[0][0], 3);
    // Code records are 40 bytes from image offset 84, so code 5 starts at 84 + 4 × 40 = 244.
    uint32_t codice5 = doc->progVestra.leggi32(84 + 4 * 40);
    EXPECT_EQ(leggiBE32(&tre[0][1]), codice5);
    // A range beyond the section's records stops at its last one.
    EXPECT_EQ(dimensioni(blocchiScritturaVestra(*doc, S::VariazioniTimer, 90, 500)),
              (std::vector<size_t>{1 + 11 * 6}));
}

// The range 1-0 asks for a fixed section whole. Its chunks then follow a table of their own: Linee
// sends 1 + 656 bytes per chunk, and Gruppi 1 + 544.
TEST(BlocchiVestra, FixedSectionsFollowTheirChunkTable) {
    auto doc = documentoCasuale(true, 2);
    struct Caso {
        S sezione;
        std::vector<size_t> attese;
    };
    const Caso casi[] = {
        {S::Linee, {657, 657}},
        {S::Gruppi, {545, 545, 545, 545}},
        {S::Generali, {890}},
        {S::SetupMagnolia, {264}},
        {S::AbilitazioniDisplay, {280}},
        {S::VarieTimer, {160}},
        {S::AttivazioniDirette, {314, 1000, 1000, 1000, 1000}},
        {S::Funzioni500, {24}},
        {S::Funzioni510, {1024, 260}},
        {S::GruppiAccessi, {4, 1024, 1000, 1000, 576}},
        {S::OutputTerminali, {513}},
        {S::OpzioniEventiTimer, {50}},
        {S::OpzioniVariazioniTimer, {13}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(dimensioni(blocchiScritturaVestra(*doc, c.sezione, 1, 0)), c.attese)
            << sezioneVestra(c.sezione).nome;
    EXPECT_EQ(blocchiScritturaVestra(*doc, S::Linee, 1, 0)[1][0], 8);
    // A Magnolia setting above 65535 goes out as its lower 16 bits.
    doc->progVestra.scrivi32(112572, 0x0001ABCD);
    // Reads back the first Magnolia chunk, which carries the setting stored at image offset 112572
    // as a big-endian 16-bit value.
    auto m = blocchiScritturaVestra(*doc, S::SetupMagnolia, 1, 0)[0];
    EXPECT_EQ(leggiBE16(&m[0]), 0xABCD);
}

// Peripheral steps carry S::Linee in their section field because that is what the plans produce,
// and steps are compared whole.
Passo passoPeriferica(Periferica p, uint32_t da, uint32_t a,
                      Passo::Condizione c = Passo::Condizione::Sempre) {
    return {Passo::Tipo::Periferica, S::Linee, p, da, a, c};
}
// The default range 1-0 is the whole-section form that fixed sections use.
Passo sezione(S s, uint32_t da = 1, uint32_t a = 0) {
    return {Passo::Tipo::Sezione, s, {}, da, a};
}

// The Korval read plan always reads the image and then Volan, followed by peripherals at their
// full ranges: 16 expansions, 32 terminals, 8 sirens and 128 Arc modules. Expansions and the
// communicator are read only under a condition.
TEST(Piani, KorvalOrdersOfBothDirections) {
    using C = Passo::Condizione;
    using P = Periferica;
    std::vector<Passo> lettura{{Passo::Tipo::Korval},
                               {Passo::Tipo::Volan},
                               passoPeriferica(P::EspansioniInput, 1, 16, C::SeEspansioniInput),
                               passoPeriferica(P::EspansioniOutput, 1, 16, C::SeEspansioniOutput),
                               passoPeriferica(P::Terminali, 1, 32),
                               passoPeriferica(P::Sirene, 1, 8),
                               passoPeriferica(P::Arc, 1, 128),
                               passoPeriferica(P::Comunicatore, 1, 1, C::SeComunicatoreVocalis)};
    EXPECT_EQ(pianoLettura({}, false), lettura);
    // The write sends every expansion whatever the counts say.
    std::vector<Passo> scrittura = lettura;
    for (auto& p : scrittura) p.condizione = C::Sempre;
    EXPECT_EQ(pianoScrittura({}, false), scrittura);

    // An empty choice gives empty read and write plans for both models.
    SceltaProgrammazioni s = SceltaProgrammazioni::nessuna();
    EXPECT_TRUE(pianoLettura(s, false).empty());
    EXPECT_TRUE(pianoScrittura(s, true).empty());
    // "Canali Volan" alone reads the image too (the read of the channels follows it).
    s.volan = true;
    EXPECT_EQ(pianoLettura(s, false),
              (std::vector<Passo>{{Passo::Tipo::Korval}, {Passo::Tipo::Volan}}));
    // On write, Volan is sent alone, without the image before it.
    EXPECT_EQ(pianoScrittura(s, false), (std::vector<Passo>{{Passo::Tipo::Volan}}));
    s.volan = false;
    // A chosen range of sirens (2-3) is kept as it is. "All" Arc modules becomes 1-128, whatever
    // range was given. A chosen communicator step carries no Vocalis condition.
    s.sirene = {ModoPeriferiche::Scelta, 2, 3};
    s.arc = {ModoPeriferiche::Tutte, 1, 1};
    s.comunicatore = true;
    EXPECT_EQ(pianoLettura(s, false),
              (std::vector<Passo>{passoPeriferica(P::Sirene, 2, 3), passoPeriferica(P::Arc, 1, 128),
                                  passoPeriferica(P::Comunicatore, 1, 1)}));
}

// The document has no input expansions and a Pluralis communicator. Each step conditioned on these
// must return true without opening the session or posting a message.
TEST(Piani, AKorvalReadWithoutExpansionsDoesNotAskForThem) {
    // The session is never opened: a step whose condition fails sends nothing.
    Impostazioni imp;
    RecordingChannel canale;
    Sessione s(kTipoKorval, canale, imp);
    auto doc = documentoNuovo(false);
    doc->numEspansioniInput = 0;
    doc->presenzaComunicatore = kComunicatorePluralis;
    int stato = -1;
    for (const Passo& p : pianoLettura({}, false)) {
        // Sempre steps would open the session, and the output expansions count is left as
        // documentoNuovo set it, so only the input expansion and communicator steps are run.
        if (p.condizione == Passo::Condizione::Sempre ||
            p.condizione == Passo::Condizione::SeEspansioniOutput)
            continue;
        EXPECT_TRUE(eseguiPassoLettura(s, *doc, p, stato));
    }
    EXPECT_EQ(stato, -1);
    EXPECT_FALSE(s.aperta());
    EXPECT_TRUE(canale.messaggi.empty());
}

// A chosen Vestra range stays on its step. Timer variations bring their options section along,
// while codes bring none. Telmod comes before terminals, and "all" terminals becomes 1-256.
TEST(Piani, VestraOrderWithRanges) {
    SceltaProgrammazioni s = SceltaProgrammazioni::nessuna();
    s.codici = {true, 5, 7};
    s.variazioniTimer = {true, 1, 100};
    s.telmod = true;
    s.terminali = {ModoPeriferiche::Tutte, 1, 1};
    EXPECT_EQ(pianoLettura(s, true),
              (std::vector<Passo>{sezione(S::Codici, 5, 7), sezione(S::VariazioniTimer, 1, 100),
                                  sezione(S::OpzioniVariazioniTimer),
                                  passoPeriferica(Periferica::Telmod, 1, 1),
                                  passoPeriferica(Periferica::Terminali, 1, 256)}));
    // The full Vestra read runs every section in this fixed order and ends with the terminals.
    auto tutto = pianoLettura({}, true);
    std::vector<S> ordine;
    for (auto& p : tutto)
        if (p.tipo == Passo::Tipo::Sezione) ordine.push_back(p.sezione);
    EXPECT_EQ(ordine, (std::vector<S>{
                          S::Linee, S::Generali, S::SetupMagnolia, S::AbilitazioniDisplay,
                          S::Gruppi, S::Codici, S::EventiTimer, S::VarieTimer,
                          S::OpzioniEventiTimer, S::VariazioniTimer, S::OpzioniVariazioniTimer,
                          S::EventiTimerUscite, S::VariazioniTimerUscite, S::AttivazioniDirette,
                          S::GruppiAccessi, S::OutputTerminali, S::Funzioni500, S::Funzioni510}));
    EXPECT_EQ(tutto.back(), passoPeriferica(Periferica::Terminali, 1, 256));
}

// "all" and "none" are the two whole choices. A list mixes plain names, which means all records,
// with name=from-to ranges, and "=none" for peripherals.
TEST(Scelta, SectionsListParsesAndChecksItsRanges) {
    std::string e;
    auto tutto = sceltaDaTesto("all", e);
    ASSERT_TRUE(tutto);
    EXPECT_TRUE(tutto->tutto);
    auto niente = sceltaDaTesto("none", e);
    ASSERT_TRUE(niente);
    EXPECT_FALSE(niente->tutto);
    EXPECT_TRUE(pianoLettura(*niente, false).empty());

    auto s = sceltaDaTesto("codes=5-7,inputs,input-expansions=1-2,terminals,sirens=none", e);
    ASSERT_TRUE(s) << e;
    EXPECT_FALSE(s->tutto);
    EXPECT_TRUE(s->codici.scelto);
    EXPECT_EQ(s->codici.da, 5u);
    EXPECT_EQ(s->codici.a, 7u);
    EXPECT_TRUE(s->linee);
    EXPECT_EQ(s->espansioniInput.modo, ModoPeriferiche::Scelta);
    EXPECT_EQ(s->espansioniInput.a, 2u);
    EXPECT_EQ(s->terminali.modo, ModoPeriferiche::Tutte);
    EXPECT_EQ(s->sirene.modo, ModoPeriferiche::Nessuna);

    struct Errato {
        const char* testo;
        const char* errore;
    };
    // Range errors give the section's limits: codes 1-2000, sirens 0-8, output timer events
    // 1-5000. Malformed or unknown entries are reported as an invalid section, quoting the entry.
    const Errato errati[] = {
        {"codes=0-5", "Immettere un valore integer compreso tra 1 e 2000."},
        {"sirens=1-9", "Immettere un valore integer compreso tra 0 e 8."},
        {"output-timer-events=1-5001", "Immettere un valore integer compreso tra 1 e 5000."},
        {"volume", "invalid section 'volume'"},
        {"central=3", "invalid section 'central=3'"},
        {"codes=a-b", "invalid section 'codes=a-b'"},
        // A range runs from the lower number up: backwards it would move nothing.
        {"codes=5-1", "invalid section 'codes=5-1'"},
        {"terminals=9-3", "invalid section 'terminals=9-3'"},
    };
    for (const Errato& x : errati) {
        e.clear();
        EXPECT_FALSE(sceltaDaTesto(x.testo, e)) << x.testo;
        EXPECT_EQ(e, x.errore) << x.testo;
    }
}

// The history of a site keeps the choice as a --sections list: written back, it reads as the
// same choice.
TEST(Scelta, AChoiceWrittenAsAListReadsBackTheSame) {
    // testoScelta writes a canonical list: sections in a fixed order, "=none" entries dropped, and
    // a bare section with its full range spelled out. Parsing that list again gives the same text
    // and the same plans for both models.
    const std::pair<const char*, const char*> casi[] = {
        {"all", "all"},
        {"none", "none"},
        {"codes=5-7,inputs,input-expansions=1-2,terminals,sirens=none",
         "inputs,codes=5-7,input-expansions=1-2,terminals"},
        {"codes", "codes=1-2000"},
        {"central,volan,communicator,arc=0-3", "central,volan,communicator,arc=0-3"},
    };
    for (const auto& [testo, atteso] : casi) {
        std::string e;
        auto s = sceltaDaTesto(testo, e);
        ASSERT_TRUE(s) << testo << ": " << e;
        EXPECT_EQ(testoScelta(*s), atteso) << testo;
        auto ancora = sceltaDaTesto(testoScelta(*s), e);
        ASSERT_TRUE(ancora) << e;
        EXPECT_EQ(testoScelta(*ancora), atteso);
        EXPECT_EQ(pianoLettura(*ancora, true), pianoLettura(*s, true)) << testo;
        EXPECT_EQ(pianoLettura(*ancora, false), pianoLettura(*s, false)) << testo;
    }
}

// A success gives a single "Fine procedura" message. A code failure and a version failure each
// give their own message, and both together give two. The icon is an error whenever codice +
// versione is nonzero.
TEST(Rapporto, TheThreeKindsOfFinalReport) {
    struct Caso {
        bool lettura;
        uint8_t tipo;
        int codice, versione;
        std::vector<std::string> titoli;
        std::string primo;
    };
    const Caso casi[] = {
        {true,
         2,
         0,
         0,
         {"Fine procedura"},
         "Lettura programmazioni KORVAL correttamente eseguita."},
        {false,
         1,
         0,
         0,
         {"Fine procedura"},
         "Scrittura programmazioni VESTRA correttamente eseguita."},
        {true, 1, 1, 0, {"Letture non eseguite"}, msg::kLettureCodice},
        {false,
         2,
         2,
         1,
         {"Programmazioni non eseguite", "Programmazioni non eseguite"},
         msg::kProgrammazioniCodice},
        {true, 1, 0, 3, {"Letture non eseguite"}, msg::conNome(msg::kLettureVersione, 1)},
    };
    for (const Caso& c : casi) {
        RecordingChannel r;
        mostraRapporto(r, c.lettura, c.tipo, c.codice, c.versione);
        std::vector<std::string> titoli;
        for (auto& m : r.messaggi) titoli.push_back(m.titolo);
        EXPECT_EQ(titoli, c.titoli);
        ASSERT_FALSE(r.messaggi.empty());
        EXPECT_EQ(r.messaggi[0].testo, c.primo);
        EXPECT_EQ(r.messaggi[0].icona, c.codice + c.versione ? Icona::Errore : Icona::Informazione);
    }
    // conNome fills in the %1 placeholder, so none is left in the text.
    EXPECT_EQ(msg::conNome(msg::kLettureVersione, 1).find("%1"), std::string::npos);
}

// The tm fields are converted as follows: the year loses 100 (126 becomes 26), the month gains one
// (11 becomes 12), tm_wday 0 becomes weekday 6, and tm_isdst 0 gives the last field 0, shown as
// "ora solare".
TEST(Orologio, FieldsFromTheComputerClockAndFromText) {
    std::tm domenica{};
    domenica.tm_hour = 23;
    domenica.tm_min = 5;
    domenica.tm_sec = 9;
    domenica.tm_mday = 31;
    domenica.tm_mon = 11;
    domenica.tm_year = 126;
    domenica.tm_wday = 0;  // Sunday
    domenica.tm_isdst = 0;
    OrarioCentrale o = orarioDaTm(domenica);
    EXPECT_EQ(o, (OrarioCentrale{23, 5, 9, 6, 31, 12, 26, 0}));
    EXPECT_EQ(testoOrario(o), "23:05:09 31/12/26, domenica, ora solare");

    // The second argument fills the weekday field (0), and true sets the last field to 1. The
    // other six fields come from the text in the order hour, minute, second, day, month, year.
    auto t = orarioDaTesto("07:30:00 01/02/27", 0, true);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->record(), (std::array<uint8_t, 8>{7, 30, 0, 0, 1, 2, 27, 1}));
    // Refused texts: hour 24, day 0, month 13, missing seconds, and a trailing character.
    for (const char* errato : {"24:00:00 01/01/26", "12:00:00 00/01/26", "12:00:00 01/13/26",
                               "12:00 01/01/26", "12:00:00 01/01/26x"})
        EXPECT_FALSE(orarioDaTesto(errato, 0, false)) << errato;
    // A weekday of 7 is refused, because the valid range is 0-6.
    EXPECT_FALSE(orarioDaTesto("12:00:00 01/01/26", 7, false));
}

}  // namespace
}  // namespace talven::test
