#pragma once
// A field that shows a value the person cannot change (a count, a note, a name set elsewhere): it
// looks read-only (the window's background, not an edit's), takes no Tab stop, and always shows
// its text from the start. A click still selects it, so the text can be copied.

#include <QLineEdit>

namespace talven {

class CampoSolaLettura : public QLineEdit {
    Q_OBJECT
  public:
    explicit CampoSolaLettura(QWidget* genitore = nullptr);
    // Shows `testo` from its first character.
    void mostra(const QString& testo);

  protected:
    void changeEvent(QEvent* evento) override;

  private:
    void applicaAspetto();
};

}  // namespace talven
