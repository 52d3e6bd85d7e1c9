#pragma once

#include "domain/format/NumberInput.h"
#include "domain/project/Project.h"
#include "domain/sites/SiteMetrics.h"

#include <QString>
#include <QStringList>

#include <optional>

// Texts and typed input of a site's detail page.
namespace brelmora {

// A sourced figure of a site by its key ("rentVnd", "floorAreaM2"…, see siteProvenanceFields());
// null for an unknown key or a figure not known yet.
std::optional<double> siteFigure(const Site& site, QStringView key);
// Sets the figure (whole-number figures take the value as it is: the field checks it is whole).
void setSiteFigure(Site& site, QStringView key, std::optional<double> value);

// Decimal degrees as typed: an optional leading minus, digits, and at most six decimals after
// one "." or "," (always the decimal separator; no grouping). Blank reads as null. The range is
// the field's own check.
NumberInput parseCoordinateInput(const QString& text);

// A stored coordinate with all its decimals ("21,028511"); empty for null.
QString coordinateText(std::optional<double> degrees);

// The competitor form's distance: blank is null; a comma is read as the decimal point; a
// non-number or a negative answers "Khoảng cách phải là số mét không âm.".
NumberInput parseCompetitorDistance(const QString& text);

// What follows a competitor's name and type: the distance ("120 m"), the price note and the
// source label, those present, in that order.
QStringList competitorDetails(const Competitor& competitor);

// "200.000 đ (theo diện tích sàn)", or "Chưa biết".
QString rentPerM2Text(const RentPerM2& rent);
// "{n} đơn/ngày", "Không có với giả định hiện tại" or "Cần tiền thuê và phần Tài chính".
QString siteBreakEvenText(const SiteBreakEven& breakEven);
// "{n} tháng" or "Chưa tính được".
QString paybackText(const std::optional<double>& months);

}  // namespace brelmora
