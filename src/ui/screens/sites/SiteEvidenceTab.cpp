#include "ui/screens/sites/SiteEvidenceTab.h"

#include "domain/Numeric.h"
#include "domain/format/Display.h"
#include "domain/sites/SiteDetailText.h"
#include "domain/sites/SiteListText.h"
#include "domain/sites/SiteMetrics.h"
#include "ui/kit/Card.h"
#include "ui/kit/Label.h"
#include "ui/kit/ProgressBar.h"
#include "ui/kit/Theme.h"
#include "ui/screens/finance/FinanceWidgets.h"
#include "ui/screens/sites/SiteWidgets.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brelmora {

SiteEvidenceTab::SiteEvidenceTab(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);

  Card* evidence = addSiteCard(layout, this, u"Bằng chứng đã có"_s);
  count_ = roleLabel(QString(), u"figure"_s, evidence);
  count_->setAccessibleName(u"Bằng chứng đã có"_s);
  evidence->body()->addWidget(count_);
  progress_ = new ProgressBar(u"Bằng chứng đã có"_s, evidence);
  evidence->body()->addWidget(progress_);
  missing_ = roleLabel(QString(), u"muted"_s, evidence);
  evidence->body()->addWidget(missing_);

  Card* figures = addSiteCard(layout, this, u"Chỉ số mặt bằng"_s);
  metrics_ = addFactRows(figures->body(), figures,
                         {u"Tiền thuê/m²"_s, u"Tiền thuê/chỗ ngồi"_s,
                          u"Hòa vốn với tiền thuê này"_s, u"Thời gian hoàn vốn ước tính"_s});
  figures->body()->addWidget(
      roleLabel(u"Hòa vốn và hoàn vốn là mô hình theo giả định ở mục Tài "
                u"chính, thay tiền thuê bằng tiền thuê của mặt bằng này."_s,
                u"muted"_s, figures));

  risksCard_ = addSiteCard(layout, this, u"Rủi ro cần xem"_s);
  setStyleRole(risksCard_, "tone", u"warning"_s);
  risks_ = new MessageLines(risksCard_);
  risksCard_->body()->addWidget(risks_);
}

void SiteEvidenceTab::showMetrics(const SiteMetrics& metrics) {
  const SiteEvidence& evidence = metrics.evidence;
  count_->setText(siteEvidenceCount(evidence));
  progress_->setPercent(
      evidence.total > 0 ? roundHalfUp(100.0 * evidence.completed / evidence.total) : 0);
  QStringList missing;
  for (const QString& item : evidence.missing)
    missing.append(siteEvidenceItems().label(item));
  missing_->setVisible(!missing.isEmpty());
  missing_->setText(u"Còn thiếu: "_s + missing.join(u", "_s));

  metrics_[0]->setText(rentPerM2Text(metrics.rentPerM2));
  metrics_[1]->setText(formatVnd(metrics.rentPerSeat.value));
  metrics_[2]->setText(siteBreakEvenText(metrics.breakEven));
  metrics_[3]->setText(paybackText(metrics.paybackMonths));

  QStringList risks;
  for (const SiteRisk& risk : metrics.risks)
    risks.append(risk.message);
  risks_->setLines(risks);
  risksCard_->setVisible(!risks.isEmpty());
}

QStringList SiteEvidenceTab::riskTexts() const {
  return risks_->lines();
}

}  // namespace brelmora
