#include "ui/screens/finance/FinanceWidgets.h"

#include "ui/kit/Badge.h"
#include "ui/kit/FlowLayout.h"
#include "ui/kit/Theme.h"
#include "ui/shell/Navigator.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

void markAmount(QLabel* label, double value) {
  setStyleRole(label, "sign", value < 0 ? u"negative"_s : u"positive"_s);
}

void unmarkAmount(QLabel* label) {
  setStyleRole(label, "sign", QString());
}

QLabel* addCardTitle(QVBoxLayout* layout, QWidget* parent, const QString& title, bool modelBadge) {
  auto* heading = new QLabel(title, parent);
  setStyleRole(heading, "brmRole", u"h2"_s);
  if (!modelBadge) {
    heading->setWordWrap(true);
    layout->addWidget(heading);
    return heading;
  }
  // The badge follows the title and moves under it only when the card is too narrow for both.
  auto* row = new QWidget(parent);
  auto* flow = new FlowLayout(row, 10);
  flow->setContentsMargins(0, 0, 0, 0);
  flow->addWidget(heading);
  flow->addWidget(new Badge(u"Mô hình theo giả định"_s, Tone::Info, row));
  layout->addWidget(row);
  return heading;
}

QList<QLabel*> addLabelTable(QWidget* table, const QStringList& headers, int rows,
                             int firstRightColumn, int horizontalSpacing, int verticalSpacing) {
  auto* grid = new QGridLayout(table);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(horizontalSpacing);
  grid->setVerticalSpacing(verticalSpacing);
  const auto alignment = [firstRightColumn](int column) {
    return column >= firstRightColumn ? Qt::AlignRight : Qt::AlignLeft;
  };
  for (int c = 0; c < headers.size(); ++c) {
    auto* header = new QLabel(headers[c], table);
    setStyleRole(header, "brmRole", QStringLiteral("fieldLabel"));
    header->setAlignment(alignment(c));
    grid->addWidget(header, 0, c);
  }
  QList<QLabel*> cells;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 0; c < headers.size(); ++c) {
      auto* cell = new QLabel(table);
      cell->setAlignment(alignment(c));
      grid->addWidget(cell, r, c);
      cells.append(cell);
    }
  }
  return cells;
}

QLabel* linkedText(const QString& before, const QString& link, const QString& target,
                   const QString& after, Navigator& navigator, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  label->setTextFormat(Qt::RichText);
  label->setText(before.toHtmlEscaped() + u"<a href=\""_s + target.toHtmlEscaped() + u"\">"_s +
                 link.toHtmlEscaped() + u"</a>"_s + after.toHtmlEscaped());
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  label->setFocusPolicy(Qt::TabFocus);
  QObject::connect(label, &QLabel::linkActivated, label,
                   [&navigator](const QString& address) { navigator.navigate(address); });
  return label;
}

MessageLines::MessageLines(QWidget* parent) : QWidget(parent) {
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(4);
}

void MessageLines::setLines(const QList<QString>& lines) {
  if (lines == lines_) return;
  lines_ = lines;
  while (labels_.size() < lines.size()) {
    auto* label = new QLabel(this);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    layout_->addWidget(label);
    labels_.append(label);
  }
  for (qsizetype i = 0; i < labels_.size(); ++i) {
    const bool used = i < lines.size();
    labels_[i]->setText(used ? u"• "_s + lines[i] : QString());
    labels_[i]->setVisible(used);
  }
}

}  // namespace brelmora
