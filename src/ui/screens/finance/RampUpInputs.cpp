#include "ui/screens/finance/RampUpInputs.h"

#include "domain/finance/FinancePageText.h"
#include "domain/format/Display.h"
#include "ui/kit/Theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

RampUpInputs::RampUpInputs(const FinanceServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
  setAccessibleName(u"Mức bán những tháng đầu"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  auto* text = new QLabel(
      u"Tháng đầu thường bán ít hơn mức ổn định. Nhập tỷ lệ so với mức ổn định cho từng tháng "
      u"đầu (để trống = không tính giai đoạn này)."_s,
      this);
  text->setWordWrap(true);
  layout->addWidget(text);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(2);
  // Three a row keeps the inputs readable in a narrow column.
  constexpr int kPerRow = 3;
  for (int k = 1; k <= kMonths; ++k) {
    const QString label = u"Tháng "_s + QString::number(k) + u" (%)"_s;
    auto* name = new QLabel(label, this);
    setStyleRole(name, "brmRole", u"fieldLabel"_s);
    auto* edit = new QLineEdit(this);
    edit->setAccessibleName(label);
    edit->setMaximumWidth(120);
    name->setBuddy(edit);
    const int row = ((k - 1) / kPerRow) * 2;
    const int column = (k - 1) % kPerRow;
    grid->addWidget(name, row, column);
    grid->addWidget(edit, row + 1, column, Qt::AlignLeft);
    connect(edit, &QLineEdit::editingFinished, this, [this, k] { leave(k); });
    inputs_.append(edit);
    shown_.append(QString());
  }
  for (int c = 0; c < kPerRow; ++c)
    grid->setColumnStretch(c, 1);
  layout->addLayout(grid);

  trial_ = new QPushButton(rampUpTrialText(rampUpTrial()), this);
  trial_->setAutoDefault(false);
  setStyleRole(trial_, "brmRole", u"secondary"_s);
  connect(trial_, &QPushButton::clicked, this,
          [this] { services_.save(setRampUp(rampUpTrial())); });
  layout->addWidget(trial_, 0, Qt::AlignLeft);
}

void RampUpInputs::showPercents(const QList<double>& percents) {
  percents_ = percents;
  for (int i = 0; i < kMonths; ++i) {
    const QString text = i < percents.size() ? numberFieldText(percents.at(i)) : QString();
    QLineEdit* edit = inputs_.at(i);
    // Text the user changed and has not left yet stays.
    if (edit->text() == shown_.at(i) || !edit->hasFocus()) edit->setText(text);
    shown_[i] = text;
  }
  trial_->setVisible(percents.isEmpty());
}

void RampUpInputs::clearInput() {
  for (int i = 0; i < kMonths; ++i)
    inputs_.at(i)->setText(shown_.at(i));
}

void RampUpInputs::leave(int month) {
  const std::optional<QList<double>> next =
      rampUpAfterInput(percents_, month, inputs_.at(month - 1)->text());
  if (!next) {
    // Nothing is stored, so the input shows what is.
    inputs_.at(month - 1)->setText(shown_.at(month - 1));
    return;
  }
  percents_ = *next;
  services_.save(setRampUp(*next));
}

}  // namespace brelmora
