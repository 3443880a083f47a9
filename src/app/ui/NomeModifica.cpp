#include "app/ui/NomeModifica.h"

#include <QApplication>
#include <memory>

#include "model/StoriaModifiche.h"

namespace talven {

namespace {

NomeModifica* gInCima = nullptr;

// A name that lives as long as its window.
class NomeFinestra : public QObject {
  public:
    NomeFinestra(QWidget* finestra, const QString& nome)
        : QObject(finestra), nome_(std::make_unique<NomeModifica>(nome, finestra)) {}

  private:
    std::unique_ptr<NomeModifica> nome_;
};

}  // namespace

NomeModifica::NomeModifica(QString nome)
    : NomeModifica(std::move(nome), QApplication::activeModalWidget()) {}

NomeModifica::NomeModifica(QString nome, QWidget* finestra)
    : nome_(std::move(nome)), finestra_(finestra), precedente_(gInCima) {
    gInCima = this;
}

NomeModifica::~NomeModifica() {
    // Names tied to windows may end in any order.
    for (NomeModifica** n = &gInCima; *n; n = &(*n)->precedente_) {
        if (*n == this) {
            *n = precedente_;
            break;
        }
    }
}

QString NomeModifica::attuale() {
    QWidget* modale = QApplication::activeModalWidget();
    // The innermost name given for the window on top (or for no window).
    for (const NomeModifica* n = gInCima; n; n = n->precedente_)
        if (n->finestra_.data() == modale && !n->nome_.isEmpty()) return n->nome_;
    if (modale && !modale->windowTitle().isEmpty()) return modale->windowTitle();
    return QString::fromUtf8(StoriaModifiche::kSenzaNome);
}

void nominaModifiche(QWidget* finestra, const QString& nome) {
    new NomeFinestra(finestra, nome);
}

}  // namespace talven
