// An editor moved onto another document (what the comparison does to read an item of the second
// document without building its declaration again) must show exactly what an editor opened
// there shows: every field's text, stored value and caption, its enabled state and its
// footprint, on items of every section of every panel. An editor that cannot move says so and
// is left as it was.

#include <gtest/gtest.h>

#include "DocumentiMassimi.h"
#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"
#include "editors/pattern/Immagine.h"

namespace talven::editors {
namespace {

struct PannelloProvato {
    const char* nome;
    bool vestra, lite;
};
// What an editor shows of its item, field by field.
std::vector<std::string> mostrato(const ModelloEditore& m) {
    std::vector<std::string> r;
    for (const DefCampo& c : m.definizione().campi) {
        std::string riga =
            c.chiave + " [" + m.etichetta(c) + "] " + (m.abilitato(c) ? "on" : "off");
        if (c.tipo->haValore() && m.delPannello(c))
            riga += " = " + m.testoCampo(c) + " / " + m.grezzo(c);
        r.push_back(riga);
    }
    for (const auto& [dove, bits] : m.impronta())
        r.push_back(std::to_string(int(dove.first)) + ":" + std::to_string(dove.second) + "&" +
                    std::to_string(bits));
    return r;
}

// The items tried of a section: the first, the last and a few between.
std::vector<Voce> provate(const std::vector<Voce>& voci) {
    std::vector<Voce> r;
    const size_t passo = std::max<size_t>(1, voci.size() / 6);
    for (size_t k = 0; k < voci.size(); k += passo) r.push_back(voci[k]);
    if (!voci.empty() && !(r.back() == voci.back())) r.push_back(voci.back());
    return r;
}

class RicaricaSu : public testing::TestWithParam<PannelloProvato> {};

TEST_P(RicaricaSu, ShowsWhatAnEditorOpenedOnTheOtherDocumentShows) {
    const PannelloProvato& c = GetParam();
    auto a = test::documentoMassimo(c.vestra);
    a->versioneLite = c.lite ? 1 : 0;
    auto b = std::make_unique<DocumentoTalven>(*a);
    test::riempiACaso(*a, 11);
    test::riempiACaso(*b, 12);
    const Pannello p = pannelloDi(*a);
    int spostati = 0;
    for (const Sezione& s : sezioni()) {
        if (!s.delPannello(p)) continue;
        for (const Voce& v : provate(vociDi(s, p))) {
            auto m = s.apri(*a, v, {});
            const std::vector<std::string> prima = mostrato(*m);
            if (!m->ricaricaSu(*b)) {
                EXPECT_EQ(mostrato(*m), prima) << s.nome << " " << testoVoce(v);
                continue;
            }
            ++spostati;
            ASSERT_EQ(m->immagine().documento(), b.get());
            EXPECT_EQ(mostrato(*m), mostrato(*s.apri(*b, v, {}))) << s.nome << " " << testoVoce(v);
        }
    }
    EXPECT_GT(spostati, 0);
}

INSTANTIATE_TEST_SUITE_P(Pannelli, RicaricaSu,
                         testing::Values(PannelloProvato{"Korval", false, false},
                                         PannelloProvato{"KorvalLite", false, true},
                                         PannelloProvato{"Vestra", true, false}),
                         [](const testing::TestParamInfo<PannelloProvato>& i) {
                             return i.param.nome;
                         });

TEST(RicaricaSu, AnEditorOnBlocksGivenDirectlyStaysWhereItIs) {
    std::array<uint8_t, 4> blocco{7, 0, 0, 0};
    DefEditore def;
    def.campi = {numero("n", at(0, 1), "N", 0, 0, 255)};
    ModelloEditore m(def, blocco, 0, Pannello{}, {});
    m.carica();
    auto altro = test::documentoMassimo(false);
    EXPECT_FALSE(m.ricaricaSu(*altro));
    EXPECT_EQ(m.testoCampo("n"), "7");
}

}  // namespace
}  // namespace talven::editors
