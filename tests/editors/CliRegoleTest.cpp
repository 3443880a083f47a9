// talven-cli set refuses what no dialog stores: one line per rule of the editors, each with its
// message, exit status 1 and the file byte for byte as it was; and the lines the same rules let
// through store what the dialog stores.

#include <gtest/gtest.h>

#include "DocumentiCli.h"
#include "DocumentiMassimi.h"
#include "common/AtomicFile.h"
#include "model/FileKv.h"

namespace talven::test {
namespace {

// A Korval document with every peripheral in use (sirens, Arc modules, expansions, the
// communicator), and a new Vestra document.
struct DocumentiRegole {
    Documenti nuovi;
    std::string korval = nuovi.cartella + "/massimo.kv";
    DocumentiRegole() {
        EXPECT_TRUE(scriviFileAtomico(korval, scriviKv(*documentoMassimo(false))));
    }
};

TEST(CliRegole, EveryRuleOfTheDialogsRefusesTheLineAndLeavesTheFileAsItWas) {
    DocumentiRegole d;
    struct Caso {
        bool vestra;
        const char* argomenti;
        const char* messaggio;
    } casi[] = {
        // Fields that exclude each other, given together.
        {false, "codes 3 bloccoTotale=Lu permessoTotale=Lu,Ma",
         "bloccoTotale e permessoTotale si escludono a vicenda"},
        {false, "sunrise-sunset anticipoAlba=5 ritardoAlba=9",
         "anticipoAlba e ritardoAlba si escludono a vicenda"},
        {false, "communicator tim=1 vodafone=1 wind=1", "tim e vodafone si escludono a vicenda"},
        {false, "sirens 2 lampeggioPeriodicoAcceso=1 lampeggioPeriodicoContinuo=1",
         "lampeggioPeriodicoAcceso e lampeggioPeriodicoContinuo si escludono a vicenda"},
        {false, "blinds discesaVento2=1 salitaVento2=1",
         "discesaVento2 e salitaVento2 si escludono a vicenda"},
        {false, "terminal-options 1 incremento=3 decremento=2",
         "incremento e decremento si escludono a vicenda"},
        // A rule of one field that changes another the line gives before it.
        {false, "inputs 3 inerzialitaAnomalia=5 'attiva=reset uscite'",
         "attiva cambia anche inerzialitaAnomalia: indicare inerzialitaAnomalia dopo attiva"},
        // References of a kind the field's chooser does not offer.
        {false, "codes 2 out1=0x2001",
         "out1: 0x2001 non \u00e8 un riferimento che il campo accetta: solo Korval / Vestra, Uto "
         "/ Utra"},
        {false, "timer-warnings 3 uscita=0x4001",
         "uscita: 0x4001 non \u00e8 un riferimento che il campo accetta: solo Korval / Vestra, "
         "Uto / Utra"},
        {false, "heating uscitaCaldaia=0x4001",
         "uscitaCaldaia: 0x4001 non \u00e8 un riferimento che il campo accetta: solo Korval, Uto, "
         "Ibo, ARC"},
        {false, "power-control uscitaCarico1=0x4001",
         "uscitaCarico1: 0x4001 non \u00e8 un riferimento che il campo accetta: solo Korval, "
         "Uto, Ibo, ARC"},
        {false, "radio outTx=0x8203",
         "outTx: 0x8203 non \u00e8 un riferimento che il campo accetta: solo Korval / Vestra"},
        {false, "arc 1 ingressiArc2=0x0011",
         "ingressiArc2: 0x0011 non \u00e8 un riferimento che il campo accetta: solo Korval / "
         "Vestra, Ibo / Ibra"},
        {false, "output-expansion-outputs 1/3 inputAbbinato2=0x4000",
         "inputAbbinato2: 0x4000 non \u00e8 un riferimento che il campo accetta: solo Korval / "
         "Vestra, Ibo / Ibra"},
        {false, "patrol-robbery-inputs 1 inputsRonda=0x4001",
         "inputsRonda: 0x4001 non \u00e8 un riferimento che il campo accetta: solo Korval / "
         "Vestra, Ibo / Ibra"},
        {false, "inputs 4 outPreallarme=0x8210",
         "outPreallarme: 0x8210 non \u00e8 un riferimento che il campo accetta: solo Korval / "
         "Vestra, Uto / Utra"},
        {true, "inputs 4 outParziale1=0x4001",
         "outParziale1: 0x4001 non \u00e8 un riferimento che il campo accetta: solo Korval, Uto, "
         "Ibo"},
        // Values wider than their field.
        {false, "groups 2 outAllarme=300",
         "outAllarme: Immettere un valore integer compreso tra 0 e 255."},
        {false, "volan 5 outAllarme=0x8203",
         "outAllarme: Immettere un valore integer compreso tra 0 e 255."},
        {false, "output-timer-events 3 'orario=Lu 07:00' uscita=0x4001",
         "uscita: 0x4001 non \u00e8 un riferimento che il campo accetta: solo Korval / Vestra, "
         "Uto / Utra"},
        {false, "inputs 3 nome=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456",
         "nome: Il testo supera i 32 caratteri del campo."},
        // A sub-dialog's values that its parent's OK would not keep.
        {false, "noctavia-outputs 3 secondi=30",
         "secondi: OK di \"Funzione NOCTAVIA\" non lo memorizza"},
        // Numbers out of range, with the range message.
        {true, "miscellaneous tempoTrasmissioneTelmod=10081",
         "tempoTrasmissioneTelmod: Immettere un valore integer compreso tra 0 e 10080."},
        {true, "miscellaneous 'tempoTrasmissioneTelmod=24:00'",
         "tempoTrasmissioneTelmod: Immettere un valore integer compreso tra 0 e 23."},
        {false, "sms-commands uscita1=0x4001 comando1=ACCENDI",
         "uscita1: 0x4001 non \u00e8 un riferimento che il campo accetta: solo Korval, Uto, Ibo, "
         "ARC"},
    };
    const std::vector<uint8_t> korval = byteDi(d.korval), vestra = byteDi(d.nuovi.vestra);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.argomenti);
        const std::string& file = c.vestra ? d.nuovi.vestra : d.korval;
        EsitoCli r = eseguiCli("set '" + file + "' " + c.argomenti);
        EXPECT_EQ(r.stato, 1);
        EXPECT_EQ(r.errori, std::string(c.messaggio) + "\n");
        EXPECT_EQ(byteDi(file), c.vestra ? vestra : korval);
    }
}

TEST(CliRegole, LinesTheRulesAllowStoreWhatTheDialogStores) {
    DocumentiRegole d;
    // Blocking Monday clears Monday from the permitted days; permitting Tuesday alone after it
    // clears nothing.
    ASSERT_EQ(eseguiCli("set '" + d.korval + "' codes 3 bloccoTotale=Lu permessoTotale=Ma").stato,
              0);
    // A command mode sets the inertia to 2, and the inertia given after it is kept.
    ASSERT_EQ(
        eseguiCli("set '" + d.korval + "' inputs 3 'attiva=reset uscite' inerzialitaAnomalia=5")
            .stato,
        0);
    // Korval group 0 is the first record; the timer's warning of group 31 the last.
    ASSERT_EQ(eseguiCli("set '" + d.korval + "' groups 0 nome=Zero").stato, 0);
    ASSERT_EQ(eseguiCli("set '" + d.korval + "' timer-warnings 31 uscita=0x8203").stato, 0);
    ASSERT_EQ(eseguiCli("set '" + d.korval + "' noctavia-outputs 3 secondi=30 uscita=0x0001").stato,
              0);
    auto k = caricaDocumento(d.korval);
    EXPECT_EQ(k->progKorval.leggi8(84 + 2 * 40 + 19), 0x01);
    EXPECT_EQ(k->progKorval.leggi8(84 + 2 * 40 + 20), 0x02);
    EXPECT_EQ(k->progKorval.leggi8(4084 + 2 * 84 + 1), 8);
    EXPECT_EQ(k->progKorval.leggi16(4084 + 2 * 84 + 40), 5);
    EXPECT_EQ(k->progKorval.testo(5428, 4), "Zero");
    EXPECT_EQ(k->progKorval.leggi16(8836 + 31 * 2), 0x8203);
    EXPECT_EQ(k->progKorval.leggi16(10196 + 4), 30);
    EXPECT_EQ(k->progKorval.leggi16(10164 + 4), 1);

    EsitoCli r = eseguiCli("show '" + d.korval + "' timer-warnings 31");
    EXPECT_EQ(
        r.uscita.rfind("timer-warnings 31 (Segnale anticipo timer)\n  Anticipo gruppo = 31\n", 0),
        0u)
        << r.uscita;
    r = eseguiCli("show --sections");
    EXPECT_NE(r.uscita.find("groups                 0-31 (KORVAL, KORVAL lite), 1-32 (VESTRA)\n"),
              std::string::npos)
        << r.uscita;
    r = eseguiCli("set '" + d.korval + "' groups 32 nome=Z");
    EXPECT_EQ(r.stato, 2);
    EXPECT_NE(r.errori.find("item 32 is outside 0-31 on this panel"), std::string::npos)
        << r.errori;
}

}  // namespace
}  // namespace talven::test
