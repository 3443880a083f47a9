/*
 * A flat table model over RigaImpianto lines, replaced all at once by imposta with a model reset.
 * data answers UserRole with the row's id in any column. For kRuoloOrdine it gives the
 * milliseconds of the last-contact column and otherwise the same text as the display, so the proxy
 * sorts dates by time and other columns by text.
 */
#include "registro/ui/ModelloImpianti.h"

#include "registro/ui/TestiRegistroUi.h"

namespace talven {

void ModelloImpianti::imposta(std::vector<RigaImpianto> righe) {
    beginResetModel();
    righe_ = std::move(righe);
    endResetModel();
}

int ModelloImpianti::rowCount(const QModelIndex& g) const {
    return g.isValid() ? 0 : int(righe_.size());
}

int ModelloImpianti::columnCount(const QModelIndex& g) const {
    return g.isValid() ? 0 : NumeroColonne;
}

QVariant ModelloImpianti::data(const QModelIndex& i, int ruolo) const {
    if (!i.isValid() || size_t(i.row()) >= righe_.size()) return {};
    const RigaImpianto& r = righe_[size_t(i.row())];
    // The id is given in every column; FinestraImpianti reads it from column 0.
    if (ruolo == Qt::UserRole) return QVariant::fromValue<qlonglong>(r.id);
    if (ruolo == kRuoloOrdine && i.column() == UltimoContatto)
        return QVariant::fromValue<qlonglong>(r.ultimoContattoMs.value_or(0));
    if (ruolo != Qt::DisplayRole && ruolo != kRuoloOrdine) return {};
    switch (i.column()) {
        case Nome:
            return QString::fromStdString(r.nome);
        case Cliente:
            return QString::fromStdString(r.cliente);
        case Indirizzo:
            return QString::fromStdString(r.indirizzo);
        case Centrale:
            return QString::fromUtf8(testo(r.modello));
        case UltimoContatto:
            return r.ultimoContattoMs ? QString::fromStdString(testoDataOra(*r.ultimoContattoMs))
                                      : QString();
        case Esito:
            return r.ultimoEsito ? QString::fromUtf8(testo(*r.ultimoEsito)) : QString();
    }
    return {};
}

QVariant ModelloImpianti::headerData(int sezione, Qt::Orientation o, int ruolo) const {
    if (o != Qt::Horizontal || ruolo != Qt::DisplayRole || sezione < 0 || sezione >= NumeroColonne)
        return {};
    return QString::fromUtf8(testiRegistro::kColonne[sezione]);
}

}  // namespace talven
