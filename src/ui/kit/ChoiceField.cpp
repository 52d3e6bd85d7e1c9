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
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(themeColor(isEnabled() ? colors::kText : colors::kMuted), 1.6, Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    const QPointF c(width() - 16, height() / 2.0 + 1);
    QPainterPath chevron;
    chevron.moveTo(c + QPointF(-4.5, -2.5));
    chevron.lineTo(c + QPointF(0, 2));
    chevron.lineTo(c + QPointF(4.5, -2.5));
    p.drawPath(chevron);
  }
};

}  // namespace

ChoiceField::ChoiceField(const QString& label, QList<Option> options, const QString& placeholder,
                         FieldDisplay display, QWidget* parent)
    : FieldFrame(label, QString(), QString(), display, parent), placeholder_(placeholder) {
  box_ = new ChoiceBox(this);
  setStyleRole(box_, "brmRole", u"choice"_s);
  box_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box_->setMinimumContentsLength(8);
  setEditor(box_);
  setFocusProxy(box_);
  setOptions(std::move(options));
  connect(box_, &QComboBox::activated, this, [this] { emit chosen(code()); });
}

void ChoiceField::setOptions(QList<Option> options) {
  const QString kept = code();
  options_ = std::move(options);
  const QSignalBlocker block(box_);
  box_->clear();
  if (!placeholder_.isEmpty()) box_->addItem(placeholder_, QString());
  for (const auto& [code, label] : std::as_const(options_))
    box_->addItem(label, code);
  setCode(kept);
}

QString ChoiceField::code() const {
  return box_->currentData().toString();
}

void ChoiceField::setCode(const QString& code) {
  const QSignalBlocker block(box_);
  const int index = code.isEmpty() ? -1 : box_->findData(code);
  box_->setCurrentIndex(index >= 0 ? index : (placeholder_.isEmpty() ? -1 : 0));
}

}  // namespace brelmora
