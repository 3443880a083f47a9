/*
 * Builds the send preview from an AnteprimaInvio. The constructor creates the header, the tree,
 * the note and three buttons, then calls riempi once to fill them from the comparison and the list
 * of unread steps. Field differences are grouped under one tree node per section, followed by one
 * node for the undeclared bytes; each group title gets its child count appended. Saving runs
 * through chiediESalva, which asks for a path, and salvaLettura, which writes the read document
 * and adds a line to the note. The dialog keeps a reference to the preview, so the preview must
 * outlive it.
 */
#include "transfer/ui/CDialogAnteprimaInvio.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "app/ui/Messaggi.h"
#include "editors/Sezioni.h"
#include "model/FileKv.h"
#include "text/Lingua.h"
#include "transfer/TestiAnteprima.h"
#include "transfer/ui/TestiTrasferimentoUi.h"

namespace talven {

namespace {

// "1 valore", "3 valori".
QString quanti(size_t n, const char* uno, const char* molti) {
    // The count comes first, then the singular word when n is 1 and the plural otherwise: 3 gives
    // "3 valori".
    return QString("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? uno : molti));
}

// The section's title as its editor shows it, with its command-line name.
QString titoloSezione(const std::string& nome) {
    // Looks the name up in the editors' section table; idTitolo > 0 takes the title from the
    // language texts. A name not in the table is shown bare.
    for (const editors::Sezione& s : editors::sezioni())
        if (s.nome == nome)
            return qs(s.idTitolo > 0 ? testoLingua(s.titolo, s.idTitolo) : s.titolo) + " (" +
                   qs(nome) + ")";
    return qs(nome);
}

QString esadecimale(const std::vector<uint8_t>& b) {
    QString r;
    // Each byte becomes two hex digits separated by spaces and upper-cased at the end: {0x0a,
    // 0xff} gives "0A FF", and an empty vector gives an empty string.
    for (uint8_t x : b) r += (r.isEmpty() ? "" : " ") + QString("%1").arg(x, 2, 16, QChar('0'));
    return r.toUpper();
}

}  // namespace

CDialogAnteprimaInvio::CDialogAnteprimaInvio(QWidget* genitore, const AnteprimaInvio& anteprima,
                                             const QString& cartellaLettura,
                                             const QString& nomeLettura)
    : QDialog(genitore),
      anteprima_(anteprima),
      cartellaLettura_(cartellaLettura),
      nomeLettura_(nomeLettura) {
    setWindowTitle(QString::fromUtf8(msg::kTitoloAnteprima));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    intestazione_ = new QLabel(this);
    intestazione_->setWordWrap(true);
    elenco_ = new QTreeWidget(this);
    // The columns are item, field caption, the panel's value and the document's value, matching
    // the row order riempi uses.
    elenco_->setColumnCount(4);
    elenco_->setHeaderLabels(
        {QString::fromUtf8(testi::kColonnaVoce), QString::fromUtf8(testi::kColonnaCampo),
         QString::fromUtf8(testi::kColonnaCentrale), QString::fromUtf8(testi::kColonnaDocumento)});
    elenco_->setRootIsDecorated(true);
    elenco_->setUniformRowHeights(true);
    elenco_->setAlternatingRowColors(true);
    nota_ = new QLabel(this);
    nota_->setWordWrap(true);
    // Lets the note's text, such as a saved path, be selected with the mouse.
    nota_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    invia_ = new QPushButton(QString::fromUtf8(testi::kInvia), this);
    salva_ = new QPushButton(QString::fromUtf8(testi::kSalvaLettura), this);
    annulla_ = new QPushButton(QString::fromUtf8(testi::kAnnulla), this);
    // Enter must not write by chance: the safe answer is the default one.
    invia_->setAutoDefault(false);
    salva_->setAutoDefault(false);
    annulla_->setDefault(true);
    connect(invia_, &QPushButton::clicked, this, &QDialog::accept);
    connect(annulla_, &QPushButton::clicked, this, &QDialog::reject);
    // Saving does not close the dialog, so the user can still send or cancel afterwards.
    connect(salva_, &QPushButton::clicked, this, [this] { chiediESalva(); });
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(salva_);
    pulsanti->addStretch();
    pulsanti->addWidget(invia_);
    pulsanti->addWidget(annulla_);

    auto* l = new QVBoxLayout(this);
    l->addWidget(intestazione_);
    l->addWidget(elenco_, 1);
    l->addWidget(nota_);
    l->addLayout(pulsanti);
    // riempi must run before the sizing below, because it hides the list when nothing differs.
    riempi();
    // A list wants room; a sentence alone does not.
    if (elenco_->isHidden()) {
        intestazione_->setMinimumWidth(480);
        adjustSize();
    } else {
        resize(860, 520);
    }
}

void CDialogAnteprimaInvio::riempi() {
    const editors::Confronto& c = anteprima_.differenze;
    // Differences come section by section, in the order of the sections.
    QTreeWidgetItem* gruppo = nullptr;
    std::string sezioneCorrente;
    size_t sezioni = 0;
    // Appends the finished group's child count to its title, e.g. "... - 3". It runs when the
    // section changes and once more after the loop.
    auto chiudiGruppo = [&] {
        if (gruppo)
            gruppo->setText(0, gruppo->text(0) + QString(" - %1").arg(gruppo->childCount()));
    };
    for (const editors::Differenza& d : c.campi) {
        // A new group starts whenever the section name changes, which relies on differences
        // arriving grouped by section; a section that came back later would get a second group and
        // be counted twice.
        if (!gruppo || d.sezione != sezioneCorrente) {
            chiudiGruppo();
            sezioneCorrente = d.sezione;
            gruppo = new QTreeWidgetItem(elenco_, {titoloSezione(d.sezione)});
            gruppo->setFirstColumnSpanned(true);
            ++sezioni;
        }
        auto* riga = new QTreeWidgetItem(gruppo, {qs(d.voce), qs(d.didascalia), qs(d.a), qs(d.b)});
        // The caption column's tooltip shows the field's internal name.
        riga->setToolTip(1, qs(d.campo));
    }
    chiudiGruppo();
    if (!c.byte.empty()) {
        gruppo = new QTreeWidgetItem(elenco_, {QString::fromUtf8(testi::kByteNonDichiarati) +
                                               QString(" - %1").arg(c.byte.size())});
        gruppo->setFirstColumnSpanned(true);
        for (const editors::DifferenzaByte& d : c.byte) {
            const QString dove =
                d.a.size() == 1 ? QString::number(d.inizio)
                                : QString("%1-%2").arg(d.inizio).arg(d.inizio + d.a.size() - 1);
            new QTreeWidgetItem(gruppo, {qs(d.blocco), QString::fromUtf8(testi::kByte) + " " + dove,
                                         esadecimale(d.a), esadecimale(d.b)});
        }
    }
    elenco_->expandAll();
    // Columns are sized after expandAll, so the child rows' widths count.
    for (int k = 0; k < 4; ++k) elenco_->resizeColumnToContents(k);

    const size_t valori = c.campi.size() + c.byte.size();
    if (valori == 0) {
        intestazione_->setText(QString::fromUtf8(testi::kNessunaDifferenza));
        elenco_->hide();
    } else {
        // The undeclared-bytes group counts as one more section in the header.
        if (!c.byte.empty()) ++sezioni;
        intestazione_->setText(QString::fromUtf8(testi::kValori)
                                   .arg(quanti(valori, testi::kValore, testi::kValoriPlurale),
                                        quanti(sezioni, testi::kSezione, testi::kSezioni)));
    }
    QString nota;
    if (!anteprima_.nonLetti.empty()) {
        QString nomi;
        for (const Passo& p : anteprima_.nonLetti)
            nomi += (nomi.isEmpty() ? "" : ", ") +
                    qs(descriviPasso(p, anteprima_.tipoCentrale == kCentraleVestra));
        nota = QString::fromUtf8(testi::kNonLette).arg(nomi);
    }
    nota_->setText(nota);
    // The note stays hidden while it has no text.
    nota_->setVisible(!nota.isEmpty());
}

bool CDialogAnteprimaInvio::salvaLettura(const QString& percorso) {
    CanaleQt canale(this);
    // On failure, salvaDocumento reports through the Qt channel and the note is left unchanged.
    if (!salvaDocumento(percorso.toStdString(), *anteprima_.letto, canale)) return false;
    const QString testo = QString::fromUtf8(testi::kLetturaSalvata).arg(percorso);
    // The saved path is added below any existing note, such as the unread steps, instead of
    // replacing it.
    nota_->setText(nota_->text().isEmpty() ? testo : nota_->text() + "\n" + testo);
    nota_->show();
    return true;
}

void CDialogAnteprimaInvio::chiediESalva() {
    const QString proposta = QDir(cartellaLettura_).filePath(nomeLettura_);
    const QString percorso = QFileDialog::getSaveFileName(
        this, QString::fromUtf8(testi::kSalvaLettura), proposta, "Talven (*.kv)");
    // An empty path means the file dialog was cancelled.
    if (percorso.isEmpty()) return;
    // ".kv" is added when missing: "prova" becomes "prova.kv". The check is case-sensitive, so
    // "PROVA.KV" becomes "PROVA.KV.kv".
    salvaLettura(percorso.endsWith(".kv") ? percorso : percorso + ".kv");
}

}  // namespace talven
