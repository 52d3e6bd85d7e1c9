/*
 * Lists a site's competitors and offers a form to add one, saving each change through the site
 * services. showSite stores the site id and reconciles the rows by competitor id, so existing rows
 * are updated rather than rebuilt. Both removing and adding save against that stored id.
 * addFromForm does the form's checks and is the action given to AddForm.
 */
#include "ui/screens/sites/SiteCompetitorsTab.h"

#include "domain/Id.h"
#include "domain/project/Codes.h"
#include "domain/sites/SiteDetailText.h"
#include "ui/kit/AddForm.h"
#include "ui/kit/Card.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/FormError.h"
#include "ui/kit/Heading.h"
#include "ui/kit/InputField.h"
#include "ui/screens/sites/CompetitorRow.h"
#include "ui/screens/sites/SiteWidgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

SiteCompetitorsTab::SiteCompetitorsTab(const SiteServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Card* card = addSiteCard(layout, this, u"Đối thủ xung quanh"_s,
                           u"Không phải quán nào cũng là đối thủ trực tiếp. Phân loại để biết quán "
                           u"nào nhắm cùng nhóm khách với bạn."_s);
  empty_ = new QLabel(u"Chưa ghi nhận quán nào."_s, card);
  card->body()->addWidget(empty_);
  auto* list = new QVBoxLayout;
  list->setSpacing(8);
  card->body()->addLayout(list);
  // KeyedList gets a key function, a factory for new rows and an updater for existing ones. Each
  // new row's remove signal saves a removal for siteId_ as it is when clicked.
  rows_ = std::make_unique<KeyedList<Competitor, CompetitorRow>>(
      list, [](const Competitor& competitor) { return competitor.id; },
      [this, card](const Competitor& competitor) {
        auto* row = new CompetitorRow(competitor, card);
        connect(row, &CompetitorRow::removeRequested, this,
                [this](const QString& id) { services_.save(removeCompetitor(siteId_, id)); });
        return row;
      },
      [](CompetitorRow* row, const Competitor& competitor) { row->showCompetitor(competitor); });

  card->body()->addSpacing(8);
  addHeading(card->body(), card, u"Thêm đối thủ"_s, HeadingLevel::Group);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(8);
  name_ = new InputField(u"Tên quán"_s, {}, FieldDisplay::Normal, card);
  type_ =
      new ChoiceField({.label = u"Loại quán"_s, .choices = choicesFrom(competitorTypes())}, card);
  // TRADITIONAL is preselected, and addFromForm falls back to it when no code is chosen.
  type_->setCode(u"TRADITIONAL"_s);
  distance_ = new InputField(u"Khoảng cách (m)"_s, {}, FieldDisplay::Normal, card);
  price_ = new InputField(u"Mức giá"_s, u"Ví dụ: 35–55k"_s, FieldDisplay::Normal, card);
  grid->addWidget(name_, 0, 0);
  grid->addWidget(type_, 0, 1);
  grid->addWidget(distance_, 1, 0);
  grid->addWidget(price_, 1, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  card->body()->addLayout(grid);
  add_ = new QPushButton(u"Thêm đối thủ"_s, card);
  card->body()->addWidget(add_, 0, Qt::AlignLeft);
  error_ = new FormError(card);
  card->body()->addWidget(error_);
  // The type choice is not in the list handed to AddForm; only the name, distance and price inputs
  // are.
  new AddForm(
      add_, {name_, distance_, price_}, error_, [this] { return addFromForm(); }, this);
}

SiteCompetitorsTab::~SiteCompetitorsTab() = default;

// Returns either an error text or the save's future. An empty name, or a distance that
// parseCompetitorDistance rejects, stops here with its message and nothing is saved.
std::variant<QString, QFuture<void>> SiteCompetitorsTab::addFromForm() {
  const QString name = name_->text().trimmed();
  if (name.isEmpty()) return u"Nhập tên quán."_s;
  const NumberInput distance = parseCompetitorDistance(distance_->text());
  if (distance.isError()) return distance.error;
  Competitor competitor;
  // Each add gets a fresh id, so adding the same name twice makes two competitors.
  competitor.id = newId();
  competitor.name = name;
  competitor.type = type_->code().value_or(u"TRADITIONAL"_s);
  competitor.distanceM = distance.value;
  const QString price = price_->text().trimmed();
  // A blank price leaves priceNote unset rather than storing an empty string.
  if (!price.isEmpty()) competitor.priceNote = price;
  return services_.save(addCompetitors(siteId_, {competitor}));
}

void SiteCompetitorsTab::showSite(const Site& site) {
  siteId_ = site.id;
  // The rows must be reconciled before the empty label is toggled; when there are no competitors,
  // the "Chưa ghi nhận quán nào." label shows instead.
  rows_->reconcile(site.competitors);
  empty_->setVisible(site.competitors.isEmpty());
}

}  // namespace brelmora
