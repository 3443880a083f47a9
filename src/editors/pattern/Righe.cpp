/*
 * Implements the controls that hold no value: a row list, a button that opens or changes
 * something, and a fixed text. Each is a TipoCampo kind that loads, stores and shows nothing. The
 * builders wrap each kind in a DefCampo with an empty Posizione. defRighe, defPulsante and
 * testoDiTestoFisso get the declaration back by dynamic_cast and return null or empty for any
 * other kind. azioneScelta ties a field's chooser to one row of the editor's working image.
 */
#include "editors/pattern/Righe.h"

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/TipiBase.h"
#include "text/Lingua.h"

namespace talven::editors {

namespace {

// Neither kind has a value: they load, store and show nothing themselves.
class SenzaValore : public TipoCampo {
  public:
    bool haValore() const override { return false; }
    Valore carica(const Immagine&, const Posizione&, int, const Contesto&) const override {
        return {};
    }
    void memorizza(const Immagine&, const Posizione&, int, const Valore&,
                   const Contesto&) const override {}
    std::string testo(const Valore&, const Contesto&) const override { return {}; }
    Valore daTesto(std::string_view, const Contesto&) const override { return {}; }
};

class Righe : public SenzaValore {
  public:
    explicit Righe(DefRighe def) : def_(std::move(def)) {}
    std::string_view controllo() const override { return "righe"; }
    const DefRighe& def() const { return def_; }

    // The row count needs both the editor model in the context and a declared count; without
    // either it is 0, and the footprint and copy-back loops below then do nothing.
    int righe(const Contesto& c) const {
        return c.modello && def_.numero ? def_.numero(*c.modello) : 0;
    }
    // The list claims every area of each of its rows, where row r is item r of each position.
    void impronta(Impronta& impronta, const Posizione&, int, const Contesto& c) const override {
        for (int r = 0, n = righe(c); r < n; ++r)
            for (const Posizione& p : def_.aree) aggiungiImpronta(impronta, p, r);
    }
    bool lavoraSuCopia() const override { return def_.suCopia; }
    // On OK, copies each row's areas from the working copy back into the image, over the same row
    // count as the footprint.
    void riporta(const Immagine& copia, const Immagine& immagine,
                 const Contesto& c) const override {
        for (int r = 0, n = righe(c); r < n; ++r)
            for (const Posizione& p : def_.aree) immagine.copiaDa(copia, p, r);
    }

  private:
    DefRighe def_;
};

class Pulsante : public SenzaValore {
  public:
    explicit Pulsante(DefPulsante def) : def_(std::move(def)) {}
    std::string_view controllo() const override { return "pulsante"; }
    const DefPulsante& def() const { return def_; }

  private:
    DefPulsante def_;
};

class TestoFisso : public SenzaValore {
  public:
    TestoFisso(std::string testo, int id) : testo_(std::move(testo)), id_(id) {}
    std::string_view controllo() const override { return "testoFisso"; }
    // An id above 0 looks the text up in the current language; otherwise the declared text is
    // shown as given.
    std::string testoMostrato() const { return id_ > 0 ? testoLingua(testo_, id_) : testo_; }

  private:
    std::string testo_;
    int id_;
};

}  // namespace

DefCampo righe(std::string chiave, std::string didascalia, int id, DefRighe def) {
    if (!def.campi.empty()) {
        // Rows that are the editor's own fields: their number and their text by default.
        if (!def.numero) {
            size_t n = def.campi.size();
            def.numero = [n](const ModelloEditore&) { return int(n); };
        }
        // By default row r shows r+1, a tab, then the field's text, so campi[0] appears as "1\t"
        // followed by its text. The lambda copies the field list, so it does not depend on def
        // after def is moved below.
        if (!def.riga)
            def.riga = [campi = def.campi](const ModelloEditore& m, int r) {
                return std::to_string(r + 1) + "\t" + m.testoCampo(campi[size_t(r)]);
            };
    }
    return campoDi(std::move(chiave), std::make_shared<Righe>(std::move(def)), Posizione{},
                   std::move(didascalia), id);
}

DefCampo testoFisso(std::string chiave, std::string didascalia, int id, std::string testo,
                    int idTesto) {
    return campoDi(std::move(chiave), std::make_shared<TestoFisso>(std::move(testo), idTesto),
                   Posizione{}, std::move(didascalia), id);
}

std::string testoDiTestoFisso(const DefCampo& c) {
    auto* t = dynamic_cast<const TestoFisso*>(c.tipo.get());
    return t ? t->testoMostrato() : std::string();
}

const DefRighe* defRighe(const DefCampo& c) {
    auto* r = dynamic_cast<const Righe*>(c.tipo.get());
    return r ? &r->def() : nullptr;
}

AzioneRighe azioneScelta(std::string didascalia, int id, DefCampo campo) {
    auto c = std::make_shared<const DefCampo>(std::move(campo));
    AzioneRighe a;
    a.didascalia = std::move(didascalia);
    a.idCatalogo = id;
    // Loads the row's current value at the field's position (row = item index) and asks the
    // field's kind for the chooser request on that value.
    a.scelta = [c](ModelloEditore& m, int riga) {
        Valore v = c->tipo->carica(m.immagineLavoro(), c->pos, riga, m.contesto());
        return c->tipo->richiesta(v, m.contesto());
    };
    a.sceltaFatta = [c](ModelloEditore& m, int riga, uint32_t scelto) {
        const Immagine& img = m.immagineLavoro();
        Valore prima = c->tipo->carica(img, c->pos, riga, m.contesto());
        Valore dopo = c->tipo->risposta(scelto, prima, m.contesto());
        // An answer that leaves the number as it was writes nothing and reports no change.
        if (dopo.numero == prima.numero) return false;
        // The document is marked modified before the new value is stored, and only when the editor
        // supplies a marker.
        if (auto segna = m.segnaModificatoRighe()) segna();
        c->tipo->memorizza(img, c->pos, riga, dopo, m.contesto());
        return true;
    };
    return a;
}

DefCampo pulsante(std::string chiave, std::string didascalia, int id, DefPulsante def) {
    return campoDi(std::move(chiave), std::make_shared<Pulsante>(std::move(def)), Posizione{},
                   std::move(didascalia), id);
}

const DefPulsante* defPulsante(const DefCampo& c) {
    auto* p = dynamic_cast<const Pulsante*>(c.tipo.get());
    return p ? &p->def() : nullptr;
}

}  // namespace talven::editors
