#include "ui/screens/lab/ScenarioControls.h"

#include "domain/Numeric.h"
#include "domain/finance/ScenarioLab.h"
#include "domain/finance/Scenarios.h"
#include "ui/kit/ButtonText.h"
#include "ui/kit/FlowLayout.h"
#include "ui/kit/FormError.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

QLabel* roleText(const QString& text, const QString& role, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  setStyleRole(label, "brmRole", role);
  return label;
}

}  // namespace

ScenarioControls::ScenarioControls(QWidget* parent) : Card(parent) {
  setAccessibleName(u"Kịch bản đang xem"_s);
  body()->setSpacing(12);
  body()->addWidget(roleText(u"Kịch bản đang xem"_s, u"h2"_s, this));

  auto* group = new QWidget(this);
  group->setAccessibleName(u"Kịch bản có sẵn"_s);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->setContentsMargins(0, 0, 0, 0);
  groupLayout->setSpacing(6);
  groupLayout->addWidget(roleText(u"Kịch bản có sẵn"_s, u"fieldLabel"_s, group));
  auto* buttons = new FlowLayout(nullptr, 8);
  for (const ScenarioPreset& preset : scenarioPresets()) {
    auto* button = new QPushButton(literalButtonText(preset.name), group);
    button->setCheckable(true);
    button->setAutoDefault(false);
    button->setAccessibleName(preset.name);
    button->setCursor(Qt::PointingHandCursor);
    setStyleRole(button, "brmRole", u"choice"_s);
    const ScenarioChanges changes = preset.changes;
    connect(button, &QPushButton::clicked, this, [this, changes] {
      // The pressed state follows the set, not the click.
      showChanges(shown_);
      emit edited(changes);
    });
    buttons->addWidget(button);
    presets_.append(button);
  }
  groupLayout->addLayout(buttons);
  body()->addWidget(group);

  for (int i = 0; i < int(kLabScenarioKeys.size()); ++i) {
    const QString label = scenarioKeyLabLabel(kLabScenarioKeys[std::size_t(i)]);
    auto* head = new QHBoxLayout;
    head->addWidget(roleText(label, u"fieldLabel"_s, this), 1);
    auto* value = new QLabel(signedPercentText(0), this);
    setStyleRole(value, "brmRole", u"strong"_s);
    head->addWidget(value);
    body()->addLayout(head);
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(kSliderMin, kSliderMax);
    slider->setSingleStep(kSliderStep);
    slider->setPageStep(kSliderStep * 2);
    slider->setTickInterval(kSliderStep);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setAccessibleName(label);
    slider->setFocusPolicy(Qt::StrongFocus);
    connect(slider, &QSlider::valueChanged, this, [this, i](int v) { moveSlider(i, v); });
    body()->addWidget(slider);
    sliders_.append(slider);
    values_.append(value);
  }

  description_ = roleText(QString(), u"muted"_s, this);
  body()->addWidget(description_);
  auto* actions = new QHBoxLayout;
  save_ = new QPushButton(u"Lưu làm kịch bản tự chọn"_s, this);
  save_->setAutoDefault(false);
  connect(save_, &QPushButton::clicked, this, &ScenarioControls::saveRequested);
  actions->addWidget(save_);
  actions->addStretch(1);
  body()->addLayout(actions);
  saved_ = roleText(u"Đã lưu. Kịch bản này cũng hiện trong mục Tài chính."_s, u"success"_s, this);
  saved_->setVisible(false);
  body()->addWidget(saved_);
  error_ = new FormError(this);
  body()->addWidget(error_);
  showChanges({});
}

void ScenarioControls::moveSlider(int index, int value) {
  // Dragging may land between steps: settle on the nearest one, which comes back here.
  const int snapped = int(roundHalfUp(value / double(kSliderStep))) * kSliderStep;
  if (snapped != value) {
    sliders_[index]->setValue(snapped);
    return;
  }
  ScenarioChanges next = shown_;
  setScenarioChange(next, kLabScenarioKeys[std::size_t(index)],
                    value == 0 ? std::nullopt : std::optional<double>(value));
  if (next == shown_) return;
  emit edited(next);
}

void ScenarioControls::showChanges(const ScenarioChanges& changes) {
  shown_ = changes;
  const QList<ScenarioPreset>& presets = scenarioPresets();
  for (qsizetype i = 0; i < presets_.size(); ++i)
    presets_[i]->setChecked(sameChangeValues(presets.at(i).changes, changes));
  for (int i = 0; i < sliders_.size(); ++i) {
    const double value = scenarioChange(changes, kLabScenarioKeys[std::size_t(i)]).value_or(0);
    const QSignalBlocker quiet(sliders_[i]);
    sliders_[i]->setValue(int(roundHalfUp(value)));
    values_[i]->setText(signedPercentText(value));
  }
  description_->setText(u"Đang áp dụng: "_s + labScenarioDescription(changes));
}

void ScenarioControls::showSaved(bool saved) {
  saved_->setVisible(saved);
}

QPushButton* ScenarioControls::presetButton(const QString& id) const {
  const QList<ScenarioPreset>& presets = scenarioPresets();
  for (qsizetype i = 0; i < presets.size(); ++i) {
    if (presets.at(i).id == id) return presets_.at(i);
  }
  return nullptr;
}

QSlider* ScenarioControls::slider(ScenarioKey key) const {
  for (int i = 0; i < int(kLabScenarioKeys.size()); ++i) {
    if (kLabScenarioKeys[std::size_t(i)] == key) return sliders_.at(i);
  }
  return nullptr;
}

QString ScenarioControls::sliderValueText(ScenarioKey key) const {
  for (int i = 0; i < int(kLabScenarioKeys.size()); ++i) {
    if (kLabScenarioKeys[std::size_t(i)] == key) return values_.at(i)->text();
  }
  return {};
}

QString ScenarioControls::descriptionText() const {
  return description_->text();
}

}  // namespace brelmora
