/*
 * Builds the installation dialog from an Impianto, shows only the connection fields of the chosen
 * carrier, and turns the widgets back into an Impianto plus the secrets that were typed. Combo
 * positions map to kModelli and kVettori by index, so the tables and the combos must keep the same
 * order. accept checks the data, the password length and any code to remember, and only then
 * closes. Callers then read impianto(), password(), codice() and percorsiDocumenti(). Anything
 * this dialog does not edit, such as the id and the recorded documents, comes from the copy taken
 * at construction.
 */
#include "registro/ui/CDialogImpianto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/MappaPorte.h"
#include "app/ui/Messaggi.h"
#include "app/ui/PulsantiDialogo.h"
#include "link/Frame.h"
#include "link/MessaggiCollegamento.h"
#include "registro/Registro.h"
#include "registro/ui/TestiRegistroUi.h"

namespace talven {

namespace {

namespace t = testiRegistro;

// Item i of the panel combo is kModelli[i], both when the combo is filled and in impianto().
constexpr ModelloImpianto kModelli[] = {ModelloImpianto::Korval, ModelloImpianto::KorvalLite,
                                        ModelloImpianto::Vestra};
// The same positional rule holds for the carrier combo, which aggiornaCampi and impianto() index
// into.
constexpr Vettore kVettori[] = {Vettore::Seriale, Vettore::ModemPstn, Vettore::ModemGsm,
                                Vettore::Rete, Vettore::Gprs};

// The object name lets callers find the widget, as the new-installation command does for
// "password".
QLineEdit* campo(const char* nome, const std::string& valore = {}) {
    auto* e = new QLineEdit(QString::fromStdString(valore));
    e->setObjectName(nome);
    return e;
}

// A spin box clamps to its range, so a stored port of 0 shows as 1 and is saved back as 1.
QSpinBox* porta(const char* nome, int valore) {
    auto* s = new QSpinBox;
    s->setObjectName(nome);
    s->setRange(1, 65535);
    s->setValue(valore);
    return s;
}

}  // namespace

CDialogImpianto::CDialogImpianto(QWidget* genitore, const Impianto& impianto, bool nuovo,
                                 bool passwordConservata)
    : QDialog(genitore), originale_(impianto) {
    setWindowTitle(nuovo ? QString(t::kTitoloNuovo)
                         : QString(t::kTitoloModifica).arg(QString::fromStdString(impianto.nome)));
    auto* l = new QVBoxLayout(this);

    auto* dati = new QFormLayout;
    nome_ = campo("nome", impianto.nome);
    cliente_ = campo("cliente", impianto.cliente);
    indirizzo_ = campo("indirizzo", impianto.indirizzo);
    note_ = new QPlainTextEdit(QString::fromStdString(impianto.note));
    note_->setObjectName("note");
    note_->setTabChangesFocus(true);
    note_->setFixedHeight(note_->fontMetrics().lineSpacing() * 4);
    centrale_ = new QComboBox;
    centrale_->setObjectName("centrale");
    for (ModelloImpianto m : kModelli) {
        centrale_->addItem(QString::fromUtf8(testo(m)));
        // If the stored model is not in kModelli, the first entry stays selected, and saving
        // writes that entry.
        if (m == impianto.modello) centrale_->setCurrentIndex(centrale_->count() - 1);
    }
    nome_->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    dati->addRow(t::kNome, nome_);
    dati->addRow(t::kCliente, cliente_);
    dati->addRow(t::kIndirizzo, indirizzo_);
    dati->addRow(t::kCentrale, centrale_);
    dati->addRow(t::kNote, note_);
    l->addLayout(dati);

    const CollegamentoImpianto& c = impianto.collegamento;
    auto* boxCollegamento = new QGroupBox(t::kCollegamento);
    formaCollegamento_ = new QFormLayout(boxCollegamento);
    vettore_ = new QComboBox;
    vettore_->setObjectName("vettore");
    for (Vettore v : kVettori) {
        vettore_->addItem(QString::fromUtf8(testo(v)));
        if (v == c.vettore) vettore_->setCurrentIndex(vettore_->count() - 1);
    }
    porta_ = new QComboBox;
    porta_->setObjectName("porta");
    // Item n-1 is COMn. A stored port outside 1..kUltimaPorta is clamped: 0 shows COM1, and
    // anything above the last shows the last port.
    for (int n = 1; n <= kUltimaPorta; ++n) porta_->addItem(QString("COM%1").arg(n));
    porta_->setCurrentIndex(std::clamp(int(c.portaSeriale), 1, kUltimaPorta) - 1);
    dispositivo_ = campo("dispositivo", c.dispositivo);
    dispositivo_->setPlaceholderText(t::kSuggerimentoDispositivo);
    telefono_ = campo("telefono", c.numeroModem);
    host_ = campo("host", c.host);
    host_->setMaxLength(100);
    portaTcp_ = porta("portaTcp", c.portaRete);
    portaGprs_ = porta("portaGprs", c.portaGprs);
    // The password field always opens empty, so the stored secret is never shown. With
    // passwordConservata, the placeholder tells that leaving it empty keeps the stored one.
    password_ = campo("password");
    password_->setEchoMode(QLineEdit::Password);
    // The field takes six characters at most, and accept refuses any other non-zero length.
    password_->setMaxLength(6);
    if (passwordConservata) password_->setPlaceholderText(t::kSuggerimentoPassword);
    ricordaCodice_ = new QCheckBox(t::kRicordaCodice);
    ricordaCodice_->setObjectName("ricordaCodice");
    ricordaCodice_->setChecked(c.ricordaCodice);
    // The code field also opens empty; codice() returns it only while the box is ticked.
    codice_ = campo("codice");
    codice_->setEchoMode(QLineEdit::Password);
    codice_->setMaxLength(8);
    formaCollegamento_->addRow(t::kVettore, vettore_);
    formaCollegamento_->addRow(t::kPortaSeriale, porta_);
    formaCollegamento_->addRow(t::kDispositivo, dispositivo_);
    formaCollegamento_->addRow(t::kTelefono, telefono_);
    formaCollegamento_->addRow(t::kHost, host_);
    formaCollegamento_->addRow(t::kPortaTcp, portaTcp_);
    formaCollegamento_->addRow(t::kPortaGprs, portaGprs_);
    formaCollegamento_->addRow(t::kPassword, password_);
    formaCollegamento_->addRow(ricordaCodice_);
    formaCollegamento_->addRow(t::kCodice, codice_);
    l->addWidget(boxCollegamento);

    auto* boxDocumenti = new QGroupBox(t::kDocumenti);
    auto* ld = new QHBoxLayout(boxDocumenti);
    documenti_ = new QListWidget;
    documenti_->setObjectName("documenti");
    documenti_->setFixedHeight(documenti_->fontMetrics().lineSpacing() * 4);
    for (const auto& d : impianto.documenti)
        documenti_->addItem(QString::fromStdString(d.percorso));
    auto* pulsantiDocumenti = new QVBoxLayout;
    auto* aggiungi = new QPushButton(t::kAggiungiDocumento);
    auto* togli = new QPushButton(t::kTogliDocumento);
    aggiungi->setObjectName("aggiungiDocumento");
    togli->setObjectName("togliDocumento");
    pulsantiDocumenti->addWidget(aggiungi);
    pulsantiDocumenti->addWidget(togli);
    pulsantiDocumenti->addStretch();
    ld->addWidget(documenti_);
    ld->addLayout(pulsantiDocumenti);
    l->addWidget(boxDocumenti);
    connect(aggiungi, &QPushButton::clicked, this, &CDialogImpianto::aggiungiDocumento);
    // Deleting the item takes it out of the list. With no current item the pointer is null and the
    // delete does nothing.
    connect(togli, &QPushButton::clicked, this, [this] { delete documenti_->currentItem(); });

    l->addWidget(pulsantiOkCancel(this));
    // These are connected after the combos were filled, so the explicit call below is what sets
    // the rows for the initial carrier.
    connect(vettore_, &QComboBox::currentIndexChanged, this, &CDialogImpianto::aggiornaCampi);
    connect(ricordaCodice_, &QCheckBox::toggled, this, &CDialogImpianto::aggiornaCampi);
    aggiornaCampi();
}

void CDialogImpianto::aggiornaCampi() {
    const Vettore v = kVettori[vettore_->currentIndex()];
    // Serial, PSTN modem and GSM modem all use the port and device rows, and only the two modems
    // show the phone number. Network shows host and TCP port, and GPRS only its own port. Both
    // network and GPRS show the password.
    const bool seriale = v == Vettore::Seriale || v == Vettore::ModemPstn || v == Vettore::ModemGsm;
    const bool modem = v == Vettore::ModemPstn || v == Vettore::ModemGsm;
    formaCollegamento_->setRowVisible(porta_, seriale);
    formaCollegamento_->setRowVisible(dispositivo_, seriale);
    formaCollegamento_->setRowVisible(telefono_, modem);
    formaCollegamento_->setRowVisible(host_, v == Vettore::Rete);
    formaCollegamento_->setRowVisible(portaTcp_, v == Vettore::Rete);
    formaCollegamento_->setRowVisible(portaGprs_, v == Vettore::Gprs);
    formaCollegamento_->setRowVisible(password_, v == Vettore::Rete || v == Vettore::Gprs);
    // The code field is disabled rather than hidden, so its row stays in place when the box is
    // unticked.
    codice_->setEnabled(ricordaCodice_->isChecked());
}

void CDialogImpianto::aggiungiDocumento() {
    const QString percorso =
        QFileDialog::getOpenFileName(this, t::kAggiungiDocumento, QString(), t::kFiltroDocumenti);
    if (!percorso.isEmpty() && documenti_->findItems(percorso, Qt::MatchExactly).isEmpty())
        documenti_->addItem(percorso);
}

Impianto CDialogImpianto::impianto() const {
    // Starting from the original keeps the id, the recorded documents and every field this dialog
    // does not edit. Paths typed here come back separately through percorsiDocumenti.
    Impianto i = originale_;
    // The single-line fields are trimmed; the notes are kept exactly as typed.
    i.nome = nome_->text().trimmed().toStdString();
    i.cliente = cliente_->text().trimmed().toStdString();
    i.indirizzo = indirizzo_->text().trimmed().toStdString();
    i.note = note_->toPlainText().toStdString();
    i.modello = kModelli[centrale_->currentIndex()];
    CollegamentoImpianto& c = i.collegamento;
    c.vettore = kVettori[vettore_->currentIndex()];
    // Index 0 is COM1, so the stored port is the index plus one.
    c.portaSeriale = uint8_t(porta_->currentIndex() + 1);
    c.dispositivo = dispositivo_->text().trimmed().toStdString();
    c.numeroModem = telefono_->text().trimmed().toStdString();
    c.host = host_->text().trimmed().toStdString();
    c.portaRete = uint16_t(portaTcp_->value());
    c.portaGprs = uint16_t(portaGprs_->value());
    c.ricordaCodice = ricordaCodice_->isChecked();
    return i;
}

std::optional<std::string> CDialogImpianto::password() const {
    if (password_->text().isEmpty()) return std::nullopt;
    return password_->text().toStdString();
}

std::optional<std::string> CDialogImpianto::codice() const {
    // An unticked box or an empty field gives nullopt, so nothing new is stored for the code.
    if (!ricordaCodice_->isChecked() || codice_->text().isEmpty()) return std::nullopt;
    return codice_->text().toStdString();
}

std::vector<std::string> CDialogImpianto::percorsiDocumenti() const {
    std::vector<std::string> v;
    for (int i = 0; i < documenti_->count(); ++i)
        v.push_back(documenti_->item(i)->text().toStdString());
    return v;
}

void CDialogImpianto::accept() {
    // Each failed check shows the message, moves focus to the field and returns without closing,
    // so everything typed stays in the dialog.
    auto rifiuta = [this](QWidget* campo, const QString& testo) {
        mostraMessaggio(this, windowTitle(), testo, Icona::Avviso);
        campo->setFocus();
    };
    if (auto e = verificaImpianto(impianto()); !e.empty()) {
        // Focus goes to the name when it is empty, otherwise to the carrier combo.
        QWidget* dove = impianto().nome.empty() ? static_cast<QWidget*>(nome_) : vettore_;
        return rifiuta(dove, QString::fromStdString(e));
    }
    // An empty password means keep the current one. Anything else must be exactly six characters:
    // "abc" is refused.
    if (!password_->text().isEmpty() && password_->text().size() != 6)
        return rifiuta(password_, t::kPasswordSeiCaratteri);
    // A code to remember is checked as a login would check it; an empty field keeps the one
    // already remembered.
    const bool giaRicordato = originale_.collegamento.ricordaCodice;
    // The code is checked when the box is ticked and either something was typed or no code was
    // remembered before. An empty field with a code already remembered passes without a check.
    if (ricordaCodice_->isChecked() && (!codice_->text().isEmpty() || !giaRicordato) &&
        !codificaCodiceUtente(codice_->text().toStdString()))
        return rifiuta(codice_, msg::kCodiceNonValidoDigitato);
    QDialog::accept();
}

}  // namespace talven
