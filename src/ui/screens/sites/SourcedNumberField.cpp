#include "ui/screens/sites/SourcedNumberField.h"

#include "domain/Numeric.h"
#include "domain/project/Codes.h"
#include "domain/project/Project.h"
#include "domain/sites/SiteDetailText.h"
#include "domain/sites/SiteMetrics.h"
#include "domain/sites/SiteTexts.h"
#include "ui/kit/ChoiceField.h"
#include "ui/kit/Commit.h"
#include "ui/kit/NumberField.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

SourcedNumberField::SourcedNumberField(const SiteServices& services, const SourcedFigure& figure,
                                       QWidget* parent)
    : QWidget(parent), services_(services), key_(figure.key) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  const QString label = siteFigureLabel(figure.key);
  number_ = new NumberField(
      {.label = label,
       .unit = figure.unit,
       .hint = figure.hint,
       .decimal = figure.decimal,
       // The document's own limit for whole amounts and counts.
       .maximum = figure.decimal ? std::nullopt : std::optional<double>(kMaxSafeInteger)},
      this);
  number_->setCommitAction([this](std::optional<double> value) {
    const QString key = key_;
    return services_.save(
        updateSite(siteId_, [key, value](Site& site) { setSiteFigure(site, key, value); }));
  });
  layout->addWidget(number_);
  source_ = new ChoiceField({.label = u"Nguồn: "_s + label,
                             .choices = choicesFrom(provenances()),
                             .emptyOption = u"Nguồn: chưa phân loại"_s,
                             .display = FieldDisplay::HiddenLabel},
                            this);
  source_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  connect(source_, &ChoiceField::chosen, this, [this](const std::optional<QString>& code) {
    const QFuture<void> saved = services_.save(setSiteProvenance(siteId_, key_, code));
    whenCommitted(saved, this, [this](bool ok) {
      if (ok) return;
      source_->setCode(shownSource_);
      source_->showError(NumberField::saveFailedMessage());
    });
  });
  layout->addWidget(source_, 0, Qt::AlignLeft);
}

void SourcedNumberField::showSite(const Site& site) {
  siteId_ = site.id;
  number_->setValue(siteFigure(site, key_));
  shownSource_ = fieldProvenanceOf(site, key_);
  source_->setCode(shownSource_);
  source_->clearError();
}

}  // namespace brelmora
