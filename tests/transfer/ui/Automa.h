#pragma once
// Answers the modal windows a GUI test's command brings up: message boxes are noted and closed,
// the other windows go to `gestore`, which returns true when it dealt with the window.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <vector>

#include "transfer/ui/Conversazione.h"

namespace talven::test {

struct Messaggio {
    QString titolo, testo;
    bool sopraProgresso = false;          // a progress window was on screen when the box came up
    QRect dove;                           // the box's frame
    QWidget* finestraGenitore = nullptr;  // the window the box belongs to
};

// Answers the modal windows that come up: message boxes are noted and closed, the others go to
// `gestore` (which returns true when it dealt with the window).
class Automa : public QObject {
  public:
    Automa() {
        connect(&timer_, &QTimer::timeout, this, [this] { passo(); });
        timer_.start(15);
    }
    std::function<bool(QWidget*)> gestore;
    std::vector<Messaggio> messaggi;
    bool haMessaggio(const QString& testo) const {
        for (auto& m : messaggi)
            if (m.testo == testo) return true;
        return false;
    }
    QString elenco() const {
        QString s;
        for (auto& m : messaggi)
            s +=
                m.titolo + ": " + m.testo + (m.sopraProgresso ? " (over the progress)" : "") + "\n";
        return s;
    }
    // Whether a progress window was ever seen on screen.
    bool progressoVisto = false;

  private:
    void passo() {
        FinestraProgresso* progresso = finestraProgressoAttiva();
        const bool progressoSuSchermo = progresso && progresso->isVisible();
        progressoVisto = progressoVisto || progressoSuSchermo;
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        if (auto* mb = qobject_cast<QMessageBox*>(w)) {
            QWidget* g = mb->parentWidget();
            messaggi.push_back({mb->windowTitle(), mb->text(), progressoSuSchermo,
                                mb->frameGeometry(), g ? g->window() : nullptr});
            mb->done(QMessageBox::Ok);
            return;
        }
        if (gestore) gestore(w);
    }
    QTimer timer_;
};

}  // namespace talven::test
