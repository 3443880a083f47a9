#pragma once
// The hints of the main programming view's buttons: the tooltip and the status-bar text say what
// the button edits (the title of its editor, Italian and, where the catalogue has it, English, as
// the menus' prompts do) and, for the buttons of a peripheral, which number they will use and
// whether that peripheral is in use.

#include <QString>

class QWidget;

namespace talven {

// What a button edits: the Italian title and the catalogue's English one (empty when none).
struct CosaModifica {
    QString italiano;
    QString inglese;
};
CosaModifica cosaModifica(int pulsante);

// The number a peripheral's button will use: "Espansione Ibo / Ibra 3: in uso (periferiche
// connesse: 4)". `numero` is what the number edit holds (-1 when it holds no number), `inUso` the
// document's count, `massimo` the most the panel model takes (0: the button does not work on this
// model).
QString testoNumero(const QString& periferica, int numero, int inUso, int massimo);

// Sets the tooltip and the status-bar text of a button; `numero` is empty for a button that
// takes no number.
void impostaSuggerimento(QWidget* pulsante, const CosaModifica& cosa, const QString& numero);

}  // namespace talven
