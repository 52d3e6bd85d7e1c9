#pragma once

#include "domain/finance/Scenarios.h"
#include "ui/kit/Card.h"

#include <QList>

class QLabel;
class QPushButton;
class QSlider;

namespace brelmora {

class FormError;

// Card "Kịch bản đang xem": the preset buttons, one slider per lab factor, the description of
// the set and its save button. It shows a change set; what the person does comes out as
// `edited` (a new set) and `saveRequested`.
class ScenarioControls : public Card {
  Q_OBJECT

 public:
  explicit ScenarioControls(QWidget* parent = nullptr);

  // Presses the preset equal to the set, moves the sliders and writes the description.
  void showChanges(const ScenarioChanges& changes);
  void showSaved(bool saved);
  FormError* saveError() const { return error_; }

  QPushButton* presetButton(const QString& id) const;
  QSlider* slider(ScenarioKey key) const;
  QString sliderValueText(ScenarioKey key) const;
  QString descriptionText() const;
  QPushButton* saveButton() const { return save_; }
  QLabel* savedMessage() const { return saved_; }

  // Sliders move in these steps between these ends.
  static constexpr int kSliderMin = -50;
  static constexpr int kSliderMax = 50;
  static constexpr int kSliderStep = 5;

 signals:
  void edited(const ScenarioChanges& changes);
  void saveRequested();

 private:
  void moveSlider(int index, int value);

  ScenarioChanges shown_;
  QList<QPushButton*> presets_;
  QList<QSlider*> sliders_;
  QList<QLabel*> values_;
  QLabel* description_ = nullptr;
  QPushButton* save_ = nullptr;
  QLabel* saved_ = nullptr;
  FormError* error_ = nullptr;
};

}  // namespace brelmora
