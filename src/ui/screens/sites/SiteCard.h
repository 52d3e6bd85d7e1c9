#pragma once

#include "domain/sites/SiteListText.h"
#include "ui/kit/Card.h"

class QLabel;
class QHBoxLayout;

namespace brelmora {

class Badge;
class LinkButton;
class Navigator;
class TextLink;

// One site of the site list: its name (a link to its page), "Đang chọn", the address, four facts,
// the number of risks and the ways into its page and its traffic count.
class SiteCard : public Card {
  Q_OBJECT

 public:
  SiteCard(Navigator& navigator, const SiteCardText& text, QWidget* parent = nullptr);

  void showText(const SiteCardText& text);

  TextLink* nameLink() const { return name_; }
  Badge* activeBadge() const { return active_; }
  Badge* risksBadge() const { return risks_; }
  // The values of "Tiền thuê", "Diện tích", "Hòa vốn" and "Bằng chứng".
  QStringList factTexts() const;
  LinkButton* openButton() const { return open_; }
  LinkButton* trafficButton() const { return traffic_; }

 private:
  Navigator& navigator_;
  QHBoxLayout* title_ = nullptr;
  TextLink* name_ = nullptr;
  Badge* active_ = nullptr;
  QLabel* address_ = nullptr;
  QList<QLabel*> facts_;
  Badge* risks_ = nullptr;
  LinkButton* open_ = nullptr;
  LinkButton* traffic_ = nullptr;
};

}  // namespace brelmora
