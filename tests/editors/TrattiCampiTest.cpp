// The runs of bytes the comparison checks to pass over an unchanged item without opening its
// editor: derived for every item of a section from a few opened editors, they must be exactly
// what each item's own editor gives, on every section of every panel; a section whose items do
// not follow evenly is opened item by item, and its changes are found all the same.

#include <gtest/gtest.h>

#include <random>

#include "DocumentiMassimi.h"
#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"
#include "editors/pattern/Immagine.h"
#include "editors/pattern/TrattiCampi.h"

namespace talven::editors {
namespace {

std::string testo(const std::vector<Tratto>& tratti) {
    std::string r;
    for (const Tratto& t : tratti)
        r += std::string(nomeArea(t.area)) + "[" + std::to_string(t.record) + "] " +
             std::to_string(t.inizio) + "-" + std::to_string(t.fine) + "\n";
    return r;
}

struct Caso {
    const char* nome;
    bool vestra, lite;
};
std::ostream& operator<<(std::ostream& o, const Caso& c) {
    return o << c.nome;
}

class TrattiDerivati : public testing::TestWithParam<Caso> {};

TEST_P(TrattiDerivati, AreWhatEachItemsEditorGivesOnEverySection) {
    const Caso& c = GetParam();
    // Every peripheral there, every byte at random: no item looks like another.
    auto d = test::documentoMassimo(c.vestra);
    d->versioneLite = c.lite ? 1 : 0;
    test::riempiACaso(*d, 7);
    const Pannello p = pannelloDi(*d);
    std::vector<Tratto> derivati;
    for (const Sezione& s : sezioni()) {
        if (!s.delPannello(p)) continue;
        const std::vector<Voce> voci = vociDi(s, p);
        if (voci.empty()) continue;
        TrattiSezione t(s, *d, voci);
        if (!t.derivabili()) {
            // Only where the bytes cannot tell alone: a section of many items opened one by
            // one would make the comparison slow again.
            auto m = s.apri(*d, voci.front(), {});
            if (voci.size() > 100) {
                EXPECT_TRUE(haCampiCalcolati(*m) || !improntaNeiTratti(*m)) << s.nome;
            }
            continue;
        }
        for (const Voce& v : voci) {
            auto m = s.apri(*d, v, {});
            t.trattiDi(v, derivati);
            const std::vector<Tratto> propri = trattiDeiCampi(*m);
            ASSERT_TRUE(derivati == propri) << s.nome << " " << testoVoce(v) << ": derived\n"
                                            << testo(derivati) << "its editor\n"
                                            << testo(propri);
            ASSERT_TRUE(improntaNeiTratti(*m)) << s.nome << " " << testoVoce(v);
            ASSERT_FALSE(haCampiCalcolati(*m)) << s.nome << " " << testoVoce(v);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pannelli, TrattiDerivati,
                         testing::Values(Caso{"Korval", false, false},
                                         Caso{"KorvalLite", false, true},
                                         Caso{"Vestra", true, false}),
                         [](const testing::TestParamInfo<Caso>& i) { return i.param.nome; });

// A section of 8 items, one byte each, whose items 5 to 8 sit in another table: nothing but
// opening each item tells where.
Sezione sezioneSpezzata() {
    return sezioneNumerata(
        "spezzata", "Spezzata", Entrambi, {"Voce", [](const Pannello&) { return 8; }},
        [](DocumentoTalven& doc, int n, std::function<void()> segna) {
            DefEditore def;
            def.titolo = "Spezzata";
            const uint32_t offset = n <= 4 ? 100 + uint32_t(n) : 300 + uint32_t(n);
            def.campi.push_back(numero("valore", at(offset, 1), "Valore", 0, 0, 255));
            return apriModello(std::move(def), Immagine(doc), 0, std::move(segna));
        });
}

TEST(TrattiCampi, ASectionWhoseItemsDoNotFollowIsOpenedItemByItem) {
    auto a = test::documentoMassimo(false);
    const std::vector<Sezione> spezzata{sezioneSpezzata()};
    const Pannello p = pannelloDi(*a);
    const std::vector<Voce> voci = vociDi(spezzata[0], p);
    EXPECT_FALSE(TrattiSezione(spezzata[0], *a, voci).derivabili());

    // Item 6 changed: found where its own editor reads it, not where item 4's step points.
    auto b = std::make_unique<DocumentoTalven>(*a);
    b->progKorval.byte[306] ^= 0x5A;
    const Confronto c = confronta(*a, *b, spezzata);
    ASSERT_EQ(c.campi.size(), 1u);
    EXPECT_EQ(c.campi[0].voce, "6");
    EXPECT_EQ(c.campi[0].campo, "valore");
    EXPECT_TRUE(c.byte.empty());
}

}  // namespace
}  // namespace talven::editors
