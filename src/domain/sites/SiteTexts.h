#pragma once

#include <QString>

// Fixed Vietnamese texts of the site pages that the calculators share with the screens.
namespace brelmora {

// An inspection category's hint ("Tường, trần, sàn có nứt…") and its lower-case label used
// inside messages ("kết cấu, hiện trạng"); empty for an unknown category.
QString inspectionHint(QStringView category);
QString inspectionMessageLabel(QStringView category);

// The label of a sourced figure of a site ("rentVnd" → "Tiền thuê mỗi tháng"), as its entry
// shows it; empty for an unknown key.
QString siteFigureLabel(QStringView field);

}  // namespace brelmora
