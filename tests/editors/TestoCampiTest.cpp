// Every field kind on the command line: an arbitrary text given to a field is either stored as
// the kind read it, or refused with the kind's message; never passed over with success. The
// dialog keeps its own ways (a malformed user code keeps the stored one, as the dialog shows it).

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>
#include <typeinfo>

#include "EditorTestSupport.h"
#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

void immaginiCasuali(DocumentoTalven& d, uint32_t seme) {
    std::mt19937 caso(seme);
    for (uint8_t& b : d.progKorval.byte) b = uint8_t(caso());
    for (uint8_t& b : d.progVestra.byte) b = uint8_t(caso());
}

// Texts a person might give a field by mistake, or on purpose: each field gets the first four
// and two of the others in turn.
const std::vector<std::string>& testiDiProva() {
    static const std::vector<std::string> t = [] {
        std::vector<std::string> v = {"abc",
                                      "0W",
                                      std::string(40, 'x'),
                                      "12a34",
                                      "123456789012345",
                                      "1234",
                                      "0",
                                      "-1",
                                      "7:45",
                                      "ZZZ",
                                      "1,2,3",
                                      "0x8203",
                                      "€uro",
                                      "\x01",
                                      " 12 ",
                                      "😀",
                                      "+39 02"};
        std::mt19937 caso(33);
        const char kAlfabeto[] = "0123456789abcdefABCDEF:,-/ x.W";
        for (int i = 0; i < 6; ++i) {
            std::string s;
            for (int k = 1 + int(caso() % 12); k > 0; --k)
                s += kAlfabeto[caso() % (sizeof kAlfabeto - 1)];
            v.push_back(s);
        }
        return v;
    }();
    return t;
}

// The bytes an editor declares, compared between two documents and copied back from one.
struct Dichiarati {
    std::vector<std::tuple<Area, int, uint32_t>> byte;
    explicit Dichiarati(const ModelloEditore& m) {
        for (const auto& [dove, bits] : m.impronta())
            byte.emplace_back(dove.first, m.immagine().record(dove.first), dove.second);
    }
    static uint8_t& di(DocumentoTalven& d, const std::tuple<Area, int, uint32_t>& b) {
        const auto& [area, record, offset] = b;
        return Immagine(d).conRecord(area, record).blocco(area)[offset];
    }
    bool uguali(DocumentoTalven& a, DocumentoTalven& b) const {
        for (const auto& x : byte)
            if (di(a, x) != di(b, x)) return false;
        return true;
    }
    void ripristina(DocumentoTalven& d, DocumentoTalven& da) const {
        for (const auto& x : byte) di(d, x) = di(da, x);
    }
};

// A text is "passed over" when set accepts it and stores nothing on two documents whose field
// holds two different values: a text that stands for a value changes at least one of them.
TEST(TestoCampi, ATextIsStoredOrRefusedNeverPassedOver) {
    const std::vector<std::string>& testi = testiDiProva();
    size_t provati = 0, turno = 0;
    for (const bool vestra : {false, true}) {
        const Pannello p{vestra, false};
        auto fabbricaA = nuovoDocumento(vestra), fabbricaB = nuovoDocumento(vestra);
        immaginiCasuali(*fabbricaB, 7);
        auto a = std::make_unique<DocumentoTalven>(*fabbricaA);
        auto b = std::make_unique<DocumentoTalven>(*fabbricaB);
        for (const Sezione& s : sezioni()) {
            if (!s.delPannello(p)) continue;
            const std::vector<Voce> voci = vociDi(s, p);
            if (!s.voci.empty() && voci.empty()) continue;
            const Voce voce = voci.empty() ? Voce{} : voci.front();
            auto ma = s.apri(*a, voce, {});
            const Dichiarati dichiarati(*ma);
            // The random item made valid, as the person would make it before OK: each value the
            // editor refuses takes the new document's.
            {
                auto mb = s.apri(*b, voce, {});
                for (size_t giri = 0; giri <= mb->definizione().campi.size(); ++giri) {
                    const auto e = mb->conferma();
                    if (!e || !mb->presente(e->chiave)) break;
                    mb->impostaTesto(e->chiave, ma->testoCampo(e->chiave));
                }
                dichiarati.ripristina(*fabbricaB, *b);
            }
            auto mb = s.apri(*b, voce, {});
            // Two fields of each kind per section: the kinds are what is checked.
            std::map<std::string, int> perTipo;
            for (const DefCampo& c : ma->definizione().campi) {
                if (++perTipo[typeid(*c.tipo).name()] > 2) continue;
                if (!ma->delPannello(c) || !c.tipo->haValore() || !c.tipo->memorizzato() ||
                    c.soloLettura || ma->definizione().soloLettura || !ma->abilitato(c) ||
                    !mb->abilitato(c) || ma->grezzo(c.chiave) == mb->grezzo(c.chiave))
                    continue;
                for (size_t k = 0; k < 6; ++k) {
                    const std::string& t = testi[k < 4 ? k : 4 + (turno++ % (testi.size() - 4))];
                    SCOPED_TRACE(s.nome + " " + c.chiave + "=\"" + t + "\"");
                    auto na = s.apri(*a, voce, {});
                    auto nb = s.apri(*b, voce, {});
                    const bool accettatoA = !impostaCampi(*na, {{c.chiave, t}}, false, nullptr);
                    const bool accettatoB = !impostaCampi(*nb, {{c.chiave, t}}, false, nullptr);
                    const bool cambiatoA = !dichiarati.uguali(*a, *fabbricaA);
                    const bool cambiatoB = !dichiarati.uguali(*b, *fabbricaB);
                    ++provati;
                    EXPECT_FALSE(accettatoA && accettatoB && !cambiatoA && !cambiatoB)
                        << "accepted and stored on neither document";
                    dichiarati.ripristina(*a, *fabbricaA);
                    dichiarati.ripristina(*b, *fabbricaB);
                }
            }
        }
    }
    EXPECT_GT(provati, 1000u);
}

// What the dialog passes over, the command line refuses with the kind's message; the dialog's
// way stays (a malformed code keeps the stored one).
TEST(TestoCampi, TextsTheDialogPassesOverAreRefusedOnTheCommandLine) {
    struct Caso {
        const char* sezione;
        Voce voce;
        const char* campo;
        const char* testo;
        const char* messaggio;
    } casi[] = {
        {"codes", {0}, "codice", "abc", "Il codice utente digitato non è valido"},
        {"codes", {0}, "codice", "123456789012345", "Il testo supera i 8 caratteri del campo."},
        {"codes", {0}, "codice", "123", "Il codice utente digitato non è valido"},
        {"codes", {0}, "nome", "Portiere del palazzo B", "Il testo supera i 16 caratteri"},
        {"codes", {0}, "nome", "Ω", "Carattere non ammesso nel campo"},
        {"codes", {0}, "gruppi", "0W", "Carattere non ammesso nel campo: \"W\""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.campo) + "=" + k.testo);
        auto doc = nuovoDocumento(false);
        const auto prima = std::make_unique<DocumentoTalven>(*doc);
        auto m = trovaSezione(k.sezione)->apri(*doc, k.voce, {});
        const auto errore = impostaCampi(*m, {{k.campo, k.testo}}, false, nullptr);
        ASSERT_TRUE(errore);
        EXPECT_NE(errore->find(k.messaggio), std::string::npos) << *errore;
        EXPECT_TRUE(*doc == *prima);
    }
    // In the dialog a malformed code keeps the stored code without a word.
    auto doc = nuovoDocumento(false);
    auto m = trovaSezione("codes")->apri(*doc, {0}, {});
    m->impostaTesto("codice", "abc");
    EXPECT_FALSE(m->conferma());
    EXPECT_EQ(trovaSezione("codes")->apri(*doc, {0}, {})->testoCampo("codice"), "Presente");
}

}  // namespace
}  // namespace talven::editors
