#pragma once
// Drives modal dialogs from a test: each step runs on the next modal window that appears, so a
// test scripts a whole conversation (dialog, message box, nested dialog) before starting it.

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>

namespace talven::test {

class Copione : public QObject {
  public:
    using Passo = std::function<void(QWidget*)>;

    Copione() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == ultimo_ || passi_.empty()) return;
            ultimo_ = w;
            Passo p = std::move(passi_.front());
            passi_.pop_front();
            p(w);
        });
        timer_.start(5);
    }
    Copione& poi(Passo p) {
        passi_.push_back(std::move(p));
        return *this;
    }
    bool finito() const { return passi_.empty(); }

    // Steps used everywhere.
    static void clicca(QAbstractButton* b) {
        QTimer::singleShot(0, b, [b] { b->click(); });
    }
    static void ok(QWidget* w) {
        auto* box = w->findChild<QDialogButtonBox*>();
        if (box)
            clicca(box->button(QDialogButtonBox::Ok));
        else if (auto* m = qobject_cast<QMessageBox*>(w))
            clicca(m->button(QMessageBox::Ok));
    }
    static void annulla(QWidget* w) {
        auto* box = w->findChild<QDialogButtonBox*>();
        clicca(box->button(QDialogButtonBox::Cancel));
    }
    static void scrivi(QWidget* w, const char* nome, const QString& testo) {
        w->findChild<QLineEdit*>(nome)->setText(testo);
    }
    // Records a message box's title and text, then closes it.
    static Passo messaggio(QString* titolo, QString* testo) {
        return [titolo, testo](QWidget* w) {
            auto* m = qobject_cast<QMessageBox*>(w);
            if (titolo) *titolo = w->windowTitle();
            if (testo) *testo = m ? m->text() : QString();
            if (m) clicca(m->buttons().front());
        };
    }

  private:
    QTimer timer_;
    QPointer<QWidget> ultimo_;
    std::deque<Passo> passi_;
};

}  // namespace talven::test
