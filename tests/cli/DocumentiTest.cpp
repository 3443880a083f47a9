// What talven-cli owes a document it reads, changes or replaces: no change lost to another
// program changing it at the same moment, no read-only file replaced, every hard link and
// extended attribute kept, and a protected document opened or replaced only with its code.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Cli.h"
#include "Comando.h"
#include "DocumentiCli.h"
#include "Paths.h"
#include "common/AtomicFile.h"
#include "common/DocumentLock.h"
#include "events/DocumentoEventi.h"
#include "events/FileEventi.h"
#include "model/CodiceFile.h"
#include "model/FileKv.h"

namespace talven::test {
namespace {

std::string cli(const std::string& argomenti) {
    return traApici(cartellaProgrammi() + "/talven-cli") + " " + argomenti;
}

// Two sets on one file at the same moment, pair after pair, each on a field of its own: both
// succeed and both changes are in the file, because each holds the document's lock from its read
// to its save.
TEST(DocumentiCli, TwoSetsAtTheSameMomentLoseNoChange) {
    const Documenti d;
    constexpr int kCoppie = 12;
    for (int i = 0; i < kCoppie; ++i) {
        auto set = [&](int utente, const std::string& nome) {
            return "(" +
                   cli("set " + traApici(d.korval) + " codes " + std::to_string(utente) +
                       " nome=" + nome) +
                   " >/dev/null 2>&1; echo " + nome + "=$?)";
        };
        const std::string a = "A" + std::to_string(i), b = "B" + std::to_string(i);
        const EsitoComando e =
            eseguiComando(set(2 * i + 1, a) + " & " + set(2 * i + 2, b) + " & wait");
        EXPECT_NE(e.uscita.find(a + "=0\n"), std::string::npos) << e.uscita;
        EXPECT_NE(e.uscita.find(b + "=0\n"), std::string::npos) << e.uscita;
    }
    const EsitoCli tutti = eseguiCli("show " + traApici(d.korval) + " codes");
    for (int i = 0; i < kCoppie; ++i)
        for (const char* chi : {"A", "B"})
            EXPECT_NE(
                tutti.uscita.find("Nome utente = " + std::string(chi) + std::to_string(i) + " "),
                std::string::npos)
                << chi << i;
    EXPECT_FALSE(std::filesystem::exists(DocumentLock::fileDelBlocco(d.korval)));
}

// A document another program keeps past the wait: "documento in uso", exit 1, file untouched.
TEST(DocumentiCli, ADocumentKeptByAnotherProgramIsInUse) {
    const Documenti d;
    const auto prima = byteDi(d.korval);
    DocumentLock altro;
    ASSERT_EQ(altro.prendi(d.korval, 0), DocumentLock::Esito::Preso);
    const EsitoCli e =
        eseguiCli("set " + traApici(d.korval) + " codes 2 nome=Tardi", "TALVEN_LOCK_WAIT_MS=100");
    EXPECT_EQ(e.stato, 1);
    EXPECT_EQ(e.errori, "talven-cli: " + d.korval + ": documento in uso\n");
    EXPECT_EQ(byteDi(d.korval), prima);
    altro.rilascia();
    EXPECT_EQ(eseguiCli("set " + traApici(d.korval) + " codes 2 nome=Ora").stato, 0);
}

TEST(DocumentiCli, AReadOnlyDocumentIsRefusedAsAnEditorWould) {
    const Documenti d;
    ASSERT_EQ(::chmod(d.korval.c_str(), 0444), 0);
    const auto prima = byteDi(d.korval);
    for (const std::string& comando :
         {"set " + traApici(d.korval) + " codes 2 nome=Ospite",
          "convert " + traApici(d.vestra) + " -o " + traApici(d.korval)}) {
        const EsitoCli e = eseguiCli(comando);
        EXPECT_EQ(e.stato, 1) << comando;
        EXPECT_NE(e.errori.find("Impossibile salvare il documento: il file è di sola lettura."),
                  std::string::npos)
            << e.errori;
    }
    EXPECT_EQ(byteDi(d.korval), prima);
}

// set on a file with a second hard link and an extended attribute: the link sees the change and
// the attribute stays.
TEST(DocumentiCli, SetKeepsHardLinksAndExtendedAttributes) {
    const Documenti d;
    const std::string copia = d.cartella + "/stesso.kv";
    ASSERT_EQ(::link(d.korval.c_str(), copia.c_str()), 0);
    const bool attributi =
        ::setxattr(d.korval.c_str(), "user.talven.impianto", "via Roma", 8, 0) == 0;
    ASSERT_EQ(eseguiCli("set " + traApici(d.korval) + " codes 3 nome=Portiere").stato, 0);
    EXPECT_EQ(byteDi(copia), byteDi(d.korval));
    EXPECT_NE(
        eseguiCli("show " + traApici(copia) + " codes 3").uscita.find("Nome utente = Portiere"),
        std::string::npos);
    struct stat st;
    ASSERT_EQ(::stat(copia.c_str(), &st), 0);
    EXPECT_EQ(st.st_nlink, 2u);
    if (attributi) {
        char v[16] = {};
        EXPECT_EQ(::getxattr(d.korval.c_str(), "user.talven.impianto", v, sizeof v), 8);
        EXPECT_STREQ(v, "via Roma");
    }
}

// A protected document: every command that reads what it holds or replaces it needs its code,
// as the workstation asks for it; with the code each goes on (read and write then meet the
// missing serial device).
TEST(DocumentiCli, AProtectedDocumentNeedsItsCodeInEveryCommand) {
    const Documenti d;
    const std::string c = d.cartella;
    auto protetto = std::make_unique<DocumentoTalven>();
    protetto->ripristina();
    protetto->codiceFile = 4321;
    const std::string kv = c + "/protetto.kv";
    ASSERT_TRUE(scriviFileAtomico(kv, scriviKv(*protetto)));
    auto eventi = std::make_unique<DocumentoEventi>();
    eventi->codiceFile = 4321;
    const std::string evn = c + "/protetto.evn";
    std::string errore;
    ASSERT_TRUE(salvaFileEventi(evn, *eventi, errore));
    const std::string linea = " --serial /nonexistent/tty --code 40271593";

    const std::string comandi[] = {
        "show " + traApici(kv) + " codes 1",
        "report " + traApici(kv) + " uscite",
        "diff " + traApici(d.korval) + " " + traApici(kv),
        "convert " + traApici(kv) + " -o " + traApici(c + "/copia.kv"),
        "convert " + traApici(d.korval) + " -o " + traApici(kv),
        "new -o " + traApici(kv),
        "set " + traApici(kv) + " codes 2 nome=Ospite",
        "set " + traApici(d.korval) + " codes 2 nome=Ospite -o " + traApici(kv),
        "read" + linea + " --into " + traApici(kv),
        "read" + linea + " -o " + traApici(kv),
        "write " + traApici(kv) + linea,
        "events read" + linea + " -o " + traApici(evn),
        "events list " + traApici(evn),
    };
    const auto primaKv = byteDi(kv), primaEvn = byteDi(evn);
    for (const std::string& comando : comandi) {
        const EsitoCli senza = eseguiCli(comando);
        // diff says trouble as diff(1) does.
        EXPECT_EQ(senza.stato, comando.rfind("diff ", 0) == 0 ? 2 : 1) << comando;
        EXPECT_NE(senza.errori.find(kCodiceFileErrato), std::string::npos) << comando << "\n"
                                                                           << senza.errori;
        const EsitoCli errato = eseguiCli(comando + " --file-code 1234");
        EXPECT_NE(errato.errori.find(kCodiceFileErrato), std::string::npos) << comando;
        EXPECT_EQ(byteDi(kv), primaKv) << comando;
        EXPECT_EQ(byteDi(evn), primaEvn) << comando;
    }
    for (const std::string& comando : comandi) {
        // Each finds the protected documents as they were (convert or new replaces one).
        ASSERT_TRUE(scriviFileAtomico(kv, primaKv));
        ASSERT_TRUE(scriviFileAtomico(evn, primaEvn));
        const EsitoCli con = eseguiCli(comando + " --file-code 4321");
        EXPECT_EQ(con.errori.find(kCodiceFileErrato), std::string::npos) << comando << "\n"
                                                                         << con.errori;
        const bool collegamento = comando.find(linea) != std::string::npos;
        if (!collegamento) {
            EXPECT_EQ(con.stato, 0) << comando << "\n" << con.errori;
        }
    }
    // Given more than once, each protected document opens with any of the codes.
    ASSERT_TRUE(scriviFileAtomico(kv, primaKv));
    EXPECT_EQ(
        eseguiCli("diff " + traApici(kv) + " " + traApici(kv) + " --file-code 1 --file-code 4321")
            .stato,
        0);
    EXPECT_EQ(eseguiCli("show " + traApici(kv) + " --file-code x").stato, 2);
}

}  // namespace
}  // namespace talven::test
