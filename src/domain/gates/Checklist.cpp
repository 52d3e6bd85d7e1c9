#include "domain/gates/Checklist.h"

#include "domain/Time.h"

namespace brelmora {

Project markChecklistItem(const Project& project, const QString& itemId, const QString& status,
                          const std::optional<QString>& provenance,
                          const std::optional<QString>& note, const Clock& clock) {
  std::optional<QString> cleanNote;
  if (note && !note->trimmed().isEmpty()) cleanNote = note->trimmed();
  ChecklistEntry entry{status, provenance, cleanNote, formatIsoTimestampUtc(clock.now())};

  Project result = project;
  for (auto& existing : result.checklist) {
    if (existing.first == itemId) {
      existing.second = std::move(entry);
      return result;
    }
  }
  result.checklist.append({itemId, std::move(entry)});
  return result;
}

Project unmarkChecklistItem(const Project& project, QStringView itemId) {
  Project result = project;
  result.checklist.removeIf([&](const auto& entry) { return entry.first == itemId; });
  return result;
}

}  // namespace brelmora
