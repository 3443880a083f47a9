#pragma once
// The channel through which a dialog's model talks to the person: message boxes over the
// dialog's window, which is set once the dialog exists.

#include <QPointer>
#include <QWidget>

#include "common/UserChannel.h"

namespace talven::editors {

class CanaleFinestra : public UserChannel {
  public:
    explicit CanaleFinestra(QWidget* finestra = nullptr) : finestra_(finestra) {}
    void impostaFinestra(QWidget* finestra) { finestra_ = finestra; }
    void messaggio(const std::string& titolo, const std::string& testo, Icona icona) override;
    bool domanda(const std::string& titolo, const std::string& testo) override;

  private:
    QPointer<QWidget> finestra_;
};

}  // namespace talven::editors
