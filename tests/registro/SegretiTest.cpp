// Where secrets go: the keyring when there is one (and never the file then), the register's own
// private file otherwise with one warning; both places cleared when an installation goes.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "EnvGuard.h"
#include "FixtureRegistro.h"
#include "Paths.h"
#include "registro/RegistroSqlite.h"
#include "registro/Segreti.h"

namespace talven::test {
namespace {

// A keyring kept in memory; it may refuse to store, as a locked one does.
class PortachiaviFinto : public ServizioSegreti {
  public:
    bool disponibile() override { return true; }
    std::optional<std::string> leggi(const std::string& uid, TipoSegreto t) override {
        auto it = dati.find({uid, t});
        if (it == dati.end()) return std::nullopt;
        return it->second;
    }
    bool salva(const std::string& uid, TipoSegreto t, const std::string& v,
               const std::string& etichetta) override {
        if (rifiuta) return false;
        dati[{uid, t}] = v;
        ultimaEtichetta = etichetta;
        return true;
    }
    void elimina(const std::string& uid, TipoSegreto t) override { dati.erase({uid, t}); }

    std::map<std::pair<std::string, TipoSegreto>, std::string> dati;
    std::string ultimaEtichetta;
    bool rifiuta = false;
};

TEST(Segreti, WithoutAKeyringTheyStayInTheRegisterWithOneWarning) {
    auto r = apriRegistro(cartellaTemporanea() + "/impianti.sqlite");
    Impianto a = *r->impianto(r->aggiungi(impiantoDiProva("Alfa")));
    Impianto b = *r->impianto(r->aggiungi(impiantoDiProva("Beta")));
    Segreti s(*r, nullptr);
    const std::string avviso = s.salva(a, TipoSegreto::PasswordRete, "QWERTY");
    EXPECT_NE(avviso.find("Secret Service"), std::string::npos) << avviso;
    EXPECT_NE(avviso.find(r->posizione()), std::string::npos) << avviso;
    EXPECT_EQ(s.salva(b, TipoSegreto::CodiceUtente, "12345678"), "");
    EXPECT_EQ(s.leggi(a, TipoSegreto::PasswordRete), "QWERTY");
    EXPECT_EQ(s.leggi(b, TipoSegreto::CodiceUtente), "12345678");
    EXPECT_FALSE(s.leggi(a, TipoSegreto::CodiceUtente));
    // Once per register, whichever program shows it.
    auto altro = apriRegistro(r->posizione());
    EXPECT_EQ(Segreti(*altro, nullptr).salva(a, TipoSegreto::CodiceUtente, "1234"), "");

    r->rimuovi(a.id);
    EXPECT_FALSE(r->segreto(a.uid, TipoSegreto::PasswordRete));
    EXPECT_EQ(r->segreto(b.uid, TipoSegreto::CodiceUtente), "12345678");
}

TEST(Segreti, WithAKeyringTheFileNeverHoldsThem) {
    const std::string percorso = cartellaTemporanea() + "/impianti.sqlite";
    auto r = apriRegistro(percorso);
    Impianto a = *r->impianto(r->aggiungi(impiantoDiProva("Alfa")));
    // Kept in the file while there was no keyring.
    Segreti(*r, nullptr).salva(a, TipoSegreto::PasswordRete, "VECCHI");
    PortachiaviFinto portachiavi;
    Segreti s(*r, &portachiavi);
    EXPECT_EQ(s.leggi(a, TipoSegreto::PasswordRete), "VECCHI");  // found where it was

    EXPECT_EQ(s.salva(a, TipoSegreto::PasswordRete, "ZQXJKW"), "");
    EXPECT_EQ(s.salva(a, TipoSegreto::CodiceUtente, "90817263"), "");
    EXPECT_EQ(portachiavi.ultimaEtichetta, "Talven: codice utente dell'impianto Alfa");
    EXPECT_FALSE(r->segreto(a.uid, TipoSegreto::PasswordRete));  // moved out of the file
    EXPECT_EQ(s.leggi(a, TipoSegreto::PasswordRete), "ZQXJKW");
    r.reset();
    // Not even the one it held before: what the file deletes it overwrites.
    for (const char* f : {"", "-wal"}) {
        const std::string byte = contenutoFile(percorso + f);
        for (const char* segreto : {"ZQXJKW", "90817263", "VECCHI"})
            EXPECT_EQ(byte.find(segreto), std::string::npos) << f << " " << segreto;
    }

    // A keyring that refuses (locked) leaves the secret in the file rather than losing it.
    r = apriRegistro(percorso);
    portachiavi.rifiuta = true;
    Segreti(*r, &portachiavi).salva(a, TipoSegreto::CodiceUtente, "11112222");
    EXPECT_EQ(r->segreto(a.uid, TipoSegreto::CodiceUtente), "11112222");

    Segreti(*r, &portachiavi).eliminaTutti(a);
    EXPECT_TRUE(portachiavi.dati.empty());
    EXPECT_FALSE(r->segreto(a.uid, TipoSegreto::CodiceUtente));
}

TEST(Segreti, NoSessionBusMeansNoKeyring) {
    EnvGuard bus("DBUS_SESSION_BUS_ADDRESS", nullptr);
    EnvGuard runtime("XDG_RUNTIME_DIR", cartellaTemporanea().c_str());
    EXPECT_FALSE(servizioSegretiSessione()->disponibile());
    EnvGuard forzato("TALVEN_SEGRETI", "registro");
    EnvGuard bus2("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nessuno");
    EXPECT_FALSE(servizioSegretiSessione()->disponibile());
}

}  // namespace
}  // namespace talven::test
