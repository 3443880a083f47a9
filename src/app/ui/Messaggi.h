#pragma once
// Message boxes of the workstation, and the catalogue lookup as a QString for captions.

#include <QString>
#include <string>

#include "common/UserChannel.h"

class QWidget;

namespace talven {

// The caption for the current language: Italian text unchanged, or catalogue text `id`.
QString testoUi(const char* italiano, int id);
inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}
inline QString qs(const char* s) {
    return QString::fromUtf8(s);
}

// A modal message box with the program's title, text and icon, centred on `genitore`'s window
// (on the active window when `genitore` is null or hidden); the focus goes back where it was.
void mostraMessaggio(QWidget* genitore, const QString& titolo, const QString& testo, Icona icona);
// A Yes/No question, placed the same way; true for Yes.
bool chiediConferma(QWidget* genitore, const QString& titolo, const QString& testo);

// Gives the keyboard back to the window of `finestra` after a modal run: its top-level window is
// activated and, inside the main frame, the document window holding it becomes the active one.
void riattivaFinestra(QWidget* finestra);

// The core procedures' channel to the person, answered with message boxes.
class CanaleQt : public UserChannel {
  public:
    explicit CanaleQt(QWidget* genitore) : genitore_(genitore) {}
    void messaggio(const std::string& titolo, const std::string& testo, Icona icona) override;
    bool domanda(const std::string& titolo, const std::string& testo) override;

  private:
    QWidget* genitore_;
};

}  // namespace talven
