#include "editors/security/StatoSistema.h"

#include <array>
#include <string>

#include "model/DocumentoTalven.h"
#include "model/LimitiPeriferiche.h"
#include "model/MappaImmagine.h"
#include "text/Riferimenti.h"

namespace talven::editors {

namespace {

// ---- Status: the peripherals the programming declares ----

// One list of the status view: where its count and its bus bits are on each panel (count u8 then
// the bits on Korval, u16 then the bits on Vestra; 0 = not on that panel), how many rows each
// panel model shows and what a row beyond the count reads.
struct Presenza {
    const char* chiave;
    const char* etichetta;
    int idEtichetta;  // catalogue number of the English caption, 0 = none
    uint32_t korval;
    uint32_t vestra;
    int righeKorval, righeLite;
    const char* assente;
};
// A Vestra shows 255 rows of each of its three kinds. A Korval lite shows the two output
// expansions it takes, as many as its input expansions.
constexpr int kRigheVestra = 255;
constexpr Presenza kPresenze[] = {
    {"espansioniInput", "Espansioni Ibo / Ibra", 644, korval::kNumEspansioniInput,
     vestra::kNumEspansioniInput, espansioniDelModello(false, false),
     espansioniDelModello(false, true), "espansione assente"},
    {"espansioniOutput", "Espansioni Uto / Utra", 645, korval::kNumEspansioniOutput,
     vestra::kNumEspansioniOutput, espansioniDelModello(false, false),
     espansioniDelModello(false, true), "espansione assente"},
    {"terminali", "Terminali", 646, korval::kNumTerminali, vestra::kNumTerminali,
     terminaliDelModello(false, false), terminaliDelModello(false, true), "terminale assente"},
    {"sondeCalidra", "Calidra", 0, korval::kSondeCalidra, 0, 32, 0, "termostato assente"},
    {"moduliArc", "Arc", 0, korval::kNumModuliArc, 0, kModuliArcKorval, 0, "modulo assente"},
    {"sirene", "Sirene", 0, korval::kNumSirene, 0, sireneDelModello(false), sireneDelModello(true),
     "sirena assente"},
};

// Models of the Korval terminals, by the code of their byte.
const char* modelloTerminale(uint8_t codice) {
    switch (codice) {
        case 0:
            return "QUADRANTE";
        case 1:
            return "LYRAE";
        case 2:
            return "SENTINELLA";
        case 4:
            return "PRISMA";
        case 5:
            return "thermoPRISMA";
        default:
            return "";
    }
}

std::string righePresenza(const Presenza& d, const Immagine& img) {
    const Pannello& p = img.pannello();
    std::span<uint8_t> b = img.blocco(Area::Principale);
    uint32_t conto = p.vestra ? uint32_t(b[d.vestra] | b[d.vestra + 1] << 8) : b[d.korval];
    const uint8_t* bus = p.vestra ? &b[d.vestra + 2] : &b[d.korval + 1];
    bool terminaleKorval = !p.vestra && std::string(d.chiave) == "terminali";
    int righe = p.vestra ? kRigheVestra : p.lite ? d.righeLite : d.righeKorval;
    std::string r;
    for (int n = 0; n < righe; ++n) {
        if (n) r += '\n';
        r += std::to_string(n + 1) + "\t";
        if (uint32_t(n) >= conto)
            r += d.assente;
        else if (terminaleKorval)
            r += std::string(modelloTerminale(b[korval::kModelloTerminale + size_t(n)])) + " su " +
                 testoLineaRs485(bus, size_t(n));
        else
            r += "su " + testoLineaRs485(bus, size_t(n));
    }
    return r;
}

std::string testoComunicatore(const Immagine& img) {
    std::span<uint8_t> b = img.blocco(Area::ProgKorval);
    uint8_t tipo = b[korval::kTipoComunicatore];
    if (tipo == 0) return "nessuno";
    return std::string(tipo == 1 ? "VOCALIS-KR " : "PLURALIS-KR ") +
           (b[korval::kTipoComunicatore + 1] == 1 ? "su RS485-1" : "su RS485-2");
}

// ---- Serial ports of a Vestra: 172800 / speed in each port's word ----

constexpr std::array<VoceLista, 7> kVelocita{{
    {576, "300", kStessoTesto},
    {288, "600", kStessoTesto},
    {144, "1200", kStessoTesto},
    {72, "2400", kStessoTesto},
    {36, "4800", kStessoTesto},
    {18, "9600", kStessoTesto},
    {9, "19200", kStessoTesto},
}};
// Each port: two bytes no editor owns, then its word.
constexpr uint32_t kPrimaPorta = vestra::kPorteSeriali + 2;
constexpr uint32_t kPassoPorta = 4;

// ---- Magnolia ----

// Vestra: one bit per serial port the management system may use, from port 4 down.
constexpr std::array<VoceLista, 5> kGestione{{
    {0, "Gestione da Magnolia disabilitata", kStessoTesto},
    {1, "Abilitata (KORVAL) - su RS232-4 (VESTRA)", kStessoTesto},
    {3, "Abilitata su RS232-4 e -3", kStessoTesto},
    {7, "Abilitata su RS232-4, -3 e -2", kStessoTesto},
    {15, "Abilitata su RS232-4, -3, -2 e -1", kStessoTesto},
}};
// Where a stored code no button has is shown, and what OK then stores: Korval "abilitata" (1),
// Vestra the last button (15). The file holds what the dialog showed.
constexpr int kSconosciutoKorval = 1, kSconosciutoVestra = 4;

}  // namespace

DefEditore definizioneStatoSistema() {
    DefEditore e;
    e.titolo = kTitoloStatoSistema;
    e.soloLettura = true;
    e.annulla = "Cancel";  // the view's one button
    e.italiano = true;
    e.campi.push_back(
        testoCalcolato("comunicatore", "Comunicatore installato", 0, [](const Immagine& img, int) {
            return testoComunicatore(img);
        }).solo(Korval));
    int k = 0;
    for (const Presenza& d : kPresenze) {
        DefCampo f =
            elencoCalcolato(d.chiave, d.etichetta, d.idEtichetta,
                            [&d](const Immagine& img, int) { return righePresenza(d, img); });
        if (!d.vestra) f.pannelli = Korval;
        inRiquadro(e.campi, d.etichetta, {std::move(f)});
        e.riquadri.push_back({d.etichetta, d.idEtichetta, "", k % 3});
        ++k;
    }
    return e;
}

DefEditore definizioneRs232() {
    DefEditore e;
    e.titolo = kTitoloRs232;
    e.annulla = "Cancel";
    e.italiano = true;
    for (uint32_t k = 0; k < 4; ++k) {
        const std::string n = std::to_string(k + 1);
        e.campi.push_back(lista("baudRate" + n, at(kPrimaPorta + k * kPassoPorta, 2),
                                "Baud rate RS232-" + n, 0, kVelocita));
    }
    return e;
}

DefEditore definizioneMagnolia(const Pannello& p) {
    uint32_t base = p.vestra ? vestra::kMagnolia : korval::kMagnolia;
    uint32_t cartella = p.vestra ? vestra::kCartellaMappe : korval::kCartellaMappe;
    DefEditore e;
    e.titolo = kTitoloMagnolia;
    e.annulla = "Cancel";
    e.italiano = true;
    auto& c = e.campi;
    c.push_back(radio("gestioneMagnolia", at(base, 4), kGestione,
                      p.vestra ? kSconosciutoVestra : kSconosciutoKorval,
                      /*conservaSconosciuto=*/false));
    c.push_back(numero("latenzaMagnolia", at(base + 4, 4), "Max latenza Magnolia", 0, 0, 65535)
                    .conUnita("secondi"));
    c.push_back(output("outLatenza1", at(base + 8, 4), "Output 1 latenza", 0, 0x803F));
    c.push_back(output("outLatenza2", at(base + 12, 4), "Output 2 latenza", 0, 0x803F));
    c.push_back(nome("cartellaMappe", byteA(cartella, 24), "Cartella mappe Cartiglio", 0));
    return e;
}

void ModelloMagnolia::dopoCarica() {
    // A Korval code other than 0 and 1 shows "abilitata", and OK stores 1.
    Valore v = valore("gestioneMagnolia");
    if (!pannello().vestra && v.valido && v.numero > 1) {
        v.valido = false;
        impostaValore("gestioneMagnolia", v);
    }
}

bool ModelloMagnolia::voceAbilitata(const DefCampo& c, int64_t codice) const {
    return pannello().vestra || c.chiave != "gestioneMagnolia" || codice <= 1;
}

std::optional<ErroreCampo> ModelloMagnolia::validaRegole(UserChannel*) {
    const Valore& v = valore("gestioneMagnolia");
    if (v.valido && !voceAbilitata(campo("gestioneMagnolia"), v.numero))
        return ErroreCampo{"gestioneMagnolia",
                           "Su KORVAL la gestione da Magnolia è solo disabilitata o abilitata.",
                           {}};
    return std::nullopt;
}

std::unique_ptr<ModelloEditore> apriStatoSistema(DocumentoTalven& doc) {
    return apriModello(definizioneStatoSistema(), Immagine(doc), 0, {});
}

std::unique_ptr<ModelloEditore> apriRs232(DocumentoTalven& doc, std::function<void()> segna) {
    return apriModello(definizioneRs232(), Immagine(doc), 0, std::move(segna));
}

std::unique_ptr<ModelloEditore> apriMagnolia(DocumentoTalven& doc, std::function<void()> segna) {
    return apriModello<ModelloMagnolia>(definizioneMagnolia(pannelloDi(doc)), Immagine(doc), 0,
                                        std::move(segna));
}

void aggiungiSezioniStatoSistema(std::vector<Sezione>& sezioni) {
    // A view: nothing of it marks the document.
    sezioni.push_back(sezioneSingola(
        "status", kTitoloStatoSistema, Entrambi,
        [](DocumentoTalven& d, std::function<void()>) { return apriStatoSistema(d); }));
}

void aggiungiSezioniRs232(std::vector<Sezione>& sezioni) {
    sezioni.push_back(sezioneSingola("serial-ports", kTitoloRs232, Vestra, apriRs232));
}

void aggiungiSezioniMagnolia(std::vector<Sezione>& sezioni) {
    sezioni.push_back(sezioneSingola("magnolia", kTitoloMagnolia, Entrambi, apriMagnolia));
}

}  // namespace talven::editors
