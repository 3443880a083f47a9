#pragma once
// A vertical temperature slider of the thermostat program: 31 positions, 0 at the top (28 °C)
// down to 30 at the bottom (13 °C), drawn as a scale with a tick at each half degree, a longer
// one at each whole degree, and a handle. It takes the focus by Tab or a click and is moved by
// the keyboard (Up/Down a half degree, Page Up/Page Down two degrees, Home 28 °C, End 13 °C),
// the mouse (click or drag on the scale) or the wheel.

#include <QWidget>

namespace talven::editors {

class CursoreTemperatura : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kMassimo = 30;

    explicit CursoreTemperatura(QWidget* genitore = nullptr);

    int posizione() const { return posizione_; }
    // Moves the handle without telling (loading a day).
    void impostaPosizione(int posizione);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // The person moved the handle.
    void posizioneCambiata(int posizione);

  protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

  private:
    void sposta(int posizione);
    int posizioneDa(double y) const;
    double yDi(int posizione) const;
    QRectF maniglia() const;

    int posizione_ = 0;
};

}  // namespace talven::editors
