#pragma once
// What a change is called in the undo history ("Annulla: Programmazione codice utente 12").
//
// A change is named after the window it is made in: the modal dialog on top when the document
// is marked modified (an editor's OK names the step after the editor's title). Where that is not
// enough, the code that runs the change says what it is for as long as it runs:
//
//     NomeModifica nome(QString("%1 - %2").arg(windowTitle(), "Default"));
//
// A name is given for the changes made while one window is on top (by default the modal dialog
// on top when it is given, or none: a button of the main view, a menu command); a dialog opened
// meanwhile names its own changes. A dialog may name every change made in it for as long as it
// lives (nominaModifiche).

#include <QPointer>
#include <QString>
#include <QWidget>

namespace talven {

class NomeModifica {
  public:
    explicit NomeModifica(QString nome);
    NomeModifica(QString nome, QWidget* finestra);
    ~NomeModifica();
    NomeModifica(const NomeModifica&) = delete;
    NomeModifica& operator=(const NomeModifica&) = delete;

    // The name of a change made now.
    static QString attuale();

  private:
    QString nome_;
    QPointer<QWidget> finestra_;
    NomeModifica* precedente_;
};

// Names the changes made while `finestra` is the modal dialog on top, for as long as it lives.
void nominaModifiche(QWidget* finestra, const QString& nome);

}  // namespace talven
