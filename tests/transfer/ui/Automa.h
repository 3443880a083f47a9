#pragma once
// Answers the modal windows a GUI test's command brings up: message boxes are noted and closed,
// the other windows go to `gestore`, which returns true when it dealt with the window.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <vector>

namespace talven::test {

struct Messaggio {
    QString titolo, testo;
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
        for (auto& m : messaggi) s += m.titolo + ": " + m.testo + "\n";
        return s;
    }

  private:
    void passo() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        if (auto* mb = qobject_cast<QMessageBox*>(w)) {
            messaggi.push_back({mb->windowTitle(), mb->text()});
            mb->done(QMessageBox::Ok);
            return;
        }
        if (gestore) gestore(w);
    }
    QTimer timer_;
};

}  // namespace talven::test
