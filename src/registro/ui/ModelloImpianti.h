#pragma once
// The lines of the "Impianti" table: name, customer, address, panel, last contact and its
// outcome, as the register's search gives them.

#include <QAbstractTableModel>
#include <vector>

#include "registro/Impianto.h"

namespace talven {

class ModelloImpianti : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Colonna { Nome, Cliente, Indirizzo, Centrale, UltimoContatto, Esito, NumeroColonne };
    // The installation's number in the register, under Qt::UserRole of every cell; the value to
    // sort by under kRuoloOrdine (the time of the last contact, not its text).
    static constexpr int kRuoloOrdine = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;
    void imposta(std::vector<RigaImpianto> righe);
    const RigaImpianto& riga(int r) const { return righe_[size_t(r)]; }

    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& i, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override;

  private:
    std::vector<RigaImpianto> righe_;
};

}  // namespace talven
