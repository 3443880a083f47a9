#pragma once
// The history of one installation, newest first: when, what, how long, over which link, which
// sections, how it ended, the last message and the files it produced.

#include <QDialog>
#include <vector>

#include "registro/Impianto.h"

class QTableWidget;

namespace talven {

class CDialogStoriaImpianto : public QDialog {
    Q_OBJECT
  public:
    CDialogStoriaImpianto(QWidget* genitore, const std::string& nome,
                          const std::vector<Operazione>& storia);
    QTableWidget* tabella() const { return tabella_; }

  private:
    QTableWidget* tabella_;
};

}  // namespace talven
