/*
 * Shows the language radio buttons and the two write preferences, loaded from the shared settings
 * and preference objects. OK copies the choices back into those objects in memory and reapplies
 * the Qt translations; nothing in this file writes either object to disk.
 */
#include "app/ui/CDialogSetupTalven.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Impostazioni.h"
#include "app/Preferenze.h"
#include "app/ui/Messaggi.h"
#include "app/ui/PulsantiDialogo.h"
#include "app/ui/TestiApp.h"
#include "app/ui/TraduzioniQt.h"

namespace talven {

CDialogSetupTalven::CDialogSetupTalven(QWidget* genitore) : QDialog(genitore) {
    setWindowTitle(testoUi(testi::kSetupTitolo, 505));
    auto* box = new QGroupBox(testoUi(testi::kSetupLingua, 508), this);
    italiano_ = new QRadioButton(testi::kItaliano, box);
    inglese_ = new QRadioButton(testi::kEnglish, box);
    italiano_->setObjectName("italiano");
    inglese_->setObjectName("english");
    auto* lb = new QVBoxLayout(box);
    lb->addWidget(italiano_);
    lb->addWidget(inglese_);
    // A damaged settings file may hold another value: then neither radio is checked.
    italiano_->setChecked(impostazioni().lingua == 0);
    inglese_->setChecked(impostazioni().lingua == 1);

    auto* invio = new QGroupBox(QString::fromUtf8(testi::kSetupInvio), this);
    anteprima_ = new QCheckBox(QString::fromUtf8(testi::kSetupAnteprima), invio);
    backup_ = new QCheckBox(QString::fromUtf8(testi::kSetupBackup), invio);
    anteprima_->setObjectName("anteprimaInvio");
    backup_->setObjectName("backupInvio");
    anteprima_->setChecked(preferenze().anteprimaInvio);
    backup_->setChecked(preferenze().backupInvio);
    auto* li = new QVBoxLayout(invio);
    li->addWidget(anteprima_);
    li->addWidget(backup_);

    auto* b = pulsantiOkCancel(this);
    auto* l = new QVBoxLayout(this);
    l->addWidget(box);
    l->addWidget(invio);
    l->addWidget(b);
}

void CDialogSetupTalven::accept() {
    // With neither radio checked, which happens for a stored value other than 0 or 1, the language
    // stays as it was.
    if (italiano_->isChecked()) impostazioni().lingua = 0;
    if (inglese_->isChecked()) impostazioni().lingua = 1;
    preferenze().anteprimaInvio = anteprima_->isChecked();
    preferenze().backupInvio = backup_->isChecked();
    // Called after the language is stored, so the translations follow the new choice.
    applicaTraduzioniQt();
    QDialog::accept();
}

}  // namespace talven
