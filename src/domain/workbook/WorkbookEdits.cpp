/*
 * Builds the edits of the equipment list, suppliers and staffing plan as closures. Each closure
 * copies the given project, changes the copy and returns it, leaving its input untouched. Record
 * edits share findById, removeById, updateRecord and removeRecord, which find a record by id in a
 * list reached through a member pointer. Staffing edits go through updateStaffing, which hands the
 * copied Staffing to a change. Each closure captures its arguments by value when it is built, so
 * its result depends only on those and on the project it is applied to.
 */
#include "domain/workbook/WorkbookEdits.h"

#include "domain/Numeric.h"
#include "domain/project/schema/Walk.h"
#include "domain/workbook/Workbook.h"

namespace brelmora {

using namespace Qt::StringLiterals;

namespace {

// Returns the first record with the id, or nullptr; when ids repeat, the later records are never
// reached.
template <class T>
T* findById(QList<T>& list, const QString& id) {
  for (auto& record : list) {
    if (record.id == id) return &record;
  }
  return nullptr;
}

// Removes every record with the id, not just the first, so duplicate ids all go.
template <class T>
void removeById(QList<T>& list, const QString& id) {
  list.removeIf([&id](const T& record) { return record.id == id; });
}

// An edit of one record of a list of the project, found by id.
template <class T>
ProjectEdit updateRecord(QList<T> Project::*list, const QString& id,
                         std::function<void(T&)> change) {
  // The member pointer picks the list, so one template serves equipment, suppliers and
  // ingredients. An id that matches nothing returns the copy unchanged and the change never runs.
  return [list, id, change = std::move(change)](const Project& project) {
    Project next = project;
    if (T* record = findById(next.*list, id)) change(*record);
    return next;
  };
}

template <class T>
ProjectEdit removeRecord(QList<T> Project::*list, const QString& id) {
  return [list, id](const Project& project) {
    Project next = project;
    removeById(next.*list, id);
    return next;
  };
}

// Past the largest amount a document holds, so validation refuses the edit instead of a wrap.
qint64 storedAmount(double amountVnd) {
  // The conversion to qint64 truncates toward zero, so 1234.9 is stored as 1234; the comparison
  // comes first so an oversized double is never converted.
  return amountVnd > kMaxSafeInteger ? qint64(kMaxSafeInteger) + 1 : qint64(amountVnd);
}

// Updates the first entry with the key or appends a new one, so ticking the same step twice still
// leaves one entry.
void setMark(KeyedMap<bool>& marks, const QString& key, bool done) {
  for (auto& [k, v] : marks) {
    if (k == key) {
      v = done;
      return;
    }
  }
  marks.append({key, done});
}

ProjectEdit updateStaffing(std::function<void(Staffing&)> change) {
  return [change = std::move(change)](const Project& project) {
    Project next = project;
    change(next.staffing);
    return next;
  };
}

}  // namespace

// The item is built once, with its name trimmed, and each run appends a copy of it; no check is
// made for an existing id.
ProjectEdit addEquipment(const QString& id, const QString& name, const QString& category,
                         const QString& priority) {
  Equipment item;
  item.id = id;
  item.name = schema::trimText(name);
  item.category = category;
  item.priority = priority;
  item.quantity = 1;
  return [item](const Project& project) {
    Project next = project;
    next.equipment.append(item);
    return next;
  };
}

ProjectEdit updateEquipment(const QString& id, std::function<void(Equipment&)> change) {
  return updateRecord(&Project::equipment, id, std::move(change));
}

ProjectEdit removeEquipment(const QString& id) {
  return removeRecord(&Project::equipment, id);
}

ProjectEdit addSupplier(const QString& id, const QString& name) {
  Supplier supplier;
  supplier.id = id;
  supplier.name = schema::trimText(name);
  return [supplier](const Project& project) {
    Project next = project;
    next.suppliers.append(supplier);
    return next;
  };
}

ProjectEdit updateSupplier(const QString& id, std::function<void(Supplier&)> change) {
  return updateRecord(&Project::suppliers, id, std::move(change));
}

ProjectEdit removeSupplier(const QString& id) {
  return [id](const Project& project) {
    Project next = project;
    removeById(next.suppliers, id);
    // Clearing references in the same edit keeps ingredients and equipment from naming a supplier
    // that is gone.
    for (auto& ingredient : next.ingredients) {
      if (ingredient.primarySupplierId == id) ingredient.primarySupplierId.reset();
      if (ingredient.backupSupplierId == id) ingredient.backupSupplierId.reset();
    }
    for (auto& item : next.equipment) {
      if (item.supplierId == id) item.supplierId.reset();
    }
    return next;
  };
}

ProjectEdit setIngredientSuppliers(const QString& ingredientId,
                                   const std::optional<QString>& primarySupplierId,
                                   const std::optional<QString>& backupSupplierId) {
  // Both ids are stored as given, without checking that they name existing suppliers; an unknown
  // ingredient id changes nothing.
  return updateRecord<Ingredient>(&Project::ingredients, ingredientId,
                                  [primarySupplierId, backupSupplierId](Ingredient& ingredient) {
                                    ingredient.primarySupplierId = primarySupplierId;
                                    ingredient.backupSupplierId = backupSupplierId;
                                  });
}

ProjectEdit addPosition(const QString& id, const QString& title, const QString& role) {
  Position position;
  position.id = id;
  position.role = role;
  position.title = schema::trimText(title);
  position.headcount = 1;
  // New positions start with headcount 1 and are paid MONTHLY.
  position.payBasis = u"MONTHLY"_s;
  return updateStaffing([position](Staffing& staffing) { staffing.positions.append(position); });
}

ProjectEdit updatePosition(const QString& id, std::function<void(Position&)> change) {
  return updateStaffing([id, change = std::move(change)](Staffing& staffing) {
    if (Position* position = findById(staffing.positions, id)) change(*position);
  });
}

ProjectEdit removePosition(const QString& id) {
  return updateStaffing([id](Staffing& staffing) { removeById(staffing.positions, id); });
}

ProjectEdit setEmployerContribution(std::optional<double> percent) {
  return updateStaffing(
      [percent](Staffing& staffing) { staffing.employerContributionPercent = percent; });
}

ProjectEdit setHiringStep(const QString& step, bool done) {
  return updateStaffing([step, done](Staffing& staffing) { setMark(staffing.hiring, step, done); });
}

ProjectEdit setTrainingTopic(const QString& topic, bool done) {
  return updateStaffing(
      [topic, done](Staffing& staffing) { setMark(staffing.training, topic, done); });
}

ProjectEdit pushPayrollToFinance(const QString& newRowId) {
  return [newRowId](const Project& project) {
    Project next = project;
    // The total is computed from the staffing of the project the edit is applied to, not the
    // staffing at the time the edit was built.
    const double total = computePayroll(project.staffing).totalVnd;
    QList<FixedCost> rows;
    std::optional<FixedCost> payroll;
    // Example: rows RENT, PAYROLL a, UTIL, PAYROLL b become RENT, UTIL, then PAYROLL a carrying
    // the total. PAYROLL b is dropped, and the kept row moves to the end.
    for (const auto& row : project.finance.fixedCosts) {
      if (row.category != u"PAYROLL")
        rows.append(row);
      else if (!payroll)
        payroll = row;
    }
    // newRowId is used only when no PAYROLL row exists, so running the edit again on its own
    // result reuses that row instead of adding another.
    if (!payroll) payroll = FixedCost{newRowId, u"PAYROLL"_s, u"Lương nhân viên"_s, std::nullopt};
    payroll->amountVnd = storedAmount(total);
    rows.append(*payroll);
    next.finance.fixedCosts = rows;
    return next;
  };
}

ProjectEdit pushEquipmentToStartupCosts() {
  return [](const Project& project) {
    Project next = project;
    auto& rows = next.finance.startupCosts;
    for (const auto& [category, amount] : equipmentStartupExpected(project.equipment)) {
      StartupCost* row = nullptr;
      // Only the first row of a category is matched; when a category has several rows, the later
      // ones keep their old expected amounts.
      for (auto& candidate : rows) {
        if (candidate.category == category) {
          row = &candidate;
          break;
        }
      }
      if (row)
        row->expectedVnd = storedAmount(amount);
      else
        rows.append({category, storedAmount(amount), std::nullopt, std::nullopt});
    }
    return next;
  };
}

}  // namespace brelmora
