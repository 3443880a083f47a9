#pragma once
// The controls of the generic editor dialog, by the name a field kind gives
// (TipoCampo::controllo): each shows one field of the model, hands what the person does back to
// it, and is enabled and labelled as the model says. The usual controls are registered here; a
// section's ui library registers a new one with registraControllo before its dialogs open, so
// adding a field kind with a control of its own touches no switch.
//
// Dialogs that a button of an editor opens (DefPulsante::dialogo, PulsanteRiassunto::dialogo)
// are registered by name the same way.

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "editors/pattern/ModelloEditore.h"

class QWidget;
class QLabel;

namespace talven::editors {

class Controllo {
  public:
    virtual ~Controllo() = default;
    // What goes into the form, beside the field's caption unless conEtichetta() is false (a
    // check box and a row list carry their own caption).
    virtual QWidget* widget() = 0;
    virtual bool conEtichetta() const { return true; }
    // Shows the model's value again (after loading, and after a rule changed it).
    virtual void mostra() = 0;
    virtual void abilita(bool on) = 0;
    // A caption the control carries itself (a check box's text).
    virtual void impostaEtichetta(const QString&) {}
    // Where the focus goes when OK refuses the field (its text selected).
    virtual QWidget* fuoco() = 0;
};

// What a control is built with: the model and the field, the dialog to parent sub-dialogs to,
// and what to call after a change was handed to the model.
struct ContestoControllo {
    ModelloEditore& modello;
    const DefCampo& campo;
    QWidget* dialogo;
    std::function<void()> cambiato;
};

using CreaControllo = std::function<std::unique_ptr<Controllo>(ContestoControllo&)>;
void registraControllo(const std::string& nome, CreaControllo crea);
// The control of the field's kind; a kind whose control is not registered is a programming error.
std::unique_ptr<Controllo> creaControllo(ContestoControllo& c);

// A dialog opened by name from an editor's button, on the editor that opened it; it may change
// the editor's values (rispostaScelta), which the editor then shows again.
using ApriDialogo = std::function<void(QWidget* genitore, ModelloEditore& editore)>;
void registraDialogo(const std::string& nome, ApriDialogo apri);
const ApriDialogo* dialogoRegistrato(const std::string& nome);

QString qsv(const std::string& s);

}  // namespace talven::editors
