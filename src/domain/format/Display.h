#pragma once

#include <QString>

#include <optional>

namespace brelmora {

// vi-VN digits: "." groups, "," decimals, at most 3 fraction digits (halves away from zero).
QString formatNumber(double value);

// Money: "25.000.000 đ"; "Chưa biết" for an unknown amount.
QString formatVnd(std::optional<double> amount);

// A quantity with its unit, "12,5 m"; no unit for an absent or empty one; "Chưa biết" if unknown.
QString formatQuantity(std::optional<double> quantity, const std::optional<QString>& unit);

// "YYYY-MM-DD…" as "DD/MM/YYYY" without zone conversion; "Chưa có" if empty; other text as is.
QString formatDate(const std::optional<QString>& isoDate);

// An ISO instant as local "HH:MM DD/MM/YYYY"; "Chưa có" if empty; unreadable text as is.
QString formatTimestamp(const std::optional<QString>& isoTimestamp);

// Text a number entry field shows for its value: empty when unknown.
QString numberFieldText(std::optional<double> value);

}  // namespace brelmora
