#include "ui/kit/Collapsible.h"
#include "ui/kit/ButtonText.h"

#include "ui/kit/Theme.h"

#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

Collapsible::Collapsible(const QString& title, bool expanded, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  header_ = new QToolButton(this);
  header_->setText(literalButtonText(title));
  header_->setCheckable(true);
  header_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  header_->setAccessibleName(title);
  setStyleRole(header_, "brmRole", u"collapsible"_s);
  layout->addWidget(header_);
  body_ = new QWidget(this);
  bodyLayout_ = new QVBoxLayout(body_);
  bodyLayout_->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(body_);
  connect(header_, &QToolButton::toggled, this, [this](bool on) {
    body_->setVisible(on);
    header_->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
    emit toggled(on);
  });
  header_->setChecked(expanded);
  body_->setVisible(expanded);
  header_->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
}

bool Collapsible::isExpanded() const {
  return header_->isChecked();
}

void Collapsible::setExpanded(bool expanded) {
  header_->setChecked(expanded);
}

}  // namespace brelmora
