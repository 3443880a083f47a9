// talven-cli report, run as the installer runs it; the PDF is read back with pdftotext and
// pdfinfo (poppler-utils, installed by scripts/bootstrap).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "Cli.h"
#include "DocumentiCli.h"
#include "DocumentiMassimi.h"
#include "Paths.h"
#include "common/UserChannel.h"
#include "model/FileKv.h"

namespace talven::test {
namespace {

// Saves the document under the temporary folder and reports errors on stderr. A failed save is
// only a non-fatal expectation, and the path is returned anyway, so the later command fails on
// that path instead.
std::string salva(const DocumentoTalven& d, const std::string& nome) {
    const std::string percorso = cartellaTemporanea() + "/" + nome;
    StderrChannel canale;
    EXPECT_TRUE(salvaDocumento(percorso, d, canale));
    return percorso;
}

// The standard output of a shell command.
std::string esegui(const std::string& comando) {
    // Reads the command's whole stdout in 4096-byte chunks until fread returns 0. Stderr is not
    // captured unless the command itself redirects it with 2>&1. If popen fails, the result is an
    // empty string.
    std::string r;
    if (std::FILE* p = ::popen(comando.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.append(buf, n);
        ::pclose(p);
    }
    return r;
}

TEST(ComandoReport, ListingsAsTextAndTheirUsageErrors) {
    const Documenti d;
    const std::string &korval = d.korval, &vestra = d.vestra;
    EsitoCli r = eseguiCli("report '" + korval + "' codici-utente --lines-per-page 40");
    ASSERT_EQ(r.stato, 0) << r.errori;
    EXPECT_EQ(r.uscita.rfind("\n=> ", 0), 0u) << r.uscita.substr(0, 200);
    EXPECT_NE(r.uscita.find("\nSTAMPA CODICI UTENTE KORVAL      Ore  "), std::string::npos);
    EXPECT_NE(r.uscita.find("\n\n\nCodice 1   appartenente a: "), std::string::npos);
    EXPECT_NE(r.uscita.find("Codice 100   appartenente a: "), std::string::npos);
    EXPECT_NE(r.uscita.find('\f'), std::string::npos) << "pages of 40 lines";
    // The 40th line of every page: the system name and the page's number.
    const size_t fine = r.uscita.find('\f');
    // The search starts at fine - 2 to skip the newline just before the form feed. This finds the
    // start of the last line before the page break, which is the page's 40th line, the footer.
    const size_t inizio = r.uscita.rfind('\n', fine - 2) + 1;
    EXPECT_NE(r.uscita.substr(inizio, fine - inizio).find("   Pagina 1 di "), std::string::npos);
    EXPECT_EQ(std::count(r.uscita.begin(), r.uscita.begin() + long(fine), '\n'), 41) << "line 0 and lines 1 to 40";
    // The dialog's entry names the listing as well.
    EXPECT_EQ(eseguiCli("report '" + korval + "' 'numeri telefonici' --text").stato, 0);

    r = eseguiCli("report '" + vestra + "' linee-canali");
    // Exit status 1 means the command could not be carried out, as with a listing that does not
    // apply to VESTRA or a missing file. Status 2 means a usage error.
    EXPECT_EQ(r.stato, 1);
    EXPECT_NE(r.errori.find("for a VESTRA document use full"), std::string::npos) << r.errori;

    // Usage errors, each giving status 2: an unknown listing, no listing, --text together with
    // --pdf, zero lines per page, and --pdf without a file.
    EXPECT_EQ(eseguiCli("report '" + korval + "' ingressi").stato, 2);
    EXPECT_EQ(eseguiCli("report '" + korval + "'").stato, 2);
    EXPECT_EQ(eseguiCli("report '" + korval + "' full --text --pdf x.pdf").stato, 2);
    EXPECT_EQ(eseguiCli("report '" + korval + "' full --lines-per-page 0").stato, 2);
    EXPECT_EQ(eseguiCli("report '" + korval + "' full --pdf").stato, 2);
    EXPECT_EQ(eseguiCli("report /nonexistent/x.kv full").stato, 1);
}

#ifdef TALVEN_CLI_PDF
// Built only when the CLI has PDF output. Each case writes its own numbered file, so a file left
// by an earlier case cannot satisfy a later check.
TEST(ComandoReport, CompleteReportsRenderAsPdf) {
    struct Caso {
        std::string documento;
        std::string listato;
        std::string atteso;
    };
    const Documenti d;
    const Caso casi[] = {
        {d.korval, "full", "STAMPA PROGRAMMAZIONE COMPLETA KORVAL"},
        {d.vestra, "full", "STAMPA PROGRAMMAZIONE COMPLETA VESTRA"},
        {salva(*documentoMassimo(true), "vestra-massima.kv"), "full", "Centrale: VESTRA"},
        {d.korval, "uscite", "Uscita 6 Korval"},
    };
    ASSERT_FALSE(esegui("command -v pdftotext pdfinfo").empty())
        << "pdftotext and pdfinfo (poppler-utils) are installed by scripts/bootstrap";
    int k = 0;
    for (const Caso& c : casi) {
        const std::string pdf = cartellaTemporanea() + "/rapporto" + std::to_string(k++) + ".pdf";
        const EsitoCli r =
            eseguiCli("report '" + c.documento + "' " + c.listato + " --pdf '" + pdf + "'");
        ASSERT_EQ(r.stato, 0) << r.errori;
        const std::string info = esegui("pdfinfo '" + pdf + "' 2>&1");
        // "Pages:" in the pdfinfo output shows that the file parsed as a PDF. pdftotext -layout
        // then keeps the header and footer on their own lines for the searches.
        EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
        const std::string testo = esegui("pdftotext -layout '" + pdf + "' - 2>&1");
        EXPECT_NE(testo.find(c.atteso), std::string::npos) << c.atteso;
        EXPECT_NE(testo.find("Pagina 1 di "), std::string::npos) << "the page's footer";
    }
    EXPECT_EQ(eseguiCli("report '" + d.korval + "' full --pdf /nonexistent/dir/x.pdf").stato, 1);
    // Qt's own warnings stay off the terminal, the one about a missing runtime folder included.
    const EsitoCli r = eseguiCli(
        "report '" + d.korval + "' uscite --pdf '" + cartellaTemporanea() + "/senza-runtime.pdf'",
        "env -u XDG_RUNTIME_DIR");
    EXPECT_EQ(r.stato, 0);
    EXPECT_EQ(r.errori, "");
}
#endif

}  // namespace
}  // namespace talven::test
