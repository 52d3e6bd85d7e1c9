/*
 * Renders one site of the site list as a card. Its widgets are built once and then refreshed by
 * showText from a prepared SiteCardText. The constructor lays out a title row, the address, a
 * four-column fact grid, a risk badge and two link buttons, and showText fills them. The name link
 * sits at the front of the title row and is replaced only when the name changes.
 */
#include "ui/screens/sites/SiteCard.h"

#include "ui/kit/Badge.h"
#include "ui/kit/LinkButton.h"
#include "ui/kit/TextLink.h"
#include "ui/kit/Theme.h"
#include "ui/shell/Routes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

SiteCard::SiteCard(Navigator& navigator, const SiteCardText& text, QWidget* parent)
    : Card(parent), navigator_(navigator) {
  body()->setSpacing(8);
  title_ = new QHBoxLayout;
  title_->setSpacing(10);
  active_ = new Badge(u"Đang chọn"_s, Tone::Success, this);
  title_->addWidget(active_, 0, Qt::AlignVCenter);
  // The stretch keeps the badge next to the name, which showText later inserts at index 0.
  title_->addStretch(1);
  body()->addLayout(title_);
  address_ = new QLabel(this);
  address_->setWordWrap(true);
  setStyleRole(address_, "brmRole", u"muted"_s);
  body()->addWidget(address_);

  auto* facts = new QGridLayout;
  facts->setHorizontalSpacing(20);
  facts->setVerticalSpacing(2);
  const QStringList labels = {u"Tiền thuê"_s, u"Diện tích"_s, u"Hòa vốn"_s, u"Bằng chứng"_s};
  // Each label becomes a grid column, with the label on row 0 and the value on row 1. facts_ keeps
  // the value labels in this order, and showText and factTexts depend on that.
  for (int i = 0; i < labels.size(); ++i) {
    auto* label = new QLabel(labels[i], this);
    setStyleRole(label, "brmRole", u"fieldLabel"_s);
    facts->addWidget(label, 0, i);
    auto* value = new QLabel(this);
    setStyleRole(value, "brmRole", u"strong"_s);
    value->setAccessibleName(labels[i]);
    facts->addWidget(value, 1, i);
    facts->setColumnStretch(i, 1);
    facts_.append(value);
  }
  body()->addLayout(facts);

  risks_ = new Badge(QString(), Tone::Warning, this);
  body()->addWidget(risks_, 0, Qt::AlignLeft);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  // Both link targets are fixed from the id at construction; showText never updates them.
  open_ = new LinkButton(u"Mở hồ sơ"_s, sitePath(text.id), navigator, LinkStyle::Secondary, this);
  traffic_ = new LinkButton(u"Đếm lưu lượng"_s, siteCountPath(text.id), navigator,
                            LinkStyle::Secondary, this);
  buttons->addWidget(open_);
  buttons->addWidget(traffic_);
  buttons->addStretch(1);
  body()->addLayout(buttons);
  showText(text);
}

void SiteCard::showText(const SiteCardText& text) {
  // name_ is null on the first call, made from the constructor, so the link is created then.
  if (name_ == nullptr || name_->linkText() != text.name) {
    // The link's text is fixed; a renamed site gets a new one in its place.
    delete name_;
    name_ = new TextLink(text.name, sitePath(text.id), navigator_, this);
    setStyleRole(name_, "brmRole", u"h3"_s);
    title_->insertWidget(0, name_, 0, Qt::AlignVCenter);
    setAccessibleName(text.name);
  }
  active_->setVisible(text.active);
  address_->setText(text.address);
  // Must follow the order of the labels in the constructor: four values for four columns.
  const QStringList values = {text.rent, text.area, text.breakEven, text.evidence};
  for (int i = 0; i < values.size(); ++i)
    facts_[i]->setText(values[i]);
  // At zero risks the badge hides, but its text is still set; for example, 2 gives "2 rủi ro cần
  // xem".
  risks_->setVisible(text.risks > 0);
  risks_->setText(QString::number(text.risks) + u" rủi ro cần xem"_s);
}

QStringList SiteCard::factTexts() const {
  QStringList out;
  for (const QLabel* fact : facts_)
    out.append(fact->text());
  return out;
}

}  // namespace brelmora
