#include "ui/screens/project/ProjectScreens.h"

#include "ui/screens/project/ProjectPageScreen.h"
#include "ui/screens/project/ProjectTabs.h"

namespace brelmora {

void registerProjectScreens(ScreenRegistry& registry, MessageService* messages,
                            FileDialogService* files) {
  registry.add(paths::str(routes::kProject), [](ScreenContext& context, const RouteMatch&) {
    return new ProjectPageScreen(context, projectTabs().first());
  });
  registry.add(paths::str(routes::kProjectTab),
               [messages, files](ScreenContext& context, const RouteMatch& match) -> Screen* {
                 const ProjectTab* tab = findProjectTab(match.param(QStringLiteral("tab")));
                 // An unknown tab (or the overview's empty id) shows the not-found screen.
                 if (tab == nullptr || tab->id.isEmpty()) return nullptr;
                 return new ProjectPageScreen(context, *tab, {messages, files});
               });
}

}  // namespace brelmora
