#pragma once
// An edit box for an integer in a range, checked the way every form of the program checks its
// numbers: a value outside the range, or no number at all, shows "Immettere un valore integer
// compreso tra %1 e %2." and puts the focus back on the edit.

#include <QLineEdit>
#include <cstdint>

namespace talven {

class CampoIntero : public QLineEdit {
    Q_OBJECT
  public:
    CampoIntero(int64_t minimo, int64_t massimo, QWidget* genitore = nullptr);

    void impostaValore(int64_t valore);
    // The value when it is an integer within the range.
    bool valore(int64_t& valore) const;
    // Like valore(), and on failure shows the range message and keeps the focus here.
    bool verifica(int64_t& valore);

    int64_t minimo() const { return minimo_; }
    int64_t massimo() const { return massimo_; }

  private:
    int64_t minimo_;
    int64_t massimo_;
};

}  // namespace talven
