#include "ui/kit/ChoiceField.h"

#include "ui/kit/Theme.h"

#include <QComboBox>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace brelmora {

namespace {

// A combo box that draws its own chevron, so the rounded entry style needs no image files.
class ChoiceBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QComboBox::paintEvent(event);
    paintChoiceChevron(this);
  }
};

}  // namespace

void paintChoiceChevron(QWidget* entry) {
  QPainter p(entry);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(themeColor(entry->isEnabled() ? colors::kText : colors::kMuted), 1.6, Qt::SolidLine,
                Qt::RoundCap, Qt::RoundJoin));
  const QPointF c(entry->width() - 16, entry->height() / 2.0 + 1);
  QPainterPath chevron;
  chevron.moveTo(c + QPointF(-4.5, -2.5));
  chevron.lineTo(c + QPointF(0, 2));
  chevron.lineTo(c + QPointF(4.5, -2.5));
  p.drawPath(chevron);
}

QComboBox* newChoiceBox(QWidget* parent) {
  auto* combo = new ChoiceBox(parent);
  setStyleRole(combo, "brmRole", u"choice"_s);
  useInputColors(combo);
  return combo;
}

QList<ChoiceOption> choicesFrom(const CodeList& codes) {
  QList<ChoiceOption> out;
  for (const CodeEntry& entry : codes.entries())
    out.append({entry.code, entry.label});
  return out;
}

ChoiceField::ChoiceField(ChoiceFieldOptions options, QWidget* parent)
    : FieldFrame(options.label, QString(), options.hint, options.display, parent),
      options_(std::move(options)) {
  combo_ = newChoiceBox(this);
  combo_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  combo_->setMaximumWidth(420);
  setChoices(options_.choices);
  setEditor(combo_);
  setFocusProxy(combo_);
  connect(combo_, &QComboBox::activated, this, [this] { emit chosen(code()); });
}

std::optional<QString> ChoiceField::code() const {
  const QString value = combo_->currentData().toString();
  if (value.isEmpty()) return std::nullopt;
  return value;
}

void ChoiceField::setCode(const std::optional<QString>& code) {
  const int at = code ? combo_->findData(*code) : -1;
  combo_->setCurrentIndex(at >= 0 ? at : 0);
}

void ChoiceField::setChoices(QList<ChoiceOption> choices) {
  const std::optional<QString> kept = code();
  options_.choices = std::move(choices);
  const QSignalBlocker block(combo_);
  combo_->clear();
  if (options_.emptyOption) combo_->addItem(*options_.emptyOption, QString());
  for (const ChoiceOption& choice : std::as_const(options_.choices))
    combo_->addItem(choice.label, choice.code);
  setCode(kept);
}

}  // namespace brelmora
