#pragma once

#include "domain/project/Project.h"

#include <QString>

#include <functional>
#include <optional>

// Edits of the equipment list, the suppliers and the staffing plan, and the two pushes into the
// finance section that happen only when the user asks. Each is one edit for the provider's
// updateProject; an edit naming a record that is no longer there changes nothing.
namespace brelmora {

using ProjectEdit = std::function<Project(const Project&)>;

// Ids are passed in so a queued edit gives the same result however often it runs.
ProjectEdit addEquipment(const QString& id, const QString& name, const QString& category,
                         const QString& priority);  // quantity 1, the rest at defaults
ProjectEdit updateEquipment(const QString& id, std::function<void(Equipment&)> change);
ProjectEdit removeEquipment(const QString& id);

ProjectEdit addSupplier(const QString& id, const QString& name);
ProjectEdit updateSupplier(const QString& id, std::function<void(Supplier&)> change);
// Also clears every ingredient's primary or backup supplier and every equipment item's supplier
// that named it.
ProjectEdit removeSupplier(const QString& id);
// One ingredient's primary and backup supplier (null for none).
ProjectEdit setIngredientSuppliers(const QString& ingredientId,
                                   const std::optional<QString>& primarySupplierId,
                                   const std::optional<QString>& backupSupplierId);

ProjectEdit addPosition(const QString& id, const QString& title, const QString& role);
ProjectEdit updatePosition(const QString& id, std::function<void(Position&)> change);
ProjectEdit removePosition(const QString& id);
ProjectEdit setEmployerContribution(std::optional<double> percent);
ProjectEdit setHiringStep(const QString& step, bool done);
ProjectEdit setTrainingTopic(const QString& topic, bool done);

// "Dùng quỹ lương này cho Tài chính": the non-PAYROLL rows in order, then one PAYROLL row (the
// first existing one, keeping id and label, or a new one "Lương nhân viên" with newRowId) with
// the payroll total; other PAYROLL rows go.
ProjectEdit pushPayrollToFinance(const QString& newRowId);
// "Cập nhật số dự kiến theo danh sách thiết bị": each category of equipmentStartupExpected sets
// its startup row's expected amount, or appends a row; other rows stay as they are.
ProjectEdit pushEquipmentToStartupCosts();

}  // namespace brelmora
