#pragma once
// A chooser of one number in a range, under a title and a label: the Volan channel of the events
// selection, and the user and expansion choosers of the editors. It opens showing the value it
// was given; OK checks the range ("Immettere un valore integer compreso tra %1 e %2.").

#include <QDialog>
#include <QString>
#include <cstdint>

namespace talven {

class CampoIntero;

class CDialogSceltaNumero : public QDialog {
    Q_OBJECT
  public:
    CDialogSceltaNumero(const QString& titolo, const QString& etichetta, int64_t minimo,
                        int64_t massimo, int64_t valore, QWidget* genitore = nullptr);
    int64_t valore() const { return valore_; }
    CampoIntero* campo() const { return campo_; }
    void accept() override;

  private:
    CampoIntero* campo_;
    int64_t valore_;
};

}  // namespace talven
