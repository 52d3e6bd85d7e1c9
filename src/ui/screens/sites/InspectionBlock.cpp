/*
 * Shows one inspection category of a site as a card and writes every change straight back through
 * the site services. The card is built once for its category. showItem points it at a site and
 * fills it from that site's entry. The status, note and clear handlers all save against the site
 * id that showItem last stored.
 */
#include "ui/screens/sites/InspectionBlock.h"

#include "domain/project/Codes.h"
#include "domain/project/Project.h"
#include "domain/sites/SiteTexts.h"
#include "ui/kit/ChoiceButtons.h"
#include "ui/kit/Label.h"
#include "ui/kit/TextField.h"
#include "ui/kit/Theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

InspectionBlock::InspectionBlock(const SiteServices& services, const QString& category,
                                 QWidget* parent)
    : Card(parent), services_(services), category_(category) {
  const QString title = inspectionCategories().label(category);
  setAccessibleName(title);
  setObjectName(category);
  body()->setSpacing(8);
  body()->addWidget(roleLabel(title, u"h3"_s, this));
  body()->addWidget(roleLabel(inspectionHint(category), u"muted"_s, this));
  status_ = new ChoiceButtons(u"Kết quả"_s, choicesFrom(inspectionStatuses()), this);
  // Not clearable: dropping a recorded result goes through the separate "Chưa kiểm tra" button
  // instead.
  status_->setClearable(false);
  status_->setAccessibleName(u"Kết quả: "_s + title);
  connect(status_, &ChoiceButtons::changed, this, [this](const std::optional<QString>& status) {
    // A null value is ignored, so only an actual choice is saved.
    if (status) services_.save(setInspectionStatus(siteId_, category_, *status));
  });
  body()->addWidget(status_);
  note_ = new TextField({.label = u"Ghi chú"_s, .placeholder = u"Điều bạn quan sát được"_s}, this);
  note_->setCommitAction([this](const std::optional<QString>& note) {
    // Unlike the status and clear handlers, which drop it, the commit action hands the save's
    // result back to the text field.
    return services_.save(setInspectionNote(siteId_, category_, note));
  });
  body()->addWidget(note_);
  clear_ = new QPushButton(u"Chưa kiểm tra"_s, this);
  clear_->setAutoDefault(false);
  clear_->setAccessibleName(u"Chưa kiểm tra: "_s + title);
  setStyleRole(clear_, "brmRole", u"secondary"_s);
  connect(clear_, &QPushButton::clicked, this,
          [this] { services_.save(clearInspection(siteId_, category_)); });
  body()->addWidget(clear_, 0, Qt::AlignLeft);
}

void InspectionBlock::showItem(const QString& siteId, const InspectionItem* item) {
  siteId_ = siteId;
  // With no item, no result is selected and the clear button and note are hidden, so a note can be
  // added only after a result is recorded.
  status_->setValue(item ? std::optional<QString>(item->status) : std::nullopt);
  clear_->setVisible(item != nullptr);
  note_->setVisible(item != nullptr);
  note_->setValue(item ? item->note : std::nullopt);
  const bool issue = item != nullptr && item->status == u"ISSUE";
  // The style is touched only when the issue state flips. highlighted() reads back the same "tone"
  // property.
  if (issue != highlighted()) setStyleRole(this, "tone", issue ? u"warning"_s : QString());
}

bool InspectionBlock::highlighted() const {
  return property("tone").toString() == u"warning";
}

}  // namespace brelmora
