#pragma once
// "Setup Talven": the interface language. OK stores the choice in the settings; dialogs opened
// afterwards use it, windows already open keep their texts.

#include <QDialog>

class QRadioButton;

namespace talven {

class CDialogSetupTalven : public QDialog {
    Q_OBJECT
  public:
    explicit CDialogSetupTalven(QWidget* genitore = nullptr);
    void accept() override;

  private:
    QRadioButton* italiano_;
    QRadioButton* inglese_;
};

}  // namespace talven
