#pragma once

#include <QString>

namespace brelmora {

class DocumentIndex;
class ProjectStore;
class VaultClient;

// Deletes a project with everything stored for it, in this order: its backup record, its
// document rows, its project row, its vault folder. Each step finishes before the next; the
// first failure stops it and the steps already done stay done.
void deleteProject(ProjectStore& store, DocumentIndex& documents, VaultClient& vault,
                   const QString& projectId);

}  // namespace brelmora
