#pragma once
// The selection dialog of the events window ("Selezione eventi per data e per tipo") and its
// choosers: a number (channel, expansion, user) and an input limited to panel and expansion lines.
// It opens on the window's criteria, so what a click on the statistics narrowed shows here: the
// days in the date fields, the rest in the group "Dai grafici", which "Togli" clears.

#include <QDialog>
#include <array>
#include <cstdint>

#include "events/SelezioneEventi.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace talven {

class CampoIntero;

// The lines the selection can compare: main-board inputs (mask bits 0..4) and expansion inputs
// (bit 15), as the input chooser takes them.
inline constexpr uint32_t kMascheraLineeEventi = 0x801F;

class CDialogRicercaEventiPerData : public QDialog {
    Q_OBJECT
  public:
    // `documento` names the inputs and users of a restriction.
    explicit CDialogRicercaEventiPerData(const CriteriSelezione& iniziali = {},
                                         const DocumentoEventi* documento = nullptr,
                                         QWidget* genitore = nullptr);
    // The criteria; valid after OK.
    const CriteriSelezione& criteri() const { return criteri_; }
    void accept() override;

    // The type check boxes, in the order of the dialog (for tests and the chooser buttons).
    enum Tipo {
        Linea,
        Canale,
        AlimCentrale,
        AlimEspansioni,
        DigitazioniCodice,
        CodiciFalsi,
        VarCodici,
        VarTimer,
        VarInput,
        VarTelmod,
        Guasti,
        kNumeroTipi
    };
    QCheckBox* casella(Tipo t) const { return caselle_[t]; }
    QRadioButton* tutti() const { return tutti_; }
    QRadioButton* seleziona() const { return seleziona_; }
    // The chooser of a type box (Linea, Canale, AlimEspansioni, DigitazioniCodice).
    void scegli(Tipo t);
    // What the chooser of a type box holds, as shown beside its button ("" when nothing).
    QString testoScelta(Tipo t) const;
    // The restriction from the charts as shown ("" when there is none), and its removal.
    QString testoRestrizione() const;
    void togliRestrizione();

  private:
    void abilitaTipi();
    void mostraScelte();

    CampoIntero* giorno_[2];
    QComboBox* mese_[2];
    CampoIntero* anno_[2];
    QRadioButton* tutti_;
    QRadioButton* seleziona_;
    std::array<QCheckBox*, kNumeroTipi> caselle_{};
    std::array<QPushButton*, kNumeroTipi> pulsanti_{};
    std::array<QLabel*, kNumeroTipi> scelte_{};
    QGroupBox* restrizione_;
    QLabel* testoRestrizione_;
    CriteriSelezione criteri_;
};

}  // namespace talven
