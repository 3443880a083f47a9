// talven-cli show, set and diff, run as the installer runs them.

#include <gtest/gtest.h>

#include <filesystem>

#include "DocumentiCli.h"
#include "Paths.h"
#include "common/AtomicFile.h"
#include "model/FileKv.h"

namespace talven::test {
namespace {

// show prints a header line, then one "Caption = value  [name]" line per field.
TEST(CliCampi, ShowPrintsCaptionsValuesAndNames) {
    Documenti d;
    EsitoCli r = eseguiCli("show '" + d.korval + "' inputs 3");
    ASSERT_EQ(r.stato, 0) << r.errori;
    // rfind at position 0 tests that the output starts with the header.
    EXPECT_EQ(r.uscita.rfind("inputs 3 (Programmazione input / canale)\n", 0), 0u) << r.uscita;
    EXPECT_NE(r.uscita.find("  Tolleranza % = 30  [tolleranza]\n"), std::string::npos);
    EXPECT_NE(r.uscita.find("  Outputs / Allarme = Kr/Kv 12  [outAllarme]\n"), std::string::npos);

    // --lang en switches captions and values to English, and --json prints one object per field.
    r = eseguiCli("show '" + d.korval + "' inputs 3 --lang en --json");
    ASSERT_EQ(r.stato, 0) << r.errori;
    EXPECT_NE(
        r.uscita.find("{\"section\": \"inputs\", \"item\": \"3\", \"name\": \"tipo\", "
                      "\"caption\": \"Type\", \"box\": \"\", \"value\": \"normally closed\"}"),
        std::string::npos)
        << r.uscita;

    r = eseguiCli("show '" + d.vestra + "' expansion-inputs 200/16");
    ASSERT_EQ(r.stato, 0);
    EXPECT_EQ(r.uscita.rfind("expansion-inputs 200/16 (", 0), 0u);
    // Korval has no expansion 17, so this fails. A section absent on the panel exits 1 and an
    // unknown section exits 2.
    EXPECT_NE(eseguiCli("show '" + d.korval + "' expansion-inputs 17").stato, 0);
    EXPECT_EQ(eseguiCli("show '" + d.vestra + "' lan").stato, 1) << "no network board on Vestra";
    EXPECT_EQ(eseguiCli("show '" + d.korval + "' nosuch").stato, 2);

    // --sections lists each section's item ranges for each panel kind.
    r = eseguiCli("show --sections");
    EXPECT_NE(r.uscita.find("expansion-inputs       1-16/1-16 (KORVAL), 1-2/1-16 (KORVAL lite), "
                            "1-256/1-16 (VESTRA)\n"),
              std::string::npos)
        << r.uscita;
}

TEST(CliCampi, SetStoresAndARefusedValueLeavesTheFileByteIdentical) {
    Documenti d;
    std::vector<uint8_t> prima = byteDi(d.korval);
    // The valid name does not get stored alone: the refusal of tolleranza exits 1 with its message
    // and leaves the file byte-identical.
    EsitoCli r = eseguiCli("set '" + d.korval + "' inputs 3 nome=Porta tolleranza=101");
    EXPECT_EQ(r.stato, 1);
    EXPECT_EQ(r.errori, "tolleranza: Immettere un valore integer compreso tra 10 e 100.\n");
    EXPECT_EQ(byteDi(d.korval), prima);
    // Usage errors, such as an unknown field or a missing item, exit 2.
    EXPECT_EQ(eseguiCli("set '" + d.korval + "' inputs 3 nessuno=1").stato, 2) << "no field";
    EXPECT_EQ(eseguiCli("set '" + d.korval + "' inputs nome=Porta").stato, 2) << "no item";
    EXPECT_EQ(byteDi(d.korval), prima);

    // Quoting lets a value contain spaces.
    r = eseguiCli("set '" + d.korval +
                  "' inputs 3 'nome=Porta ingresso' tolleranza=55 "
                  "'tipoAttivazione=Diretta da codice pilota'");
    ASSERT_EQ(r.stato, 0) << r.errori;
    r = eseguiCli("show '" + d.korval + "' inputs 3");
    EXPECT_NE(r.uscita.find("Nome = Porta ingresso"), std::string::npos);
    EXPECT_NE(r.uscita.find("Tolleranza % = 55"), std::string::npos);
    EXPECT_NE(r.uscita.find("Tipo di attivazione = Diretta da codice pilota"), std::string::npos);

    const std::string copia = d.cartella + "/copia.kv";
    // -o writes the result to another file, and the source file keeps its old IP.
    ASSERT_EQ(eseguiCli("set '" + d.korval + "' lan ip=10.0.0.7 -o '" + copia + "'").stato, 0);
    EXPECT_NE(eseguiCli("show '" + copia + "' lan").uscita.find("IP = 10.0.0.7"),
              std::string::npos);
    EXPECT_EQ(eseguiCli("show '" + d.korval + "' lan").uscita.find("10.0.0.7"), std::string::npos);

    // With --raw, values are read as decimal, so "0x10" is refused while 16 is stored as given.
    ASSERT_EQ(eseguiCli("set '" + d.korval + "' remote-supervision timeoutRing=0x10 --raw").stato,
              1)
        << "raw values are decimal";
    ASSERT_EQ(eseguiCli("set '" + d.korval + "' remote-supervision timeoutRing=16 --raw").stato, 0);
    EXPECT_NE(eseguiCli("show '" + d.korval + "' remote-supervision --raw").uscita.find("= 16"),
              std::string::npos);
}

TEST(CliCampi, DiffNamesFieldsAndUndeclaredBytes) {
    Documenti d;
    const std::string b = d.cartella + "/b.kv";
    ASSERT_EQ(eseguiCli("set '" + d.korval + "' inputs 2 tolleranza=40 -o '" + b + "'").stato, 0);
    EsitoCli r = eseguiCli("diff '" + d.korval + "' '" + b + "'");
    // diff prints one "section item  Caption [name]: a  ->  b" line per difference.
    ASSERT_EQ(r.stato, 1) << r.errori;  // different, as diff(1) says
    EXPECT_EQ(r.uscita, "inputs 2  Tolleranza % [tolleranza]: 30  ->  40\n");
    r = eseguiCli("diff '" + d.korval + "' '" + d.vestra + "'");
    // Documents of different panels differ in the model, listed under "document".
    EXPECT_NE(r.uscita.find("document  model [model]: KORVAL  ->  VESTRA"), std::string::npos)
        << r.uscita;
    // diff with a single file is a usage error.
    EXPECT_EQ(eseguiCli("diff '" + d.korval + "'").stato, 2);
}

TEST(CliCampi, StatusRadioVolanArcAndSerialPorts) {
    Documenti d;
    // The file keeps the Arc modules the document counts.
    auto nuovo = std::make_unique<DocumentoTalven>();
    // After ripristina the document counts 8 Arc modules, and the file is written atomically from
    // scriviKv.
    nuovo->ripristina();
    nuovo->numModuliArc = 8;
    ASSERT_TRUE(scriviFileAtomico(d.korval, scriviKv(*nuovo)));
    // Reads a file back with leggiKv, failing the expectation with the parser's error text.
    auto carica = [](const std::string& percorso) {
        auto doc = std::make_unique<DocumentoTalven>();
        std::string errore;
        EXPECT_TRUE(leggiKv(byteDi(percorso), *doc, errore)) << errore;
        return doc;
    };

    // The status view: its lists row by row; nothing of it can be set.
    EsitoCli r = eseguiCli("show '" + d.korval + "' status");
    ASSERT_EQ(r.stato, 0) << r.errori;
    for (const char* riga :
         {"status (Stato sistema)\n", "  Comunicatore installato = nessuno  [comunicatore]\n",
          "  Espansioni Ibo / Ibra:  [espansioniInput]\n      1\tespansione assente\n",
          "      128\tmodulo assente\n"})
        EXPECT_NE(r.uscita.find(riga), std::string::npos) << riga << "\n" << r.uscita;
    // The status section is read-only: set exits 1 and says so.
    r = eseguiCli("set '" + d.korval + "' status comunicatore=VOCALIS");
    EXPECT_EQ(r.stato, 1);
    EXPECT_NE(r.errori.find("read-only"), std::string::npos) << r.errori;

    // A channel delay beyond 16 bits is refused and the file stays as it was.
    std::vector<uint8_t> prima = byteDi(d.korval);
    r = eseguiCli("set '" + d.korval + "' volan 3 ritardoIngresso=70000");
    EXPECT_EQ(r.stato, 1);
    EXPECT_NE(r.errori.find("Immettere un valore integer compreso tra 0 e 65535."),
              std::string::npos)
        << r.errori;
    EXPECT_EQ(byteDi(d.korval), prima);

    // Channel 3 is record index 2: the delay lands at 2 * 80 + 54 and the name at 2 * 80 + 16.
    ASSERT_EQ(eseguiCli("set '" + d.korval + "' volan 3 ritardoIngresso=45 nome=Garage").stato, 0);
    // The two radio fields land at 12586 and 13412 of the Korval image.
    ASSERT_EQ(eseguiCli("set '" + d.korval + "' radio codiceRadio2=+ outRadiocheck=0x8203").stato,
              0);
    // Arc module 5 is moduliArc[4], and its input 1 is the word at offset 18.
    ASSERT_EQ(eseguiCli("set '" + d.korval + "' arc 5 ingressiArc1=0x8203 funzioneArc=1").stato, 0);
    auto k = carica(d.korval);
    EXPECT_EQ(k->radioVolan.leggi16(2 * 80 + 54), 45);
    EXPECT_EQ(k->radioVolan.testo(2 * 80 + 16, 6), "Garage");
    EXPECT_EQ(k->progKorval.leggi16(12586), 0x3000);
    EXPECT_EQ(k->progKorval.leggi16(13412), 0x8203);
    EXPECT_EQ(k->moduliArc[4].leggi16(18), 0x8203);
    r = eseguiCli("show '" + d.korval + "' arc 5");
    EXPECT_NE(r.uscita.find("  Tempo attivazione (secondi) = 0  [tempoAttivazione]\n"),
              std::string::npos)
        << r.uscita;
    EXPECT_NE(r.uscita.find("  Abbinato agli ingressi / 1 = Ibo 4 Input 3  [ingressiArc1]\n"),
              std::string::npos)
        << r.uscita;

    // A Vestra port: only the word that was set changes.
    uint16_t porta1 = carica(d.vestra)->progVestra.leggi16(112158);
    ASSERT_EQ(eseguiCli("set '" + d.vestra + "' serial-ports baudRate3=300").stato, 0);
    auto v = carica(d.vestra);
    // A baud rate of 300 is stored as the word 576.
    EXPECT_EQ(v->progVestra.leggi16(112166), 576);
    EXPECT_EQ(v->progVestra.leggi16(112158), porta1);
    EXPECT_EQ(eseguiCli("show '" + d.vestra + "' radio").stato, 1) << "no radio on a Vestra";
    // The arc row names only full Korval, with no lite range.
    r = eseguiCli("show --sections");
    EXPECT_NE(r.uscita.find("arc                    1-128 (KORVAL)\n"), std::string::npos)
        << "a lite has no Arc module\n"
        << r.uscita;
}

}  // namespace
}  // namespace talven::test
